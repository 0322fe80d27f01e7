#include "numeric/moist_air.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numeric/units.h"

namespace qel {
namespace {

/// One piece of a piecewise quadratic fit: a + b·x + c·x², from `from` up to the next piece.
struct Band {
    double from, a, b, c;
};

using Fit = std::array<Band, 8>;

constexpr double kOpenEnd = -1e308;

/// g per kg of dry air at saturation, by temperature.
constexpr Fit kSaturationFit = {{
    {kOpenEnd, 2.57, 0.1337, 0.00186},
    {-20, 3.4, 0.218, 0.004},
    {-10, 3.83, 0.311, 0.009},
    {0, 3.83, 0.265, 0.0126},
    {10, 4.76, 0.09, 0.0208},
    {20, 10.54, -0.483, 0.035},
    {30, 32.92, -1.961, 0.0594},
    {40, 98.4, -5.238, 0.1004},
}};

/// Dew point by g per kg of dry air. It is fitted on its own, so it is not the exact inverse of the fit above.
constexpr Fit kDewPointFit = {{
    {kOpenEnd, -40.065, 49.982, -29.108},
    {0.64, -31.128, 20.226, -4.435},
    {1.62, -22.728, 9.2657, -0.86987},
    {3.83, -16.2105, 5.06133, -0.2164},
    {7.74, -7.56431, 2.72117, -0.05838},
    {14.88, 1.06408, 1.53361, -0.01754},
    {27.55, 9.67607, 0.8949, -0.00571},
    {49.52, 18.87969, 0.51886, -0.00187},
}};

constexpr double Evaluate(const Fit& fit, double x) {
    size_t piece = 0;
    for (size_t i = 1; i < fit.size(); ++i) {
        piece += x >= fit[i].from ? 1 : 0;
    }
    const Band& band = fit[piece];
    return band.a + band.b * x + band.c * x * x;
}

constexpr double Saturation(double temperature) {
    const double perDryAir = Evaluate(kSaturationFit, temperature);
    return perDryAir / (1 + perDryAir / kGramsPerKilogram);
}

/// °C. The calculation stops at ±200 °C, so no search needs to go further.
constexpr int kEnthalpyTableLimit = 210;

/// kJ per kg of dry air, of saturated air at each whole degree.
constexpr auto kSaturationEnthalpy = [] {
    std::array<double, 2 * kEnthalpyTableLimit + 1> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        const double temperature = static_cast<double>(i) - kEnthalpyTableLimit;
        table[i] = Enthalpy(temperature, Saturation(temperature));
    }
    return table;
}();

size_t EnthalpyIndex(double wholeDegrees) {
    return static_cast<size_t>(std::clamp<double>(wholeDegrees + kEnthalpyTableLimit, 0, 2 * kEnthalpyTableLimit));
}

}  // namespace

double MoistureContent(double temperature, double relativeHumidity) {
    return Saturation(temperature) * ShareFromPercent(relativeHumidity);
}

double DewPointFromMoisture(double moistureContent) {
    return Evaluate(kDewPointFit, moistureContent / (1 - moistureContent / kGramsPerKilogram));
}

double SaturationTemperatureAtEnthalpy(double enthalpy, double lowTemperature, double highTemperature) {
    constexpr double kMargin = 2;  // K
    if (std::isnan(lowTemperature) || std::isnan(highTemperature)) {
        return 0;
    }
    const size_t last = EnthalpyIndex(std::ceil(highTemperature) + kMargin);
    for (size_t i = EnthalpyIndex(std::floor(lowTemperature) - kMargin) + 1; i <= last; ++i) {
        const double below = kSaturationEnthalpy[i - 1];
        const double above = kSaturationEnthalpy[i];
        if (enthalpy <= above && below <= enthalpy) {
            return static_cast<double>(i) - kEnthalpyTableLimit - (above - enthalpy) / (above - below);
        }
    }
    return 0;
}

}  // namespace qel

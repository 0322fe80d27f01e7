#include "numeric/air_balance.h"

#include <algorithm>
#include <cmath>

#include "numeric/fixed_power.h"

namespace qel {
namespace {

constexpr double kTestPressure = 50;              // Pa
constexpr double kRoomTemperature = 293;          // K, for the densities
constexpr double kDensityTimesKelvin = 352.989;   // kg·K/m³, of air
constexpr double kStackPressureGradient = 0.043;  // Pa per m and K

constexpr int kMaxIterations = 50;
constexpr int kUndampedIterations = 10;
constexpr double kRelativeTolerance = 0.005;  // of all air through the leaks
constexpr double kPressureTolerance = 0.1;    // Pa
constexpr double kNegligibleFlow = 1e-4;      // m³/h

/// Nearly all leaks have the usual exponent, and its powers are the largest single cost of a year's calculation.
inline double Power(double pressure, double exponent) {
    static const FixedPower kUsualPower(kUsualFlowExponent);
    return exponent == kUsualFlowExponent ? kUsualPower(pressure) : std::pow(pressure, exponent);
}

/// m³/h at the density of the air where it comes from, and the slope of their difference, m³/h per Pa.
struct LeakFlows {
    double in = 0, out = 0, slope = 0;
};

/// The flow is linear below 1 Pa, where the power law's slope would grow without bound.
LeakFlows FlowsAtOneHeight(const Opening& opening, double zonePressure) {
    const double difference = opening.topPressure - zonePressure;
    const double size = std::abs(difference);
    const double flow = opening.conductance * (size > 1 ? Power(size, opening.flowExponent) : size);
    const double slope = size > 1 ? opening.flowExponent * flow / size : opening.conductance;
    return difference >= 0 ? LeakFlows{.in = flow, .slope = slope} : LeakFlows{.out = flow, .slope = slope};
}

/// The power law integrated over the height. Air passes both ways when the neutral level lies within the opening.
LeakFlows FlowsOverHeight(const Opening& opening, double zonePressure) {
    const double top = opening.topPressure - zonePressure;
    const double bottom = opening.bottomPressure - zonePressure;
    const double topPower = Power(std::abs(top), opening.flowExponent);
    const double bottomPower = Power(std::abs(bottom), opening.flowExponent);
    const double scale =
        opening.conductance / ((opening.flowExponent + 1) * (opening.topPressure - opening.bottomPressure));
    return {.in = scale * (std::max(top, 0.0) * topPower - std::max(bottom, 0.0) * bottomPower),
            .out = scale * (std::min(top, 0.0) * topPower - std::min(bottom, 0.0) * bottomPower),
            .slope = std::abs((opening.flowExponent + 1) * scale *
                              (std::copysign(topPower, top) - std::copysign(bottomPower, bottom)))};
}

AirBalance FlowsAt(std::span<const Opening> openings, double densityRatio, MechanicalFlows mechanical,
                   double zonePressure) {
    LeakFlows sum;
    for (const Opening& opening : openings) {
        const LeakFlows flows =
            opening.HasOneHeight() ? FlowsAtOneHeight(opening, zonePressure) : FlowsOverHeight(opening, zonePressure);
        sum.in += flows.in;
        sum.out += flows.out;
        sum.slope += flows.slope;
    }
    return {.trialPressure = zonePressure,
            .inflow = densityRatio * sum.in + mechanical.supply,
            .outflow = sum.out + mechanical.exhaust,
            .tolerance = kRelativeTolerance * (densityRatio * sum.in + sum.out),
            .slope = sum.slope};
}

}  // namespace

double FlowCoefficient(double leakage, double flowExponent) {
    return leakage / Power(kTestPressure, flowExponent);
}

double StackTemperatureDifference(double roomTemperature, double outdoorTemperature) {
    constexpr double kVanishing = 0.1;     // K
    constexpr double kReplacement = 0.12;  // K
    const double difference = roomTemperature - outdoorTemperature;
    return std::abs(difference) < kVanishing ? kReplacement : difference;
}

double AirDensityRatio(double temperatureDifference) {
    return kRoomTemperature / (kRoomTemperature - temperatureDifference);
}

void ApplyWindAndStack(std::span<Opening> openings, double windSpeed, double temperatureDifference) {
    const double outdoorDensity = kDensityTimesKelvin / (kRoomTemperature - temperatureDifference);
    const double dynamicPressure = outdoorDensity * windSpeed * windSpeed / 2;
    const double gradient = kStackPressureGradient * temperatureDifference;
    for (Opening& opening : openings) {
        const double windPressure = opening.windCoefficient * dynamicPressure;
        opening.bottomPressure = windPressure - opening.lowestLevel * gradient;
        opening.topPressure = windPressure - opening.highestLevel * gradient;
    }
}

AirBalance SolveAirBalance(std::span<const Opening> openings, double densityRatio, MechanicalFlows mechanical,
                           double startPressure) {
    AirBalance balance{.zonePressure = startPressure};
    double step = 0;
    for (int iteration = 1; iteration <= kMaxIterations && !balance.converged; ++iteration) {
        balance = FlowsAt(openings, densityRatio, mechanical, balance.zonePressure);
        const double surplus = balance.inflow - balance.outflow;
        if (balance.slope != 0) step = surplus / balance.slope;
        // Full steps on a square-root law jump to and fro across the solution.
        if (iteration > kUndampedIterations) step /= 2;
        balance.zonePressure = balance.trialPressure + step;
        // The step is tested with its sign: only a rising pressure has to settle.
        balance.converged = (std::abs(surplus) <= balance.tolerance && step < kPressureTolerance) ||
                            std::abs(surplus) < kNegligibleFlow;
    }
    return balance;
}

}  // namespace qel

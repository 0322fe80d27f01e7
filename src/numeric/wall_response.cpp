/*
 * Describes each layer by a complex 2×2 matrix, multiplies these into one for the whole part, and
 * reads from it an admittance and then an equivalent resistance and capacity. WallCircuit runs
 * that whole path. The matrices are fixed to the daily frequency, so an admittance made from them
 * belongs with that frequency in EquivalentCircuit too.
 */
#include "numeric/wall_response.h"

#include <cmath>

namespace qel {
namespace {

/// A layer is a pure resistance unless it exceeds both of these.
constexpr double kLeastVolumetricCapacity = 10;  // J/m³K
constexpr double kLeastWaveNumber = 1e-6;        // 1/m

// Compares real and imaginary parts separately. A zero part in `y` gives infinity or NaN, which
// counts as disagreement.
bool AgreeToFiveDigits(Complex x, Complex y) {
    constexpr double kTolerance = 1e-5;
    return std::abs(1 - x.real() / y.real()) < kTolerance && std::abs(1 - x.imag() / y.imag()) < kTolerance;
}

}  // namespace

double LayerResistance(std::span<const Layer> layers) {
    double resistance = 0;
    for (const Layer& layer : layers) {
        if (layer.conductivity > 0) resistance += layer.thickness / layer.conductivity;
    }
    return resistance;
}

ComplexMatrix LayerTransfer(const Layer& layer) {
    const double volumetricCapacity = layer.density * layer.heatCapacity;
    const double waveNumber = std::sqrt(volumetricCapacity * kDailyFrequency * 0.5 / layer.conductivity);
    const Complex gamma(waveNumber, waveNumber);
    const Complex cosh = std::cosh(gamma * layer.thickness);
    if (volumetricCapacity > kLeastVolumetricCapacity && waveNumber >= kLeastWaveNumber) {
        const Complex sinh = std::sinh(gamma * layer.thickness);
        return {cosh, -layer.conductivity * gamma * sinh, -sinh / (layer.conductivity * gamma), cosh};
    }
    // The limit of sinh / (conductivity · gamma) for a vanishing gamma, where the full formula
    // would become 0 / 0.
    return {cosh, 0, -layer.thickness / layer.conductivity, cosh};
}

ComplexMatrix WallTransfer(std::span<const Layer> layers) {
    ComplexMatrix product;
    for (const Layer& layer : layers) {
        // LayerTransfer divides by the conductivity. Layers after this one are left out here,
        // though LayerResistance still counts them.
        if (layer.conductivity == 0) break;
        product = product * LayerTransfer(layer);
    }
    return product;
}

ComplexMatrix FlowForm(const ComplexMatrix& transfer) {
    const auto& [a, b, c, d] = transfer;
    // Next to nothing passes a thick part, and the difference of these two would only be rounding noise.
    const Complex quotient = a * d / c;
    const Complex passing = AgreeToFiveDigits(b, quotient) ? 0 : b - quotient;
    return {d / c, 1.0 / c, passing, -a / c};
}

Complex Admittance(const ComplexMatrix& transfer) {
    // FlowForm divides by c, which is 0 for the identity that WallTransfer returns without layers.
    if (transfer.c == 0.0) return 0;
    const ComplexMatrix flow = FlowForm(transfer);
    return flow.a + flow.c;
}

SeriesCircuit EquivalentCircuit(Complex admittance, double frequency) {
    if (admittance == 0.0) return {};
    const Complex impedance = 1.0 / admittance;
    // An admittance of -2 - 2i W/K has the impedance -0.25 + 0.25i, so the resistance is 0.25 K/W
    // and the daily capacity about 55,000 J/K.
    return {.resistance = -impedance.real(),
            .capacity = impedance.imag() == 0 ? 0 : 1 / (frequency * impedance.imag())};
}

SeriesCircuit WallCircuit(std::span<const Layer> layers, double area) {
    return EquivalentCircuit(Admittance(WallTransfer(layers)) * area);
}

}  // namespace qel

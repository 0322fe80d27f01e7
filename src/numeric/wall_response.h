// Periodic heat conduction through layered building parts, by the transfer matrices of a daily temperature swing.
#pragma once

#include <complex>
#include <span>

#include "numeric/units.h"

namespace qel {

using Complex = std::complex<double>;

/// m²K/W, the inner and the outer surface resistance that a U-value includes.
constexpr double kSurfaceResistances = 0.17;

struct Layer {
    double thickness = 0;     ///< m
    double conductivity = 0;  ///< W/mK
    double density = 0;       ///< kg/m³
    double heatCapacity = 0;  ///< J/kgK
};

/// [a, b; c, d]; the identity unless something else is given.
struct ComplexMatrix {
    Complex a = 1, b = 0;
    Complex c = 0, d = 1;
};

inline ComplexMatrix operator*(const ComplexMatrix& left, const ComplexMatrix& right) {
    return {left.a * right.a + left.b * right.c, left.a * right.b + left.b * right.d,
            left.c * right.a + left.d * right.c, left.c * right.b + left.d * right.d};
}

/// rad/s of a period in days.
constexpr double AngularFrequency(double period) {
    constexpr double kTurn = 6.28318530718;  // rad
    return kTurn / (period * kSecondsPerDay);
}

constexpr double kDailyFrequency = AngularFrequency(1);

/// m²K/W of the layers in series. Those without a positive conductivity don't count.
double LayerResistance(std::span<const Layer> layers);

/// Maps the swings of (heat flow, temperature) on the layer's one face to those on its other face.
ComplexMatrix LayerTransfer(const Layer& layer);

/// The product of the layers' matrices, the first one leftmost. A layer of conductivity 0 ends the part.
ComplexMatrix WallTransfer(std::span<const Layer> layers);

/// Turns a transfer matrix into the one that gives the heat flows at both faces from their temperatures.
ComplexMatrix FlowForm(const ComplexMatrix& transfer);

/// W/m²K that leave a part when the face of its last layer swings and the other face is held. The imaginary part is
/// negative for a part that stores heat. 0 for a part without layers.
Complex Admittance(const ComplexMatrix& transfer);

/// A resistance in series with a heat capacity.
struct SeriesCircuit {
    double resistance = 0;  ///< K/W
    double capacity = 0;    ///< J/K
};

/// The circuit that has the given admittance, W/K, at an angular frequency. All 0 when the admittance is.
SeriesCircuit EquivalentCircuit(Complex admittance, double frequency = kDailyFrequency);

/// The circuit of a part with an area in m², as seen from its last layer.
SeriesCircuit WallCircuit(std::span<const Layer> layers, double area);

/// The share of its resistance that lies in front of the heat capacity of a very light uniform part. It stands in
/// where a part is too light for its admittance to tell.
constexpr double kLightPartDepth = 1.0 / 6;

}  // namespace qel

// What window glass lets through, and how it gives off what it absorbs.
#pragma once

#include <cmath>

namespace qel {

/// Share of a beam that passes clear glazing, by the cosine of its angle of incidence.
constexpr double GlassTransmittance(double cosIncidence) {
    const double c = cosIncidence;
    if (c > 0.259) return ((1.071 * c - 2.998) * c + 2.821) * c - 0.105;
    if (c > 0.087) return 1.8 * c - 0.028;
    return c > 0 ? 1.48 * c : 0;
}

/// The same relative to a beam along the normal.
constexpr double GlassAngleFactor(double cosIncidence) {
    constexpr double kNormalTransmittance = 0.789;
    return GlassTransmittance(cosIncidence) / kNormalTransmittance;
}

/// The angle factor of light from the sky and the ground, which comes from all directions.
constexpr double kDiffuseAngleFactor = 0.7;

/// A pane of 6 mm glass that warms and cools during steps of one length.
class PaneLag {
public:
    explicit PaneLag(double timeStep) : m_timeStep(timeStep), m_decay(std::exp(-timeStep * kCoefficient / kCapacity)) {}

    /// s
    double TimeStep() const { return m_timeStep; }

    /// Moves `rise`, the K by which sunlight has warmed the pane, to the end of a step in which the pane absorbs
    /// `absorbed`. Returns the mean heat that it gives the room meanwhile. Both are W/m².
    double Advance(double& rise, double absorbed) const {
        const double warming = (absorbed / kCoefficient - rise) * (1 - m_decay);
        rise += warming;
        return absorbed - warming * (kCapacity / m_timeStep);
    }

private:
    static constexpr double kCoefficient = 8.29;             // W/m²K, to the room
    static constexpr double kCapacity = 0.006 * 2500 * 750;  // J/m²K: m × kg/m³ × J/kgK

    double m_timeStep;
    double m_decay;
};

}  // namespace qel

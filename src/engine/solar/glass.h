// How the transmittance of glass falls as the light strikes it more obliquely.
#pragma once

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

}  // namespace qel

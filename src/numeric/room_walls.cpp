/*
 * Merges wall surfaces into a chain of two resistances and two heat capacities that stands for
 * them in a periodic swing. The inner pair comes from the admittance of external and internal
 * surfaces, the outer pair from the external ones alone. ReduceRoomWalls finds the inner
 * resistance first, because FitOuterMass subtracts it from the envelope's.
 */
#include "numeric/room_walls.h"

#include <cmath>

namespace qel {
namespace {

/// W/m²K, between each surface and the common node that the inner mass is seen from.
constexpr double kSurfaceCoupling = 8.29;

/// The most that the inner resistance gets of the envelope's when it would take all of it.
constexpr double kInnerResistanceShare = 0.9;

/// m²K/W: the layers' resistance, lowered so that the U-value rises by the thermal bridges.
double BridgedResistance(const RoomSurface& surface) {
    const double plain = LayerResistance(surface.layers);
    if (surface.deltaU == 0 || plain == 0) return plain;
    // The U-value includes the surface resistances, so they are added first and taken off last:
    // 1.83 m²K/W gives U = 0.5, a deltaU of 0.1 makes it 0.6, and 1.667 - 0.17 leaves about 1.497.
    return 1 / (1 / (plain + kSurfaceResistances) + surface.deltaU) - kSurfaceResistances;
}

SurfaceResponse ResponseOf(const RoomSurface& surface) {
    const ComplexMatrix transfer = WallTransfer(surface.layers);
    // A layer's matrix has a determinant of about 1, so this is close to 1 / a. OuterAdmittance
    // divides by it, hence the replacement of 0 below.
    const Complex damping = transfer.d - transfer.b * transfer.c / transfer.a;
    return {.area = surface.area,
            .layerResistance = BridgedResistance(surface),
            .admittance = Admittance(transfer),
            .damping = damping == 0.0 ? 1 : damping};
}

/// W/K of all surfaces together.
Complex RoomAdmittance(std::span<const RoomSurface> external, std::span<const RoomSurface> internal) {
    double area = 0;
    Complex sum = 0;
    for (const auto surfaces : {external, internal}) {
        for (const RoomSurface& surface : surfaces) {
            if (surface.area == 0) continue;
            area += surface.area;
            sum += surface.area / (kSurfaceCoupling - Admittance(WallTransfer(surface.layers)));
        }
    }
    // For a single surface this gives back area · admittance.
    return area * (kSurfaceCoupling - area / sum);
}

/// W/K: what one surface adds to the admittance that the outer mass is fitted to.
Complex OuterAdmittance(const SurfaceResponse& surface, double externalCoefficient, double frequency) {
    const double outerResistance = 1 / (surface.area * externalCoefficient);
    const double totalResistance = outerResistance + surface.layerResistance / surface.area;
    const double capacity = std::abs(1.0 / surface.damping - 1.0) / (frequency * totalResistance);
    const double beforeMass =
        surface.admittance == 0.0 ? kLightPartDepth * surface.layerResistance : -(1.0 / surface.admittance).real();
    // From m²K/W to K/W: with admittance 0, 3 m²K/W and 10 m², 0.5 m²K/W lie before the mass and
    // 0.25 K/W behind it.
    const double behindMass = (surface.layerResistance - beforeMass) / surface.area;
    return -1.0 / Complex(behindMass - outerResistance, -frequency * outerResistance * capacity * behindMass);
}

}  // namespace

RoomWalls ReduceRoomWalls(std::span<const RoomSurface> external, std::span<const RoomSurface> internal,
                          double externalCoefficient) {
    const SeriesCircuit inner = EquivalentCircuit(RoomAdmittance(external, internal));
    RoomWalls walls{.resistance1 = inner.resistance, .innerHeatCapacity = inner.capacity};
    std::vector<SurfaceResponse> responses;
    // Surfaces without area get an entry too, so `layerResistance` matches `external` index by
    // index.
    for (const RoomSurface& surface : external) {
        responses.push_back(ResponseOf(surface));
        walls.layerResistance.push_back(responses.back().layerResistance);
    }
    FitOuterMass(walls, responses, externalCoefficient);
    return walls;
}

void FitOuterMass(RoomWalls& walls, std::span<const SurfaceResponse> surfaces, double externalCoefficient,
                  double frequency) {
    double area = 0;
    double conductance = 0;
    Complex admittance = 0;
    for (const SurfaceResponse& surface : surfaces) {
        if (surface.area == 0) continue;
        area += surface.area;
        conductance += surface.area / (1 / externalCoefficient + surface.layerResistance);
        admittance += OuterAdmittance(surface, externalCoefficient, frequency);
    }

    const double outerResistance = 1 / (externalCoefficient * area);
    const double envelopeResistance = 1 / conductance - outerResistance;
    const double roundingNoise = 1e-12 * std::abs(outerResistance);
    // Without external area both terms are infinite and their difference is NaN. The fit below
    // runs even then, so `valid` must be checked before its results are used.
    walls.valid = std::isfinite(envelopeResistance) && envelopeResistance > roundingNoise;

    // Keeps resistance2 above 0 in a valid envelope, as the capacity is divided by it: 0.25
    // against 0.2 becomes 0.18 and leaves 0.02.
    if (walls.resistance1 >= envelopeResistance) walls.resistance1 = kInnerResistanceShare * envelopeResistance;
    walls.resistance2 = envelopeResistance - walls.resistance1;
    // OuterAdmittance's formula solved for the capacity, with the summed admittance in place of
    // one surface's.
    walls.outerHeatCapacity = std::abs(outerResistance - walls.resistance2 - 1.0 / admittance) /
                              (frequency * walls.resistance2 * outerResistance);
}

}  // namespace qel

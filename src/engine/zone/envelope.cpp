/*
 * Turns the building parts placed in the zone into the resistances and heat capacities that the
 * zone's step works with. BuildEnvelope fills the lists of parts, derives the shell figures,
 * checks the surface coefficients and then builds the network, which divides by those
 * coefficients. The wall results are matched to the external surfaces by position, so that list
 * must keep its order while the network is built. A failing stage ends the build with an empty
 * result, but figures already written to the model stay there.
 */
#include "engine/zone/envelope.h"

#include <algorithm>
#include <cmath>

#include "engine/zone/placed_parts.h"
#include "numeric/interpolation.h"
#include "numeric/moist_air.h"
#include "numeric/room_walls.h"

namespace qel {
namespace {

/// The network needs a path to the outside. In a zone whose external surfaces are all heated, or that has none,
/// this is that path: one so small and so well insulated that no heat takes it.
Surface DummySurface() {
    Surface surface{{.m_boundaryType = BoundaryType::OutdoorTemperature}};
    surface.m_layers = {{.thickness = 10, .conductivity = 1e-5, .density = 1e-5, .heatCapacity = 1e-5}};
    // The area must be above zero, because Conductance skips empty surfaces and the network
    // divides by the external area. The layer's 10 / 1e-5 = 1e6 m²K/W then lets through about
    // 1e-38 W/K.
    surface.m_grossArea = surface.m_leakageArea = surface.m_area = 1e-32;
    return surface;
}

/// W/m²K, thermal bridges included.
double UValueOf(const Surface& surface) {
    // The bridges are added to the finished U-value, not to the resistance: 4 m²K/W in all and a
    // supplement of 0.05 give 0.30.
    return 1 / (LayerResistance(surface.m_layers) + kSurfaceResistances) + surface.m_deltaU;
}

void SetShellValues(CQEL02Data& model, const Envelope& envelope) {
    double conductance = 0;
    for (const Surface& surface : envelope.m_surfaces) {
        const BoundaryType type = surface.m_boundaryType;
        // Opaque parts towards other zones or a given indoor temperature do not count as climate
        // shell.
        if (IsNeighbour(type) || type == BoundaryType::GivenTemperatureInside) continue;
        // The gross area is used because a heated part has no area in the network but still loses
        // heat through the shell.
        conductance += surface.m_grossArea * UValueOf(surface);
    }
    model.m_totalWindowArea = 0;
    for (const Window& window : envelope.m_windows) {
        conductance += window.m_area * window.m_uValue;
        model.m_totalWindowArea += window.m_area;
    }
    // With no shell area the model keeps the average it had, which avoids a division by zero. 150
    // W/K over 300 m² gives 0.5.
    if (model.m_climateShellArea > 0) model.m_averageUValue = conductance / model.m_climateShellArea;
}

bool CheckSurfaceCoefficients(CQEL02Data& model, const Envelope& envelope) {
    // Written as a negated test so that NaN fails too.
    if (!(model.m_internalSurfaceCoefficient > 0 && model.m_externalSurfaceCoefficient > 0)) {
        return model.FailWithText("The internal and external heat transfer coefficients must be positive.");
    }
    // Emissivity matters only to surfaces that face open air, so a zone without them passes
    // whatever its value.
    if (std::ranges::none_of(envelope.m_surfaces, FacesOpenAir, &Surface::m_boundaryType)) return true;
    // A coefficient of 25 at emissivity 0.9 leaves 25 - 4.63 = 20.37 for convection; a coefficient
    // of 4 would leave -0.63 and is refused.
    if (!(model.m_externalEmissivity >= 0 && ExternalConvection(model) > 0)) {
        return model.FailWithText(
            "The external long-wave emissivity must not be negative, and the external heat transfer "
            "coefficient must exceed its long-wave part, 5.14 W/m2K times the emissivity.");
    }
    return true;
}

// Keeps each surface, even one without area, in its place, since the callers read the results by
// the same index.
std::vector<RoomSurface> RoomSurfaces(const std::vector<Surface>& surfaces) {
    std::vector<RoomSurface> roomSurfaces;
    roomSurfaces.reserve(surfaces.size());
    for (const Surface& surface : surfaces)
        roomSurfaces.push_back({surface.m_layers, surface.m_area, surface.m_deltaU});
    return roomSurfaces;
}

/// m²
double NetworkArea(const std::vector<Surface>& surfaces) {
    // Heated parts have zero area here, so a zone whose external surfaces are all heated sums to
    // zero and gets the dummy surface.
    double area = 0;
    for (const Surface& surface : surfaces) area += surface.m_area;
    return area;
}

/// W/K through the external surfaces, each with a resistance in m²K/W added to that of its layers.
double Conductance(const Envelope& envelope, const RoomWalls& walls, double addedResistance) {
    double conductance = 0;
    for (size_t i = 0; i < envelope.m_surfaces.size(); ++i) {
        const double area = envelope.m_surfaces[i].m_area;
        if (area > 0) conductance += area / (walls.layerResistance[i] + addedResistance);
    }
    return conductance;
}

/// K/W between the room air and the surfaces. It blends the air film of all surfaces with what the films of the
/// external ones add to the resistance of the envelope.
double RoomCouplingResistance(const Envelope& envelope, const RoomWalls& walls, double coefficient, bool hasEnvelope) {
    const double allFilms = 1 / (coefficient * envelope.m_internalArea);
    // The dummy's film alone would be 0.125 / 1e-32, about 1e31 K/W at a coefficient of 8, and
    // would cut the room air off from the internal surfaces.
    if (!hasEnvelope) return allFilms;
    // The difference isolates the films. For a single external surface of 20 m² and a coefficient
    // of 8 it is 1 / 160 = 0.00625 K/W; with 100 m² in all, allFilms is 0.00125 and the blend
    // 0.00275.
    const double externalFilms =
        1 / Conductance(envelope, walls, 1 / coefficient) - 1 / Conductance(envelope, walls, 0);
    constexpr double kExternalWeight = 0.3;
    return Lerp(allFilms, externalFilms, kExternalWeight);
}

bool IsFinite(const ZoneNetwork& network) {
    // One infinite or NaN term makes the whole sum non-finite, so a single test covers them all.
    return std::isfinite(network.m_roomCouplingResistance + network.m_wallResistance1 + network.m_wallResistance2 +
                         network.m_externalResistance + network.m_zoneAirHeatCapacity + network.m_innerHeatCapacity +
                         network.m_outerHeatCapacity);
}

bool BuildNetwork(CQEL02Data& model, Envelope& envelope) {
    const bool hasEnvelope = NetworkArea(envelope.m_surfaces) != 0;
    // Added before the walls are reduced, so that it has its own entry in layerResistance, but
    // after SetShellValues, so that it stays out of the shell figures.
    if (!hasEnvelope) envelope.m_surfaces.push_back(DummySurface());

    const double externalCoefficient = model.m_externalSurfaceCoefficient;
    const RoomWalls walls = ReduceRoomWalls(RoomSurfaces(envelope.m_surfaces),
                                            RoomSurfaces(envelope.m_internalSurfaces), externalCoefficient);
    for (size_t i = 0; i < envelope.m_surfaces.size(); ++i) {
        envelope.m_surfaces[i].m_outerResistance = walls.layerResistance[i] + 1 / externalCoefficient;
    }
    const double externalArea = NetworkArea(envelope.m_surfaces);
    // RoomCouplingResistance reads this area, so it has to be set before the network is filled in.
    envelope.m_internalArea = externalArea + NetworkArea(envelope.m_internalSurfaces);
    envelope.m_envelopeConductance = Conductance(envelope, walls, 1 / externalCoefficient);
    envelope.m_network = {
        .m_roomCouplingResistance =
            RoomCouplingResistance(envelope, walls, model.m_internalSurfaceCoefficient, hasEnvelope),
        .m_wallResistance1 = walls.resistance1,
        .m_wallResistance2 = walls.resistance2,
        .m_externalResistance = 1 / (externalCoefficient * externalArea),
        .m_zoneAirHeatCapacity = model.m_buildingVolume * kAirVolumetricHeatCapacity,
        .m_innerHeatCapacity = walls.innerHeatCapacity,
        .m_outerHeatCapacity = walls.outerHeatCapacity,
    };

    // Thermal bridges can ask more of a part than its surface resistances let through.
    const auto overConducts = [](const Surface& surface) {
        return surface.m_area > 0 && surface.m_outerResistance <= 0;
    };
    // A NaN slips through these comparisons; the finiteness test in BuildEnvelope catches it in
    // the network.
    if (!walls.valid || envelope.m_network.m_roomCouplingResistance <= 0 ||
        std::ranges::any_of(envelope.m_surfaces, overConducts)) {
        return model.FailWithText("Error: To high thermal conductace i some building parts.",
                                  MessageCode::ConductanceTooHigh);
    }
    return true;
}

}  // namespace

const HourlySeries* NeighbourSeries(const CQEL02Data* master, BoundaryType type) {
    if (!master || !IsNeighbour(type)) return nullptr;
    // A negative zone number would turn into a huge index and fail the range test. The pointer
    // returned leads into the master's own vector and holds only as long as that is not
    // reallocated.
    const auto zone = static_cast<size_t>(NeighbourZone(type));
    return zone < master->m_neighbourTemperatures.size() ? &master->m_neighbourTemperatures[zone] : nullptr;
}

std::optional<Envelope> BuildEnvelope(CQEL02Data& model, const CQEL02Data* master) {
    Envelope envelope;
    if (!PlaceParts(model, master, envelope)) return std::nullopt;
    SetShellValues(model, envelope);
    if (!CheckSurfaceCoefficients(model, envelope) || !BuildNetwork(model, envelope)) return std::nullopt;
    if (!IsFinite(envelope.m_network) || !std::isfinite(model.m_averageUValue + model.m_climateShellArea)) {
        model.FailWithText("The volume and the building parts give no finite resistances and heat capacities.");
        return std::nullopt;
    }
    return envelope;
}

}  // namespace qel

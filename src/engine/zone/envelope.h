// The zone's surfaces and windows as the calculation sees them: every name resolved, every angle in radians.
#pragma once

#include <optional>
#include <vector>

#include "model/project_model.h"
#include "numeric/air_balance.h"
#include "numeric/wall_response.h"
#include "numeric/zone_step.h"

namespace qel {

struct Orientation {
    double azimuth = 0;  ///< rad from south towards west
    double tilt = 0;     ///< rad from facing up

    bool operator==(const Orientation&) const = default;
};

/// Where a surface or a window sits.
struct Placement {
    BoundaryType m_boundaryType = BoundaryType::Unknown;
    Orientation m_orientation;
    double m_lowestLevel = 0;                    ///< m
    double m_highestLevel = 0;                   ///< m
    double m_flowExponent = kUsualFlowExponent;  ///< of its leaks

    bool operator==(const Placement&) const = default;
};

/// An opaque part.
struct Surface : Placement {
    std::vector<Layer> m_layers;        ///< from the far side to the room
    double m_grossArea = 0;             ///< m²
    double m_area = 0;                  ///< m² in the zone network; 0 for a heated part, which has its own
    double m_leakageArea = 0;           ///< m²
    double m_leakage = 0;               ///< m³/h per m² at 50 Pa
    double m_absorptance = 0;           ///< of sunlight, 0 to 1
    double m_deltaU = 0;                ///< W/m²K
    double m_outerResistance = 0;       ///< m²K/W from its inner face to the far side's air or ground
    double m_givenTemperature = 0;      ///< °C, where the far side has one
    double m_heatLayerShare = 0;        ///< 0 to 1 of the room's heating
    std::optional<size_t> m_heatLayer;  ///< which layer is heated
    bool m_constructionFlag = false;    ///< that layer is water-borne
    double m_boundaryTemperature = 0;   ///< °C on the far side in this hour
};

struct Window : Placement {
    double m_area = 0;         ///< m²
    double m_glassShare = 0;   ///< 0 to 1
    double m_solarTotal = 0;   ///< transmittance of the whole window, 0 to 1
    double m_solarDirect = 0;  ///< likewise
    const CSolskyddsData* m_shading = nullptr;

    double m_uValue = 0;      ///< W/m²K, with any soil outside it
    double m_uValueHour = 0;  ///< after the shading's control at the start of the hour
    double m_uValueBase = 0;  ///< after that control has been evaluated again within the hour

    double m_leakageBase = 0;  ///< m³/h per m² at 50 Pa
    double m_leakageHour = 0;  ///< after the shading's control at the start of the hour
    double m_leakageStep = 0;  ///< after that control has been evaluated again within the hour
};

/// Windows in floors, in the ground or towards sunless air take in no sun.
inline bool AdmitsSun(const Window& window) {
    return IsFacade(window.m_boundaryType) || window.m_boundaryType == BoundaryType::Roof;
}

struct Envelope {
    std::vector<Surface> m_surfaces;  ///< those with another space, the ground or outdoor air behind them
    std::vector<Surface> m_internalSurfaces;
    std::vector<Window> m_windows;

    ZoneNetwork m_network;
    double m_internalArea = 0;         ///< m², all surfaces in the network
    double m_envelopeConductance = 0;  ///< W/K, from the inner faces to the far sides
    bool m_anyHeatLayer = false;

    // Whether the room temperature can switch some window's devices or transmittance, U-value, or leakage.
    bool m_anyShadingDevice = false;
    bool m_anyShadingUValue = false;
    bool m_anyShadingLeakage = false;
};

/// Builds the envelope and its network from the model's placements, and gives the model its shell area, average
/// U-value, window area and total leakage. `master` is that of a coupled run, which must have a temperature series
/// for every neighbour of the zone. On failure the cause is in the model's error list.
std::optional<Envelope> BuildEnvelope(CQEL02Data& model, const CQEL02Data* master = nullptr);

/// The temperatures of the zone behind a part. Null outside a coupled run, and where there is no such zone.
const HourlySeries* NeighbourSeries(const CQEL02Data* master, BoundaryType type);

/// W/m²K: what is left of the external surface coefficient without its long-wave part.
constexpr double ExternalConvection(const Building& building) {
    constexpr double kRadiativeCoefficient = 4.63;  // W/m²K, at the usual emissivity
    constexpr double kUsualEmissivity = 0.9;
    return building.m_externalSurfaceCoefficient -
           kRadiativeCoefficient * building.m_externalEmissivity / kUsualEmissivity;
}

}  // namespace qel

/*
 * Walks the model's placements once for each kind of construction and turns them into the
 * envelope's surfaces, internal surfaces and windows. An opaque part gets its placement, area and
 * leakage, then the layer of its far side followed by its own layers, and is tested before it
 * joins a list. A window has no layers; soil outside it is worked into its U-value. On the way the
 * shell area and the leakage sum grow in the model, and flags are raised in the envelope. The
 * first fault stops the walk and leaves what was added so far.
 */
#include "engine/zone/placed_parts.h"

#include <algorithm>
#include <cmath>

#include "model/find.h"
#include "numeric/angles.h"
#include "numeric/interpolation.h"
#include "numeric/units.h"
#include "numeric/wall_response.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qel {
namespace {

/// A heat layer only marks a place in its construction.
constexpr Layer kHeatLayer{.thickness = 1e-8, .conductivity = 1, .density = 1, .heatCapacity = 1};

/// Stands for the surface resistance on a neighbouring zone's side of a border.
constexpr Layer kNeighbourSurface{.thickness = 0.01, .conductivity = 0.03, .density = 1, .heatCapacity = 1};

/// Air passes a hole as the square root of the pressure.
constexpr double kOpeningFlowExponent = 0.5;

/// m of soil that resist as much as the ground outside a part does; 0 for a part that is not against the ground.
double GroundLayerThickness(BoundaryType type) {
    // Indexed by the distance from BasementWall0To1m, so the eight values must follow the order of
    // the ground types in BoundaryType.
    constexpr double kThickness[] = {0.82, 2.51, 5.03, 1.64, 5.03, 6.31, 5.03, 6.31};
    return IsGround(type) ? kThickness[static_cast<int>(type) - static_cast<int>(BoundaryType::BasementWall0To1m)] : 0;
}

/// W/mK; 0 for a soil that is not one of the four.
double SoilConductivity(SoilType soil) {
    constexpr double kConductivity[] = {1.4, 2.3, 3.0, 3.5};
    // A negative code becomes a huge size_t and so also falls outside the table. The 0 it then
    // gives is what HasSoil refuses.
    const auto index = static_cast<size_t>(soil);
    return index < std::size(kConductivity) ? kConductivity[index] : 0;
}

/// The soil has no mass here: its slowness is in the ground temperature.
Layer GroundLayer(double thickness, double conductivity) {
    return {.thickness = thickness, .conductivity = conductivity, .density = 1, .heatCapacity = 1};
}

bool InClimateShell(BoundaryType type) {
    return type < BoundaryType::OutdoorTemperature && type != BoundaryType::GivenTemperatureInside;
}

bool LeaksOutdoorAir(BoundaryType type) {
    return type <= BoundaryType::OutdoorTemperature && !HasGivenTemperature(type);
}

Orientation OrientationOf(const CByggtekData& placed, double buildingRotation) {
    const BoundaryType type = placed.m_boundaryType;
    if (!IsFacade(type)) return {.tilt = type == BoundaryType::Floor ? kPi : 0};

    // The positive codes step round from south, and the negative ones from south-west.
    const int code = static_cast<int>(type);
    // Degrees from south: code 1 gives 0, code 2 gives 90, code -1 gives 45 and code -2 gives 135.
    // The rotations of the placement and of the building are added to it.
    const double facing = kRightAngle * (std::abs(code) - 1) + (code < 0 ? kRightAngle / 2 : 0);
    // m_tilt is counted from the vertical and the result from the horizontal, so 0 becomes a right
    // angle.
    return {Radians(placed.m_rotate + buildingRotation + facing), Radians(kRightAngle - placed.m_tilt)};
}

// One sum is enough to test four values, as a NaN or an infinity in a term makes the sum NaN or
// infinite. A thickness of 0 passes; a conductivity of 0 does not, since resistance is thickness
// over conductivity.
bool IsPhysical(const Layer& layer) {
    return std::isfinite(layer.thickness + layer.conductivity + layer.density + layer.heatCapacity) &&
           layer.thickness >= 0 && layer.conductivity > 0 && layer.density >= 0 && layer.heatCapacity >= 0;
}

/// Gives a two- or three-dimensional part the U-value of its conductance, and its equivalent layers the
/// resistance that goes with it. False, with the part unchanged, when there is none.
bool ScaleEquivalentLayers(CVaggardata& part) {
    // In the equivalent layers m_responseC is the thickness and m_responseA the conductivity. Both
    // are read with the same index, so they must be equally long.
    double resistance = 0;
    for (size_t i = 0; i < part.m_responseA.size(); ++i) {
        resistance += RatioOrZero(part.m_responseC[i], part.m_responseA[i]);
    }
    const double uValue = part.m_conductance / part.m_area;
    // What the layers must resist is 1/U less the surfaces' part. If they resist 3 m²K/W and
    // should resist 1.5, the scale is 2, and doubled conductivities halve the resistance. A part
    // placed again already has the right resistance, so its scale is then 1, rounding apart.
    const double scale = resistance / (1 / uValue - kSurfaceResistances);
    // The divisions above may give infinity or NaN, and this test catches them before the part is
    // touched. A conductance of 0 gives a scale of 0, and a U-value too high to leave room for the
    // surface resistances gives a negative one.
    if (!(part.m_area > 0 && scale > 0 && std::isfinite(scale))) return false;

    part.m_uValue = uValue;
    for (double& conductivity : part.m_responseA) conductivity *= scale;
    return true;
}

bool IsInUse(const ShadingDevice& device) {
    return device.m_conditions.InUse();
}

bool IsSwitchedByRoom(const ShadingDevice& device) {
    return device.m_conditions.m_constrainRoomTemp;
}

/// Each Place function takes one placement with its construction, and passes over those of another kind.
class PartPlacer {
public:
    PartPlacer(CQEL02Data& model, const CQEL02Data* master, Envelope& envelope)
        : m_model(model), m_master(master), m_envelope(envelope), m_soil(SoilConductivity(model.m_soilType)) {}

    // The order fixes that of the lists: m_surfaces gets the walls, then the 2D and 3D parts, and
    // m_windows gets the 2D parts that act as windows before the real windows. m_wallParts is gone
    // through twice, as each wall function skips the other's placements.
    bool PlaceAll() {
        return PlaceEach(m_model.m_wallParts, &PartPlacer::PlaceExternalWall) &&
               PlaceEach(m_model.m_parts2D, &PartPlacer::Place2DPart) &&
               PlaceEach(m_model.m_parts3D, &PartPlacer::Place3DPart) &&
               PlaceEach(m_model.m_wallParts, &PartPlacer::PlaceInternalWall) &&
               PlaceEach(m_model.m_windowParts, &PartPlacer::PlaceWindow);
    }

private:
    template <class Construction, class Place>
    bool PlaceEach(std::vector<Construction>& constructions, Place place) {
        for (CByggtekData& placed : m_model.m_buildingParts) {
            Construction* construction = FindByName(constructions, placed.m_partName);
            if (construction && !(this->*place)(placed, *construction)) return false;
        }
        return true;
    }

    bool PlaceExternalWall(CByggtekData& placed, const CVaggardata& wall);
    bool PlaceInternalWall(const CByggtekData& placed, const CVaggardata& wall);
    bool Place2DPart(CByggtekData& placed, C2DPartData& part);
    bool Place3DPart(CByggtekData& placed, CVaggardata& part) { return PlaceDetail(placed, part, part.m_partValue6); }
    bool PlaceWindow(const CByggtekData& placed, const CWDOPartData& part);

    bool PlaceDetail(CByggtekData& placed, CVaggardata& part, double shellAreaPerUnit);
    Placement PlacementOf(const CByggtekData& placed) const;
    Surface SurfaceOf(const CByggtekData& placed, const CVaggardata& part, double area) const;
    void AppendLayers(Surface& surface, const CVaggardata& wall) const;
    bool PrepareFarSide(CByggtekData& placed);
    bool AddExternalSurface(const CByggtekData& placed, Surface surface, double shellArea);
    bool AddSurface(const CByggtekData& placed, Surface surface, std::vector<Surface>& list);
    bool AddWindow(const CByggtekData& placed, Window window);
    const CSolskyddsData* FindShading(std::string_view name);

    bool FailPart(const CByggtekData& placed, const std::string& fault) {
        return m_model.FailWithText("The building part \"" + placed.m_partName + "\" " + fault + ".");
    }

    // Keeps an m_soil of 0 from becoming a divisor in AddWindow or the conductivity of a ground
    // layer. Parts away from the ground pass whatever the soil is.
    bool HasSoil(const CByggtekData& placed) {
        return !IsGround(placed.m_boundaryType) || m_soil > 0 ||
               FailPart(placed, "lies against an unknown type of soil");
    }

    CQEL02Data& m_model;
    const CQEL02Data* m_master;
    Envelope& m_envelope;
    double m_soil;  ///< W/mK
};

Placement PartPlacer::PlacementOf(const CByggtekData& placed) const {
    return {.m_boundaryType = placed.m_boundaryType,
            .m_orientation = OrientationOf(placed, m_model.m_buildingRotation),
            .m_lowestLevel = placed.m_lowestLevel,
            .m_highestLevel = placed.m_highestLevel};
}

/// As yet without layers and leaks.
Surface PartPlacer::SurfaceOf(const CByggtekData& placed, const CVaggardata& part, double area) const {
    Surface surface{PlacementOf(placed)};
    surface.m_grossArea = area;
    // With a heat-layer share, however small, the ordinary area is 0 and m_grossArea alone keeps
    // the size.
    surface.m_area = placed.m_heatLayerShare == 0 ? area : 0;
    surface.m_absorptance = part.m_solarAbsorption;
    surface.m_deltaU = part.m_deltaU;
    surface.m_leakage = LeaksOutdoorAir(placed.m_boundaryType) ? part.m_infiltration : 0;
    surface.m_givenTemperature = HasGivenTemperature(placed.m_boundaryType) ? placed.m_boundaryTemperature : 0;
    surface.m_heatLayerShare = ShareFromPercent(placed.m_heatLayerShare);
    surface.m_constructionFlag = part.m_constructionFlag;
    return surface;
}

void PartPlacer::AppendLayers(Surface& surface, const CVaggardata& wall) const {
    const std::string& heated = m_model.m_heatLayerMaterialName;
    const std::string heatedOnBorder = std::string(kBorderPrefix) + heated;
    const bool external = surface.m_boundaryType != BoundaryType::Internal;
    for (const CMaterialskikt& layer : wall.m_layers) {
        // The heat layer is known by its material's name. With the border prefix the name counts
        // only in an external surface; in an internal wall it is looked up like another material.
        if (layer.m_materialName == heated || (external && layer.m_materialName == heatedOnBorder)) {
            // The index must be taken before the push. It counts the far-side layer too: behind a
            // soil layer and two layers of the wall, the mark is at 3. With several heat layers
            // the last one is kept.
            surface.m_heatLayer = surface.m_layers.size();
            surface.m_layers.push_back(kHeatLayer);
        } else if (const CMaterialdata* material = FindByName(m_model.m_materials, layer.m_materialName)) {
            surface.m_layers.push_back(
                {layer.m_thickness, material->m_conductivity, material->m_density, material->m_heatCapacity});
        } else {
            // An unknown material does not stop the placing here; the layer keeps its thickness
            // and the defaults of Layer, and AddSurface judges it.
            surface.m_layers.push_back({.thickness = layer.m_thickness});
        }
    }
}

/// Checks that an external surface can have that far side, and notes its soil in the placement.
bool PartPlacer::PrepareFarSide(CByggtekData& placed) {
    const BoundaryType type = placed.m_boundaryType;
    if (type < BoundaryType::SouthEast || type == BoundaryType::Unknown || type == BoundaryType::Internal) {
        return FailPart(placed, "has the invalid orientation " + FormatInt(static_cast<int>(type)));
    }
    // Without a master model the neighbour is not looked for, so such a border passes.
    if (m_master && IsNeighbour(type) && !NeighbourSeries(m_master, type)) {
        return FailPart(placed, "borders on a zone that the run does not have");
    }
    if (IsGround(type)) placed.m_groundLayer = GroundLayerThickness(type);
    return HasSoil(placed);
}

bool PartPlacer::AddSurface(const CByggtekData& placed, Surface surface, std::vector<Surface>& list) {
    if (!std::ranges::all_of(surface.m_layers, IsPhysical)) {
        return FailPart(placed, "has a layer with an impossible thickness or material");
    }
    if (placed.m_heatLayerShare != 0) {
        // Negated so that a NaN share is refused as well.
        if (!(placed.m_heatLayerShare > 0)) return FailPart(placed, "has a negative heat-layer share");
        if (!surface.m_heatLayer) {
            return m_model.Fail(MessageCode::ShareWithoutHeatLayer, placed.m_name, placed.m_partName);
        }
        m_envelope.m_anyHeatLayer = true;
    }
    list.push_back(std::move(surface));
    return true;
}

bool PartPlacer::AddExternalSurface(const CByggtekData& placed, Surface surface, double shellArea) {
    surface.m_leakageArea = shellArea;
    // m_leakage is read before the surface is moved from. For a two- or three-dimensional part
    // shellArea may differ from the area that conducts heat, and it is shellArea that leaks.
    m_model.m_calcValue7 += surface.m_leakage * shellArea;
    if (InClimateShell(placed.m_boundaryType)) m_model.m_climateShellArea += shellArea;
    return AddSurface(placed, std::move(surface), m_envelope.m_surfaces);
}

bool PartPlacer::PlaceExternalWall(CByggtekData& placed, const CVaggardata& wall) {
    if (placed.m_boundaryType == BoundaryType::Internal) return true;
    if (!PrepareFarSide(placed)) return false;

    Surface surface = SurfaceOf(placed, wall, placed.m_area);
    if (IsNeighbour(placed.m_boundaryType)) {
        surface.m_layers.push_back(kNeighbourSurface);
    } else if (placed.m_groundLayer > 0) {
        surface.m_layers.push_back(GroundLayer(placed.m_groundLayer, m_soil));
    }
    AppendLayers(surface, wall);
    return AddExternalSurface(placed, std::move(surface), placed.m_area);
}

bool PartPlacer::PlaceInternalWall(const CByggtekData& placed, const CVaggardata& wall) {
    if (placed.m_boundaryType != BoundaryType::Internal) return true;
    Surface surface = SurfaceOf(placed, wall, placed.m_area);
    AppendLayers(surface, wall);
    return AddSurface(placed, std::move(surface), m_envelope.m_internalSurfaces);
}

/// A two- or three-dimensional part with mass.
bool PartPlacer::PlaceDetail(CByggtekData& placed, CVaggardata& part, double shellAreaPerUnit) {
    if (!PrepareFarSide(placed)) return false;
    if (!ScaleEquivalentLayers(part)) return FailPart(placed, "has an impossible conductance, area or set of layers");

    // The placement's m_area counts units of the part: 10 units of 0.5 m² make 5 m².
    Surface surface = SurfaceOf(placed, part, placed.m_area * part.m_area);
    if (placed.m_groundLayer > 0) {
        // The soil conducts as if through m_partValue8 per unit instead of m_area, which cancels
        // when the surface's area is multiplied in. With a soil of 2 W/mK, 0.25 and 0.5 m², the
        // layer gets 1 W/mK. The division needs the area that ScaleEquivalentLayers has found to
        // be above 0.
        surface.m_layers.push_back(GroundLayer(placed.m_groundLayer, m_soil * part.m_partValue8 / part.m_area));
    }
    for (size_t i = 0; i < part.m_responseC.size(); ++i) {
        // Layers without thickness are left out. The heat capacity of the others is 1, so
        // m_responseB, in the place of the density, carries the whole heat capacity per volume.
        if (part.m_responseC[i] > 0) {
            surface.m_layers.push_back({part.m_responseC[i], part.m_responseA[i], part.m_responseB[i], 1});
        }
    }
    return AddExternalSurface(placed, std::move(surface), placed.m_area * shellAreaPerUnit);
}

bool PartPlacer::AddWindow(const CByggtekData& placed, Window window) {
    if (!HasSoil(placed)) return false;
    if (IsGround(placed.m_boundaryType) && window.m_uValue > 0) {
        // Adds the soil's resistance in series. With a U-value of 2 and soil 1 m thick of 2 W/mK,
        // the result is 1 / (0.5 + 0.5) = 1 W/m²K.
        window.m_uValue = 1 / (1 / window.m_uValue + GroundLayerThickness(placed.m_boundaryType) / m_soil);
    }
    if (window.m_solarTotal == 0 && window.m_uValue == 0) window.m_flowExponent = kOpeningFlowExponent;
    window.m_area = placed.m_area;
    // Copied after the soil has been counted in, so that the hour's values start from the final
    // U-value.
    window.m_uValueHour = window.m_uValueBase = window.m_uValue;
    window.m_leakageHour = window.m_leakageStep = window.m_leakageBase;
    m_model.m_calcValue7 += window.m_leakageBase * window.m_area;
    m_envelope.m_windows.push_back(window);
    return true;
}

bool PartPlacer::Place2DPart(CByggtekData& placed, C2DPartData& part) {
    if (!part.m_actsAsWindow) return PlaceDetail(placed, part, part.m_areaFactor);

    const BoundaryType type = placed.m_boundaryType;
    if (!FacesOpenAir(type) && !IsGround(type)) {
        const std::string text =
            m_model.ResourceText(Resource::InvalidDetailOrientation, {m_model.TypeNameFromId(type)});
        return m_model.FailWithText(text, MessageCode::InvalidOrientation);
    }
    Window window{PlacementOf(placed)};
    window.m_lowestLevel = window.m_highestLevel = 0;
    window.m_uValue = part.m_partValue1;
    return AddWindow(placed, window);
}

/// The last of that name, trailing blanks apart. Notes in the envelope what the room temperature can switch.
const CSolskyddsData* PartPlacer::FindShading(std::string_view name) {
    const CSolskyddsData* found = nullptr;
    for (const CSolskyddsData& shading : m_model.m_shadings) {
        if (name.empty() || TrimRight(shading.m_name) != TrimRight(name)) continue;
        // The loop does not stop at the first match, so every shading of that name can raise the
        // flags, though only the last is returned.
        found = &shading;
        m_envelope.m_anyShadingDevice |= shading.m_transmittanceConditions.m_constrainRoomTemp ||
                                         std::ranges::any_of(shading.m_devices, IsSwitchedByRoom);
        m_envelope.m_anyShadingLeakage |= shading.m_leakageConditions.m_constrainRoomTemp;
        m_envelope.m_anyShadingUValue |= shading.m_uValueConditions.m_constrainRoomTemp;
    }
    return found;
}

bool PartPlacer::PlaceWindow(const CByggtekData& placed, const CWDOPartData& part) {
    const BoundaryType type = placed.m_boundaryType;
    if (!FacesOpenAir(type) && !IsGround(type) && type != BoundaryType::OutdoorTemperature) {
        return m_model.FailWithText("Invalid orientation", MessageCode::InvalidOrientation,
                                    m_model.TypeNameFromId(type));
    }
    Window window{PlacementOf(placed)};
    window.m_uValue = part.m_uValue;
    window.m_leakageBase = part.m_infiltration;
    window.m_glassShare = ShareFromPercent(part.m_glassPart);
    // The transmission holds for the glass only: 50 % through a glass share of 0.8 gives 0.4 for
    // the whole window.
    window.m_solarTotal = PercentOf(part.m_solarTransmissionTotal, window.m_glassShare);
    window.m_solarDirect = PercentOf(part.m_solarTransmissionDirect, window.m_glassShare);
    window.m_shading = FindShading(part.m_shadingName);
    if (window.m_shading && window.m_shading->m_aspectRatio < 0 &&
        std::ranges::any_of(window.m_shading->m_devices, IsInUse)) {
        return FailPart(placed, "has a shading with a negative aspect ratio");
    }
    if (InClimateShell(type) && part.m_uValue != 0) m_model.m_climateShellArea += placed.m_area;
    return AddWindow(placed, window);
}

}  // namespace

bool PlaceParts(CQEL02Data& model, const CQEL02Data* master, Envelope& envelope) {
    // The placers only add to these two sums, so without the reset a second set-up would count
    // everything twice. The envelope's lists are not emptied, so the caller must hand over an
    // empty one.
    model.m_climateShellArea = 0;
    model.m_calcValue7 = 0;
    return PartPlacer(model, master, envelope).PlaceAll();
}

}  // namespace qel

// The placed parts of a building, and the constructions and materials that they name.
#include <algorithm>
#include <cmath>

#include "model/check/findings.h"
#include "model/check/input_check.h"
#include "platform/numbers.h"

namespace qel {
namespace {

constexpr double kMaxTilt = 90;  // degrees

/// What the catalogues hold under the name of one placement's construction.
struct Matches {
    // The flags are independent, because one name can occur in several catalogues;
    // CheckOneKindMatches judges the combination.
    bool wall = false, part2D = false, part3D = false, window = false;
    double leakage = 0;                 ///< m³/h at 50 Pa
    const std::string* name = nullptr;  ///< as the closest match spells it
};

// The three tests are independent, so one placement can give three findings. The position counts
// from 1.
void CheckGeometry(const CByggtekData& part, int position, ErrorList& errors) {
    // People are told the position of the placement, and hosts its name.
    const auto report = [&](MessageCode code, Resource resource) {
        Report(errors, code, errors.ResourceText(resource, {FormatInt(position)}), part.m_name);
    };
    if (part.m_area < 0) report(MessageCode::NegativeArea, Resource::NegativeArea);
    // Equal levels pass, so the parts whose levels CheckPlacements has just set to 0 are not
    // reported here.
    if (part.m_lowestLevel > part.m_highestLevel) report(MessageCode::LevelsReversed, Resource::LevelsReversed);
    if (std::abs(part.m_tilt) > kMaxTilt) report(MessageCode::FreeText, Resource::TiltOutOfRange);
}

/// The leakage through a two- or three-dimensional part, m³/h at 50 Pa.
double CheckDetail(const CVaggardata& detail, double shellAreaPerUnit, double units, ErrorList& errors) {
    // The finding does not stop the sum: the part still adds its leakage. With 0.5 m² per unit, an
    // infiltration of 2 and 10 units, that is 10 m³/h.
    if (detail.m_partInt1 == 0) Report(errors, Resource::PartNotCalculated, Trim(detail.m_name));
    return shellAreaPerUnit * detail.m_infiltration * units;
}

// Goes through all four catalogues without stopping at the first match, so that a name shared
// between them shows up in the flags. The leakage of every match is added. The returned name
// points into the building's catalogues, so it holds only as long as those vectors are left alone.
Matches CheckConstructionsOf(const CByggtekData& part, const Building& building, ErrorList& errors) {
    Matches matches;
    const auto isNamed = [&](const auto& construction) {
        if (!NamesEqual(construction.m_name, part.m_partName)) return false;
        // The first loose match is kept until an exact one replaces it, and a loose match never
        // displaces an exact one.
        if (!matches.name || construction.m_name == part.m_partName) matches.name = &construction.m_name;
        return true;
    };
    for (const CVaggardata& wall : building.m_wallParts) {
        if (!isNamed(wall)) continue;
        matches.wall = true;
        // A wall between rooms of the same zone lets no outdoor air in and is left out. Otherwise
        // 20 m² with an infiltration of 0.5 adds 10 m³/h.
        if (part.m_boundaryType != BoundaryType::Internal) matches.leakage += wall.m_infiltration * part.m_area;
    }
    for (const C2DPartData& detail : building.m_parts2D) {
        if (!isNamed(detail)) continue;
        matches.part2D = true;
        matches.leakage += CheckDetail(detail, detail.m_areaFactor, part.m_area, errors);
    }
    for (const CVaggardata& detail : building.m_parts3D) {
        if (!isNamed(detail)) continue;
        matches.part3D = true;
        matches.leakage += CheckDetail(detail, detail.m_partValue6, part.m_area, errors);
    }
    for (const CWDOPartData& window : building.m_windowParts) {
        if (!isNamed(window)) continue;
        matches.window = true;
        matches.leakage += window.m_infiltration * part.m_area;
        // An empty name means that the window has no shading, which is no finding.
        if (!window.m_shadingName.empty() && !FindByName(building.m_shadings, window.m_shadingName)) {
            Report(errors, Resource::UnknownShading, window.m_shadingName, window.m_name, part.m_name);
        }
    }
    return matches;
}

// A wall that shares its name with both a window and a two-dimensional part gives two findings.
// The name counts as unknown only when none of the four catalogues has it.
void CheckOneKindMatches(const CByggtekData& part, const Matches& found, ErrorList& errors) {
    if (found.wall) {
        if (found.part2D) Report(errors, Resource::WallAnd2DPartShareName, part.m_partName);
        if (found.window) Report(errors, Resource::WallAndWindowShareName, part.m_partName);
    } else if (found.part2D && found.window) {
        Report(errors, Resource::WindowAnd2DPartShareName, part.m_partName);
    } else if (!found.part2D && !found.part3D && !found.window) {
        Report(errors, Resource::UnknownConstruction, part.m_partName, part.m_name);
    }
}

bool IsHeatLayer(const CMaterialskikt& layer, const Building& building) {
    return layer.m_materialName == building.m_heatLayerMaterialName;
}

void CheckMaterialOf(const CMaterialskikt& layer, const CVaggardata& wall, const Building& building,
                     ErrorList& errors) {
    const std::string& name = layer.m_materialName;
    // Several materials may carry the same name; one of them with all three values above zero is
    // enough.
    const bool valid = std::ranges::any_of(building.m_materials, [&](const CMaterialdata& material) {
        return material.m_name == name && material.m_density > 0 && material.m_heatCapacity > 0 &&
               material.m_conductivity > 0;
    });
    // A name that no material has gives both findings, since valid is then false as well.
    if (!FindByName(building.m_materials, name)) Report(errors, Resource::UnknownMaterial, name, wall.m_name);
    if (!valid) Report(errors, Resource::InvalidMaterial, name, wall.m_name);
}

void CheckLayers(const CVaggardata& wall, const Building& building, ErrorList& errors) {
    int heatLayers = 0;
    for (const CMaterialskikt& layer : wall.m_layers) {
        // The heat layer is recognised by its material name alone and skips the material check, so
        // it needs no density, heat capacity or conductivity.
        if (!IsHeatLayer(layer, building)) {
            CheckMaterialOf(layer, wall, building, errors);
            continue;
        }
        // Each heat layer after the first is reported, so three of them give two findings.
        if (++heatLayers > 1) {
            Report(errors, MessageCode::SeveralHeatLayers, wall.m_name + " has more than one heat layer.", wall.m_name);
        }
        // Comparing addresses tells the layer's place in the wall, which requires the loop to take
        // layers by reference. In a wall of one layer, that layer is both front and back and is
        // reported once.
        if (&layer == &wall.m_layers.front() || &layer == &wall.m_layers.back()) {
            Report(errors, MessageCode::HeatLayerAtSurface, wall.m_name + " has its heat layer at a surface.",
                   layer.m_materialName, wall.m_name);
        }
    }
}

void CheckPlacedWall(const CByggtekData& part, const CVaggardata& wall, const Building& building, ErrorList& errors) {
    if (wall.m_layers.empty()) Report(errors, Resource::WallWithoutLayers, wall.m_name);
    bool heated = false;
    for (const CMaterialskikt& layer : wall.m_layers) {
        // The heat layer may have zero thickness; other layers may not.
        if (IsHeatLayer(layer, building)) {
            heated = true;
        } else if (layer.m_thickness == 0) {
            Report(errors, Resource::LayerWithoutThickness, wall.m_name);
        }
    }
    if (!heated && part.m_heatLayerShare > 0) Report(errors, Resource::ShareWithoutHeatLayer, part.m_name, wall.m_name);
}

}  // namespace

// Has to run before CheckWindows, CheckMaterials and CheckPlacedWalls: they compare m_partName
// exactly, and would pass over a placement whose name still differs from the catalogue's spelling.
void CheckPlacements(Building& building, ErrorList& errors) {
    double leakage = 0;  // m³/h at 50 Pa
    int position = 0;
    for (CByggtekData& part : building.m_buildingParts) {
        // Cleared before CheckGeometry, so reversed levels on these parts give no finding.
        if (part.m_boundaryType == BoundaryType::Internal || HasGivenTemperature(part.m_boundaryType)) {
            part.m_lowestLevel = part.m_highestLevel = 0;
        }
        CheckGeometry(part, ++position, errors);
        const Matches matches = CheckConstructionsOf(part, building, errors);
        CheckOneKindMatches(part, matches, errors);
        leakage += matches.leakage;
        // The calculation compares names exactly, and would leave out a part whose name differs by a blank.
        if (matches.name) part.m_partName = *matches.name;
    }
    // The sum also stays zero for a building without parts, or with nothing but internal walls.
    if (leakage == 0) Report(errors, Resource::Airtight);
}

void CheckWindows(const Building& building, ErrorList& errors) {
    for (const CWDOPartData& window : building.m_windowParts) {
        // Counting the placements first means that a window is reported once, however many times
        // it is placed, and not at all when it is unused.
        const bool placed = std::ranges::count(building.m_buildingParts, window.m_name, &CByggtekData::m_partName) > 0;
        if (placed && window.m_solarTransmissionDirect > window.m_solarTransmissionTotal) {
            Report(errors, Resource::DirectAboveTotalTransmittance, window.m_name);
        }
    }
}

void CheckMaterials(const Building& building, ErrorList& errors) {
    for (const CVaggardata& wall : building.m_wallParts) {
        for (const CByggtekData& part : building.m_buildingParts) {
            // Runs once for each placement, so the findings of a wall placed three times come
            // three times.
            if (part.m_partName == wall.m_name) CheckLayers(wall, building, errors);
        }
    }
}

// Goes by placement, not by wall, because the heat layer share belongs to the placement: the same
// wall can pass in one place and fail in another.
void CheckPlacedWalls(const Building& building, ErrorList& errors) {
    for (const CByggtekData& part : building.m_buildingParts) {
        for (const CVaggardata& wall : building.m_wallParts) {
            if (part.m_partName == wall.m_name) CheckPlacedWall(part, wall, building, errors);
        }
    }
}

}  // namespace qel

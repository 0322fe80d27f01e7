#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/boundary_type.h"
#include "model/climate.h"
#include "model/constructions.h"
#include "model/schedule_table.h"
#include "model/shading.h"

namespace qel {

/// One placement of a construction in the building.
struct CByggtekData {
    std::string m_name;
    std::string m_partName;  ///< the wall, window, or two- or three-dimensional part placed
    BoundaryType m_boundaryType = BoundaryType::Unknown;
    double m_area = 0;                 ///< m²; the number of units for a two- or three-dimensional part
    double m_width = -1;               ///< m
    double m_length = -1;              ///< m
    double m_lowestLevel = 0;          ///< m
    double m_highestLevel = 0;         ///< m
    double m_rotate = 0;               ///< degrees towards west
    double m_tilt = 0;                 ///< degrees that a facade leans back from the vertical
    double m_heatLayerShare = 0;       ///< % of the room's heating that its heat layer gives
    double m_boundaryTemperature = 0;  ///< °C, where the far side has a given temperature
    double m_groundLayer = 0;          ///< m of soil outside it; set by the calculation

    // Only stored with the packed project file.
    std::string m_spareText1;  ///< the neighbouring zone's name, on a border
    std::string m_spareText2;
    double m_spareValue1 = 0, m_spareValue2 = 0, m_spareValue3 = 0;
};

/// Materials copied for the borders between zones carry this prefix.
constexpr std::string_view kBorderPrefix = "BORDER_";

constexpr double kDefaultExternalSurfaceCoefficient = 14;  // W/m²K
constexpr double kDefaultInternalSurfaceCoefficient = 3;   // W/m²K
constexpr double kDefaultExternalEmissivity = 0.9;

/// One thermal zone, and the catalogue of what it is built from.
struct Building {
    double m_heatedArea = 0;        ///< m²
    double m_buildingVolume = 0;    ///< m³
    double m_buildingRotation = 0;  ///< degrees towards west
    int m_apartments = 0;

    double m_externalSurfaceCoefficient = kDefaultExternalSurfaceCoefficient;  ///< W/m²K
    double m_internalSurfaceCoefficient = kDefaultInternalSurfaceCoefficient;  ///< W/m²K
    double m_externalEmissivity = kDefaultExternalEmissivity;

    // What the input check puts in their places for a project that does not come from XML.
    double m_externalSurfaceCoefficientNorm = kDefaultExternalSurfaceCoefficient;
    double m_internalSurfaceCoefficientNorm = kDefaultInternalSurfaceCoefficient;
    double m_externalEmissivityDefault = kDefaultExternalEmissivity;

    std::vector<CByggtekData> m_buildingParts;

    std::vector<CMaterialdata> m_materials;
    std::string m_heatLayerMaterialName;  ///< a layer of this material is heated
    std::vector<CVaggardata> m_wallParts;
    std::vector<C2DPartData> m_parts2D;
    std::vector<CVaggardata> m_parts3D;
    std::vector<CWDOPartData> m_windowParts;
    std::vector<CSolskyddsData> m_shadings;
    CShadingScheduleTable m_scheduleTable;

    std::vector<CFormfaktData> m_typeTable;  ///< words for the boundary types

    /// Empty for a type that the table lacks.
    std::string TypeNameFromId(BoundaryType type) const;

    /// Unknown for a name that the table lacks.
    BoundaryType TypeIdFromName(std::string_view name) const;
};

}  // namespace qel

// What the parts of a building are made of. Members marked "stored" only travel with the packed project file.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qel {

struct CMaterialdata {
    std::string m_name = " ";
    double m_conductivity = 0;  ///< W/mK
    double m_heatCapacity = 0;  ///< J/kgK
    double m_density = 0;       ///< kg/m³

    // Stored.
    std::string m_category = " ";
    int m_spareInt = 0;
    std::array<double, 6> m_spareValues{};
    std::array<std::string, 4> m_spareTexts{" ", " ", " ", " "};
};

/// One layer of a construction.
struct CMaterialskikt {
    std::string m_materialName;
    double m_thickness = 0;  ///< m

    // Stored.
    int m_kind = 1;
    std::string m_spareText;
    std::array<double, 5> m_values{};
};

/// A positioned group of layers in a three-dimensional part.
struct C3DSkiktData {
    double m_position = 0;
    std::vector<CMaterialskikt> m_layers;
};

/// A layered construction: a wall, roof or floor, or a two- or three-dimensional detail.
struct CVaggardata {
    std::string m_name;
    std::vector<CMaterialskikt> m_layers;     ///< from the outside in
    std::vector<C3DSkiktData> m_layerGroups;  ///< in place of the layers, for a three-dimensional part
    double m_uValue = 0;                      ///< W/m²K
    double m_deltaU = 0;                      ///< W/m²K, added for thermal bridges
    double m_infiltration = 0;                ///< m³/h per m² at 50 Pa
    double m_solarAbsorption = 0;             ///< 0 to 1
    bool m_hasHeatLayer = false;
    bool m_constructionFlag = true;  ///< its heat layer is water-borne rather than heated directly

    // Two- and three-dimensional parts come with their heat flow worked out, as up to ten equivalent layers from
    // the outside in. The calculation scales their conductivities to the U-value m_conductance / m_area.
    std::array<double, 10> m_responseA{};  ///< conductivity, W/mK
    std::array<double, 10> m_responseB{};  ///< heat capacity, J/m³K
    std::array<double, 10> m_responseC{};  ///< thickness, m; 0 for a layer not in use
    double m_conductance = 0;              ///< W/K per unit placed
    double m_area = 0;                     ///< m² of inner surface per unit placed
    double m_areaFactor = 0;               ///< m² of leaking climate shell per unit placed, two-dimensional parts
    double m_partValue6 = 0;               ///< the same for three-dimensional parts
    double m_partValue8 = 0;               ///< m² against the ground per unit placed
    int m_partInt1 = 0;                    ///< not 0 once the equivalent layers have been worked out
    bool m_actsAsWindow = false;           ///< a two-dimensional part without mass
    double m_partValue1 = 0;               ///< its conductance then, W/K per unit placed

    // Stored.
    double m_reservedValue = 0;
    int m_spareInt = 0;
    double m_partValue2 = 0, m_partValue3 = 0, m_partValue4 = 0, m_partValue5 = 0, m_partValue7 = 0;
    std::string m_spareText;

    /// Takes over what describes `source` as a one-dimensional part, and appends its layers.
    void CopyFrom(const CVaggardata& source);
};

using C2DPartData = CVaggardata;

/// A window or a door.
struct CWDOPartData {
    std::string m_name;
    std::string m_shadingName;             ///< empty for none
    double m_uValue = 0;                   ///< W/m²K
    double m_glassPart = 0;                ///< % of the area
    double m_infiltration = 0;             ///< m³/h per m² at 50 Pa
    double m_solarTransmissionTotal = 0;   ///< %
    double m_solarTransmissionDirect = 0;  ///< %
    double m_spareValue = 0;               ///< stored
};

}  // namespace qel

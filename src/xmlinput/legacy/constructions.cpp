// The materials, walls, windows and shadings of a legacy project.
#include <utility>

#include "numeric/units.h"
#include "numeric/wall_response.h"
#include "xmlinput/legacy/legacy_reader.h"
#include "xmlinput/legacy/search.h"

namespace qel::legacy {
namespace {

// Layers refer to a material by its "name", so the text read here is the key by which UValue finds
// the conductivity.
constexpr Attribute<CMaterialdata> kMaterial[] = {
    {"name", &CMaterialdata::m_name},
    {"heatcap", &CMaterialdata::m_heatCapacity},
    {"density", &CMaterialdata::m_density},
    {"thermalcond", &CMaterialdata::m_conductivity},
};

constexpr Attribute<CMaterialskikt> kLayer[] = {
    {"name", &CMaterialskikt::m_materialName},
    {"thickness", &CMaterialskikt::m_thickness},
};

// The window's name is not listed, since it comes from the part's placement and not from the
// "data" element.
constexpr Attribute<CWDOPartData> kWindow[] = {
    {"shading", &CWDOPartData::m_shadingName},
    {"glasspart", &CWDOPartData::m_glassPart},
    {"solartr", &CWDOPartData::m_solarTransmissionTotal},
    {"solardr", &CWDOPartData::m_solarTransmissionDirect},
    {"uvalue", &CWDOPartData::m_uValue},
};

constexpr Attribute<CSolskyddsData> kShading[] = {
    {"name", &CSolskyddsData::m_name},
    {"redsolartr", &CSolskyddsData::m_transmittanceTotal},
    {"redsolardt", &CSolskyddsData::m_transmittanceDirect},
};

// The format has no switches for these thresholds, so a legacy shading never acts.
constexpr Attribute<ShadingConditions> kShadingThresholds[] = {
    {"solar", &ShadingConditions::m_minSolar},
    {"temp", &ShadingConditions::m_minOutdoorTemp},
    {"hwind", &ShadingConditions::m_maxWindVelocity},
};

// The two attributes that hold the angles of one shading device, and the side on which it sits.
struct DeviceAttributes {
    DeviceSide side;
    const char* eth;
    const char* thorn;
};

// The fins are mirrored: the right one takes m_eth from its "ang1", the left one from its "ang2".
// Giving both rows the same order would exchange the left fin's angles.
constexpr DeviceAttributes kDevices[] = {
    {kUpper, "horanga", "horangu"},
    {kRight, "fin1ang1", "fin1ang2"},
    {kLeft, "fin2ang2", "fin2ang1"},
};

// Fills one shading in three passes: its own values, the thresholds, then a pair of angles for
// each device.
CSolskyddsData ReadShading(CXmlNode entry) {
    CSolskyddsData shading;
    ReadAttributes(entry, kShading, shading, kDecimals);
    ReadAttributes(entry, kShadingThresholds, shading.m_transmittanceConditions, kDecimals);
    // The side is the index into m_devices, so the order of the rows in kDevices has no effect.
    for (const auto& [side, eth, thorn] : kDevices) {
        shading.m_devices[side].m_angles = {.m_eth = ReadNumber(entry, eth, kDecimals),
                                            .m_thorn = ReadNumber(entry, thorn, kDecimals)};
    }
    return shading;
}

/// W/m²K. A layer whose material is unknown or has no conductivity, as a heat layer's may, adds no resistance.
double UValue(const std::vector<CMaterialskikt>& layers, const std::vector<CMaterialdata>& materials) {
    // Resistances in series add up. A layer of thickness 0.2 and conductivity 0.04 adds 0.2 / 0.04
    // = 5 to the surface resistances, and the U-value is 1 divided by the sum.
    double resistance = kSurfaceResistances;
    for (const CMaterialskikt& layer : layers) {
        // If several materials share a name, the last one in the list counts.
        const CMaterialdata* material = FindLastByName(materials, layer.m_materialName);
        if (material && material->m_conductivity != 0) resistance += layer.m_thickness / material->m_conductivity;
    }
    // A sum of zero gives the U-value 0 instead of a division by zero.
    return resistance == 0 ? 0 : 1 / resistance;
}

}  // namespace

// The special layer is optional, and its absence counts as success. It has to be read before the
// walls, because ReadWallPart compares each layer with the name stored here.
bool LegacyReader::ReadSpecialLayer(CXmlNode dynLinkData) {
    const CXmlNode layer = Find(dynLinkData, "speciallayer");
    if (!layer) return true;
    m_model.m_heatLayerMaterialName = layer.FindInside("material").GetAttribute("name");
    // An element without a material name is an error; ReadDynLinkData then adds one of its own.
    return !m_model.m_heatLayerMaterialName.empty() || m_model.Fail(MessageCode::NoHeatLayerMaterial);
}

// Appends the materials in file order. They must all be in the model before the first wall is
// read, since its U-value is computed at once.
bool LegacyReader::ReadMaterialList(CXmlNode list) {
    const CXmlNode first = Require(list, "material");
    if (!first) return false;
    for (const CXmlNode entry : first.WithSiblings()) {
        ReadAttributes(entry, kMaterial, m_model.m_materials.emplace_back(), kDecimals);
    }
    return true;
}

// The entries have the same element name as their container, so the search starts at the
// container's first child and not at the container itself.
bool LegacyReader::ReadShadings(CXmlNode container) {
    if (!container.FirstChild()) return false;
    const CXmlNode first = Require(container.FirstChild(), "shading");
    if (!first) return false;
    for (const CXmlNode entry : first.WithSiblings()) m_model.m_shadings.push_back(ReadShading(entry));
    return true;
}

// A part is read at its first placement. Later placements of the same name find it in the model
// and succeed without reading it again, so the list holds one wall per name.
bool LegacyReader::ReadWallPart(CXmlNode partType, const std::string& name) {
    if (FindByName(m_model.m_wallParts, name)) return true;
    const CXmlNode data = Require(partType, "data");
    // The "materials" element only has to exist; the layers are searched for from the part type.
    if (!data || !Require(partType, "materials")) return false;
    const CXmlNode firstLayer = Require(partType, "material");
    if (!firstLayer) return false;

    // The absorption is given in percent and kept as a share, so 70 becomes 0.7.
    CVaggardata wall{.m_name = name,
                     .m_deltaU = ReadNumber(data, "deltau", kDecimals),
                     .m_infiltration = ReadInfiltration(data, kDecimals),
                     .m_solarAbsorption = ShareFromPercent(ReadNumber(data, "solabs", kDecimals))};
    for (const CXmlNode entry : firstLayer.WithSiblings()) {
        CMaterialskikt& layer = wall.m_layers.emplace_back();
        ReadAttributes(entry, kLayer, layer, kDecimals);
        // One matching layer is enough, and later layers do not clear the flag.
        wall.m_hasHeatLayer |= layer.m_materialName == m_model.m_heatLayerMaterialName;
    }
    wall.m_uValue = UValue(wall.m_layers, m_model.m_materials);
    m_model.m_wallParts.push_back(std::move(wall));
    return true;
}

// Follows the pattern of ReadWallPart, but the U-value is taken from the file and not computed
// from layers.
bool LegacyReader::ReadWindowPart(CXmlNode partType, const std::string& name) {
    if (FindByName(m_model.m_windowParts, name)) return true;
    const CXmlNode data = Require(partType, "data");
    if (!data) return false;

    CWDOPartData window{.m_name = name, .m_infiltration = ReadInfiltration(data, kDecimals)};
    ReadAttributes(data, kWindow, window, kDecimals);
    m_model.m_windowParts.push_back(std::move(window));
    return true;
}

}  // namespace qel::legacy

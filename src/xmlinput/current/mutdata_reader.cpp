/*
 * Loads a parts file into the model in a fixed order: version check, materials, walls, windows.
 * Materials must come first, because a wall finds the conductivity of its layers in
 * m_conductivities and recognises the heat layer by the name that ReadMaterials puts in the model.
 * A wall's U-value is calculated from its layers, while a window brings its own. Walls and windows
 * are built as locals and added only when complete, and a step that returns false ends the read
 * with everything added before it still in the model.
 */
#include "xmlinput/current/mutdata_reader.h"

#include "numeric/units.h"
#include "numeric/wall_response.h"
#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"

namespace qel {
namespace {

constexpr Attribute<CMaterialdata> kMaterialAttributes[] = {
    {"name", &CMaterialdata::m_name},
    {"density", &CMaterialdata::m_density},
    {"thermal_capacity", &CMaterialdata::m_heatCapacity},
    {"thermal_conductivity", &CMaterialdata::m_conductivity},
};

constexpr Attribute<CVaggardata> kWallAttributes[] = {
    {"name", &CVaggardata::m_name},
    {"delta_u", &CVaggardata::m_deltaU},
};

constexpr Attribute<CMaterialskikt> kLayerAttributes[] = {
    {"material", &CMaterialskikt::m_materialName},
    {"thickness", &CMaterialskikt::m_thickness},
};

constexpr Attribute<CWDOPartData> kWindowAttributes[] = {
    {"name", &CWDOPartData::m_name},
    {"shading", &CWDOPartData::m_shadingName},
    {"glass_part", &CWDOPartData::m_glassPart},
    {"solar_transmission_total", &CWDOPartData::m_solarTransmissionTotal},
    {"solar_transmission_direct", &CWDOPartData::m_solarTransmissionDirect},
    {"u_value", &CWDOPartData::m_uValue},
};

/// m²K/W. A heat layer may have neither thickness nor conductivity.
double ResistanceOfLayer(double thickness, double conductivity) {
    // Testing the thickness first keeps a layer with both values 0 from becoming 0 / 0, which is
    // NaN and would spread to the wall's whole sum. A layer of 0.1 m at 0.04 W/mK gives 2.5.
    return thickness == 0 ? 0 : thickness / conductivity;
}

}  // namespace

bool CMutdataReader::Read(std::string_view path) {
    const CXmlNode root = OpenDocument(m_xmlFile, path, "mutdata", m_model);
    return root && ReadRoot(root);
}

bool CMutdataReader::ReadRoot(CXmlNode root) {
    return CheckVersion(root, ReportVersion::Expected, m_model) && ReadBuildingParts(root);
}

bool CMutdataReader::ReadBuildingParts(CXmlNode root) {
    // Only the presence of this element matters here; walls and windows are looked for from the
    // root.
    if (!m_xmlFile.FindElement("building_parts")) return m_model.Fail(MessageCode::MissingElement, "building_parts");
    if (!ReadMaterials()) return false;

    for (const CXmlNode wall : Find(root, "wall").WithNamesakes()) {
        if (!ReadWall(wall)) return false;
    }
    for (const CXmlNode window : Find(root, "window").WithNamesakes()) {
        if (!ReadWindow(window)) return false;
    }
    return true;
}

bool CMutdataReader::ReadMaterials() {
    const CXmlNode materials = m_xmlFile.FindElement("materials");
    if (!materials) return m_model.Fail(MessageCode::MissingElement, "materials");

    for (const CXmlNode element : Find(materials, "material").WithNamesakes()) {
        CMaterialdata& material = m_model.m_materials.emplace_back();
        ReadAttributes(element, kMaterialAttributes, material);
        // With a repeated name, the later conductivity replaces the earlier one here, while
        // m_materials holds an entry for both.
        m_conductivities[material.m_name] = material.m_conductivity;
        // The model has room for one heat layer material, so the last flagged one wins.
        if (ReadFlag(element, "heat_layer")) m_model.m_heatLayerMaterialName = material.m_name;
    }
    return true;
}

bool CMutdataReader::ReadWall(CXmlNode element) {
    CVaggardata wall;
    ReadAttributes(element, kWallAttributes, wall);
    // The file gives a percentage and the model holds a share: 70 becomes 0.7.
    wall.m_solarAbsorption = ShareFromPercent(ReadNumber(element, "solar_absorption"));
    wall.m_infiltration = ReadInfiltration(element);
    // The name is claimed before the layers are read, so a duplicate is reported even if its
    // layers are faulty too.
    if (!ClaimName(wall.m_name)) return false;
    if (!FindOwn(element, "layers")) return m_model.Fail(MessageCode::MissingElement, "layers");

    // The sum starts with the surface resistances, so they count in the U-value even of a wall
    // whose list of layers is empty.
    double resistance = kSurfaceResistances;
    for (const CXmlNode layerElement : FindAllOwn(element, "layer")) {
        CMaterialskikt& layer = wall.m_layers.emplace_back();
        ReadAttributes(layerElement, kLayerAttributes, layer);
        const auto material = m_conductivities.find(layer.m_materialName);
        // An unknown material ends the whole read, and since the wall is still a local, no
        // half-read wall reaches the model.
        if (material == m_conductivities.end()) return m_model.Fail(MessageCode::UnknownMaterial, layer.m_materialName);
        resistance += ResistanceOfLayer(layer.m_thickness, material->second);
        if (layer.m_materialName == m_model.m_heatLayerMaterialName) wall.m_hasHeatLayer = true;
    }
    // The U-value is the inverse of the total resistance: 4 m²K/W gives 0.25 W/m²K. With a total
    // of 0 there is no division, and m_uValue keeps its initial value.
    if (resistance != 0) wall.m_uValue = 1 / resistance;
    m_model.m_wallParts.push_back(std::move(wall));
    return true;
}

bool CMutdataReader::ReadWindow(CXmlNode element) {
    CWDOPartData window;
    ReadAttributes(element, kWindowAttributes, window);
    window.m_infiltration = ReadInfiltration(element);
    if (!ClaimName(window.m_name)) return false;
    m_model.m_windowParts.push_back(std::move(window));
    return true;
}

bool CMutdataReader::ClaimName(const std::string& name) {
    // insert reports true for a new name, so Fail runs only for a duplicate. Since walls are read
    // first, a window named like a wall is the one refused.
    return m_constructionNames.insert(name).second || m_model.Fail(MessageCode::DuplicateConstruction, name);
}

}  // namespace qel

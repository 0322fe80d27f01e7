// The building in the project file, and the parts placed in it.
#include <algorithm>
#include <cmath>

#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"
#include "xmlinput/current/mutdata_reader.h"
#include "xmlinput/current/qutdata_reader.h"

namespace qel {
namespace {

constexpr Attribute<Building> kBuildingAttributes[] = {
    {"volume", &Building::m_buildingVolume},
    {"area", &Building::m_heatedArea},
    {"rotate", &Building::m_buildingRotation},
    {"external_longwave_emissivity", &Building::m_externalEmissivity, WhenAbsent::Keep},
};

// The attribute "name" is listed twice on purpose of the data: it fills both m_name and
// m_partName, which therefore start out equal.
constexpr Attribute<CByggtekData> kPlacementAttributes[] = {
    {"name", &CByggtekData::m_name},
    {"name", &CByggtekData::m_partName},
    {"lowest_level", &CByggtekData::m_lowestLevel},
    {"highest_level", &CByggtekData::m_highestLevel},
    {"tilt", &CByggtekData::m_tilt},
    {"rotate", &CByggtekData::m_rotate},
    {"heat_layer_share", &CByggtekData::m_heatLayerShare},
};

constexpr Word<BoundaryType> kOrientations[] = {
    {"south", BoundaryType::South},
    {"south_west", BoundaryType::SouthWest},
    {"west", BoundaryType::West},
    {"north_west", BoundaryType::NorthWest},
    {"north", BoundaryType::North},
    {"north_east", BoundaryType::NorthEast},
    {"east", BoundaryType::East},
    {"south_east", BoundaryType::SouthEast},
    {"roof", BoundaryType::Roof},
    {"inner", BoundaryType::Internal},
    {"bw_0_to_1m", BoundaryType::BasementWall0To1m},
    {"bw_1_to_2m", BoundaryType::BasementWall1To2m},
    {"bw_gt_2m", BoundaryType::BasementWallBelow2m},
    {"sog_0_to_1m", BoundaryType::Slab0To1m},
    {"sog_1_to_6m", BoundaryType::Slab1To6m},
    {"sog_gt_6m", BoundaryType::SlabBeyond6m},
    {"bf_0_to_6m", BoundaryType::BasementFloor0To6m},
    {"bf_gt_6m", BoundaryType::BasementFloorBeyond6m},
    {"temp", BoundaryType::GivenTemperature},
    {"temp_i", BoundaryType::GivenTemperatureInside},
    {"temp_u", BoundaryType::OutdoorTemperature},
    {"temp_o_floor", BoundaryType::Floor},
};

/// A part has an area, or a width and a length. False for any other combination.
bool ReadSize(CXmlNode element, CByggtekData& part) {
    // The raw texts are kept because the checks below must tell an absent attribute from one that
    // says "0", and the parsed numbers could not show that.
    const std::string area = element.GetAttribute("area");
    const std::string width = element.GetAttribute("width");
    const std::string length = element.GetAttribute("length");
    if (!area.empty()) {
        part.m_area = ParseDouble(area);
        // An area excludes both sides: area 12 with width 3 returns false, although m_area has
        // been set by then.
        return width.empty() && length.empty();
    }
    // Width 2 and length 3 give the area 6. With -2 and -3 the product is also 6, but it takes the
    // sign of the smaller side, -3, and becomes -6.
    part.m_width = ParseDouble(width);
    part.m_length = ParseDouble(length);
    // Two negative sides must not pass the input check as a positive area.
    part.m_area = std::copysign(part.m_width * part.m_length, std::min(part.m_width, part.m_length));
    return !width.empty() && !length.empty();
}

}  // namespace

bool CQutdataReader::ReadBuilding(CXmlNode root) {
    const CXmlNode building = Require(root, "building", m_model);
    if (!building) return false;

    m_choices.m_activityName = building.GetAttribute("activity");
    // The default must be in place before the attributes are read, since the emissivity is marked
    // WhenAbsent::Keep and an absent attribute leaves the field as it is.
    m_model.m_externalEmissivity = m_model.m_externalEmissivityDefault;
    ReadAttributes(building, kBuildingAttributes, m_model);
    // Parts come before systems. Each of the two steps ends by reading the file that belongs to
    // it, so a failure in the parts file means that the systems file is not opened.
    return ReadBuildingParts(building) && ReadBuildingSystems(building);
}

bool CQutdataReader::ReadBuildingParts(CXmlNode building) {
    const CXmlNode parts = Find(building, "building_parts");
    // A building without this element is valid, and then the parts file is not opened at all. An
    // element that is there but holds no building_part is a failure.
    if (!parts) return true;
    const CXmlNode first = Require(parts, "building_part", m_model);
    if (!first) return false;

    for (const CXmlNode element : first.WithNamesakes()) {
        CByggtekData part;
        ReadAttributes(element, kPlacementAttributes, part);
        // An orientation that is not in the table does not end the read; the part is kept with the
        // type Unknown.
        part.m_boundaryType =
            ValueOfWord(kOrientations, element.GetAttribute("orientation")).value_or(BoundaryType::Unknown);
        // One part with a bad size ends the read. The parts before it stay in the model, but this
        // one is not added.
        if (!ReadSize(element, part)) return m_model.Fail(MessageCode::InvalidPartSize, part.m_name);
        m_model.m_buildingParts.push_back(std::move(part));
    }
    // Needs the file name that ReadIo has stored in m_choices. The placements are all in the model
    // by now, and the reader starts with empty sets of names and conductivities.
    return CMutdataReader(m_model).Read(m_choices.m_partsFile);
}

}  // namespace qel

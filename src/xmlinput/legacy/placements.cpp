// Where the parts of a legacy project's building sit, and which of the catalogue's definitions each one means.
#include <algorithm>
#include <utility>

#include "xmlinput/legacy/legacy_reader.h"
#include "xmlinput/legacy/search.h"

namespace qel::legacy {
namespace {

constexpr Attribute<BuildingLink> kLink[] = {
    {"zone", &BuildingLink::m_zone},
    {"buildingperiod", &BuildingLink::m_buildingPeriod},
    {"structure", &BuildingLink::m_structure},
};

// The orientation is missing here because it is a word, which Place turns into a boundary type
// once the orientation table has been read.
constexpr Attribute<CByggtekData> kPlacement[] = {
    {"buildingpart", &CByggtekData::m_partName},
    {"area", &CByggtekData::m_area},
    {"heatlayer_share", &CByggtekData::m_heatLayerShare},
    {"lowestlevel", &CByggtekData::m_lowestLevel},
    {"highestlevel", &CByggtekData::m_highestLevel},
    {"tilt", &CByggtekData::m_tilt},
    {"rotate", &CByggtekData::m_rotate},
};

constexpr Attribute<CFormfaktData> kOrientation[] = {
    {"name", &CFormfaktData::m_name},
    {"value", &CFormfaktData::m_typeId},
};

/// The elements by which a definition says what it applies to.
constexpr std::pair<const char*, std::string BuildingLink::*> kLabels[] = {
    {"zone", &BuildingLink::m_zone},
    {"buildingperiodyear", &BuildingLink::m_buildingPeriod},
    {"structure", &BuildingLink::m_structure},
};

// The codes are compared as text, so "01" would not count as a wall.
constexpr std::string_view kWallType = "1";
constexpr std::string_view kWindowType = "2";

// Tests only that the three texts are present. An area of "0" is therefore complete.
bool IsCompleteReference(CXmlNode element) {
    const auto isGiven = [element](const char* name) { return !element.GetAttribute(name).empty(); };
    return isGiven("orientation") && isGiven("buildingpart") && isGiven("area");
}

// EmptyLabel is kept apart from No so that FindDefinition can explain a failed search by a label
// without text.
enum class Fit { Yes, No, EmptyLabel };

/// Whether one of the definition's labels of that name has the expected text.
Fit FindBuildingPart(CXmlNode definition, std::string_view name, std::string_view expected) {
    // A definition may carry several labels of one name, and one match is enough. The first label
    // that matches or is empty decides: with North, an empty one and South, North gives Yes but
    // South gives EmptyLabel. No label of that name gives No.
    for (const CXmlNode label : AllInside(definition, name)) {
        const CXmlNode text = FindText(label.FirstChild());
        if (!text) return Fit::EmptyLabel;
        if (text.GetContent() == expected) return Fit::Yes;
    }
    return Fit::No;
}

// A definition applies only if zone, period and structure all fit. The first one that does not fit
// ends the check, so an empty label behind it goes unnoticed.
Fit CheckBuildingPartPeriod(CXmlNode definition, const BuildingLink& link) {
    for (const auto& [name, expected] : kLabels) {
        if (const Fit fit = FindBuildingPart(definition, name, link.*expected); fit != Fit::Yes) return fit;
    }
    return Fit::Yes;
}

}  // namespace

// Reads what the building is into m_link and its placements into m_partRefs. ReadDynLinkData later
// matches both against the catalogue.
bool LegacyReader::ReadBuildingLinkData() {
    const CXmlNode building = Require(m_root, "building");
    if (!building) return false;
    const CXmlNode link = Require(building, "buildinglinkdata");
    if (!link) return false;
    ReadAttributes(link, kLink, m_link, kDecimals);
    // The three texts are checked in turn, so only the first missing one is reported.
    // FindDefinition compares the catalogue's labels with all three.
    if (m_link.m_zone.empty()) return m_model.Fail(MessageCode::NoZone);
    if (m_link.m_buildingPeriod.empty()) return m_model.Fail(MessageCode::NoBuildingPeriod);
    if (m_link.m_structure.empty()) return m_model.Fail(MessageCode::NoStructure);

    const CXmlNode list = Require(building, "buildingpartslist");
    if (!list) return false;
    const CXmlNode first = Require(list, "buildingpartref");
    if (!first) return false;
    for (const CXmlNode element : first.WithSiblings()) {
        // An incomplete reference is passed over without an error.
        if (!IsCompleteReference(element)) continue;
        m_partRefs.push_back({.m_orientation = element.GetAttribute("orientation")});
        ReadAttributes(element, kPlacement, m_partRefs.back().m_placement, kDecimals);
    }
    // A list in which no reference is complete fails like one without placements.
    return !m_partRefs.empty() || m_model.Fail(MessageCode::NoPlacement);
}

// Has to run before ReadDynLinkData, where Place translates each placement's orientation word into
// a type.
bool LegacyReader::ReadOrientationTypes() {
    const CXmlNode table = Require(m_statLinkData, "orientation");
    if (!table) return false;
    // A table that exists but is empty gets its own error, different from that of a missing
    // element.
    if (!table.FirstChild()) return m_model.Fail(MessageCode::NoOrientationTable);
    const CXmlNode first = Require(table.FirstChild(), "typeval");
    if (!first) return false;

    for (const CXmlNode entry : first.WithSiblings()) {
        CFormfaktData type;
        ReadAttributes(entry, kOrientation, type, kDecimals);
        // A code of 0 counts as no code. The read stops at that row and names it; the rows before
        // it stay in the model.
        if (type.m_typeId == 0) return m_model.Fail(MessageCode::OrientationWithoutCode, type.m_name);
        m_model.m_typeTable.push_back(std::move(type));
    }
    return true;
}

// Reads the catalogue, then resolves the placements. The heat layer's name and the materials must
// come first, because reading a wall marks its heat layer and computes its U-value from them.
bool LegacyReader::ReadDynLinkData() {
    const CXmlNode catalogue = Require(m_root, "dynlinkdata");
    if (!catalogue) return false;
    if (!ReadSpecialLayer(catalogue)) return m_model.Fail(MessageCode::SpecialLayerNotRead);
    const CXmlNode materials = Require(catalogue, "materiallist");
    if (!materials) return false;
    if (!ReadMaterialList(materials)) return m_model.Fail(MessageCode::MaterialsNotRead);
    const CXmlNode shadings = Find(catalogue, "shading");
    // Shadings are optional, but an element that is there must be readable.
    if (shadings && !ReadShadings(shadings)) return m_model.Fail(MessageCode::ShadingsNotRead);

    // The definitions are collected once and searched again for each placement. If there are none,
    // Require has already reported it, so a plain false is enough.
    const std::vector<CXmlNode> definitions = WithSuccessors(Require(catalogue, "buildingpart"));
    if (definitions.empty()) return false;
    // The model holds the placements in the opposite order to the file.
    return std::all_of(m_partRefs.rbegin(), m_partRefs.rend(), [&](const BuildingPartRef& reference) {
        // Both calls report their own failures, and the first one ends the loop.
        const CXmlNode definition = FindDefinition(definitions, reference.m_placement.m_partName);
        return definition && Place(reference, definition);
    });
}

/// The first definition of that name that applies to the building. Reports why when there is none.
CXmlNode LegacyReader::FindDefinition(const std::vector<CXmlNode>& definitions, const std::string& name) {
    // An empty label does not stop the search, since a later definition may still fit. It is
    // reported only if the whole search fails.
    bool metEmptyLabel = false;
    for (const CXmlNode definition : definitions) {
        const Fit fit = CheckBuildingPartPeriod(definition, m_link);
        metEmptyLabel |= fit == Fit::EmptyLabel;
        // Names are looked at only in definitions that apply to the building, so a missing name in
        // another one does no harm. In one that applies, it ends the search even if a later
        // definition would match.
        if (fit != Fit::Yes) continue;

        const CXmlNode nameElement = Require(definition.FirstChild(), "buildingpartname");
        if (!nameElement) return {};
        const CXmlNode text = FindText(nameElement);
        if (!text) {
            m_model.AddError(MessageCode::EmptyPartName);
            return {};
        }
        if (text.GetContent() == name) return definition;
    }
    if (metEmptyLabel) m_model.AddError(MessageCode::EmptyPartLabel);
    m_model.AddError(MessageCode::NotInCatalogue, name);
    return {};
}

// Resolves the orientation, has the wall or window read if this is its first use, and then adds
// the placement to the model.
bool LegacyReader::Place(const BuildingPartRef& reference, CXmlNode definition) {
    const CXmlNode partType = Require(definition.FirstChild(), "buildingparttyp");
    if (!partType) return false;

    CByggtekData placement = reference.m_placement;
    // Bound to the reference and not to the local copy, which is moved away at the end.
    const std::string& name = reference.m_placement.m_partName;
    placement.m_name = name;
    placement.m_boundaryType = m_model.TypeIdFromName(reference.m_orientation);
    if (placement.m_boundaryType == BoundaryType::Unknown) {
        return m_model.Fail(MessageCode::InvalidOrientation, reference.m_orientation);
    }

    const std::string type = partType.GetAttribute("type");
    // An unknown type is refused first, so exactly one of the two calls below applies.
    if (type != kWallType && type != kWindowType) return m_model.Fail(MessageCode::UnknownPartType, name);
    if (type == kWallType && !ReadWallPart(partType, name)) return m_model.Fail(MessageCode::WallNotRead, name);
    if (type == kWindowType && !ReadWindowPart(partType, name)) return m_model.Fail(MessageCode::WindowNotRead, name);
    // Comes last, so that a placement enters the model only when its wall or window is already
    // there.
    m_model.m_buildingParts.push_back(std::move(placement));
    return true;
}

}  // namespace qel::legacy

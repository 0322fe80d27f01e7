// The rules that hold for the values of a packed project file whatever its version.

#include "platform/text.h"
#include "projectfile/conversions.h"
#include "projectfile/keywords.h"

namespace qel {
namespace {

// The member pointer says which string counts as the name: m_name unless the caller passes
// another, as SettleParts does with m_materialName for layers. The records that stay keep their
// order.
template <class Record>
void DropNameless(std::vector<Record>& records, std::string Record::*name = &Record::m_name) {
    std::erase_if(records, [name](const Record& record) { return (record.*name).empty(); });
}

// Entry i of the keywords belongs to building part i, so this has to run while the parts still
// stand in the order in which they were read. The keyword is looked up only for a part whose
// boundary type is Unknown; a type that is already known wins over it.
void SettlePlacements(Building& building, const std::vector<std::string>& keywords) {
    for (size_t i = 0; i < building.m_buildingParts.size(); ++i) {
        CByggtekData& part = building.m_buildingParts[i];
        if (part.m_heatLayerShare < 0) part.m_heatLayerShare = 0;
        if (part.m_boundaryType == BoundaryType::Unknown) part.m_boundaryType = BoundaryFromKeyword(keywords[i]);
    }
}

/// A group stays when the last piece up to its end, which may lie in an earlier group, has a material.
void DropUnnamedGroups(CVaggardata& part) {
    std::vector<C3DSkiktData> kept;
    // Starts as false, so empty groups ahead of the first piece are dropped. Groups with the
    // layers [brick], [], [no name], [] come out as the first two: the empty second one inherits
    // true, the empty fourth one false.
    bool named = false;
    for (C3DSkiktData& group : part.m_layerGroups) {
        if (!group.m_layers.empty()) named = !group.m_layers.back().m_materialName.empty();
        if (named) kept.push_back(std::move(group));
    }
    part.m_layerGroups = std::move(kept);
}

void SettleParts(CQEL02Data& model) {
    DropNameless(model.m_wallParts);
    DropNameless(model.m_parts2D);
    DropNameless(model.m_parts3D);
    for (CVaggardata& part : model.m_wallParts) {
        for (CMaterialskikt& layer : part.m_layers) {
            std::string& material = layer.m_materialName;
            // Trimming comes before DropNameless below, so that a name of nothing but blanks
            // becomes empty and its layer goes too.
            material = std::string(Trim(material));
            if (IsHeatLayerKeyword(material)) model.LoadResourceText(Resource::HeatLayerMaterial, material);
        }
        DropNameless(part.m_layers, &CMaterialskikt::m_materialName);
    }
    for (C2DPartData& part : model.m_parts2D) DropNameless(part.m_layers, &CMaterialskikt::m_materialName);
    for (CVaggardata& part : model.m_parts3D) DropUnnamedGroups(part);
}

void SettleCategories(CQEL02Data& model) {
    for (CMaterialdata& material : model.m_materials) {
        // Trimmed only for the lookup. A category that is no keyword keeps its text as it was
        // read, leading blanks included.
        const auto category = CategoryFromKeyword(TrimLeft(material.m_category));
        if (category) model.LoadResourceText(*category, material.m_category);
    }
}

void SettleReports(StoredValues& stored) {
    DropNameless(stored.m_customReports);
    for (CCustomReportData& report : stored.m_customReports) {
        // Items without a name go first, even those whose type index would have given them one in
        // the loop below.
        DropNameless(report.m_items, &CustomReportItem::m_itemName);
        for (CustomReportItem& item : report.m_items) {
            // An index outside the list, such as -1 or the list's own size, leaves the item with
            // its stored name.
            const bool hasType = item.m_typeIndex >= 0 && item.m_typeIndex < std::ssize(stored.m_part3DTypeNames);
            if (hasType) item.m_itemName = stored.m_part3DTypeNames[item.m_typeIndex];
        }
    }
}

void FillInZeros(CQEL02Data& model) {
    // Only a pair of zeros counts as not given. With 0 and 18 both stay, since a single zero may
    // be a real temperature.
    if (model.m_designCoolingMax == 0 && model.m_designHeatingMin == 0) {
        const Operation defaults;
        model.m_designCoolingMax = defaults.m_designCoolingMax;
        model.m_designHeatingMin = defaults.m_designHeatingMin;
    }
    if (model.m_heatPumpCopHotWater1 == 0) model.m_heatPumpCopHotWater1 = model.m_heatPumpCop1;
    // Has to follow the line above, whose result it may take over: with m_heatPumpCop1 at 3 and
    // both hot water values at 0, both become 3.
    if (model.m_heatPumpCopHotWater2 == 0) model.m_heatPumpCopHotWater2 = model.m_heatPumpCopHotWater1;
}

}  // namespace

void SettleReadValues(CQEL02Data& model, const OldRecords& old) {
    // A std::string can hold NUL characters anywhere, so they are taken out one by one and the
    // text after them is kept.
    std::erase(model.m_titleText2, '\0');
    model.m_calcHeatedArea = model.m_heatedArea;
    FillInZeros(model);
    SettlePlacements(model, old.orientationKeywords);
    SettleParts(model);
    SettleCategories(model);
    SettleReports(model);
    std::erase_if(model.m_borders, [](const CBorderData& border) { return border.m_buildingPartName == "BORDER0"; });
}

}  // namespace qel

// The sections about the project as a whole: TITLE, GENERIC, ZONES and CUSTOMREPORT.
#include <initializer_list>
#include <span>

#include "projectfile/sections.h"

namespace qel {
namespace {

// Bytes of the texts in files that give each a field of fixed width.
constexpr size_t kBuildingNameWidth = 35;
// Changing a width moves everything that follows the text in files with fixed fields, so these
// must stay as they are.
constexpr size_t kDescriptionWidth = 31;
constexpr size_t kShortTextWidth = 10;
constexpr size_t kLongTextWidth = 256;
constexpr size_t kDateWidth = 12;
constexpr size_t kClimateNameWidth = 40;
// Used for the names of zones, centrals and blocks as well as for paths.
constexpr size_t kPathWidth = 200;
constexpr size_t kReportTextWidth = 40;

/// Some elements of an array, in the order that the file has them.
void Elements(Archive& ar, std::span<int> values, std::initializer_list<int> order) {
    // An index may occur more than once: it is then written several times, and when read the last
    // value remains.
    for (const int index : order) ar(values[index]);
}

// Early values have a place in every version, and the checks in between mark where later ones were
// inserted.
void TransferBuildingAndSite(Archive& ar, CQEL02Data& model) {
    ar.Text(model.m_climateName, kClimateNameWidth, Trimmed::None);
    ar(model.m_buildingRotation, model.m_summaryVariant, model.m_apartments);
    if (ar.Since(410)) ar(model.m_genericInt13);
    ar(model.m_buildingVolume, model.m_heatedArea, model.m_genericInt14, model.m_solarReflection);
    if (ar.Since(524)) {
        // LoadProject reads the norm file before the project, so these override the norm's values,
        // while a file before 524 leaves the norm's values in force.
        ar(model.m_externalSurfaceCoefficient, model.m_internalSurfaceCoefficient, model.m_processToHeat);
    }
    if (ar.Since(542)) ar(model.m_externalEmissivity);
    if (ar.Before(506)) ar(model.m_windVelocity);
    // Takes the place of the single velocity above. ConvertSettings does the same spreading for
    // older files.
    if (ar.Since(506)) ar(std::span(model.m_windVelocityByDirection).first<kDirectionCount>());
    ar(std::span(model.m_horizonAngles).first<kDirectionCount>());
    ar.AnyCode(model.m_soilType);
    ar(model.m_genericInts4[0], model.m_detailedSolarPanel);
    if (ar.Before(413)) ar.Reserved<double>();  // an air pressure that is ignored
    // Shares its place with the ignored number above: before 413 the pressure is passed over and
    // the model keeps its own.
    if (ar.Since(413)) ar(model.m_airPressure);
    ar(model.m_heaterPumpPower);
    if (ar.Since(506)) ar(model.m_useFixedWindDirection, model.m_fixedWindDirection);
    ar(model.m_firstDay, model.m_lastDay);
    ar.Code(model.m_heaterControlSensor, ControlSensor::Outdoor, ControlSensor::Outdoor);
}

void TransferStoredSwitches(Archive& ar, StoredValues& stored) {
    // The indices follow the file, not the array. Numbers missing here, such as 1 and 14 to 18,
    // come in the lines below at the places where the file has them.
    Elements(ar, stored.m_genericInts1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 24, 13});
    // Element 18 fills three places in a row; dropping the repeats would put the reader out of
    // step.
    if (ar.Since(304)) Elements(ar, stored.m_genericInts1, {1, 18, 18, 18});
    if (ar.Since(304)) Elements(ar, stored.m_genericInts2, {15});
    Elements(ar, stored.m_genericInts1, {14, 15, 16});
    if (ar.Since(212)) Elements(ar, stored.m_genericInts1, {17});
    // Covers 0 to 17 except 15, which is stored further up and already from version 304.
    if (ar.Since(513)) Elements(ar, stored.m_genericInts2, {5, 2, 13, 7, 11, 14, 9, 10, 17, 16, 6, 12, 1, 8, 4, 3, 0});

    const std::span flags(stored.m_genericFlags);
    Elements(ar, flags, {3, 2, 4, 9, 11, 8, 10, 0, 1, 14, 16, 13, 15, 6, 7, 12, 18});
    // The file has the flag of 516 before those of 414, so these lines cannot be sorted by
    // version.
    if (ar.Since(516)) Elements(ar, flags, {19});
    if (ar.Since(414)) Elements(ar, flags, {17, 5});
    if (ar.Since(508)) Elements(ar, flags, {20, 21, 22, 23});
    if (ar.Since(532)) Elements(ar, flags, {24});
    // Flags from 25 up are older than flag 24: files of 508 to 531 go from 23 straight to 25.
    // Hence the separate checks on either side of it.
    if (ar.Since(508)) ar(flags.subspan<25>());
}

void TransferEnergyCarrier(Archive& ar, CEnergiVare& carrier) {
    ar.Text(carrier.m_name);
    ar(carrier.m_maxPower, carrier.m_efficiency);
}

// Additions are in rising order of version, so a file simply ends this part after the last group
// it knows. New values belong at the end, with a check of their own.
void TransferLaterStoredValues(Archive& ar, CQEL02Data& model) {
    if (ar.Since(414)) ar(model.m_genericInt12, model.m_genericInt10, model.m_genericInt7);
    if (ar.Since(503)) ar(model.m_genericInt8, model.m_genericInt9);
    if (ar.Since(504)) ar(model.m_genericInt11, model.m_genericInts4[1], model.m_genericInt30);
    if (ar.Since(507)) {
        ar(model.m_genericTemperature1, model.m_genericTemperature2, model.m_genericValue2);
        ar(model.m_genericInt18, model.m_genericInt19);
    }
    if (ar.Since(508)) ar(model.m_genericValue3);
    if (ar.Since(539)) {
        ar.CountedText(model.m_genericText1);
        ar(model.m_genericValue4, model.m_genericValue5, model.m_genericValue6, model.m_genericInt20, model.m_xmlInput);
    }
    if (ar.Since(540)) {
        ar(model.m_genericInt21, model.m_genericInt22, model.m_genericInt23, model.m_genericInt24);
        ar(model.m_genericValue7);
    }
}

// Serves both as a whole central and as the beginning of a zone, so a field added here would
// change both records.
void TransferCentral(Archive& ar, CZoneDataX& block) {
    ar.Text(block.m_name, kPathWidth, Trimmed::None);
    ar.Text(block.m_inputFile, kPathWidth, Trimmed::None);
}

void TransferZone(Archive& ar, CZoneDataX& zone) {
    // The names are bound by position, so they depend on the order of the links in m_links.
    auto& [heating, cooling, solar, heatPump] = zone.m_links;
    TransferCentral(ar, zone);
    // The file lists the links in a different order for names, for indices and for priorities, and
    // the block flag sits before the last priority. The lines must be kept exactly as they are.
    for (CentralLink* link : {&solar, &heatPump, &heating, &cooling}) {
        ar.Text(link->m_central, kPathWidth, Trimmed::None);
    }
    ar(cooling.m_centralIndex, heating.m_centralIndex, heatPump.m_centralIndex, solar.m_centralIndex);
    ar(cooling.m_priority, heating.m_priority, heatPump.m_priority, zone.m_blockFlag, solar.m_priority);
}

// The flag concerns only the block names; the building part's name is stored the same way in both
// variants.
void TransferBorder(Archive& ar, CBorderData& border, bool countedBlockNames) {
    const auto blockName = [&](std::string& name) {
        if (countedBlockNames) {
            ar.CountedText(name);
        } else {
            ar.Text(name, kPathWidth);
        }
    };
    ar.Text(border.m_buildingPartName);
    blockName(border.m_blockA);
    // Files before 413 give one block, and ConvertZones sets the other to the path of the project
    // being loaded.
    if (ar.Since(413)) blockName(border.m_blockB);
    if (ar.Since(414)) ar(border.m_supplyAirAToB, border.m_supplyAirBToA);
    ar(border.m_area);
}

void TransferReportItem(Archive& ar, CustomReportItem& item) {
    ar.Text(item.m_itemName, kReportTextWidth);
    ar(item.m_intValue, item.m_typeIndex);
    // For files from 309 up to 412 ConvertReports fills this from the whole number.
    if (ar.Since(413)) ar(item.m_doubleValue);
}

void TransferReport(Archive& ar, CCustomReportData& report) {
    ar.Text(report.m_name, kReportTextWidth);
    ar.List(report.m_items, TransferReportItem);
}

// Gives List a function for plain strings, with the width that report names have too.
void TransferReportText(Archive& ar, std::string& text) {
    ar.Text(text, kReportTextWidth);
}

void TransferValueExport(Archive& ar, CValueexportData& value) {
    ar(value.m_valueIndex);
}

}  // namespace

void TransferTitle(Archive& ar, Title& title) {
    ar.Text(title.m_buildingName, kBuildingNameWidth);
    ar.Text(title.m_description, kDescriptionWidth);
    // Before 413 the text takes 256 bytes however short it is; from then on its length is stored
    // with it, so longer texts fit.
    if (ar.Before(413)) ar.FixedText(title.m_titleText2, kLongTextWidth);
    if (ar.Since(413)) ar.CountedBytes(title.m_titleText2);
    ar.Text(title.m_titleText1, kShortTextWidth);
    ar.Text(title.m_titleDate, kDateWidth);
}

// Relies on the country being set already, which TransferBody does first for files from 311 on.
void TransferGeneric(Archive& ar, CQEL02Data& model) {
    TransferBuildingAndSite(ar, model);
    TransferStoredSwitches(ar, model);
    // One place in the file serves two fields. Norway uses m_genericInt16, other countries
    // m_genericInt6, and the field not chosen keeps its value.
    ar(model.m_genericInt15, model.m_countryCode == Country::Norway ? model.m_genericInt16 : model.m_genericInt6);
    if (ar.Since(535)) ar(model.m_genericInt17);
    if (ar.Since(414)) ar.List(model.m_energyCarriers, TransferEnergyCarrier);
    TransferLaterStoredValues(ar, model);
}

// Files before 303 store nothing here, and ConvertZones then clears the borders. Zones and
// centrals come from the file from 528 on and are derived from the borders for older ones.
void TransferZones(Archive& ar, CQEL02Data& model, bool countedBlockNames) {
    if (ar.Since(512)) ar(model.m_multiZoneInt2);
    if (ar.Since(526)) ar(model.m_multiZoneInt3);
    if (ar.Since(528)) ar.List(model.m_zoneDescriptors, TransferZone);
    if (ar.Since(528)) ar.List(model.m_centralDescriptors, TransferCentral);
    if (ar.Since(303)) {
        // The lambda carries the flag for the block names along, as List passes only the archive
        // and the element.
        ar.List(model.m_borders, [&](Archive&, CBorderData& border) { TransferBorder(ar, border, countedBlockNames); });
    }
}

// Versions 306 to 308 have the section's tag, but nothing is read after it.
void TransferCustomReports(Archive& ar, StoredValues& stored) {
    if (ar.Since(309)) ar.List(stored.m_customReports, TransferReport);
    if (ar.Since(309)) ar.List(stored.m_customReportTexts, TransferReportText);
    // For files before 508 ConvertReports renumbers these after reading, to make room for values
    // added later.
    if (ar.Since(502)) ar.List(stored.m_valueExports, TransferValueExport);
}

}  // namespace qel

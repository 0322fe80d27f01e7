// Conversions of packed project files that were written before the current version.
#include <algorithm>
#include <limits>

#include "model/find.h"
#include "platform/numbers.h"
#include "projectfile/conversions.h"
#include "projectfile/keywords.h"

namespace qel {
namespace {

// Older files have these values on another scale.
constexpr double kOldAbsorptionFactor = 0.789;
// ConvertFabric multiplies window transmission values from files before 533 by this, so a stored
// 0.5 becomes 0.38.
constexpr double kOldTransmissionFactor = 0.76;

// Air changes per hour mean nothing without a volume to relate them to, so a model whose building
// volume is 0 gets litres per second instead.
void ConvertSettings(CQEL02Data& model, int version) {
    if (version < 414) {
        model.m_energyUnit =
            model.m_buildingVolume == 0 ? AirFlowUnit::LitresPerSecond : AirFlowUnit::AirChangesPerHour;
    }
    // Files before 506 hold one wind velocity, which TransferBuildingAndSite reads into
    // m_windVelocity; here it is spread over the directions, which later files store one by one.
    if (version < 506) std::fill_n(model.m_windVelocityByDirection.begin(), kDirectionCount, model.m_windVelocity);
    // TransferBuildingAndSite reads a sensor code from files of any version, but below 540 the
    // value read is replaced here.
    if (version < 540) model.m_heaterControlSensor = ControlSensor::Outdoor;
}

// Must run before ConvertVentilation: the hour sets are cleared here, and AdoptOldUnits later
// appends its own to the same list. From version 528 the file holds the hour sets itself and
// nothing is done.
void ConvertOperation(CQEL02Data& model, CDriftData hourSet, int version) {
    if (version >= 528) return;
    model.m_hourSets.clear();
    model.ReadHourSetCatalogue();
    // Versions 506 to 527 carry one hour set, which TransferOperationTime put into the old
    // records. It is used only if the schedule flag is on; otherwise, and for files before 506,
    // the schedule is built from the older period lists.
    if (version >= 506 && model.m_operationScheduleFlag) {
        // The schedule refers to its hour set by name, so both must get the same one.
        model.m_operationScheduleName = hourSet.m_name = "Drifttyp1";
        model.m_hourSets.push_back(std::move(hourSet));
    } else {
        model.ConvertOldOperationSchedule();
    }
}

void ConvertOperatingCases(CQEL02Data& model, int version) {
    for (CDriftfalldata& use : model.m_operatingCases) {
        // TransferOperatingCase reads these two values whatever the version, so for files this old
        // the numbers just read are overwritten with 0.
        if (version < 413) use.m_caseValue3 = 0;
        if (version < 414) use.m_caseValue4 = 0;
        // The limit for each case is in the file from 528 on. Before that the one limit of the
        // whole ventilation applies to every case.
        if (version < 528) use.m_minTemperaturePassiveForce = model.m_ventPassiveMinTemperature;
    }
}

void ConvertPlant(CQEL02Data& model, int version) {
    if (version < 305) model.m_solarAbsorption *= kOldAbsorptionFactor;
    if (version < 411) model.m_heatPumpCopHotWater2 = model.m_heatPumpCopHotWater1;
    if (version < 502) model.m_heaterConstrainPower = false;
    if (version < 506) model.m_coolerConstrainPower = false;
    // The file gives the collector its own horizon angle from 515 on; until then the building's
    // horizon to the south stands in for it.
    if (version < 515) model.m_solarCollectorHorizonAngle = model.m_horizonAngles[kSouth];
    // Solar heat for the rooms implies solar heat for ventilation in these files. The |= keeps a
    // ventilation switch that was already on.
    if (version < 518) model.m_solarForVentilation |= model.m_solarForRoom;
    // The HEATPUMP section exists from 503, but before 512 it holds units without the types that
    // TransferHeatPumps reads later. Those units are dropped and the default pump takes their
    // place.
    if (version >= 503 && version < 512) model.m_heatPumpUnits.clear();
    if (version < 512) model.CreateDefaultHeatPump();
    // Comes last, when the absorption, horizon angle and ventilation switch above have their
    // converted values.
    if (version < 528) model.ConvertOldSolarCollector();
}

/// The file's own controls stay, and go before any of the same name that the aggregates give.
void ConvertAggregatesBesideControls(CQEL02Data& model) {
    // The move leaves the model's list empty, so after ConvertOldVentilation the file's controls
    // are still apart from the converted ones.
    std::vector<CReglerData> controls = std::move(model.m_ventilationControls);
    model.ConvertOldVentilation();
    for (CReglerData& converted : model.m_ventilationControls) {
        // The search covers what has been added so far, so of two converted controls with the same
        // name the first is kept.
        if (!FindByName(controls, converted.m_name)) controls.push_back(std::move(converted));
    }
    model.m_ventilationControls = std::move(controls);
}

// Unit and hour set are tied together by the unit's name, which becomes both the schedule name and
// the name of the hour set. Hour sets already in the model stay.
void AdoptOldUnits(CQEL02Data& model, const std::vector<OldVentilationUnit>& units) {
    model.m_ventilationUnits.clear();
    for (const OldVentilationUnit& old : units) {
        model.m_ventilationUnits.emplace_back(old.unit).m_scheduleName = old.unit.m_name;
        model.m_hourSets.emplace_back(old.hourSet).m_name = old.unit.m_name;
    }
}

void ConvertVentilation(CQEL02Data& model, const std::vector<OldVentilationUnit>& units, int version) {
    if (version < 502) {
        model.m_ventPassiveForce = true;
        model.m_ventActiveCooling = false;
    }
    // Must precede the branches below, which can replace the list of controls that the file gave.
    if (version < 527) {
        for (CReglerData& control : model.m_ventilationControls) {
            control.m_coolRecoveryRoom = control.m_coolRecoveryVent;
        }
    }
    // Versions 528 and 529 match no branch and keep their aggregates as read. From 530 the
    // aggregates are emptied, so that none remain beside the newer ventilation units.
    if (version < 506) {
        model.ConvertOldVentilation();
    } else if (version < 528 && model.m_operationScheduleFlag) {
        AdoptOldUnits(model, units);
    } else if (version < 528) {
        ConvertAggregatesBesideControls(model);
    } else if (version >= 530) {
        model.m_ventilationAggregates.clear();
    }
}

// An entry whose orientation is not in the table is skipped, and if two entries share an
// orientation the later one wins. A NorthEast entry, for example, sets the factor of the row at 45
// degrees.
void ConvertFormFactors(CQEL02Data& model, const std::vector<OldFormFactor>& entries) {
    struct OrientationAngle {
        BoundaryType orientation;
        double angle;  ///< degrees, in a west wind
    };
    constexpr OrientationAngle kAngles[kWindFormFactorCount] = {
        {BoundaryType::West, 0},        {BoundaryType::NorthEast, 45}, {BoundaryType::North, 90},
        {BoundaryType::SouthEast, 135}, {BoundaryType::East, 180},     {BoundaryType::Roof, kRoofFormFactorAngle},
    };
    if (model.m_windFormFactors.empty()) {
        for (const OrientationAngle& known : kAngles) model.m_windFormFactors.push_back({.m_angle = known.angle});
    }
    for (const OldFormFactor& entry : entries) {
        const auto* known = std::ranges::find(kAngles, entry.orientation, &OrientationAngle::orientation);
        if (known == std::end(kAngles)) continue;
        for (CFormfaktData& formFactor : model.m_windFormFactors) {
            // Exact comparison of doubles works for the rows added above, since they copy their
            // angles from the same table.
            if (formFactor.m_angle == known->angle) formFactor.m_factor = entry.factor;
        }
    }
}

/// A model that is being loaded for the first time has no type table yet, so the keywords serve as well.
BoundaryType OrientationNamed(const CQEL02Data& model, const std::string& name) {
    const BoundaryType type = model.TypeIdFromName(name);
    return type == BoundaryType::Unknown ? BoundaryFromKeyword(name) : type;
}

void ConvertWind(CQEL02Data& model, std::vector<OldFormFactor> entries, int version) {
    // Files before 413 name the orientation in text, which must be turned into a type before
    // ConvertFormFactors can look it up.
    if (version < 413) {
        for (OldFormFactor& entry : entries) entry.orientation = OrientationNamed(model, entry.orientationName);
    }
    if (!entries.empty()) {
        // Also reached by current files: one that has neither old entries nor any factors gets the
        // default ones.
        ConvertFormFactors(model, entries);
    } else if (version < 506 || model.m_windFormFactors.empty()) {
        model.ReadWindFormFactors();
    }
}

/// An old shading has one set of thresholds for all its devices.
void ConvertShading(CSolskyddsData& shading, int version) {
    DeviceAngles& upper = shading.m_devices[kUpper].m_angles;
    if (version < 301) upper.m_eth = upper.m_thorn;
    for (auto& [angles, when] : shading.m_devices) {
        // The common thresholds are copied whole first, then the four switches are set by whether
        // the device has any thickness. A device with both values at 0 thus ends with its limits
        // switched off.
        when = shading.m_transmittanceConditions;
        const bool exists = angles.m_eth > 0 || angles.m_thorn > 0;
        when.m_constrainOutdoorTemp = when.m_constrainRoomTemp = exists;
        when.m_constrainSolar = when.m_constrainWindVelocity = exists;
    }
}

void ConvertFabric(Building& building, int version) {
    if (version < 533) {
        for (CWDOPartData& window : building.m_windowParts) {
            window.m_solarTransmissionTotal *= kOldTransmissionFactor;
            window.m_solarTransmissionDirect *= kOldTransmissionFactor;
        }
    }
    if (version < 511) {
        for (CSolskyddsData& shading : building.m_shadings) ConvertShading(shading, version);
    }
    // The PARTS_2D section is read from 306 on, so anything in the list now was in the model
    // before this file.
    if (version < 306) building.m_parts2D.clear();
    for (C2DPartData& part : building.m_parts2D) {
        if (version < 509) part.m_area = part.m_partValue8 = part.m_areaFactor;
        if (version < 508) part.m_actsAsWindow = part.m_partValue7 > 0 && !part.m_spareText.empty();
    }
    // The lower bound matches the PARTS_3D section, which files before 413 do not have.
    if (version >= 413 && version < 509) {
        for (CVaggardata& part : building.m_parts3D) part.m_area = part.m_partValue8 = part.m_partValue6;
    }
}

/// Old borders name the files of their blocks, and nothing else lists the zones.
void DeriveZonesFromBorders(CoupledRun& run) {
    std::vector<CZoneDataX>& zones = run.m_zoneDescriptors;
    for (CBorderData& border : run.m_borders) {
        // Taken before either block is handled, so a zone added for block A does not count as
        // known for block B. Borders a-b and b-c give Z 1, Z 2 and Z 3, the second border reusing
        // Z 2; a first border with the same file on both sides gives two zones.
        const auto knownBefore = std::ssize(zones);
        for (std::string* block : {&border.m_blockA, &border.m_blockB}) {
            // Not found means the end position, which is never below knownBefore, so the one test
            // below covers both cases.
            auto zone = std::ranges::find(zones, *block, &CZoneDataX::m_inputFile);
            if (zone - zones.begin() >= knownBefore) {
                const std::string name = "Z " + FormatInt(static_cast<int>(zones.size()) + 1);
                zone = zones.insert(zones.end(), {.m_name = name, .m_inputFile = *block});
            }
            *block = zone->m_name;
        }
    }
}

void ConvertZones(CoupledRun& run, std::string_view path, int version) {
    if (version < 303) run.m_borders.clear();
    for (CBorderData& border : run.m_borders) {
        // Files before 413 store one block for a border; the other side is the project being
        // loaded. This must be set before the zones are derived, as they take their input files
        // from the borders.
        if (version < 413) border.m_blockB = path;
        for (int* share : {&border.m_supplyAirAToB, &border.m_supplyAirBToA}) {
            if (version < 506 && *share == 1) *share = 100;  // a flag then, % now
        }
    }
    if (version < 528) {
        run.m_zoneDescriptors.clear();
        run.m_centralDescriptors.clear();
        DeriveZonesFromBorders(run);
    }
}

/// Makes room in the numbering for `count` values that were inserted after number `last`.
void ShiftValueExports(StoredValues& stored, int last, int count) {
    for (auto& [number] : stored.m_valueExports) {
        // The limit on the right keeps the addition from overflowing if the file holds a huge
        // number.
        if (number > last && number <= std::numeric_limits<int>::max() - count) number += count;
    }
}

void ConvertReports(StoredValues& stored, int version) {
    // TransferCustomReports reads reports from 309 on, though the section is there from 306, so
    // the list holds nothing from this file.
    if (version >= 306 && version < 309) stored.m_customReports.clear();
    if (version >= 309 && version < 413) {
        for (CCustomReportData& report : stored.m_customReports) {
            for (CustomReportItem& item : report.m_items) item.m_doubleValue = item.m_intValue;
        }
    }
    // Version 505 added one exportable value, and 508 two more.
    if (version >= 502 && version < 505) ShiftValueExports(stored, 46, 1);
    // Runs on the numbers that the step above has already moved, so the order matters. From
    // version 503, number 47 becomes 48 and stays there, while 48 becomes 49 and then 51.
    if (version >= 502 && version < 508) ShiftValueExports(stored, 48, 2);
}

}  // namespace

// Runs for every file that was read, current ones too; each step decides by the version whether it
// has work. Only the hour set and the form factors are moved out of the old records, so the
// ventilation units can still be used between them.
void ConvertOlderVersion(CQEL02Data& model, OldRecords old, std::string_view path) {
    const int version = model.m_loadedFileVersion;
    ConvertSettings(model, version);
    ConvertOperation(model, std::move(old.operationHourSet), version);
    ConvertPlant(model, version);
    if (version < 530) model.ConvertOldEconomySchedule();
    ConvertVentilation(model, old.ventilationUnits, version);
    ConvertOperatingCases(model, version);
    ConvertWind(model, std::move(old.formFactors), version);
    ConvertFabric(model, version);
    ConvertZones(model, path, version);
    ConvertReports(model, version);
}

}  // namespace qel

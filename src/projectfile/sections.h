// The layout of each section of the packed project file, in every version. What becomes of an older file's values
// once they have been read is the matter of conversions.h.
#pragma once

#include <string>
#include <vector>

#include "model/project_model.h"
#include "projectfile/archive.h"

namespace qel {

/// A wind form factor as files before 506 give it: for an orientation, not for an angle.
struct OldFormFactor {
    std::string orientationName;
    double factor = 0;
    BoundaryType orientation = BoundaryType::Unknown;  ///< not given before 413
};

/// A ventilation unit of versions 506 to 527, which has an hour set of its own.
struct OldVentilationUnit {
    CVentAggrData7 unit;
    CDriftData hourSet;
};

/// What a file holds that has no place in the model until it is converted.
struct OldRecords {
    std::vector<std::string> orientationKeywords;  ///< one for each placement
    CDriftData operationHourSet;
    std::vector<OldVentilationUnit> ventilationUnits;
    std::vector<OldFormFactor> formFactors;
};

// project_sections.cpp
void TransferTitle(Archive& ar, Title& title);
void TransferGeneric(Archive& ar, CQEL02Data& model);
void TransferZones(Archive& ar, CQEL02Data& model, bool countedBlockNames);
void TransferCustomReports(Archive& ar, StoredValues& stored);

// operation_sections.cpp
void TransferOperationTime(Archive& ar, CQEL02Data& model, OldRecords& old);
void TransferEconomy(Archive& ar, CQEL02Data& model);
void TransferOperatingCases(Archive& ar, Operation& operation);
void TransferCosts(Archive& ar, Economy& economy);

// plant_sections.cpp
void TransferHeatingCooling(Archive& ar, CQEL02Data& model);
void TransferHeatPumps(Archive& ar, CQEL02Data& model);
void TransferCoolingEquipment(Archive& ar, Cooling& cooling);
void TransferSolarCollectors(Archive& ar, SolarHeating& solar);

// ventilation_sections.cpp
void TransferVentilation(Archive& ar, CQEL02Data& model, OldRecords& old);
void TransferVentilationControls(Archive& ar, Ventilation& ventilation);

// building_sections.cpp
void TransferPlacements(Archive& ar, Building& building, OldRecords& old);
void TransferParts1D(Archive& ar, Building& building);
void TransferParts2D(Archive& ar, Building& building);
void TransferParts3D(Archive& ar, Building& building);
void TransferMaterials(Archive& ar, Building& building);
void TransferWindows(Archive& ar, Building& building);
void TransferFormFactors(Archive& ar, Site& site, OldRecords& old);
void TransferShadings(Archive& ar, Building& building);

// hourly_blocks.cpp
void TransferSchedules(Archive& ar, CShadingScheduleTable& table, const Calendar& calendar);
void TransferClimate(Archive& ar, Climate& climate);

}  // namespace qel

// The topics of CQEL02Data::CheckInput. Each reports all that it finds.
#pragma once

#include "model/project_model.h"

namespace qel {

// construction_check.cpp

/// Also gives each placement the exact name of its construction, and clears the levels of internal parts and of those
/// with a given temperature.
void CheckPlacements(Building& building, ErrorList& errors);
void CheckWindows(const Building& building, ErrorList& errors);
void CheckMaterials(const Building& building, ErrorList& errors);
void CheckPlacedWalls(const Building& building, ErrorList& errors);

// operation_check.cpp

void CheckOperationSchedule(const Operation& operation, ErrorList& errors);

/// Also finds each unit's control.
void CheckVentilationUnits(Ventilation& ventilation, const Operation& operation, ErrorList& errors);

// shading_check.cpp

/// Also makes a window square when its shading gives no aspect ratio.
void CheckShadings(Building& building, const Calendar& calendar, ErrorList& errors);

// system_check.cpp

/// Also finds the heat-pump types in use, designs those of the units, and rates the cooling machines.
void CheckHeatPumpsAndCoolingMachines(CQEL02Data& model);
void CheckSolarCollectors(const SolarHeating& solar, ErrorList& errors);
void CheckCoolingValues(const Cooling& cooling, ErrorList& errors);

// sign_check.cpp

/// Refuses the numbers below zero that would turn a loss into a gain, or a use of energy into a supply.
void CheckSigns(const CQEL02Data& model, ErrorList& errors);

}  // namespace qel

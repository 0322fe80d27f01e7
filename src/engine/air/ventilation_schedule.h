#pragma once

#include <array>
#include <vector>

#include "engine/air/ventilation_unit.h"
#include "model/project_model.h"
#include "numeric/air_balance.h"

namespace qel {

/// What all ventilation units together do in one hour.
struct VentilationTotals {
    MechanicalFlows outdoorFlows;     ///< less what locked efficiencies keep in the zone
    MechanicalFlows cooledFlows;      ///< of the units that cool their supply air
    double returnedFlow = 0;          ///< m³/h whose heat recirculation or recovery can return
    double exhaustedFlow = 0;         ///< m³/h of exhaust air that is not recirculated
    double exhaustAirToHeatPump = 0;  ///< m³/h
    double supplyFanPower = 0;        ///< W
    double exhaustFanPower = 0;       ///< W
    double returnedFanHeat = 0;       ///< W
    double neighbourHeat = 0;         ///< W that air from other zones brings beyond outdoor air
};

/// The settings of every unit in every hour of one day. Tables of the whole year would take a megabyte for each unit.
struct VentilationSchedules {
    struct Unit {
        const CDriftData* hourSet = nullptr;
        std::array<UnitSetting, kHoursPerDay> settings;
    };

    std::vector<Unit> m_units;
    std::array<VentilationTotals, kHoursPerDay> m_totals;

    // These hold for the whole year.
    double m_airFlowUnitFactor = 0;    ///< m³/h for each unit of the project's flows
    double m_meanExhaustedFlow = 0;    ///< m³/h
    bool m_recirculationUsed = false;  ///< some unit has a locked efficiency

    /// So the room temperature changes how much some unit must heat or cool its supply air.
    bool m_preheatOrCoolingWithRecirculation = false;

    /// Finds what holds for the whole year, and expands its first day. Every unit's control index must be valid, and
    /// the climate's derived values up to date. `master` is that of a coupled run, or null.
    void ExpandVentilationSchedules(const CQEL02Data& model, const CQEL02Data* master);

    void ExpandDay(const CQEL02Data& model, const CQEL02Data* master, int day);
};

/// The zone's supply air before any treatment: outdoor air, mixed with the shares that come from other zones.
AirState MixedOutdoorAir(const CQEL02Data& model, const CQEL02Data* master, int hourIndex);

}  // namespace qel

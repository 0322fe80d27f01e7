// Systems for a CalculatedHouse, and what its hours add up to.
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

#include "support/calculated_house.h"
#include "support/plant.h"

namespace qel::test {

constexpr ControlLine Constant(double value) {
    return {value, 0, value, 10};
}

inline void LimitHeater(CalculatedHouse& house, double watts) {
    house->m_heaterConstrainPower = true;
    house->m_heaterPowerConstraint = house->m_fuelHeaterPower = watts;
}

inline void LimitCooler(CalculatedHouse& house, double watts) {
    house->m_coolerConstrainPower = true;
    house->m_coolerPowerConstraint = watts;
}

/// Of 3 kW, which suits the house.
inline void AddWaterPump(CalculatedHouse& house, const char* name, double lowestSpeed = 100, double share = 100) {
    CHeatpumpData2& type = UseHeatPump(*house, name, share);
    type.m_heatingOutput = std::min(type.m_heatingOutput, 3000.0);
    type.m_speedMin = lowestSpeed;
    type.m_variableSpeed = lowestSpeed < 100;
    if (type.m_energySource == HeatSource::ExhaustAir) {
        house.Control().m_recovery = false;
        house.Control().m_exhaustAirHeatPump = true;
    }
    EXPECT_TRUE(house->CheckInput());
}

/// A water-borne layer that gives all the room's heating, in the slab or in an inner floor.
inline void AddHeatedFloor(CalculatedHouse& house, bool internal) {
    house->m_wallParts.push_back({.m_name = "heated", .m_layers = {{"eps", 0.2}, {kHeatLayer, 0}, {"concrete", 0.06}}});
    auto& parts = house->m_buildingParts;
    if (internal) parts.push_back({.m_name = "floor", .m_boundaryType = BoundaryType::Internal, .m_area = 80});
    parts.back().m_partName = "heated";
    parts.back().m_heatLayerShare = 100;
}

/// Preheating to 19 °C, of which a poor exchanger leaves much to a water coil.
inline void AddHeatingCoil(CalculatedHouse& house) {
    house.Control().m_recoveryLine = Constant(40);
    house.Control().m_preheatSupplyAir = true;
    house.Control().m_preheatLine = Constant(19);
}

/// Supply air of at most 19.5 °C, with cold recovery.
inline void AddCoolingCoil(CalculatedHouse& house) {
    CReglerData& control = house.Control();
    control.m_coolingSupplyAir = control.m_coolRecoveryVent = control.m_coolRecoveryRoom = true;
    control.m_coolingLine = Constant(19.5);
}

/// Three air changes, of which 80 % always return.
inline void AddLockedRecirculation(CalculatedHouse& house) {
    house.SetFlows(3, 3);
    house.Control().m_recirculation = house.Control().m_recirculationLockedEfficiency = true;
    house.Control().m_recirculationLine = Constant(80);
}

inline void AddSupplyAirDx(CalculatedHouse& house) {
    AddLockedRecirculation(house);
    UseDxMachine(*house).m_supplyAirCoil = house.Control().m_dxCooler = true;
}

/// Up to three air changes, at no less than 16 °C.
inline void AddVentilationCooling(CalculatedHouse& house, ControlSequence sequence) {
    house->m_ventActiveCooling = house->m_coolerExhaustAirRecovery = true;
    house->m_ventControlSequence = sequence;
    house->m_ventSupplyFlow = house->m_ventExhaustFlow = 3;
    house->m_ventSupplyFanPressure = house->m_ventExhaustFanPressure = 200;
    house->m_ventSupplyFanEfficiency = house->m_ventExhaustFanEfficiency = 50;
    house->m_ventActiveSupplyAirLow = 16;
    house->m_ventActiveHeatExchangeEfficiency = 60;
}

// kWh of one hour.

inline double HeatPumpHeat(const CEnergiResultat& hour) {
    return hour.m_heatpumpHeatexchangeVent + hour.m_heatpumpHeatexchangeRoom + hour.m_heatpumpHeatexchangeHotw;
}

inline double DeliveredHeat(const CEnergiResultat& hour) {
    return hour.m_heating + hour.m_solarPanelHeat + HeatPumpHeat(hour);
}

inline double SensibleCooling(const CEnergiResultat& hour) {
    return hour.m_zoneCoolingSensible + hour.m_evaporatorCoilSensible1 + hour.m_evaporatorCoilSensible2;
}

/// With the pump's heat.
inline double AllCooling(const CEnergiResultat& hour) {
    return hour.m_coolingValue1 + hour.m_coolingValue2 + hour.m_evaporatorCoilValue3 +
           hour.m_electricitySupplyCoolingCirculationPump;
}

inline std::ranges::minmax_result<double> Extremes(CalculatedHouse& house, const HourValue& value) {
    return std::ranges::minmax(house->m_hourResults | std::views::transform(value));
}

}  // namespace qel::test

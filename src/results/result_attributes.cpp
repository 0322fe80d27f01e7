/*
 * Pairs the attribute names of the result file with functions that take the value out of a result
 * record. Most rows read one member through Field; a few call a function that adds up or divides
 * several members. Three constant tables hold the pairs, one for the general values and one for
 * each side of the energy balance, and the functions at the end hand them out as spans. The code
 * that writes results walks a span and calls each function on the record at hand.
 */
#include "results/result_attributes.h"

namespace qel {
namespace {

using R = CEnergiResultat;

// The member is a template argument, so each use gives an ordinary function whose address fits
// ResultAttribute::value; a lambda that captured the member would not convert to that pointer. It
// takes members of type double only, so a member of another type needs a function of its own, like
// those below.
template <double R::*member>
double Field(const R& record) {
    return record.*member;
}

// Shared by kValues and kEmitted, so that cond_cooling is the same sum of machine and district
// cooling in both places.
double RejectedHeat(const R& record) {
    return record.m_condCoolingMachine + record.m_condCoolingDistrict;
}

// Adds the two coil parts, which the file shows as one value. CoolingCop uses the same sum, so a
// change here also changes cop2.
double CoilSensible(const R& record) {
    return record.m_evaporatorCoilSensible1 + record.m_evaporatorCoilSensible2;
}

// The latent counterpart of CoilSensible, likewise used for an attribute of its own and within
// cop2.
double CoilLatent(const R& record) {
    return record.m_evaporatorCoilLatent1 + record.m_evaporatorCoilLatent2;
}

/// The heat that the cooling took up, for each kWh of the compressor and the condenser's fan.
double CoolingCop(const R& record) {
    // Below this the quotient would say nothing: a cooling of 0.01 over 0.000001 kWh would give
    // 10000.
    constexpr double kLeastElectricity = 0.0001;  // kWh
    const double electricity = record.m_condensorFanElectricity + record.m_electricitySupplyCoolingMachine;
    // The circulation fan's electricity counts on this side, with the cooling, and not with the
    // electricity that the sum is divided by. For example, 2.0 sensible, 0.5 latent, 0.1 for the
    // fan and 0.3 and 0.1 from the coils make 3.0; with 0.2 for the condenser's fan and 0.8 for
    // the machine the result is 3.
    const double cooling = record.m_zoneCoolingSensible + record.m_zoneCoolingLatent +
                           record.m_coolerCirculationFanElectricity + CoilSensible(record) + CoilLatent(record);
    // An hour without cooling gives 0 and not a division by zero, whose result would not be
    // finite. The comparison is strict, so exactly the limit also gives 0, and so does an
    // electricity that is NaN. A NaN in the cooling still comes through.
    return electricity > kLeastElectricity ? cooling / electricity : 0;
}

// A member of the record reaches the "values" elements only through a row here. The names become
// XML attributes of a single element, so no name may stand twice. They are strings apart from the
// member names: renaming a member leaves the file as it is, while changing a string changes what
// readers of the file must look for.
constexpr ResultAttribute kValues[] = {
    {"transmission", Field<&R::m_transmission>},
    {"infiltration", Field<&R::m_infiltration>},
    {"ventilation", Field<&R::m_ventilation>},
    {"hot_water", Field<&R::m_hotWater>},
    {"cond_cooling", RejectedHeat},
    {"passive_cooling", Field<&R::m_passiveCooling>},
    {"passive_heating", Field<&R::m_passiveHeating>},
    {"solar", Field<&R::m_solar>},
    {"solar_panel_heat", Field<&R::m_solarPanelHeat>},
    {"heat_exchange", Field<&R::m_heatExchange>},
    {"ventilation_heatexchange", Field<&R::m_ventilationHeatexchange>},
    {"heatpump_heatrecovery", Field<&R::m_heatpumpHeatrecovery>},
    {"heatpump_heatexchange_vent", Field<&R::m_heatpumpHeatexchangeVent>},
    {"heatpump_heatexchange_room", Field<&R::m_heatpumpHeatexchangeRoom>},
    {"heatpump_heatexchange_hotw", Field<&R::m_heatpumpHeatexchangeHotw>},
    {"sewer_heatexchange", Field<&R::m_sewerHeatexchange>},
    {"solar_heatrecovery", Field<&R::m_solarHeatrecovery>},
    {"solar_heatexchange_vent", Field<&R::m_solarHeatexchangeVent>},
    {"solar_heatexchange_room", Field<&R::m_solarHeatexchangeRoom>},
    {"solar_heatexchange_hotw", Field<&R::m_solarHeatexchangeHotw>},
    {"process_person", Field<&R::m_processPerson>},
    {"process_room", Field<&R::m_processRoom>},
    {"heating", Field<&R::m_heating>},
    {"heating_room", Field<&R::m_heatingRoom>},
    {"heating_vent", Field<&R::m_heatingVent>},
    {"heating_hotw", Field<&R::m_heatingHotw>},
    {"electricity_supply", Field<&R::m_electricitySupply>},
    {"electricity_supply_heat_pump", Field<&R::m_electricitySupplyHeatPump>},
    {"electricity_supply_cooling_machine", Field<&R::m_electricitySupplyCoolingMachine>},
    {"electricity_supply_solar_circulation_pump", Field<&R::m_electricitySupplySolarCirculationPump>},
    {"electricity_supply_cooling_circulation_pump", Field<&R::m_electricitySupplyCoolingCirculationPump>},
    {"electricity_supply_heating_circulation_pump", Field<&R::m_electricitySupplyHeatingCirculationPump>},
    {"common_electricity_supply_heat_pump", Field<&R::m_commonElectricitySupplyHeatPump>},
    {"common_electricity_supply_cooling_machine", Field<&R::m_commonElectricitySupplyCoolingMachine>},
    {"common_electricity_supply_solar_circulation_pump", Field<&R::m_commonElectricitySupplySolarCirculationPump>},
    {"common_electricity_supply_cooling_circulation_pump", Field<&R::m_commonElectricitySupplyCoolingCirculationPump>},
    {"common_electricity_supply_heating_circulation_pump", Field<&R::m_commonElectricitySupplyHeatingCirculationPump>},
    {"electricity_supply_exhaust_fan", Field<&R::m_electricitySupplyExhaustFan>},
    {"electricity_supply_inlet_fan", Field<&R::m_electricitySupplyInletFan>},
    {"average_temperature", Field<&R::m_averageTemperature>},
    {"average_inner_pressure", Field<&R::m_averageInnerPressure>},
    {"evaporator_coil_sensible", CoilSensible},
    {"evaporator_coil_latent", CoilLatent},
    {"zone_cooling_latent", Field<&R::m_zoneCoolingLatent>},
    {"zone_cooling_sensible", Field<&R::m_zoneCoolingSensible>},
    {"condensor_fan_electricity", Field<&R::m_condensorFanElectricity>},
    {"cooler_circulation_fan_electricity", Field<&R::m_coolerCirculationFanElectricity>},
    {"prime_heat_demand", Field<&R::m_primeHeatDemand>},
    {"convective_solar_radiation", Field<&R::m_convectiveSolarRadiation>},
    {"solar_radiation_through_windows", Field<&R::m_solarRadiationThroughWindows>},
    {"solar_radiation_towards_building", Field<&R::m_solarRadiationTowardsBuilding>},
    {"room_moisture", Field<&R::m_roomMoisture>},
    {"outdoor_moisture", Field<&R::m_outdoorMoisture>},
    {"cop2", CoolingCop},
    {"outdoor_wetbulb", Field<&R::m_outdoorWetbulb>},
    {"wet_bulb_temperature", Field<&R::m_wetBulbTemperature>},
    {"room_relative_moisture", Field<&R::m_roomRelativeMoisture>},
    {"added_moisture", Field<&R::m_addedMoisture>},
    {"heating_common", Field<&R::m_heatingCommon>},
    {"heating_room_common", Field<&R::m_heatingRoomCommon>},
    {"heating_hot_water_common", Field<&R::m_heatingHotWaterCommon>},
    {"heating_ventilation_common", Field<&R::m_heatingVentilationCommon>},
    {"cooling_common", Field<&R::m_coolingCommon>},
    {"heat_pump_heating_common", Field<&R::m_heatPumpHeatingCommon>},
    {"heat_pump_hot_water_common", Field<&R::m_heatPumpHotWaterCommon>},
    {"solar_panel_heating_common", Field<&R::m_solarPanelHeatingCommon>},
    {"solar_panel_hot_water_common", Field<&R::m_solarPanelHotWaterCommon>},
    {"added_latent_energy", Field<&R::m_addedLatentEnergy>},
    {"heat_storage", Field<&R::m_heatStorage>},
    {"latent_storage", Field<&R::m_latentStorage>},
};

// Takes its values from the same members as kValues, but two names differ: m_processPerson is
// "person" here and "process_person" there, m_electricitySupply is "electricity" here and
// "electricity_supply" there. A reader cannot use one set of names for both elements.
constexpr ResultAttribute kGained[] = {
    {"solar", Field<&R::m_solar>},
    {"heat_exchange", Field<&R::m_heatExchange>},
    {"ventilation_heatexchange", Field<&R::m_ventilationHeatexchange>},
    {"sewer_heatexchange", Field<&R::m_sewerHeatexchange>},
    {"heatpump_heatrecovery", Field<&R::m_heatpumpHeatrecovery>},
    {"solar_heatrecovery", Field<&R::m_solarHeatrecovery>},
    {"process_room", Field<&R::m_processRoom>},
    {"person", Field<&R::m_processPerson>},
    {"electricity", Field<&R::m_electricitySupply>},
    {"heating", Field<&R::m_heating>},
    {"passive_heating", Field<&R::m_passiveHeating>},
};

// The same six rows, in the same order, as kValues begins with. The lists are separate, so a
// change to one has to be made in the other where both should show it.
constexpr ResultAttribute kEmitted[] = {
    {"transmission", Field<&R::m_transmission>},
    {"infiltration", Field<&R::m_infiltration>},
    {"ventilation", Field<&R::m_ventilation>},
    {"hot_water", Field<&R::m_hotWater>},
    {"cond_cooling", RejectedHeat},
    {"passive_cooling", Field<&R::m_passiveCooling>},
};

}  // namespace

// The span refers to a constant array that lasts as long as the program, so callers may keep it
// and nothing is copied.
std::span<const ResultAttribute> ValueAttributes() {
    return kValues;
}

std::span<const ResultAttribute> GainedAttributes() {
    return kGained;
}

std::span<const ResultAttribute> EmittedAttributes() {
    return kEmitted;
}

}  // namespace qel

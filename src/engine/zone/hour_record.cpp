// Books an hour's outcome in its result record.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/workspace.h"
#include "model/energy_result_fields.h"
#include "numeric/moist_air.h"
#include "numeric/units.h"

namespace qel {
namespace {

// Recovered cold counts as negative heat, so m_resultValue4 and m_resultValue6 carry it with the
// sign turned, and m_ventilationHeatexchange is heat less cold. That net figure may be negative,
// and RecordTotals builds on it.
void RecordRecovery(CEnergiResultat& record, const UnitsBalance& units) {
    record.m_resultValue3 = Kwh(units.heat.recovery + units.heat.recoveryRoom);
    // Subtracting from 0 gives a plain 0 in an hour without cold, where a unary minus would give
    // -0.0.
    record.m_resultValue4 = Kwh(0 - units.cold.recovery - units.cold.recoveryRoom);
    record.m_resultValue5 = Kwh(units.heat.recirculation);
    record.m_resultValue6 = Kwh(0 - units.cold.recirculation);
    record.m_resultValue2 = record.m_resultValue5 + record.m_resultValue6;
    record.m_resultValue14 = Kwh(units.cold.recovery);
    record.m_ventilationHeatexchange = Kwh(units.heat.Total() - units.cold.Total());
}

// The zone's own heater and the central heating are kept apart: m_heating and its three parts hold
// the heater alone, the Common fields the central heat.
void RecordHeater(CEnergiResultat& record, const HeatSupply& supply, const FuelHeater& fuelHeater) {
    record.m_heatingVent = Kwh(supply.heater.ventilation);
    record.m_heatingRoom = Kwh(supply.heater.room);
    record.m_heatingHotw = Kwh(supply.heater.hotWater);
    record.m_heating = Kwh(supply.heater.Total());
    record.m_primeHeatDemand = Kwh(supply.fuel.fuel);

    const ByUse<double>& central = supply.centralHeating.heat;
    record.m_heatingVentilationCommon = Kwh(central.ventilation);
    record.m_heatingRoomCommon = Kwh(central.room);
    record.m_heatingHotWaterCommon = Kwh(central.hotWater);
    record.m_heatingCommon = Kwh(central.Total());

    const double centralPumps = supply.centralHeating.pumpPower + supply.centralHeatPumps.pumpPower;
    // The draft fan's power comes in here as electricity and goes out again in m_ventilation,
    // where RecordLosses adds the same figure; change both together, or the hour's balance shifts.
    // The last term is a setting of the model, added whatever the hour's heat.
    const double fans =
        supply.fuel.circulationFan + supply.fuel.draftFan + fuelHeater.m_fuelHeaterCirculationFanPowerCont;
    record.m_commonElectricitySupplyHeatingCirculationPump = Kwh(centralPumps);
    record.m_electricitySupplyHeatingCirculationPump = Kwh(supply.pumpPower + centralPumps + fans);
}

// The plain fields hold the zone's own heat pumps and the central ones together, while the Common
// fields repeat the central part. Adding the two would count that part twice.
void RecordHeatPumps(CEnergiResultat& record, const HeatSupply& supply) {
    const ByUse<HeatPumpDelivery>& central = supply.centralHeatPumps.heat;
    const ByUse<HeatPumpDelivery> all = supply.heatPumps + central;
    record.m_heatpumpHeatexchangeVent = Kwh(all.ventilation.heat);
    record.m_heatpumpHeatexchangeRoom = Kwh(all.room.heat);
    record.m_heatpumpHeatexchangeHotw = Kwh(all.hotWater.heat);
    record.m_heatpumpVentSecond = Kwh(all.ventilation.power);
    record.m_heatpumpRoomSecond = Kwh(all.room.power);
    record.m_heatpumpHotwSecond = Kwh(all.hotWater.power);
    // Source heat and power are booked separately because RecordTotals adds them separately, one
    // through m_heatExchange and the other through m_electricitySupply.
    record.m_heatpumpHeatrecovery = Kwh(all.Total().sourceHeat);
    record.m_electricitySupplyHeatPump = Kwh(all.Total().power);
    record.m_resultValue15 = Kwh(supply.hotGasToHotWater);
    record.m_heatPumpHeatingCommon = Kwh(central.Heating().heat);
    record.m_heatPumpHotWaterCommon = Kwh(central.hotWater.heat);
    record.m_commonElectricitySupplyHeatPump = Kwh(central.Total().power);
}

void RecordSolarHeat(CEnergiResultat& record, const HeatSupply& supply) {
    const CentralShare<double>& central = supply.centralSolar;
    const ByUse<double> all = supply.solar + central.heat;
    record.m_solarHeatexchangeVent = Kwh(all.ventilation);
    record.m_solarHeatexchangeRoom = Kwh(all.room);
    record.m_solarHeatexchangeHotw = Kwh(all.hotWater);
    record.m_solarPanelHeat = Kwh(all.Total());
    record.m_solarCollectorValue = Kwh(supply.solar.Heating());
    record.m_electricitySupplySolarCirculationPump = Kwh(supply.collector.pumpPower + central.pumpPower);
    // The pumps' power is already in m_electricitySupply, so it is taken off here to count once in
    // m_totalGained. With 10 kWh from the panels and 0.5 kWh to the pumps, 9.5 is booked here and
    // 0.5 as electricity.
    record.m_solarHeatrecovery = record.m_solarPanelHeat - record.m_electricitySupplySolarCirculationPump;
    record.m_solarPanelHeatingCommon = Kwh(central.heat.Heating());
    record.m_solarPanelHotWaterCommon = Kwh(central.heat.hotWater);
    record.m_commonElectricitySupplySolarCirculationPump = Kwh(central.pumpPower);
}

void RecordCoolingLoads(CEnergiResultat& record, const CoolingSupply& cooling) {
    record.m_zoneCoolingSensible = Kwh(cooling.room.sensible);
    record.m_zoneCoolingLatent = Kwh(cooling.room.latent);
    record.m_coolingValue2 = Kwh(cooling.room.Total());
    record.m_evaporatorCoilSensible1 = Kwh(cooling.extraAir.sensible);
    record.m_evaporatorCoilLatent1 = Kwh(cooling.extraAir.latent);
    record.m_coolingValue1 = Kwh(cooling.extraAir.Total());
    record.m_evaporatorCoilSensible2 = Kwh(cooling.unitCoils.sensible);
    record.m_evaporatorCoilLatent2 = Kwh(cooling.unitCoils.latent);
    record.m_evaporatorCoilValue3 = Kwh(cooling.unitCoils.Total());
    record.m_latentCoolingOther = Kwh(cooling.load);
    record.m_latentCoolingTotal =
        Kwh(cooling.load + cooling.room.latent + cooling.extraAir.latent + cooling.unitCoils.latent);
}

// Condenser heat from the zone's own cooler goes to the one field that matches its type, while the
// central shares are added to their fields whatever that type is.
void RecordCoolingEquipment(CEnergiResultat& record, const CoolingSupply& cooling, CoolerType type) {
    const CoolingUse& own = cooling.own;
    const CentralCooling& central = cooling.central;
    const bool isMachine = type == CoolerType::WaterMachine || type == CoolerType::Dx;
    record.m_condCoolingMachine = Kwh(central.machine + (isMachine ? own.condenserHeat : 0));
    record.m_condCoolingDistrict = Kwh(central.district + (type == CoolerType::District ? own.condenserHeat : 0));
    record.m_passiveCooling = Kwh(central.passive + (type == CoolerType::Passive ? own.condenserHeat : 0));
    // The cooling that machines provide, with the pump power that goes with it. The own machine
    // covers the load less the central share, and that share is added back only if central
    // machines ran. For a load of 5000 W, 2000 W of it central, and pumps of 100 W and 200 W, that
    // makes 3100 + 2200 = 5300 W.
    record.m_coolingValue3 = Kwh((isMachine ? cooling.load - central.cooling + own.pumpPower : 0) +
                                 (central.machine > 0 ? central.cooling + central.pumpPower : 0));
    record.m_electricitySupplyCoolingMachine = Kwh(own.compressorPower + central.machinePower);
    record.m_electricitySupplyCoolingCirculationPump = Kwh(own.pumpPower + central.pumpPower);
    record.m_condensorFanElectricity = Kwh(own.condenserFanPower);
    record.m_coolerCirculationFanElectricity = Kwh(own.circulationFanPower);
    record.m_coolingCommon = Kwh(central.cooling);
    record.m_commonValue1 = Kwh(central.district);
    record.m_commonValue2 = Kwh(central.machine);
    record.m_commonElectricitySupplyCoolingMachine = Kwh(central.machinePower);
    record.m_commonElectricitySupplyCoolingCirculationPump = Kwh(central.pumpPower);
}

// Works on fields already in the record, hence in kWh, and so must run after the functions that
// fill them. A field still unset here would silently count as whatever it was initialised to.
void RecordTotals(CEnergiResultat& record) {
    const double fans = record.m_electricitySupplyInletFan + record.m_electricitySupplyExhaustFan;
    const double heatingPumps =
        record.m_electricitySupplyHeatingCirculationPump + record.m_electricitySupplySolarCirculationPump;
    // The heating pumps' field also contains the fuel heater's fans, which therefore reach
    // m_electricitySupply by this path and must not be added there again.
    record.m_electricitySupplyCirculationPumps = heatingPumps + record.m_electricitySupplyCoolingCirculationPump;
    record.m_electricitySupply = record.m_electricitySupplyHeatPump + record.m_electricitySupplyCoolingMachine +
                                 record.m_condensorFanElectricity + record.m_coolerCirculationFanElectricity +
                                 record.m_electricitySupplyCirculationPumps + fans;
    // Electricity for cooling is left out: the machine, its pumps and the condenser and cooler
    // fans.
    record.m_resultValue1 = record.m_heating + record.m_electricitySupplyHeatPump + fans + heatingPumps;
    record.m_roomHeatingTotal = record.m_heatingRoom + record.m_heatpumpHeatexchangeRoom +
                                record.m_solarHeatexchangeRoom + record.m_electricitySupplyHeatingCirculationPump;
    record.m_ventilationHeatingTotal = record.m_heatingVent + record.m_heatpumpHeatexchangeVent +
                                       record.m_solarHeatexchangeVent + record.m_ventilationHeatexchange +
                                       record.m_electricitySupplyInletFan;
    record.m_heatExchange = record.m_heatpumpHeatrecovery + record.m_ventilationHeatexchange +
                            record.m_solarHeatrecovery + record.m_sewerHeatexchange;
    // Electricity counts as gained in full, and the condenser heat it helps to produce as emitted.
    // Likewise hot water is emitted at its whole demand, while the reclaimed part returns as a
    // gain in m_sewerHeatexchange.
    record.m_totalGained = record.m_heating + record.m_electricitySupply + record.m_heatExchange + record.m_solar +
                           record.m_processPerson + record.m_processRoom + record.m_addedLatentEnergy;
    record.m_totalEmitted = record.m_transmission + record.m_infiltration + record.m_ventilation + record.m_hotWater +
                            record.m_passiveCooling + record.m_condCoolingMachine + record.m_condCoolingDistrict;
}

/// A phony limit holds nothing back: the heat beyond it is only booked apart.
void BookBeyondPhonyLimit(CEnergiResultat& record, const Heater& heater) {
    // A negative constraint counts as 0, and then all the heating is booked apart.
    const double limit = Kwh(std::max(heater.m_heaterPowerConstraint, 0.0));
    if (!heater.m_heaterPhony || record.m_heating <= limit) return;
    // The heating exceeds a limit of at least 0 here, so the divisor is positive. With a limit of
    // 3 kWh and 4 kWh of heating, kept is 0.75: 1 kWh becomes passive heating, and the total and
    // its parts shrink to three quarters, so they still add up.
    const double kept = limit / record.m_heating;
    record.m_passiveHeating = record.m_heating - limit;
    for (double* part : {&record.m_heating, &record.m_heatingRoom, &record.m_heatingVent, &record.m_heatingHotw}) {
        *part *= kept;
    }
}

/// Whether every number of the record is finite, and far enough from overflow for the sums over hours and zones to be
/// so too.
bool IsSound(const CEnergiResultat& record) {
    constexpr double kLargest = 1e100;
    // Magnitudes are summed so that large values of opposite sign cannot cancel.
    double size = 0;
    for (const auto fields :
         {std::span<const ResultField>(kSummedFields), std::span<const ResultField>(kAveragedFields),
          std::span<const ResultField>(kHourOnlyFields)}) {
        for (const ResultField field : fields) size += std::abs(record.*field);
    }
    // Must stay a "less than" that has to hold: a NaN in any listed field makes the sum NaN, and
    // the comparison is then false, as it is for infinity.
    return size < kLargest;
}

}  // namespace

// Runs between SimulateHour and EndHour, while m_temperatures still holds the start of the hour
// and m_step its end. The totals come after the fields they add, and the phony limit after the
// totals, which thereby keep the whole heat.
bool CBerakning::RecordHour() {
    CQEL02Data& model = *m_model;
    CEnergiResultat record{.m_day = m_now.m_day, .m_hour = m_now.m_hour};
    RecordLosses(record);
    RecordGains(record);
    RecordStates(record);
    RecordRecovery(record, m_unitsBalance);
    RecordHeater(record, m_heating, model);
    RecordHeatPumps(record, m_heating);
    RecordSolarHeat(record, m_heating);
    RecordCoolingLoads(record, m_cooling);
    RecordCoolingEquipment(record, m_cooling, model.m_coolerType);
    RecordTotals(record);
    BookBeyondPhonyLimit(record, model);
    // Checked before anything is stored, so an unsound hour leaves no trace in the lists, the
    // series or the storage levels.
    if (!IsSound(record)) {
        return model.FailWithText(model.ResourceText(Resource::CalculationFailed), MessageCode::CalculationFailed);
    }

    model.m_hourResults.push_back(record);
    // The record holds storage as counted from the end of the warm-up, but the balance needs the
    // hour's own change. If m_heatStorage goes from 1.0 to 1.5 kWh, this hour released 0.5. The
    // members must therefore be updated after this line.
    model.m_hourlyBalance.push_back({record.m_totalGained, record.m_totalEmitted, record.m_heatStorage - m_heatStorage,
                                     record.m_latentStorage - m_latentStorage});
    m_heatStorage = record.m_heatStorage;
    m_latentStorage = record.m_latentStorage;
    model.m_heatPumpStatus.push_back(m_heating.heatPumpStatus);

    // Neighbours see the temperature of the star node, between the air and the inner mass.
    const ZoneNetwork& network = m_envelope.m_network;
    // The temperature falls along the two resistances in proportion to their size. With 1 on the
    // room's side and 3 on the inner side the weight is 0.25, so a room at 20 °C and an inner mass
    // at 24 °C give 21 °C.
    model.m_zoneTemperatureSeries[m_now.m_hourIndex] =
        Lerp(m_step.temperatures.room, m_step.temperatures.inner,
             network.m_roomCouplingResistance / (network.m_roomCouplingResistance + network.m_wallResistance1));
    model.m_zoneRoomMoistureSeries[m_now.m_hourIndex] = m_moisture.endMoisture;
    return true;
}

void CBerakning::RecordLosses(CEnergiResultat& record) const {
    const ZoneEnergies& zone = m_step.energies;
    const double extraFlow = m_ventilationCooling.flow;
    // Negative when the outdoor air is the moister, so that the air exchange brings latent heat
    // in.
    const double latentLoss =
        m_moisture.outdoorMassFlow / kSecondsPerHour * kLatentHeat * (m_moisture.endMoisture - m_now.m_outdoorMoisture);
    const double leakingOut = m_zoneFlows.outflow - m_zoneFlows.exhaust;
    // Leakage takes its share of the latent loss by flow, and m_ventilation gets the rest. With an
    // outflow of 100, 80 of it exhaust, and no extra flow, a loss of 500 W splits into 100 W and
    // 400 W.
    const double latentLeakage = latentLoss * RatioOrZero(leakingOut, m_zoneFlows.outflow + extraFlow);
    // The moisture that other zones' air brings is taken at the flows that carried it into the room's balance.
    const double fromNeighbours = m_ventilation.neighbourHeat + LatentHeat(m_moisture.intakeSurplus);

    record.m_transmission = Kwh(zone.transmission + m_heatLayerBalance.boundaryLoss + m_hotWater.externalLoss);
    record.m_infiltration = Kwh(zone.infiltration + latentLeakage);
    record.m_ventilation = Kwh(zone.ventilation + m_unitsBalance.lockedLoss + m_ventilationCooling.ventilationLoss +
                               latentLoss - latentLeakage + m_heating.fuel.draftFan - fromNeighbours);
    // Already part of the boundary loss within m_transmission; shown here for information, not as
    // a further loss.
    record.m_heatLayerExtraLoss = Kwh(m_heatLayerBalance.extraLoss);
    record.m_hotWater = record.m_hotWaterCopy = Kwh(m_hotWater.demand);
    record.m_hotWaterInternalLossValue = Kwh(m_hotWater.internalLoss);
    record.m_hotWaterExternalLossValue = Kwh(m_hotWater.externalLoss);
    // Ventilation cooling moves the same extra flow in and out, so it is added to both sides.
    record.m_airFlow1 = (m_ventilation.outdoorFlows.supply + extraFlow) / kLitresPerSecond;
    record.m_airFlow2 = (m_ventilation.outdoorFlows.exhaust + extraFlow) / kLitresPerSecond;
    record.m_airFlow3 = (m_zoneFlows.inflow - m_zoneFlows.supply) / kLitresPerSecond;
    record.m_airFlow4 = leakingOut / kLitresPerSecond;
}

void CBerakning::RecordGains(CEnergiResultat& record) const {
    record.m_solarRadiationThroughWindows = Kwh(m_windowGains.transmitted);
    record.m_convectiveSolarRadiation = Kwh(m_windowGains.secondary);
    record.m_solar = Kwh(m_windowGains.transmitted + m_windowGains.secondary);
    record.m_solarRadiationTowardsBuilding = Kwh(m_windowGains.incident + m_outside.solarOnSurfaces);
    record.m_processPerson = Kwh(m_loads.person);
    record.m_processRoom = record.m_resultValue12 = Kwh(m_loads.ProcessInRoom());
    record.m_processSum = Kwh(m_loads.AllProcesses());
    record.m_resultValue8 = Kwh(m_loads.property);
    record.m_resultValue9 = Kwh(m_loads.propertyOutside);
    record.m_resultValue10 = Kwh(m_loads.process);
    record.m_resultValue11 = record.m_resultValue13 = Kwh(m_loads.processOutside);
    // Net of what was removed, and so negative in an hour that dries the air more than the loads
    // moisten it; the latent energy below follows its sign.
    record.m_addedMoisture = m_loads.moisture - m_moisture.moistureRemoved;
    record.m_addedLatentEnergy = Kwh(record.m_addedMoisture / kMilligramsPerGram * kLatentHeat);
    record.m_sewerHeatexchange = Kwh(m_hotWater.reclaimed);
    record.m_electricitySupplyInletFan = Kwh(m_ventilation.supplyFanPower + m_ventilationCooling.supplyFanPower);
    record.m_electricitySupplyExhaustFan = Kwh(m_ventilation.exhaustFanPower + m_ventilationCooling.exhaustFanPower);
}

void CBerakning::RecordStates(CEnergiResultat& record) const {
    const ZoneTemperatures& end = m_step.temperatures;
    const double moisture = m_moisture.endMoisture;
    // The mean of the hour's start and end. After EndHour both would be the end temperature.
    record.m_averageTemperature = (m_temperatures.room + end.room) / 2;
    record.m_firstNodeTemperature = end.inner;
    record.m_lowerTemperatureLimit = m_thermostat.minTemperature;
    record.m_upperTemperatureLimit = m_thermostat.maxTemperature;
    record.m_averageInnerPressure = m_leakage.ZonePressure();
    record.m_roomMoisture = moisture;
    record.m_roomRelativeMoisture = moisture / SaturationMoisture(end.room);
    record.m_wetBulbTemperature = WetBulbTemperature(end.room, moisture);
    record.m_outdoorTemperature = m_now.m_outdoorTemperature;
    record.m_outdoorMoisture = m_now.m_outdoorMoisture;
    record.m_outdoorWetbulb = WetBulbTemperature(m_now.m_outdoorTemperature, m_now.m_outdoorMoisture);
    record.m_hourOutdoorHumidity = m_now.m_outdoorRelativeHumidity;
    record.m_hourWindSpeed = m_now.m_windSpeed;

    const double airMass = m_model->m_buildingVolume * AirDensity(m_model->m_airPressure, end.room);  // kg
    // Positive when the inner mass has cooled since the warm-up, since it has then given off heat.
    // A drop of 0.5 K at 7.2 MJ/K is 3.6 MJ, or 1 kWh.
    record.m_heatStorage =
        Kwh((m_nodeTemperature1Start - end.inner) * m_envelope.m_network.m_innerHeatCapacity / kSecondsPerHour);
    // Same sign rule: drier air than at the start means latent heat released. Both moisture levels
    // are weighed with the air mass at the end of this hour.
    record.m_latentStorage = Kwh((m_roomMoistureStart - moisture) * airMass * kLatentHeat / kSecondsPerHour);
}

}  // namespace qel

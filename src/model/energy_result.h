#pragma once

#include <array>

namespace qel {

/// Positions in CEnergiResultat::m_resultValues.
enum Cost { kElectricityCost, kHeatingCost, kDistrictCoolingCost, kProcessCost, kFuelCost, kCostCount };

/// The results of one hour, day, week or month, or of the whole period. Energies are kWh.
/// A member without a comment is written to the result file under its own name.
struct CEnergiResultat {
    int m_day = 0;    ///< of the year, in hour and day records
    int m_hour = 0;   ///< of the day, in hour records
    int m_week = 0;   ///< in week records
    int m_month = 0;  ///< in month records

    // What leaves the zone.
    double m_transmission = 0;
    double m_infiltration = 0;
    double m_ventilation = 0;
    double m_hotWater = 0;
    double m_passiveCooling = 0;
    double m_condCoolingMachine = 0;         ///< heat rejected by a cooling machine
    double m_condCoolingDistrict = 0;        ///< heat taken by district cooling
    double m_totalEmitted = 0;               ///< the sum of the above
    double m_heatLayerExtraLoss = 0;         ///< what heated layers add to the transmission
    double m_hotWaterCopy = 0;               ///< equals m_hotWater
    double m_hotWaterInternalLossValue = 0;  ///< from the hot-water circuit to the room
    double m_hotWaterExternalLossValue = 0;  ///< and to the outdoor air

    // Sun, people and processes.
    double m_totalGained = 0;  ///< everything that enters the zone
    double m_solar = 0;
    double m_convectiveSolarRadiation = 0;
    double m_solarRadiationThroughWindows = 0;
    double m_solarRadiationTowardsBuilding = 0;
    double m_processPerson = 0;
    double m_processRoom = 0;
    double m_processSum = 0;     ///< process energy inside and outside the room
    double m_resultValue8 = 0;   ///< the property's own process energy in the room
    double m_resultValue9 = 0;   ///< and outside it
    double m_resultValue10 = 0;  ///< the users' process energy in the room
    double m_resultValue11 = 0;  ///< and outside it
    double m_resultValue12 = 0;  ///< process energy in the room other than lighting
    double m_resultValue13 = 0;  ///< lighting, and the users' process energy outside the room
    double m_addedMoisture = 0;  ///< mg/s, summed over the hours
    double m_addedLatentEnergy = 0;

    // Recovered heat.
    double m_heatExchange = 0;
    double m_sewerHeatexchange = 0;
    double m_ventilationHeatexchange = 0;
    double m_resultValue2 = 0;   ///< by recirculation, heat less cold
    double m_resultValue3 = 0;   ///< heat by the heat exchangers
    double m_resultValue4 = 0;   ///< cold by the heat exchangers, negative
    double m_resultValue5 = 0;   ///< heat by recirculation
    double m_resultValue6 = 0;   ///< cold by recirculation, negative
    double m_resultValue14 = 0;  ///< cold by the heat exchangers for the supply air; hour records only

    // Heating.
    double m_heating = 0;
    double m_heatingRoom = 0;
    double m_heatingVent = 0;
    double m_heatingHotw = 0;
    double m_passiveHeating = 0;
    double m_primeHeatDemand = 0;
    double m_roomHeatingTotal = 0;         ///< from all sources
    double m_ventilationHeatingTotal = 0;  ///< from all sources
    double m_resultValue1 = 0;             ///< the heating, with the electricity of heat pumps, fans and pumps

    // Heat pumps.
    double m_heatpumpHeatrecovery = 0;
    double m_heatpumpHeatexchangeVent = 0;
    double m_heatpumpHeatexchangeRoom = 0;
    double m_heatpumpHeatexchangeHotw = 0;
    double m_heatpumpVentSecond = 0;  ///< their electricity for the supply air
    double m_heatpumpRoomSecond = 0;  ///< for the room
    double m_heatpumpHotwSecond = 0;  ///< for hot water
    double m_resultValue15 = 0;       ///< hot-gas heat to hot water

    // Solar collectors.
    double m_solarPanelHeat = 0;
    double m_solarHeatrecovery = 0;
    double m_solarHeatexchangeVent = 0;
    double m_solarHeatexchangeRoom = 0;
    double m_solarHeatexchangeHotw = 0;
    double m_solarCollectorValue = 0;  ///< the zone's own collector to the room and the supply air

    // Cooling.
    double m_zoneCoolingSensible = 0;
    double m_zoneCoolingLatent = 0;
    double m_coolingValue2 = 0;            ///< these two together
    double m_evaporatorCoilSensible1 = 0;  ///< in temperature-controlled ventilation
    double m_evaporatorCoilLatent1 = 0;    ///< likewise
    double m_coolingValue1 = 0;            ///< these two together
    double m_evaporatorCoilSensible2 = 0;  ///< in the ventilation units' coils
    double m_evaporatorCoilLatent2 = 0;    ///< likewise
    double m_evaporatorCoilValue3 = 0;     ///< these two together
    double m_latentCoolingOther = 0;       ///< the whole cooling load, sensible and latent
    double m_latentCoolingTotal = 0;       ///< that load plus its three latent parts
    double m_coolingValue3 = 0;            ///< the load on a cooling machine, with the pump's heat

    // Electricity.
    double m_electricitySupply = 0;
    double m_electricitySupplyInletFan = 0;
    double m_electricitySupplyExhaustFan = 0;
    double m_electricitySupplyHeatPump = 0;
    double m_electricitySupplyCoolingMachine = 0;
    double m_electricitySupplyHeatingCirculationPump = 0;
    double m_electricitySupplySolarCirculationPump = 0;
    double m_electricitySupplyCoolingCirculationPump = 0;
    double m_electricitySupplyCirculationPumps = 0;  ///< these three together
    double m_condensorFanElectricity = 0;
    double m_coolerCirculationFanElectricity = 0;

    // The parts of the above that central plants supplied.
    double m_heatingCommon = 0;
    double m_heatingVentilationCommon = 0;
    double m_heatingRoomCommon = 0;
    double m_heatingHotWaterCommon = 0;
    double m_coolingCommon = 0;
    double m_commonValue1 = 0;  ///< heat taken by district cooling
    double m_commonValue2 = 0;  ///< heat rejected by a cooling machine
    double m_heatPumpHeatingCommon = 0;
    double m_heatPumpHotWaterCommon = 0;
    double m_solarPanelHeatingCommon = 0;
    double m_solarPanelHotWaterCommon = 0;
    double m_commonElectricitySupplyHeatingCirculationPump = 0;
    double m_commonElectricitySupplyCoolingMachine = 0;
    double m_commonElectricitySupplyCoolingCirculationPump = 0;
    double m_commonElectricitySupplyHeatPump = 0;
    double m_commonElectricitySupplySolarCirculationPump = 0;

    // Released from storage since the calculation began.
    double m_heatStorage = 0;
    double m_latentStorage = 0;

    // Air flows, l/s summed over the hours.
    double m_airFlow1 = 0;  ///< mechanical supply
    double m_airFlow2 = 0;  ///< mechanical exhaust
    double m_airFlow3 = 0;  ///< leaking in
    double m_airFlow4 = 0;  ///< leaking out

    // States, averaged over the record's hours.
    double m_averageTemperature = 0;     ///< °C
    double m_firstNodeTemperature = 0;   ///< °C, of the inner mass
    double m_averageInnerPressure = 0;   ///< Pa
    double m_roomMoisture = 0;           ///< g/kg
    double m_roomRelativeMoisture = 0;   ///< 0 to 1
    double m_wetBulbTemperature = 0;     ///< °C
    double m_outdoorTemperature = 0;     ///< °C
    double m_outdoorMoisture = 0;        ///< g/kg
    double m_outdoorWetbulb = 0;         ///< °C
    double m_hourOutdoorHumidity = 0;    ///< %
    double m_hourWindSpeed = 0;          ///< m/s
    double m_lowerTemperatureLimit = 0;  ///< °C; hour records only
    double m_upperTemperatureLimit = 0;  ///< °C; hour records only

    std::array<double, kCostCount> m_resultValues{};  ///< costs

    /// Adds the summed and the averaged members of `other`, but not the counters or those of hour records only.
    void Add(const CEnergiResultat& other);
};

}  // namespace qel

// What the steps of one hour hand to one another. Powers are W, which over the hour are also Wh.
#pragma once

#include <optional>

#include "engine/air/moisture_balance.h"
#include "engine/air/supply_air.h"
#include "engine/air/ventilation_cooling.h"
#include "engine/air/ventilation_schedule.h"
#include "engine/current_hour.h"
#include "engine/plant/fuel_heater.h"
#include "engine/plant/heat_distribution.h"
#include "engine/plant/solar_collector.h"
#include "engine/plant/water_cooling.h"
#include "engine/zone/operation_schedule.h"

namespace qel {

/// W by which two sums of the same powers may differ.
constexpr double kRounding = 1e-6;

struct HotWaterLoad {
    double demand = 0;        ///< drawn at the taps
    double reclaimed = 0;     ///< from the waste water
    double internalLoss = 0;  ///< from the circuit to the room
    double externalLoss = 0;  ///< and to the outdoor air

    double Losses() const { return internalLoss + externalLoss; }
    double Need() const { return demand - reclaimed + Losses(); }
};

/// What the sources besides the heater gave when limited heating power was shared out. The room has counted on it.
struct Promises {
    SolarOutput solar;
    HeatPumpOutput heatPumps;
    ByCarrier heating;        ///< of all of them
    double besideLayers = 0;  ///< through radiators and air, which heat layers cannot have
};

/// What is asked of the zone and its systems in this hour.
struct HourInputs {
    CurrentHour m_now;
    OperatingLoads m_loads;
    VentilationTotals m_ventilation;  ///< grows with the air that forced ventilation adds
    HotWaterLoad m_hotWater;
    CentralSupply m_centralSupply;
    SupplyAirTreatment m_supplyAir;

    /// The hour's set points, and the power that is left for the room once the supply air has had its part.
    Thermostat m_thermostat;
    double m_heatingLimit = kUnlimited;  ///< of the heater and the central plants
    double m_coolingLimit = kUnlimited;  ///< of the cooler and its central plant
    double m_coolerLimit = kUnlimited;   ///< of the cooler alone
    double m_dxCapacity = kUnlimited;    ///< of the dx machine alone

    // For the supply air's coils. Once the power is all shared out, they may take no more than their part of it.
    double m_coilHeatingLimit = kUnlimited;
    double m_coilCoolingLimit = kUnlimited;

    Promises m_promises;
};

/// What a step of the zone is asked to hold, and what the heat layers give it meanwhile.
struct StepRequest {
    Thermostat thermostat;
    double heatLayerHeat = 0;
};

/// Cooling that the room needs, and its temperature when it gets it.
struct CoolingNeed {
    double power = 0;
    double roomTemperature = 0;  ///< °C
};

struct HeatSupply {
    ByUse<double> heater;  ///< with what the heating central takes over
    double pumpPower = 0;
    ByUse<double> solar;
    SolarOutput collector;
    ByUse<HeatPumpDelivery> heatPumps;
    double hotGasToHotWater = 0;
    HeatPumpStatus heatPumpStatus;
    FuelUse fuel;
    CentralShare<double> centralSolar;
    CentralShare<HeatPumpDelivery> centralHeatPumps;
    CentralShare<double> centralHeating;
};

struct CoolingParts {
    double sensible = 0;
    double latent = 0;

    double Total() const { return sensible + latent; }
};

struct CoolingSupply {
    CoolingParts room;
    CoolingParts extraAir;  ///< in temperature-controlled ventilation
    CoolingParts unitCoils;
    double load = 0;  ///< asked of the equipment; a dx coil condenses more by itself
    CoolingUse own;
    CentralCooling central;
};

/// What came of the hour.
struct HourOutcome {
    ZoneStep m_step;
    HeatLayerBalance m_heatLayerBalance;
    UnitsBalance m_unitsBalance;
    VentilationCooling m_ventilationCooling;
    MoistureBalance m_moisture;
    HeatSupply m_heating;
    CoolingSupply m_cooling;
};

}  // namespace qel

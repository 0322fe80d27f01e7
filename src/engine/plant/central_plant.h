// A central plant has no zone of its own. Its loads are the hourly sums of the zones that it serves, and it meets
// them with the same equipment as a zone does.
//
// Each CentralPlantYear takes the loads of consecutive hours from the start of `firstDay`, all within the model's
// climate year, and returns what the plant offers in each. The model must have passed its check.
#pragma once

#include <span>
#include <vector>

#include "engine/plant/solar_collector.h"
#include "model/project_model.h"

namespace qel {

/// W
struct SolarLoad {
    double heating = 0;
    double hotWater = 0;
};

struct HeatPumpLoad {
    double heating = 0;             ///< W
    double hotWater = 0;            ///< W
    double hotWaterLosses = 0;      ///< W, the part of it that the hot-water circuits lose
    double exhaustAirFlow = 0;      ///< m³/h
    double exhaustTemperature = 0;  ///< °C
    double exhaustMoisture = 0;     ///< g/kg
};

struct CoolingLoad {
    double cooling = 0;  ///< W
};

struct CentralHeatPumpOutput {
    HeatPumpDelivery heating;  ///< its heat includes that of the circulation pump
    HeatPumpDelivery hotWater;
    HeatPumpStatus status;
};

/// The tank starts the period at its lowest working temperature.
std::vector<SolarOutput> CentralPlantYear(CQEL02Data& model, int firstDay, std::span<const SolarLoad> loads);

std::vector<CentralHeatPumpOutput> CentralPlantYear(CQEL02Data& model, int firstDay,
                                                    std::span<const HeatPumpLoad> loads);

/// A plant with a power limit offers all of its power in every hour. A dx machine cannot serve as a central plant,
/// and gives no records.
std::vector<CentralCooling> CentralPlantYear(CQEL02Data& model, int firstDay, std::span<const CoolingLoad> loads);

constexpr bool CanCoolCentrally(const Cooling& cooling) {
    return cooling.m_coolerType < CoolerType::Dx;
}

}  // namespace qel

#pragma once

#include <optional>

#include "engine/current_hour.h"
#include "model/project_model.h"

namespace qel {

/// What the heat pumps are asked for in one hour, and what they work with. Heat is W.
struct HeatPumpDemand {
    double waterBorne = 0;  ///< what the units on the water circuit are to give for heating

    // Where that heat goes, in this order; each takes at most this much.
    double radiators = 0;
    double heatLayers = 0;
    double ventilationCoils = 0;

    double airBorne = 0;  ///< room heating that only an air-to-air pump can give
    double hotWater = 0;
    double hotWaterLosses = 0;  ///< the part of it that the hot-water circuit loses

    double roomTemperature = 0;  ///< °C
    double roomMoisture = 0;     ///< g/kg
    double exhaustAirFlow = 0;   ///< m³/h offered to exhaust-air units

    std::optional<double> exhaustTemperature;  ///< °C, where it is not the room's
};

struct HeatPumpOutput {
    HeatPumpDelivery radiators;
    HeatPumpDelivery heatLayers;
    HeatPumpDelivery ventilationCoils;
    HeatPumpDelivery airBorne;
    HeatPumpDelivery hotWater;
    double hotGasToHotWater = 0;  ///< W
    double exhaustAirLeft = 0;    ///< m³/h that no unit used
    HeatPumpStatus status;
};

/// Lets the model's heat pumps cover what they can. The model must have passed its check.
HeatPumpOutput HeatPumpPlantHour(const CQEL02Data& model, const CurrentHour& now, const HeatPumpDemand& demand);

/// What the model's air-to-air pump gives of the demand's air-borne heating; nothing if it has none.
HeatPumpDelivery AirToAirPumpHour(const CQEL02Data& model, const CurrentHour& now, const HeatPumpDemand& demand);

}  // namespace qel

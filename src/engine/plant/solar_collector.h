#pragma once

#include "engine/current_hour.h"
#include "engine/plant/collector_plane.h"
#include "model/project_model.h"

namespace qel {

/// W, or Wh of the hour.
struct SolarOutput {
    double heating = 0;   ///< from the tank to the water circuit
    double hotWater = 0;  ///< from the tank to hot water
    double pumpPower = 0;
    double collectedHeat = 0;  ///< from the collector to the tank
    double tankLoss = 0;
    double tankAvailable = 0;  ///< left in the tank above its lowest working temperature
};

/// The model's solar collector with its tank. Without a chosen collector it gives nothing.
class SolarCollector {
public:
    /// Copies the chosen type's values into the model, which must outlive this object.
    explicit SolarCollector(CQEL02Data& model);

    /// Collects for one hour and covers what it can of the two demands (W), the heating first.
    SolarOutput SolarCollectorHour(const CurrentHour& now, double heatingDemand, double hotWaterDemand,
                                   double tankSurroundingTemperature);

    double TankTemperature() const { return m_tankTemperature; }

private:
    void Collect(const CurrentHour& now, SolarOutput& output);
    void DeliverSimply(double heatingDemand, double hotWaterDemand, SolarOutput& output);
    void DeliverByTemperature(const CurrentHour& now, double heatingDemand, double hotWaterDemand, SolarOutput& output);

    /// Sets the tank to hold `heat` Wh above its lowest working temperature.
    void SetTankHeat(double heat);

    const CQEL02Data* m_model;
    CollectorPlane m_plane;
    bool m_inUse = false;
    double m_tankCapacity = 0;     ///< Wh/K
    double m_tankTemperature = 0;  ///< °C
};

}  // namespace qel

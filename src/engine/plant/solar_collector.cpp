/*
 * Keeps a water tank's temperature from hour to hour: the collector raises it, while heat loss and
 * the two demands lower it. The constructor copies the chosen type into the model, and the hourly
 * methods read their settings from there. An hour collects first, so that its sun can serve its
 * own demand, then deducts the loss and delivers with or without regard to water temperatures.
 * Stored heat is counted from the lowest working temperature. Since m_tankTemperature carries
 * over, the hours must be run in order.
 */
#include "engine/plant/solar_collector.h"

#include <algorithm>

#include "engine/plant/water_circuit.h"
#include "numeric/units.h"

namespace qel {
namespace {

// 1000 kg/m³ × 4175 J/kgK / 3600 J/Wh is about 1160.
constexpr double kWaterHeatCapacity = 1160;  // Wh/m³K

void CopyIntoModel(const CSolarCollectData& type, CQEL02Data& model) {
    constexpr double kDefaultTankVolume = 0.1;  // m³
    // The type gives its tank volume per m² of collector: 10 m² at 0.05 m³/m² make 0.5 m³.
    const double volume = model.m_solarCollectorArea * type.m_accumulatorVolume;
    model.m_solarForRoom = type.m_targetBit0;
    model.m_solarForHotWater = type.m_targetBit1;
    model.m_solarAbsorption = type.m_absorptionCoefficient;
    model.m_solarTankHeatLoss = type.m_accumulatorHeatLoss * volume;
    // The tank's heat capacity is a divisor in Collect and SetTankHeat, so the volume must not be
    // zero. The default gives 0.1 × 1160 = 116 Wh/K.
    model.m_solarTankVolume = volume > 0 ? volume : kDefaultTankVolume;
    model.m_solarLossCoefficient1 = type.m_lossCoefficientHigh;
    model.m_solarLossCoefficient2 = type.m_lossCoefficientLow;
    model.m_solarWorkTempHigh = type.m_workTemperatureHigh;
    model.m_solarWorkTempLow = type.m_workTemperatureLow;
    model.m_solarPumpQuota = type.m_circulationPumpElectricityQuota;
    model.m_detailedSolarPanel = !model.m_xmlInput || type.m_model != CollectorModel::Simple;
}

/// W/m² that a collector loses when it is `excess` K warmer than the air.
double CollectorLoss(const SolarHeating& collector, double excess) {
    return excess * (collector.m_solarLossCoefficient1 + collector.m_solarLossCoefficient2 * excess);
}

/// °C at which the absorbed heat (W/m²) equals the loss to the air and what the circuit carries to the tank.
double CollectorTemperature(const SolarHeating& collector, double absorbed, double tank, double outdoor) {
    constexpr double kCircuitConductance = 100;  // W/m²K
    constexpr int kRounds = 5;
    const double linear = collector.m_solarLossCoefficient1;
    const double quadratic = collector.m_solarLossCoefficient2;
    const double gains = absorbed + kCircuitConductance * tank + (linear - quadratic * outdoor) * outdoor;
    double temperature = tank;
    for (int round = 0; round < kRounds; ++round) {
        // The heat balance is solved for the temperature, except that the quadratic loss leaves
        // one in the divisor, which takes the previous round's value. Without a quadratic
        // coefficient the first round is already exact.
        temperature = gains / (kCircuitConductance + linear + quadratic * (temperature - 2 * outdoor));
    }
    return temperature;
}

struct Tank {
    double temperature = 0;  ///< °C
    double capacity = 0;     ///< Wh/K
};

/// The Wh of `demand` that a tank can give to water which is to be warmed by `rise` K. A tank that would fall below
/// the supply temperature can do no more than mix with that water.
double HeatByTemperature(const Tank& tank, const WaterTemperatures& water, double rise, double demand) {
    if (tank.temperature <= water.drain) return 0;
    if ((tank.temperature - water.supply) * tank.capacity > demand || rise <= 0) return demand;
    const double waterCapacity = demand / rise;
    // Tank and water settle at one common temperature. With a tank of 40 °C and 116 Wh/K, a drain
    // of 30 °C, a rise of 25 K and a demand of 2500 Wh, the water has 100 Wh/K and warms by 10 ×
    // 116 / 216 = 5.4 K, which takes 537 Wh.
    const double warming = (tank.temperature - water.drain) * tank.capacity / (tank.capacity + waterCapacity);
    return std::min(warming * waterCapacity, demand);
}

/// Takes up to `wanted` Wh out of what is available, and tells how much that was.
double Draw(double& available, double wanted) {
    const double drawn = std::min(available, wanted);
    available -= drawn;
    return drawn;
}

}  // namespace

SolarCollector::SolarCollector(CQEL02Data& model) : m_model(&model), m_plane(model, model) {
    const CSolarCollectData* type = FindLastByName(model.m_solarCollectors, model.m_solarCollectorName);
    if (!type || model.m_solarCollectorName.empty()) return;
    // Must come before the lines below, which read what it writes into the model.
    CopyIntoModel(*type, model);
    m_inUse = model.m_solarForRoom || model.m_solarForHotWater;
    m_tankCapacity = model.m_solarTankVolume * kWaterHeatCapacity;
    m_tankTemperature = model.m_solarWorkTempLow;
}

SolarOutput SolarCollector::SolarCollectorHour(const CurrentHour& now, double heatingDemand, double hotWaterDemand,
                                               double tankSurroundingTemperature) {
    SolarOutput output;
    if (!m_inUse) return output;
    Collect(now, output);

    const double stored = (m_tankTemperature - m_model->m_solarWorkTempLow) * m_tankCapacity;
    // Negative when the surroundings are warmer, which adds to the available heat. The loss
    // changes the tank's temperature only once a delivery method passes the remaining heat to
    // SetTankHeat.
    output.tankLoss = (m_tankTemperature - tankSurroundingTemperature) * m_model->m_solarTankHeatLoss;
    output.tankAvailable = std::max(0.0, stored - output.tankLoss);
    if (stored <= 0) return output;

    const double heating = m_model->m_solarForRoom ? std::max(0.0, heatingDemand) : 0;
    const double hotWater = m_model->m_solarForHotWater ? std::max(0.0, hotWaterDemand) : 0;
    if (m_model->m_detailedSolarPanel) {
        DeliverByTemperature(now, heating, hotWater, output);
    } else {
        DeliverSimply(heating, hotWater, output);
    }
    return output;
}

void SolarCollector::Collect(const CurrentHour& now, SolarOutput& output) {
    constexpr double kStartDifference = 4;        // K by which the collector must be warmer than the tank
    constexpr double kRatedTransmittance = 0.76;  // of the glass, already counted in the absorption coefficient

    const auto sunlight = m_plane.TransmittedSunlight(now);
    if (!sunlight || m_model->m_solarCollectorArea <= 0) return;
    const double absorbed = *sunlight * m_model->m_solarAbsorption / kRatedTransmittance;
    const double outdoor = now.m_outdoorTemperature;
    const double startTemperature = m_tankTemperature + kStartDifference;
    // At 4 K above the tank the collector must still absorb more than it loses, or the circuit
    // stays off for the whole hour.
    if (absorbed <= CollectorLoss(*m_model, startTemperature - outdoor)) return;
    if (startTemperature >= m_model->m_solarWorkTempHigh) return;

    const double temperature = CollectorTemperature(*m_model, absorbed, m_tankTemperature, outdoor);
    const double collected =
        (absorbed - CollectorLoss(*m_model, temperature - outdoor)) * m_model->m_solarCollectorArea;
    if (collected > 0) {
        output.collectedHeat = collected;
        output.pumpPower = PercentOf(m_model->m_solarPumpQuota, collected);
        // The pump's electricity also ends up as heat in the tank.
        m_tankTemperature += std::max(0.0, collected + output.pumpPower) / m_tankCapacity;
    }
}

void SolarCollector::DeliverSimply(double heatingDemand, double hotWaterDemand, SolarOutput& output) {
    output.heating = Draw(output.tankAvailable, heatingDemand);
    output.hotWater = Draw(output.tankAvailable, hotWaterDemand);
    SetTankHeat(output.tankAvailable);
    // Collect checks the upper limit only before it adds heat, so one sunny hour can pass it. The
    // excess is dropped here.
    m_tankTemperature = std::min(m_tankTemperature, m_model->m_solarWorkTempHigh);
}

void SolarCollector::DeliverByTemperature(const CurrentHour& now, double heatingDemand, double hotWaterDemand,
                                          SolarOutput& output) {
    const auto draw = [&](const WaterTemperatures& water, double rise, double demand) {
        // On the first draw the tank's temperature does not yet include this hour's loss, so Draw
        // limits the result to what is really available. Updating the temperature afterwards lets
        // the hot water meet a tank already cooled by the heating.
        const double heat =
            Draw(output.tankAvailable, HeatByTemperature({m_tankTemperature, m_tankCapacity}, water, rise, demand));
        SetTankHeat(output.tankAvailable);
        return heat;
    };
    if (heatingDemand > 0) {
        constexpr double kLeastRise = 1;  // K
        const WaterTemperatures water =
            HeatingCurve(*m_model, heatingDemand, now.m_outdoorTemperature, CurveEnds::Level);
        // With equal supply and drain temperatures the rise would be 0, and HeatByTemperature
        // would grant the full demand to any tank warmer than the drain.
        output.heating = draw(water, std::max(water.supply - water.drain, kLeastRise), heatingDemand);
    }
    if (hotWaterDemand > 0) {
        const WaterTemperatures water{m_model->m_hotWaterTemperature, PreheatedWaterTemperature(*m_model)};
        output.hotWater = draw(water, water.supply - water.drain, hotWaterDemand);
    }
    SetTankHeat(output.tankAvailable);  // the tank loses heat in an hour without demand too
}

void SolarCollector::SetTankHeat(double heat) {
    m_tankTemperature = m_model->m_solarWorkTempLow + heat / m_tankCapacity;
}

}  // namespace qel

/*
 * Checks that a heating curve driven by an indoor sensor sets its water temperatures by heat
 * demand, including past its end and where its two powers coincide.
 */
#include "engine/plant/water_circuit.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(HeatingCurve, AnIndoorSensorFollowsTheDemandWhateverTheWeather) {
    Heater heater;
    heater.m_heaterControlSensor = ControlSensor::Indoor;
    heater.m_heaterSupplyTempLow = 25;
    heater.m_heaterSupplyTempHigh = 55;
    heater.m_heaterDrainTempLow = 23;
    heater.m_heaterDrainTempHigh = 43;
    const struct {
        double lowPower, highPower, demand, supply, drain;
    } cases[] = {{1000, 5000, 2000, 32.5, 28},
                 {1000, 5000, 7000, 70, 53},  // beyond its end
                 {3000, 3000, 2000, 25, 23},  // a step
                 {3000, 3000, 4000, 55, 43}};
    for (const auto& c : cases) {
        heater.m_heaterIndoorPowerLow = c.lowPower;
        heater.m_heaterIndoorPowerHigh = c.highPower;
        const WaterTemperatures water = HeatingCurve(heater, c.demand, -7, CurveEnds::Extended);
        EXPECT_DOUBLE_EQ(water.supply, c.supply);
        EXPECT_DOUBLE_EQ(water.drain, c.drain);
    }
}

}  // namespace
}  // namespace qel

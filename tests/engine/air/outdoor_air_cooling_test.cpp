#include <gtest/gtest.h>

#include "support/calculated_house.h"

namespace qel::test {
namespace {

/// A warm, busy house whose units move 125 m³/h, with extra fans of 2 W per m³/h each way, in steady dry weather.
CEnergiResultat ForcedHour(double outdoor, bool forced, double spareAirChanges, double roomSupplyDiff) {
    CalculatedHouse house;
    MakeWeatherSteady(*house, {.temperature = outdoor});
    house.MakeDry();
    house.SetFlows(0.5, 0.5);
    house->m_ventPassiveForce = forced;
    house->m_ventSupplyFlow = house->m_ventExhaustFlow = spareAirChanges;
    house->m_ventSupplyFanPressure = house->m_ventExhaustFanPressure = 100;
    house->m_ventSupplyFanEfficiency = house->m_ventExhaustFanEfficiency = 50;
    house->m_ventPassiveRoomSupplyDiff = roomSupplyDiff;
    house.Use().m_minTemperaturePassiveForce = 22;
    house.Use().m_maxTemperature = 26;
    house.Use().m_person = 20;
    EXPECT_TRUE(house.Calculate(10, 10)) << Describe(house->m_errorRecords);
    return house->m_hourResults.back();
}

TEST(ForcedVentilation, AddsOutdoorAirOnlyWhenItCoolsAndOnlyAsFarAsTheFansReach) {
    constexpr double kUnitFlow = 125;                     // m³/h
    constexpr double kFanPower = 100. / 50 * 100 / 3600;  // W per m³/h
    const struct {
        double outdoor, spareAirChanges, roomSupplyDiff, extraFlow;
    } cases[] = {
        {15, 0.1, 0, 25},  // all that the fans can move beside the units, 0.1 of the 250 m³
        {23, 5, 0, 0},     // outdoor air warmer than the 22 °C it should cool towards
        {15, 5, 20, 0},    // supply air not that much cooler than the room
    };
    for (const auto& c : cases) {
        const CEnergiResultat hour = ForcedHour(c.outdoor, true, c.spareAirChanges, c.roomSupplyDiff);
        const CEnergiResultat unforced = ForcedHour(c.outdoor, false, c.spareAirChanges, c.roomSupplyDiff);
        EXPECT_NEAR(hour.m_airFlow1 * kLitresPerSecond, kUnitFlow + c.extraFlow, 1e-9) << c.outdoor;
        EXPECT_NEAR(hour.m_airFlow2 * kLitresPerSecond, kUnitFlow + c.extraFlow, 1e-9) << c.outdoor;
        EXPECT_NEAR(1000 * (hour.m_electricitySupplyInletFan - unforced.m_electricitySupplyInletFan),
                    c.extraFlow * kFanPower, 1e-9);
        EXPECT_NEAR(1000 * (hour.m_electricitySupplyExhaustFan - unforced.m_electricitySupplyExhaustFan),
                    c.extraFlow * kFanPower, 1e-9);
    }

    // With room to spare, the extra air holds the room at the temperature that it cools towards.
    EXPECT_NEAR(ForcedHour(15, true, 5, 0).m_averageTemperature, 22, 0.1);
}

}  // namespace
}  // namespace qel::test

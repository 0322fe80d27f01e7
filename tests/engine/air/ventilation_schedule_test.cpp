#include "engine/air/ventilation_schedule.h"

#include <gtest/gtest.h>

#include "support/calculated_house.h"

namespace qel::test {
namespace {

class VentilationScheduleTest : public testing::Test {
protected:
    VentilationScheduleTest() {
        MakeWeatherSteady(*house, {.temperature = 0});
        house.SetFlows(4, 4);  // 1000 m³/h
    }
    VentilationTotals Totals(int hourIndex = 0) {
        VentilationSchedules schedules;
        schedules.ExpandVentilationSchedules(*house, nullptr);
        return schedules.m_totals[hourIndex];
    }

    static constexpr double kFanPower = 1000. / 3600 * 250 / 0.4;  // W, each
    CalculatedHouse house;
};

TEST_F(VentilationScheduleTest, FlowsFollowTheProjectsUnitAndTheOutdoorTemperature) {
    using enum AirFlowUnit;
    house.Control().m_flowAdjustment = true;
    house.Control().m_flowLine = {0.25, -10, 1, 20};  // 0.5 at 0 °C
    for (const auto& [unit, flow] : {std::pair{AirChangesPerHour, 500.},
                                     {LitresPerSecond, 7.2},
                                     {CubicMetresPerHour, 2.},
                                     {LitresPerSecondAndArea, 720.},
                                     {CubicMetresPerHourAndArea, 200.}}) {
        house->m_energyUnit = unit;
        EXPECT_NEAR(Totals().outdoorFlows.supply, flow, 1e-9);
    }
}

TEST_F(VentilationScheduleTest, PeriodsAddUpAndReplaceTheWholeYearOnes) {
    house->m_hourSets.back().m_days[0] = {{.m_wholeYear = true, .m_supplyFlow = 8},
                                          {.m_firstWeek = 1, .m_lastWeek = 1, .m_endHour = 2, .m_supplyFlow = 1},
                                          {.m_firstWeek = 1, .m_lastWeek = 1, .m_endHour = 1, .m_supplyFlow = 2}};
    EXPECT_EQ(Totals(0).outdoorFlows.supply, 750);
    EXPECT_EQ(Totals(1).outdoorFlows.supply, 250);
    EXPECT_EQ(Totals(2).outdoorFlows.supply, 2000);
}

TEST_F(VentilationScheduleTest, LockedSharesStayInTheZoneWhileTheFansMoveAllTheAir) {
    const struct {
        bool recoveryLocked, recirculationLocked;
        double recirculation, outdoorFlow, returnedFanShare;
    } cases[] = {
        {false, false, 30, 1000, 0}, {true, false, 30, 200, 0.8}, {false, true, 30, 700, 0.3},
        {true, true, 30, 140, 0.86}, {false, true, 100, 0, 0},
    };
    for (const auto& c : cases) {
        CReglerData& control = house.Control();
        control.m_recirculation = true;
        control.m_recirculationLine = {c.recirculation, 0, c.recirculation, 0};
        control.m_recoveryLockedEfficiency = c.recoveryLocked;
        control.m_recirculationLockedEfficiency = c.recirculationLocked;
        const VentilationTotals totals = Totals();
        EXPECT_NEAR(totals.outdoorFlows.supply, c.outdoorFlow, 1e-9);
        EXPECT_NEAR(totals.outdoorFlows.exhaust, c.outdoorFlow, 1e-9);
        EXPECT_NEAR(totals.returnedFanHeat, c.returnedFanShare * kFanPower, 1e-9);
        EXPECT_NEAR(totals.supplyFanPower, kFanPower, 1e-9);
    }
}

TEST_F(VentilationScheduleTest, ALockedUnitWithoutBothFlowsKeepsNothing) {
    house.Control().m_recoveryLockedEfficiency = true;
    for (const auto& [supply, exhaust] : {std::pair{0., 0.}, {0., 1.}, {1., 0.}}) {
        house.SetFlows(supply, exhaust);
        EXPECT_EQ(Totals().outdoorFlows.supply, 250 * supply);
        EXPECT_EQ(Totals().outdoorFlows.exhaust, 250 * exhaust);
    }
}

TEST_F(VentilationScheduleTest, AirTakenFromANeighbourBringsItsShareOfTheNeighboursWarmthAndMoisture) {
    MakeWeatherSteady(*house, {.temperature = 0, .relativeHumidity = 50});
    const double outdoorMoisture = house->m_outdoorMoisture[0];
    house->m_borderSupplyAirShares = {{.zone = 0, .share = 30}};
    CQEL02Data master;
    master.m_neighbourTemperatures = {InAllHours(20)};
    master.m_neighbourTemperatures2 = {InAllHours(8)};

    const AirState mixed = MixedOutdoorAir(*house, &master, 5);
    EXPECT_NEAR(mixed.temperature, 6, 1e-12);
    EXPECT_NEAR(mixed.moisture, 0.7 * outdoorMoisture + 0.3 * 8, 1e-12);

    // Only a unit that is set to take such air gets its warmth, counted for air at 20 °C; its moisture is booked
    // where the room's moisture balance takes it in.
    const double density = 1.29 * 273 / 293;  // kg/m³
    for (const bool fromNeighbour : {false, true}) {
        house.Control().m_supplyAirFromOtherZones = fromNeighbour;
        VentilationSchedules schedules;
        schedules.ExpandVentilationSchedules(*house, &master);
        const VentilationTotals& totals = schedules.m_totals[5];
        EXPECT_NEAR(totals.neighbourHeat, fromNeighbour ? density / 3.6 * 1000 * 6 : 0, 1e-9);
    }
}

TEST_F(VentilationScheduleTest, OnlyUnrecoveredExhaustAirFeedsAHeatPump) {
    house.Control().m_exhaustAirHeatPump = true;
    EXPECT_EQ(Totals().exhaustAirToHeatPump, 0);
    house.Control().m_recovery = false;
    EXPECT_EQ(Totals().exhaustAirToHeatPump, 1000);
    house.Control().m_recirculation = true;
    EXPECT_EQ(Totals().exhaustAirToHeatPump, 0);
}

}  // namespace
}  // namespace qel::test

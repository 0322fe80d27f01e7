/*
 * Calculates a house for a few days at a time and checks its hourly results or the error codes it
 * leaves. The arrow of CalculatedHouse reaches the model, whose fields have to be set before
 * Calculate(first, last) runs. Calculate warms the house up over days that give no results, then
 * writes 24 entries for each day of the period. When it fails it returns false and leaves its
 * reason as a record in the model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/calculated_house.h"

namespace qel::test {
namespace {

TEST(HourLoop, TheWarmUpRepeatsTheFirstDayAndLeavesNoRecords) {
    CalculatedHouse house, afterFrost;
    // The ground would remember the frost, so the floor is over open air.
    for (CalculatedHouse* h : {&house, &afterFrost}) (*h)->m_buildingParts.back().m_boundaryType = BoundaryType::Floor;
    // Only this house has frost before the period. Equal heating sums then show that the warm-up
    // uses the weather of day 100 and not that of the days which really precede it.
    std::fill_n(afterFrost->m_outdoorTemperature.begin(), HourIndex(99, 24), -30);
    ASSERT_TRUE(house.Calculate(100, 101));
    ASSERT_TRUE(afterFrost.Calculate(100, 101));

    const auto& hours = house->m_hourResults;
    ASSERT_EQ(hours.size(), 48);
    EXPECT_EQ(std::pair(hours.front().m_day, hours.front().m_hour), std::pair(100, 1));
    EXPECT_EQ(std::pair(hours.back().m_day, hours.back().m_hour), std::pair(101, 24));
    EXPECT_NEAR(afterFrost.Sum(&CEnergiResultat::m_heating), house.Sum(&CEnergiResultat::m_heating), 0.001);

    // A repeated day has come to rest: the mass ends it as warm as it began it.
    EXPECT_NEAR(hours[23].m_heatStorage, 0, 0.05);
}

// A house that overheats within its first hours shows how much of the warm-up runs.
TEST(HourLoop, APeriodThatEndsBeforeItBeginsIsWarmedUpOnlyUpToItsEnd) {
    // The warm-up takes 15 days, 85 to 99 for a period that begins on day 100. A period ending on
    // day 84 leaves nothing to simulate and succeeds without results. One ending on day 85 runs
    // into the warm-up, where the house overheats with code 150.
    for (const auto& [lastDay, simulated] : {std::pair{84, false}, {85, true}, {99, true}}) {
        CalculatedHouse house;
        house.Use() = {.m_name = "home", .m_maxTemperature = 1000, .m_person = 1000};
        EXPECT_EQ(house.Calculate(100, lastDay), !simulated) << lastDay;
        EXPECT_EQ(Codes(house->m_errorRecords), simulated ? std::vector{150} : std::vector<int>{}) << lastDay;
        EXPECT_TRUE(house->m_hourResults.empty());
    }
}

TEST(HourLoop, SetPointsGiveWayBeyondTheDesignTemperatures) {
    // Beyond a design temperature the set point moves degree for degree: -23 lies 3 below -20, so
    // 21 becomes 18, and 34 lies 4 above 30, so 27 becomes 31.
    for (const auto& [outdoor, room] : {std::pair{-15., 21.}, {-23., 18.}, {28., 27.}, {34., 31.}}) {
        CalculatedHouse house;
        MakeWeatherSteady(*house, {.temperature = outdoor, .relativeHumidity = 30});
        house->m_designHeatingMin = -20;
        house->m_designCoolingMax = 30;
        house.Use().m_process = 8;
        ASSERT_TRUE(house.Calculate(10, 10));
        EXPECT_NEAR(house->m_hourResults.back().m_averageTemperature, room, 1e-9) << outdoor;
    }
}

TEST(HourLoop, HotWaterNeedsItsDemandAndLossesLessWhatIsReclaimed) {
    CalculatedHouse house;
    MakeWeatherSteady(*house, {.temperature = -10});
    house.MakeDry();
    house->m_hotWaterTemperature = 60;
    house->m_hotWaterRecoveryEfficiency = 25;
    house->m_hotWaterInternalLoss = 2;
    house->m_hotWaterExternalLoss = 1;
    ASSERT_TRUE(house.Calculate(10, 10));

    const CEnergiResultat& hour = house->m_hourResults.back();
    EXPECT_NEAR(hour.m_sewerHeatexchange, 0.050, 1e-12);
    // A quarter of the 200 W is reclaimed, which leaves 150. Losses are 2 W/K times 60 - 21 = 39 K
    // indoors and 1 W/K times 60 + 10 = 70 K outdoors, 298 W in all, while the results are in kW.
    EXPECT_NEAR(hour.m_heatingHotw, (200 - 50 + 2 * 39 + 1 * 70) / 1000., 1e-12);
    house.ExpectEveryHourToBalance();
}

TEST(HourLoop, APhonyLimitOnlyMovesHeatToAnotherColumn) {
    CalculatedHouse plain, phony;
    phony->m_heaterPhony = true;
    phony->m_heaterPowerConstraint = 500;
    ASSERT_TRUE(plain.Calculate(10, 10) && phony.Calculate(10, 10));

    const CEnergiResultat& hour = phony->m_hourResults.front();
    // The limit caps the three heating columns at 500 W together, and the rest is booked as
    // passive heating. The room still gets all its heat, so both columns add up to the heating of
    // the plain house.
    EXPECT_NEAR(hour.m_heatingRoom + hour.m_heatingVent + hour.m_heatingHotw, 0.5, 1e-12);
    EXPECT_NEAR(hour.m_heating + hour.m_passiveHeating, plain->m_hourResults.front().m_heating, 1e-12);

    // 100 kW is out of this house's reach, so nothing may be moved.
    phony->m_heaterPowerConstraint = 1e5;
    ASSERT_TRUE(phony.Calculate(10, 10));
    EXPECT_EQ(phony->m_hourResults.back().m_heating, plain->m_hourResults.back().m_heating);
    EXPECT_EQ(phony->m_hourResults.back().m_passiveHeating, 0);
}

TEST(HourLoop, DaysOutsideTheYearAreRefused) {
    // Both days have to lie within 1 to 365. A period that ends before it begins is accepted
    // inside the year, but 366, 365 is refused for its first day.
    for (const auto& [first, last] : {std::pair{0, 1}, {365, 366}, {366, 365}}) {
        CalculatedHouse house;
        EXPECT_FALSE(house.Calculate(first, last));
        EXPECT_EQ(Describe(house->m_errorRecords), "152");
    }
}

// Each combination of the four switches, with balanced, lopsided and missing flows, over a spring day and a hot one.
TEST(HourLoop, EveryKindOfUnitKeepsTheEnergyBalance) {
    const std::pair<double, double> flows[] = {{1, 1}, {1, 0.6}, {0.6, 1}, {0, 0.5}, {0.5, 0}, {0, 0}};
    // Bits 0 to 3 are the switches and bit 4 chooses between 40 and 100 for recirculation. Kind 21
    // = 1 + 4 + 16, for instance, has recovery with locked efficiency and 100. Six flow pairs make
    // it 192 runs.
    for (int kind = 0; kind < 32; ++kind) {
        for (const auto& [supply, exhaust] : flows) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", flows " << supply << " " << exhaust);
            static const CReglerData kTreating{.m_recoveryLine = {70, 0, 70, 0},
                                               .m_preheatSupplyAir = true,
                                               .m_preheatLine = {18, 0, 18, 0},
                                               .m_coolingSupplyAir = true,
                                               .m_coolingLine = {22, 0, 22, 0},
                                               .m_coolRecoveryVent = true,
                                               .m_coolRecoveryRoom = true};
            CalculatedHouse house;
            // The assignment yields the house's own control, so the changes below do not reach the
            // shared kTreating.
            CReglerData& control = house.Control() = kTreating;
            control.m_recovery = kind & 1;
            control.m_recirculation = kind & 2;
            control.m_recoveryLockedEfficiency = kind & 4;
            control.m_recirculationLockedEfficiency = kind & 8;
            const double recirculation = kind & 16 ? 100 : 40;
            control.m_recirculationLine = {recirculation, 0, recirculation, 0};
            // Day 101 is set to 33 degrees throughout, so that the same run meets cooling after
            // the spring weather of day 100.
            std::fill_n(house->m_outdoorTemperature.begin() + HourIndex(101, 1), 24, 33);
            house.SetFlows(supply, exhaust);
            house.MakeDry();
            ASSERT_TRUE(house.Calculate(100, 101)) << Describe(house->m_errorRecords);
            house.ExpectEveryHourToBalance();
        }
    }
}

TEST(HourLoop, AHairMoreSupplyThanExhaustInALockedUnitChangesNothing) {
    const auto infiltration = [](double supply) {
        CalculatedHouse house;
        house.Control().m_recoveryLockedEfficiency = true;
        house.Control().m_recoveryLine = {95, 0, 95, 0};
        house.SetFlows(supply, 0.5);
        EXPECT_TRUE(house.Calculate(10, 10));
        return house.Sum(&CEnergiResultat::m_infiltration);
    };
    // Supply exceeds exhaust by 0.02 % here. A calculation that jumped where one flow passes the
    // other would push the ratio away from 1.
    EXPECT_NEAR(infiltration(0.5001) / infiltration(0.5), 1, 0.001);
}

TEST(HourLoop, WhatCannotBeCalculatedStopsWithItsCode) {
    // Being constexpr, these two can be read by lambdas without a capture, and only lambdas
    // without a capture convert to the plain function pointer in the table.
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    using House = CalculatedHouse;
    // Each change must lead to exactly one code and no hour results. A density of 0.1 takes away
    // nearly all the mass that stores heat; the opposite loads of persons drive the room out of
    // range upwards and downwards.
    const struct {
        int code;
        void (*change)(House&);
    } cases[] = {
        {88, [](House& h) { std::ranges::for_each(h->m_materials, [](auto& m) { m.m_density = 0.1; }); }},
        {150, [](House& h) { h.Use() = {.m_name = "home", .m_maxTemperature = 1000, .m_person = 1000}; }},
        {151, [](House& h) { h.Use() = {.m_name = "home", .m_minTemperature = -1000, .m_person = -1000}; }},
        {9, [](House& h) { h.Use().m_person = kNan; }},
        {9, [](House& h) { h.Use().m_hotWater = 1e307; }},            // overflows without touching the room
        {9, [](House& h) { h.Use().m_maxTemperature = kInfinity; }},  // only the hour's upper limit is infinite
        {149, [](House& h) { h->m_ventilationUnits[0].m_controlIndex = kNoIndex; }},
    };
    for (const auto& [code, change] : cases) {
        House house;
        change(house);
        EXPECT_FALSE(house.Calculate(10, 10)) << code;
        EXPECT_EQ(Codes(house->m_errorRecords), std::vector{code});
        EXPECT_TRUE(house->m_hourResults.empty());
    }
}

}  // namespace
}  // namespace qel::test

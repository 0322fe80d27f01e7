/*
 * Tests the hours that are calculated in sub-steps because a shading control reacts within them.
 * Most tests run two houses that differ in one respect over the same spring days and compare their
 * hourly results or sums. The others check that the energy balance closes and that a failure
 * within an hour ends the calculation there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/calculated_house.h"

namespace qel::test {
namespace {

constexpr int kFirstDay = 100, kLastDay = 130;  // spring, when the sun lifts the room off its set point

/// Opaque once the room is warmer than `roomTemperature`.
CSolskyddsData Blind(double roomTemperature) {
    return {.m_transmittanceConditions = {.m_minRoomTemp = roomTemperature, .m_constrainRoomTemp = true}};
}

TEST(ControlledStep, ABlindActsWithinTheHourInWhichTheRoomPassesItsThreshold) {
    CalculatedHouse bare, shaded;
    shaded.Shade(Blind(22));
    ASSERT_TRUE(bare.Calculate(kFirstDay, kLastDay) && shaded.Calculate(kFirstDay, kLastDay));

    int partlyShaded = 0;
    for (size_t i = 0; i < bare->m_hourResults.size(); ++i) {
        const double sun = bare->m_hourResults[i].m_solarRadiationThroughWindows;
        if (sun == 0) continue;
        // The blind is either open or opaque in each of an hour's six sub-steps, so the sun that
        // gets through is a whole number of sixths. If it closes after four of them, 4 / 6 of the
        // bare house's sun remains.
        const double sixths = 6 * shaded->m_hourResults[i].m_solarRadiationThroughWindows / sun;
        ASSERT_NEAR(sixths, std::round(sixths), 1e-9) << i;
        // Counts hours with one to five open sub-steps, in which the blind moved during the hour.
        partlyShaded += sixths > 0.5 && sixths < 5.5;
    }
    EXPECT_GT(partlyShaded, 10);
}

TEST(ControlledStep, ControlsThatNeverReactLeaveTheSingleStep) {
    CalculatedHouse bare, shaded;
    shaded.Shade(Blind(50));
    ASSERT_TRUE(bare.Calculate(kFirstDay, kLastDay) && shaded.Calculate(kFirstDay, kLastDay));
    // The room never reaches 50 °C. Dividing the hours anyway would shift the sum by more than the
    // few last digits that this comparison allows.
    EXPECT_DOUBLE_EQ(shaded.Sum(&CEnergiResultat::m_heating), bare.Sum(&CEnergiResultat::m_heating));
}

TEST(ControlledStep, TheSunThatIsBookedIsTheSunThatActedAlsoAfterTrials) {
    for (const bool limited : {false, true}) {
        CalculatedHouse house;
        house.MakeDry();
        // Without power the room stays below the threshold in hours whose unlimited trial passes it.
        house.Shade(Blind(limited ? 20.5 : 22));
        // The power of 0 below counts only when this is set, so the first pass has an unlimited
        // heater.
        house->m_heaterConstrainPower = limited;
        house->m_heaterPowerConstraint = 0;
        ASSERT_TRUE(house.Calculate(kFirstDay, kLastDay));
        // Booking the sun of a discarded trial, with the blind in another position, would leave a
        // gap in the balance.
        house.ExpectEveryHourToBalance();
    }
}

TEST(ControlledStep, AShutterInsulatesInSubStepsToo) {
    CalculatedHouse betterGlass, shuttered;
    CSolskyddsData shading = Blind(22);
    betterGlass.Window().m_uValue = 0.4;
    // Shaded before the U-value is added to `shading`, so this house has only the blind, which
    // brings about the same sub-steps in both houses.
    betterGlass.Shade(shading);
    shading.m_uValue = 0.4;
    // The outdoor temperature is never below -99 °C, so the shutter is always closed and must
    // equal a window with a U-value of 0.4.
    shading.m_uValueConditions = {.m_minOutdoorTemp = -99, .m_constrainOutdoorTemp = true};
    shuttered.Shade(shading);
    ASSERT_TRUE(betterGlass.Calculate(kFirstDay, kLastDay) && shuttered.Calculate(kFirstDay, kLastDay));
    EXPECT_NEAR(shuttered.Sum(&CEnergiResultat::m_transmission), betterGlass.Sum(&CEnergiResultat::m_transmission),
                0.01);
}

TEST(ControlledStep, LeaksThatCloseWithinAnHourStopAnExhaustFanInThatHour) {
    CalculatedHouse house;
    MakeWeatherSteady(*house, {.temperature = 15});
    // The one sunny hour of the day, whose light closes the shading and with it the last leaks.
    house->m_solarRadiation[HourIndex(173, 12)] = 800;
    for (CVaggardata& wall : house->m_wallParts) wall.m_infiltration = 0;
    // With tight walls and no supply air, the exhaust fan depends on the leakage of the window.
    house.SetFlows(0, 0.5);
    house.Shade({.m_leakageConditions = {
                     .m_minRoomTemp = 99, .m_constrainRoomTemp = true, .m_minSolar = 10, .m_constrainSolar = true}});

    EXPECT_FALSE(house.Calculate(172, 173));
    EXPECT_EQ(Describe(house->m_errorRecords), "8");
    // All of day 172 and the first 11 hours of day 173: the hour that fails leaves no result.
    EXPECT_EQ(house->m_hourResults.size(), 24 + 11);
}

}  // namespace
}  // namespace qel::test

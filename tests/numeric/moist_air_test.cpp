/*
 * Compares the moist air functions with an independent vapour pressure formula, with each other
 * and with known wet bulb temperatures. Moisture is in g per kg of moist air, not of dry air.
 * Searches that find nothing are expected to return 0.
 */
#include "numeric/moist_air.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qel {
namespace {

/// g per kg of moist air at saturation by Magnus' formula, over ice below 0 °C.
double MagnusMoisture(double t) {
    const double vapour = 6.112 * std::exp(t < 0 ? 22.46 * t / (272.62 + t) : 17.62 * t / (243.12 + t));
    return 622 * vapour / (1000 - 0.378 * vapour);
}

TEST(MoistAir, FitsFollowTheVapourPressureCurveAndEachOther) {
    for (double t = -25; t <= 48; t += 0.5) {
        EXPECT_NEAR(SaturationMoisture(t) / MagnusMoisture(t), 1, 0.025) << t;
        EXPECT_NEAR(DewPointFromMoisture(SaturationMoisture(t)), t, 0.35) << t;
    }
    // 14.88 g belong to 1 kg of dry air, thus to 1.01488 kg of moist air. Half of the quotient is
    // the content at 50 % humidity.
    EXPECT_NEAR(MoistureContent(20, 50), 14.88 / 1.01488 / 2, 1e-12);
}

TEST(MoistAir, SaturationIsContinuousBetweenItsBands) {
    for (double t = -20; t <= 40; t += 10) EXPECT_NEAR(SaturationMoisture(t - 1e-9), SaturationMoisture(t), 1e-7) << t;
}

TEST(MoistAir, WetBulbMatchesThePsychrometricChart) {
    EXPECT_NEAR(WetBulbTemperature(20, MoistureContent(20, 50)), 13.8, 0.2);
    EXPECT_NEAR(WetBulbTemperature(35, MoistureContent(35, 20)), 18.9, 0.5);
}

TEST(MoistAir, WetBulbOfSaturatedAirIsItsTemperatureAlsoAtWholeDegrees) {
    for (double t = -25; t <= 45; t += 0.5) EXPECT_NEAR(WetBulbTemperature(t, SaturationMoisture(t)), t, 0.02) << t;
}

TEST(MoistAir, SearchOutsideItsRangeGivesZero) {
    const double enthalpy = Enthalpy(20, SaturationMoisture(20));
    // Saturated air at 20 °C holds less heat than any in the range from 23 to 30 °C, and more than
    // any from 10 to 17 °C.
    EXPECT_EQ(SaturationTemperatureAtEnthalpy(enthalpy, 23, 30), 0);
    EXPECT_EQ(SaturationTemperatureAtEnthalpy(enthalpy, 10, 17), 0);
    // NaN fails every ordered comparison, so a search that ends on one needs a way out here.
    for (const double absurd : {1e308, -1e308, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_EQ(WetBulbTemperature(absurd, 5), 0) << absurd;
    }
}

}  // namespace
}  // namespace qel

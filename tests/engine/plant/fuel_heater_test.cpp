/*
 * Checks the fuel and fan electricity of a heater for one hour, at part load, at rest and outside
 * the range of its efficiency curve.
 */
#include "engine/plant/fuel_heater.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

constexpr FuelHeater kBoiler{.m_fuelHeaterPower = 10000,
                             .m_fuelHeaterEfficiency = 85,
                             .m_fuelHeaterCirculationFanPower = 100,
                             .m_fuelHeaterDraftFanPower = 40};

TEST(FuelHeater, MeetsIndependentFigures) {
    const FuelUse use = FuelHeaterHour(kBoiler, 5000);
    // The circulation fan's 49.83 counts as heat, so the burner supplies 4950.17 at an efficiency
    // of about 0.856, slightly above the rated 0.85.
    EXPECT_NEAR(use.fuel, 5785.93, 0.01);
    EXPECT_NEAR(use.circulationFan, 49.83, 0.01);
    EXPECT_NEAR(use.draftFan, 19.93, 0.01);
}

TEST(FuelHeater, UsesNothingWhenIdle) {
    const FuelUse use = FuelHeaterHour(kBoiler, 0);
    EXPECT_EQ(use.fuel + use.circulationFan + use.draftFan, 0);
}

TEST(FuelHeater, WorksAsRatedOffItsCurve) {
    FuelHeater unrated = kBoiler;
    unrated.m_fuelHeaterPower = 0;
    const std::pair<FuelHeater, double> cases[] = {{kBoiler, 32000}, {kBoiler, 50000}, {unrated, 150}, {unrated, 5000}};
    for (const auto& [heater, demand] : cases) {
        const FuelUse use = FuelHeaterHour(heater, demand);
        // Demand is not cut to the rated power: 32000 less the fan's 100 is 31900, and 31900 /
        // 0.85 = 37529.
        EXPECT_DOUBLE_EQ(use.fuel, (demand - 100) / 0.85);
        EXPECT_EQ(use.draftFan, 40);
    }
    // The fan's heat alone exceeds 60, and the fuel stops at zero instead of turning negative.
    EXPECT_EQ(FuelHeaterHour(unrated, 60).fuel, 0);
    EXPECT_EQ(FuelHeaterHour(FuelHeater{}, 60).fuel, 60);
}

}  // namespace
}  // namespace qel

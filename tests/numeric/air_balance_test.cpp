/*
 * Checks FixedPower against the library's pow, and the solver that finds the zone pressure at
 * which inflow and outflow balance. A test describes openings and fans, lets ApplyWindAndStack add
 * the outdoor pressures where it needs them, and then solves. The expected values come from closed
 * formulas.
 */
#include "numeric/air_balance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/fixed_power.h"

namespace qel {
namespace {

TEST(FixedPower, AgreesWithPowEverywhere) {
    const FixedPower power(0.65);
    for (double x = 1e-13; x < 1e13; x *= 1.0017) ASSERT_NEAR(power(x) / std::pow(x, 0.65), 1, 1e-15) << x;
    EXPECT_EQ(power(0), 0);
    EXPECT_TRUE(std::isnan(power(std::nan(""))));
}

TEST(AirBalance, FanTestGivesThePowerLawAndALineBelowOnePascal) {
    for (const double exponent : {0.5, 0.65}) {
        const std::vector<Opening> leak = {{.flowExponent = exponent, .conductance = FlowCoefficient(800, exponent)}};
        const AirBalance blower = SolveAirBalance(leak, 1, {.exhaust = 800}, 0);
        EXPECT_TRUE(blower.converged);
        EXPECT_NEAR(blower.zonePressure, -50, 0.01);
        // Below 1 Pa the flow is conductance times pressure, so a quarter of the conductance needs
        // 0.25 Pa whatever the exponent.
        EXPECT_NEAR(SolveAirBalance(leak, 1, {.supply = leak[0].conductance / 4}, 0).zonePressure, 0.25, 1e-9);
    }
}

TEST(AirBalance, StackEffectPutsTheNeutralLevelHalfWayUpAUniformWall) {
    for (const double difference : {20.0, -20.0}) {
        std::vector<Opening> wall = {{.lowestLevel = 0, .highestLevel = 10, .flowExponent = 0.65, .conductance = 100}};
        ApplyWindAndStack(wall, 0, difference);
        const AirBalance balance = SolveAirBalance(wall, 1, {}, 0);
        EXPECT_NEAR(balance.zonePressure, -5 * 0.043 * difference, 1e-3);
        // The upper half of the wall has a conductance of 50, and the pressure across it grows
        // evenly from 0 to 4.3 Pa. The mean of p^0.65 over that range is 4.3^0.65 / 1.65.
        EXPECT_NEAR(balance.outflow / (50 * std::pow(4.3, 0.65) / 1.65), 1, 0.005);
    }
}

TEST(AirBalance, CrossWindThroughTwoHolesConvergesFromAnywhere) {
    std::vector<Opening> holes = {{.flowExponent = 0.5, .conductance = 100, .windCoefficient = 0.7},
                                  {.flowExponent = 0.5, .conductance = 100, .windCoefficient = -0.5}};
    ApplyWindAndStack(holes, 10, 0);
    // The wind coefficients differ by 1.2, and equal holes share that evenly: 0.6 * 60.2 = 36.1 Pa
    // across each, which gives a flow of about 601.
    const double expected = 100 * std::sqrt(0.6 * 1.2047 * 10 * 10 / 2);
    for (const double start : {0.0, 5000.0, -5000.0}) {
        const AirBalance balance = SolveAirBalance(holes, 1, {}, start);
        EXPECT_TRUE(balance.converged) << start;
        EXPECT_NEAR(balance.inflow / expected, 1, 0.005) << start;
    }
}

TEST(AirBalance, SealedZoneNeedsBalancedFans) {
    EXPECT_TRUE(SolveAirBalance({}, 1, {100, 100}, 0).converged);
    EXPECT_FALSE(SolveAirBalance({}, 1, {100, 120}, 0).converged);
}

}  // namespace
}  // namespace qel

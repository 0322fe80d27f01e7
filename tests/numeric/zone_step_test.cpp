/*
 * Checks one-hour steps of a zone's heat balance, with the air either joined to the inner mass or
 * as a node of its own. Step feeds the resulting temperatures into the next step, and Settle
 * repeats this until the start no longer matters, so that steady results can be compared with sums
 * done by hand. The outdoor temperature is 0 unless a test sets another.
 */
#include "numeric/zone_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qel {
namespace {

// Limits so wide that neither heating nor cooling sets in.
constexpr Thermostat kFloating{-1000, 1000};

/// The parameter is the air's heat capacity: one that leaves two nodes, and one that gives three.
class ZoneStepTest : public testing::TestWithParam<double> {
protected:
    ZoneStep Step(const Thermostat& thermostat) {
        const ZoneStep step = StepZone(m_network, m_state, m_loads, thermostat, 3600);
        m_state = step.temperatures;
        return step;
    }

    ZoneStep Settle(const Thermostat& thermostat) {
        for (int hour = 0; hour < 5000; ++hour) Step(thermostat);
        return Step(thermostat);
    }

    // The wall path conducts 1 / (0.002 + 0.001 + 0.016 + 0.001) = 50 W/K, the windows 20 and the air 30.
    ZoneNetwork m_network{0.002, 0.001, 0.016, 0.001, GetParam(), 5e6, 2e6};
    // The outflow carries 0.3 * 100 = 30 W/K. The exhaust fan takes 18 of these and leaves 12 to
    // infiltration.
    ZoneLoads m_loads{.windowConductance = 20, .airHeatCapacity = 0.3, .outflow = 100, .exhaustFlow = 60};
    ZoneTemperatures m_state{20, 15, 5};
};

INSTANTIATE_TEST_SUITE_P(TwoAndThreeNodes, ZoneStepTest, testing::Values(3e5, 2e7));

TEST_P(ZoneStepTest, SteadyWeatherLosesConductanceTimesTemperatureDifference) {
    m_loads.equivalentOutdoorTemperature = 4;
    m_loads.airGain = 9;
    m_loads.exhaustFanPower = 25;
    const ZoneEnergies energies = Settle({20, 26}).energies;
    // The walls see the equivalent temperature of 4, hence 16 K, but the windows and the air see
    // 0, hence 20 K.
    EXPECT_NEAR(energies.transmission, 50 * 16 + 20 * 20, 1e-6);
    EXPECT_NEAR(energies.infiltration, 12 * 20, 1e-6);
    EXPECT_NEAR(energies.ventilation, 18 * 20 + 25, 1e-6);
    // 1200 W of transmission, 240 of infiltration and 360 of ventilation make 1800. The fan's 25 W
    // count as ventilation energy but need no heating.
    EXPECT_NEAR(energies.heating, 1800 - 9, 1e-6);
    EXPECT_EQ(energies.cooling, 0);
}

TEST_P(ZoneStepTest, StarGainDividesByTheResistancesOnItsTwoSides) {
    m_loads.starGain = 1000;
    // Of 0.020 K/W from the room to the outside, 0.018 lie beyond the star.
    EXPECT_NEAR(Settle({0, 0}).energies.cooling, 900, 1e-6);
    // The 900 W that reach the room leave it through 50 + 20 + 30 = 100 W/K.
    EXPECT_NEAR(Settle(kFloating).temperatures.room, 900.0 / 100, 1e-6);
}

TEST_P(ZoneStepTest, LimitedPowerLetsTheRoomDrift) {
    const ZoneStep cold = Settle({.minTemperature = 20, .maxTemperature = 26, .heatingLimit = 500});
    EXPECT_NEAR(cold.energies.heating, 500, 1e-9);
    EXPECT_NEAR(cold.temperatures.room, 5, 1e-6);

    m_loads.airGain = 4000;
    const ZoneStep warm = Settle({.minTemperature = 20, .maxTemperature = 26, .coolingLimit = 1000});
    EXPECT_NEAR(warm.energies.cooling, 1000, 1e-9);
    // 4000 W of gains less 1000 W of cooling leave 3000 W for 100 W/K, hence 30 degrees.
    EXPECT_NEAR(warm.temperatures.room, 30, 1e-6);
}

TEST_P(ZoneStepTest, SealedZoneStoresOrConductsAllItsGains) {
    m_loads = {.airGain = 700, .starGain = 300};
    const ZoneTemperatures start = m_state;
    const ZoneStep step = Step(kFloating);
    // With two nodes the air's heat capacity follows the inner mass, with three it follows the
    // room.
    const double airRise = GetParam() > 1e6 ? m_state.room - start.room : m_state.inner - start.inner;
    const double stored = (GetParam() * airRise + 5e6 * (m_state.inner - start.inner)) / 3600;
    // Heat that goes into the outer mass already counts as transmission, so that mass is missing
    // from the stored heat.
    EXPECT_NEAR(stored + step.energies.transmission, 1000, 1e-6);
}

TEST_P(ZoneStepTest, LightOuterMassIsRaisedButLightInnerMassStopsTheStep) {
    m_network.m_outerHeatCapacity = 1;
    EXPECT_TRUE(Step(kFloating).stable);
    // The step writes the raised capacity back into the network. The outer node is joined by 1 /
    // 0.016 = 62.5 and 1 / 0.001 = 1000 W/K.
    EXPECT_NEAR(m_network.m_outerHeatCapacity, 362 * (62.5 + 1000), 1e-6);

    m_network.m_innerHeatCapacity = 359 * (1 / 0.003 + 62.5);
    const double before = m_state.room;
    EXPECT_FALSE(Step(kFloating).stable);
    // Step has stored the returned temperatures even here, so a refused step must hand back those
    // it was given.
    EXPECT_EQ(m_state.room, before);
}

}  // namespace
}  // namespace qel

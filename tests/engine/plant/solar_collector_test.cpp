/*
 * Tests a solar collector together with its storage tank, hour by hour. Each call of
 * SolarCollectorHour turns sunlight into heat, takes losses and demand from the tank and leaves a
 * new tank temperature for the next call, so results depend on the hours run before. The fixture
 * supplies the model and the collector type; tests change them first and then build a collector,
 * often through Charged, which starts again from a cold tank.
 */
#include "engine/plant/solar_collector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/plant.h"

namespace qel {
namespace {

// 0.4 m³ of water at 1160 Wh per m³ and kelvin, or 464 Wh/K.
constexpr double kTankCapacity = 0.4 * 1160;  // Wh/K
constexpr int kEquinox = 81;
constexpr CurrentHour kNoon{.m_day = kEquinox, .m_hour = 12, .m_outdoorTemperature = 10, .m_globalRadiation = 1000};
constexpr CurrentHour kNight{.m_day = kEquinox, .m_hour = 1, .m_outdoorTemperature = 0};

class SolarHeat : public testing::Test {
protected:
    SolarHeat() { model.m_latitude = 45; }

    /// A collector whose tank has had that many hours of full sun.
    SolarCollector Charged(int hours) {
        SolarCollector collector(model);
        // No heat is drawn, so all the sun's gain stays in the tank apart from its losses.
        for (int hour = 0; hour < hours; ++hour) collector.SolarCollectorHour(kNoon, 0, 0, 20);
        return collector;
    }

    std::unique_ptr<CQEL02Data> storage = std::make_unique<CQEL02Data>();
    CQEL02Data& model = *storage;
    CSolarCollectData& type = test::UseSolarCollector(model);
};

TEST_F(SolarHeat, ClearNoonByHand) {
    // The sun stands at 45°, square on the collector.
    const double beam = 1071 * std::exp(-0.109 * std::sqrt(2));
    const double diffuse = 100.337 * (1.3 + 1) / std::sqrt(2);
    const double absorbed = (beam * 0.789 + diffuse * 0.61) * 0.8 / 0.76;

    const SolarOutput output = SolarCollector(model).SolarCollectorHour(kNoon, 0, 0, 20);
    const double collected = output.collectedHeat / 8;
    // The loss depends on how warm the collector gets, and that on the heat collected. The result
    // is therefore put back into its own equation: about 799 per m² gives an excess of 18 K and a
    // loss of 68 from the 867 absorbed.
    const double excess = 20 + collected / 100 - 10;
    EXPECT_NEAR(collected, absorbed - 3.5 * excess - 0.015 * excess * excess, 0.01);
    EXPECT_DOUBLE_EQ(output.pumpPower, 0.02 * output.collectedHeat);
}

TEST_F(SolarHeat, SunlightFollowsRotationHorizonAndClouds) {
    const auto sunlight = [&](double rotation, int hour, double global = 1000) {
        model.m_solarCollectorRotation = rotation;
        return CollectorPlane(model, model)
            .TransmittedSunlight({.m_day = 172, .m_hour = hour, .m_globalRadiation = global});
    };
    const double facingTheSun = sunlight(90, 16).value();
    // Hours 8 and 16 lie evenly about noon, so east in the morning must equal west in the
    // afternoon.
    EXPECT_NEAR(sunlight(-90, 8).value(), facingTheSun, 1e-9);
    EXPECT_LT(sunlight(-90, 16).value(), facingTheSun / 5);
    EXPECT_NEAR(sunlight(90, 16, 100).value(), 2 * sunlight(90, 16, 50).value(), 1e-9);  // overcast: no beam
    EXPECT_FALSE(sunlight(0, 23));

    // In midsummer at this latitude the sun stands near 37 degrees at hour 16, behind a horizon of
    // 50. Diffuse light remains, and it is the same for both directions.
    model.m_solarCollectorHorizonAngle = 50;
    EXPECT_NEAR(sunlight(90, 16).value(), sunlight(-90, 16).value(), 1e-9);
}

TEST_F(SolarHeat, TheTankKeepsItsBalance) {
    for (const CollectorModel kind : {CollectorModel::Simple, CollectorModel::Detailed}) {
        model.m_xmlInput = true;
        type.m_model = kind;
        SolarCollector collector(model);
        double stored = 0;
        for (int i = 0; i < 72; ++i) {
            const CurrentHour now{.m_day = 120, .m_hour = i % 24 + 1, .m_globalRadiation = 400};
            const SolarOutput out = collector.SolarCollectorHour(now, i % 3 * 200, i % 2 * 300, 20);
            // The pump's electricity ends up in the water, so it counts as a gain.
            stored += out.collectedHeat + out.pumpPower - out.tankLoss - out.heating - out.hotWater;
            ASSERT_NEAR(stored, (collector.TankTemperature() - 20) * kTankCapacity, 1e-6);
        }
        // An empty tank would balance as well; this shows that heat was really stored.
        EXPECT_GT(stored, 0);
    }
}

TEST_F(SolarHeat, AnUnusedTankCoolsDown) {
    SolarCollector collector = Charged(2);
    const double excess = collector.TankTemperature() - 20;
    for (int hour = 0; hour < 100; ++hour) collector.SolarCollectorHour(kNight, 0, 0, 20);
    // The tank loses 2 W/K, or 2 / 464 of its excess per hour, and keeps about 65 % after 100
    // hours.
    EXPECT_NEAR(collector.TankTemperature() - 20, excess * std::pow(1 - 2 / kTankCapacity, 100), 1e-9);
}

TEST_F(SolarHeat, ADetailedTankGivesWhatItsTemperatureAllows) {
    const double tank = Charged(1).TankTemperature();
    const auto heatingAt = [&](double drain) {
        // Equal low and high values make the heating curve flat, so the weather has no say in the
        // water temperatures.
        model.m_heaterDrainTempLow = model.m_heaterDrainTempHigh = drain;
        model.m_heaterSupplyTempLow = model.m_heaterSupplyTempHigh = drain + 5;
        return Charged(1).SolarCollectorHour(kNight, 2320, 0, 20).heating;
    };
    EXPECT_EQ(heatingAt(tank + 0.1), 0);
    // Raising the water by 5 K for 2320 Wh takes 464 Wh/K, as much as the tank holds. Mixing equal
    // amounts 4 K apart moves each by 2 K. At 11 K apart the mix would be 5.5 K above the drain,
    // enough for the full demand.
    EXPECT_NEAR(heatingAt(tank - 4), 2 * kTankCapacity, 1e-6);  // mixed with as much water as it holds
    EXPECT_EQ(heatingAt(tank - 11), 2320);

    model.m_hotWaterRecoveryEfficiency = 90;
    EXPECT_EQ(Charged(1).SolarCollectorHour(kNight, 0, 500, 20).hotWater, 0);
}

TEST_F(SolarHeat, ASimpleTankServesTheRoomFirstAndNeverOverheats) {
    model.m_xmlInput = true;
    type.m_model = CollectorModel::Simple;
    EXPECT_LE(Charged(30).TankTemperature(), 90);

    const SolarOutput both = Charged(1).SolarCollectorHour(kNight, 5000, 5000, 20);
    EXPECT_EQ(both.heating, 5000);
    EXPECT_GT(both.hotWater, 0);
    // Hot water has taken what the room left, and the tank is used up.
    EXPECT_EQ(both.tankAvailable, 0);

    type.m_targetBit0 = false;
    EXPECT_EQ(Charged(1).SolarCollectorHour(kNight, 5000, 5000, 20).heating, 0);
    // Without a name the model has no collector, so even a sunny hour yields nothing.
    model.m_solarCollectorName.clear();
    EXPECT_EQ(Charged(1).SolarCollectorHour(kNoon, 5000, 5000, 20).hotWater, 0);
}

}  // namespace
}  // namespace qel

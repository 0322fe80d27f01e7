#include "engine/air/supply_air.h"
#include "numeric/moist_air.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// At this pressure 300 m³/h at the room's 20 °C carry 100 W/K.
constexpr double kPressure = kStandardPressure * 1.2 / 1.29 * 293 / 273;

class SupplyAirTest : public testing::Test {
protected:
    SupplyAirTest() {
        unit.m_control = &control;
        unit.m_supplyFlow = unit.m_exhaustFlow = 300;
        unit.m_combinedRecovery = 0.5;
        unit.m_supplyFanHeating = 1;
        unit.m_preheatSetpoint = 17;
        unit.m_coolingSetpoint = 19;
    }
    SupplyAirTreatment Treat(AirState intake) {
        unit.m_intake = intake;
        units = {unit, unit};
        return VentilationSupplyHeating(units, conditions, zone);
    }

    CReglerData control{.m_preheatSupplyAir = true, .m_coolingSupplyAir = true};
    SupplyAirConditions conditions{.roomTemperature = 20, .airPressure = kPressure, .airHeatCapacity = 1. / 3};
    ZoneOutlook zone;
    VentilationUnit unit;
    std::vector<VentilationUnit> units;  ///< two alike
};

TEST_F(SupplyAirTest, TheCoilsLeaveTheLastDegreeToTheFan) {
    EXPECT_NEAR(Treat({0}).heating, 2 * 1600, 1e-9);
    EXPECT_NEAR(Treat({28}).cooling, 2 * 1000, 1e-9);
    const SupplyAirTreatment between = Treat({17});
    EXPECT_EQ(between.heating + between.cooling, 0);
    EXPECT_EQ(units[0].m_supplyTemperature, 17);
}

TEST_F(SupplyAirTest, UnitsShareALimitInTheirOrderAndRecoveryIsFree) {
    conditions.heatingLimit = conditions.coolingLimit = 800;
    Treat({0});  // each recovers 1000 W and asks for 600 W more
    EXPECT_NEAR(units[0].m_supplyTemperature, 16, 1e-9);
    EXPECT_NEAR(units[1].m_supplyTemperature, 12, 1e-9);
    EXPECT_NEAR(units[1].m_heating.need, 1600, 1e-9);

    EXPECT_NEAR(Treat({28}).cooling, 800, 1e-9);
    control.m_coolRecoveryVent = true;
    EXPECT_NEAR(Treat({28}).cooling, 800 + 2 * 400, 1e-9);
}

TEST_F(SupplyAirTest, ACoolingCoilCondensesWhatIsAboveSaturation) {
    const double saturation = SaturationMoisture(18);
    EXPECT_NEAR(Treat({28, saturation + 2}).latent, 2 * (0.1 * 2 * 2500), 1e-9);  // 0.1 kg/s each
    EXPECT_EQ(Treat({28, saturation - 2}).latent, 0);
}

TEST_F(SupplyAirTest, ALockedUnitHeatsItsMixOnlyAsFarAsTheRoomNeedsIt) {
    // The mix is at 15 °C, and meets the coil's 16 °C by itself once the room is at 22 °C.
    unit.m_recirculatedFraction = 0.5;
    zone = {.network = {1e-3, 1e-3, 1, 1e-3, 0, 1e9, 1e9},
            .temperatures = {20, 20, 20},
            .loads = {.outdoorTemperature = 10, .equivalentOutdoorTemperature = 10, .windowConductance = 50},
            .thermostat = {20, 30}};
    Treat({10});
    EXPECT_NEAR(units[0].m_heating.given, 100, 1e-9);

    // Holding 22 °C takes 12 K · 50 W/K outwards and 2 K · 500 W/K into the mass.
    zone.loads.airGain = 1600 - 40;
    EXPECT_NEAR(Treat({10}).heating, 40, 2);
}

}  // namespace
}  // namespace qel

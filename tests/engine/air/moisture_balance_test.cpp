#include "engine/air/moisture_balance.h"
#include "numeric/moist_air.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// All air is at 20 °C and weighs 1.2 kg/m³: the room holds 300 kg, and 250 m³/h are 300 kg/h.
constexpr double kPressure = kStandardPressure * 1.2 / 1.29 * 293 / 273;
constexpr double kWattsPerGram = 2500. / 3600;  // of water in an hour

class MoistureBalanceTest : public testing::Test {
protected:
    MoistureBalance Balance(double allowance = kUnlimited) { return ZoneMoistureBalance(air, cooling, {}, allowance); }

    void AddUnit(double recirculatedShare, double intakeMoisture) {
        unit.m_control = &control;
        unit.m_supplyFlow = 250;
        unit.m_recirculatedFlow = 250 * recirculatedShare;
        unit.m_supplyTemperature = 20;
        unit.m_intake = {20, intakeMoisture};
        air.units = {&unit, 1};
    }

    RoomAir air{
        .airPressure = kPressure, .volume = 250, .room = {20, 6}, .outdoor = {20, 3}, .moistureProduction = 250};
    Cooling cooling;
    CReglerData control;
    VentilationUnit unit;
};

TEST_F(MoistureBalanceTest, TheRoomMixesItsOwnAirWithAllThatEnters) {
    EXPECT_NEAR(Balance().endMoisture, 6 + 3, 1e-12);  // 900 g in 300 kg
    air.infiltration = 250;
    EXPECT_NEAR(Balance().endMoisture, (6 + 3 + 3) / 2., 1e-12);
    AddUnit(0, 9);
    EXPECT_NEAR(Balance().endMoisture, (6 + 3 + 3 + 9) / 3., 1e-12);
    AddUnit(0.5, 9);
    EXPECT_NEAR(Balance().endMoisture, (6 + 3 + 3 + 4.5) / 2.5, 1e-12);
    EXPECT_NEAR(Balance().outdoorMassFlow, 450, 1e-9);
}

// Each unit's fresh air brings its own surplus, however many units come before it.
TEST_F(MoistureBalanceTest, AirFromOtherZonesBringsWhatEachUnitsFreshAirHoldsBeyondOutdoorAir) {
    VentilationUnit units[2] = {{{.m_supplyFlow = 250, .m_intake = {20, 5}}, &control},
                                {{.m_supplyFlow = 250, .m_recirculatedFlow = 125, .m_intake = {20, 4}}, &control}};
    for (VentilationUnit& each : units) each.m_supplyTemperature = 20;
    air.units = units;
    // 300 kg/h at 2 g/kg above outdoor air, and 150 kg/h at 1 g/kg.
    EXPECT_NEAR(Balance().intakeSurplus, 300 * 2 + 150 * 1, 1e-9);
}

TEST_F(MoistureBalanceTest, ACoilDriesTheMixedAirOnlyWhenThatIsAboveItsSaturation) {
    const double saturation = SaturationMoisture(12);  // about 8.7 g/kg
    control.m_coolingSupplyAir = true;
    unit.m_coolingSetpoint = 12;

    AddUnit(0.5, 3);
    EXPECT_NEAR(Balance().endMoisture, (9 + 1.5) / 1.5, 1e-12);
    EXPECT_EQ(Balance().unitLatent, 0);

    AddUnit(0.5, 14);
    const double end = (9 + saturation) / 2;
    EXPECT_NEAR(Balance().endMoisture, end, 1e-12);
    EXPECT_NEAR(Balance().unitLatent, 300 * ((end + 14) / 2 - saturation) * kWattsPerGram, 1e-9);
}

TEST_F(MoistureBalanceTest, WhatExceedsTheHighestHumidityIsCondensedAsFarAsThePowerGoes) {
    cooling.m_coolingMaxRelativeHumidity = 50;
    const double ceiling = MoistureContent(20, 50);
    const double excess = 300 * (9 - ceiling);  // g
    EXPECT_NEAR(Balance().endMoisture, ceiling, 1e-12);
    EXPECT_NEAR(Balance().roomLatent, excess * kWattsPerGram, 1e-9);

    const MoistureBalance limited = Balance(100 * kWattsPerGram);
    EXPECT_NEAR(limited.endMoisture, ceiling, 1e-12);
    EXPECT_NEAR(limited.roomLatent, 100 * kWattsPerGram, 1e-9);
    EXPECT_NEAR(limited.moistureRemoved * 3.6, excess - 100, 1e-9);

    cooling.m_coolerType = CoolerType::Dx;
    EXPECT_NEAR(Balance().moistureStored, excess, 1e-9);
    EXPECT_EQ(Balance().roomLatent, 0);
}

}  // namespace
}  // namespace qel

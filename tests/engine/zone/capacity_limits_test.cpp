/*
 * Tests how limited heaters, coolers, heat pumps and ventilation share the load, by calculating
 * whole houses over a few days. Most tests run the house without the limit or device first and
 * derive the limit or the expected value from that result. They then change the same house and run
 * it again, so settings accumulate within a test. Heat in the results is in kWh per hour and
 * limits are in W, hence the factor of 1000 between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>

#include "support/systems.h"

namespace qel::test {
namespace {

using R = CEnergiResultat;

/// The house in dry, steady weather, in which every hour's balance closes exactly.
class SteadyHouse : public testing::Test {
protected:
    void SetWeather(double temperature) {
        MakeWeatherSteady(*m_house, {.temperature = temperature});
        m_house.MakeDry();
    }

    // Calculates day 100 afresh with the current settings and returns its hour 24, when the
    // effects of the start have faded most. The result is a copy, so it stays valid when the next
    // run replaces m_hourResults. at() throws if the calculation stopped early.
    R LastHour() {
        EXPECT_TRUE(m_house.Calculate(100, 100));
        m_house.ExpectEveryHourToBalance();
        return m_house->m_hourResults.at(23);
    }

    CalculatedHouse m_house;
};

TEST_F(SteadyHouse, LimitedHeatGoesToSupplyAirThenRoomThenHotWater) {
    SetWeather(-10);
    AddHeatingCoil(m_house);
    m_house->m_hotWaterInternalLoss = 2;
    const R full = LastHour();

    // Enough for supply air, room and half of the hot water. Only the last in line may go short,
    // so the room still holds 21 °C.
    LimitHeater(m_house, 1000 * (full.m_heating - full.m_heatingHotw / 2));
    R hour = LastHour();
    EXPECT_NEAR(hour.m_heating, m_house->m_heaterPowerConstraint / 1000, 1e-6);
    EXPECT_NEAR(hour.m_averageTemperature, 21, 1e-6);
    EXPECT_NEAR(hour.m_hotWater, full.m_hotWater - full.m_heatingHotw / 2, 1e-4);

    // Enough for supply air and half of the room, so nothing is left for hot water and the room
    // cools down.
    LimitHeater(m_house, 1000 * (full.m_heatingVent + full.m_heatingRoom / 2));
    hour = LastHour();
    EXPECT_NEAR(hour.m_heating, m_house->m_heaterPowerConstraint / 1000, 1e-6);
    // The coil comes first and gets at least what it took without a limit, even though the room
    // now goes short.
    EXPECT_GE(hour.m_heatingVent, full.m_heatingVent);
    EXPECT_LT(hour.m_averageTemperature, 18);
    EXPECT_EQ(hour.m_hotWater, 0);

    // Less than the coil alone needs: all 0.1 kWh of the hour go to the supply air.
    LimitHeater(m_house, 100);
    EXPECT_NEAR(LastHour().m_heatingVent, 0.1, 1e-6);
}

TEST_F(SteadyHouse, HeatThatAPumpGivesTheCoilIsNotBookedOnTheHeaterToo) {
    SetWeather(0);
    AddHeatingCoil(m_house);
    const double need = LastHour().m_heating;
    AddWaterPump(m_house, "rock", 25);
    LimitHeater(m_house, 1000);
    const R hour = LastHour();
    EXPECT_GT(hour.m_heatpumpHeatexchangeVent, 0.1);
    // Counting the pump's heat on the heater as well would bring the sum above the need found
    // without a pump.
    EXPECT_NEAR(DeliveredHeat(hour), need, 1e-6);
}

TEST_F(SteadyHouse, PumpsKeepTheirPartOfTheRoomWhenTheHeaterHasNoPower) {
    SetWeather(0);
    // The radiators carry half of the room's heat, and the tests below expect a pump to cover more
    // than half of the need without help from the heater.
    m_house->m_waterRadiatorShare = 50;
    const double need = LastHour().m_heatingRoom;
    LimitHeater(m_house, 0);
    for (const bool waterBorne : {false, true}) {
        if (waterBorne) {
            // Drops the air heat pump chosen in the first pass, so that the water pump is tested
            // alone.
            m_house->m_chosenHeatPumpName.clear();
            AddWaterPump(m_house, "rock", 10);
        } else {
            UseAirHeatPump(*m_house);
        }
        const R hour = LastHour();
        EXPECT_NEAR(hour.m_heating, 0, 1e-6);
        EXPECT_GT(hour.m_heatpumpHeatexchangeRoom, need / 2);
    }
}

TEST_F(SteadyHouse, AFuelHeatersFanHeatsTheCoilWhenTheRoomNeedsNothing) {
    SetWeather(0);
    // The internal load covers the room's losses, so the coil is the only one to call for heat.
    m_house.Use().m_process = 30;
    AddHeatingCoil(m_house);
    const double need = LastHour().m_heatingVent;
    // Without a real need at the coil the comparisons below would say nothing.
    ASSERT_GT(need, 0.1);
    UseFuelHeater(*m_house);
    const R hour = LastHour();

    const double load = need / 10.1;
    // Efficiency relative to full load. At load 1 the polynomial is about 1, and so is partLoad;
    // at load 0.01 it is 0.0168, which leaves only 0.59.
    const double partLoad = load / (0.0080472574 + load * (0.87564457 + load * (0.29249943 - load * 0.17624156)));
    const double fan = 0.1 * partLoad * load;
    EXPECT_EQ(hour.m_heatingRoom, 0);
    // The fan's heat ends up in the coil, so the burner has to supply that much less, and the fuel
    // is reckoned from the reduced heat.
    EXPECT_NEAR(hour.m_heatingVent, need - fan, 1e-9);
    EXPECT_NEAR(hour.m_primeHeatDemand, (need - fan) / (0.85 * partLoad), 1e-9);
    EXPECT_NEAR(hour.m_electricitySupplyHeatingCirculationPump, 1.4 * fan, 1e-9);
}

TEST_F(SteadyHouse, ColdWonForTheRoomSparesTheCooler) {
    SetWeather(35);
    // Starts with recirculation alone, so that the difference between the two runs is due to the
    // cold recovery switched on below.
    m_house.Control().m_recovery = false;
    m_house.Control().m_recirculation = true;
    m_house.Control().m_recirculationLine = Constant(50);
    const double without = LastHour().m_passiveCooling;
    m_house.Control().m_coolRecoveryRoom = true;
    const R hour = LastHour();
    EXPECT_LT(hour.m_ventilationHeatexchange, -0.1);
    // Cold won is booked as a negative exchange, so adding it lowers the expected cooling: an
    // exchange of -0.5 spares the cooler 0.5.
    EXPECT_NEAR(hour.m_passiveCooling, without + hour.m_ventilationHeatexchange, 1e-6);
}

TEST_F(SteadyHouse, LimitedCoolingGoesToTheSupplyAirFirst) {
    SetWeather(32);
    AddCoolingCoil(m_house);
    LimitCooler(m_house, 200);
    const R hour = LastHour();
    // The 200 W are used up at the coil, so nothing reaches the room, which rises above its 27 °C.
    EXPECT_NEAR(hour.m_evaporatorCoilSensible2, 0.2, 1e-6);
    EXPECT_NEAR(hour.m_zoneCoolingSensible, 0, 1e-6);
    EXPECT_GT(hour.m_averageTemperature, 28);
}

TEST_F(SteadyHouse, OutdoorAirCoolsARoomWhoseCoolerHasNoPower) {
    SetWeather(18);
    m_house.Use().m_process = 20;
    LimitCooler(m_house, 0);
    // Shows that the room really overheats without help, although it is only 18 °C outdoors.
    EXPECT_GT(LastHour().m_averageTemperature, 30);
    AddVentilationCooling(m_house, ControlSequence::PassiveFirst);
    const R hour = LastHour();
    // The set point is held with no cooling booked at all, so the outdoor air did it alone.
    EXPECT_NEAR(hour.m_averageTemperature, 27, 1e-6);
    EXPECT_NEAR(AllCooling(hour), 0, 1e-6);
}

TEST_F(SteadyHouse, ADxMachinePaysForItsCoolingAndGivesNoMoreThanItCan) {
    SetWeather(30);
    UseDxMachine(*m_house);
    R hour = LastHour();
    EXPECT_NEAR(hour.m_averageTemperature, 27, 1e-6);
    EXPECT_GT(hour.m_electricitySupplyCoolingMachine, hour.m_zoneCoolingSensible / 10);

    // More heat than the machine can remove: the room warms up although the machine runs without a
    // break.
    m_house.Use().m_process = 70;
    hour = LastHour();
    EXPECT_GT(hour.m_averageTemperature, 29);
    EXPECT_NEAR(hour.m_coolerCirculationFanElectricity, 0.06, 1e-3);  // it runs all hour

    // Below the machine's own capacity, so now the limit decides: 2000 W for an hour are 2 kWh.
    LimitCooler(m_house, 2000);
    EXPECT_NEAR(LastHour().m_zoneCoolingSensible, 2, 1e-6);

    // Too cold outdoors for its tables from noon on.
    for (int h = 12; h <= 24; ++h) m_house->m_outdoorTemperature[HourIndex(100, h)] = 0;
    hour = LastHour();
    EXPECT_GT(hour.m_averageTemperature, 27.5);
    // The machine gives exactly nothing, and the internal load keeps the room warm in spite of the
    // frosty air.
    EXPECT_EQ(hour.m_zoneCoolingSensible, 0);
}

TEST_F(SteadyHouse, AnEconomiserSparesTheMachineUnlessItsLimitForbidsIt) {
    SetWeather(15);
    m_house.Use().m_process = 20;
    AddSupplyAirDx(m_house);
    const double alone = LastHour().m_evaporatorCoilSensible2;
    EXPECT_GT(alone, 0.5);

    CReglerData& control = m_house.Control();
    control.m_reducedRecirculationCooling = true;
    EXPECT_LT(LastHour().m_evaporatorCoilSensible2, 0.05 * alone);

    control.m_reducedRecirculationConstrainOutdoorTemp = true;
    // Just below the 15 °C outdoors, so the economiser is locked out and the result must be
    // identical to that without it.
    control.m_reducedRecirculationMaxOutdoorTemp = 14;
    EXPECT_EQ(LastHour().m_evaporatorCoilSensible2, alone);
}

TEST_F(SteadyHouse, AnEconomiserKeepsToItsEnthalpyAndIndoorLimits) {
    SetWeather(22);  // 22.1 kJ/kg; the 600 m³/h that it can change take 1 kW from a room at 27 °C
    m_house.Use().m_process = 20;
    AddSupplyAirDx(m_house);
    const auto load = [&] { return LastHour().m_evaporatorCoilSensible2; };
    const double alone = load();

    CReglerData& control = m_house.Control();
    control.m_reducedRecirculationCooling = control.m_reducedRecirculationControl = true;
    control.m_reducedRecirculationConstrainOutdoorEnthalpy = true;
    // The dry air holds 22.1 kJ/kg, so 22 locks the economiser out and 22.2 lets it work.
    control.m_reducedRecirculationMaxOutdoorEnthalpy = 22;
    EXPECT_EQ(load(), alone);
    control.m_reducedRecirculationMaxOutdoorEnthalpy = 22.2;
    const double helped = load();
    // 600 m³/h of air at about 1.2 kg/m³ and 1 kJ/(kg K), warmed by 27 - 22 = 5 K, take up about 1
    // kW.
    EXPECT_NEAR(alone - helped, 1, 0.15);

    // Outdoor air alone cannot hold 27 °C, but would hold 40 °C.
    control.m_reducedRecirculationConstrainIndoorTemp = true;
    control.m_reducedRecirculationMaxIndoorTemp = 27;
    EXPECT_NEAR(load(), alone, 1e-6);
    control.m_reducedRecirculationMaxIndoorTemp = 40;
    EXPECT_NEAR(load(), helped, 1e-3);
}

// The room air that a locked unit returns keeps its coil dry in humid weather, though outdoor air alone would wet it.
// As a hot afternoon warms the room, the coil takes less than with the room at its set point.
TEST(Systems, WhileTheRoomIsTooWarmALimitedChillerGivesItsWholeLimit) {
    struct Day {
        double temperature, swing, relativeHumidity;
    };
    // One day is humid and steady, the other dry with a swing from 21 °C at index 2 to 37 °C at
    // index 14.
    for (const Day day : {Day{34, 0, 50}, Day{29, 8, 30}}) {
        CalculatedHouse house;
        MakeWeatherSteady(*house, {.temperature = day.temperature, .relativeHumidity = day.relativeHumidity});
        HourlySeries& outdoor = house->m_outdoorTemperature;
        for (size_t i = 0; i < outdoor.size(); ++i) {
            // The cast is needed because i is unsigned: before index 8 the difference would wrap
            // round to a huge number instead of going negative.
            outdoor[i] +=
                day.swing * std::sin(2 * std::numbers::pi * (static_cast<int>(i % kHoursPerDay) - 8) / kHoursPerDay);
        }
        // Has to follow the edit above, so that the values derived from the outdoor temperature
        // match it.
        house->DeriveClimateValues();
        house->m_coolerType = CoolerType::WaterMachine;
        house->m_coolingCopLow = house->m_coolingCopHigh = house->m_coolingPumpQuota = 3;
        house->m_coolingMaxRelativeHumidity = 60;
        AddCoolingCoil(house);
        AddLockedRecirculation(house);
        ASSERT_TRUE(house.Calculate(100, 102));
        // The first run has no limit and shows the peak load; 30 % of it cannot hold the room
        // through most of the day.
        const double limit = 0.3 * Extremes(house, AllCooling).max;
        LimitCooler(house, 1000 * limit);
        ASSERT_TRUE(house.Calculate(100, 102));

        int tooWarm = 0;
        // Judges only the last of the three days, when the start has faded.
        for (const R& hour : std::span(house->m_hourResults).last(kHoursPerDay)) {
            EXPECT_LE(AllCooling(hour), limit + 1e-9) << day.temperature;
            // At its set point the room may need less than the limit, so only hours clearly above
            // it must use the whole limit.
            if (hour.m_averageTemperature < hour.m_upperTemperatureLimit + 0.2) continue;
            ++tooWarm;
            EXPECT_GT(AllCooling(hour), 0.999 * limit) << day.temperature << " at " << hour.m_hour;
        }
        // Keeps the test from passing because hardly any hour was checked.
        EXPECT_GT(tooWarm, 12) << day.temperature;
    }
}

// A water cooler drains what passes the humidity ceiling. With a dx machine it settles in the room.
TEST(Systems, SettledWaterEvaporatesInDryWeatherUntilItIsGone) {
    for (const bool dx : {false, true}) {
        CalculatedHouse house;
        MakeWeatherSteady(*house, {.temperature = 18});
        house.MakeDry();
        // A single wet day, the second of the run, between dry ones.
        std::fill_n(&house->m_relativeHumidity[HourIndex(101, 1)], kHoursPerDay, 100);
        house->m_coolingMaxRelativeHumidity = 30;
        if (dx) UseDxMachine(*house);
        ASSERT_TRUE(house.Calculate(100, 110));
        // Noon of day 102, the first dry day after the wet one: the water must still be in the
        // room with the dx machine, and must not be without it.
        EXPECT_EQ(house->m_hourResults.at(2 * kHoursPerDay + 11).m_roomRelativeMoisture > 0.1, dx);
        EXPECT_LT(house->m_hourResults.back().m_roomRelativeMoisture, 0.001);
    }
}

TEST(Systems, AnIdleFuelHeaterAndAnEmptyTankBookNothing) {
    CalculatedHouse house;
    UseFuelHeater(*house);
    CSolarCollectData& collector = UseSolarCollector(*house);
    collector.m_model = CollectorModel::Simple;
    collector.m_accumulatorVolume = 0.001;  // lasts a few hours
    ASSERT_TRUE(house.Calculate(100, 106));
    int idle = 0, dark = 0;
    for (const R& hour : house->m_hourResults) {
        // Without heat for the room neither fuel nor pump power may be booked.
        if (hour.m_heatingRoom == 0) {
            ++idle;
            EXPECT_EQ(hour.m_primeHeatDemand + hour.m_electricitySupplyHeatingCirculationPump, 0);
        }
        // By hour 3 the tiny tank has long been emptied, so each of the seven nights from day 100
        // to 106 must count.
        if (hour.m_hour == 3) dark += hour.m_solarPanelHeat < 0.01;
    }
    EXPECT_GT(idle, 0);
    EXPECT_EQ(dark, 7);
    // These sums show that collector and heater did work at other times.
    EXPECT_GT(house.Sum(&R::m_solarPanelHeat), 5);
    EXPECT_GT(house.Sum(&R::m_primeHeatDemand), 10);
}

TEST(Systems, AHeatedFloorIsAlreadyWarmInTheFirstResultHour) {
    for (const bool internal : {false, true}) {
        CalculatedHouse house;
        MakeWeatherSteady(*house, {.temperature = -10});
        house->m_waterRadiatorShare = 0;
        house->m_heaterPumpPower = 10;  // shows that the heat takes the way through the floor
        AddHeatedFloor(house, internal);
        // Only the first day of the year is calculated, so a floor that started cold would need
        // more heat in the first hours than in the last.
        ASSERT_TRUE(house.Calculate(1, 1));
        const auto [least, most] = Extremes(house, &R::m_heatingRoom);
        EXPECT_NEAR(least / most, 1, 0.02);
        // 10 W over 24 hours are 0.24 kWh: the pump ran in every hour.
        EXPECT_NEAR(house.Sum(&R::m_electricitySupplyHeatingCirculationPump), 0.24, 1e-9);
    }
}

}  // namespace
}  // namespace qel::test

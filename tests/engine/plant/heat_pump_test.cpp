/*
 * Tests heat pumps from a single operating point up to a whole plant hour.
 * HeatPumpSourceAndCapacity finds heat and power for given water and speed, ShareHour splits the
 * hour between heating and hot water, and HeatPumpPlantHour combines such steps for the units in
 * the model and reports a delivery for each use. The fixture keeps one model, one current hour and
 * one set of plant conditions, which the tests change between calls. A pump must be added to the
 * model before an hour or a point is asked for. Expectations are fixed figures, hand formulas or
 * balances that must hold for any pump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/plant/heat_pump_cycling.h"
#include "engine/plant/heat_pump_operating_point.h"
#include "engine/plant/heat_pump_plant.h"
#include "engine/plant/heat_pump_time_shares.h"
#include "numeric/moist_air.h"
#include "support/plant.h"

namespace qel {
namespace {

// Adds up the deliveries of all five uses, so that heat, power and source heat can be checked
// against each other whatever the split.
HeatPumpDelivery Total(const HeatPumpOutput& output) {
    HeatPumpDelivery total = output.radiators;
    for (const auto& part : {output.heatLayers, output.ventilationCoils, output.airBorne, output.hotWater})
        total += part;
    return total;
}

// The conditions see later changes to now and model, so a test may set the weather after
// construction. That also fixes the order of the members: storage, model and now must exist before
// conditions is built from them.
class HeatPump : public testing::Test {
protected:
    HeatPump() {
        model.m_annualMeanOutdoorTemperature = 7;
        model.m_hotWaterTemperature = 55;
    }

    void MakeVariable(CHeatpumpData2& type) {
        type.m_variableSpeed = true;
        // Both fields are set before the design, which has to take them into account. A failed
        // assertion here leaves this helper only, and the calling test goes on.
        type.m_capacityFactor = 0.25;
        ASSERT_TRUE(model.DesignHeatPump(type));
    }

    static HeatPumpDemand Demand(double heating, double hotWater) {
        return {.waterBorne = heating,
                .radiators = heating,
                .hotWater = hotWater,
                .roomTemperature = 21,
                .roomMoisture = 6,
                .exhaustAirFlow = 200};
    }

    HeatPumpOutput Hour(double heating, double hotWater) {
        return HeatPumpPlantHour(model, now, Demand(heating, hotWater));
    }

    OperatingPoint Point(const WaterStream& water, double speed = 1) {
        // Takes the unit added last, so at least one must be there.
        return HeatPumpSourceAndCapacity(conditions, model.m_heatPumpUnits.back(), water, speed);
    }

    std::unique_ptr<CQEL02Data> storage = std::make_unique<CQEL02Data>();
    CQEL02Data& model = *storage;
    CurrentHour now{.m_outdoorTemperature = 0, .m_outdoorMoisture = 3};
    PlantConditions conditions{model, now, 21, 21, 6, 200};
    // A heat capacity flow of 1600 W/K, which carries 8000 W over the 5 K between supply and
    // return.
    const WaterStream floorHeating{{35, 30}, 1600 / kWaterSpecificHeat};
};

// The figures of the next two tests were worked out apart from this library.
TEST_F(HeatPump, OperatingPointMeetsIndependentFigures) {
    test::UseHeatPump(model, "rock");
    model.m_annualMeanOutdoorTemperature = 8;
    EXPECT_NEAR(Point(floorHeating).output.heat, 8019.78, 0.01);
    EXPECT_NEAR(Point(floorHeating).output.power, 1758.65, 0.01);
    // No flow is given here. The hotter water lowers the COP from 4.56 to 3.00.
    EXPECT_NEAR(Point({{53, 46}}).output.heat, 7245.59, 0.01);
    EXPECT_NEAR(Point({{53, 46}}).output.power, 2416.93, 0.01);
}

TEST_F(HeatPump, PlantHourMeetsIndependentFigures) {
    test::UseHeatPump(model, "rock");
    const HeatPumpOutput output = Hour(3400, 400);
    EXPECT_NEAR(output.radiators.heat, 3400, 1e-9);
    EXPECT_NEAR(output.radiators.power, 897.36, 0.01);
    EXPECT_NEAR(output.hotWater.heat, 400, 1e-9);
    EXPECT_NEAR(output.hotWater.power, 126.78, 0.01);
    // A rock pump leaves the exhaust air untouched.
    EXPECT_EQ(output.exhaustAirLeft, 200);

    // Heating and hot water together, 3400 + 400, against the 8000 of the pump. The stream below
    // carries the 3400 over 5 K, and 35 is the mean of its two temperatures.
    conditions.loadRatio = 3800.0 / 8000;
    const double capacity = Point({{37.5, 32.5}, 3400 / 5.0 / kWaterSpecificHeat}).output.heat;
    EXPECT_NEAR(OnOffCycling(model, 3400, capacity, 35, 21).lift, 3.416, 0.001);
}

TEST_F(HeatPump, SoilAndSeaFollowTheAirOf76DaysBefore) {
    CHeatpumpData2& type = test::UseHeatPump(model, "rock");
    now.m_day = 10;
    now.m_hour = 5;
    // Day 10 less 76 days falls in the year before: 365 + 10 - 76 = 299.
    model.m_outdoorTemperature[HourIndex(299, 5)] = -13;
    const auto evaporating = [&](HeatSource source) {
        type.m_energySource = source;
        model.DesignHeatPump(type);
        return SourceSideOf(conditions, model.m_heatPumpUnits[0], floorHeating, 1).evaporatingTemperature;
    };
    // The air was 20 K below the annual mean, of which soil follows 0.55: 7 - 11 = -4, and the
    // further drops bring the evaporator to -16.
    EXPECT_NEAR(evaporating(HeatSource::Soil), 7 - 0.55 * 20 - 3 - 5 - 4, 1e-12);
    EXPECT_NEAR(evaporating(HeatSource::Sea), 0 - 3 - 5 - 4, 1e-12);  // it does not freeze
}

TEST_F(HeatPump, ExhaustAirGivesWhatItsCoolingReleases) {
    const CHeatpumpData2& type = test::UseHeatPump(model, "exhaust");
    conditions.exhaustMoisture = 2;  // nothing condenses
    conditions.exhaustAirFlow = 400;
    for (const WaterStream& water : {WaterStream{{45, 40}, 0.1}, WaterStream{{53, 46}}}) {
        // Output and temperatures depend on each other. The test therefore works back from the
        // output to the evaporating and condensing temperatures and asks whether the pump's table
        // gives the same heat there, within 3 %.
        const HeatPumpDelivery output = Point(water).output;
        // An air flow of 400 m³/h carries 133 W/K, so 400 W of source heat would cool it by 3 K,
        // from 21 to 18.
        const double leaving = 21 - output.sourceHeat / (400 * 1.2 / 3.6);
        // Solves leaving = 0.06 * 21 + 0.94 * surface for the surface temperature; the evaporator
        // lies 8 K below that.
        const double evaporating = (leaving - 0.06 * 21) / 0.94 - 8;
        const double capacityFlow = water.flow * kWaterSpecificHeat;
        // With a flow, the return water's 40 degrees and a heat exchanger of 400 W/K set the
        // condensing temperature. Without one the exponent would divide by zero, and 53 + 5 is
        // used.
        const double condensing =
            water.flow > 0 ? 40 + output.heat / capacityFlow / (1 - std::exp(-400 / capacityFlow)) : 58;
        const double tabled = Interpolate(type.m_condenserTable, FindInterval(type.m_sourceAxis, evaporating).value(),
                                          FindInterval(type.m_sinkAxis, condensing).value());
        EXPECT_NEAR(output.heat, tabled, 0.03 * tabled);
    }

    HeatPumpDemand demand = Demand(3400, 400);
    EXPECT_EQ(HeatPumpPlantHour(model, now, demand).exhaustAirLeft, 0);
    demand.exhaustAirFlow = 0;
    // With no exhaust air there is no source, and the pump must not draw power either.
    EXPECT_EQ(Total(HeatPumpPlantHour(model, now, demand)).power, 0);
}

TEST_F(HeatPump, HumidOutdoorAirCostsDefrostHeat) {
    test::UseHeatPump(model, "air_water");
    // Drier than saturated air at -13 degrees, which holds about 1.2 g/kg, so no frost forms.
    now.m_outdoorMoisture = 0.5;
    const HeatPumpDelivery dry = Point(floorHeating).output;
    now.m_outdoorMoisture = 3.5;
    const HeatPumpDelivery humid = Point(floorHeating).output;
    // Frost is the moisture above saturation at the cold surface, about 3.5 - 1.2 = 2.3 g/kg, and
    // melting takes 334 J/g. The cost is taken from the heat, while the power stays the same.
    EXPECT_NEAR(dry.heat - humid.heat, (3.5 - SaturationMoisture(-13)) * 334 * dry.sourceHeat / 6000, 1e-6);
    EXPECT_NEAR(humid.power, dry.power, 1e-9);
}

TEST_F(HeatPump, AnOutdoorCircuitCostsPowerButNeverGivesNegativeHeat) {
    CHeatpumpData2& type = test::UseHeatPump(model, "air_water");
    type.m_outdoorPumpLossCoefficient = 1e-9;
    model.DesignHeatPump(type);
    const double lossless = Hour(5000, 0).radiators.power;
    // The design is not repeated, so both hours use the pump designed with almost no loss and
    // differ by the running cost of the circuit alone.
    type.m_outdoorPumpLossCoefficient = 10;
    EXPECT_GT(Hour(5000, 0).radiators.power, lossless * 1.02);

    EXPECT_EQ(Total(Hour(0, 0)).heat, 0);
    now.m_outdoorTemperature = -25;
    const HeatPumpOutput tooCold = Hour(9000, 0);
    // A stopped pump delivers zero, not the negative heat that losses could otherwise leave.
    EXPECT_EQ(Total(tooCold).heat, 0);
    EXPECT_TRUE(tooCold.status.sourceTooCold && tooCold.status.stopped);
}

TEST(TimeShares, DivideTheHourByPriority) {
    constexpr auto kHotWater = HeatPumpPriority::HotWater;
    constexpr auto kHeating = HeatPumpPriority::Heating;
    struct Case {
        UnitLoads loads;
        double hotGas;
        HeatPumpPriority priority;
        double heating, hotWater, hotGasDelivered;
    };
    // Capacities are 5000 for heating and 4000 for hot water. Without hot gas, 2500 and 1000 take
    // 0.5 and 0.25 of the hour; when time is short, the use with priority is served first. Hot gas
    // comes out of the heating output while heating runs. So 2000 of heating with 400 of hot gas
    // needs 2400 / 5000 = 0.48, and 3000 with all the hot gas needs 3000 / (5000 - 1000) = 0.75,
    // which yields 750.
    const Case cases[] = {
        {{2500, 1000}, 0, kHotWater, 0.5, 0.25, 0},      {{9000, 1000}, 0, kHotWater, 0.75, 0.25, 0},
        {{4500, 1000}, 0, kHeating, 0.9, 0.1, 0},        {{0, 9000}, 1000, kHeating, 0, 1, 0},
        {{2500, 0}, 1000, kHotWater, 0.5, 0, 0},         {{2000, 400}, 1000, kHotWater, 0.48, 0, 400},
        {{2000, 1500}, 1000, kHotWater, 0.5, 0.25, 500}, {{9000, 2500}, 1000, kHotWater, 0.5, 0.5, 500},
        {{3000, 2500}, 1000, kHeating, 0.75, 0.25, 750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const TimeShares shares =
            ShareHour(c.loads, {.heating = 5000, .hotGas = c.hotGas, .hotWater = 4000}, c.priority);
        EXPECT_NEAR(shares.heating, c.heating, 1e-12);
        EXPECT_NEAR(shares.hotWater, c.hotWater, 1e-12);
        EXPECT_NEAR(shares.hotGasDelivered, c.hotGasDelivered, 1e-9);
    }
}

TEST_F(HeatPump, HotWaterAboveItsLimitLeavesTheTopAndTheLosses) {
    test::UseHeatPump(model, "rock");
    model.m_hotWaterTemperature = 73;
    HeatPumpDemand demand = Demand(0, 1000);
    demand.hotWaterLosses = 150;
    // The pump covers 52 of the 65 K of heating, as if from 8 to 60 instead of to 73 degrees. That
    // is 800 of the 1000, and the losses of 150 are left to others in full.
    EXPECT_NEAR(HeatPumpPlantHour(model, now, demand).hotWater.heat, 1000 * 52.0 / 65 - 150, 1e-9);
}

TEST_F(HeatPump, AnOversizedPumpGivesNeitherHeatingNorHotGas) {
    test::UseHeatPump(model, "rock").m_heatGasExchangerToHotWater = true;
    EXPECT_GT(Hour(3400, 400).hotGasToHotWater, 0);

    // So small a load would make the pump run in short bursts that overheat the water. Heating
    // stops, and hot gas with it since it arises during heating, but hot water is still made.
    const HeatPumpOutput output = Hour(1000, 800);
    EXPECT_TRUE(output.status.waterTooHot);
    EXPECT_EQ(output.radiators.heat + output.radiators.power + output.hotGasToHotWater, 0);
    EXPECT_LT(output.hotWater.heat, 800);
    EXPECT_LT(output.hotWater.heat, 4 * output.hotWater.power);

    model.m_heatPumpPlantValue2 = 0.3;  // a buffer tank takes the bursts
    EXPECT_NEAR(Hour(1000, 400).radiators.heat, 1000, 1e-9);
}

TEST_F(HeatPump, HeatGoesToRadiatorsThenFloorsThenCoils) {
    test::UseHeatPump(model, "rock");
    HeatPumpDemand demand = Demand(15000, 0);
    // The three parts add up to the 15000 already set as water-borne demand.
    demand.radiators = demand.heatLayers = demand.ventilationCoils = 5000;
    const HeatPumpOutput output = HeatPumpPlantHour(model, now, demand);
    EXPECT_NEAR(output.radiators.heat, 5000, 1e-9);
    EXPECT_NEAR(output.heatLayers.heat, 2800, 300);
    // All heating comes from the same running time, so power is divided in proportion to heat and
    // both uses have the same COP.
    EXPECT_NEAR(output.heatLayers.heat / output.heatLayers.power, 5000 / output.radiators.power, 1e-9);
    EXPECT_EQ(output.ventilationCoils.heat, 0);
}

TEST_F(HeatPump, ASecondUnitTakesWhatTheFirstLeaves) {
    test::UseHeatPump(model, "rock");
    EXPECT_LT(Hour(12000, 400).radiators.heat, 8000);
    // The first unit's share is halved before the second arrives with the other half.
    model.m_heatPumpUnits[0].m_effectShare = 50;
    test::UseHeatPump(model, "rock", 50);
    EXPECT_NEAR(Hour(12000, 400).radiators.heat, 12000, 1e-9);
}

TEST_F(HeatPump, VariableSpeedSavesPowerAtPartLoad) {
    CHeatpumpData2& type = test::UseHeatPump(model, "rock");
    MakeVariable(type);
    const HeatPumpDelivery modulating = Hour(3400, 0).radiators;
    // The earlier result was copied, so this change affects the comparison run alone.
    type.m_capacityFactor = 1;
    EXPECT_NEAR(modulating.heat, 3400, 1e-9);
    EXPECT_LT(modulating.power, 0.85 * Hour(3400, 0).radiators.power);
}

TEST_F(HeatPump, AirToAirPumpModulatesAndStopsInTheCold) {
    CHeatpumpData2& type = test::UseAirHeatPump(model);
    const auto airBorne = [&](double demand) {
        return HeatPumpPlantHour(model, now, {.airBorne = demand, .roomTemperature = 20}).airBorne;
    };
    now = {.m_outdoorTemperature = 7, .m_outdoorMoisture = 1};
    EXPECT_NEAR(airBorne(9000).heat, 4000, 1e-6);  // its rating point
    EXPECT_NEAR(airBorne(9000).power, 1000, 1e-6);
    EXPECT_NEAR(airBorne(2000).heat, 2000, 1e-6);
    // Running slowly must beat the rated COP of 4 clearly: 2000 / 350 is 5.7.
    EXPECT_LT(airBorne(2000).power, 350);

    type.m_variableSpeed = false;
    // At fixed speed the pump runs half the hour at its rating, 2000 / 4000 of 1000 W.
    EXPECT_NEAR(airBorne(2000).power, 500, 1e-6);
    now.m_outdoorTemperature = -16;
    EXPECT_EQ(airBorne(2000).heat, 0);
}

TEST_F(HeatPump, EveryKindKeepsItsEnergyBalanceWithinTheDemand) {
    for (const char* name : {"rock", "exhaust", "air_water"}) {
        // The three bits switch variable speed, the hot gas exchanger and heating priority; 5, for
        // example, is variable speed with heating first.
        for (const int options : {0, 1, 2, 3, 4, 5, 6, 7}) {
            // Without this, units from earlier rounds would stay and share the load.
            model.m_heatPumpUnits.clear();
            CHeatpumpData2& type = test::UseHeatPump(model, name);
            type.m_variableSpeed = options & 1;
            type.m_heatGasExchangerToHotWater = options & 2;
            type.m_priority = options & 4 ? HeatPumpPriority::Heating : HeatPumpPriority::HotWater;
            type.m_capacityFactor = 0.25;
            type.m_coldCarrierPumpQuota = 2;
            ASSERT_TRUE(model.DesignHeatPump(type));

            // Near full speed, a modulating unit with hot gas makes a little heating that nothing takes.
            const double tolerance = type.m_variableSpeed && type.m_heatGasExchangerToHotWater ? 0.02 : 1e-12;
            double demanded = 0;
            double delivered = 0;
            for (int outdoor = -10; outdoor <= 20; ++outdoor) {
                for (const double hotWater : {0, 50, 400}) {
                    SCOPED_TRACE(testing::Message() << name << options << " at " << outdoor << ", " << hotWater);
                    now.m_outdoorTemperature = outdoor;
                    now.m_outdoorMoisture = MoistureContent(outdoor, 80);
                    // The load falls in a line from three quarters of the rated output at -10 to
                    // nothing at 20 degrees.
                    const double heating = type.m_heatingOutput / 40 * (20 - outdoor);
                    const HeatPumpOutput output = Hour(heating, hotWater);
                    const HeatPumpDelivery total = Total(output);
                    ASSERT_LE(output.radiators.heat, heating);
                    ASSERT_LE(output.hotWater.heat, hotWater);
                    ASSERT_GE(std::min(output.radiators.heat, output.hotWater.heat), 0);
                    // Caps the COP at 30 and, when no heat is given, still rules out negative
                    // power.
                    ASSERT_GE(total.power, total.heat / 30);
                    // The tolerance scales with the heat, so an idle hour must balance exactly.
                    ASSERT_NEAR(total.heat, total.sourceHeat + total.power, tolerance * total.heat);
                    demanded += heating + hotWater;
                    delivered += total.heat;
                }
            }
            // The limits above would also hold for a pump that never ran, so the sweep must
            // deliver most of what was asked.
            EXPECT_GT(delivered, 0.75 * demanded) << name << options;
        }
    }
}

}  // namespace
}  // namespace qel

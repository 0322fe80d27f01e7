// What must hold over a year, whichever systems a house has.
#include <gtest/gtest.h>

#include "support/systems.h"

namespace qel::test {
namespace {

using R = CEnergiResultat;
using House = CalculatedHouse;

// One way to fit out the house. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits and underscores.
struct Systems {
    const char* name;
    void (*add)(House&);
};

// clang-format off
const Systems kSystems[] = {
    {"RockPumpAndFloor", [](House& h) { AddWaterPump(h, "rock"); AddHeatedFloor(h, false); }},
    {"TwoPumpsWithHotGas", [](House& h) {
        AddWaterPump(h, "exhaust", 25, 50);
        AddWaterPump(h, "air_water", 100, 50);
        FindByName(h->m_heatPumpTypes, "exhaust")->m_heatGasExchangerToHotWater = true;
        EXPECT_TRUE(h->CheckInput());
    }},
    {"SoilAndSeaPumps", [](House& h) { AddWaterPump(h, "soil", 100, 50); AddWaterPump(h, "sea", 25, 50); }},
    {"AirPumpAndInnerFloor", [](House& h) {
        UseAirHeatPump(*h);
        h->m_waterRadiatorShare = 30;
        AddHeatedFloor(h, true);
        // This has to follow AddHeatedFloor, since it changes the share of whichever part stands
        // last.
        h->m_buildingParts.back().m_heatLayerShare = 40;
    }},
    {"AirPumpAndSlab", [](House& h) {
        UseAirHeatPump(*h);
        h->m_waterRadiatorShare = 30;
        AddHeatedFloor(h, false);
    }},
    {"AirPumpAlone", [](House& h) {
        UseAirHeatPump(*h);
        h->m_waterRadiatorShare = 0;
    }},
    {"CollectorAndFuelHeater", [](House& h) { UseSolarCollector(*h); UseFuelHeater(*h); AddHeatingCoil(h); }},
    {"SimpleCollectorAndForcedAir", [](House& h) {
        UseSolarCollector(*h).m_model = CollectorModel::Simple;
        h->m_ventPassiveForce = true;
        h->m_ventSupplyFlow = h->m_ventExhaustFlow = 1;
        h.Use().m_minTemperaturePassiveForce = 24;
    }},
    {"ChillerAndLockedCoils", [](House& h) {
        h->m_coolerType = CoolerType::WaterMachine;
        h->m_coolingCopLow = h->m_coolingCopHigh = h->m_coolingPumpQuota = 3;
        h->m_coolingMaxRelativeHumidity = 60;
        AddHeatingCoil(h);
        AddCoolingCoil(h);
        AddLockedRecirculation(h);
    }},
    {"DistrictAndCooledAirFirst", [](House& h) {
        h->m_coolerType = CoolerType::District;
        AddCoolingCoil(h);
        AddVentilationCooling(h, ControlSequence::ActiveFirst);
    }},
    {"RoomDxAndOutdoorAirFirst", [](House& h) {
        UseDxMachine(*h);
        AddCoolingCoil(h);
        AddVentilationCooling(h, ControlSequence::PassiveFirst);
    }},
    {"SupplyAirDxAndEconomiser", [](House& h) {
        AddSupplyAirDx(h);
        AddCoolingCoil(h);
        h.Control().m_reducedRecirculationCooling = h.Control().m_reducedRecirculationControl = true;
    }},
    {"SupplyAirDxAndOutdoorAirFirst", [](House& h) {
        AddSupplyAirDx(h);
        AddVentilationCooling(h, ControlSequence::PassiveFirst);
    }},
    {"VariableExhaustPumpAndCollector", [](House& h) { AddWaterPump(h, "exhaust", 25); UseSolarCollector(*h); }},
};
// clang-format on

constexpr double R::*kDeliveries[] = {&R::m_heatingRoom,
                                      &R::m_heatingVent,
                                      &R::m_heatingHotw,
                                      &R::m_heatpumpHeatexchangeRoom,
                                      &R::m_heatpumpHeatexchangeVent,
                                      &R::m_heatpumpHeatexchangeHotw,
                                      &R::m_solarPanelHeat,
                                      &R::m_primeHeatDemand,
                                      &R::m_zoneCoolingSensible,
                                      &R::m_zoneCoolingLatent,
                                      &R::m_coolingValue1,
                                      &R::m_evaporatorCoilValue3,
                                      &R::m_electricitySupply,
                                      &R::m_hotWater};

// Each test gets a fresh house with one entry of kSystems, which it then calculates several times
// with different limits.
class WholeYear : public testing::TestWithParam<Systems> {
protected:
    /// Summers are made hot and humid, so that the same year tries heating and cooling.
    WholeYear() {
        // Only what lies above 5 degrees is stretched: 20 becomes 20 + 0.7 * 15 = 30.5, while 0
        // stays 0.
        for (double& temperature : m_house->m_outdoorTemperature) temperature += 0.7 * std::max(temperature - 5, 0.0);
        m_house->m_hotWaterInternalLoss = 1.5;
        m_house->m_heaterPumpQuota = 1;
        m_house->m_heaterPumpPower = 10;
        // The system comes last, so that it can override what is set above.
        GetParam().add(m_house);
    }

    // Calculates the whole year and checks what holds for any plant and any limit: the heat
    // balance closes within 0.5 % of the gains, and no delivery turns negative. Residuals keep
    // their sign, so hours may offset one another. A failed ASSERT_TRUE leaves only this function,
    // and the calling test goes on.
    void CalculateAndExpectSoundBooks() {
        ASSERT_TRUE(m_house.Calculate(1, 365));
        double residual = 0;
        for (const HourlyBalance& hour : m_house->m_hourlyBalance) residual += hour.Residual();
        EXPECT_NEAR(residual / m_house.Sum(&R::m_totalGained), 0, 0.005);
        for (const auto delivery : kDeliveries) EXPECT_GE(Extremes(m_house, delivery).min, -1e-9);
    }

    // The order is that of kDeliveries, so sums from two runs can be compared by index.
    std::vector<double> Sums() const {
        std::vector<double> sums;
        for (const auto delivery : kDeliveries) sums.push_back(m_house.Sum(delivery));
        return sums;
    }

    House m_house;
};

// Calculates the same house up to four times: without limits, with limits just out of reach, with
// limits at 30 % of the peaks, and with the heat pumps and collector removed. Each run builds on
// the settings of the one before, and the limits come from the first, so the order matters.
TEST_P(WholeYear, PlantAndIdleLimitsChangeNoHeatAndReachedLimitsHold) {
    CalculateAndExpectSoundBooks();
    const std::vector<double> sums = Sums();
    std::vector<double> hotWater;
    // The next calculation replaces the hour results, so the uncut hot water is kept here for the
    // comparison hour by hour.
    for (const R& hour : m_house->m_hourResults) hotWater.push_back(hour.m_hotWater);
    const double heat = m_house.Sum(DeliveredHeat);
    const auto temperatures = Extremes(m_house, &R::m_averageTemperature);
    // For a DX machine the sensible cooling is what gets compared with the limit; for other
    // coolers it is the total.
    const HourValue cooling = m_house->m_coolerType == CoolerType::Dx ? SensibleCooling : AllCooling;
    const double heaterPeak = Extremes(m_house, &R::m_heating).max;
    const double heater = 0.3 * heaterPeak;
    const double cooler = 0.3 * Extremes(m_house, cooling).max;

    // Results are in kW and limits in W, hence the factor 1000. A limit 0.1 % above the peak must
    // change nothing.
    LimitHeater(m_house, 1000 * 1.001 * heaterPeak);
    LimitCooler(m_house, 1000 * 1.2 * Extremes(m_house, AllCooling).max);  // the limit includes the pump's heat
    m_house->m_fuelHeaterPower = 10'000;
    CalculateAndExpectSoundBooks();
    const std::vector<double> idle = Sums();
    // The tolerance is relative, so a delivery that was zero has to stay exactly zero.
    for (size_t i = 0; i < sums.size(); ++i) EXPECT_NEAR(idle[i], sums[i], 1e-9 * sums[i]) << i;

    LimitHeater(m_house, 1000 * heater);
    LimitCooler(m_house, 1000 * cooler);
    CalculateAndExpectSoundBooks();
    EXPECT_LE(Extremes(m_house, &R::m_heating).max, 1.01 * heater);
    EXPECT_LE(Extremes(m_house, cooling).max, 1.01 * cooler);
    // Without an air-to-air pump nothing makes up for the limited heater, so the coldest hour has
    // to be at least 0.1 degrees colder than before.
    if (m_house->m_chosenHeatPumpIndex == kNoIndex) {
        EXPECT_LT(Extremes(m_house, &R::m_averageTemperature).min, temperatures.min - 0.1);
    } else {
        // An air-to-air pump rated at twice the heater's peak gives what the heater cannot, so the room keeps warm.
        EXPECT_GT(Extremes(m_house, &R::m_heating).max, 0.999 * heater);
        // Measured against the lower limit of the same hour, because the set point itself can move
        // during the year.
        const auto aboveSetPoint = [](const R& hour) {
            return hour.m_averageTemperature - hour.m_lowerTemperatureLimit;
        };
        EXPECT_GT(Extremes(m_house, aboveSetPoint).min, -0.1);
    }
    if (m_house->m_chosenHeatPumpIndex != kNoIndex || m_house->m_fuelHeaterUsed) {
        // The heater's power that an air-to-air pump or a fuel heater's fan frees goes to hot water, which is cut
        // only where the heater has no more. The circulation pump's heat, 1 % of the heating here, is what the
        // heater's own share may miss its limit by.
        double leftUnused = 0;
        for (size_t hour = 0; hour < hotWater.size(); ++hour) {
            const R& result = m_house->m_hourResults[hour];
            // Only hours whose hot water fell below that of the first run count. In those the
            // heater should have been at its limit, and the largest gap is kept.
            if (result.m_hotWater < hotWater[hour] - 1e-9) leftUnused = std::max(leftUnused, heater - result.m_heating);
        }
        EXPECT_LT(leftUnused, 0.01 * heater);
    }
    // The cooler is limited as well, so the warmest hour has to be clearly warmer than in the
    // first run.
    EXPECT_GT(Extremes(m_house, &R::m_averageTemperature).max, temperatures.max + 0.5);

    // The last comparison needs heat from a pump or a collector; without any, the heater already
    // carried the load in the first run.
    if (m_house.Sum(HeatPumpHeat) + m_house.Sum(&R::m_solarPanelHeat) == 0) return;
    // Once pumps, collector and limits are gone, the heater alone has to supply what all sources
    // together delivered in the first run.
    m_house->m_heatPumpUnits.clear();
    m_house->m_chosenHeatPumpIndex = kNoIndex;
    m_house->m_solarCollectorName.clear();
    m_house->m_heaterConstrainPower = m_house->m_coolerConstrainPower = false;
    m_house->m_fuelHeaterPower = 10'000;
    CalculateAndExpectSoundBooks();
    EXPECT_NEAR(m_house.Sum(&R::m_heating) / heat, 1, m_house->m_fuelHeaterUsed ? 1e-3 : 1e-9);  // its fan gives heat
}

// The empty prefix leaves names of the form WholeYear.Test/System, with the system's name in place
// of a running number.
INSTANTIATE_TEST_SUITE_P(, WholeYear, testing::ValuesIn(kSystems), [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace qel::test

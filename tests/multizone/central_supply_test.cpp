/*
 * Checks how a central plant divides heat, cooling, heat pump output and solar heat among zones.
 * Demands are claims with a priority and a weight: higher levels are served first, and a shortage
 * within a level is divided by weight. The fixture pairs each zone's hourly results with a demand
 * block, a supply function writes to the zone's m_centralSupply, and the tests read one hour of
 * it. Results and demands are in kW, while limits and supplies are in W.
 */
#include "multizone/central_supply.h"

#include <gmock/gmock.h>

#include <deque>

#include "engine/plant/heat_pump_plant.h"
#include "multizone/priority_sharing.h"
#include "support/house.h"
#include "support/plant.h"

namespace qel {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

TEST(ShareByPriority, ServesLevelsFromTheTopAndZonesByWeight) {
    // A claim holds its level, its need and its weight. In the case of the satisfied zone, 9 is
    // first split 6 : 2 : 1. The first zone needs only 1, so 8 remain for the other two at 2 : 1;
    // the second then stops at its need of 3, and the third gets the last 5.
    const struct {
        const char* what;
        double offer;
        std::vector<Claim> claims;
        std::vector<double> supplied;
    } cases[] = {
        {"a short plant", 4, {{0, 2, 2}, {0, 6, 6}}, {1, 3}},
        {"the rest goes down", 10, {{2, 2, 2}, {2, 6, 6}, {-1, 5, 5}}, {2, 6, 2}},
        {"nothing is left", 5, {{2, 7, 7}, {1, 1, 1}}, {5, 0}},
        {"weights divide a shortage", 4, {{0, 4, 1}, {0, 4, 3}}, {1, 3}},
        {"but not plenty", 10, {{0, 4, 1}, {0, 4, 3}}, {4, 4}},
        {"what a satisfied zone leaves goes to the others", 9, {{0, 1, 6}, {0, 3, 2}, {0, 9, 1}}, {1, 3, 5}},
        {"an idle level takes nothing", 5, {{2, 0, 0}, {1, 3, 3}}, {0, 3}},
        {"a level without weight leaves its shortage to the next", 5, {{2, 6, 0}, {1, 2, 2}}, {0, 2}},
        {"no offer", 0, {{0, 3, 3}}, {0}},
    };
    // Each case is copied because ShareByPriority writes the shares into the claims.
    for (auto [what, offer, claims, supplied] : cases) {
        ShareByPriority(claims, offer);
        std::vector<double> actual;
        // Shares are fractions of the offer. With an offer of 0 the product also shows that the
        // share is a finite number, since NaN would fail the match.
        for (const Claim& claim : claims) actual.push_back(claim.share * offer);
        EXPECT_THAT(actual, Pointwise(DoubleNear(1e-12), supplied)) << what;
    }
}

/// A plant with zones whose period is the first hour of day 100.
class CentralSupplyTest : public testing::Test {
protected:
    static constexpr int kDay = 100, kNoon = 12;

    // With wholeDemand the zone claims its full need; without it, only what its own equipment
    // cannot cover. The returned model can still be changed before the supply function runs.
    CQEL02Data& AddZone(int priority, const CEnergiResultat& need, bool wholeDemand = true) {
        CQEL02Data& model = m_models.emplace_back();
        model.m_hourResults = {need};
        model.m_centralSupply.resize(kMaxHoursPerYear);
        const auto& block = m_blocks.emplace_back(CZoneVectorData{{.m_blockFlag = wholeDemand}, {DemandOf(need)}});
        m_customers.push_back({&block, &model, priority});
        return model;
    }

    SupplyNetwork Network() { return {*m_plant, m_customers, kDay}; }
    const CentralSupply& SupplyOf(int zone, int hour = 1) const {
        return m_models[zone].m_centralSupply[HourIndex(kDay, hour)];
    }

    std::unique_ptr<CQEL02Data> m_plant = test::MakeHouse();
    // Customers hold pointers to the models and blocks. A deque keeps those addresses valid when
    // another zone is added at the end, which a vector would not.
    std::deque<CQEL02Data> m_models;
    std::deque<CZoneVectorData> m_blocks;
    std::vector<Customer> m_customers;
};

TEST_F(CentralSupplyTest, AZoneMayAskOnlyForWhatItsOwnHeaterLeaves) {
    m_plant->m_heaterConstrainPower = true;
    m_plant->m_heaterPowerConstraint = 5000;
    // The zone needs 4000 W and makes 1000 W itself, so it claims 3000 W. Being of higher priority
    // it gets all of that, which leaves 2000 W of the plant's 5000 W for the other zone.
    AddZone(2, {.m_heating = 4, .m_heatingRoom = 4}, false).m_heaterPowerConstraint = 1000;
    AddZone(1, {.m_heating = 4, .m_heatingRoom = 4});
    SupplyHeating(Network());
    EXPECT_DOUBLE_EQ(SupplyOf(0).heating, 3000);
    EXPECT_DOUBLE_EQ(SupplyOf(1).heating, 2000);
}

TEST_F(CentralSupplyTest, AZoneMayAskOnlyForWhatItsOwnCoolerLeaves) {
    m_plant->m_coolerType = CoolerType::District;
    m_plant->m_coolerConstrainPower = true;
    m_plant->m_coolerPowerConstraint = 5000;
    // This zone's own cooler has no limit set, so nothing is left to claim, although its priority
    // is the highest.
    AddZone(3, {.m_latentCoolingOther = 4}, false);
    CQEL02Data& limited = AddZone(2, {.m_latentCoolingOther = 4}, false);
    limited.m_coolerConstrainPower = true;
    limited.m_coolerPowerConstraint = 1000;
    AddZone(1, {.m_latentCoolingOther = 4});
    SupplyCooling(Network());
    EXPECT_EQ(SupplyOf(0).cooling.cooling, 0);
    EXPECT_DOUBLE_EQ(SupplyOf(1).cooling.cooling, 3000);
    EXPECT_DOUBLE_EQ(SupplyOf(2).cooling.cooling, 2000);
}

TEST_F(CentralSupplyTest, AZoneMayAskOnlyForWhatItsOwnHeatPumpsLeave) {
    test::UseHeatPump(*m_plant, "rock");
    // The zone with its own pumps claims only the 0.5 kW they left. The other adds the 0.25 kW
    // already covered by a heat pump and claims 0.75 kW.
    const CEnergiResultat need{.m_heatingHotw = 0.5, .m_heatpumpHeatexchangeHotw = 0.25, .m_averageTemperature = 21};
    AddZone(2, need, false);
    AddZone(1, need);
    SupplyHeatPumpHeat(Network());
    EXPECT_NEAR(SupplyOf(0).heatPumpHotWater.heat, 500, 1e-6);
    EXPECT_NEAR(SupplyOf(1).heatPumpHotWater.heat, 750, 1e-6);
}

TEST_F(CentralSupplyTest, AZoneMayAskOnlyForWhatItsOwnCollectorsLeave) {
    test::MakeWeatherSteady(*m_plant, {.temperature = 25, .solarRadiation = 800});
    test::UseSolarCollector(*m_plant).m_model = CollectorModel::Simple;
    CEnergiResultat need{.m_heatingRoom = 0.05, .m_heatingHotw = 0.02};
    need.m_solarHeatexchangeRoom = need.m_solarHeatexchangeVent = need.m_solarHeatexchangeHotw = 0.01;
    for (const bool wholeDemand : {false, true}) {
        // AddZone stores a single hour, so both series are extended to twelve entries for the noon
        // hour to have a demand.
        AddZone(wholeDemand ? 1 : 2, need, wholeDemand).m_hourResults.assign(kNoon, need);
        m_blocks.back().m_hourlySeries.assign(kNoon, DemandOf(need));
    }
    SupplySolarHeat(Network());
    EXPECT_NEAR(SupplyOf(0, kNoon).solarHeating, 50, 1e-9);
    EXPECT_NEAR(SupplyOf(0, kNoon).solarHotWater, 20, 1e-9);
    // The whole demand adds the zone's own solar heat back: 50 + 10 for the room + 10 for
    // ventilation = 70, and 20 + 10 = 30 for hot water.
    EXPECT_NEAR(SupplyOf(1, kNoon).solarHeating, 70, 1e-9);
    EXPECT_NEAR(SupplyOf(1, kNoon).solarHotWater, 30, 1e-9);
}

TEST_F(CentralSupplyTest, AHeatingPlantHoldsBackItsPumpsPartOfTheLimitOnly) {
    m_plant->m_heaterConstrainPower = true;
    m_plant->m_heaterPowerConstraint = 10000;
    m_plant->m_heaterPumpQuota = 25;
    // Pumps take 25 % on top of the heat, so a limit of 10000 W leaves 10000 / 1.25 = 8000 W for
    // the zones: 5000, then 3000, then nothing.
    for (const int priority : {3, 2, 1}) AddZone(priority, {.m_heating = 5, .m_heatingRoom = 5});
    SupplyHeating(Network());
    EXPECT_DOUBLE_EQ(SupplyOf(0).heating, 5000);
    EXPECT_DOUBLE_EQ(SupplyOf(1).heating, 3000);
    EXPECT_EQ(SupplyOf(2).heating, 0);
}

TEST_F(CentralSupplyTest, AnExhaustAirPumpWorksWithTheZonesAirMixed) {
    test::UseHeatPump(*m_plant, "exhaust");
    m_plant->m_heaterPumpQuota = 10;
    AddZone(0, {.m_heatingRoom = 1, .m_averageTemperature = 22, .m_roomMoisture = 4}).m_exhaustAirToCentralHeatPump =
        InAllHours(50);
    AddZone(0, {.m_heatingRoom = 3, .m_averageTemperature = 14, .m_roomMoisture = 8}).m_exhaustAirToCentralHeatPump =
        InAllHours(150);
    SupplyHeatPumpHeat(Network());

    // Air is mixed by flow: (50 * 22 + 150 * 14) / 200 = 16 degrees, and (50 * 4 + 150 * 8) / 200
    // = 7 for the moisture.
    const HeatPumpDemand asOneZone{
        .waterBorne = 4000, .radiators = 4000, .roomTemperature = 16, .roomMoisture = 7, .exhaustAirFlow = 200};
    const HeatPumpDelivery whole = HeatPumpPlantHour(*m_plant, HourOf(*m_plant, kDay, 1), asOneZone).radiators;
    // The pump must deliver well under the 4000 W asked for; otherwise the zones would not have to
    // share a shortage.
    ASSERT_THAT(whole.heat, DoubleNear(2000, 1000));
    // The zones share 1 : 3. Pump heat of 10 % is added to the delivered heat but not to the
    // machine's power or its source heat.
    EXPECT_DOUBLE_EQ(SupplyOf(0).heatPumpHeating.heat, 0.25 * 1.1 * whole.heat);
    EXPECT_DOUBLE_EQ(SupplyOf(1).heatPumpHeating.power, 0.75 * whole.power);
    EXPECT_DOUBLE_EQ(SupplyOf(1).heatPumpHeating.sourceHeat, 0.75 * (whole.heat - whole.power));
    EXPECT_DOUBLE_EQ(m_models[1].m_centralHeatPumpPumpQuota, 0.1);
}

TEST_F(CentralSupplyTest, ALimitedChillerSharesItsElectricityWithItsCooling) {
    test::MakeWeatherSteady(*m_plant, {.temperature = 25});
    m_plant->m_coolerType = CoolerType::WaterMachine;
    // Equal values at both ends make the performance 4 at any outdoor temperature, so 3000 W of
    // cooling takes 750 W of electricity, and the two add up to 3750.
    m_plant->m_coolingCopLow = m_plant->m_coolingCopHigh = 4;
    m_plant->m_coolerConstrainPower = true;
    m_plant->m_coolerPowerConstraint = 8000;
    AddZone(0, {.m_latentCoolingOther = 1});
    AddZone(0, {.m_latentCoolingOther = 3});
    SupplyCooling(Network());
    EXPECT_DOUBLE_EQ(SupplyOf(0).cooling.cooling, 1000);
    EXPECT_DOUBLE_EQ(SupplyOf(1).cooling.cooling, 3000);
    EXPECT_DOUBLE_EQ(SupplyOf(1).cooling.machinePower, 750);
    EXPECT_DOUBLE_EQ(SupplyOf(1).cooling.machine, 3750);
}

TEST_F(CentralSupplyTest, UnlimitedDistrictCoolingOffersEachZoneTwiceTheWholeLoad) {
    m_plant->m_coolerType = CoolerType::District;
    m_plant->m_coolingPumpQuota = 10;
    AddZone(0, {.m_latentCoolingOther = 1});
    AddZone(0, {.m_latentCoolingOther = 3});
    SupplyCooling(Network());
    // Without a limit nothing is divided: each zone is offered 2 * (1000 + 3000) W. Pumps add 10
    // %, and the district supply covers both, 8800 W.
    EXPECT_DOUBLE_EQ(SupplyOf(0).cooling.cooling, 8000);
    EXPECT_DOUBLE_EQ(SupplyOf(0).cooling.pumpPower, 800);
    EXPECT_DOUBLE_EQ(SupplyOf(0).cooling.district, 8800);
}

TEST_F(CentralSupplyTest, ADxMachineServesNoZone) {
    m_plant->m_coolerType = CoolerType::Dx;
    AddZone(0, {.m_latentCoolingOther = 1});
    SupplyCooling(Network());
    EXPECT_EQ(SupplyOf(0).cooling.cooling, 0);
}

}  // namespace
}  // namespace qel

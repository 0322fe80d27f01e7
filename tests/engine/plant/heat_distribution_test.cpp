/*
 * Checks how heat demand is divided between sources and between carriers. ShareWithCentralHeating
 * takes off what a zone's own heater covers and gives the rest to the central plant until its
 * offer runs out, and ShiftCarriers moves heat between water and air until both reach a required
 * minimum. Both functions change the demand they are given, so the loops build a new one for each
 * row.
 */
#include "engine/plant/heat_distribution.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(CentralHeating, TakesWhatTheZonesOwnHeaterLeavesAndNeverLess) {
    // W. The zone's own heater covers the supply air, then the room, then hot water; the plant takes the rest.
    const struct {
        const char* what;
        double coils, radiators, hotWater;
        CentralHeatingOffer offer;
        double ventilation, room, hotWaterTaken, pumpPower;
    } cases[] = {
        {"the own heater is short at the coils", 1000, 2000, 500, {1e6, 0, 500}, 500, 2000, 500, 0},
        {"what the coils leave goes to the room", 1000, 2000, 500, {1e6, 0, 1500}, 0, 1500, 500, 0},
        {"the own heater covers all", 0, 200, 300, {1e6, 0, 1000}, 0, 0, 0, 0},
        {"the plant comes first and runs out in the room", 1000, 2000, 500, {2500, 0, 0}, 1000, 1500, 0, 0},
        {"the room's heat carries the pump's part", 0, 2000, 500, {2000, 0.25, 0}, 0, 1600, 400, 400},
        {"a short offer is of heat, beside which the pump runs", 0, 2000, 0, {1000, 0.25, 0}, 0, 1000, 0, 250},
    };
    for (const auto& c : cases) {
        HeatDemand demand{.waterCoils = c.coils, .radiators = c.radiators, .hotWater = c.hotWater};
        const CentralShare<double> share = ShareWithCentralHeating(demand, c.offer);
        EXPECT_DOUBLE_EQ(share.heat.ventilation, c.ventilation) << c.what;
        EXPECT_DOUBLE_EQ(share.heat.room, c.room) << c.what;
        EXPECT_DOUBLE_EQ(share.heat.hotWater, c.hotWaterTaken) << c.what;
        EXPECT_DOUBLE_EQ(share.pumpPower, c.pumpPower) << c.what;
        // The pump's power ends up as heat in the radiators, so their demand is lowered by it in
        // place.
        EXPECT_DOUBLE_EQ(demand.radiators, c.radiators - c.pumpPower) << c.what;
    }
}

TEST(CarrierShift, GivesEachCarrierItsLeastFromWhatTheOtherCanSpare) {
    // W: radiators, water-borne and direct layers, air, water coils; then the least that water and air must carry.
    const struct {
        const char* what;
        HeatDemand demand;
        ByCarrier least;
        double radiators, waterLayers, directLayers, airBorne;
    } cases[] = {
        {"the radiators give the air", {.radiators = 600, .airBorne = 100}, {0, 400}, 300, 0, 0, 400},
        {"the air gives the radiators", {.radiators = 100, .airBorne = 600}, {400, 0}, 400, 0, 0, 300},
        {"then the water-borne layers",
         {.radiators = 100, .waterLayers = 500, .directLayers = 500},
         {0, 400},
         0,
         200,
         500,
         400},
        {"then the direct layers, past what a water pump was promised",
         {.radiators = 100, .waterLayers = 500, .directLayers = 500},
         {500, 400},
         0,
         500,
         200,
         400},
        {"water coils leave the direct layers to give what the radiators cannot",
         {.waterCoils = 1000, .radiators = 100, .directLayers = 500},
         {0, 400},
         0,
         0,
         200,
         400},
    };
    for (const auto& c : cases) {
        HeatDemand demand = c.demand;
        ShiftCarriers(demand, c.least);
        EXPECT_DOUBLE_EQ(demand.radiators, c.radiators) << c.what;
        EXPECT_DOUBLE_EQ(demand.waterLayers, c.waterLayers) << c.what;
        EXPECT_DOUBLE_EQ(demand.directLayers, c.directLayers) << c.what;
        EXPECT_DOUBLE_EQ(demand.airBorne, c.airBorne) << c.what;
        // Water coils neither give nor receive.
        EXPECT_DOUBLE_EQ(demand.waterCoils, c.demand.waterCoils) << c.what;
    }
}

}  // namespace
}  // namespace qel

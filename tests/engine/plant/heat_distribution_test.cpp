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
        EXPECT_DOUBLE_EQ(demand.radiators, c.radiators - c.pumpPower) << c.what;
    }
}

}  // namespace
}  // namespace qel

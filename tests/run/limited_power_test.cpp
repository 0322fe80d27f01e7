/*
 * Runs a heat pump house with its heater unlimited, limited far above its need, and limited to
 * nothing, and compares the sums over the year. Each run must also close its energy balance to
 * within 0.5 %.
 */
#include <gtest/gtest.h>

#include "support/energy_balance.h"

namespace qel::test {
namespace {

TEST(LimitedPower, AHeatPumpHouseNoticesOnlyALimitThatItReaches) {
    ProjectFiles files("heat-pump-house");
    const auto runWith = [&files](const char* limited, double watts) {
        files.Set("systems.xml", "//heater", "constrain_power", limited);
        files.Set("systems.xml", "//heater", "power_constraint", watts);
        EXPECT_EQ(files.Run(), QEL_OK);
        EXPECT_NEAR(ImbalanceShare(files), 0, 0.005);
        std::map<std::string, double> sums;
        for (const char* name : {"heating", "heatpump_heatexchange_room", "heatpump_heatexchange_hotw",
                                 "solar_panel_heat", "electricity_supply", "hot_water"}) {
            sums[name] = files.Period(name);
        }
        return sums;
    };
    auto unlimited = runWith("false", 0);
    // A limit of 50 kW that is not reached must change no sum by more than 1 %.
    for (const auto& [name, sum] : runWith("true", 50'000)) EXPECT_NEAR(sum, unlimited[name], 0.01 * sum) << name;

    auto starved = runWith("true", 0);
    // A limit of zero stops the heater's share but not the pump's, which must keep 95 % of its
    // heat.
    EXPECT_LT(starved["heating"], 0.01 * unlimited["heating"]);
    EXPECT_GT(starved["heatpump_heatexchange_room"], 0.95 * unlimited["heatpump_heatexchange_room"]);
}

}  // namespace
}  // namespace qel::test

/*
 * Runs the example projects from the source tree and checks their results for plausibility. The
 * first test takes whatever folders it finds, so a new example is covered without a change here,
 * while the others look at effects that particular examples are meant to show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/energy_balance.h"
#include "support/project_files.h"

namespace qel::test {
namespace {

TEST(Examples, EachRunsWithoutAMessageAndClosesItsBalance) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(QEL_SOURCE_DIR "/examples")) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name == "climate") continue;
        // Records the name and also adds it to the text of a failure in this pass.
        SCOPED_TRACE(names.emplace_back(name));
        ProjectFiles files(name);
        ASSERT_EQ(files.Run(), QEL_OK);
        EXPECT_EQ(Describe(files.Messages()), "");
        EXPECT_NEAR(ImbalanceShare(files), 0, 0.0005);
    }
    // Guards against a loop that found no examples and so checked nothing.
    EXPECT_THAT(names, testing::IsSupersetOf({"house", "heat-pump-house", "office"}));
}

TEST(Examples, TheHeatPumpHouseLeavesItsHeaterLittleToDo) {
    ProjectFiles files("heat-pump-house");
    ASSERT_EQ(files.Run(), QEL_OK);
    EXPECT_LT(files.Period("heating"), 0.05 * files.Period("heatpump_heatexchange_room"));
    EXPECT_GT(files.Period("solar_panel_heat"), 0.3 * files.Period("hot_water"));
}

TEST(Examples, TheOfficesBlindsCoilsAndLimitsAllAct) {
    ProjectFiles files("office");
    ASSERT_EQ(files.Run(), QEL_OK);
    EXPECT_GT(files.Period("evaporator_coil_sensible"), 1000);
    EXPECT_GT(files.Period("electricity_supply_cooling_machine"), 1000);

    const struct {
        const char *file, *restraint, *grows;
    } cases[] = {{"systems.xml", "//heater/@constrain_power", "heating"},
                 {"systems.xml", "//cooler/@constrain_power", "cond_cooling"},
                 {"parts.xml", "//window/@shading", "solar"}};
    for (const auto& [file, restraint, grows] : cases) {
        ProjectFiles without("office");
        without.Remove(file, restraint);
        ASSERT_EQ(without.Run(), QEL_OK);
        // Taking a restraint away must raise its quantity by more than 1, which shows that the
        // restraint was acting in the unchanged project.
        EXPECT_GT(without.Period(grows), files.Period(grows) + 1) << restraint;
    }
}

}  // namespace
}  // namespace qel::test

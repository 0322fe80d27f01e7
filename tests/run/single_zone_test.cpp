// One zone from run file to result file.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/energy_balance.h"
#include "support/project_files.h"

namespace qel::test {
namespace {

TEST(SingleZone, SteadyWeatherGivesTheConductanceAndAirLossTimesTheTemperatureDifference) {
    ProjectFiles files;
    files.MakeWeatherSteady({.temperature = -9});
    // With no longwave exchange at the outer surfaces, the loss follows the air temperature alone,
    // as the hand calculation below assumes.
    files.Set("project.xml", "//building", "external_longwave_emissivity", 0);
    files.Set("project.xml", "//building_part[@name='slab']", "orientation", "temp_o_floor");
    // All parts but the window become "wall", so one conductance holds for the whole 284 in the
    // envelope sum.
    files.Set("project.xml", "//building_part[@name!='window']", "name", "wall");
    // Heat from any of these would replace some of the heating and break the comparison.
    for (const char* gain : {"person", "process", "moisture", "hot_water"})
        files.Set("systems.xml", "//usage", gain, 0);
    // An exhaust fan this strong makes every leak an inlet, and its heat leaves with the air.
    files.Set("activities.xml", "//ventilation_state", "supply", 0);
    files.Set("activities.xml", "//ventilation_state", "exhaust", 2);
    ASSERT_EQ(files.Run(), QEL_OK);

    // One over the sum of the layers' resistances, thickness over conductivity, and the two
    // surface resistances: 1 / 5.621 = 0.1779. The envelope is then 284 * 0.1779 + 16 * 1.2, about
    // 69.7 W/K.
    const double wall = 1 / (1. / 3 + 0.013 / 0.22 + 0.2 / 0.04 + 0.022 / 0.14 + 1. / 14);  // W/m²K
    const double envelope = 284 * wall + 16 * 1.2;                                          // W/K
    // The exhaust of 2 gives a flow of 500 an hour, and 273 / 294 brings the air's density to 21
    // °C, which makes about 166.4 W/K.
    const double air = 500. / 3600 * (1.29 * 273 / 294) * 1000;                             // W/K
    // 30 is the difference between 21 °C inside and -9 °C outside, and 8.760 is the year's hours
    // in thousands. Transmission should thus come to about 69.7 * 262.8 = 18,324 kWh.
    const double kiloDegreeHours = 30 * 8.760;
    // Dividing by the expected value makes the tolerance relative, 0.01 percent whatever the size
    // of the sum.
    EXPECT_NEAR(files.Period("transmission") / (envelope * kiloDegreeHours), 1, 1e-4);
    EXPECT_NEAR(files.Period("heating") / ((envelope + air) * kiloDegreeHours), 1, 1e-4);
    EXPECT_EQ(files.Period("ventilation_heatexchange"), 0);
}

TEST(SingleZone, TheYearsEnergyBalanceClosesAndNoHeatingIsNegative) {
    ProjectFiles files;
    files.AskForHourlyResults();
    ASSERT_EQ(files.Run(), QEL_OK);
    EXPECT_NEAR(ImbalanceShare(files), 0, 0.0005);
    // Looks at single hours, since a negative one would vanish in the year's sum.
    EXPECT_GE(std::ranges::min(files.Hourly("heating_room")), 0);
}

TEST(SingleZone, TheSumsDoNotDependOnWhetherTheHoursAreKept) {
    ProjectFiles files;
    const auto sumsWith = [&files](double resultSelection) {
        files.Set("project.xml", "//io", "results", resultSelection);
        EXPECT_EQ(files.Run(), QEL_OK);
        const std::string result = files.Read("result.xml");
        // Cuts out what lies between the last daily_values end tag and the energy balance, and
        // keeps the rest for comparison. If the energy_balance tag were missing, substr would
        // throw and not pass unnoticed.
        return result.substr(0, result.rfind("</daily_values>")) + result.substr(result.find("<energy_balance>"));
    };
    EXPECT_TRUE(sumsWith(31) == sumsWith(30));
}

TEST(SingleZone, TheLastWeekVentilatesOnlyTheDayThatItHas) {
    ProjectFiles files;
    // Ends the existing periods at week 52, so that week 53 gets its flow only from the seven
    // periods added below, one for each weekday.
    files.Set("activities.xml", "//period", "last_week", 52);
    for (const char* day : {"1", "2", "3", "4", "5", "6", "7"}) {
        // The quotation marks are part of the string, because it is pasted into the XML as a
        // complete attribute value.
        const std::string name = std::string("\"last ") + day + "\"";
        files.Append("activities.xml", "//periods",
                     "<period name=" + name + " day_of_week=\"" + day +
                         R"(" first_hour="1" last_hour="24" first_week="53" last_week="53"/>)");
        files.Append("activities.xml", "//usage_unit", R"(<usage_state state="home" period=)" + name + "/>");
        files.Append("activities.xml", "//ventilation_unit",
                     R"(<ventilation_state supply="0.5" exhaust="0.5" period=)" + name + "/>");
    }
    ASSERT_EQ(files.Run(), QEL_OK);
    // 365 days are 52 weeks and one day, so only one of the seven added periods may count. At 0.5
    // the flow is 125 an hour for all 8760 hours, about 190.1 in all. Counting all seven days
    // would add 6 * 24 hours, about 3.1, far beyond the tolerance.
    EXPECT_NEAR(files.Period("electricity_supply_inlet_fan"), 125. / 3600 * 250 / 0.4 * 8.760, 1e-6);
}

TEST(SingleZone, AUsedHandleGivesTheBytesOfAFreshOne) {
    ProjectFiles house;
    house.AskForHourlyResults();
    ASSERT_EQ(house.Run(), QEL_OK);
    const std::string fresh = house.Read("result.xml");

    CBerakning* handle = nullptr;
    ASSERT_EQ(QEL_create(&handle), QEL_OK);
    const auto run = [handle](const ProjectFiles& files) {
        // Lives until QEL_run has returned, so "run.xml" and the relative paths in it are looked
        // up in that project's folder.
        const WorkingDirectory folder(files.Path());
        return QEL_run(handle, "run.xml");
    };
    ProjectFiles failing;
    // A density of 0.1 makes the run fail with record 88, so the handle has also been through a
    // failure before it meets the house again.
    failing.Set("parts.xml", "//material", "density", 0.1);
    EXPECT_EQ(run(ProjectFiles("office")), QEL_OK);
    EXPECT_EQ(run(ProjectFiles("heat-pump-house")), QEL_OK);
    EXPECT_EQ(run(failing), QEL_RUN_FAILED);
    // Empties the first run's result, which would otherwise pass the comparison even if the last
    // run wrote nothing.
    house.Write("result.xml", "");
    EXPECT_EQ(run(house), QEL_OK);
    QEL_destroy(handle);
    EXPECT_TRUE(house.Read("result.xml") == fresh);
}

TEST(SingleZone, BadInputEndsWithItsMessageAndNoResult) {
    // Two kinds of ending are told apart: QEL_RUN_FAILED, as for an unknown heater name, and
    // QEL_INPUT_REJECTED, as for a rotation of 46. 1e307 is still a finite double, so it can be
    // read as a number.
    const struct {
        const char *file, *element, *attribute, *value;
        int returned;
        const char* messages;
    } cases[] = {
        {"project.xml", "//heater", "name", "stove", QEL_RUN_FAILED, "92(stove)"},
        {"project.xml", "//building", "activity", "never", QEL_RUN_FAILED, "65(never)"},
        {"project.xml", "//building", "area", "0", QEL_INPUT_REJECTED, "30"},
        {"project.xml", "//building", "rotate", "46", QEL_INPUT_REJECTED, "31"},
        {"parts.xml", "//*[@infiltration]", "infiltration", "0", QEL_INPUT_REJECTED, "153"},
        {"parts.xml", "//material", "density", "0.1", QEL_RUN_FAILED, "88"},
        {"parts.xml", "//version", "value", "4", QEL_RUN_FAILED, "84(5)"},
        {"systems.xml", "//usage", "hot_water", "1e307", QEL_RUN_FAILED, "9"},
        {"project.xml", "//building", "volume", "-300", QEL_INPUT_REJECTED,
         "149(The building has volume=\"-300\", which can't be negative)"},
        {"systems.xml", "//ventilation_time", "supply_fan_efficiency", "-35", QEL_INPUT_REJECTED,
         "149(The ventilation_time \"unit\" has supply_fan_efficiency=\"-35\", which can't be negative)"},
    };
    for (const auto& c : cases) {
        // Adds the attribute to each failure message, since all cases share the same lines.
        SCOPED_TRACE(c.attribute);
        ProjectFiles files;
        files.Set(c.file, c.element, c.attribute, c.value);
        EXPECT_EQ(files.Run(), c.returned);
        EXPECT_EQ(Describe(files.Messages()), c.messages);
        EXPECT_FALSE(files.Exists("result.xml"));
    }
}

TEST(SingleZone, HotWaterNoWarmerThanTheColdIsCalculatedWithAWarning) {
    ProjectFiles files;
    // Without the attribute the temperature counts as 0, below the cold water's 8. Unlike the
    // negative values above, this gives a record and still a result.
    files.Remove("systems.xml", "//options/@hot_water_temperature");
    EXPECT_EQ(files.Run(), QEL_OK);
    EXPECT_EQ(Describe(files.Messages()),
              "149(Hot water is drawn, but hot_water_temperature=\"0\" is not above "
              "cold_water_temperature=\"8\")");
    EXPECT_TRUE(files.Exists("result.xml"));
}

}  // namespace
}  // namespace qel::test

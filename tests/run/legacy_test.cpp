/*
 * Calculates whole years of a house in the legacy input form and checks the energies, temperatures
 * and messages that come out. What is expected comes from hand calculation, from a run without the
 * edit under test, or from the same building in the current form. House edits and runs in its
 * constructor and demands a run without messages, so the tests of rejections and warnings drive
 * ProjectFiles themselves.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

#include "support/legacy_house.h"

namespace qel::test::legacy {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

/// The example, changed and calculated.
struct House : ProjectFiles {
    explicit House(const Edits& changes = {}) : ProjectFiles(kExample) {
        Apply(changes, *this);
        EXPECT_EQ(Run(), QEL_OK);
        EXPECT_EQ(Describe(Messages()), "");
    }
};

// The year has 261 weekdays, on each of which the house is empty for nine hours.
constexpr double kHoursAway = 261 * 9;
// 261 days of nine hours make 2349 hours away, which leaves 6411 at home.
constexpr double kHoursHome = 8760 - kHoursAway;

/// kWh in the year. The flows are halved while the house is empty.
double FanEnergy(double airChanges, double pressure, double efficiency) {
    // For 0.5 air changes, 300 Pa and an efficiency of 0.5: 288 * 0.5 / 3600 = 0.04 m³/s, times
    // 300 / 0.5 gives 24 W. Hours away count half, so 6411 + 1174.5 = 7585.5 hours make 182.05
    // kWh.
    return 288 * airChanges / 3600 * pressure / efficiency * (kHoursHome + kHoursAway / 2) / 1000;
}

void ExpectHandCalculatedYear(const ProjectFiles& files, const char* result) {
    // 300 W while somebody is home and nothing while the house is empty: 300 * 6411 / 1000 =
    // 1923.3 kWh.
    EXPECT_NEAR(files.Period("hot_water", result), (2 * 120 + 60) * kHoursHome / 1000, 1e-6);
    EXPECT_NEAR(files.Period("electricity_supply_inlet_fan", result), FanEnergy(0.5, 300, 0.5), 1e-6);
    EXPECT_NEAR(files.Period("electricity_supply_exhaust_fan", result), FanEnergy(0.55, 250, 0.4), 1e-6);
}

TEST(LegacyRun, TheExampleGivesItsHandCalculatedValues) {
    const House house({Set("//results/@selection", "17")});
    ExpectHandCalculatedYear(house, "result.xml");
    EXPECT_EQ(house.Result().Number("//key_values/@climate_shell_area"), 350);
    EXPECT_NEAR(house.Result().Number("//key_values/@average_u_value"), 0.186199, 1e-6);
    EXPECT_THAT(house.Hourly("average_temperature"), Each(AllOf(Ge(21 - 1e-6), Le(26 + 1e-6))));
}

TEST(LegacyRun, ServesAsAFurtherBlockAndAsACoupledZone) {
    ProjectFiles files(kExample);
    const std::string first = files.Read(kProject);
    // The project is edited only to be saved as the twin, then put back. The two blocks so differ
    // in nothing but the files they write, and their heating must agree to the last bit.
    Apply({Set("//io/@output", "second.xml"), Set("//io/@log", "second-messages.xml")}, files);
    files.Write("twin.xml", files.Read(kProject));
    files.Write(kProject, first);
    files.Append("run.xml", "//thermal_blocks", R"(<thermal_block name="twin" input="twin.xml"/>)");
    ASSERT_EQ(files.Run(), QEL_OK);
    ExpectHandCalculatedYear(files, "second.xml");
    EXPECT_EQ(files.Period("heating", "second.xml"), files.Period("heating"));

    // Blanks the twin's result of the first run, so that the checks below can't read that one
    // again.
    files.Write("second.xml", "");
    files.Append("run.xml", "/zutdata", R"(<io output="both.xml" log="both-messages.xml" results="16"/>
        <thermal_block_connections>
          <border block_a="house" block_b="twin" building_part_name="Partition" area="20"/>
        </thermal_block_connections>)");
    ASSERT_EQ(files.Run(), QEL_OK) << Describe(files.Messages("both-messages.xml"));
    ExpectHandCalculatedYear(files, "second.xml");
    // The zones on both sides of the partition are alike, so it should carry next to no heat and
    // the sum be twice one zone's heating, within 1 kWh.
    EXPECT_NEAR(files.Period("heating", "both.xml"), 2 * files.Period("heating", "second.xml"), 1);
}

TEST(LegacyRun, BothFormsOfOneBuildingGiveTheSameYear) {
    ProjectFiles files;
    files.Set("systems.xml", "//usage", "moisture", 0);
    files.Set("systems.xml", "//ventilation_time", "preheating_supply_air_temperature", "true");
    files.Set("systems.xml", "//ventilation_time", "preheating_supply_air_water_heating", "true");
    files.Set("systems.xml", "//ventilation_time", "preheating_supply_air_temperature_low", 18);
    files.Set("systems.xml", "//ventilation_time", "preheating_supply_air_temperature_high", 18);
    files.Append("run.xml", "//thermal_blocks", R"(<thermal_block name="legacy" input="legacy.xml"/>)");
    const auto compare = [&files] {
        // A failed assertion leaves only this lambda, so the second comparison is still made.
        ASSERT_EQ(files.Run(), QEL_OK);
        const std::string everyValue = "//result//@* | //key_values/@*";
        const std::vector<double> current = files.Result().Numbers(everyValue);
        // Keeps two years of nothing from passing as equal. Pointwise also fails if the two
        // results hold different numbers of values.
        EXPECT_GT(files.Period("heating"), 1000);
        EXPECT_THAT(files.Result("legacy-result.xml").Numbers(everyValue),
                    testing::Pointwise(testing::DoubleNear(1e-6), current));
    };
    compare();

    // South of the equator, behind a horizon on one side only.
    const auto climate = std::make_unique<Climate>();
    synthetic::FillNordicYear(*climate);
    climate->m_latitude = -34;
    files.SetClimate(*climate);
    // The two forms spell the second direction differently. With north-east raised but not
    // north-west, a form that swapped east and west would give another year.
    for (const auto& [current, legacy] : {std::pair{"north", "north"}, {"north_east", "northeast"}}) {
        files.Set("project.xml", "//horizontal_angle", current, 50);
        files.Set("legacy.xml", "//horizontal_angle", legacy, 50);
    }
    compare();
}

TEST(LegacyRun, AScheduleWithAGapIsRejected) {
    ProjectFiles files(kExample);
    Apply({Set("//case[@operation='S']/@stopt", "23")}, files);
    EXPECT_EQ(files.Run(), QEL_INPUT_REJECTED);
    EXPECT_EQ(Describe(files.Messages()), "91");
}

TEST(LegacyRun, ANumberThatCanNotBeNegativeIsRejectedByItsOwnName) {
    const std::pair<Edit, const char*> cases[] = {
        {Set("//vent[@unit='House unit']/@iaireff", "-50"),
         "149(The vent \"House unit\" has iaireff=\"-50\", which can't be negative)"},
        {Set("//vent[@unit='House unit']/@iairflow", "-0.5"),
         "149(The vent \"House unit\" has iairflow=\"-0.5\", which can't be negative)"},
        {Set("//case[@name='Home']/@value_hotw", "-1"),
         "149(The case \"Home\" has value_hotw=\"-1\", which can't be negative)"},
        {Set("//data[@glasspart]/@glasspart", "-75"),
         "149(The buildingpart \"Window\" has glasspart=\"-75\", which can't be negative)"},
    };
    // Each edit gets its own copy of the example, so that its record must be the only one. The
    // record quotes the element's name and the attribute as it was written.
    for (const auto& [edit, records] : cases) {
        ProjectFiles files(kExample);
        Apply({edit}, files);
        EXPECT_EQ(files.Run(), QEL_INPUT_REJECTED) << records;
        EXPECT_EQ(Describe(files.Messages()), records);
    }
}

TEST(LegacyRun, HotWaterNoWarmerThanTheColdIsCalculatedWithAWarning) {
    ProjectFiles files(kExample);
    // Equal temperatures are the edge of the rule: 8 is not above 8, so the warning comes, but the
    // run still succeeds and writes its result.
    Apply({Set("//hotwater/@hotwatertemp", "8")}, files);
    EXPECT_EQ(files.Run(), QEL_OK);
    EXPECT_EQ(Describe(files.Messages()),
              "149(Hot water is drawn, but hotwatertemp=\"8\" is not above coldwatertemp=\"8\")");
    EXPECT_TRUE(files.Exists("result.xml"));
}

TEST(LegacyRun, AHeatPumpTakesOverHeatingForAFractionInElectricity) {
    const House plain, house({kHeatPump});
    const double saved = plain.Period("heating") - house.Period("heating");
    EXPECT_GT(saved, 0.8 * plain.Period("heating"));
    // Heat taken over per unit of electricity: 10 000 kWh saved for 2500 kWh drawn would give 4.
    EXPECT_THAT(saved / house.Period("electricity_supply_heat_pump"), AllOf(Ge(2), Le(5)));
}

TEST(LegacyRun, ACoolingMachineWorksBetweenItsTwoCops) {
    const House plain, house({kCooler, Set("//coolingval/@freecooltemp", "-50")});
    EXPECT_EQ(plain.Period("electricity_supply_cooling_machine"), 0);
    // With no passive cooling left, the whole of the zone's cooling can be set against the
    // machine's electricity below.
    EXPECT_EQ(house.Period("passive_cooling"), 0);
    const double cooling = house.Period("zone_cooling_sensible") + house.Period("zone_cooling_latent");
    EXPECT_THAT(cooling / house.Period("electricity_supply_cooling_machine"), AllOf(Ge(2.8), Le(4.5)));
}

TEST(LegacyRun, ACoolerOfNoCoolingAtAllLetsTheRoomWarmUp) {
    const Edit hours = Set("//results/@selection", "17");
    const House plain({hours}), house({hours, kCooler, Set("//coolingval/@type", "3")});
    // The unedited house must have some cooling to lose, or the zeros below would say nothing
    // about the cooler.
    EXPECT_GT(plain.Period("passive_cooling"), 10);
    for (const char* cooling : {"passive_cooling", "zone_cooling_sensible", "zone_cooling_latent", "cond_cooling",
                                "electricity_supply_cooling_machine"}) {
        EXPECT_EQ(house.Period(cooling), 0) << cooling;
    }
    const std::vector<double> temperatures = house.Hourly("average_temperature");
    // The unedited example stays at or below 26 degrees, as the first test checks, so more than 27
    // shows the missing cooling.
    EXPECT_GT(*std::ranges::max_element(temperatures), 27);
}

TEST(LegacyRun, PassiveVavCoolsTheSummerWithoutChillingTheWinter) {
    const House plain, house({kPassiveVav});
    EXPECT_LT(house.Period("passive_cooling"), 0.5 * plain.Period("passive_cooling"));
    EXPECT_GT(house.Period("electricity_supply_inlet_fan"), plain.Period("electricity_supply_inlet_fan"));
    EXPECT_NEAR(house.Period("heating"), plain.Period("heating"), 0.01 * plain.Period("heating"));
}

TEST(LegacyRun, ASolarPanelHeatsTheHotWaterOnly) {
    const House plain, house({kSolarPanel});
    const double solar = house.Period("solar_heatexchange_hotw");
    EXPECT_GT(solar, 0.3 * plain.Period("heating_hotw"));
    // What the panel gives must be missing from the hot water heating to the last 1e-6 kWh, so
    // nothing is lost or counted twice.
    EXPECT_NEAR(house.Period("heating_hotw") + solar, plain.Period("heating_hotw"), 1e-6);
    EXPECT_EQ(house.Period("solar_heatexchange_room"), 0);
}

}  // namespace
}  // namespace qel::test::legacy

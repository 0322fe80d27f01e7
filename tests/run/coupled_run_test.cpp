// Zones with borders between them, and their central plants.
#include <gmock/gmock.h>

#include "model/run_settings.h"
#include "support/coupled_files.h"
#include "support/energy_balance.h"

namespace qel::test {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::IsEmpty;
using testing::Le;
using testing::Pointwise;

// Serves zones and plants alike: "a" gives "a-result.xml" and "heat-plant" gives
// "heat-plant-result.xml". A block whose output name does not follow this pattern cannot be read
// through it.
std::string ResultOf(const std::string& block) {
    return block + "-result.xml";
}

// Adds one attribute of several zones hour by hour, for comparison with the series that the run
// itself writes. Without zones the sum is empty.
std::vector<double> HourlySum(const ProjectFiles& files, const std::string& attribute,
                              const std::vector<std::string>& zones) {
    std::vector<double> sum;
    for (const std::string& zone : zones) {
        const std::vector<double> values = files.Hourly(attribute, ResultOf(zone));
        // For the first zone this fills the sum with zeros. Later zones with as many hours leave
        // what is already added untouched.
        sum.resize(values.size());
        for (size_t hour = 0; hour < sum.size(); ++hour) sum[hour] += values[hour];
    }
    return sum;
}

// Puts a synthetic leap year in place of the project's climate. The const belongs to the pointer,
// not to the Climate behind it, which is filled before it is handed over.
void UseLeapYear(ProjectFiles& files) {
    const auto climate = std::make_unique<Climate>();
    synthetic::FillNordicYear(*climate, synthetic::Year::Leap);
    files.SetClimate(*climate);
}

TEST(CoupledZones, MirrorImagesGiveMirrorImageResults) {
    CoupledFiles files;
    files.Limit("b", "heater", 300);
    ASSERT_EQ(files.Run(), QEL_OK);
    // Both series are read before the second run, which writes the same result files again.
    const std::vector<double> heated = files.Hourly("heating", "a-result.xml");
    const std::vector<double> drifting = files.Hourly("average_temperature", "b-result.xml");

    // Puts the unedited systems back for b, which lifts its limit of 300. With that limit still in
    // force both zones would be restrained, and the second run would be no mirror image of the
    // first.
    files.Write("b-systems.xml", files.Read("systems.xml"));
    files.Limit("a", "heater", 300);
    ASSERT_EQ(files.Run(), QEL_OK);
    EXPECT_THAT(files.Hourly("heating", "b-result.xml"), Pointwise(DoubleNear(1e-9), heated));
    EXPECT_THAT(files.Hourly("average_temperature", "a-result.xml"), Pointwise(DoubleNear(1e-9), drifting));
}

TEST(CoupledZones, TheColdZoneGainsAboutWhatTheWarmOneLoses) {
    CoupledFiles files;
    files.MakeWeatherSteady({.temperature = -20});
    // Runs the project once with the two set points and returns the heating of a and b, in that
    // order. EXPECT_EQ is needed here, because ASSERT_EQ returns without a value and does not
    // compile in a lambda that returns one.
    const auto heating = [&](double setPointA, double setPointB) {
        files.SetPoint("a", setPointA);
        files.SetPoint("b", setPointB);
        EXPECT_EQ(files.Run(), QEL_OK);
        return std::pair{files.Period("heating", "a-result.xml"), files.Period("heating", "b-result.xml")};
    };
    const auto [warm, cold] = heating(21, 15);
    // Subtracting a run with equal set points removes what each zone loses to the outdoors and
    // leaves the share of the border: the extra heating in a at 21, and the heating that b is
    // spared at 15.
    const double lost = warm - heating(21, 21).first;
    const double gained = heating(15, 15).second - cold;

    // 25 m² for a week, through the concrete and an air film of 3 W/m²K on either side.
    const double byHand = 25 * (21 - 15) / (2 / 3.0 + 0.15 / 1.7) * 7 * 24 / 1000;
    EXPECT_NEAR(lost, byHand, 0.2 * byHand);
    EXPECT_NEAR(gained, byHand, 0.2 * byHand);
}

TEST(CoupledZones, TheRunSumsItsZones) {
    CoupledFiles files;
    // Another set point and another area make the zones unlike, so that twice one zone, or a plain
    // mean, cannot pass for the right total.
    files.SetPoint("b", 17);
    files.Set("b.xml", "//building", "area", 300);
    ASSERT_EQ(files.Run(), QEL_OK);
    EXPECT_THAT(files.Messages(), IsEmpty());
    for (const char* energy : {"heating", "transmission", "ventilation", "electricity_supply"}) {
        EXPECT_THAT(files.Hourly(energy), Pointwise(DoubleNear(1e-9), HourlySum(files, energy, {"a", "b"}))) << energy;
    }
    const double warm = files.Period("average_temperature", "a-result.xml");
    const double cold = files.Period("average_temperature", "b-result.xml");
    // Temperature is weighted by floor area rather than summed: the weights 1 and 3 stand for 100
    // and 300 m². With 21 and 17 degrees the expected value is (21 + 51) / 4 = 18, where a plain
    // mean gives 19.
    EXPECT_NEAR(files.Period("average_temperature"), (warm + 3 * cold) / 4, 1e-9);
}

TEST(CoupledZones, AirFromAWarmNeighbourSavesHeating) {
    CoupledFiles files;
    files.Set("b-systems.xml", "//ventilation_time", "recovery", "false");
    // Switched on before the first run, so that the border's air flow is the one thing that
    // differs between the two runs.
    files.Set("b-systems.xml", "//ventilation_time", "supply_air_from_other_zones", "true");
    ASSERT_EQ(files.Run(), QEL_OK);
    const double giver = files.Period("heating", "a-result.xml");
    const double taker = files.Period("heating", "b-result.xml");

    // Here b is the zone that takes the air and a the one that gives it, whatever the order in the
    // attribute's name suggests. The heating of a may move by 1 % at most, while that of b must
    // fall by more than a quarter.
    files.Set("run.xml", "//border", "supply_air_b_to_a", 100);
    ASSERT_EQ(files.Run(), QEL_OK);
    EXPECT_NEAR(files.Period("heating", "a-result.xml"), giver, 0.01 * giver);
    EXPECT_LT(files.Period("heating", "b-result.xml"), 0.75 * taker);
}

// The moisture of a neighbour's air is booked as it enters, also where the unit mixes it with room air.
TEST(CoupledZones, AirFromAHumidNeighbourKeepsTheBalance) {
    for (const char* recirculation : {"false", "true"}) {
        CoupledFiles files;
        // A period that begins on 1 January starts from outdoor moisture, which the balance does not see.
        files.Set("run.xml", "//options", "first_day", 8);
        files.Set("run.xml", "//options", "last_day", 14);
        files.Set("a-systems.xml", "//usage", "moisture", 4.0);
        files.Set("run.xml", "//border", "supply_air_b_to_a", 50);
        files.Set("b-systems.xml", "//ventilation_time", "supply_air_from_other_zones", "true");
        files.Set("b-systems.xml", "//ventilation_time", "recirculation", recirculation);
        // Equal low and high values make the recirculation constant. The ends are std::string
        // because two character literals cannot be joined with +.
        for (const std::string end : {"_low", "_high"}) {
            files.Set("b-systems.xml", "//ventilation_time", "recirculation" + end, 50);
        }
        ASSERT_EQ(files.Run(), QEL_OK);
        // Makes sure that a is clearly more humid than the outdoors. Otherwise b would receive
        // nearly outdoor air, and its balance could close without the neighbour's moisture being
        // booked at all.
        ASSERT_GT(files.Period("room_moisture", "a-result.xml"), files.Period("outdoor_moisture", "a-result.xml") + 3);
        EXPECT_NEAR(ImbalanceShare(files, "b-result.xml"), 0, 1e-5) << recirculation;
    }
}

TEST(CoupledZones, ALimitedCoilTakesNoMoreThanItsLimitFromANeighboursAir) {
    CoupledFiles files;
    // With dry outdoor air and no moisture from use there is nothing to condense, so the coil's
    // whole output is sensible and can be compared with the limit directly.
    files.MakeWeatherSteady({.temperature = 15, .relativeHumidity = 0});
    for (const char* systems : {"a-systems.xml", "b-systems.xml"}) files.Set(systems, "//usage", "moisture", 0.0);
    files.SetPoint("a", 26);
    files.Set("run.xml", "//border", "supply_air_b_to_a", 100);
    files.Set("b-systems.xml", "//ventilation_time", "recovery", "false");
    files.Set("b-systems.xml", "//ventilation_time", "supply_air_from_other_zones", "true");
    files.Set("b-systems.xml", "//ventilation_time", "cooling_supply_air_temperature", "true");
    // The same value at both ends fixes the supply air at 18 degrees, well below the 26 degrees of
    // the air that comes from a, so the coil has work to do in each hour.
    for (const std::string end : {"_low", "_high"}) {
        files.Set("b-systems.xml", "//ventilation_time", "cooling_supply_air_temperature" + end, 18);
    }
    ASSERT_EQ(files.Run(), QEL_OK);
    // Shows that the unlimited coil takes more than 0.25 kWh in each hour. The limit below is
    // therefore reached throughout, and the hourly values can be expected to equal it.
    ASSERT_THAT(files.Hourly("evaporator_coil_sensible", "b-result.xml"), Each(testing::Gt(0.25)));

    files.Limit("b", "cooler", 100);
    ASSERT_EQ(files.Run(), QEL_OK);
    // 100 W over one hour is 0.1 kWh.
    EXPECT_THAT(files.Hourly("evaporator_coil_sensible", "b-result.xml"), Each(DoubleNear(0.1, 1e-6)));
    EXPECT_NEAR(ImbalanceShare(files), 0, 1e-6);
}

TEST(CoupledZones, AnInnerZoneMayBeAirtightButNothingWorse) {
    CoupledFiles files;
    // Leaves b with its slab alone. This run must pass without a message, so that the failure
    // below can be put down to the area.
    files.Remove("b.xml", "//building_part[@name != 'slab']");
    EXPECT_EQ(files.Run(), QEL_OK);
    EXPECT_THAT(files.Messages("b-messages.xml"), IsEmpty());

    files.Set("b.xml", "//building", "area", 0);
    EXPECT_EQ(files.Run(), QEL_RUN_FAILED);
    // The run's own messages name the file that failed, as the text in parentheses after the code.
    // The cause, code 30, is in the zone's messages.
    EXPECT_EQ(Describe(files.Messages()), "3(b.xml)");
    EXPECT_EQ(Describe(files.Messages("b-messages.xml")), "30");
}

TEST(CoupledZones, FindingsInABorderReachTheZonesMessages) {
    CoupledFiles files;
    // The border stands in run.xml and not in a zone's file, yet its finding has to appear among
    // the messages of b. Other codes may accompany it, hence Contains.
    files.Set("run.xml", "//border", "area", -1);
    EXPECT_EQ(files.Run(), QEL_RUN_FAILED);
    EXPECT_THAT(Codes(files.Messages("b-messages.xml")), testing::Contains(47));
}

TEST(CoupledZones, FailWithoutAgreement) {
    CoupledFiles files;
    // A heater limited to 0 lets the temperature of b drift with its neighbour, which a single
    // iteration is not enough to settle.
    files.Limit("b", "heater", 0);
    files.Set("run.xml", "//options", "max_iterations", 1);
    EXPECT_EQ(files.Run(), QEL_RUN_FAILED);
    EXPECT_EQ(Describe(files.Messages()), "139");
    // Holds when neither file exists: a run without agreement leaves no result behind, for the
    // whole or for zone a.
    EXPECT_FALSE(files.Exists("result.xml") || files.Exists("a-result.xml"));

    // A negative number is accepted and the same project now succeeds, so -3 does not act as a cap
    // even tighter than 1.
    files.Set("run.xml", "//options", "max_iterations", -3);
    EXPECT_EQ(files.Run(), QEL_OK);
}

TEST(CoupledZones, AFailingCalculationNamesItsZone) {
    CoupledFiles files;
    // An enormous process load with no cooling to remove it passes the input check but breaks the
    // calculation. That is why the message speaks of an error in calculation and names both file
    // and zone.
    files.Set("b-systems.xml", "//usage", "process", 1e6);
    files.Limit("b", "cooler", 0);
    EXPECT_EQ(files.Run(), QEL_RUN_FAILED);
    EXPECT_EQ(Describe(files.Messages()), "149(Error in calculation in file: b.xml Zone: b )");
    EXPECT_THAT(files.Messages("b-messages.xml"), testing::Not(IsEmpty()));
}

TEST(CoupledZones, MustShareTheLengthOfTheirYear) {
    CoupledFiles files;
    // Zone a gets a copy of the ordinary year under a name of its own. Taking it before
    // UseLeapYear keeps a on 365 days, while b follows the project's climate to 366.
    files.Write("common.txt", files.Read("../climate/nordic.txt"));
    files.Set("a.xml", "//io", "climate", "common.txt");
    UseLeapYear(files);
    EXPECT_EQ(files.Run(), QEL_RUN_FAILED);
    EXPECT_EQ(Describe(files.Messages()), "118 149(Number of climate days are different in different zones)");
}

TEST(CoupledZones, ABlocksResultFileThatIsNotWrittenIsReported) {
    CoupledFiles files;
    files.AddPlant("heating");
    files.Set("a.xml", "//io", "output", "nowhere/a.xml");
    files.Set("plant.xml", "//io", "output", "nowhere/plant.xml");
    // An unwritable file has a code of its own, apart from a failed run: the calculation is
    // complete, each lost file gets a record, and the remaining results are still written.
    EXPECT_EQ(files.Run(), QEL_RESULT_NOT_WRITTEN);
    EXPECT_EQ(Describe(files.Messages()),
              "149(Could not write the result file: nowhere/a.xml) "
              "149(Could not write the result file: nowhere/plant.xml)");
    EXPECT_TRUE(files.Exists("result.xml") && files.Exists("b-result.xml"));
}

TEST(CentralPlants, AShortHeatingPlantServesTheHigherLevelFirst) {
    CoupledFiles files;
    files.MakeWeatherSteady({.temperature = -5});
    files.AddPlant("heating");
    // With their own heaters at 0 both zones depend on the plant, so its delivery must equal the
    // heating of the whole run.
    files.Limit("a", "heater", 0);
    files.Limit("b", "heater", 0);
    ASSERT_EQ(files.Run(), QEL_OK);
    const double need = files.Period("heating") / (7 * 24);  // kW
    EXPECT_NEAR(files.Period("heating_common", "plant-result.xml"), files.Period("heating"), 1e-6);

    // The need is in kW and the limit in W. A need of 2 kW would give a limit of 1700 W, enough
    // for one zone in full but not for both.
    files.Limit("plant", "heater", 0.85 * need * 1000);
    for (const auto& [first, second] : {std::pair{"a", "b"}, {"b", "a"}}) {
        // Resets both zones before one is raised to 2. Without it the second pass would find the
        // zone favoured in the first still at 2, and neither would come first.
        files.Set("run.xml", "//thermal_block", "heating_priority", 1);
        files.Set("run.xml", "//thermal_block[@name='" + std::string(first) + "']", "heating_priority", 2);
        ASSERT_EQ(files.Run(), QEL_OK);
        EXPECT_NEAR(files.Period("average_temperature", ResultOf(first)), 21, 0.05);
        EXPECT_LT(files.Period("average_temperature", ResultOf(second)), 20);
        // The margin of 1e-9 allows for rounding when the limit is reached exactly.
        EXPECT_THAT(files.Hourly("heating_common", "plant-result.xml"), Each(Le(0.85 * need + 1e-9)));
    }
}

TEST(CentralPlants, AZoneThatUsesItsOwnHeaterFirstTakesOnlyTheRest) {
    CoupledFiles files;
    files.MakeWeatherSteady({.temperature = -5});
    files.AddPlant("heating");
    // 100 kW is ample, so what a draws from the plant is decided by its own heater and not by a
    // shortage.
    files.Limit("plant", "heater", 1e5);
    files.Limit("a", "heater", 500);
    // At this setting the own heater comes first and the plant covers the rest.
    files.Set("run.xml", "//thermal_block", "local_heating_priority", "False");
    ASSERT_EQ(files.Run(), QEL_OK);
    // The heater of a gives its full 500 W in each hour, 0.5 * 168 = 84 kWh for the week, and the
    // plant the remainder. This needs a load above 500 W throughout, which the steady -5 degrees
    // provides.
    EXPECT_NEAR(files.Period("heating_common", "a-result.xml"), files.Period("heating", "a-result.xml") - 0.5 * 7 * 24,
                1e-6);
    // The heater of b is not limited here and covers its load alone.
    EXPECT_EQ(files.Period("heating_common", "b-result.xml"), 0);
}

TEST(CentralPlants, CoolingCoversTheLoadUpToItsLimit) {
    CoupledFiles files;
    files.MakeWeatherSteady({.temperature = 35, .relativeHumidity = 20});
    files.AddPlant("cooling");
    files.Limit("a", "cooler", 0);
    files.Limit("b", "cooler", 0);
    ASSERT_EQ(files.Run(), QEL_OK);
    EXPECT_NEAR(files.Period("average_temperature"), 27, 0.05);
    const double need = files.Period("cooling_common", "plant-result.xml") / (7 * 24);  // kW
    // In the run's result the plant's cooling is found under passive_cooling, and the two must
    // agree.
    EXPECT_NEAR(need * 7 * 24, files.Period("passive_cooling"), 1e-6);

    files.Limit("plant", "cooler", 0.8 * need * 1000);
    // Only b is given a priority; a keeps what the project has. The expectations below hold as
    // long as that is lower than 1.
    files.Set("run.xml", "//thermal_block[@name='b']", "cooling_priority", 1);
    ASSERT_EQ(files.Run(), QEL_OK);
    EXPECT_NEAR(files.Period("average_temperature", "b-result.xml"), 27, 0.05);
    EXPECT_GT(files.Period("average_temperature", "a-result.xml"), 28);
    EXPECT_THAT(files.Hourly("cooling_common", "plant-result.xml"), Each(Le(0.8 * need + 1e-9)));
}

TEST(CentralPlants, HeatPumpsAndHeatingKeepTheirOwnPumpQuotas) {
    ProjectFiles files("apartment-block");
    files.Set("run.xml", "//options", "last_day", 3);
    // The copy needs its own result and messages files, or it would write over those of the
    // chiller.
    files.Write("boiler.xml", files.Read("chiller.xml"));
    files.Set("boiler.xml", "//io", "output", "boiler-result.xml");
    files.Set("boiler.xml", "//io", "log", "boiler-messages.xml");
    files.Append("run.xml", "//system_blocks", "<system_block name='boiler' input='boiler.xml'/>");
    files.Set("run.xml", "//thermal_block", "heating", "boiler");
    files.Set("systems.xml", "//heater[@name='district heating']", "circulation_pump_electricity_quota", 10);
    ASSERT_EQ(files.Run(), QEL_OK);

    const double heating = files.Period("heat_pump_heating_common");
    // With no heating the quota checks below would compare 0 with 0 and prove nothing.
    ASSERT_GT(heating, 0);
    // A quota of 10 means 10 % of the heat delivered for heating. Hot water is left out, although
    // the same heat pump makes it.
    EXPECT_NEAR(files.Period("common_electricity_supply_heating_circulation_pump"), 0.1 * heating, 1e-6);
    // The heat pump's own balance: heat drawn from its source plus its electricity equals the heat
    // it delivers for rooms and hot water.
    EXPECT_NEAR(files.Period("heatpump_heatrecovery") + files.Period("electricity_supply_heat_pump"),
                heating + files.Period("heat_pump_hot_water_common"), 1e-6);

    // The boiler offers nothing, so the pump electricity is all the heat-pump plant's.
    EXPECT_NEAR(files.Period("common_electricity_supply_heating_circulation_pump", "heat-plant-result.xml"),
                0.1 * heating, 1e-6);
    EXPECT_NEAR(files.Period("common_electricity_supply_heating_circulation_pump", "boiler-result.xml"), 0, 1e-6);
}

TEST(CentralPlants, HeatThatTheWaterCannotCarryDoesNotLiftTheOwnHeatersLimit) {
    ProjectFiles files("apartment-block");
    files.Set("run.xml", "//options", "last_day", 3);
    files.Set("run.xml", "//thermal_block", "heating", "");
    files.Set("systems.xml", "//heater[@name='radiators']", "water_radiator_share", 20);
    ASSERT_EQ(files.Run(), QEL_OK);
    // The heat pump must really deliver. Otherwise heaters limited to 0 would stay near 0 whatever
    // became of the heat that the water cannot carry.
    EXPECT_GT(files.Period("heat_pump_heating_common"), 100);
    EXPECT_NEAR(files.Period("heating"), 0, 1);  // every zone's heater is limited to 0 W
}

TEST(CentralPlants, OneThatDependsOnTheWeatherNeedsAClimate) {
    // The heat plant's collectors and its heat pump each need the weather, also when the zones take only one of them.
    const struct {
        // The block is the stem of the file names, while the name is what the run's message shows,
        // as in "heat-plant" and "heat plant". The last member is an XPath to attributes that are
        // taken out of run.xml, so that the zones no longer ask for that service.
        const char *block, *name, *servicesLeftOut;
    } cases[] = {{"chiller", "chiller", ""},
                 {"heat-plant", "heat plant", "//thermal_block/@heat_pump"},
                 {"heat-plant", "heat plant", "//thermal_block/@solar_panel"}};
    for (const auto& [block, name, servicesLeftOut] : cases) {
        ProjectFiles files("apartment-block");
        // An empty path begins with its terminating zero and skips the removal.
        if (*servicesLeftOut) files.Remove("run.xml", servicesLeftOut);
        files.Set(block + std::string(".xml"), "//io", "climate", "missing.txt");
        EXPECT_EQ(files.Run(), QEL_RUN_FAILED) << block << servicesLeftOut;
        EXPECT_EQ(Describe(files.Messages()), "149(Error in file: " + std::string(block) + ".xml Zone: " + name + " )");
        EXPECT_THAT(Codes(files.Messages(block + std::string("-messages.xml"))), testing::Contains(42));
    }
}

TEST(CentralPlants, OneThatFailsItsCheckStopsTheRun) {
    ProjectFiles files("apartment-block");
    files.Set("systems.xml", "//water[@name='chiller']", "cop_low", 0);
    EXPECT_EQ(files.Run(), QEL_RUN_FAILED);
    // A plant is reported as a zone is: code 3 with the file name for the run, and the details in
    // the plant's own messages.
    EXPECT_EQ(Describe(files.Messages()), "3(chiller.xml)");
    EXPECT_THAT(files.Messages("chiller-messages.xml"), testing::Not(IsEmpty()));
}

TEST(CentralPlants, APlainHeaterOrCoolerNeedsNoClimate) {
    for (const auto& [service, outdoors] : {std::pair{"heating", -5.0}, {"cooling", 35.0}}) {
        CoupledFiles files;
        files.MakeWeatherSteady({.temperature = outdoors});
        files.AddPlant(service);
        // Both of a's own units are shut off, so the same steps serve either service and leave the
        // load of a to the plant.
        files.Limit("a", "heater", 0);
        files.Limit("a", "cooler", 0);
        // Runs the project as it stands at the time of the call, so the second call sees the
        // edited climate.
        const auto delivered = [&, attribute = service + std::string("_common")] {
            EXPECT_EQ(files.Run(), QEL_OK) << attribute;
            return files.Period(attribute, "plant-result.xml");
        };
        const double withClimate = delivered();
        EXPECT_GT(withClimate, 10);
        files.Set("plant.xml", "//io", "climate", "missing.txt");
        // Exact equality is intended: a climate that is not used may not change even the last
        // digit.
        EXPECT_EQ(delivered(), withClimate);
    }
}

struct Period {
    const char* name;
    bool leapYear;
    const char* firstDay;
    const char* lastDay;
    // How many daily values each result must hold. First and last day both count: 80 to 262 gives
    // 262 - 80 + 1 = 183.
    size_t days;
};

class ApartmentBlock : public testing::TestWithParam<Period> {};

TEST_P(ApartmentBlock, EachPlantRecordsWhatItsZonesTook) {
    ProjectFiles files("apartment-block");
    if (GetParam().leapYear) UseLeapYear(files);
    files.Set("run.xml", "//options", "first_day", GetParam().firstDay);
    files.Set("run.xml", "//options", "last_day", GetParam().lastDay);
    for (const std::string block : {"flats", "shop", "garage", "heat-plant", "chiller"}) {
        // Daily values are needed to compare plant and zones day by day, period values for the
        // totals further down.
        files.Set(block + ".xml", "//io", "results", kDailyResults | kPeriodResults);
    }
    ASSERT_EQ(files.Run(), QEL_OK);
    EXPECT_THAT(files.Messages(), IsEmpty());

    const auto daily = [&](const std::string& block, const std::string& attribute) {
        return files.Result(ResultOf(block)).Numbers("//daily_values/values/@" + attribute);
    };
    for (const auto& [plant, attribute] : {std::pair{"heat-plant", "heating_common"},
                                           {"heat-plant", "heat_pump_heating_common"},
                                           {"heat-plant", "heat_pump_hot_water_common"},
                                           {"heat-plant", "common_electricity_supply_heat_pump"},
                                           {"heat-plant", "solar_panel_hot_water_common"},
                                           {"chiller", "cooling_common"},
                                           {"chiller", "common_electricity_supply_cooling_machine"}}) {
        std::vector<double> taken(GetParam().days);
        for (const char* zone : {"flats", "shop", "garage"}) {
            const std::vector<double> values = daily(zone, attribute);
            // Stops before the loop below could index past the end of a shorter series.
            ASSERT_EQ(values.size(), taken.size());
            for (size_t day = 0; day < taken.size(); ++day) taken[day] += values[day];
        }
        EXPECT_THAT(daily(plant, attribute), Pointwise(DoubleNear(1e-9), taken)) << attribute;
        // A service that nobody used would satisfy the comparison above with zeros on both sides.
        EXPECT_GT(files.Period(attribute, ResultOf(plant)), 0) << attribute;
    }

    const double pumped = files.Period("heat_pump_heating_common") + files.Period("heat_pump_hot_water_common");
    // Heat delivered per unit of electricity must lie between 2 and 5.
    EXPECT_THAT(pumped / files.Period("common_electricity_supply_heat_pump"), DoubleNear(3.5, 1.5));
    EXPECT_THAT(daily("flats", "average_temperature"), Each(testing::Gt(20.9)));
    EXPECT_THAT(daily("shop", "average_temperature"), Each(testing::Lt(27.1)));
}

// The last argument turns each name into the end of the test's name, as in
// EachPlantRecordsWhatItsZonesTook/SummerHalf. GoogleTest requires these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ApartmentBlock,
                         testing::Values(Period{"Year", false, "", "", 365}, Period{"LeapYear", true, "", "", 366},
                                         Period{"SummerHalf", false, "80", "262", 183}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace qel::test

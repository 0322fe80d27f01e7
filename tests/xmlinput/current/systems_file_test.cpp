/*
 * Checks how the choices in a project file and the entries of the systems file together become the
 * model, and which records are left when the two do not fit. A test lists edits, which are applied
 * in their order on top of the catalogue, and reads the changed house. Read accepts no record at
 * all, so tests of valid input use it, while ExpectFindings compares the exact text of the records
 * and whether the load succeeded. One test hands its choices straight to the systems reader,
 * without a project.
 */
#include <gmock/gmock.h>

#include "reader_fixture.h"
#include "xmlinput/current/sutdata_reader.h"

namespace qel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

Edit SetPump(const char* attribute, const char* value) {
    return Set(kSystems, "//pump", attribute, value);
}

// Chooses the pump and copies it out, because the model that Read returns ends with the statement.
// The choice changes the project and the callers' edits the systems file, so it does no harm that
// it comes last.
CHeatpumpData2 ReadPump(Edits edits) {
    edits.push_back(ChooseWaterPumps());
    return Read(edits)->m_heatPumpTypes.at(0);
}

TEST(SystemsFile, OnlyWhatTheProjectChoosesIsRead) {
    const auto model = Read();
    EXPECT_FALSE(model->m_fuelHeaterUsed);
    EXPECT_TRUE(model->m_heatPumpTypes.empty());
    EXPECT_TRUE(model->m_refrigerants.empty());
    EXPECT_TRUE(model->m_solarCollectors.empty());
    // Passive cooling and active-first ventilation are what the model holds when no cooling source
    // and no temperature-controlled ventilation is chosen.
    EXPECT_EQ(model->m_coolerType, CoolerType::Passive);
    EXPECT_EQ(model->m_ventControlSequence, ControlSequence::ActiveFirst);
    // Shadings are the exception: the catalogue's awning is read although no edit chooses it.
    EXPECT_EQ(model->m_shadings.size(), 1);
}

TEST(SystemsFile, AbsentOptionsAreZeroExceptForTheDesignTemperatures) {
    // These two checks show that a stated option is read, so the values further down come from the
    // missing attributes.
    EXPECT_EQ(Read()->m_processToHeat, 0.3);
    EXPECT_EQ(Read({Set(kSystems, "//options", "design_heating_min", "-18")})->m_designHeatingMin, -18);

    // Takes the attributes and leaves the element, whose own absence would stop the read with the
    // record 1(options).
    const auto model = Read({Remove(kSystems, "//options/@*")});
    EXPECT_EQ(model->m_hotWaterTemperature, 0);
    // Zero is itself a possible design temperature, so an absent one reads as -100 or 100 instead.
    EXPECT_EQ(model->m_designHeatingMin, -100);
    EXPECT_EQ(model->m_designCoolingMax, 100);
}

TEST(SystemsFile, TheFirstHeaterOfTheChosenNameCounts) {
    // Lists two heaters named small, the first with a sensor and a power limit, the second bare.
    // Were the last one to count, the sensor and the word would be lost.
    const auto limits = [](const std::string& word) {
        const auto model =
            Read({Set(kProject, "//heater", "name", "small"),
                  Append(kSystems, "//heaters",
                         "<heater name='small' control_sensor='indoor' constrain_power='" + word + "'/>"),
                  Append(kSystems, "//heaters", "<heater name='small'/>")});
        EXPECT_EQ(model->m_heaterControlSensor, ControlSensor::Indoor);
        return std::pair(model->m_heaterConstrainPower, model->m_heaterPhony);
    };
    // The attribute is a word with two meanings: true sets the limit, phony sets a flag of its own
    // instead. The comparison heeds case, so True sets neither, and leaves no record.
    EXPECT_EQ(limits("true"), std::pair(true, false));
    EXPECT_EQ(limits("phony"), std::pair(false, true));
    EXPECT_EQ(limits("True"), std::pair(false, false));
}

TEST(SystemsFile, AChosenFuelHeaterIsUsedWhenTheFileListsAny) {
    const Edit boiler = Choose("fuel_heater", "boiler");
    const auto model = Read({boiler});
    EXPECT_TRUE(model->m_fuelHeaterUsed);
    EXPECT_EQ(model->m_fuelHeaterPower, 9000);
    // Uses TryToRead because the boiler that is left out is recorded, which Read would count as a
    // failure.
    EXPECT_FALSE(TryToRead({boiler, Remove(kSystems, "//fuel_heaters")}).model->m_fuelHeaterUsed);
}

TEST(SystemsFile, AChosenSystemWhoseOptionalListIsAbsentIsNotDroppedInSilence) {
    const Edit noFuelHeaters = Remove(kSystems, "//fuel_heaters");
    const Edit noVentilation = Remove(kSystems, "//ventilation_systems");
    // The load goes on, unlike when the list is there and lacks its fuel_heater, which fails with
    // 1(fuel_heater). The last finding removes both lists without choosing from them and expects
    // no record.
    ExpectFindings(Outcome::GoesOn,
                   {{{Choose("fuel_heater", "boiler"), noFuelHeaters},
                     "149(The chosen system boiler is left out: the systems file has no fuel_heaters)"},
                    {{Choose("ventilation_temperature", "night"), noVentilation},
                     "149(The chosen system night is left out: the systems file has no ventilation_systems)"},
                    {{noFuelHeaters, noVentilation}, ""}});
}

TEST(SystemsFile, ASupplyAirCoilThatNoUnitHoldsIsNotLeftInSilence) {
    const Edit coil = Choose("cooling_machine", "coil");
    // A coil has to sit in a ventilation unit, so it needs one with dx_cooler set. The machine
    // split has the type room_air and needs none.
    ExpectFindings(Outcome::GoesOn,
                   {{{coil}, "149(The dx machine coil cools nothing: no ventilation unit has dx_cooler)"},
                    {{coil, Set(kSystems, "//ventilation_time", "dx_cooler", "true")}, ""},
                    {{Choose("cooling_machine", "split")}, ""}});
}

TEST(SystemsFile, EachVentilationUnitGetsItsOwnFansAndControlLines) {
    // A unit is spread over three files and joined by its name: the project chooses second, the
    // activities give its schedule, and the systems file its fans and lines. The numbers 1 to 14
    // differ, so a swapped attribute shows up.
    const auto model = Read({Append(kProject, "//ventilation_systems_time", "<ventilation_time name='second'/>"),
                             Append(kActivities, "//ventilation", R"(<ventilation_unit name="second">
        <ventilation_state period="monday"/></ventilation_unit>)"),
                             Append(kSystems, "//time_controlled", R"(<ventilation_time name="second"
        supply_fan_pressure="99" reduced_recirculation_control="entalphy"
        flow_low="80" flow_outdoor_temperature_low="1" flow_high="120" flow_outdoor_temperature_high="2"
        recirculation_low="3" recirculation_outdoor_temperature_low="4"
        recirculation_high="5" recirculation_outdoor_temperature_high="6"
        preheating_supply_air_temperature_low="7" preheating_supply_air_outdoor_temperature_low="8"
        preheating_supply_air_temperature_high="9" preheating_supply_air_outdoor_temperature_high="10"
        cooling_supply_air_temperature_low="11" cooling_supply_air_outdoor_temperature_low="12"
        cooling_supply_air_temperature_high="13" cooling_supply_air_outdoor_temperature_high="14"/>)")});
    // Lists a line as low value, its outdoor temperature, high value, its outdoor temperature, the
    // order in which the edit above writes them.
    const auto points = [](const ControlLine& line) {
        return std::array{line.m_low, line.m_outdoorTempLow, line.m_high, line.m_outdoorTempHigh};
    };
    EXPECT_EQ(model->m_ventilationUnits.at(0).m_supplyFanPressure, 250);
    EXPECT_EQ(model->m_ventilationUnits.at(1).m_supplyFanPressure, 99);

    // Looked up by name, so that the test does not rest on the order of the controls.
    const CReglerData* first = FindByName(model->m_ventilationControls, "unit");
    const CReglerData* second = FindByName(model->m_ventilationControls, "second");
    ASSERT_TRUE(first && second);
    EXPECT_THAT(points(first->m_recoveryLine), ElementsAre(80, -20, 80, 20));
    // Flows are stated in per cent and kept as factors, so 80 and 120 become 0.8 and 1.2. The
    // outdoor temperatures 1 and 2 stay as they are, as do the values of the other lines.
    EXPECT_THAT(points(second->m_flowLine), ElementsAre(0.8, 1, 1.2, 2));
    EXPECT_THAT(points(second->m_recirculationLine), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(points(second->m_preheatLine), ElementsAre(7, 8, 9, 10));
    EXPECT_THAT(points(second->m_coolingLine), ElementsAre(11, 12, 13, 14));
    EXPECT_TRUE(first->m_heatRecoveryRoom);
    EXPECT_FALSE(second->m_heatRecoveryRoom) << "an absent flag is off, whatever a new control holds";
    EXPECT_FALSE(first->m_reducedRecirculationControl);
    // The word entalphy, in this spelling, turns the flag on.
    EXPECT_TRUE(second->m_reducedRecirculationControl);
}

TEST(SystemsFile, TemperatureControlledVentilationIsPassiveFirstUnlessStated) {
    const Edit night = Choose("ventilation_temperature", "night");
    const Edit activeFirst = Set(kSystems, "//ventilation_temperature", "control_sequence", "active-passive");
    // Choosing the unit is what turns the order round: without it the model says active first, as
    // the first test shows.
    EXPECT_EQ(Read({night})->m_ventControlSequence, ControlSequence::PassiveFirst);
    EXPECT_EQ(Read({night, activeFirst})->m_ventControlSequence, ControlSequence::ActiveFirst);
}

TEST(SystemsFile, RefrigerantTablesHaveARowForEachEvaporatingTemperature) {
    // The file then lists the ratings 0.6, 0.8, 0.6 and 0.5 with the powers 3, 2, 7 and 9. Sorted
    // by rating they give 9, 3, 7, 2, where 3 stays before 7 because the two share the rating 0.6.
    const auto model =
        Read({Choose("cooling_machine", "split"), Append(kSystems, "//media[@name='cold']", Efficiency("0.6", "7")),
              Append(kSystems, "//media[@name='cold']", Efficiency("0.5", "9"))});
    const CColdmediadata1& refrigerant = model->m_refrigerants.at(0);
    EXPECT_EQ(refrigerant.m_efficiencyCount, 4);

    std::vector<double> powers;
    for (const CColdmediadata2& rating : refrigerant.m_ratings) powers.push_back(rating.m_compressorQ[0][0]);
    EXPECT_THAT(powers, ElementsAre(9, 3, 7, 2)) << "by ascending rating, and equal ones as they came";

    const CColdmediadata2& rating = refrigerant.m_ratings.at(0);
    // The first index is the row and the second the column, both from zero: r2 c1 is [1][0] and
    // holds 20, r1 c2 is [0][1]. Efficiency writes these tables alike for any rating, so the first
    // will do.
    EXPECT_EQ(rating.m_condenserQ[1][0], 20);
    EXPECT_EQ(rating.m_hotGasQ[0][1], 1.6);
    EXPECT_EQ(rating.m_hotGasT[1][1], 108);
}

TEST(SystemsFile, ATemperatureListEndsAtAGapOrAFall) {
    const auto count = [](const std::string& temperatures) {
        // The old list has to go before the new one is added, or the media would hold two. The
        // path also changes the media of the heat pumps, which are not read here. As Read accepts
        // no record, the list is cut short silently.
        const auto model = Read({Choose("cooling_machine", "split"), Remove(kSystems, "//condenser_temperatures"),
                                 Append(kSystems, "//media", "<condenser_temperatures " + temperatures + "/>")});
        return model->m_refrigerants.at(0).m_condenserAxis.m_count;
    };
    // The fall from 10 to 5 ends the list after three, and the later 20 does not take it up again.
    EXPECT_EQ(count("t1='-10' t2='0' t3='10' t4='5' t5='20'"), 3);
    // An equal temperature is not a fall, so the list keeps its three entries.
    EXPECT_EQ(count("t1='0' t2='0' t3='10'"), 3);
    // Without t2 the list ends after t1, even though t3 would be higher.
    EXPECT_EQ(count("t1='-5' t3='10'"), 1);
    // Nine is the most an axis takes; the tenth temperature is dropped.
    EXPECT_EQ(count("t1='1' t2='2' t3='3' t4='4' t5='5' t6='6' t7='7' t8='8' t9='9' t10='10'"), 9);
}

TEST(SystemsFile, AHeatPumpIsDesignedAsItIsRead) {
    // The rated power is derived while reading, as heating output over cop: 8000 / 4.5 is about
    // 1778.
    EXPECT_DOUBLE_EQ(ReadPump({}).m_ratedPower, 8000 / 4.5);
    // An absent standard is allowed, whereas an unknown one such as EN255 is recorded as a fault.
    EXPECT_EQ(ReadPump({Remove(kSystems, "//@standard")}).m_standard, RatingStandard::NotStated);

    // The source air_air and the target 4 belong together: either without the other gives the
    // record 117.
    const auto model = Read({Choose("heat_pump_air", "rock"), SetPump("energy_source", "air_air"),
                             SetPump("target", "4"), SetPump("warm_side_temperature", "20")});
    EXPECT_EQ(model->m_chosenHeatPumpName, "rock");
    EXPECT_FALSE(model->m_heatPumpTypes.at(0).m_servesHeating);
}

TEST(SystemsFile, EitherSpeedMakesAPumpVariable) {
    // An empty speed counts as not stated and becomes 100, so two empty ones give a pump of fixed
    // speed.
    const auto speeds = [](const char* lowest, const char* highest) {
        const CHeatpumpData2 type = ReadPump({SetPump("speed_min", lowest), SetPump("speed_max", highest)});
        return std::tuple(type.m_variableSpeed, type.m_speedMin, type.m_speedMax);
    };
    EXPECT_EQ(speeds("", ""), std::tuple(false, 100, 100));
    EXPECT_EQ(speeds("25", ""), std::tuple(true, 25, 100));
    EXPECT_EQ(speeds("", "150"), std::tuple(true, 100, 150));
    // A lowest speed above the highest is lowered to it, here from 120 to 80, and the pump still
    // counts as variable.
    EXPECT_EQ(speeds("120", "80"), std::tuple(true, 80, 80));
}

TEST(SystemsFile, PriorityCountsOnlyForAPumpWithBothTargets) {
    // The target works as two bits: 1 is heating, 2 is hot water, 3 is both. With a single bit the
    // stated priority is overruled by the service there is.
    const auto service = [](const char* target, const char* priority) {
        const CHeatpumpData2 type = ReadPump({SetPump("target", target), SetPump("priority", priority)});
        return std::tuple(type.m_servesHeating, type.m_servesHotWater, type.m_priority);
    };
    EXPECT_EQ(service("1", "hot_water"), std::tuple(true, false, HeatPumpPriority::Heating));
    EXPECT_EQ(service("2", "heating"), std::tuple(false, true, HeatPumpPriority::HotWater));
    EXPECT_EQ(service("3", "heating"), std::tuple(true, true, HeatPumpPriority::Heating));
    // Without a stated priority, a pump with both targets puts hot water first.
    EXPECT_EQ(service("3", ""), std::tuple(true, true, HeatPumpPriority::HotWater));
}

TEST(SystemsFile, TheChosenPanelGivesACollectorAndItsPlacement) {
    const Edit flat = Choose("solar_panel", "flat");
    // Target 2 is binary 10, so the second bit alone is set.
    const auto model =
        Read({flat, Set(kSystems, "//panel", "target", "2"), Set(kSystems, "//panel", "model", "simple")});
    EXPECT_EQ(model->m_solarCollectorName, "flat");
    EXPECT_EQ(model->m_solarCollectorArea, 8);
    const CSolarCollectData& panel = model->m_solarCollectors.at(0);
    EXPECT_EQ(std::tie(panel.m_targetBit0, panel.m_targetBit1, panel.m_model),
              std::tuple(false, true, CollectorModel::Simple));
    // Without a model attribute the detailed one is taken.
    EXPECT_EQ(Read({flat})->m_solarCollectors.at(0).m_model, CollectorModel::Detailed);
}

TEST(SystemsFile, TheChosenSourceSetsTheKindOfCooler) {
    const auto water = Read({Choose("cooling_machine", "chiller")});
    EXPECT_EQ(water->m_coolerType, CoolerType::WaterMachine);
    EXPECT_EQ(water->m_coolingCopLow, 5);
    // A water machine sets figures of the model itself; the list holds dx machines and stays
    // empty.
    EXPECT_TRUE(water->m_coolingMachines.empty());

    // The dx_cooler is needed because a coil without a unit is recorded, and Read accepts no
    // record.
    const auto dx = Read({Choose("cooling_machine", "coil"), Set(kSystems, "//ventilation_time", "dx_cooler", "true")});
    EXPECT_EQ(dx->m_coolerType, CoolerType::Dx);
    EXPECT_EQ(dx->m_chosenCoolingMachineName, "coil");
    // Both dx machines are read once one is chosen, in the order of the file: split for the room,
    // then coil for the supply air. The chosen name tells them apart.
    EXPECT_THAT(dx->m_coolingMachines, ElementsAre(Field(&CCoolingequipmentData::m_supplyAirCoil, false),
                                                   Field(&CCoolingequipmentData::m_supplyAirCoil, true)));

    const auto district = Read({Choose("district_cooler", "net")});
    EXPECT_EQ(district->m_coolerType, CoolerType::District);
    EXPECT_EQ(district->m_coolingMaxRelativeHumidity, 60);
}

TEST(SystemsFile, EachPrefixOfAShadingFillsItsOwnGroup) {
    const auto model = Read({Append(kSystems, "//solar_shadings", R"(<shading name="all"
        upper_eth="1" lower_thorn="2" right_theta="3" left_zeta="4" left_constrain_solar="true" right_min_solar="5"
        transmittance_total="45" transmittance_min_room_temperature="6" leakage="7" leakage_max_wind_velocity="8"
        u_value="9" u_value_trigger_schedule="summer" u_value_constrain_trigger_schedule="true"/>)")});
    // Index 0 is the awning of the catalogue, which comes earlier in the file.
    const CSolskyddsData& shading = model->m_shadings.at(1);
    // The initialiser names one angle and leaves the others at their defaults, so an angle that
    // landed in the wrong place would make the comparison fail.
    EXPECT_EQ(shading.m_devices[kUpper].m_angles, DeviceAngles{.m_eth = 1});
    EXPECT_EQ(shading.m_devices[kLower].m_angles, DeviceAngles{.m_thorn = 2});
    EXPECT_EQ(shading.m_devices[kRight].m_angles, DeviceAngles{.m_theta = 3});
    EXPECT_EQ(shading.m_devices[kLeft].m_angles, DeviceAngles{.m_zeta = 4});
    EXPECT_TRUE(shading.m_devices[kLeft].m_conditions.InUse());
    // A limit is kept even when it is not applied. The right side has min_solar 5 but no constrain
    // flag, so its conditions are not in use, while on the left the flag alone puts them in use.
    EXPECT_FALSE(shading.m_devices[kRight].m_conditions.InUse());
    EXPECT_EQ(shading.m_devices[kRight].m_conditions.m_minSolar, 5);
    EXPECT_EQ(std::tie(shading.m_transmittanceTotal, shading.m_leakage, shading.m_uValue), std::tuple(45, 7, 9));
    EXPECT_EQ(shading.m_transmittanceConditions.m_minRoomTemp, 6);
    EXPECT_EQ(shading.m_leakageConditions.m_maxWindVelocity, 8);
    EXPECT_EQ(shading.m_uValueConditions.m_triggerSchedule, "summer");
    EXPECT_TRUE(shading.m_uValueConditions.InUse());
}

TEST(SystemsFile, OnItsOwnGivesOnlyHeatPumpsAndThePanel) {
    ProjectFiles files;
    Apply(Catalogue(), files);
    // Takes away what a read through the project insists on; without the version, for instance,
    // that read fails with the record 83.
    files.Remove(kSystems, "//version | //options | //heaters | //cooling_systems");
    const auto model = std::make_unique<CQEL02Data>();
    // These names stand in for the ones that the project would give, so the reader looks for the
    // pump and the panel and nothing else that has to be chosen.
    const ProjectChoices choices{.m_airHeatPumpName = "rock", .m_solarPanelName = "flat"};

    // The path is complete, so no working directory has to be set.
    ASSERT_TRUE(CSutdataReader(*model, choices).ReadSystemsFile(files.Path(kSystems)));
    EXPECT_EQ(model->m_heatPumpTypes.size(), 1);
    EXPECT_EQ(model->m_solarCollectors.size(), 1);
    EXPECT_TRUE(model->m_operatingCases.empty());
}

TEST(SystemsFile, EachMissingElementIsNamed) {
    // An element that belongs to an unchosen system is not missed, so the list chooses one system
    // of several kinds. The panel is not among the names below, because its absence leaves two
    // records and is tested with the faults.
    const Edits choices = {ChooseWaterPumps(), Choose("fuel_heater", "boiler"), Choose("solar_panel", "flat"),
                           Choose("district_cooler", "net"), Choose("ventilation_temperature", "night")};
    for (const std::string element : {"options",
                                      "building_systems",
                                      "undefined_systems",
                                      "usage_controlled",
                                      "usage",
                                      "time_controlled",
                                      "temperature_controlled",
                                      "heating_systems",
                                      "heaters",
                                      "heater",
                                      "fuel_heater",
                                      "heat_pumps",
                                      "media",
                                      "pump",
                                      "solar_panels",
                                      "cooling_systems",
                                      "coolers",
                                      "cooler",
                                      "district_coolers",
                                      "district",
                                      "shading"}) {
        // A copy for each element, so that the removals do not add up. The removal comes last and
        // therefore also takes what the catalogue added.
        Edits edits = choices;
        edits.push_back(Remove(kSystems, ("//" + element).c_str()));
        ExpectFindings(Outcome::Fails, {{edits, "1(" + element + ")"}});
    }
}

// Records are compared in the order in which they are left, so one fault may show its consequences
// too: after many faults of the cooling machines, 1(water) and 1(dx) follow.
TEST(SystemsFile, FaultsOfTheFrameAndOfChoicesAreRecorded) {
    const Edit split = Choose("cooling_machine", "split");
    // Names and words must match exactly: "heater " with its blank and the sensor Indoor with its
    // capital are both refused. The coil needs a known refrigerant even though split is chosen,
    // since both dx machines are read; gas is listed with the heat pumps alone, and no pump is
    // chosen here.
    ExpectFindings(Outcome::Fails,
                   {
                       {{Set(kProject, "//io", "systems", kParts)}, "1(sutdata)"},
                       {{Remove(kSystems, "//version")}, "83(version)"},
                       {{Set(kSystems, "//version", "value", "4.0")}, "84(4.0)"},
                       {{Remove(kSystems, "//ventilation_time")}, "100(unit)"},
                       {{Choose("ventilation_temperature", "day")}, "99(day)"},
                       {{Set(kProject, "//heater", "name", "heater ")}, "92(heater )"},
                       {{Set(kSystems, "//heater", "control_sensor", "Indoor")}, "115(heater)"},
                       {{Choose("fuel_heater", "stove")}, "145(stove)"},
                       {{Choose("solar_panel", "tubes")}, "97(tubes)"},
                       {{Choose("solar_panel", "flat"), Remove(kSystems, "//panel")}, "1(panel) 97(flat)"},
                       {{Set(kProject, "//cooler", "name", "fan")}, "93(fan)"},
                       {{Choose("district_cooler", "lake")}, "94(lake)"},
                       {{split, Remove(kSystems, "//cooling_machines")}, "1(cooling_machines)"},
                       {{split, Remove(kSystems, "//dx")}, "1(water) 1(dx)"},
                       {{Choose("cooling_machine", "other")}, "95(other) 1(water) 1(dx)"},
                       {{split, Choose("district_cooler", "net")}, "96 96 1(water) 1(dx)"},
                       {{split, Set(kSystems, "//dx[2]", "media", "gas")}, "120(gas) 1(water) 1(dx)"},
                       {{split, Remove(kSystems, "//hot_gas_t")}, "120(cold) 1(water) 1(dx)"},
                   });
}

TEST(SystemsFile, FaultsOfHeatPumpsAreRecorded) {
    const Edit pumps = ChooseWaterPumps();
    // The refrigerant cold exists, but under the cooling machines, so a pump does not find it. A
    // warm side of 90 lies above 70, the last condenser temperature of gas. The target 4 and the
    // source air_air fail here because each stands without the other.
    ExpectFindings(Outcome::Fails, {
                                       {{pumps, SetPump("speed_min", "-1")}, "111(rock)"},
                                       {{pumps, SetPump("speed_max", "-1")}, "111(rock)"},
                                       {{pumps, SetPump("energy_source", "air")}, "112(rock)"},
                                       {{pumps, SetPump("standard", "EN255")}, "113(rock)"},
                                       {{pumps, SetPump("target", "5")}, "132(rock)"},
                                       {{pumps, SetPump("target", "4")}, "117(rock)"},
                                       {{pumps, SetPump("energy_source", "air_air")}, "117(rock)"},
                                       {{pumps, SetPump("media", "cold")}, "114(cold)"},
                                       {{pumps, SetPump("warm_side_temperature", "90")}, "147(gas)"},
                                   });
}

TEST(SystemsFile, AnIncompleteRefrigerantIsNotFilledUpFromWhatFollowsIt) {
    const auto without = [](const char* xpath, const std::string& element) {
        // A complete refrigerant named next follows gas. A search that ran past the end of gas
        // would find the element there and leave no record, so the expected text names gas.
        return Finding{{ChooseWaterPumps(), Append(kSystems, "//heat_pumps", Media("next")), Remove(kSystems, xpath)},
                       "149(Refrigerant gas lacks the element " + element + ")"};
    };
    ExpectFindings(Outcome::Fails, {
                                       without("//media[1]/condenser_temperatures", "condenser_temperatures"),
                                       without("//media[1]/evaporation_temperatures", "evaporation_temperatures"),
                                       without("//media[1]/efficiency", "efficiency"),
                                       without("//efficiency[1]/hot_gas_q", "hot_gas_q"),
                                       without("//compressor_q/r2", "compressor_q/r2"),
                                   });
}

TEST(SystemsFile, RowsMayFollowTheirTableAsSiblings) {
    const char* rating = "//heat_pumps/media/efficiency[1]";
    // Replaces the table by an empty hot_gas_t with the rows r1 and r2 after it, on the same
    // level. The order of the edits matters, as each appends to the end of the rating. The 72 from
    // r2 must arrive in row 1, column 0.
    const auto model = Read({ChooseWaterPumps(), Remove(kSystems, "//heat_pumps/media/efficiency[1]/hot_gas_t"),
                             Append(kSystems, rating, "<hot_gas_t/>"), Append(kSystems, rating, "<r1 c1='71'/>"),
                             Append(kSystems, rating, "<r2 c1='72'/>")});
    EXPECT_EQ(model->m_refrigerants.at(0).m_ratings.at(0).m_hotGasT[1][0], 72);
}

TEST(SystemsFile, SomeFindingsDoNotStopTheRead) {
    const Edit pumps = ChooseWaterPumps();
    // In the second finding the cooling machines have lost their own media, yet the dx machines
    // find gas because the chosen heat pump has brought it into the model. Without that pump the
    // same refrigerant gives the record 120 and the load fails.
    ExpectFindings(Outcome::GoesOn, {{{pumps, SetPump("target", "0")}, "133(rock)"},
                                     {{pumps, Choose("cooling_machine", "split"), Set(kSystems, "//dx", "media", "gas"),
                                       Remove(kSystems, "//media[@name='cold']")},
                                      "1(media)"}});
}

}  // namespace
}  // namespace qel::test

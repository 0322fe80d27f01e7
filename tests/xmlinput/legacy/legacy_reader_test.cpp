/*
 * Reads an example project with the root qeldata and checks the model, the records and the status
 * that result. Reading applies a test's edits to its own copy of the files, prepares the model,
 * runs CQELPreProcess and keeps the outcome for the test to look at. The mode and the country have
 * to be in the model before the read, because they change what is taken from the files. Faults are
 * told by the exact text of their records; tests of valid input first demand a clean reading.
 */
#include <gmock/gmock.h>

#include <memory>

#include "support/legacy_house.h"
#include "xmlinput/preprocessor.h"

namespace qel::test::legacy {
namespace {

using testing::Each;
using testing::ElementsAre;

/// The example, changed and read.
struct Reading {
    explicit Reading(const Edits& changes = {}, Mode mode = Mode::Core, Country country = Country::Sweden) {
        Apply(changes, files);
        // The reader takes these three from the model, so they must be set before it runs. The
        // mode decides whether classes of exposure count, the country how the loads of apartments
        // are figured.
        model.m_mode = mode;
        model.m_countryCode = country;
        model.m_inputFormatVersion = kInputFormatVersion;  // as in the model of a run
        // Lasts to the end of the constructor, so the project's relative name resolves while it is
        // read.
        const WorkingDirectory inProject(files.Path());
        CQELPreProcess reader(kProject, model);
        succeeded = reader.ReadProject();
        // Copied out, because the reader ends with the constructor.
        status = reader.m_status;
    }

    std::string Errors() const { return Describe(model.m_errorRecords); }

    // Kept as a member so that a test can look at the folder after the read, for a file or
    // directory that the reader made.
    ProjectFiles files{kExample};
    std::unique_ptr<CQEL02Data> owner = std::make_unique<CQEL02Data>();
    // Bound to the object of the member above, so owner must stay declared first; members are
    // initialised in the order of their declaration.
    CQEL02Data& model = *owner;
    bool succeeded = false;
    ReadStatus status = ReadStatus::Ok;
};

// A macro rather than a function, because a failed ASSERT returns only from the function it stands
// in, and here the test itself must stop. It also refuses a read that succeeded but left records,
// and prints them.
#define ASSERT_CLEAN(reading) ASSERT_TRUE((reading).succeeded && (reading).Errors().empty()) << (reading).Errors()

const std::string kWall = "//buildingpart[buildingpartname='Outer wall']";
const std::string kWindow = "//buildingpart[buildingpartname='Window']";
const std::string kVent = "//ventperiod[2]/vent";
const std::string kFirstPeriod = "//operationactivity/case[1]";

TEST(LegacyReader, ReadsTheExample) {
    const Reading reading;
    ASSERT_CLEAN(reading);
    const CQEL02Data& model = reading.model;

    EXPECT_EQ(model.m_climateName, "Testby-2007");
    EXPECT_EQ(model.m_description, "One-storey house; Dwelling");
    EXPECT_EQ(model.m_basicData.m_address, "Ängsvägen 4");
    EXPECT_EQ(model.m_applicationName, "QEL-Energy");
    // Eight compass directions come first, followed by two further entries, here 80 and 80.
    EXPECT_THAT(model.m_windVelocityByDirection, ElementsAre(45, 45, 60, 60, 45, 45, 30, 30, 80, 80));
    EXPECT_THAT(model.m_horizonAngles, ElementsAre(10, 10, 15, 15, 20, 20, 15, 10, 20, 20));

    ASSERT_EQ(model.m_buildingParts.size(), 12U);
    EXPECT_EQ(model.m_buildingParts.front().m_name, "Partition") << "the last reference comes first";
    EXPECT_EQ(model.m_buildingParts.back().m_boundaryType, BoundaryType::South);
    EXPECT_EQ(model.m_wallParts.size(), 4U);
    // The U-value is one over 0.17 plus the thickness over conductivity of each layer: 0.17 + 10 +
    // 0.059 is about 10.23, which gives roughly 0.098.
    EXPECT_DOUBLE_EQ(FindByName(model.m_wallParts, "Attic floor")->m_uValue, 1 / (0.17 + 0.4 / 0.04 + 0.013 / 0.22));
    EXPECT_EQ(model.m_ventilationUnits.at(0).m_name, "House unit") << "the variant of the building's period";

    // Catalogues alone choose nothing.
    EXPECT_TRUE(model.m_heatPumpUnits.empty());
    EXPECT_TRUE(model.m_solarCollectors.empty());
    EXPECT_EQ(model.m_coolerType, CoolerType::Passive);
}

TEST(LegacyReader, NamesTheRequiredElementThatIsMissing) {
    // Holds the elements whose absence leaves a single record. Others, such as material, bring a
    // second one and are found among the faults below.
    for (const std::string name : {"qutversion",
                                   "io",
                                   "calculation",
                                   "calc",
                                   "calcyear",
                                   "climatesite",
                                   "name",
                                   "basicdata",
                                   "basic",
                                   "wind_velocity",
                                   "environmentdata",
                                   "horizontal_angle",
                                   "statlinkdata",
                                   "ventilation",
                                   "building",
                                   "buildinglinkdata",
                                   "buildingpartslist",
                                   "buildingpartref",
                                   "orientation",
                                   "typeval",
                                   "formfactors",
                                   "formfactor",
                                   "dynlinkdata",
                                   "materiallist",
                                   "buildingpart",
                                   "buildingpartname",
                                   "buildingparttyp",
                                   "mechventtype",
                                   "ventilationvolume",
                                   "operationcatalog",
                                   "operationcat",
                                   "operationcase",
                                   "operationactivity",
                                   "heatpump",
                                   "heat",
                                   "heatpumpval",
                                   "coolingval"}) {
        // The heat pump and the cooler are added first, since the last names in the list are
        // looked for only once something is chosen. The removal comes last and takes the element
        // wherever it occurs.
        const Reading reading({kHeatPump, kCooler, Remove("//" + name)});
        EXPECT_FALSE(reading.succeeded) << name;
        EXPECT_EQ(reading.Errors(), "1(" + name + ")");
        EXPECT_EQ(reading.status, ReadStatus::MissingElement);
    }
}

TEST(LegacyReader, ReportsEachFault) {
    // Offers a case in a later category while the first has lost its own. The expected 1(case)
    // shows that the first does not borrow it; the schedule below does the same for
    // operationactivity.
    const std::string secondActivity = R"(<operationcat activity="Office"><case name="Home"/></operationcat>)";
    const std::string secondSchedule = R"(<operationactivity name="Office"><case name="Home"/></operationactivity>)";
    // Places a catalogue with another exchanger ahead of the proper one. The first catalogue
    // counts, so Rotary is then not found, and an empty first one is not filled up from elsewhere.
    const Edit earlyExchangers = Replace("<statlinkdata>", R"(<statlinkdata><vvx><vvxval name="Plate"/></vvx>)");
    // A record may bring others after it: a wall without materials gives 1(materials) and then 70
    // with its name. Part names are compared with their blanks, so "Window " is unknown, while "
    // School " is recorded as School. A missing pair of attributes can have a number of its own:
    // 59 stands for both labels of the building, 60 and 61 for one. Hours of -1 and 25 are
    // refused, as are a missing day and day 367.
    const std::pair<Edits, const char*> cases[] = {
        {{Append("//calculation", "<calc/>")}, "149"},
        {{Remove("//basicdata/data"), Remove("//buildingparttyp/data")}, "1(data)"},
        {{Set("//basicdata/data/@buildingheight", "0"), Set("//basicdata/data/@heatedarea", "0")}, "56"},
        {{Remove("//basicdata/data/@heatedarea")}, "57"},
        {{Set("//wind_velocity/@dirlock", "South")}, "82"},

        {{kHeatPump, Remove("//heat/@heatpumptype")}, "54"},
        {{kHeatPump, Set("//heat/@heatpumptype", "Lake")}, "55(Lake)"},
        {{kCooler, Set("//installations/cooling/@coolertype", "Ice")}, "78(Ice) 1(coolingval)"},
        {{kCooler, Set("//coolingval/@type", "4")}, "78(Chiller)"},

        {{Remove("//buildinglinkdata/@*")}, "59"},
        {{Remove("//buildinglinkdata/@buildingperiod")}, "60"},
        {{Remove("//buildinglinkdata/@structure")}, "61"},
        {{Remove("//buildingpartref/@area")}, "62"},
        {{Remove("//orientation/node()")}, "53"},
        {{Set("//typeval[@name='Roof']/@value", "up")}, "79(Roof)"},
        {{Remove("//formfactors/node()")}, "80"},
        {{Remove("//typeval[@name='Roof']")}, "4(Roof)"},

        {{Append("//dynlinkdata", "<speciallayer/>")}, "76 77"},
        {{Append("//dynlinkdata", "<speciallayer><material/></speciallayer>")}, "76 77"},
        {{Remove("//material")}, "1(material) 66"},
        {{Append("//dynlinkdata", "<shading/>")}, "67"},
        {{Append("//dynlinkdata", "<shading> </shading>")}, "1(shading) 67"},
        {{Remove(kWall + "/zone[.='South']")}, "63(Outer wall)"},
        {{Replace(">Window<", ">Window <")}, "63(Window)"},
        {{Remove(kWall + "/zone[1]/text()")}, "73 63(Outer wall)"},
        {{Remove(kWall + "/text()"), Remove(kWall + "/buildingpartname/text()")}, "75"},
        {{Set(kWall + "/buildingparttyp/@type", "3")}, "74(Outer wall)"},
        {{Remove(kWall + "//data")}, "1(data) 70(Outer wall)"},
        {{Remove(kWall + "//materials")}, "1(materials) 70(Outer wall)"},
        {{Remove(kWall + "//material")}, "1(material) 70(Outer wall)"},
        {{Remove(kWindow + "//data")}, "1(data) 71(Window)"},

        {{Remove("//ventperiod[1]/vent")}, "72"},
        {{Remove("//mechventtype/text()")}, "1(mechventtype)"},
        {{Replace(">Balanced<", "><!-- none --><")}, "72"},
        {{Replace(">Balanced<", ">Natural<")}, "63(Natural)"},
        {{Remove("//ventilationheatexchange/@vvx")}, "72"},
        {{Set("//ventilationheatexchange/@vvx", "Coil")}, "63(Coil)"},
        {{Remove("//ventilationheatexchange")}, "63()"},
        {{earlyExchangers, Remove("//ventilation/vvx"), Remove("//vvxval")}, "1(vvxval)"},
        {{earlyExchangers}, "149(The heat exchanger \"Rotary\" is not in the vvx catalogue)"},

        {{Set("//ventilationheatexchange/@activity", " School ")}, "64(School)"},
        {{Set(kFirstPeriod + "/@name", "Party")}, "64(Party)"},
        {{Remove("//operationcat/case"), Append("//operationcatalog", secondActivity)}, "1(case)"},
        {{Remove("//operationactivity/case"), Append("//operationcase", secondSchedule)}, "1(case)"},
        {{Set(kFirstPeriod + "/@startt", "-1")}, "126(Home)"},
        {{Set(kFirstPeriod + "/@stopt", "25")}, "126(Home)"},
        {{Remove(kFirstPeriod + "/@startd")}, "125(Home)"},
        {{Set(kFirstPeriod + "/@stopd", "367")}, "125(Home)"},
    };
    for (const auto& [changes, expected] : cases) {
        // Starts from a new copy of the example, so no case sees the changes of another.
        const Reading reading(changes);
        EXPECT_FALSE(reading.succeeded) << expected;
        EXPECT_EQ(reading.Errors(), expected);
    }
}

TEST(LegacyReader, OnlyAFileNotYetKnownToBeCurrentIsTriedAsLegacy) {
    const auto project = [](const char* xml) {
        // Overwrites the whole project file. The text itself serves as the description of the
        // edit.
        return Edit{xml, [=](ProjectFiles& files) { files.Write(kProject, xml); }};
    };
    // Version 5 marks the file as current, so the complaint is about its missing io.
    EXPECT_EQ(Reading({project(R"(<qutdata><version value="5"/></qutdata>)")}).Errors(), "1(io)");
    // With version 4 the file is tried as legacy, and there the root qeldata is missing.
    EXPECT_EQ(Reading({project(R"(<qutdata><version value="4"/></qutdata>)")}).Errors(), "1(qeldata)");
    // The root is never closed, so parsing itself fails. Only the start of the text is compared,
    // as the rest is the wording of the parser.
    EXPECT_THAT(Reading({project("<qeldata>")}).Errors(), testing::StartsWith("3(project.xml) 149(Line 1"));
}

TEST(LegacyReader, AbsentAttributesDoNotZeroWhatTheCalculationDividesBy) {
    // Each attribute or element taken away here has a default that is checked below.
    const Reading reading({Remove("//@alfay | //@alfai | //@airpressure | //ventilationvolume/@default"),
                           Remove("//@flowreduceflow1 | //@flowreduceflow2 | //results | //hotwater")});
    ASSERT_CLEAN(reading);
    const CQEL02Data& model = reading.model;
    EXPECT_EQ(model.m_externalSurfaceCoefficient, 14);
    EXPECT_EQ(model.m_internalSurfaceCoefficient, 3);
    EXPECT_EQ(model.m_airPressure, 1013.21);
    // Without a stated default volume it is worked out from area and height: 120 times 2.5 is 300.
    EXPECT_EQ(model.m_buildingVolume, 120 * 2.5);
    // With both reduced flows gone there is nothing to adjust by, so the adjustment is off.
    EXPECT_FALSE(model.m_ventilationControls.at(0).m_flowAdjustment);
    EXPECT_EQ(model.m_resultSelection, kAllResults);
    EXPECT_EQ(model.m_hotWaterTemperature, 55);
}

TEST(LegacyReader, ALockedWindComesFromTheNamedDirection) {
    // Bearings run clockwise from north in steps of 45 degrees, and the velocity is the one the
    // example gives for that direction. The names are in lower case; South with a capital gives
    // the record 82.
    const std::tuple<const char*, double, double> cases[] = {
        {"north", 0, 45},   {"northeast", 45, 45},  {"east", 90, 30},  {"southeast", 135, 30},
        {"south", 180, 45}, {"southwest", 225, 45}, {"west", 270, 60}, {"northwest", 315, 60}};
    for (const auto& [name, bearing, velocity] : cases) {
        const Reading reading({Set("//wind_velocity/@dirlock", name)});
        EXPECT_TRUE(reading.model.m_useFixedWindDirection);
        EXPECT_EQ(reading.model.m_fixedWindDirection, bearing) << name;
        EXPECT_EQ(reading.model.m_windVelocity, velocity) << name;
    }
}

TEST(LegacyReader, TheClassOfExposureCountsOnlyOutsideTheCoreMode) {
    // The example belongs to Sheltered, as the expected 25 and 35 show. Open has other numbers, so
    // taking the wrong class would be noticed.
    const Edit classes = Append("//statlinkdata", R"(<windsensitive>
        <horizont name="Open" horisontangle="2" windred="95"/>
        <horizont name="Sheltered" horisontangle="25" windred="35"/></windsensitive>)");
    const Reading batch({classes}, Mode::Batch);
    ASSERT_CLEAN(batch);
    // The class replaces the angles of the eight directions and leaves the last two at 20, whereas
    // the wind below becomes 35 in all ten entries.
    EXPECT_THAT(batch.model.m_horizonAngles, ElementsAre(25, 25, 25, 25, 25, 25, 25, 25, 20, 20));
    EXPECT_THAT(batch.model.m_windVelocityByDirection, Each(35));

    // In the core mode the same classes change nothing, and the example's own angle of 10 stays.
    EXPECT_EQ(Reading({classes}).model.m_horizonAngles[kSouth], 10);
    // Class names are matched without regard to case: open finds Open.
    EXPECT_EQ(Reading({classes, Set("//basicdata/data/@windsensitive", "open")}, Mode::Batch).Errors(), "");
    // Outside the core mode the classes are required, so the unchanged example fails.
    const Reading withoutClasses({}, Mode::Batch);
    EXPECT_FALSE(withoutClasses.succeeded);
    EXPECT_EQ(withoutClasses.Errors(), "1(windsensitive)");
}

TEST(LegacyReader, PassesOverDefinitionsForOtherBuildings) {
    // Builds another definition of Window. The U-value serves as its number, so the result tells
    // which definition was taken.
    const auto window = [](const std::string& labels, const std::string& uValue) {
        return Append("//dynlinkdata", R"(<buildingpart><buildingpartname>Window</buildingpartname>
            <buildingparttyp type="2"><data uvalue=")" +
                                           uValue + R"("/></buildingparttyp>
            <zone>South</zone>)" + labels + "</buildingpart>");
    };
    const std::string period = "<buildingperiodyear>2006-2015</buildingperiodyear>";
    // The building is of 2006-2015 and of timber. Definition 1 has the right period but an empty
    // structure, 2 the wrong period. Definition 3 fits through the second of its structures and is
    // taken; 4 fits as well but comes later. The example's own window is removed, or it would be a
    // candidate too.
    const Reading reading(
        {Remove(kWindow), window(period + "<structure/>", "1"),
         window("<buildingperiodyear>1961-1975</buildingperiodyear><structure>Timber</structure>", "2"),
         window(period + "<structure>Brick</structure><structure>Timber</structure>", "3"),
         window(period + "<structure>Timber</structure>", "4")});
    ASSERT_CLEAN(reading);
    EXPECT_EQ(reading.model.m_windowParts.at(0).m_uValue, 3);
}

TEST(LegacyReader, AHeatLayerWithoutConductivityLeavesTheUValueAlone) {
    // Pipes is declared as a special layer, listed without conductivity and put into the slab.
    // Dividing by that conductivity would spoil the sum.
    const Reading reading({Append("//dynlinkdata", R"(<speciallayer><material name="Pipes"/></speciallayer>)"),
                           Append("//materiallist", R"(<material name="Pipes"/>)"),
                           Replace(R"(<material name="Concrete" thickness)",
                                   R"(<material name="Pipes"/><material name="Concrete" thickness)")});
    ASSERT_CLEAN(reading);
    const CVaggardata& slab = *FindByName(reading.model.m_wallParts, "Ground slab");
    EXPECT_TRUE(slab.m_hasHeatLayer);
    // The pipes add nothing: 0.17 + 5.556 + 0.059 is about 5.78, or a U-value near 0.173.
    EXPECT_DOUBLE_EQ(slab.m_uValue, 1 / (0.17 + 0.2 / 0.036 + 0.1 / 1.7));
}

TEST(LegacyReader, AShadingIsReadButNotSwitchedOn) {
    const Reading reading(
        {Append("//dynlinkdata", R"(<shading><shading name="Awning" solar="100" horanga="2" horangu="1"
        fin1ang1="4" fin1ang2="3" fin2ang1="5" fin2ang2="6"/></shading>)")});
    ASSERT_CLEAN(reading);
    const CSolskyddsData& shading = reading.model.m_shadings.at(0);
    // The six angles differ, so a mix-up shows. The upper device and the right one take their pair
    // in the written order.
    EXPECT_EQ(shading.m_devices[kUpper].m_angles, (DeviceAngles{2, 1}));
    EXPECT_EQ(shading.m_devices[kRight].m_angles, (DeviceAngles{4, 3}));
    // The second fin has its pair the other way round: fin2ang2 comes first, so 5 and 6 become 6
    // and 5.
    EXPECT_EQ(shading.m_devices[kLeft].m_angles, (DeviceAngles{6, 5}));
    EXPECT_EQ(shading.m_transmittanceConditions.m_minSolar, 100);
    // The limit of 100 is stored, but the file has nothing that switches it on.
    EXPECT_FALSE(shading.m_transmittanceConditions.InUse());
}

TEST(LegacyReader, VentilationSurvivesWithoutACatalogueOfHeatExchangers) {
    const Reading reading({Remove("//vvx"), Set(kVent + "/@flowreduceflow1", "80")});
    ASSERT_CLEAN(reading);
    const CReglerData& control = reading.model.m_ventilationControls.at(0);
    // No catalogue means no recovery, rather than a failed read or a ventilation unit left out.
    EXPECT_EQ(control.m_recoveryLine.At(0), 0);
    // The 80 is a percentage, or 0.8 as a factor. At 0 degrees the line gives 0.9, a value between
    // its ends.
    EXPECT_DOUBLE_EQ(control.m_flowLine.At(0), 0.9);

    const CDrifttidsData& away = FindByName(reading.model.m_hourSets, "House unit")->m_days[2].at(1);
    // The two flows are kept apart, the exhaust being a tenth larger than the supply.
    EXPECT_EQ(away.m_supplyFlow, 0.25);
    EXPECT_EQ(away.m_exhaustFlow, 0.275);

    // Here the ventilation itself is removed too, and then no unit remains.
    EXPECT_TRUE(Reading({Remove("//vvx | //mechanicalventilation")}).model.m_ventilationUnits.empty());
}

TEST(LegacyReader, AnEmptyKindOfVavDoesNotTakeTheOthersSettings) {
    const std::string vent = R"(<vent control="1" inletairtemp="16"/>)";
    // The empty passive_vav stands before the filled active_vav, so a search running on from it
    // would wrongly find the vent of the other kind.
    const Reading active({Append("//installations", "<vav><passive_vav/><active_vav>" + vent + "</active_vav></vav>")});
    EXPECT_FALSE(active.model.m_ventPassiveForce);
    EXPECT_TRUE(active.model.m_ventActiveCooling);
    EXPECT_EQ(active.model.m_ventActiveSupplyAirLow, 16);

    // The same the other way round. The replacement needs the vav element that kPassiveVav adds,
    // so it has to come second.
    const Reading passive({kPassiveVav, Replace("<vav>", "<vav><active_vav/>")});
    EXPECT_TRUE(passive.model.m_ventPassiveForce);
    EXPECT_EQ(passive.model.m_ventExhaustFlow, 3.1);
    EXPECT_FALSE(passive.model.m_ventActiveCooling);
}

TEST(LegacyReader, ChoicesAreToldFromCataloguesThatComeFirst) {
    const Reading reading(
        {Remove("//installations"), Append("/qeldata", "<installations/>"), Remove("//vvx"), kHeatPump, kCooler});
    ASSERT_CLEAN(reading);
    EXPECT_TRUE(reading.model.m_heatPumpForRoom && reading.model.m_heatPumpForHotWater);
    EXPECT_FALSE(reading.model.m_heatPumpForVentilation);
    EXPECT_EQ(reading.model.m_coolerType, CoolerType::WaterMachine);
    EXPECT_FALSE(reading.model.m_coolerExhaustAirRecovery);
}

TEST(LegacyReader, AChoiceOutsideTheInstallationsIsToldFromTheCatalogueBeforeIt) {
    // The choice stands at the end of the root, and the catalogue entry comes earlier, inside the
    // installations. Room alone is chosen, so hot water must stay off.
    const Reading reading({Append("/qeldata", "<heatpumpselection><heatpump>Room</heatpump></heatpumpselection>"),
                           Append("//installations", R"(<heat heatpumptype="Borehole" condensorpower1="4000"/>)")});
    ASSERT_CLEAN(reading);
    EXPECT_TRUE(reading.model.m_heatPumpForRoom);
    EXPECT_FALSE(reading.model.m_heatPumpForHotWater);
}

TEST(LegacyReader, TheHeatPumpIsRatedOnTheProjectsHeatingCurve) {
    // The curve supplies 60 at -10 degrees and 30 at 20, one degree less for each degree outdoors.
    // At 0 that makes 60 - 10 = 50.
    const Reading reading({kHeatPump, kSolarPanel, Append("//statlinkdata", R"(<detailedsolarpanel-thermal
        supplytemp1="60" supplytemp2="30" draintemp1="50" draintemp2="25" operationtemp1="-10" operationtemp2="20"/>)")});
    ASSERT_CLEAN(reading);
    EXPECT_DOUBLE_EQ(reading.model.m_heatPumpTypes.at(0).m_warmSideTemperature, 50) << "at 0 °C outdoors";
    EXPECT_EQ(reading.model.m_solarCollectors.at(0).m_model, CollectorModel::Detailed);
    EXPECT_EQ(reading.model.m_solarCollectorRotation, 15);
}

TEST(LegacyReader, BlanksAroundTheActivityAndUnknownDayTypesAreIgnored) {
    // The blanks stand on different sides of the two names, so both have to be trimmed before they
    // match.
    const Reading reading({Set("//ventilationheatexchange/@activity", "Dwelling "),
                           Set("//operationactivity/@name", " Dwelling"),
                           Append("//operationactivity", R"(<case name="Home" operation="m-f"/>)")});
    ASSERT_CLEAN(reading);
    // The case with the operation m-f is passed over without a record, so the weekday has its
    // three periods and no fourth.
    EXPECT_EQ(reading.model.m_operationTimesWeekday.size(), 3U);
}

TEST(LegacyReader, NorwayHasTheApartmentsLoadsPerArea) {
    const Reading reading({Set("//basicdata/data/@apartments", "3")}, Mode::Core, Country::Norway);
    const CDriftfalldata& home = reading.model.m_operatingCases.at(0);
    // The loads are spread over the heated area of 120: three apartments at 100 give 2.5.
    EXPECT_DOUBLE_EQ(home.m_processPerApartment, 3 * 100.0 / 120);
    // The apartments' share, 3 * 60 / 120 = 1.5, is added to the 2 of the activity and does not
    // replace it, which makes 3.5.
    EXPECT_DOUBLE_EQ(home.m_hotWater, 2 + 3 * 60.0 / 120);
}

TEST(LegacyReader, TheHostsResultFileGetsItsFolderOrAWarning) {
    const Edit toGui = Set("//output/@outputdest", "gui");
    // The backslash separates folder and file. The folder web does not exist beforehand and is
    // made by the read.
    const Reading named({toGui, Append("//calc", R"(<file filename="web\house.xml"/>)")});
    EXPECT_TRUE(named.files.Exists("web"));
    EXPECT_EQ(named.status, ReadStatus::Ok);

    // Without a file name the read still succeeds and leaves no record. The status alone carries
    // the warning, so a caller has to look at it even after success.
    const Reading unnamed({toGui});
    ASSERT_CLEAN(unnamed);
    EXPECT_EQ(unnamed.status, ReadStatus::NoResultFileNamed);
}

}  // namespace
}  // namespace qel::test::legacy

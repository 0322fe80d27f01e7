// From a packed file through to a calculated year.
#include <functional>
#include <limits>

#include "climate_files.h"
#include "engine/workspace.h"
#include "model/find.h"
#include "other_mode.h"
#include "support/house.h"
#include "support/plant.h"
#include "support/project_files.h"
#include "xmlinput/preprocessor.h"

namespace qel::test {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// Writes `source` to a packed file, loads that into `model` and calculates either of them. Tests
// compare the two, or change `source` and load again, to show that the file carries all that the
// calculation needs.
class PackedCalculation : public OtherMode {
protected:
    PackedCalculation() {
        folder.Write("Ql_norm.std", "");
        source = MakeHouse();
    }

    /// As a coupled run loads its blocks. The refrigerants, which no packed file holds, are those of `source`.
    CQEL02Data& Load() {
        // A new model for each load, so nothing from an earlier one can hide a value that the file
        // lacks. References from earlier calls should not be used afterwards.
        model = NewModel();
        EXPECT_TRUE(model->LoadProject(folder.Path("a.qel"))) << model->m_errorText;
        model->CreateDefaultFormFactors();
        model->m_refrigerants = source->m_refrigerants;
        return *model;
    }

    // Each call overwrites the same file, and later calls of Load read the one written last.
    CQEL02Data& WriteAndLoad() {
        EXPECT_TRUE(source->WriteProjectFile(folder.Path("a.qel")));
        return Load();
    }

    /// Some telling values of every hour.
    static std::vector<double> Calculate(CQEL02Data& project, int lastDay = 365) {
        // The calculation runs only if the input check passes. A failure is recorded but does not
        // end the test, and the values then come from whatever hours there are.
        const bool done = project.CheckInput() && std::make_unique<CBerakning>()->Calculate(1, lastDay, project);
        EXPECT_TRUE(done) << Describe(project.m_errorRecords);
        std::vector<double> values;
        for (const CEnergiResultat& hour : project.m_hourResults) {
            values.insert(values.end(), {hour.m_heating, hour.m_transmission, hour.m_infiltration, hour.m_solar,
                                         hour.m_electricitySupply, hour.m_averageTemperature, hour.m_roomMoisture});
        }
        return values;
    }
};

TEST_F(PackedCalculation, AnXmlProjectSurvivesTheRoundTrip) {
    ProjectFiles files;
    files.Append("parts.xml", "//materials", R"(<material name="pipes" heat_layer="true"/>)");
    files.Append("parts.xml", "//wall[@name='slab']/layers", R"(<layer material="pipes" thickness="0.01"/>)");
    files.Append("parts.xml", "//wall[@name='slab']/layers", R"(<layer material="wood" thickness="0.02"/>)");
    files.Set("project.xml", "//building_part[@name='slab']", "heat_layer_share", 60);
    files.Set("project.xml", "//heat_transfer", "internal", 4);
    // The project is opened by its bare name below, so the working directory must be its folder
    // for as long as the loop runs.
    const WorkingDirectory inProject(files.Path());

    // Each entry adds another set of plant to the plain project. The empty one tests the building
    // by itself.
    const std::function<void(CQEL02Data&)> plants[] = {
        [](CQEL02Data&) {},
        [](CQEL02Data& m) { UseHeatPump(m, "exhaust"), UseSolarCollector(m), UseDxMachine(m); },
        [](CQEL02Data& m) { UseAirHeatPump(m), UseFuelHeater(m); },
    };
    for (const auto& addPlant : plants) {
        SCOPED_TRACE(&addPlant - plants);
        // Read anew each time, so that the plant of one round does not remain in the next.
        source = std::make_unique<CQEL02Data>();
        ASSERT_TRUE(CQELPreProcess("project.xml", *source).ReadProject()) << Describe(source->m_errorRecords);
        addPlant(*source);
        ASSERT_TRUE(WriteAndLoad().WriteProjectFile(folder.Path("again.qel")));
        // Equal bytes show that loading changes nothing that is written again. They cannot reveal
        // a field that is never written, which is why the calculated values are compared too. Both
        // comparisons are exact.
        EXPECT_TRUE(folder.Read("again.qel") == folder.Read("a.qel"));
        EXPECT_TRUE(Calculate(*model) == Calculate(*source));
    }
}

TEST_F(PackedCalculation, TheExamplesSurviveTheRoundTrip) {
    for (const char* example : {"heat-pump-house", "office", "legacy-house"}) {
        const ProjectFiles files(example);
        const WorkingDirectory inProject(files.Path());
        source = std::make_unique<CQEL02Data>();
        ASSERT_TRUE(CQELPreProcess("project.xml", *source).ReadProject()) << example;
        WriteAndLoad();
        EXPECT_TRUE(Calculate(*model) == Calculate(*source)) << example;
    }
}

TEST_F(PackedCalculation, CodesThatXmlCanGiveAreKeptAsTheyStand) {
    UseHeatPump(*source, "exhaust");
    // Codes without a usual meaning must neither be replaced by a default nor stop the file from
    // loading. The complaint comes later, when a calculation needs the soil type.
    source->m_heatPumpTypes[0].m_standard = RatingStandard::NotStated;
    source->m_soilType = SoilType{4};
    ASSERT_TRUE(WriteAndLoad().WriteProjectFile(folder.Path("again.qel")));
    EXPECT_TRUE(folder.Read("again.qel") == folder.Read("a.qel"));

    // The soil matters only to a part that lies against it.
    EXPECT_FALSE(model->CheckInput() && std::make_unique<CBerakning>()->Calculate(1, 1, *model));
    EXPECT_THAT(Describe(model->m_errorRecords), testing::HasSubstr("unknown type of soil"));
}

TEST_F(PackedCalculation, AVeryOldFileGivesTheYearOfItsCurrentForm) {
    folder.Write("a.kli", KliText(3, "LUND"));
    source->m_mode = Mode::Batch;
    source->m_catalogFolder = folder.Path();
    source->m_climateName = "Lund";
    ASSERT_TRUE(source->ReadClimate(""));
    // Calculated before `source` is rewritten below. From there on it holds values in the form of
    // the old layout and would no longer give this year by itself.
    const std::vector<double> current = Calculate(*source);

    for (const CByggtekData& part : source->m_buildingParts) {
        // Indexed by the boundary type less one, so types 1 to 5 find their keyword here. The slab
        // is picked out by name first and does not use the table.
        const char* keywords[] = {"SYD", "VEST", "NORD", "EAST", "TAK"};
        old.keywords.emplace_back(part.m_name == "slab" ? "PPM 1-6 m"
                                                        : keywords[static_cast<int>(part.m_boundaryType) - 1]);
    }
    old.formFactors = {
        {0, 0.7, "WEST"}, {0, 0.5, "NORTHEAST"}, {0, -0.6, "NORTH"}, {0, -0.5, "SOUTHEAST"}, {0, -0.5, "EAST"}};
    source->m_windVelocity = 70;
    source->m_ventPassiveMinTemperature = 27;
    // Loading the old layout has to multiply by 0.76 again for the year to agree with the current
    // form.
    source->m_windowParts[0].m_solarTransmissionTotal /= 0.76;
    source->m_windowParts[0].m_solarTransmissionDirect /= 0.76;
    // One case covers all hours of all days, and the same list serves Saturdays and Sundays, so
    // the old layout's operation times describe a constant use.
    source->m_operationTimesWeekday = {{.m_endHour = 24, .m_firstDay = 1, .m_lastDay = 365, .m_caseName = "home"}};
    source->m_operationTimesSaturday = source->m_operationTimesSunday = source->m_operationTimesWeekday;
    const std::vector<CVentDriftData> always = {{0.5, 0.5, 1, 365, 0, 24}};
    source->m_ventilationAggregates = {{"unit", always, always, always, false, false, 40, 40, 250, 250, -50, 80}};
    // The layout gets the keywords and form factors separately, through `old`, because it holds
    // them differently from the project.
    folder.Write("a.qel", LayOut(*source, 210, old).bytes);

    Load().m_operatingCases.at(0).m_moisture = 0.5;  // which such a file cannot hold
    // Pointwise also demands the same number of values. The small tolerance leaves room for
    // rounding in the converted values.
    EXPECT_THAT(Calculate(*model), Pointwise(DoubleNear(1e-6), current));
}

TEST_F(PackedCalculation, DetailsWithTheLayersOfAWallCalculateAsThatWall) {
    const std::vector<double> plain = Calculate(WriteAndLoad(), 60);

    // A unit of each detail is 2 m² of the construction. Its conductivities are given doubled, and are to be scaled
    // back by its conductance.
    const auto asDetail = [&](const std::string& name) {
        CVaggardata& wall = *FindByName(source->m_wallParts, name);
        // Copied before the wall is renamed, so the detail keeps the name by which the building
        // parts refer to it. With the old name gone from the walls, the parts can be matched only
        // with the detail.
        CVaggardata detail = wall;
        wall.m_name = "unused " + name;
        for (size_t i = 0; i < wall.m_layers.size(); ++i) {
            const CMaterialdata& material = *FindByName(source->m_materials, wall.m_layers[i].m_materialName);
            detail.m_responseA[i] = 2 * material.m_conductivity;
            // Heat capacity per volume: the detail holds density times specific heat as one
            // number.
            detail.m_responseB[i] = material.m_density * material.m_heatCapacity;
            detail.m_responseC[i] = wall.m_layers[i].m_thickness;
        }
        detail.m_area = detail.m_partValue8 = 2;
        // For the 2 m² of a unit, hence twice the U-value. This conductance decides the heat loss;
        // the doubled conductivities only give its division among the layers.
        detail.m_conductance = 2 * wall.m_uValue;
        detail.m_partInt1 = 1;
        for (CByggtekData& placed : source->m_buildingParts) {
            // A part's area now counts units of 2 m², so 50 m² of wall become 25 units and the
            // building keeps its size.
            if (placed.m_partName == name) placed.m_area /= 2;
        }
        return detail;
    };
    source->m_parts2D = {asDetail("wall"), asDetail("slab")};
    source->m_parts3D = {asDetail("roof")};
    // The factor turns units back into m². Details in three dimensions keep it in another field
    // than those in two.
    source->m_parts2D[0].m_areaFactor = source->m_parts2D[1].m_areaFactor = source->m_parts3D[0].m_partValue6 = 2;

    EXPECT_THAT(Calculate(WriteAndLoad(), 60), Pointwise(DoubleNear(1e-6), plain));
}

TEST_F(PackedCalculation, NumbersThatServeAsIndicesAreBounded) {
    for (const int wild : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        // Periods that lie outside the year ventilate no hour of it.
        source = MakeHouse();
        // The comparison year has no ventilation periods at all. If a wild week or hour were
        // wrapped or clamped into the year, some hour would be ventilated and the results would
        // differ.
        FindByName(source->m_hourSets, "ventilation")->m_days.fill({});
        const std::vector<double> unventilated = Calculate(WriteAndLoad(), 2);
        CDriftData& hourSet = *FindByName(source->m_hourSets, "ventilation");
        // The first period has wild weeks with proper hours, the second proper weeks with wild
        // hours, so each bound is tested by itself.
        hourSet.m_days.fill({{.m_firstWeek = wild, .m_lastWeek = wild, .m_endHour = 24, .m_supplyFlow = 1},
                             {.m_firstWeek = 1, .m_lastWeek = 53, .m_startHour = wild, .m_endHour = wild}});
        hourSet.m_dayValueB.fill(wild);
        source->m_firstWeekday = wild;
        EXPECT_TRUE(Calculate(WriteAndLoad(), 2) == unventilated);
    }

    // A neighbour that does not exist is outdoor air, whatever its number.
    BoundaryType& boundary = source->m_buildingParts[0].m_boundaryType;
    // The house has no neighbours, so even the first number leads nowhere and gives the result
    // that the largest one must match.
    boundary = BoundaryType::FirstNeighbour;
    const std::vector<double> first = Calculate(WriteAndLoad(), 2);
    boundary = BoundaryType{std::numeric_limits<int>::max()};
    EXPECT_TRUE(Calculate(WriteAndLoad(), 2) == first);
}

TEST_F(PackedCalculation, NorwayNeedsItsReferenceClimateAndPrefersTheCataloguesYear) {
    source->m_countryCode = Country::Norway;
    MakeWeatherSteady(*source, {.temperature = 9});
    source->m_climateName = "Oslo";
    folder.Write("other.kli", KliText(3, "BERGEN"));
    // The catalogue holds a climate, but not the reference one, and that alone makes the input
    // check fail with code 51.
    EXPECT_FALSE(WriteAndLoad().CheckInput());
    EXPECT_EQ(Codes(model->m_errorRecords), std::vector{51});

    folder.Write("reference.KLI", KliText(3, "REF_NS3031"));
    // Loading the file again suffices, since only the catalogue has changed.
    Calculate(Load(), 2);
    // The catalogue has no Oslo, so the year of 9 °C packed in the file is used. Record 149 tells
    // of this without stopping the calculation.
    EXPECT_EQ(model->m_hourResults.at(30).m_outdoorTemperature, 9);
    EXPECT_EQ(Describe(model->m_errorRecords), "149(OSLO not found \n)");

    // Without the packed year there is nothing to fall back on. The same notice is now followed by
    // error 42, and the calculation fails.
    Load().m_climateLoaded = false;
    EXPECT_FALSE(std::make_unique<CBerakning>()->Calculate(1, 2, *model));
    EXPECT_EQ(Codes(model->m_errorRecords), (std::vector{149, 42}));

    folder.Write("oslo.kli", KliText(3, "OSLO"));
    Calculate(Load(), 2);
    // The catalogue's Oslo is now found and takes precedence over the packed 9 °C, with no notice
    // left.
    EXPECT_EQ(model->m_hourResults.at(30).m_outdoorTemperature, -15);
    EXPECT_EQ(Describe(model->m_errorRecords), "");
}

}  // namespace
}  // namespace qel::test

// What the exports cannot reach: the progress hook, the catalogue copy and the modes other than the core mode.
#include "multizone/multi_zone_calc.h"

#include <gmock/gmock.h>

#include "multizone/packed_blocks.h"
#include "support/coupled_files.h"
#include "xmlinput/preprocessor.h"

namespace qel {
namespace {

using test::Describe;
using testing::ElementsAre;
using testing::IsEmpty;

class MultiZoneCalcTest : public testing::Test {
protected:
    // The settings are global and may still hold a message box callback that refers to a finished
    // test's local variables.
    ~MultiZoneCalcTest() override { CoreSettings() = {}; }

    // Sets up the zones directly, without reading run.xml. The border refers to its zones by name,
    // so these must match the names given here.
    void AddTwoZones() {
        m_master->m_lastDay = 2;
        m_master->m_lastDayGiven = true;
        m_calc.AddZone({.m_name = "a", .m_inputFile = "a.xml"});
        m_calc.AddZone({.m_name = "b", .m_inputFile = "b.xml"});
        m_calc.AddBorder({.m_blockA = "a", .m_blockB = "b", .m_buildingPartName = "party wall", .m_area = 25});
    }

    // Reads run.xml in the given mode, which also turns the blocks into packed files, and then
    // hands the layout to m_calc. The layout is added even when the conversion fails, so callers
    // must check the result.
    bool ConvertBlocks(Mode mode) {
        m_files.Write("Ql_norm.std", "");
        m_master->m_mode = mode;
        m_master->m_catalogFolder = m_files.Path();
        const bool converted = CQELPreProcess("run.xml", *m_master).ReadZutData();
        m_calc.AddMasterLayout();
        return converted;
    }

    // Members are destroyed in reverse order: the calculation goes before the master it refers to,
    // and the working directory is left before its files are removed. Relative file names in the
    // tests depend on that directory.
    test::CoupledFiles m_files;
    test::WorkingDirectory m_inProject{m_files.Path()};
    std::unique_ptr<CQEL02Data> m_master = std::make_unique<CQEL02Data>();
    CMultiZoneCalc m_calc{*m_master};
};

TEST_F(MultiZoneCalcTest, ReportsItsProgress) {
    m_files.AddPlant("heating");
    AddTwoZones();
    m_calc.AddCentral({.m_name = "plant", .m_inputFile = "plant.xml"});
    std::string log;
    // A round of -1 stands for work outside the rounds, and a negative deviation means that none
    // is known yet. The log keeps the exact order of the calls.
    m_calc.m_progressCallback = [&](const MultiZoneProgress& progress) {
        log += std::string(progress.message) + " " + std::to_string(progress.round) + " " +
               std::to_string(progress.number) + (progress.zoneModel ? " model" : "") +
               (progress.deviation >= 0 ? " deviation" : "") + (progress.completed ? " completed\n" : "\n");
    };
    ASSERT_TRUE(m_calc.Run());
    EXPECT_EQ(log, R"(Reading zonedata files -1 0
Reading zonedata files -1 1
Reading supply central files -1 0
Coping building parts from master to zones -1 -1
Check input data in zones -1 -1
Sort priority levels -1 -1
Iterative calculation -1 -1
Zone energy demand -1 1
Zone energy demand -1 2
Zone energy demand 1 1 model
Zone energy demand 1 2 model
Calculating solar collectors 1 1
Calculating central heat pumps 1 1
Calculating central heating supply 1 1
Calculating central cooling supply 1 1
Iterative calculation 1 1 model
Iterative calculation 1 2 model
Iterative calculation 1 -1 deviation
Iterative calculation 1 -1 model deviation completed
Iterative calculation 1 -1 model deviation completed
)");
}

TEST_F(MultiZoneCalcTest, TheMastersCataloguesCanOverruleTheZones) {
    AddTwoZones();
    m_master->m_materials = {{"wool", 0.08, 800, 40}};
    m_master->m_operatingCases = {{.m_name = "home", .m_minTemperature = 17, .m_maxTemperature = 27},
                                  {.m_name = "other"}};
    m_calc.m_copyCatalogues = true;
    ASSERT_TRUE(m_calc.Run());

    const CQEL02Data& zone = *m_master->m_zoneModels[1];
    EXPECT_EQ(FindByName(zone.m_materials, "wool")->m_conductivity, 0.08);
    EXPECT_EQ(zone.m_operatingCases.size(), 1);
    // The average settles at the copied minimum of 17, which shows that the catalogues reach the
    // zones before the calculation and not just their stored data.
    EXPECT_NEAR(zone.m_periodResults[0].m_averageTemperature, 17, 0.01);
}

TEST_F(MultiZoneCalcTest, PackedBlocksCalculateAsTheirXmlProjectsDo) {
    m_files.AddPlant("heating");
    m_files.Limit("plant", "heater", 2500);
    // Without a heater of its own, zone b depends on the plant, so the comparison covers the
    // central supply as well.
    m_files.Limit("b", "heater", 0);
    m_files.SetPoint("a", 15);
    ASSERT_EQ(m_files.Run(), QEL_OK);
    // These values must be read now, because the result file is deleted before the second run.
    const double heating = m_files.Period("heating");
    const double common = m_files.Period("heating_common");

    ASSERT_TRUE(ConvertBlocks(Mode::Batch)) << Describe(m_master->m_errorRecords);
    EXPECT_EQ(m_master->m_zoneDescriptors[1].m_inputFile, "b.xml.qel");
    EXPECT_EQ(m_master->m_centralDescriptors[0].m_inputFile, "plant.xml.qel");
    // With the XML projects gone, only the packed files can be read, and a result.xml found at the
    // end must come from the second run.
    for (const char* file : {"a.xml", "b.xml", "plant.xml", "result.xml"}) std::filesystem::remove(file);

    ASSERT_TRUE(m_calc.Run()) << Describe(m_master->m_errorRecords);
    EXPECT_NEAR(m_master->m_periodResults[0].m_heating, heating, 1e-9 * heating);
    EXPECT_NEAR(m_master->m_centralModels[0]->m_periodResults[0].m_heatingCommon, common, 1e-9 * common);
    EXPECT_TRUE(m_files.Exists("result.xml"));
}

TEST_F(MultiZoneCalcTest, ConversionSparesItsInputAndReportsAFailedWrite) {
    // The input already carries the extension of packed files, so writing to the plain name would
    // overwrite it. The packed file becomes A.qel.qel instead.
    std::filesystem::rename("a.xml", "A.qel");
    const std::string xml = m_files.Read("A.qel");
    m_files.Set("run.xml", "//thermal_block[1]", "input", "A.qel");
    // A directory that is not empty occupies the output name, so the second file cannot be
    // written, while the first has already been converted.
    std::filesystem::create_directories("b.xml.qel/in the way");

    EXPECT_FALSE(ConvertBlocks(Mode::Batch));
    EXPECT_EQ(m_files.Read("A.qel"), xml);
    EXPECT_TRUE(m_files.Exists("A.qel.qel"));
    EXPECT_EQ(Describe(m_master->m_errorRecords), "149(Error in file b.xml.qel)");
}

TEST_F(MultiZoneCalcTest, EveryProjectGetsAPackedFileOfItsOwn) {
    using Names = std::array<std::string, 2>;
    // A suffix such as .1 is kept, or both zones would end up as zone.qel. Only .qut is replaced,
    // in either case. A name already taken by an input or an earlier output gets another .qel,
    // even when it is spelt ./one, and two zones with the same input share one packed file.
    const std::pair<Names, Names> cases[] = {
        {{"zone.1", "zone.2"}, {"zone.1.qel", "zone.2.qel"}},
        {{"one.QUT", "./one"}, {"one.qel", "./one.qel.qel"}},
        {{"two.qut", "two.qel"}, {"two.qel.qel", "two.qel.qel.qel"}},
        {{"same.qut", "same.qut"}, {"same.qel", "same.qel"}},
    };
    const std::string xml = m_files.Read("a.xml");
    for (const auto& [inputs, packed] : cases) {
        for (const std::string& input : inputs) m_files.Write(input, xml);
        m_master->m_mode = Mode::Batch;
        m_master->m_zoneDescriptors = {{.m_inputFile = inputs[0]}, {.m_inputFile = inputs[1]}};
        ASSERT_TRUE(ConvertBlocksToPackedFiles(*m_master)) << Describe(m_master->m_errorRecords);
        for (const size_t i : {0U, 1U}) {
            EXPECT_EQ(m_master->m_zoneDescriptors[i].m_inputFile, packed[i]);
            EXPECT_EQ(m_files.Read(inputs[i]), xml);
        }
    }
}

TEST_F(MultiZoneCalcTest, AMissingPackedFileIsNamedToTheUser) {
    ASSERT_TRUE(ConvertBlocks(Mode::Interactive));
    std::filesystem::remove("b.xml.qel");
    EXPECT_FALSE(m_calc.Run());
    // In interactive mode a failed read is reported as a message, and the error records stay
    // empty.
    EXPECT_THAT(m_master->m_messages, ElementsAre("Error in file: b.xml.qel Zone: b "));
    EXPECT_THAT(m_master->m_errorRecords, IsEmpty());
}

TEST_F(MultiZoneCalcTest, AUserDecidesWhetherToGoOnWithoutAgreement) {
    m_files.Limit("b", "heater", 0);
    ASSERT_TRUE(ConvertBlocks(Mode::Interactive));
    // With one round allowed per attempt, the question comes as soon as the first round ends
    // without agreement.
    m_calc.m_maxIterations = 1;
    EXPECT_FALSE(m_calc.Run()) << "the answer is Cancel by default";
    EXPECT_THAT(m_master->m_errorRecords, IsEmpty());

    std::vector<std::string> questions;
    CoreSettings().m_messageBox = [&](std::string_view text, Buttons) {
        questions.emplace_back(text);
        // Retry buys another round. The twentieth question is answered with Cancel so that the
        // loop must end; as Cancel makes Run fail, a successful run means agreement came earlier.
        return questions.size() < 20 ? Answer::Retry : Answer::Cancel;
    };
    EXPECT_TRUE(m_calc.Run());
    ASSERT_THAT(questions, testing::Not(IsEmpty()));
    // Each retry adds one round, so the round number in the last question equals the number of
    // questions asked.
    EXPECT_THAT(questions.back(), testing::HasSubstr(std::to_string(questions.size())));
}

}  // namespace
}  // namespace qel

/*
 * Loads whole projects with LoadProject(), which needs the project file, the catalogue folder and
 * the norm file, and checks what it adds to the plain reading: norm values, output path, names and
 * climate. The fixture writes a complete norm file before each test, so a test replaces or removes
 * it only to see the effect. Load() always starts from a new model.
 */
#include <filesystem>

#include "climate_files.h"
#include "other_mode.h"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoadProject : public OtherMode {
protected:
    LoadProject() { WriteNorm(25); }

    /// Each line holds its own number.
    void WriteNorm(int lines) {
        std::string text;
        for (int line = 1; line <= lines; ++line)
            text += " " + std::to_string(line) + ",5" + std::string(120, '7') + "\r\n";
        folder.Write("QL_NORM.STD", text);
    }

    bool Load(int version, std::string_view name = "a.qel") {
        model = NewModel();
        return model->LoadProject(folder.Write(name, LayOut(*source, version).bytes));
    }
};

TEST_F(LoadProject, ReadsTheNormFileAsFarAsItGoes) {
    ASSERT_TRUE(Load(523));
    EXPECT_EQ(model->m_normValues1[9], 10);
    EXPECT_THAT(model->m_normValues2Copy, ElementsAre(11, 12, 13));
    EXPECT_EQ(model->m_externalSurfaceCoefficientNorm, 23);
    EXPECT_EQ(model->m_processToHeat, 24);
    EXPECT_EQ(model->m_internalSurfaceCoefficientNorm, 25);

    WriteNorm(20);
    ASSERT_TRUE(Load(523));
    EXPECT_THAT(model->m_normValues3, ElementsAre(14, 15, 16, 17, 18, 19, 20, 0, 0));
    EXPECT_EQ(model->m_externalSurfaceCoefficientNorm, 14);
    EXPECT_EQ(model->m_internalSurfaceCoefficientNorm, 3);
}

TEST_F(LoadProject, FailsWithoutAnyOfItsThreeSources) {
    // The percent sign must reach the message as it stands, not act as a format.
    EXPECT_FALSE(model->LoadProject(folder.Path("100%s.qel")));
    EXPECT_THAT(model->m_errorText, HasSubstr(folder.Path("100%s.qel")));

    ASSERT_TRUE(Load(542));
    model->m_catalogFolder.clear();
    EXPECT_FALSE(model->LoadProject(folder.Path("a.qel")));
    EXPECT_TRUE(model->m_errorFlag);

    // Comes last because the Load() above needs the norm file.
    std::filesystem::remove(folder.Path("QL_NORM.STD"));
    EXPECT_FALSE(Load(542));
    EXPECT_THAT(model->m_errorText, HasSubstr("Ql_norm.std"));
}

// Folder and stem also contain "qel" and must stay. An extension in capitals gives QDT, mixed case
// gives qdt, and any other extension gets .qdt added.
TEST_F(LoadProject, DerivesTheOutputPathFromTheExtensionAlone) {
    std::filesystem::create_directory(folder.Path("QELdata"));
    const std::pair<std::string, std::string> cases[] = {
        {"QELdata/qel.qel", "QELdata/qel.qdt"}, {"a.QEL", "a.QDT"}, {"a.Qel", "a.qdt"}, {"a.qdt", "a.qdt.qdt"}};
    for (const auto& [project, output] : cases) {
        ASSERT_TRUE(Load(542, project));
        EXPECT_EQ(model->m_outputPath, folder.Path(output));
    }
}

TEST_F(LoadProject, SetsNamesAndClearsWhatEnglandDoesNotUse) {
    source->m_genericFlags.fill(1);
    source->m_customReports = {{"report", {{.m_itemName = "item", .m_typeIndex = 50}}}};
    source->m_countryCode = Country::England;
    ASSERT_TRUE(Load(542));
    EXPECT_EQ(model->m_applicationName, "QEL ONLINE");
    EXPECT_EQ(model->m_companyName, "Kelvora AB");
    EXPECT_EQ(std::ranges::count(model->m_genericFlags, 0), 7);
    EXPECT_EQ(model->m_genericInt10 + model->m_genericInt11, 0);

    // The numbered names are there from the second load on.
    EXPECT_EQ(model->m_customReports.at(0).m_items.at(0).m_itemName, "item");
    // Called directly, since Load() would create a new model and this would be a first load again.
    // Type index 50 shows as 51.
    ASSERT_TRUE(model->LoadProject(folder.Path("a.qel")));
    EXPECT_EQ(model->m_customReports.at(0).m_items.at(0).m_itemName, "(51) Report value");
}

// Having no climate does not make the load fail. Version 529 then takes latitude 59.5 from
// lund.kli, while 530 brings its own climate and keeps 10.
TEST_F(LoadProject, SearchesForTheClimateOnlyWhenTheFileHasNone) {
    source->m_climateName = "Lund";
    source->m_latitude = 10;
    ASSERT_TRUE(Load(529));
    EXPECT_FALSE(model->m_climateLoaded);

    folder.Write("lund.kli", KliText(3, "LUND"));
    for (const auto& [version, latitude] : {std::pair{529, 59.5}, {530, 10}}) {
        ASSERT_TRUE(Load(version));
        EXPECT_TRUE(model->m_climateLoaded);
        EXPECT_EQ(model->m_latitude, latitude);
    }
}

}  // namespace
}  // namespace qel::test

/*
 * Checks how a country code chooses the texts of a model. The settings are shared by the whole
 * process: SetCodeVersion changes them through a model, may call the loader for a string library,
 * and later models start from the result. The fixture replaces the loader with one that notes each
 * path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "model/project_model.h"
#include "platform/files.h"
#include "support/records.h"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Only England has a string library.
class CountrySetting : public testing::Test {
protected:
    CountrySetting() {
        // The model's own mode does not decide whether a library is loaded; the tests that want
        // loading also set the mode of the settings' application.
        model->m_mode = Mode::Batch;
        settings.m_loader = [this](const std::string& path) -> std::optional<StringLibrary> {
            // Noted before the answer, so a failed attempt is seen too.
            loaded.push_back(path);
            if (!path.ends_with("044.DLL")) return std::nullopt;
            return StringLibrary{{Resource::Roof, "LID %d"}};
        };
    }
    // The loader holds a pointer to this fixture and must not outlive it.
    ~CountrySetting() override { settings = {}; }

    CQelCoreSettings& settings = CoreSettings();
    std::unique_ptr<CQEL02Data> model = std::make_unique<CQEL02Data>();
    std::vector<std::string> loaded;
};

TEST_F(CountrySetting, AKnownCodeReachesLaterModelsAndLoadsNothingInTheCoreMode) {
    model->SetCodeVersion(47);
    // 45 is not a known code, so Norway stays.
    model->SetCodeVersion(45);
    EXPECT_EQ(model->m_countryCode, Country::Norway);
    EXPECT_EQ(std::make_unique<CQEL02Data>()->m_countryCode, Country::Norway);
    EXPECT_EQ(settings.GetCountryNames().value().name, "NORWAY");
    EXPECT_FALSE(settings.GetCountryNames(45));
    EXPECT_THAT(loaded, IsEmpty());
}

TEST_F(CountrySetting, TextsComeFromTheLoadedLibraryUntilItIsReleased) {
    settings.m_application.m_mode = Mode::Batch;
    model->SetCodeVersion(44);
    // Choosing the same country again loads nothing more.
    model->SetCodeVersion(44);
    EXPECT_THAT(loaded, ElementsAre(LibraryFolder() + "\\CORELANG044.DLL"));
    EXPECT_EQ(model->ResourceText(Resource::Roof, {"1"}), "LID 1");
    // A text the loaded library lacks is empty and is not taken from the built-in ones.
    EXPECT_EQ(model->ResourceText(Resource::Floor), "");

    model->SetCodeVersion(46);
    EXPECT_EQ(model->ResourceText(Resource::Roof), "ROOF");
}

TEST_F(CountrySetting, FallsBackToSwedenWhenALibraryCannotBeLoaded) {
    settings.m_application.m_mode = Mode::Batch;
    model->SetCodeVersion(44);
    model->SetCodeVersion(47);
    EXPECT_EQ(model->m_countryCode, Country::Sweden);
    EXPECT_EQ(model->ResourceText(Resource::Roof), "ROOF");
    // The failure is recorded with the settings' application, not with the model that asked.
    EXPECT_THAT(settings.m_application.m_errorRecords,
                ElementsAre(Record(149, "Code-DLL " + LibraryFolder() + "\\CORELANG047.DLL can't be loaded!")));
    EXPECT_THAT(model->m_errorRecords, IsEmpty());
}

}  // namespace
}  // namespace qel::test

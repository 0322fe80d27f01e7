/*
 * Turns buildings of this repository into fuzzing seeds and into loaded models. Project and
 * LegacyProjects gather file contents by name. ReadProject puts such files in the scratch folder
 * and reads them into a model from NewModel, which sets up each model the same way.
 */
#include "buildings.h"

#include "contract.h"
#include "multizone/blocks.h"
#include "support/working_directory.h"

namespace qel::fuzz {
namespace {

Files Project(const std::string& folder, const std::string& project = "project.xml") {
    Files files{{"project.xml", SourceFile(folder + "/" + project)}};
    for (const char* name : {"parts.xml", "systems.xml", "activities.xml"}) {
        files[name] = SourceFile(folder + "/" + name);
    }
    return files;
}

}  // namespace

std::vector<Files> CurrentProjects() {
    return {Project("tests/support/equipped-house"), Project("tests/support/equipped-house", "annex.xml"),
            Project("examples/heat-pump-house"), Project("examples/office"), Project("examples/house")};
}

std::vector<Files> LegacyProjects() {
    const std::string plain = SourceFile("examples/legacy-house/project.xml");
    std::string equipped = plain;
    // Moves the end of the comment from behind the plant to just before it, so that the plant
    // becomes live XML.
    equipped.erase(equipped.find("-->", equipped.find("<heatpumpselection>")), 3);
    equipped.insert(equipped.find("<heatpumpselection>"), "-->");
    equipped.insert(equipped.find("<output "), R"(<file filename="folder/hours.txt"/>)");
    return {{{"project.xml", plain}}, {{"project.xml", equipped}}};
}

std::unique_ptr<CQEL02Data> ReadProject(const Scratch& scratch, const Files& project) {
    // Fill deletes and remakes the folder, so it comes before entering it.
    scratch.Fill(project);
    const test::WorkingDirectory inScratch(scratch.Path());
    auto model = NewModel(scratch);
    model->m_mode = Mode::Core;
    Require(ReadBlock("project.xml", *model) && model->CheckInput(), "the seeds are valid");
    model->m_mode = Mode::Batch;
    return model;
}

std::unique_ptr<CQEL02Data> NewModel(const Scratch& scratch) {
    // These settings outlive a model. Left as they were, an input's outcome could depend on the
    // inputs before it.
    CoreSettings() = {};
    auto model = std::make_unique<CQEL02Data>();
    model->m_mode = Mode::Batch;
    model->m_catalogFolder = scratch.Path();
    return model;
}

}  // namespace qel::fuzz

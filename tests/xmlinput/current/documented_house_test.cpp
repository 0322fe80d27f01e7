/*
 * Proves that the XML examples in the format pages together form a house that loads and passes the
 * input check without a single recorded error.
 */
#include "platform/files.h"
#include "reader_fixture.h"

namespace qel::test {
namespace {

// Returns what stands between the page's first xml fence and the next closing fence.
std::string FirstExample(const std::string& page) {
    constexpr std::string_view kOpening = "```xml\n";
    const std::string text = ReadFile(QEL_SOURCE_DIR "/docs/formats/" + page + ".md").bytes;
    const size_t start = text.find(kOpening) + kOpening.size();
    return text.substr(start, text.find("```", start) - start);
}

TEST(DocumentedHouse, ReadsAndPassesTheInputCheck) {
    ProjectFiles files;
    for (const std::string page : {"project", "parts", "systems", "activities"}) {
        files.Write(page + ".xml", FirstExample(page));
    }
    files.Write("climate.txt", files.Read("../climate/nordic.txt"));

    // The reader is given a relative file name, so it must run from the project's folder. Declared
    // after files, this restores the old directory before the folder is removed.
    const WorkingDirectory inProject(files.Path());
    const auto model = std::make_unique<CQEL02Data>();
    EXPECT_TRUE(CQutdataReader(*model).Load(kProject) && model->CheckInput());
    EXPECT_EQ(Describe(model->m_errorRecords), "");
}

}  // namespace
}  // namespace qel::test

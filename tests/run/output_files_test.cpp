// Where a run writes: over regular files, whole or not at all, and over character devices.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "support/coupled_files.h"
#include "support/file_size_limit.h"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A named pipe with a reader. A run that opened it would not wait for one, so the test fails rather than hangs.
class Pipe {
public:
    explicit Pipe(const std::string& path) {
        if (mkfifo(path.c_str(), 0600) == 0) m_reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~Pipe() { close(m_reader); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool Made() const { return m_reader >= 0; }

private:
    int m_reader = -1;
};

std::vector<std::string> Names(const ProjectFiles& files) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files.Path()))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(OutputFiles, APipeIsNoResultOrMessagesFile) {
    for (const char* attribute : {"output", "log"}) {
        ProjectFiles files;
        const Pipe pipe(files.Path("out.fifo"));
        ASSERT_TRUE(pipe.Made());
        files.Set("project.xml", "//io", attribute, "out.fifo");
        if (attribute == std::string("output")) {
            EXPECT_EQ(files.Run(), QEL_RESULT_NOT_WRITTEN);
            EXPECT_THAT(files.Messages(), ElementsAre(Record(149, "Could not write the result file: out.fifo")));
        } else {
            EXPECT_EQ(files.Run(), QEL_OK);
            EXPECT_TRUE(files.Exists("result.xml"));
        }
    }

    CoupledFiles files;
    const Pipe pipe(files.Path("out.fifo"));
    files.Set("a.xml", "//io", "output", "out.fifo");
    files.Set("a.xml", "//io", "results", "24");
    EXPECT_EQ(files.Run(), QEL_RESULT_NOT_WRITTEN);
    EXPECT_THAT(files.Messages(), ElementsAre(Record(149, "Could not write the result file: out.fifo")));
    EXPECT_TRUE(files.Exists("b-result.xml"));
}

TEST(OutputFiles, ADeviceIsWrittenInPlace) {
    ProjectFiles files;
    files.Set("project.xml", "//io", "output", "/dev/null");
    files.Set("project.xml", "//io", "log", "/dev/null");
    EXPECT_EQ(files.Run(), QEL_OK);
    EXPECT_THAT(Names(files),
                ElementsAre("activities.xml", "legacy.xml", "parts.xml", "project.xml", "run.xml", "systems.xml"));
}

TEST(OutputFiles, AFailedWriteLeavesTheEarlierFilesAsTheyWere) {
    ProjectFiles files;
    files.AskForHourlyResults();
    ASSERT_EQ(files.Run(), QEL_OK);
    const std::string result = files.Read("result.xml");
    const std::string messages = files.Read("messages.xml");
    const std::vector<std::string> names = Names(files);

    {
        const FileSizeLimit limit(result.size() / 2);
        EXPECT_EQ(files.Run(), QEL_RESULT_NOT_WRITTEN);
    }
    EXPECT_TRUE(files.Read("result.xml") == result);
    EXPECT_THAT(files.Messages(), ElementsAre(Record(149, "Could not write the result file: result.xml")));
    EXPECT_EQ(Names(files), names);

    files.Write("messages.xml", messages);
    {
        const FileSizeLimit limit(messages.size());
        EXPECT_EQ(files.Run(), QEL_RESULT_NOT_WRITTEN);
    }
    EXPECT_TRUE(files.Read("result.xml") == result);
    EXPECT_THAT(files.Messages(), IsEmpty()) << "the messages file of a run that went before";
    EXPECT_EQ(Names(files), names);
}

}  // namespace
}  // namespace qel::test

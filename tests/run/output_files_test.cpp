// Where a run writes: over regular files, whole or not at all, and over character devices.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/coupled_files.h"
#include "support/edits.h"
#include "support/file_size_limit.h"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A named pipe with a reader. A run that opened it would not wait for one, so the test fails rather than hangs.
class Pipe {
public:
    explicit Pipe(const std::string& path) {
        // Opening a pipe for reading blocks until a writer comes unless O_NONBLOCK is given, and
        // here no other end is opened. If mkfifo fails, as it does when the name is taken,
        // m_reader stays -1 and Made() returns false.
        if (mkfifo(path.c_str(), 0600) == 0) m_reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    // Closes the reading end only and leaves the pipe's name in the folder. For a pipe that was
    // not made, close(-1) merely returns EBADF.
    ~Pipe() { close(m_reader); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool Made() const { return m_reader >= 0; }

private:
    int m_reader = -1;
};

// Bare names of what lies directly in the project's folder, without descending into subfolders.
std::vector<std::string> Names(const ProjectFiles& files) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files.Path()))
        names.push_back(entry.path().filename());
    // directory_iterator gives no particular order, and the tests compare these lists element by
    // element.
    std::ranges::sort(names);
    return names;
}

TEST(OutputFiles, APipeIsNoResultOrMessagesFile) {
    // The two attributes fail differently: a result that can't be written ends the run with
    // QEL_RESULT_NOT_WRITTEN and a record, while a messages file that can't be written leaves
    // QEL_OK and the result in place.
    for (const char* attribute : {"output", "log"}) {
        ProjectFiles files;
        const Pipe pipe(files.Path("out.fifo"));
        ASSERT_TRUE(pipe.Made());
        files.Set("project.xml", "//io", attribute, "out.fifo");
        // One side must be a std::string, or == would compare two pointers and not the text.
        if (attribute == std::string("output")) {
            EXPECT_EQ(files.Run(), QEL_RESULT_NOT_WRITTEN);
            EXPECT_THAT(files.Messages(), ElementsAre(Record(149, "Could not write the result file: out.fifo")));
        } else {
            EXPECT_EQ(files.Run(), QEL_OK);
            EXPECT_TRUE(files.Exists("result.xml"));
        }
    }

    // In a coupled run the failure of one zone's result file must not hold back the others: zone a
    // has the pipe, and b-result.xml is still expected.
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
    // The full list of names shows that no result.xml or messages.xml was made beside the devices,
    // and that no other file was left behind.
    EXPECT_THAT(Names(files),
                ElementsAre("activities.xml", "legacy.xml", "parts.xml", "project.xml", "run.xml", "systems.xml"));
}

TEST(OutputFiles, AFailedWriteLeavesTheEarlierFilesAsTheyWere) {
    ProjectFiles files;
    files.AskForHourlyResults();
    ASSERT_EQ(files.Run(), QEL_OK);
    // The first run, made without a limit, gives the bytes and names that both limited runs below
    // are held against.
    const std::string result = files.Read("result.xml");
    const std::string messages = files.Read("messages.xml");
    const std::vector<std::string> names = Names(files);

    {
        // Half the size is too little for the result but leaves room for a messages file with one
        // short record, so this run can still report its failure. The limit lives only inside the
        // braces, so the checks and the Write below run after it has gone.
        const FileSizeLimit limit(result.size() / 2);
        EXPECT_EQ(files.Run(), QEL_RESULT_NOT_WRITTEN);
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both result files whole on a
    // failure.
    EXPECT_TRUE(files.Read("result.xml") == result);
    EXPECT_THAT(files.Messages(), ElementsAre(Record(149, "Could not write the result file: result.xml")));
    // Equal names mean that a failed write leaves no partial file beside the old one.
    EXPECT_EQ(Names(files), names);

    // The run above replaced the messages file with its record, so the first run's text is put
    // back before the second case.
    files.Write("messages.xml", messages);
    {
        // The first run's messages file, which holds no record, just fits this limit. One with the
        // 149 record is longer, so now neither file can be written and both must keep their
        // earlier bytes.
        const FileSizeLimit limit(messages.size());
        EXPECT_EQ(files.Run(), QEL_RESULT_NOT_WRITTEN);
    }
    EXPECT_TRUE(files.Read("result.xml") == result);
    EXPECT_THAT(files.Messages(), IsEmpty()) << "the messages file of a run that went before";
    EXPECT_EQ(Names(files), names);
}

/// Every file of the test's folder, the climate among them, by its path.
std::map<std::string, std::string> Contents(const ProjectFiles& files) {
    std::map<std::string, std::string> contents;
    // Goes up from the project's folder so that the walk also meets the climate file, which a
    // clash below reaches as ../climate/nordic.txt. For a path that ends in a slash, the first
    // parent_path() only drops the slash.
    const std::filesystem::path folder = std::filesystem::path(files.Path()).parent_path().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Folders and pipes are skipped. A file with two hard links appears once under each of its
        // paths, so a write through either shows at both.
        if (entry.is_regular_file()) contents[entry.path().string()] = ReadFile(entry.path().native()).bytes;
    }
    return contents;
}

struct Clash {
    Edit edit;
    std::string text;  ///< of the 149 that the run's messages file records; none when it is one of the two
};

/// The run writes nothing, so every file stays as it was, and the run's messages file is written only when it is
/// not one of the two.
void ExpectRefused(ProjectFiles& files, const Clash& clash) {
    // Gives the run an old result to spoil: were it truncated or replaced before the clash was
    // found, the comparison would show it. The snapshot follows the edit because the edit itself
    // changes files.
    files.Write("result.xml", "earlier");
    clash.edit.apply(files);
    const auto before = Contents(files);
    EXPECT_EQ(files.Run(), QEL_RUN_FAILED) << clash.edit.description;
    // No text means that the messages file is itself part of the clash. Then even the record is
    // withheld, and the comparison also fails if a new file appears.
    if (clash.text.empty()) {
        EXPECT_EQ(Contents(files), before) << clash.edit.description;
        return;
    }
    EXPECT_THAT(files.Messages(), ElementsAre(Record(149, clash.text))) << clash.edit.description;
    auto after = Contents(files);
    // The messages file is the one permitted difference. The key must be spelled as Contents
    // spells it, since erase does nothing for an unknown key.
    after.erase(files.Path("messages.xml"));
    EXPECT_EQ(after, before) << clash.edit.description;
}

TEST(OutputFiles, NoFileOfTheRunIsWrittenTwiceOrWrittenWhileItIsRead) {
    // Two names for one file can't be told from their paths, however these are normalised. The
    // expected record uses parts.xml, the name under which the run reads the file.
    const auto hardLink = [](ProjectFiles& files) {
        std::filesystem::create_hard_link(files.Path("parts.xml"), files.Path("link.xml"));
        files.Set("project.xml", "//io", "output", "link.xml");
    };
    // Apart from the clashes with the messages file, each names the shared file and both its uses.
    // A block without a name is called by its input, as in "the block that reads project.xml",
    // whose second reading would write result.xml twice.
    const Clash clashes[] = {
        {Set("project.xml", "//io", "log", "result.xml"), ""},
        {Set("project.xml", "//io", "output", "messages.xml"), ""},
        {Set("project.xml", "//io", "output", "run.xml"),
         "The file run.xml is both the run file and the result file of zone zone"},
        {Set("project.xml", "//io", "output", "project.xml"),
         "The file project.xml is both the project of zone zone and the result file of zone zone"},
        {Set("project.xml", "//io", "output", "../climate/nordic.txt"),
         "The file ../climate/nordic.txt is both the climate file of zone zone and the result file of zone zone"},
        {Set("project.xml", "//io", "output", "./sub/../parts.xml"),
         "The file parts.xml is both the parts file of zone zone and the result file of zone zone"},
        {Set("project.xml", "//io", "output", "systems.xml"),
         "The file systems.xml is both the systems file of zone zone and the result file of zone zone"},
        {Set("project.xml", "//io", "output", "activities.xml"),
         "The file activities.xml is both the activities file of zone zone and the result file of zone zone"},
        {{"a hard link to the parts file", hardLink},
         "The file parts.xml is both the parts file of zone zone and the result file of zone zone"},
        {Append("run.xml", "//thermal_blocks", "<thermal_block input='project.xml'/>"),
         "The file result.xml is both the result file of zone zone and the result file of the block that reads "
         "project.xml"},
        {Set("legacy.xml", "//io", "log", "messages.xml"), ""},
    };
    for (const Clash& clash : clashes) {
        ProjectFiles files;
        // Needed by the clash ./sub/../parts.xml: the system looks up sub before it follows the
        // two dots, so the path leads nowhere without that folder.
        std::filesystem::create_directory(files.Path("sub"));
        // Only the last clash edits legacy.xml. Without this block the run would not read that
        // file, and its messages file could not clash with the run's.
        files.Append("run.xml", "//thermal_blocks", "<thermal_block name='legacy' input='legacy.xml'/>");
        ExpectRefused(files, clash);
    }
}

TEST(OutputFiles, NoFileOfACoupledRunIsWrittenTwiceOrWrittenWhileItIsRead) {
    // Giving block b the input a.xml is reported for a-result.xml, which both would write, and not
    // for a.xml, which both only read. Reading a file twice is no clash in itself.
    const Clash clashes[] = {
        {Set("b.xml", "//io", "output", "./a-result.xml"),
         "The file a-result.xml is both the result file of zone a and the result file of zone b"},
        {Set("run.xml", "//thermal_block[@name='b']", "input", "a.xml"),
         "The file a-result.xml is both the result file of zone a and the result file of zone b"},
        {Set("run.xml", "//io", "output", "a.xml"),
         "The file a.xml is both the result file of the run and the project of zone a"},
        {Set("run.xml", "//io", "log", "a-messages.xml"), ""},
        {Set("b.xml", "//io", "log", "messages.xml"), ""},
        {Append("run.xml", "/zutdata", "<system_blocks><system_block name='plant' input='a.xml'/></system_blocks>"),
         "The file a-result.xml is both the result file of zone a and the result file of plant plant"},
    };
    for (const Clash& clash : clashes) {
        CoupledFiles files;
        ExpectRefused(files, clash);
    }
}

/// The files whose contents differ, by their paths.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    // Walks the later files only, so it lists new and altered ones but not those that have gone.
    std::vector<std::string> paths;
    for (const auto& [path, contents] : after) {
        if (const auto earlier = before.find(path); earlier == before.end() || earlier->second != contents) {
            paths.push_back(path);
        }
    }
    return paths;
}

// A fault that the run file shows before its files are compared is recorded only where that takes no file's place.
TEST(OutputFiles, AFaultFoundBeforeTheFilesAreComparedWritesNoRecordOverOneOfThem) {
    // A border from zone a to itself, and a selection outside 1 to 31. With an ordinary messages
    // file each gets a 149 record, as EachFaultHasItsRecord expects.
    const Edit faults[] = {
        Set("run.xml", "//border", "block_b", "a"),
        Set("run.xml", "//io", "results", "99"),
    };
    // Each name belongs to a file that the run reads or writes: the run file, a zone's project and
    // the result file. The record must be given up there, and only the return value tells of the
    // fault.
    for (const char* log : {"run.xml", "a.xml", "result.xml"}) {
        for (const Edit& fault : faults) {
            CoupledFiles files;
            // With an earlier result.xml in place, a record written over it counts as a change.
            files.Write("result.xml", "earlier");
            files.Set("run.xml", "//io", "log", log);
            fault.apply(files);
            const auto before = Contents(files);
            EXPECT_EQ(files.Run(), QEL_RUN_FAILED) << log << ", " << fault.description;
            EXPECT_THAT(Changed(before, Contents(files)), IsEmpty()) << log << ", " << fault.description;
        }
    }

    ProjectFiles files;
    files.Append("run.xml", "/zutdata", "<io log='project.xml'/>");  // which an uncoupled run may not have
    const auto before = Contents(files);
    EXPECT_EQ(files.Run(), QEL_RUN_FAILED);
    EXPECT_THAT(Changed(before, Contents(files)), IsEmpty());
}

}  // namespace
}  // namespace qel::test

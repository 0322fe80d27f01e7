/*
 * Checks a writer that keeps the earlier file until the new one is complete. What is written stays
 * out of sight until Close puts it in place; after Discard, a failure or destruction without
 * Close, the earlier file remains. The folder's listing is compared as well, since no temporary
 * file may stay behind. Links are followed to their target, and things that are not regular files
 * are refused or, for character devices on request, written directly.
 */
#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const test::TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    return names;
}

TEST(ReplacingFile, TakesThePlaceOfTheEarlierFileOnlyWhenClosed) {
    const test::TempFolder folder;
    const std::string path = folder.Write("result.xml", "earlier");
    {
        ReplacingFile file(path, AtDevice::WriteInPlace);
        EXPECT_TRUE(file.Write("half"));
        EXPECT_EQ(folder.Read("result.xml"), "earlier");
        file.Discard();
        // After Discard, Close must report that nothing was put in place, even though the write
        // itself succeeded.
        EXPECT_FALSE(file.Close());
    }
    EXPECT_THAT(Names(folder), testing::ElementsAre("result.xml"));
    EXPECT_EQ(folder.Read("result.xml"), "earlier");

    {
        ReplacingFile file(path, AtDevice::WriteInPlace);
        // The end of the block destroys the writer without Close, which counts as giving up.
        file.Write("whole");
    }
    EXPECT_EQ(folder.Read("result.xml"), "earlier") << "a file that is not closed is given up";

    ReplacingFile file(path, AtDevice::WriteInPlace);
    file.Write("whole");
    EXPECT_TRUE(file.Close());
    // The writer still exists here, so the temporary file must be gone once Close returns, not
    // just after destruction.
    EXPECT_THAT(Names(folder), testing::ElementsAre("result.xml"));
    EXPECT_EQ(folder.Read("result.xml"), "whole");
}

TEST(ReplacingFile, LeavesTheTemporaryFilesOfOtherWritersAlone) {
    const test::TempFolder folder;
    const std::string path = folder.Write("result.xml", "earlier");
    folder.Write("result.xml.tmp0", "another run's");
    {
        ReplacingFile file(path, AtDevice::WriteInPlace);
        // Both writers are open on the same target, so each needs a temporary file of its own.
        // This one is never closed and must clear away its own file without touching the new
        // result.
        const ReplacingFile beside(path, AtDevice::WriteInPlace);  // a second run, at the same time
        file.Write("whole");
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ(folder.Read("result.xml"), "whole");
    EXPECT_EQ(folder.Read("result.xml.tmp0"), "another run's");
    EXPECT_THAT(Names(folder), testing::UnorderedElementsAre("result.xml", "result.xml.tmp0"));
}

TEST(ReplacingFile, ReplacesWhatALinkLeadsTo) {
    const test::TempFolder folder;
    fs::create_directory(folder.Path("elsewhere"));
    folder.Write("elsewhere/result.xml", "earlier");
    // The target is relative to the folder of the link, not to the working directory, and has to
    // be resolved that way.
    fs::create_symlink("elsewhere/result.xml", folder.Path("link.xml"));
    ReplacingFile file(folder.Path("link.xml"), AtDevice::WriteInPlace);
    file.Write("whole");
    EXPECT_TRUE(file.Close());
    // Renaming onto the link's own path would replace the link by a file and leave the target as
    // it was.
    EXPECT_TRUE(fs::is_symlink(folder.Path("link.xml")));
    EXPECT_EQ(folder.Read("elsewhere/result.xml"), "whole");

    // A link to a file that does not exist yet makes that file, through a second link too.
    fs::create_symlink("elsewhere/new.xml", folder.Path("new-link.xml"));
    // The chain mixes an absolute link with a relative one, so each step must be resolved from
    // where its link lies.
    fs::create_symlink(folder.Path("new-link.xml"), folder.Path("second-link.xml"));
    ReplacingFile newFile(folder.Path("second-link.xml"), AtDevice::WriteInPlace);
    newFile.Write("new");
    EXPECT_TRUE(newFile.Close());
    EXPECT_TRUE(fs::is_symlink(folder.Path("new-link.xml")));
    EXPECT_TRUE(fs::is_symlink(folder.Path("second-link.xml")));
    EXPECT_EQ(folder.Read("elsewhere/new.xml"), "new");

    // Two links that lead to each other have no end, so the search for a target must give up and
    // leave them both alone.
    fs::create_symlink("loop-b", folder.Path("loop-a"));
    fs::create_symlink("loop-a", folder.Path("loop-b"));
    ReplacingFile loop(folder.Path("loop-a"), AtDevice::WriteInPlace);
    loop.Write("x");
    EXPECT_FALSE(loop.Close());
    EXPECT_TRUE(fs::is_symlink(folder.Path("loop-a")));
}

TEST(ReplacingFile, WritesOnlyOverFilesAndOverCharacterDevicesWhenAsked) {
    const test::TempFolder folder;
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    // With a reader, a file that opened the pipe would not wait, so the test fails rather than hangs.
    const int reader = open(folder.Path("pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    struct Case {
        std::string path;
        AtDevice atDevice;
        bool written;
    };
    // /dev/full may be written in place but takes no data, so Close has to report the failure. The
    // pipe and the folder are neither files nor character devices. Refuse concerns devices and
    // does not hinder an ordinary new file.
    const Case cases[] = {
        {"/dev/null", AtDevice::WriteInPlace, true},    {"/dev/null", AtDevice::Refuse, false},
        {"/dev/full", AtDevice::WriteInPlace, false},   {folder.Path("pipe"), AtDevice::WriteInPlace, false},
        {folder.Path(), AtDevice::WriteInPlace, false}, {folder.Path("missing/file"), AtDevice::WriteInPlace, false},
        {folder.Path("new"), AtDevice::Refuse, true},
    };
    for (const auto& [path, atDevice, written] : cases) {
        ReplacingFile file(path, atDevice);
        file.Write("x");
        EXPECT_EQ(file.Close(), written) << path;
    }
    // Neither refused targets nor the missing folder may leave anything behind.
    EXPECT_THAT(Names(folder), testing::UnorderedElementsAre("pipe", "new"));
    close(reader);
}

}  // namespace
}  // namespace qel

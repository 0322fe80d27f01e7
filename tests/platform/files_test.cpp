/*
 * Checks reading of whole files, splitting into lines, writing and the change of extensions. Paths
 * are taken literally, except that a backslash also parts folders. Failures show in return values:
 * an empty result from ReadFile, false from Close.
 */
#include "platform/files.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace qel {
namespace {

TEST(Files, APathIsLiteralAndMayUseBackslashes) {
    const test::TempFolder folder;
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes("a\0\r\n\x1A\xFF", 6);
    folder.Write("sub/a%20b.txt", bytes);
    EXPECT_EQ(ReadFile(folder.Path() + "\\sub\\a%20b.txt").bytes, bytes);
    EXPECT_FALSE(ReadFile(folder.Path("sub/a b.txt")));
}

TEST(Files, OnlyRegularFilesAreRead) {
    const test::TempFolder folder;
    // /dev/zero has no end, so reading it instead of refusing it would never finish.
    for (const std::string& path : {std::string(), folder.Path(), folder.Path("none"), std::string("/dev/zero")}) {
        EXPECT_FALSE(ReadFile(path)) << path;
    }
    EXPECT_TRUE(ReadFile(folder.Write("empty", "")));
}

TEST(Files, LinesEndInEitherWayOrNotAtAll) {
    LineReader reader("one\r\n\ntwo\nthree");
    std::vector<std::string_view> lines;
    while (const auto line = reader.Next()) lines.push_back(*line);
    EXPECT_THAT(lines, testing::ElementsAre("one", "", "two", "three"));
}

TEST(Files, AFailedWriteShowsAtTheLatestOnClosing) {
    // /dev/full can be opened but refuses the data, and a buffered write may not notice that until
    // the buffer is flushed.
    for (const char* path : {"/dev/full", "/no/such/folder/file", ""}) {
        OutputFile file(path);
        file.Write("x");
        EXPECT_FALSE(file.Close()) << path;
    }
}

TEST(Files, ADotInAFolderIsNoExtension) {
    EXPECT_EQ(WithExtension("v1.2/house.QEL", ".QELBU"), "v1.2/house.QELBU");
    EXPECT_EQ(WithExtension("v1.2\\house", ".QEL"), "v1.2\\house.QEL");
}

}  // namespace
}  // namespace qel

/*
 * Checks the XML list of messages: its exact form, its treatment of arbitrary bytes and its
 * silence when it cannot be written. The form is compared byte for byte, whereas the odd texts are
 * written and then read back as records.
 */
#include "results/messages_file.h"

#include <gtest/gtest.h>

#include "support/project_files.h"

namespace qel {
namespace {

using test::Record;

TEST(MessagesFile, ListsTheRecordsWithTheirArguments) {
    const test::TempFolder folder;
    // The "%20" belongs to the file's name and must not be decoded to a blank.
    WriteMessagesFile({Record(17, "tegel & \"puts\"", "<vägg>"), Record(30)}, folder.Path("a%20b.xml"));
    EXPECT_EQ(folder.Read("a%20b.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<messages library_version="4.6.17" count="2">
 <error id="0" code="17" argcount="2">
  <arg id="0" value="tegel &amp; &quot;puts&quot;"/>
  <arg id="1" value="&lt;vägg&gt;"/>
 </error>
 <error id="1" code="30" argcount="0"/>
</messages>
)");

    // An empty list still gives a complete document, and it replaces the longer one already there.
    WriteMessagesFile({}, folder.Path("a%20b.xml"));
    EXPECT_EQ(folder.Read("a%20b.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<messages library_version="4.6.17" count="0"/>
)");
}

TEST(MessagesFile, IsWellFormedWhateverBytesATextHolds) {
    // Valid UTF-8 is kept, and other bytes are read one by one as Windows-1252, even within one
    // text. What has no character there, such as 0x81, becomes U+FFFD, as do control characters.
    // Tab and line ends must come back unchanged, although an XML parser turns raw ones in an
    // attribute into blanks.
    const std::pair<std::string, std::string> cases[] = {
        {"200 \xB0"
         "C",
         "200 °C"},
        {"v\xE4gg vägg", "vägg vägg"},
        {"\x80\x8A\x96\x9F\x81", "€Š–Ÿ\uFFFD"},
        {"€ \U0001F3E0 a\tb\r\n", "€ \U0001F3E0 a\tb\r\n"},
        {std::string("a\0b\x1B", 4), "a\uFFFDb\uFFFD"},
        {"\xEF\xBF\xBE", "\uFFFD"},    // U+FFFE is no character
        {"\xC0\xAF", "À¯"},            // too long a form
        {"\xED\xA1\xA1", "í¡¡"},       // a surrogate
        {"\xF4\xA1\xA1\xA1", "ô¡¡¡"},  // beyond Unicode
        {"\xE2\x82", "â‚"},            // cut short
    };
    const test::TempFolder folder;
    for (const auto& [bytes, text] : cases) {
        WriteMessagesFile({Record(149, bytes)}, folder.Path("messages.xml"));
        EXPECT_EQ(test::ReadMessages(folder.Path("messages.xml")), test::Records{Record(149, text)});
    }
}

TEST(MessagesFile, FailsInSilence) {
    testing::internal::CaptureStderr();
    // The empty path and the missing folder fail on opening; /dev/full opens but refuses the data.
    for (const char* path : {"", "/dev/full", "/no/such/folder/messages.xml"}) WriteMessagesFile({Record(30)}, path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace qel

/*
 * Exercises the XML layer with small documents written to a temporary folder and read back through
 * CXmlFile. The fixture gives a test its own folder and file object; Load writes the text and
 * parses it, after which FindElement hands out CXmlNode values to query. A search that finds
 * nothing yields a node that is false yet still answers queries. The later tests turn to input
 * that must fail or stay contained, such as broken files, outside references and oversized values.
 */
#include "xmlinput/xml_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qel::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// Every test also holds the layer to printing nothing.
class XmlFile : public ::testing::Test {
protected:
    void SetUp() override { ::testing::internal::CaptureStderr(); }
    void TearDown() override { EXPECT_EQ(::testing::internal::GetCapturedStderr(), ""); }

    bool Load(const std::string& xml) { return m_file.Load(m_folder.Write("file.xml", xml)); }

    // An empty node gives "none" too, so a failed search shows up as an unequal id.
    static std::string Id(CXmlNode node) { return node.GetAttribute("id", "none"); }

    TempFolder m_folder;
    CXmlFile m_file;
};

TEST_F(XmlFile, SearchesTheStartThenBelowItThenItsLaterSiblingsButNeverHigher) {
    ASSERT_TRUE(Load(R"(<root id="root">
        <x id="earlier"/>
        <parent>
          <start id="start"><deep><x id="below"/></deep></start>
          <x id="sibling"/>
          <later><y id="nephew"/></later>
        </parent>
        <z id="uncle"/>
      </root>)"));
    const CXmlNode start = m_file.FindElement("start");

    EXPECT_EQ(Id(m_file.FindElement("root")), "root");
    EXPECT_EQ(Id(m_file.FindElement("x")), "earlier");
    EXPECT_EQ(Id(m_file.FindElement("start", start)), "start");
    EXPECT_EQ(Id(m_file.FindElement("", start)), "start");
    EXPECT_EQ(Id(m_file.FindElement("x", start)), "below");
    EXPECT_EQ(Id(m_file.FindElement("y", start)), "nephew");
    // z is a sibling of parent, one level above start, so this search ends without reaching it.
    EXPECT_FALSE(m_file.FindElement("z", start));
    EXPECT_FALSE(m_file.FindElement("X"));
    EXPECT_EQ(Id(start.FindInside("x")), "below");
    EXPECT_FALSE(start.FindInside("y"));
}

TEST_F(XmlFile, ASearchByTypePassesOverOtherSiblingsWithTheirContent) {
    ASSERT_TRUE(Load("<root><a>first<b>second</b></a><c><empty/><d>hidden</d></c></root>"));
    EXPECT_EQ(m_file.FindElement("", m_file.FindElement("a"), NodeType::Text).GetContent(), "first");
    // The only text under c sits inside d, which is not of the wanted type and so is not entered.
    EXPECT_FALSE(m_file.FindElement("", m_file.FindElement("c"), NodeType::Text));
    EXPECT_EQ(m_file.FindElement("a").GetContent(), "firstsecond");
}

TEST_F(XmlFile, WalksSiblingElementsPastTextAndComments) {
    ASSERT_TRUE(Load(R"(<root><a id="1"/>text<!-- note --><b><a id="nested"/></b><a id="2"/></root>)"));
    const CXmlNode first = m_file.FindElement("a");
    // The nested a is a child of b and not a sibling, leaving ids 1 and 2. The sibling count of
    // three adds b, without the text and comment in between.
    ASSERT_EQ(first.WithNamesakes().size(), 2);
    EXPECT_EQ(Id(first.WithNamesakes().back()), "2");
    EXPECT_EQ(first.WithSiblings().size(), 3);
    EXPECT_TRUE(CXmlNode().WithNamesakes().empty());
}

TEST_F(XmlFile, TellsAnEmptyAttributeFromAnAbsentOneAndGivesUtf8) {
    // \xE4 is ä as a single byte of ISO-8859-1, while the text expected below holds it in UTF-8.
    // The escape ends at g, which is no hex digit; a letter from a to f would be swallowed.
    ASSERT_TRUE(Load("<?xml version='1.0' encoding='ISO-8859-1'?><root empty='' name='v\xE4gg &amp; tak'/>"));
    const CXmlNode root = m_file.FindElement("root");
    EXPECT_EQ(root.GetAttribute("empty", "20"), "");
    EXPECT_EQ(root.GetAttribute("absent", "20"), "20");
    EXPECT_EQ(CXmlNode().GetAttribute("empty", "20"), "20");
    EXPECT_EQ(root.GetAttribute("name"), "vägg & tak");
}

TEST_F(XmlFile, AFailedLoadSaysWhyAndLeavesNoDocument) {
    ASSERT_TRUE(Load("<root/>"));
    EXPECT_FALSE(Load("<root>\n<open>\n</root>"));
    // The parser notices the unclosed element only at the end tag of root, on the third line.
    EXPECT_THAT(m_file.Failure(), StartsWith("Line 3: "));
    EXPECT_FALSE(m_file.FindElement("root"));

    // Besides a missing file and a folder, this covers a file without a root, a byte that is not
    // valid UTF-8, and a device that never reaches its end.
    for (const std::string& path : {m_folder.Path("absent.xml"), m_folder.Path(), m_folder.Write("empty.xml", ""),
                                    m_folder.Write("bytes.xml", "<root a='\xB0'/>"), std::string("/dev/zero")}) {
        EXPECT_FALSE(m_file.Load(path)) << path;
        EXPECT_NE(m_file.Failure(), "") << path;
    }
}

TEST_F(XmlFile, TakesAPathLiterally) {
    m_folder.Write("a b.xml", "<decoded/>");
    ASSERT_TRUE(m_file.Load(m_folder.Write("a%20b.xml", "<literal/>")));
    EXPECT_TRUE(m_file.FindElement("literal"));
    EXPECT_TRUE(m_file.Load(m_folder.Path() + "\\a b.xml"));
    EXPECT_FALSE(m_file.Load("file://" + m_folder.Path("a b.xml")));
    // No file has this name. Decoding it would give "a b.xml", which exists, so success here would
    // betray a decoded path.
    EXPECT_FALSE(m_file.Load(m_folder.Path("a%20b%2Exml")));
}

TEST_F(XmlFile, ReadsNoOtherFile) {
    const std::string secret = m_folder.Write("secret.txt", "SECRET");
    // None of the documents below gives root a b, so a value for it could come just from the
    // default declared in this DTD.
    const std::string dtd = m_folder.Write("a.dtd", "<!ENTITY e 'SECRET'><!ATTLIST root b CDATA 'SECRET'>");
    for (const std::string& xml : {
             "<!DOCTYPE root SYSTEM '" + dtd + "'><root a='&e;'>&e;</root>",
             "<!DOCTYPE root [<!ENTITY % p SYSTEM '" + dtd + "'>%p;]><root a='&e;'>&e;</root>",
             "<!DOCTYPE root [<!ENTITY e SYSTEM '" + secret + "'>]><root>&e;</root>",
             "<root xmlns:xi='http://www.w3.org/2001/XInclude'><xi:include parse='text' href='" + secret + "'/></root>",
         }) {
        Load(xml);  // refusing the document is as good as loading it without the other file
        const CXmlNode root = m_file.FindElement("root");
        EXPECT_THAT(root.GetAttribute("a") + root.GetAttribute("b") + root.GetContent(), Not(HasSubstr("SECRET")))
            << xml;
    }
}

TEST_F(XmlFile, LoadsADocumentWithADoctype) {
    EXPECT_TRUE(Load("<!DOCTYPE root SYSTEM 'http://example.invalid/root.dtd'><root/>"));
    // An undeclared child in an element declared EMPTY breaks validity but not well-formedness,
    // and the load must accept it. The internal entity is still expanded.
    ASSERT_TRUE(Load("<!DOCTYPE root [<!ELEMENT root EMPTY><!ENTITY u '1.2'>]><root u='&u;'><undeclared/></root>"));
    EXPECT_EQ(m_file.FindElement("root").GetAttribute("u"), "1.2");
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// libxml2 reports these limits of 10 MB through its path for failed allocations, but they are faults of the file.
TEST_F(XmlFile, AValueBeyondTheParsersLimitFailsTheLoadAndNotTheMemory) {
    // The characters are valid ones, so nothing but the length can fail the load.
    const std::string tooLong = Repeat("\xC3\xA4", 5'500'000);  // 11 MB of "ä"
    const std::pair<std::string, const char*> kCases[] = {
        {"<root a='" + tooLong + "'/>", "Line 1: AttValue length too long"},
        {"<root>" + tooLong + "</root>", "Line 1: xmlSAX2Characters: huge text node"},
    };
    for (const auto& [xml, failure] : kCases) {
        EXPECT_FALSE(Load(xml)) << failure;
        EXPECT_EQ(m_file.Failure(), failure);
    }
}

TEST_F(XmlFile, RefusesDocumentsThatExpandOrNestWithoutBounds) {
    std::string nested = "<!ENTITY e0 'laugh'>";
    for (int level = 1; level <= 9; ++level) {
        // Each level holds ten references to the one before, so e9 stands for 10^9 copies of
        // "laugh", about 5 GB from a document of under a kilobyte.
        nested +=
            "<!ENTITY e" + std::to_string(level) + " '" + Repeat("&e" + std::to_string(level - 1) + ";", 10) + "'>";
    }
    // One level is enough here: 50,000 references to 50,000 characters make 2.5 GB out of about
    // 200 kB.
    const std::string large = "<!ENTITY e '" + std::string(50'000, 'x') + "'>";
    const std::pair<const char*, std::string> kCases[] = {
        {"nested entities in an attribute", "<!DOCTYPE root [" + nested + "]><root a='&e9;'/>"},
        {"nested entities in text", "<!DOCTYPE root [" + nested + "]><root>&e9;</root>"},
        {"a large entity in an attribute", "<!DOCTYPE root [" + large + "]><root a='" + Repeat("&e;", 50'000) + "'/>"},
        {"a large entity in text", "<!DOCTYPE root [" + large + "]><root>" + Repeat("&e;", 50'000) + "</root>"},
        {"an entity in itself", "<!DOCTYPE root [<!ENTITY e '&e;'>]><root a='&e;'/>"},
        {"deep elements", Repeat("<a>", 100'000) + Repeat("</a>", 100'000)},
    };
    for (const auto& [what, xml] : kCases) EXPECT_FALSE(Load(xml)) << what;
}

}  // namespace
}  // namespace qel::test

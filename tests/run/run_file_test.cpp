// The exports, the run file, and blocks without borders.
#include <gmock/gmock.h>

#include "support/coupled_files.h"
#include "support/edits.h"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Exports, TakeNullAndMissingInput) {
    EXPECT_EQ(QEL_create(nullptr), QEL_CREATE_FAILED);
    EXPECT_EQ(QEL_run(nullptr, "run.xml"), QEL_NO_HANDLE);
    // There is nothing to compare here: the call has only to return without a crash.
    QEL_destroy(nullptr);

    const TempFolder folder;
    // The relative paths below are looked up in the empty folder, so a file that a failed run made
    // there would be caught by the last check.
    const WorkingDirectory inFolder(folder.Path());
    CBerakning* handle = nullptr;
    ASSERT_EQ(QEL_create(&handle), QEL_OK);
    // The cast gives the list one element type, which a bare nullptr beside string literals would
    // not. "." exists but is a folder. The same handle takes all four, so a failed run must leave
    // it usable.
    for (const char* path : {static_cast<const char*>(nullptr), "", "missing.xml", "."}) {
        EXPECT_EQ(QEL_run(handle, path), QEL_RUN_FAILED);
    }
    QEL_destroy(handle);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

constexpr const char* kRun = "run.xml";

struct Fault {
    Edit edit;
    // Written as Describe gives them: the number, then any text in parentheses, with a space
    // between records. A negative border area, for example, gives two 149 records, one for each
    // zone.
    const char* records;
};

TEST(RunFile, EachFaultHasItsRecord) {
    // Several values lie just past a limit: results 32 where 31 is the highest, or a supply air
    // share of 101. A missing results attribute gets the same record as one out of range. Renaming
    // to "a" leaves both blocks with one name, which gives 136.
    const Fault faults[] = {
        {Remove(kRun, "//thermal_block_connections"), "2(io, ZUT)"},
        {Set(kRun, "//io", "results", "32"), "149(The attribute \"results\" of the run file must be 1 to 31)"},
        {Remove(kRun, "//io/@results"), "149(The attribute \"results\" of the run file must be 1 to 31)"},
        {Set(kRun, "//options", "last_day", "0"), "152"},
        {Set(kRun, "//options", "last_day", "366"), "152"},
        {Set(kRun, "//options", "first_day", "8"), "152"},
        {Remove(kRun, "//version"), "83(ZUT)"},
        {Set(kRun, "//version", "value", "4"), "84(ZUT)"},
        {Remove(kRun, "//thermal_blocks"), "85(ZUT)"},
        {Remove(kRun, "//thermal_block"), "85(ZUT)"},
        {Remove(kRun, "//border"), "86(ZUT)"},
        {Remove(kRun, "//border/@block_a"), "87(ZUT, b)"},
        {Set(kRun, "//thermal_block", "name", "a"), "136(ZUT, a)"},
        {Append(kRun, "/zutdata", "<system_blocks/>"), "140(ZUT)"},
        {Set(kRun, "//thermal_block", "solar_panel", "false"), "141(ZUT, false)"},
        {Append(kRun, "/zutdata", "<system_blocks><system_block name='p'/><any name='p'/></system_blocks>"),
         "142(ZUT, p)"},
        {Append(kRun, "/zutdata", "<system_blocks><system_block name='p' input='p.xml'/></system_blocks>"), "3(p.xml)"},
        {Set(kRun, "//thermal_block[2]", "input", "missing.xml"), "3(missing.xml)"},
        {Set(kRun, "//border", "block_a", "c"), "149(Zone name c does not exist.)"},
        {Set(kRun, "//border", "block_b", "c"), "149(Zone name c does not exist.)"},
        {Set(kRun, "//border", "block_b", "a"), "149(A border joins the zone a to itself)"},
        {Set(kRun, "//border", "building_part_name", "window"), "144"},
        {Set(kRun, "//border", "supply_air_b_to_a", "101"), "146(b.xml)"},
        {Set(kRun, "//border", "supply_air_a_to_b", "-1"),
         "149(A border gives a negative share of supply air to a.xml)"},
        {Set(kRun, "//border", "area", "-1"), "149(Error in file: a.xml Zone: a ) 149(Error in file: b.xml Zone: b )"},
    };
    for (const auto& [edit, records] : faults) {
        CoupledFiles files;
        edit.apply(files);
        EXPECT_EQ(files.Run(), QEL_RUN_FAILED) << records;
        // Compares the whole list, so an additional record fails the test as much as a missing
        // one.
        EXPECT_EQ(Describe(files.Messages()), records);
        // The || inside EXPECT_FALSE requires both files to be absent: neither the run nor zone a
        // may leave a result.
        EXPECT_FALSE(files.Exists("result.xml") || files.Exists("a-result.xml")) << records;
    }
}

// libxml2 reports an attribute value beyond its limit of 10 MB as a failed allocation.
TEST(RunFile, AnAttributeBeyondTheParsersLimitIsAFaultOfItsFile) {
    std::string tooLong;
    // Each "ä" takes two bytes in UTF-8, so 5,500,000 of them make 11,000,000 bytes. The count of
    // characters alone would stay below the limit.
    for (int i = 0; i < 5'500'000; ++i) tooLong += "\xC3\xA4";  // 11 MB of "ä"
    const struct {
        const char* file;
        const char* records;  ///< of the messages file, null for none
    } kCases[] = {
        {"run.xml", nullptr},
        {"project.xml", nullptr},  // before the path of the messages file is read
        {"parts.xml", "3(parts.xml) 149(Line 2: AttValue length too long)"},
    };
    for (const auto& [file, records] : kCases) {
        ProjectFiles files;
        files.Set(file, "/*", "note", tooLong);
        EXPECT_EQ(files.Run(), QEL_RUN_FAILED) << file;
        // Null records require that no messages file exists at all, which is more than an empty
        // one would show.
        EXPECT_EQ(files.Exists("messages.xml"), records != nullptr) << file;
        if (records) {
            EXPECT_EQ(Describe(files.Messages()), records);
        }
    }
}

// The path of the run's messages file goes with the io element, so the return value and the
// absence of zone a's files are what is left to check.
TEST(RunFile, ACoupledRunWithoutIoFailsBeforeItCalculates) {
    CoupledFiles files;
    files.Remove(kRun, "//io");
    EXPECT_EQ(files.Run(), QEL_RUN_FAILED);
    EXPECT_FALSE(files.Exists("a-result.xml") || files.Exists("a-messages.xml"));
}

/// The house, followed by the blocks "a" and "b".
class SeparateBlocks : public testing::Test {
protected:
    // Starts from the coupled files for the sake of a.xml and b.xml, then replaces their run file
    // with that of a single house. The house must stay first, because the tests expect the period
    // and the run's own messages file to belong to the first block. The empty options element is
    // there for tests to set attributes on.
    SeparateBlocks() {
        m_files.Write("run.xml", ProjectFiles().Read("run.xml"));
        m_files.Append("run.xml", "/zutdata", "<options/>");
        m_files.Append("run.xml", "//thermal_blocks", "<thermal_block input='a.xml'/>");
        m_files.Append("run.xml", "//thermal_blocks", "<thermal_block input='b.xml'/>");
    }

    CoupledFiles m_files;
};

TEST_F(SeparateBlocks, OnlyTheFirstKeepsToThePeriod) {
    m_files.AskForHourlyResults();
    // With no last day given, the period runs to the end of the climate's year. In a leap year
    // that is days 364, 365 and 366, hence 3 * 24 = 72 hours, while block b covers the whole year
    // with 366 * 24 = 8784.
    m_files.Set("run.xml", "//options", "first_day", 364);
    const auto climate = std::make_unique<Climate>();
    synthetic::FillNordicYear(*climate, synthetic::Year::Leap);
    m_files.SetClimate(*climate);

    ASSERT_EQ(m_files.Run(), QEL_OK);
    EXPECT_EQ(m_files.Hourly("heating").size(), 3 * 24);
    EXPECT_EQ(m_files.Hourly("heating", "b-result.xml").size(), 366 * 24);
    EXPECT_THAT(m_files.Messages(), IsEmpty());
    EXPECT_THAT(m_files.Messages("b-messages.xml"), IsEmpty());
}

TEST_F(SeparateBlocks, AFailingBlockFailsTheRunButNotTheNextBlock) {
    // The finding itself, 30, goes to a's own messages file, and the run's file only names the
    // input that failed. Block b comes after a, so its result shows that the run went on.
    m_files.Set("a.xml", "//building", "area", 0);
    EXPECT_EQ(m_files.Run(), QEL_RUN_FAILED);
    EXPECT_EQ(Describe(m_files.Messages()), "3(a.xml)");
    EXPECT_EQ(Describe(m_files.Messages("a-messages.xml")), "30");
    EXPECT_TRUE(m_files.Exists("b-result.xml"));
}

TEST_F(SeparateBlocks, FindingsInTheFirstRejectTheInput) {
    // The same fault as in a.xml above, but in the first block: the run returns QEL_INPUT_REJECTED
    // instead of QEL_RUN_FAILED, and 30 stands directly in the run's messages file.
    m_files.Set("project.xml", "//building", "area", 0);
    EXPECT_EQ(m_files.Run(), QEL_INPUT_REJECTED);
    EXPECT_EQ(Describe(m_files.Messages()), "30");
}

TEST_F(SeparateBlocks, EveryResultFileThatIsNotWrittenIsReported) {
    // No folder "nowhere" has been made, so the result file can't be created there.
    m_files.Set("a.xml", "//io", "output", "nowhere/a.xml");
    EXPECT_EQ(m_files.Run(), QEL_RESULT_NOT_WRITTEN);
    EXPECT_TRUE(m_files.Exists("result.xml") && m_files.Exists("b-result.xml"));

    // /dev/full can be opened, but writes to it fail for lack of space. a.xml keeps its bad path,
    // so the second run has two failures to report, and the one for a.xml is expected first
    // although its block is second.
    m_files.Set("project.xml", "//io", "output", "/dev/full");
    EXPECT_EQ(m_files.Run(), QEL_RESULT_NOT_WRITTEN);
    EXPECT_THAT(m_files.Messages(), ElementsAre(Record(149, "Could not write the result file: nowhere/a.xml"),
                                                Record(149, "Could not write the result file: /dev/full")));
}

TEST_F(SeparateBlocks, CannotStartBeyondTheYearOrHavePlants) {
    // This test keeps the fixture's own climate. Day 366 is reached only with the leap year that
    // the period test above sets.
    m_files.Set("run.xml", "//options", "first_day", 366);
    EXPECT_EQ(m_files.Run(), QEL_RUN_FAILED);
    EXPECT_EQ(Describe(m_files.Messages()), "152");

    // The options go first, or their 152 would still stop the run before the plant could give its
    // 148.
    m_files.Remove("run.xml", "//options");
    m_files.AddPlant("heating");
    EXPECT_EQ(m_files.Run(), QEL_RUN_FAILED);
    EXPECT_EQ(Describe(m_files.Messages()), "148");
}

}  // namespace
}  // namespace qel::test

/*
 * Damages project files and checks that reading them fails with an error record instead of
 * crashing or passing. FullFile() numbers the fields of a new source model and lays it out as the
 * bytes of a given version; the tests then cut those bytes, overwrite counts and labels, or change
 * the model before it is laid out. The first two tests ask only for a failure with one record, the
 * later ones also for its text in most cases.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "other_mode.h"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The source model stays available after FullFile(), so a test can alter it and lay it out again.
class DamagedFile : public OtherMode {
protected:
    LaidOutFile FullFile(int version) {
        source = NewModel();
        NumberFields(*source, version, old, 0);
        return LayOut(*source, version, old);
    }

    /// Into the same model each time, since there are thousands of files.
    bool FailsWithARecord(const std::string& path) {
        // Without this the records of earlier files would pile up, and the comparison with exactly
        // one code 149 would fail from the second file on.
        model->ClearErrors();
        return !model->ReadProjectFile(path) && Codes(model->m_errorRecords) == std::vector{149};
    }
};

TEST_F(DamagedFile, FailsWhereverItIsCut) {
    for (const int version : {305, 412, 527, 542}) {
        const std::string bytes = FullFile(version).bytes;
        const std::string path = folder.Write("cut.qel", bytes);
        // The climate is taken in strides.
        for (size_t size = bytes.size(); size > 0;) {
            // The first 31 cuts go byte by byte through the end of the file, then in strides of
            // 9973 while more than 20000 bytes are left, then byte by byte down to an empty file.
            // Sizes must fall, since resize_file only cuts; growing the file again would add zeros
            // in place of the lost bytes.
            size -= size > 20000 && size + 30 < bytes.size() ? 9973 : 1;
            std::filesystem::resize_file(path, size);
            ASSERT_TRUE(FailsWithARecord(path)) << "version " << version << " cut at " << size;
        }
    }
}

TEST_F(DamagedFile, FailsWithAnyCountHugeOrNegative) {
    for (const int version : {305, 527, 542}) {
        FullFile(version);
        // Gives the schedule section a record, so that the counts inside it are damaged too.
        source->m_scheduleTable.AddSchedule("blinds");
        const LaidOutFile file = LayOut(*source, version, old);
        for (const size_t offset : file.countOffsets) {
            for (const int count : {-1, std::numeric_limits<int>::max()}) {
                const std::string path =
                    folder.Write("a.qel", std::string(file.bytes).replace(offset, 4, Int32(count)));
                ASSERT_TRUE(FailsWithARecord(path)) << "version " << version << ", " << count << " at " << offset;
            }
        }
    }
}

TEST_F(DamagedFile, FailsWithAValueThatCannotBeUsed) {
    const std::function<void(CQEL02Data&)> changes[] = {
        [](CQEL02Data& m) { m.m_heatPumpTypes[0].m_sinkAxis.m_count = 10; },
        [](CQEL02Data& m) { m.m_heatPumpTypes[0].m_sourceAxis.m_count = -1; },
        [](CQEL02Data& m) { m.m_heatPumpTypes[0].m_energySource = HeatSource{6}; },
        [](CQEL02Data& m) { m.m_coolerType = CoolerType{4}; },
        [](CQEL02Data& m) { m.m_outdoorTemperature[4000] = NAN; },
    };
    for (const auto& change : changes) {
        FullFile(542);
        change(*source);
        EXPECT_FALSE(Read(LayOut(*source, 542).bytes)) << &change - changes;
        EXPECT_THAT(model->m_errorText, StartsWith("Corrupt input file at"));
    }

    FullFile(542);
    source->m_scheduleTable.AddSchedule("blinds");
    const std::string bytes = LayOut(*source, 542).bytes;
    // Counted from the end: 20 bytes of end mark, 40 for each of 8760 hours, and 12 that begin
    // with the leap year flag. The last schedule hour takes the 40 bytes before the flag and
    // begins with its index, which the next line confirms. A flag of 2 is neither no nor yes, and
    // 8784 is one past the last hour of even a leap year.
    const size_t leapFlag = bytes.size() - 20 - 8760 * 40 - 12, lastHourIndex = leapFlag - 40;
    ASSERT_EQ(bytes.substr(lastHourIndex, 4), Int32(8759));
    EXPECT_FALSE(Read(std::string(bytes).replace(leapFlag, 4, Int32(2))));
    EXPECT_FALSE(Read(std::string(bytes).replace(lastHourIndex, 4, Int32(8784))));
}

// Spoiling the first letter of a label makes the reader report the place it expected. Versions 209
// and 543 lie just outside the range that is read, 210 to 542, and get texts of their own.
TEST_F(DamagedFile, SaysWhereTheReaderFellOutOfStep) {
    const std::string bytes = FullFile(542).bytes;
    const auto without = [&](const char* tag) { return std::string(bytes).replace(bytes.find(tag), 1, "x"); };
    const std::pair<std::string, std::string> cases[] = {
        {without("TITLE"), "Corrupt input file at Title"},
        {without("COOLINGEQUIPMENT"), "Corrupt input file at COOLINGEQUIPMENT"},
        {without("END OF"), "Corrupt input file at END OF QEL-DATA-FILE"},
        {bytes.substr(0, bytes.find("PARTS_1D") + 30), "Corrupt input file at MATERIAL"},
        {FullFile(514).bytes.substr(0, 500), "Corrupt input file at END OF QEL-DATA-FILE"},
        {without("QELcore"), model->ResourceText(Resource::NotAProjectFile)},
        {FullFile(209).bytes, model->ResourceText(Resource::NotAProjectFile)},
        {FullFile(543).bytes, model->ResourceText(Resource::ProjectTooNew)},
    };
    for (const auto& [file, text] : cases) {
        EXPECT_FALSE(Read(file));
        EXPECT_TRUE(model->m_errorFlag);
        EXPECT_EQ(model->m_errorText, text);
        EXPECT_THAT(model->m_errorRecords, ElementsAre(Record(149, text)));
    }

    // In interactive mode the same text goes to the message box, and the list of messages stays
    // empty.
    std::string shown;
    CoreSettings().m_messageBox = [&](std::string_view text, Buttons) { return shown = text, Answer::Cancel; };
    model = NewModel();
    model->m_mode = Mode::Interactive;
    EXPECT_FALSE(model->ReadProjectFile(folder.Write("a.qel", cases[1].first)));
    EXPECT_EQ(shown, cases[1].second);
    EXPECT_THAT(model->m_messages, IsEmpty());
}

}  // namespace
}  // namespace qel::test

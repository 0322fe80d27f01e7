/*
 * Compares the project file's bytes with a layout built separately by the tests, in both
 * directions. The write tests save the source model and compare the result with LayOut(); the read
 * tests lay the source out as some version, read it into the model and look at what arrives.
 * Numbered fields make a swapped or shifted one visible. The later tests cover what reading
 * changes on purpose: trimmed texts, dropped records, translated keywords and replaced zeros.
 */
#include "other_mode.h"

namespace qel::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;

using PackedLayout = OtherMode;

// The bytes 1E 02 are version 542 with the low byte first, and a text follows its length, as in 5
// and "Villa". The s suffix keeps the zeros in the literal, which would otherwise end the string
// at the first one.
TEST_F(PackedLayout, BeginsAndEndsWithItsFixedBytes) {
    source->m_buildingName = "Villa";
    ASSERT_TRUE(source->WriteProjectFile(folder.Path("a.qel")));
    const std::string bytes = folder.Read("a.qel");
    const std::string start =
        "QELcore\0\0\0\0\0\0\0\0\0VER3\0\0\0\0\x1E\x02\0\0\0\0\0\0\0\0"
        "\1\0\0\0\x2E\0\0\0TITLE\5\0\0\0Villa\0\0\0\0"s;
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    EXPECT_TRUE(bytes.ends_with("END OF QEL-DATA-FILE"));
}

// Flags hold too little to be numbered, so each round passes another bit to NumberFields(). The
// rounds also alternate the country and make every third year a leap year, since both affect the
// layout. Hour 8759 exists in either kind of year.
TEST_F(PackedLayout, WritesEveryFieldInItsPlace) {
    source->m_scheduleTable.AddSchedule("blinds");
    source->m_scheduleTable.SetDayLink("blinds", 6, 5, true);
    source->m_scheduleTable.SetHour("blinds", 8759, {7, {1, 2, 3, 4}});
    source->m_windDirection[8759] = 225;
    for (int bit = 0; bit < kFlagBits; ++bit) {
        source->m_countryCode = bit % 2 ? Country::Norway : Country::Sweden;
        source->m_leapYear = bit % 3 == 0;
        NumberFields(*source, 542, old, bit);
        ASSERT_TRUE(source->WriteProjectFile(folder.Path("a.qel")));

        // Cleared after the write and before the layout, so the writer still meets the value that
        // NumberFields() left there.
        source->m_ventPassiveMinTemperature = 0;  // its place is always written as zero
        const std::string written = folder.Read("a.qel"), expected = LayOut(*source, 542).bytes;
        // Plain EXPECT_EQ would print both files in full; this names the first byte that differs.
        EXPECT_TRUE(written == expected) << "from byte "
                                         << std::ranges::mismatch(written, expected).in1 - written.begin();
    }
}

// The model that was read is laid out again in the same version and must give the same kept
// values. Two rounds of flags are enough for most versions; those with remainder 3 after division
// by 7, such as 304, 409, 500 and 542, run through all the bits. A change of layout at a new
// version needs that version inside nearGate.
TEST_F(PackedLayout, ReadsEveryFieldOfEveryVersion) {
    for (int version = 210; version <= 542; ++version) {
        // Between these ranges no version differs from the one before it.
        const bool nearGate = version <= 212 || (version >= 300 && version <= 311) ||
                              (version >= 409 && version <= 415) || version >= 499;
        if (!nearGate) continue;
        for (int bit = 0; bit < (version % 7 == 3 ? kFlagBits : 2); ++bit) {
            source = NewModel();
            NumberFields(*source, version, old, bit);
            const LaidOutFile file = LayOut(*source, version, old);
            ASSERT_TRUE(Read(file.bytes)) << version << ": " << model->m_errorText;
            ASSERT_THAT(LayOut(*model, version, old).keptValues, ElementsAreArray(file.keptValues)) << version;
            EXPECT_EQ(model->m_loadedFileVersion, version);
        }
    }
}

// The climate and the leap year flag are in the file from version 530 on, so 529 gives a radiation
// of 0 and an ordinary year. Its schedules still keep hour 8783 of a leap year. Before 536 an hour
// has two angles instead of four. With two schedules, the second is found only if the first was
// read to its exact end.
TEST_F(PackedLayout, ReadsSchedulesAndClimateOfEitherYear) {
    for (const int version : {529, 530, 533, 534, 535, 536, 542}) {
        for (const bool leapYear : {false, true}) {
            SCOPED_TRACE(testing::Message() << version << (leapYear ? " leap" : ""));
            source = NewModel();
            source->m_leapYear = leapYear;
            const int last = source->HoursInYear() - 1;
            source->m_solarRadiation[last] = 55;
            for (const char* name : {"awning", "blinds"}) {
                source->m_scheduleTable.AddSchedule(name);
                source->m_scheduleTable.SetDayLink(name, 2, 0, true);
                source->m_scheduleTable.SetHour(name, last, {3, {1, 2, 3, 4}});
            }
            const CShadingScheduleTable& table = ReadAs(version).m_scheduleTable;
            const DeviceAngles offsets = version < 536 ? DeviceAngles{1, 2} : DeviceAngles{1, 2, 3, 4};
            EXPECT_EQ(table.GetHour("blinds", last), (CScheduleHour{3, offsets}));
            EXPECT_EQ(table.GetDayLink("blinds", 2), 0);
            // A day that was never linked reads as -1, because 0 is a valid link.
            EXPECT_EQ(table.GetDayLink("blinds", 3), -1);
            EXPECT_EQ(model->m_solarRadiation[last], version < 530 ? 0 : 55);
            EXPECT_EQ(model->m_leapYear, leapYear && version >= 530);
        }
    }
}

// An unknown country, here 45, is read as Sweden. For Sweden m_genericInt6 comes back; for Norway
// it stays 0 while m_genericInt16 is filled.
TEST_F(PackedLayout, TheCountryChoosesAFieldAndOnlyAKnownOneIsTaken) {
    source->m_genericInt6 = 6;
    source->m_genericInt16 = 16;
    source->m_countryCode = Country{45};
    EXPECT_EQ(ReadAs(542).m_countryCode, Country::Sweden);
    EXPECT_EQ(model->m_genericInt6, 6);

    source->m_countryCode = Country::Norway;
    EXPECT_EQ(ReadAs(542).m_countryCode, Country::Norway);
    EXPECT_EQ(model->m_genericInt6, 0);
    EXPECT_EQ(model->m_genericInt16, 16);
}

// A name of 300 letters cannot have its length in a single byte, and the area after the names
// arrives only if both were read to their exact end. The leading space shows that counted names
// are not trimmed.
TEST_F(PackedLayout, OneVariantHasCountedBlockNamesEarly) {
    old.variant = "520_B";
    source->m_borders = {{.m_blockA = std::string(300, 'a'), .m_blockB = " b", .m_area = 12}};
    const CBorderData& border = ReadAs(530).m_borders.at(0);
    EXPECT_EQ(border.m_blockA, std::string(300, 'a'));
    EXPECT_EQ(border.m_blockB, " b");
    EXPECT_EQ(border.m_area, 12);
}

// Up to version 530 the three names are treated differently: one loses its leading spaces, one
// nothing and one the spaces at both ends. From 531 on they keep them all. A zero inside a text is
// handled by field in both versions: the description ends there, while m_titleText2 only loses the
// zero.
TEST_F(PackedLayout, OnlyFixedWidthTextsAreTrimmed) {
    source->m_buildingName = source->m_climateName = source->m_chosenHeatPumpName = " x ";
    source->m_description = source->m_titleText2 = "one\0two"s;
    const auto texts = [](const CQEL02Data& read) {
        return std::vector{read.m_buildingName, read.m_climateName, read.m_chosenHeatPumpName, read.m_description,
                           read.m_titleText2};
    };
    EXPECT_THAT(texts(ReadAs(530)), ElementsAre("x ", " x ", "x", "one", "onetwo"));
    EXPECT_THAT(texts(ReadAs(531)), ElementsAre(" x ", " x ", " x ", "one", "onetwo"));
}

// An empty name drops a part, a layer, a report or an item, and the placeholder "BORDER0" drops a
// border. Only 3D groups 2 and 4 hold a named layer, yet the groups read back stand at 2 and 3, so
// a position is not simply copied. A report item with index -1 is kept and does not end the list.
TEST_F(PackedLayout, DropsNamelessRecords) {
    const CMaterialskikt wool{.m_materialName = " wool "}, blank{};
    source->m_wallParts = {{}, {.m_name = "wall", .m_layers = {blank, wool, {.m_materialName = "*V\304RMESKIKT*"}}}};
    source->m_parts2D = {{.m_name = "corner", .m_layers = {wool, blank}}, {}};
    source->m_parts3D = {
        {.m_name = "post", .m_layerGroups = {{1, {}}, {2, {blank, wool}}, {3, {}}, {4, {wool, blank}}}}, {}};
    source->m_customReports = {{}, {"report", {{"", 0}, {"negative", -1}, {"after it", 0}}}};
    source->m_borders = {{.m_buildingPartName = "BORDER0"}, {.m_buildingPartName = "wall"}};
    ReadAs(542);

    ASSERT_EQ(model->m_wallParts.size(), 1);
    EXPECT_THAT(model->m_wallParts[0].m_layers, ElementsAre(Field(&CMaterialskikt::m_materialName, "wool"),
                                                            Field(&CMaterialskikt::m_materialName, "*HEATLAYER*")));
    ASSERT_EQ(model->m_parts2D.size(), 1);
    EXPECT_EQ(model->m_parts2D[0].m_layers.size(), 1);
    ASSERT_EQ(model->m_parts3D.size(), 1);
    EXPECT_THAT(model->m_parts3D[0].m_layerGroups,
                ElementsAre(Field(&C3DSkiktData::m_position, 2), Field(&C3DSkiktData::m_position, 3)));
    ASSERT_EQ(model->m_customReports.size(), 1);
    EXPECT_THAT(model->m_customReports[0].m_items, ElementsAre(Field(&CustomReportItem::m_itemName, "negative"),
                                                               Field(&CustomReportItem::m_itemName, "after it")));
    EXPECT_THAT(model->m_borders, ElementsAre(Field(&CBorderData::m_buildingPartName, "wall")));
}

// The keyword is recognised after its leading space is removed, while an unknown category passes
// unchanged. A negative share becomes 0, and cooling and heating limits of 0 become 100 and -100.
// m_heatPumpCopHotWater2 is not set here and takes the 3 of m_heatPumpCop1.
TEST_F(PackedLayout, ReplacesKeywordsAndZeros) {
    source->m_materials = {{.m_category = " TEGEL"}, {.m_category = "straw"}};
    source->m_buildingParts = {{.m_heatLayerShare = -5}};
    source->m_designCoolingMax = source->m_designHeatingMin = 0;
    source->m_heatPumpCop1 = 3;
    ReadAs(542);
    EXPECT_EQ(model->m_materials.at(0).m_category, "BRICK");
    EXPECT_EQ(model->m_materials.at(1).m_category, "straw");
    EXPECT_EQ(model->m_buildingParts.at(0).m_heatLayerShare, 0);
    EXPECT_EQ(model->m_designCoolingMax, 100);
    EXPECT_EQ(model->m_designHeatingMin, -100);
    EXPECT_EQ(model->m_heatPumpCopHotWater2, 3);
}

}  // namespace
}  // namespace qel::test

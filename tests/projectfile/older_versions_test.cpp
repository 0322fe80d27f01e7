/*
 * Checks how values stored in older layouts of the project file are converted as they are read. A
 * test fills `source` with ordinary model values and `old` with entries that go into the laid-out
 * file beside them; ReadAs then lays both out in a chosen version, writes project.qel and reads it
 * into a new `model`. Reading the same data just below and at a version number shows where a
 * conversion ends. ReadAs replaces `model`, so a reference into it lasts only until the next read,
 * while `source`, `old` and the files in the folder carry over within a test.
 */
#include <functional>

#include "other_mode.h"

namespace qel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using OlderVersions = OtherMode;

// Reduces records of different types to their names, so that one ElementsAre checks their number
// and order together.
template <class Records>
std::vector<std::string> Names(const Records& records) {
    std::vector<std::string> names;
    for (const auto& record : records) names.push_back(record.m_name);
    return names;
}

TEST_F(OlderVersions, ValuesAreConvertedUpToTheVersionThatChangedThem) {
    // A value must differ from its converted form, or its row below could not tell a conversion
    // from a plain read: the absorption of 1 becomes 0.789 in version 304 and stays 1 in 305.
    source->m_solarAbsorption = 1;
    source->m_airPressure = 900;
    source->m_windVelocity = 45;
    source->m_heaterControlSensor = ControlSensor::Indoor;
    source->m_horizonAngles[kSouth] = 12;
    source->m_solarForRoom = true;
    // Where one field is filled from another, the two are unequal: version 410 gives the second
    // figure the 2 of the first, and 411 keeps its own 3.
    source->m_heatPumpCopHotWater1 = 2;
    source->m_heatPumpCopHotWater2 = 3;
    source->m_ventPassiveMinTemperature = 23;
    source->m_operatingCases = {{.m_minTemperaturePassiveForce = 25, .m_caseValue3 = 3, .m_caseValue4 = 4}};
    source->m_ventilationControls = {{.m_coolRecoveryVent = true}};
    // 50 and 25 show a scaling by 0.76 in version 532: 50 * 0.76 = 38 and 25 * 0.76 = 19.
    source->m_windowParts = {{.m_solarTransmissionTotal = 50, .m_solarTransmissionDirect = 25}};
    source->m_shadings = {{.m_devices = {{{.m_angles = {.m_eth = 80, .m_thorn = 60}}}}}};
    // Unscaled, the two flows add up to 2; version 505 must give 200, a hundred times as much.
    source->m_borders = {{.m_supplyAirAToB = 1, .m_supplyAirBToA = 1}};
    source->m_parts2D = {{.m_name = "2D", .m_area = 1, .m_areaFactor = 2, .m_partValue7 = 1, .m_spareText = "glass"}};
    source->m_parts3D = {{.m_name = "3D", .m_partValue6 = 2, .m_partValue8 = 1}};
    source->m_customReports = {{"report", {{.m_itemName = "item", .m_intValue = 7, .m_doubleValue = 0.5}}}};
    // Two indices, because the renumbering has two steps: version 507 turns 49 into 51 and leaves
    // 47 alone, and version 504 gives one more for both, 52 and 48.
    source->m_valueExports = {{47}, {49}};

    using M = const CQEL02Data&;
    // `firstUnconverted` is the first version whose stored value is kept as it is. Truth values
    // and comparisons pass through double as 1 and 0, so that one table serves numbers, flags and
    // enumerations. A version may have several rows, one for each value that changes there.
    const struct {
        int firstUnconverted;
        std::function<double(M)> value;
        double before, since;
    } cases[] = {
        {301, [](M m) { return m.m_shadings.at(0).m_devices[kUpper].m_angles.m_eth; }, 60, 80},
        {305, [](M m) { return m.m_solarAbsorption; }, 0.789, 1},
        {411, [](M m) { return m.m_heatPumpCopHotWater2; }, 2, 3},
        {413, [](M m) { return m.m_airPressure; }, 1013.21, 900},
        {413, [](M m) { return m.m_operatingCases.at(0).m_caseValue3; }, 0, 3},
        {413, [](M m) { return m.m_customReports.at(0).m_items.at(0).m_doubleValue; }, 7, 0.5},
        {414, [](M m) { return m.m_operatingCases.at(0).m_caseValue4; }, 0, 4},
        {414, [](M m) { return m.m_energyUnit == AirFlowUnit::LitresPerSecond; }, true, false},
        {502, [](M m) { return m.m_ventPassiveForce; }, true, false},
        {505, [](M m) { return m.m_valueExports.at(0).m_valueIndex; }, 48, 47},
        {505, [](M m) { return m.m_valueExports.at(1).m_valueIndex; }, 52, 51},
        {506, [](M m) { return m.m_windVelocityByDirection[kSouthEast]; }, 45, 70},
        {506, [](M m) { return m.m_borders.at(0).m_supplyAirAToB + m.m_borders.at(0).m_supplyAirBToA; }, 200, 2},
        {508, [](M m) { return m.m_valueExports.at(1).m_valueIndex; }, 51, 49},
        {508, [](M m) { return m.m_parts2D.at(0).m_actsAsWindow; }, true, false},
        {509, [](M m) { return m.m_parts2D.at(0).m_area; }, 2, 1},
        {509, [](M m) { return m.m_parts3D.at(0).m_partValue8; }, 2, 1},
        {515, [](M m) { return m.m_solarCollectorHorizonAngle; }, 12, 0},
        {518, [](M m) { return m.m_solarForVentilation; }, true, false},
        {527, [](M m) { return m.m_ventilationControls.at(0).m_coolRecoveryRoom; }, true, false},
        {528, [](M m) { return m.m_operatingCases.at(0).m_minTemperaturePassiveForce; }, 23, 25},
        {533, [](M m) { return m.m_windowParts.at(0).m_solarTransmissionTotal; }, 38, 50},
        {533, [](M m) { return m.m_windowParts.at(0).m_solarTransmissionDirect; }, 19, 25},
        {540, [](M m) { return m.m_heaterControlSensor == ControlSensor::Outdoor; }, true, false},
    };
    // The two reads use the same source, so a difference can come from the version alone. Each
    // number is taken out of the model before the next read replaces it.
    for (const auto& [version, value, before, since] : cases) {
        EXPECT_DOUBLE_EQ(value(ReadAs(version - 1)), before) << version - 1;
        EXPECT_DOUBLE_EQ(value(ReadAs(version)), since) << version;
    }
}

TEST_F(OlderVersions, PlacementsTakeTheirOrientationFromTheirOwnKeyword) {
    // The keywords are matched by position with the building parts. They are single-byte text, and
    // the octal escape is needed in the second: it ends after three digits, whereas a hexadecimal
    // one would swallow the D and E that follow.
    old.keywords = {" ROOF", "S\326DER", "roof", "NORD\330ST", "GPG >6 m"};
    source->m_buildingParts.resize(old.keywords.size());
    // Only the first part has a type of its own, so it alone can show whether the keyword or the
    // stored type wins.
    source->m_buildingParts[0].m_boundaryType = BoundaryType::West;
    const auto types = [](const Building& building) {
        std::vector<int> codes;
        for (const CByggtekData& part : building.m_buildingParts)
            codes.push_back(static_cast<int>(part.m_boundaryType));
        return codes;
    };
    // In version 412 the first part gets 5 in spite of its stored type; in 413 it reads as 2. The
    // other four come out alike in both, and the lower-case "roof" gives 0, unlike " ROOF" with
    // its leading blank.
    EXPECT_THAT(types(ReadAs(412)), ElementsAre(5, 1, 0, -3, 15));
    EXPECT_THAT(types(ReadAs(413)), ElementsAre(2, 1, 0, -3, 15));
}

TEST_F(OlderVersions, FormFactorsByOrientationBecomeFactorsByAngle) {
    const auto pairs = [](const Site& site) {
        std::vector<std::pair<double, double>> found;
        for (const CFormfaktData& entry : site.m_windFormFactors) found.emplace_back(entry.m_angle, entry.m_factor);
        return found;
    };
    using P = std::pair<double, double>;
    // The same four entries land at different angles in the two versions: 0.7 goes to 500 in 412
    // but to 0 in 505, and 0.1 goes to 90 and to 45. The factor 9 turns up in neither, and an
    // angle without an entry gets 0.
    old.formFactors = {{0, 0.7, "TAK", 2}, {0, 0.1, "NORR", -3}, {0, 0.2, "EAST", -4}, {0, 9, "SOUTH", 1}};
    EXPECT_THAT(pairs(ReadAs(412)), ElementsAre(P{0, 0}, P{45, 0}, P{90, 0.1}, P{135, 0}, P{180, 0.2}, P{500, 0.7}));
    EXPECT_THAT(pairs(ReadAs(505)), ElementsAre(P{0, 0.7}, P{45, 0.1}, P{90, 0}, P{135, 0.2}, P{180, 0}, P{500, 0}));

    // With no factors in the project file, those in the catalogue folder are used, in an old and
    // in a late version alike. The first line of that file is the number of pairs.
    old.formFactors.clear();
    folder.Write("VindFormfakt.qld", "1\n30 0.5\n");
    EXPECT_THAT(pairs(ReadAs(505)), ElementsAre(P{30, 0.5}));
    EXPECT_THAT(pairs(ReadAs(542)), ElementsAre(P{30, 0.5}));
}

TEST_F(OlderVersions, SchedulesAndVentilationComeFromWhicheverFormIsInUse) {
    // One catalogue entry named "listed", followed by three zero lines for each weekday.
    std::string catalogue = "FILTYP1 1\nlisted\n";
    for (int day = 0; day < kDaysPerWeek; ++day) catalogue += "0\n0\n0\n";
    folder.Write("HourSet.qld", catalogue);
    source->m_operationTimesSunday = {{.m_endHour = 24, .m_firstDay = 1, .m_lastDay = 365, .m_caseName = "by day"}};
    source->m_ventilationAggregates = {{.m_name = "aggregate"}};
    source->m_ventilationControls = {{.m_name = "stored"}};
    old.hourSet.m_dayValueA[1] = 1;
    // The name ends in a blank on purpose: it must come back as "c".
    old.hourSet.m_days[6] = {
        {.m_firstWeek = 2, .m_lastWeek = 9, .m_startHour = 6, .m_endHour = 18, .m_caseName = "c "}};
    old.units.push_back({{.m_name = "unit", .m_activityUnitName = "stored", .m_supplyFanPressure = 150}, old.hourSet});
    // A flow that the checks below look for in the unit's schedule, at index 3, and not in the
    // common one at index 1.
    old.units[0].hourSet.m_days[6][0].m_supplyFlow = 30;

    ReadAs(527);
    EXPECT_THAT(Names(model->m_hourSets), ElementsAre("listed", "Drifttyp1", "Economy Schedule 1", "unit"));
    EXPECT_EQ(model->m_operationScheduleName, "Drifttyp1");
    const auto weeksAndHours = AllOf(Field(&CDrifttidsData::m_firstWeek, 2), Field(&CDrifttidsData::m_lastWeek, 9),
                                     Field(&CDrifttidsData::m_startHour, 6), Field(&CDrifttidsData::m_endHour, 18));
    // Index 1 is the schedule from `old.hourSet` and index 3 the one that came with the unit. Both
    // must keep the weeks 2 to 9 and the hours 6 to 18.
    EXPECT_THAT(model->m_hourSets.at(1).m_days[6],
                ElementsAre(AllOf(weeksAndHours, Field(&CDrifttidsData::m_caseName, "c"))));
    EXPECT_THAT(model->m_hourSets.at(3).m_days[6],
                ElementsAre(AllOf(weeksAndHours, Field(&CDrifttidsData::m_supplyFlow, 30))));
    EXPECT_EQ(model->m_hourSets.at(1).m_dayValueA, old.hourSet.m_dayValueA);
    EXPECT_EQ(model->m_hourSets.at(3).m_dayValueA, old.hourSet.m_dayValueA);
    EXPECT_THAT(model->m_ventilationUnits, ElementsAre(AllOf(Field(&CVentAggrData7::m_scheduleName, "unit"),
                                                             Field(&CVentAggrData7::m_activityUnitName, "stored"),
                                                             Field(&CVentAggrData7::m_supplyFanPressure, 150))));

    // With the flag cleared, these versions take the schedule and unit from the aggregate in
    // `source`, although `old` still holds its unit.
    source->m_operationScheduleFlag = false;
    for (const int version : {505, 506}) {
        ReadAs(version);
        EXPECT_THAT(Names(model->m_hourSets),
                    ElementsAre("listed", "Operation Schedule 1", "Economy Schedule 1", "aggregate"));
        EXPECT_THAT(Names(model->m_ventilationUnits), ElementsAre("aggregate"));
    }
    // Looks at the model of the last pass, version 506: the control made for the aggregate is
    // added after the stored one and does not replace it.
    EXPECT_THAT(Names(model->m_ventilationControls), ElementsAre("stored", "aggregate_Control"));

    // In version 529 nothing is derived from these older forms, and even the catalogue's "listed"
    // is absent. The next line looks at this same model.
    EXPECT_THAT(Names(ReadAs(529).m_hourSets), ElementsAre("Economy Schedule 1"));
    EXPECT_THAT(model->m_ventilationUnits, IsEmpty());
}

TEST_F(OlderVersions, PlantValuesBecomeAHeatPumpAndACollector) {
    // This unit must not survive beside the derived one; the comparison of names below would fail
    // if it did.
    source->m_heatPumpUnits = {{.m_name = "dropped"}};
    source->m_heatPumpForRoom = source->m_solarForHotWater = true;
    source->m_heatPumpCondenserPower1 = 6000;
    source->m_heatPumpCop1 = 3;
    source->m_solarAbsorption = 0.8;
    source->m_solarCollectorArea = 10;

    ReadAs(511);
    ASSERT_EQ(model->m_heatPumpTypes.size(), 1);
    EXPECT_EQ(model->m_heatPumpTypes[0].m_heatingOutput, 6000);
    EXPECT_EQ(Names(model->m_heatPumpUnits), Names(model->m_heatPumpTypes));
    EXPECT_THAT(Names(model->m_solarCollectors), ElementsAre("Solarcollector 1"));

    folder.Write("Coldmedia_ver3.qld", "FILTYP1\n1\nR134a\n1\n40\n1\n0\n0\n");
    // Reading the catalogue twice must not list a refrigerant twice, and the medium of the derived
    // heat pump stays in front. This has to come before the next ReadAs, which discards the model.
    model->ReadColdMediaCatalogue();
    model->ReadColdMediaCatalogue();
    EXPECT_THAT(Names(model->m_refrigerants), ElementsAre(model->m_heatPumpTypes[0].m_media, "R134a"));

    // The two conversions end at different versions: no heat pump is made in 512, and no collector
    // in 528.
    EXPECT_THAT(ReadAs(512).m_heatPumpTypes, IsEmpty());
    EXPECT_THAT(ReadAs(528).m_solarCollectors, IsEmpty());
}

TEST_F(OlderVersions, AnOldShadingSharesItsThresholdsWithItsDevices) {
    CSolskyddsData& shading = source->m_shadings.emplace_back();
    shading.m_transmittanceConditions = {.m_minOutdoorTemp = 15, .m_minSolar = 200, .m_maxWindVelocity = 9};
    // The left side is the one device that is given an angle, which is what sets it apart below.
    shading.m_devices[kLeft].m_angles.m_thorn = 30;

    const auto& devices = ReadAs(510).m_shadings.at(0).m_devices;
    for (const int side : {kUpper, kLower, kRight, kLeft}) {
        const ShadingConditions& when = devices[side].m_conditions;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_THAT((std::array{when.m_minOutdoorTemp, when.m_minSolar, when.m_maxWindVelocity}),
                    ElementsAre(15, 200, 9));
        // All four devices get the thresholds, but the constraints are switched on for the left
        // one alone, the room temperature included.
        EXPECT_THAT((std::array{when.m_constrainOutdoorTemp, when.m_constrainRoomTemp, when.m_constrainSolar,
                                when.m_constrainWindVelocity}),
                    testing::Each(side == kLeft));
    }
}

TEST_F(OlderVersions, ZonesAreDerivedFromTheBorders) {
    const auto describe = [](const CoupledRun& run) {
        std::string text;
        for (const CZoneDataX& zone : run.m_zoneDescriptors) text += zone.m_name + "=" + zone.m_inputFile + ", ";
        for (const CBorderData& border : run.m_borders) text += border.m_blockA + "|" + border.m_blockB + ", ";
        return text;
    };
    source->m_borders = {{"a", "a"}, {"b", "a"}, {"b", "c"}};
    // A border with the same file on both sides needs two zones, Z 1 and Z 2. Later borders reuse
    // the first zone of a file, so the second border leads from b, Z 3, to Z 1.
    EXPECT_EQ(describe(ReadAs(527)), "Z 1=a, Z 2=a, Z 3=b, Z 4=c, Z 1|Z 2, Z 3|Z 1, Z 3|Z 4, ");
    // In version 412 the second block of a border is ignored and the project file itself takes its
    // place. It becomes one zone, Z 2, shared by the three borders.
    EXPECT_EQ(describe(ReadAs(412)),
              "Z 1=a, Z 2=" + folder.Path("project.qel") + ", Z 3=b, Z 1|Z 2, Z 3|Z 2, Z 3|Z 2, ");
}

}  // namespace
}  // namespace qel::test

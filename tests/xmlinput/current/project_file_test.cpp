/*
 * Checks the reading of the project file, which names the other files, describes the site and
 * places the building's parts and systems. Tests edit the standard house, read it and compare the
 * model's fields, or the codes recorded when reading fails. Much of it concerns the difference
 * between an element that is missing, an attribute that is missing and one that is empty, as each
 * may lead to another value. Faults left to the later input check are told apart from those that
 * stop the reading.
 */
#include <gmock/gmock.h>

#include "reader_fixture.h"

namespace qel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr const char* kFirstPart = "//building_part[1]";

// Reduces the entries to their factors, in stored order, so that one matcher can compare them all.
std::vector<double> FormFactors(const Site& site) {
    std::vector<double> factors;
    for (const CFormfaktData& entry : site.m_windFormFactors) factors.push_back(entry.m_factor);
    return factors;
}

TEST(ProjectFile, ReadsTheHouseWithItsOtherFiles) {
    // Each list gets one value that differs from its neighbours, which shows where a direction's
    // name lands: west at index 2 and south_east at index 7.
    const auto model =
        Read({Set(kProject, "//horizontal_angle", "west", "30"), Set(kProject, "//wind_velocity", "south_east", "45")});
    EXPECT_TRUE(model->m_climateLoaded);
    EXPECT_EQ(model->m_outputPath, "result.xml");
    EXPECT_EQ(model->m_logPath, "messages.xml");
    EXPECT_EQ(model->m_resultSelection, kMonthlyResults | kPeriodResults);
    EXPECT_THAT(model->m_horizonAngles, ElementsAre(8, 8, 30, 8, 8, 8, 8, 8, 20, 20));
    EXPECT_THAT(model->m_windVelocityByDirection, ElementsAre(70, 70, 70, 70, 70, 70, 70, 45, 100, 100));
    EXPECT_EQ(model->m_soilType, SoilType::Hc14);
    EXPECT_EQ(model->m_buildingVolume, 250);
    EXPECT_EQ(model->m_heatedArea, 100);
    EXPECT_EQ(model->m_buildingParts.size(), 10);
    EXPECT_TRUE(model->CheckInput()) << Describe(model->m_errorRecords);
}

TEST(ProjectFile, AMissingEnvironmentStandsForAnOpenSite) {
    // Without the element the site gets its own set of defaults, such as a wind velocity of 100 in
    // all directions. An element that is there without attributes gives 0 instead, as the next
    // test shows.
    const auto model = Read({Remove(kProject, "//environment")});
    EXPECT_EQ(model->m_horizonAngles[kSouthEast], 0);
    EXPECT_EQ(model->m_windVelocityByDirection, InAllDirections(100));
    EXPECT_THAT(FormFactors(*model), ElementsAre(0.7, 0.5, -0.6, -0.5, -0.5, 0));
    EXPECT_EQ(model->m_solarReflection, 0);
    EXPECT_EQ(model->m_airPressure, 1000);
    EXPECT_EQ(model->m_soilType, SoilType::Hc23);

    // The soil is read even directly under the building, and overrides the default type.
    const auto stray = Read({Remove(kProject, "//environment"), Append(kProject, "//building", "<soil type='hc35'/>")});
    EXPECT_EQ(stray->m_soilType, SoilType::Hc35);
}

TEST(ProjectFile, AbsentAttributesAreZeroExceptWhereThatWouldWreckTheResult) {
    // The elements stay but lose their attributes. The soil is spared because a soil without a
    // type is a fault, 107.
    const auto model = Read(
        {Remove(kProject, "//environment/*[not(self::soil)]/@*"), Remove(kProject, "//@external_longwave_emissivity")});
    EXPECT_EQ(model->m_windVelocityByDirection[kSouth], 0);
    EXPECT_THAT(FormFactors(*model), ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(model->m_solarReflection, 0);
    EXPECT_EQ(model->m_airPressure, 1000);
    EXPECT_EQ(model->m_internalSurfaceCoefficient, 3);
    EXPECT_EQ(model->m_externalSurfaceCoefficient, 14);
    EXPECT_EQ(model->m_externalEmissivity, 0.9);

    // An empty attribute counts as present: it reads as 0 and does not bring back the default of
    // 0.9.
    EXPECT_EQ(Read({Set(kProject, "//building", "external_longwave_emissivity", "")})->m_externalEmissivity, 0);
}

// The words are case-sensitive, and an unknown one gives 0 without stopping the reading, as
// "North" shows beside "north".
TEST(ProjectFile, OrientationsGiveTheirBoundaryCodes) {
    const std::vector<std::pair<std::string, int>> kCodes = {
        {"south", 1},       {"west", 2},         {"north", 3},        {"east", 4},        {"south_west", -1},
        {"north_west", -2}, {"north_east", -3},  {"south_east", -4},  {"roof", 5},        {"temp_o_floor", 6},
        {"inner", 7},       {"temp", 8},         {"temp_i", 9},       {"bw_0_to_1m", 10}, {"bw_1_to_2m", 11},
        {"bw_gt_2m", 12},   {"sog_0_to_1m", 13}, {"sog_1_to_6m", 14}, {"sog_gt_6m", 15},  {"bf_0_to_6m", 16},
        {"bf_gt_6m", 17},   {"temp_u", 18},      {"North", 0},
    };
    // The house's own parts go first, so that the part at index i is the one made from entry i.
    Edits edits{Remove(kProject, "//building_part")};
    for (const auto& [word, code] : kCodes) {
        edits.push_back(Append(kProject, "//building_parts", "<building_part area='1' orientation='" + word + "'/>"));
    }
    const auto model = Read(edits);
    for (size_t i = 0; i < kCodes.size(); ++i) {
        EXPECT_EQ(static_cast<int>(model->m_buildingParts.at(i).m_boundaryType), kCodes[i].second) << kCodes[i].first;
    }
}

// An empty area counts as none, and the sides are used: 2 times 10 is 20. "12,5" ends at the comma
// and gives 12. Two negative sides would multiply to a plausible 20, so the sign has to survive.
TEST(ProjectFile, APartHasAnAreaOrTheProductOfItsSides) {
    const auto area = [](const std::string& size) {
        const auto model = Read({Append(kProject, "//building_parts", "<building_part " + size + "/>")});
        return model->m_buildingParts.back().m_area;
    };
    EXPECT_EQ(area("width='2' length='10'"), 20);
    EXPECT_EQ(area("area='' width='2' length='10'"), 20);
    EXPECT_EQ(area("area='12,5'"), 12);
    EXPECT_LT(area("width='-2' length='-10'"), 0) << "must reach the input check as a negative area";
}

// Nine times 10.1 plus 9.1 is 100 in decimal, but neither number is exact in binary, so the sum
// may miss 100 by a rounding error. The check must tolerate that and still refuse 100.00001, as
// the faults below require.
TEST(ProjectFile, PumpSharesNeedOnlyAddUpInDecimal) {
    std::vector<std::string> shares(9, "10.1");
    shares.emplace_back("9.1");
    EXPECT_EQ(Read({ChooseWaterPumps(shares)})->m_heatPumpUnits.size(), 10);
}

// The file's name is removed along with the parts, so an attempt to open it would fail. No
// materials are read, since nothing needs them.
TEST(ProjectFile, WithoutPlacedPartsThePartsFileIsNotOpened) {
    EXPECT_TRUE(Read({Remove(kProject, "//building_parts"), Remove(kProject, "//@parts")})->m_materials.empty());
}

TEST(ProjectFile, FaultsAreRecorded) {
    const Edit noArea = Remove(kProject, "//building_part[1]/@area");
    // A part takes either an area or both sides. One side alone gives 104, and so does a width
    // beside an area. The argument of 116 is the sum of the shares, with six decimals: 60 and 30
    // give 90.000000.
    ExpectFindings(Outcome::Fails, {
                                       {{Remove(kProject, "//version")}, "83(version)"},
                                       {{Set(kProject, "//version", "value", "4")}, "84(5)"},
                                       {{Remove(kProject, "//io")}, "1(io)"},
                                       {{Set(kProject, "//soil", "type", "HC14")}, "107(HC14)"},
                                       {{Remove(kProject, "//soil/@type")}, "107()"},
                                       {{Remove(kProject, "//building")}, "1(building)"},
                                       {{Remove(kProject, "//building_part")}, "1(building_part)"},
                                       {{noArea}, "104(wall)"},
                                       {{noArea, Set(kProject, kFirstPart, "width", "2")}, "104(wall)"},
                                       {{noArea, Set(kProject, kFirstPart, "length", "2")}, "104(wall)"},
                                       {{Set(kProject, kFirstPart, "width", "2")}, "104(wall)"},
                                       {{Remove(kProject, "//building_systems")}, "1(building_systems)"},
                                       {{ChooseWaterPumps({})}, "1(pump)"},
                                       {{ChooseWaterPumps({"60", "30"})}, "116(90.000000)"},
                                       {{ChooseWaterPumps({"100.00001"})}, "116(100.000010)"},
                                       {{Remove(kProject, "//ventilation_time")}, "1(ventilation_time)"},
                                       {{Remove(kProject, "//heater")}, "108"},
                                       {{Remove(kProject, "//cooler/@name")}, "109"},
                                       {{Set(kProject, "//undefined_system", "name", "")}, "110"},
                                   });
}

// The shares overflow in opposite directions, and infinities of opposite sign add up to NaN.
// Comparisons such as greater-than are false for NaN, so a check of the sum must not let it slip
// through. Only the code is compared, because the printed form of NaN varies between platforms.
TEST(ProjectFile, PumpSharesWithoutASumAreRefused) {
    const Reading reading = TryToRead({ChooseWaterPumps({"1e999", "-1e999"})});
    EXPECT_FALSE(reading.succeeded);
    EXPECT_THAT(Codes(reading.model->m_errorRecords), ElementsAre(116));
}

// Code 3 carries the name as the project gives it, and 149 the reason. The climate file exists but
// is no XML, so its reason is the parser's own text, of which only the beginning is compared.
TEST(ProjectFile, AFileThatCannotBeReadIsNamedWithTheReason) {
    for (const char* file : {"parts", "systems", "activities"}) {
        const Reading absent = TryToRead({Set(kProject, "//io", file, "absent.xml")});
        EXPECT_FALSE(absent.succeeded);
        EXPECT_EQ(Describe(absent.model->m_errorRecords), "3(absent.xml) 149(The file does not exist)");

        const Reading noXml = TryToRead({Set(kProject, "//io", file, "../climate/nordic.txt")});
        EXPECT_FALSE(noXml.succeeded);
        EXPECT_THAT(Describe(noXml.model->m_errorRecords), StartsWith("3(../climate/nordic.txt) 149(Line 1: "));
    }
}

// Unlike the other files, the climate may be missing without stopping the reading. The error is
// recorded all the same, and the input check then refuses the model.
TEST(ProjectFile, AMissingClimateIsLeftToTheInputCheck) {
    const Reading reading = TryToRead({Set(kProject, "//io", "climate", "absent.txt")});
    EXPECT_TRUE(reading.succeeded);
    EXPECT_TRUE(reading.model->HasError(MessageCode::ClimateNotOpened));
    EXPECT_FALSE(reading.model->CheckInput());
}

// A refused version leaves the field at 0. When the io element is missing, the reading fails
// later, with the version already stored as 5. "05.9" counts as 5, so the leading zero and the
// fraction do not matter.
TEST(ProjectFile, TheFormatIsSettledOnceTheVersionIsAccepted) {
    EXPECT_EQ(TryToRead({Set(kProject, "//version", "value", "4")}).model->m_inputFormatVersion, 0);
    EXPECT_EQ(TryToRead({Remove(kProject, "//io")}).model->m_inputFormatVersion, 5);
    EXPECT_EQ(Read({Set(kProject, "//version", "value", "05.9")})->m_inputFormatVersion, 5);
}

}  // namespace
}  // namespace qel::test

/*
 * Checks the XML result file that WriteResultXml makes from a model: its exact bytes, the blocks
 * that a selection brings in, the derived values and the handling of failures. AddDays fills in
 * hours and builds the day, week, month and period records from them; Write sets the selection,
 * writes the file and parses it again for XPath queries. The writer takes the period records as
 * they stand, so a test that changes the hours must have them built again before it writes.
 */
#include "results/result_file.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/comma_locale.h"
#include "support/xml_document.h"

namespace qel {
namespace {

using testing::ElementsAre;

class ResultFile : public testing::Test {
protected:
    // `hour` is a copy that serves as the pattern: its other fields are repeated in each record
    // while day and hour count up. Both days are included, so 31 and 32 give 48 records. A second
    // call adds to the hours of the first.
    void AddDays(int firstDay, int lastDay, CEnergiResultat hour = {}) {
        for (hour.m_day = firstDay; hour.m_day <= lastDay; ++hour.m_day) {
            for (hour.m_hour = 1; hour.m_hour <= kHoursPerDay; ++hour.m_hour) m_model->m_hourResults.push_back(hour);
        }
        m_model->BuildPeriodResults();
    }

    // Sets the selection in the model for good, so a later call must give its own.
    test::XmlDocument Write(int selection) {
        m_model->m_resultSelection = selection;
        EXPECT_TRUE(WriteResultXml(*m_model, m_folder.Path("result.xml")));
        return test::XmlDocument(m_folder.Path("result.xml"));
    }

    test::TempFolder m_folder;
    std::unique_ptr<CQEL02Data> m_model = std::make_unique<CQEL02Data>();
};

TEST_F(ResultFile, HasTheSameBytesUnderAnyLocale) {
    // The city is in a single-byte encoding and has to come out as UTF-8.
    m_model->m_basicData = {"Ann & Bo", "Storgatan 1", "123 45", "Malm\xF6"};
    m_model->m_description = "Villa";
    m_model->m_heatedArea = 1234.5;
    // 1200 would show a thousands separator and 1234.5 a decimal comma, if the locale had a say. A
    // third shows that 15 digits are written.
    m_model->m_apartments = 1200;
    m_model->m_buildingVolume = 1.0 / 3;
    // Ten angles are set, but just the first eight are written, from south to southeast.
    m_model->m_horizonAngles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static_cast<KeyValues&>(*m_model) = {40, 10, 0.1, 1e-5};
    CEnergiResultat& period = m_model->m_periodResults.emplace_back();
    using R = CEnergiResultat;
    double value = 0;
    // The fields get 1 to 20 in this order, so a number in the file tells which field it came
    // from. The one sum is cond_cooling: 16 for the machine and 17 for district cooling give 33.
    // Moving a field in this list changes the expected text.
    for (const auto field : {&R::m_solar,
                             &R::m_heatExchange,
                             &R::m_ventilationHeatexchange,
                             &R::m_sewerHeatexchange,
                             &R::m_heatpumpHeatrecovery,
                             &R::m_solarHeatrecovery,
                             &R::m_processRoom,
                             &R::m_processPerson,
                             &R::m_electricitySupply,
                             &R::m_heating,
                             &R::m_passiveHeating,
                             &R::m_transmission,
                             &R::m_infiltration,
                             &R::m_ventilation,
                             &R::m_hotWater,
                             &R::m_condCoolingMachine,
                             &R::m_condCoolingDistrict,
                             &R::m_passiveCooling,
                             &R::m_averageTemperature,
                             &R::m_averageInnerPressure}) {
        period.*field = ++value;
    }

    // Must be in force before the file is written, and stays so until the end of the test.
    const test::CommaLocale locale;
    Write(0);
    EXPECT_EQ(m_folder.Read("result.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<qeldata library_version="4.6.17">
 <title/>
 <basicdata>
  <basic owner="Ann &amp; Bo" description="Villa" adress="Storgatan 1" zipcode="123 45" city="Malmö"/>
  <data heatedarea="1234.5" apartments="1200" buildingvolume="0.333333333333333"/>
  <environmentdata airpressure="1013.21" windvelocity="n/a" solarreflection="20" unit="n/a"/>
  <horizontal_angle south="1" southwest="2" west="3" northwest="4" north="5" northeast="6" east="7" southeast="8"/>
 </basicdata>
 <result>
  <calculated/>
  <energy_balance>
   <gained solar="1" heat_exchange="2" ventilation_heatexchange="3" sewer_heatexchange="4" heatpump_heatrecovery="5" solar_heatrecovery="6" process_room="7" person="8" electricity="9" heating="10" passive_heating="11"/>
   <emitted transmission="12" infiltration="13" ventilation="14" hot_water="15" cond_cooling="33" passive_cooling="18"/>
  </energy_balance>
  <key_values inner_heat_capacity="40" outer_heat_capacity="10" average_temperature="19" average_inner_pressure="20" average_u_value="0.1" climate_shell_area="1e-05"/>
 </result>
</qeldata>
)");
}

TEST_F(ResultFile, HoldsTheSelectedBlocksThatHaveRecords) {
    // Without records even the full selection leaves only `calculated`.
    EXPECT_THAT(Write(kAllResults).Names("//result/*"), ElementsAre("calculated"));

    // The last day of January and the first of February: two days and two months, but a single
    // week, the fifth.
    AddDays(31, 32);
    const std::pair<int, const char*> blocks[] = {
        {1, "hourly_values"}, {2, "daily_values"}, {4, "weekly_values"}, {8, "monthly_values"}, {16, "period_values"}};
    for (const auto& [bit, block] : blocks) {
        // The energy balance and key values follow as soon as there are records, whichever block
        // is chosen.
        EXPECT_THAT(Write(bit).Names("//result/*"), ElementsAre("calculated", block, "energy_balance", "key_values"));
    }

    const test::XmlDocument all = Write(kAllResults);
    // Takes the first attribute of the first record in each block, which also shows that the
    // blocks run from the longest period to the shortest.
    EXPECT_THAT(all.Names("//*[values]/values[1]/@*[1]"), ElementsAre("period", "month", "week", "day", "hour"));
    EXPECT_THAT(all.Numbers("//@period | //@month | //@week | //@day"), ElementsAre(1, 1, 2, 5, 31, 32));
    EXPECT_EQ(all.Numbers("//@hour").size(), 48U);
    // Hours are numbered through the year and not the day: 30 full days come before day 31, so its
    // first hour is 721.
    EXPECT_EQ(all.Number("//hourly_values/values[1]/@hour"), 30 * 24 + 1);
}

TEST_F(ResultFile, WritesThePeriodsAsTheyStand) {
    AddDays(1, 1);
    // Changed after the periods were built. A writer that summed the hours again would lose the 7.
    m_model->m_monthResults[0].m_heating = 7;
    EXPECT_EQ(Write(kAllResults).Number("//monthly_values/values/@heating"), 7);
}

TEST_F(ResultFile, DerivesTheCoolingValues) {
    // Powers of two make each sum show its terms: 4 + 16 = 20 sensible and 8 + 32 = 40 latent. For
    // cop2 the six cooling values and the circulation fan give 127, divided by 7 + 3 for the
    // machine and the condenser fan. In the second hour 1 / 0.0001 would be 10000, but so little
    // electricity counts as none and gives 0.
    m_model->m_hourResults = {{.m_zoneCoolingSensible = 1,
                               .m_zoneCoolingLatent = 2,
                               .m_evaporatorCoilSensible1 = 4,
                               .m_evaporatorCoilLatent1 = 8,
                               .m_evaporatorCoilSensible2 = 16,
                               .m_evaporatorCoilLatent2 = 32,
                               .m_electricitySupplyCoolingMachine = 7,
                               .m_condensorFanElectricity = 3,
                               .m_coolerCirculationFanElectricity = 64},
                              {.m_zoneCoolingSensible = 1, .m_electricitySupplyCoolingMachine = 0.0001}};
    const test::XmlDocument result = Write(kHourlyResults);
    EXPECT_THAT(result.Numbers("//@evaporator_coil_sensible"), ElementsAre(20, 0));
    EXPECT_THAT(result.Numbers("//@evaporator_coil_latent"), ElementsAre(40, 0));
    EXPECT_THAT(result.Numbers("//@cop2"), ElementsAre(12.7, 0));
}

TEST_F(ResultFile, EveryAttributeIsDocumented) {
    AddDays(1, 1);
    const test::XmlDocument result = Write(kPeriodResults);
    // One period record has its number and 70 values. A new result value changes this count.
    EXPECT_EQ(result.Names("//values/@*").size(), 1U + 70);
    const std::string documentation = ReadFile(QEL_SOURCE_DIR "/docs/results.md").bytes;
    for (const std::string& name : result.Names("//@*")) {
        // The backquotes belong to the search, so a name that is merely part of a longer one does
        // not count as documented.
        EXPECT_NE(documentation.find('`' + name + '`'), std::string::npos) << name;
    }
}

TEST_F(ResultFile, AFileThatIsNotWrittenInFullIsASilentFailure) {
    AddDays(1, 1);
    testing::internal::CaptureStderr();
    // Without hours the whole file fits the buffers, and only closing it fails.
    for (const int selection : {0, int{kAllResults}}) {
        // The selection is set here and not through Write, which expects success.
        m_model->m_resultSelection = selection;
        for (const char* path : {"/dev/full", "/no/such/folder/result.xml", ""}) {
            EXPECT_FALSE(WriteResultXml(*m_model, path)) << path;
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace qel

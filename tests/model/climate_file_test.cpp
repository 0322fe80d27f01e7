/*
 * Writes small climate files to a temporary folder, reads them into a model and checks the hourly
 * series, the header values and the error records. A file is built from a revision line, a title
 * line and tab-separated lines for the hours, which the constants and Hours supply. Tests that
 * read several files do so into the same model, so what one reading leaves behind is there for the
 * next.
 */
#include <gmock/gmock.h>

#include "support/house.h"
#include "support/temp_folder.h"

namespace qel {
namespace {

using test::Describe;

const std::string kRevision3 = "QEL-Climate file rev 3.0\n";
const std::string kRevision4 = "QEL-Climate file rev 4.0\n";
const std::string kTitles = "HoY\tDoY\tDate\tHoD\tT\tRH\tWS\tSR\tWD\n";

// Gives nine fields for each hour from first to last, both included: the hour, three that are not
// looked at, then temperature 5, humidity 80, wind speed 3, radiation 0 and wind direction 180.
std::string Hours(int first, int last) {
    std::string lines;
    for (int hour = first; hour <= last; ++hour) lines += std::to_string(hour) + "\t-\t-\t-\t5\t80\t3\t0\t180\n";
    return lines;
}

class ClimateFile : public testing::Test {
protected:
    bool Read(const std::string& text) { return m_model->ReadClimateFile(m_folder.Write("climate.txt", text)); }

    test::TempFolder m_folder;
    std::unique_ptr<CQEL02Data> m_model = std::make_unique<CQEL02Data>();
};

TEST_F(ClimateFile, TheExamplesClimateIsTheSyntheticYear) {
    ASSERT_TRUE(m_model->ReadClimateFile(QEL_SOURCE_DIR "/examples/climate/nordic.txt"));
    const auto house = test::MakeHouse();
    EXPECT_TRUE(m_model->m_climateLoaded);
    EXPECT_FALSE(m_model->m_leapYear);
    EXPECT_EQ(m_model->m_latitude, house->m_latitude);
    for (const auto series : {&Climate::m_outdoorTemperature, &Climate::m_relativeHumidity, &Climate::m_windSpeed,
                              &Climate::m_solarRadiation, &Climate::m_windDirection}) {
        // The pointers to members let one exact comparison serve all five series.
        EXPECT_TRUE((*m_model).*series == (*house).*series);
    }
}

TEST_F(ClimateFile, HeaderLinesComeInAnyOrder) {
    // Mixes line endings, a decimal comma, an unknown line and a tab inside the description, which
    // is dropped from the name. A leap year has 366 * 24 = 8784 hours, and reading stops after the
    // last of them.
    ASSERT_TRUE(Read("Latitude:: 59,35 :N\r\nany text\r\nLeapyear: yes\r\nDescriptionid:\t Up\there: x\r\n" +
                     kRevision3 + kTitles + Hours(1, 8784) + "what follows a leap year is not read"));
    EXPECT_EQ(m_model->m_latitude, 59.35);
    EXPECT_EQ(m_model->m_climateName, " Uphere: x");
    EXPECT_TRUE(m_model->m_leapYear);

    // The same model held a leap year a moment ago, so the flag must be set back, and 8760 hours
    // are now the right number.
    ASSERT_TRUE(Read(kRevision4 + "Leapyear: no\n" + kTitles + Hours(1, 8760) + "\nan empty line ends the data"));
    EXPECT_FALSE(m_model->m_leapYear);
}

TEST_F(ClimateFile, TabsMayRepeatAndTheWindDirectionMayBeLeftOut) {
    // A mark that must survive the reading, since hour 1 below has no ninth field.
    m_model->m_windDirection[0] = 45;
    ASSERT_TRUE(Read(kRevision4 + kTitles + "\t1\t\t1\t01-01\t1\t -2,5 \t91\t\t4.5\t120\t\r\n" + Hours(2, 8760)));
    EXPECT_EQ(m_model->m_outdoorTemperature[0], -2.5);
    EXPECT_EQ(m_model->m_relativeHumidity[0], 91);
    EXPECT_EQ(m_model->m_windSpeed[0], 4.5);
    EXPECT_EQ(m_model->m_solarRadiation[0], 120);
    EXPECT_EQ(m_model->m_windDirection[0], 45);
}

TEST_F(ClimateFile, Revision3CountsTheWindTheOtherWayRound) {
    // The direction becomes 360 minus the value, brought back within a turn: 90 gives 270, and -90
    // gives 450 and so 90. Zero gives 360 and not 0.
    ASSERT_TRUE(Read(kRevision3 + kTitles + "1\t-\t-\t-\t0\t0\t0\t0\t-90\n2\t-\t-\t-\t0\t0\t0\t0\t90\n" +
                     "3\t-\t-\t-\t0\t0\t0\t0\t0\n" + Hours(4, 8760)));
    EXPECT_EQ(m_model->m_windDirection[0], 90);
    EXPECT_EQ(m_model->m_windDirection[1], 270);
    EXPECT_EQ(m_model->m_windDirection[2], 360);
}

TEST_F(ClimateFile, TakesTheSmallNegativeRadiationOfMeasuredNights) {
    EXPECT_TRUE(Read(kRevision4 + kTitles + "1\t-\t-\t-\t5\t0\t3\t-2\t180\n" + Hours(2, 8760)));
    EXPECT_EQ(m_model->m_solarRadiation[0], -2);
    EXPECT_THAT(m_model->m_errorRecords, testing::IsEmpty());
}

TEST_F(ClimateFile, EveryFailureHasItsRecord) {
    const std::string head = kRevision4 + kTitles;
    // The hours must start at 1, be as many as the leap year setting asks for and have no text
    // directly after them. Code 149 carries a text that names the hour at fault.
    const std::pair<std::string, const char*> cases[] = {
        {"", "121"},
        {kTitles + Hours(1, 8760), "121"},
        {"QEL-Climate file rev", "121"},
        {kRevision4 + "QEL-Climate file rev 5.0\n" + kTitles + Hours(1, 8760), "121"},
        {head + Hours(2, 8760), "122"},
        {head + Hours(1, 8760) + "The end\n", "122"},
        {kRevision4 + Hours(1, 8760), "123"},
        {head + Hours(1, 8784), "123"},
        {"Leapyear: yes\n" + head + Hours(1, 8760), "123"},
        {head + Hours(1, 8759) + "8760\t-\t-\t-\t5\t80\t3\n", "123"},
        {head + Hours(1, 6) + "7\t-\t-\t-\t5\t80\t3\t0\t-1\n",
         "149(Hour 7 of the climate file has a wind direction outside 0 to 360 degrees.)"},
        {head + "1\t-\t-\t-\t5\t80\t3\t0\t361\n",
         "149(Hour 1 of the climate file has a wind direction outside 0 to 360 degrees.)"},
        {head + "1\t-\t-\t-\t5\t80\t3\t0\t0\t0\n", "149(Hour 1 of the climate file has more than nine fields.)"},
        {head + Hours(1, 4) + "5\t-\t-\t-\t5\t-0.5\t3\t0\t180\n",
         "149(Hour 5 of the climate file has a relative humidity of -0.5 %, below 0.)"},
    };
    for (const auto& [text, records] : cases) {
        // The cases share one model, so the records of the last case have to go first.
        m_model->ClearErrors();
        EXPECT_FALSE(Read(text));
        EXPECT_EQ(Describe(m_model->m_errorRecords), records) << text.substr(0, 100);
    }
    m_model->ClearErrors();
    EXPECT_FALSE(m_model->ReadClimateFile(m_folder.Path("missing.txt")));
    EXPECT_EQ(Describe(m_model->m_errorRecords), "10");
    EXPECT_FALSE(m_model->m_climateLoaded);
}

}  // namespace
}  // namespace qel

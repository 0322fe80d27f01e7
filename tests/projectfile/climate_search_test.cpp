/*
 * Fills the test folder with climate files in two formats, compact .kli and tabular .QELCLIMATE,
 * and lets a model search them for its climate name. Search() starts from a new model with known
 * values, so a test can tell what a read has replaced and what it left alone. Weather() and
 * Messages() then condense one hour and the error records for comparison. The last test uses the
 * core mode, where the argument is a path and no search takes place.
 */
#include <filesystem>

#include "climate_files.h"
#include "numeric/moist_air.h"
#include "other_mode.h"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kHeader = "Descriptionid:\tMalm\366\nLatitude: 55,6\n";
const std::string kTitles = "HoY\tDoY\tDate\tHoD\tSR\tT\tRH\tWS\tWD\n";

// The rows are all alike, down to the hour number, so a reader must place them by their order and
// not by the first columns.
std::string Hours(int count, const std::string& values = "120\t-2,5\t90\t4\t90") {
    std::string text;
    for (int hour = 0; hour < count; ++hour) text += "1\t1\t1/1\t1\t" + values + "\n";
    return text;
}

// The name asked for is in lower case and ends in a space, while files spell it "MALM\326" or
// "Malm\366". A match therefore has to ignore case, also for the letter outside ASCII, as well as
// the trailing space.
class ClimateSearch : public OtherMode {
protected:
    bool Search(std::string_view fileStem = "") {
        model = NewModel();
        model->m_climateName = "malm\366 ";
        model->m_latitude = 1;
        model->m_outdoorTemperature.fill(7);
        model->m_firstWeekday = 3;
        return model->ReadClimate(fileStem);
    }

    std::array<double, 5> Weather(int index) const {
        return {model->m_outdoorTemperature[index], model->m_relativeHumidity[index], model->m_windSpeed[index],
                model->m_solarRadiation[index], model->m_windDirection[index]};
    }

    std::string Messages() const {
        std::string text;
        for (const CErrorRecord& record : model->m_errorRecords) text += record.m_args.at(0);
        return text;
    }
};

// The directory, the other name, version 4, the short year and the latitude that is no number are
// passed over, which leaves e.KLI. Version 2 carries no humidity, so 80 is filled in. The last
// hour is day 365, hour 24: 365 / 10 - 15 = 21 degrees and a radiation of 48. The tabular file is
// not taken while a compact one fits.
TEST_F(ClimateSearch, TakesTheFirstUsableCompactFileOfThatName) {
    std::filesystem::create_directory(folder.Path("a.kli"));
    folder.Write("b.kli", KliText(3, "LUND"));
    folder.Write("c.kli", KliText(4, "MALM\326"));
    folder.Write("d.kli", KliText(3, "MALM\326", 364));
    folder.Write("dd.kli", KliText(3, "MALM\326").replace(40, 4, "nan "));
    folder.Write("e.KLI", KliText(2, "MALM\326"));
    folder.Write("F.kli", KliText(3, "Malm\366"));
    folder.Write("a.QELCLIMATE", kHeader + kTitles + Hours(8760));

    ASSERT_TRUE(Search());
    EXPECT_THAT(Weather(8759), ElementsAre(21, 80, 3, 48, 0));
    EXPECT_EQ(model->m_outdoorMoisture[0], MoistureContent(-15, 80));
    EXPECT_EQ(model->m_climateName, "MALM\326");
    EXPECT_EQ(model->m_latitude, 59.5);
    EXPECT_EQ(model->m_firstWeekday, 3);
    EXPECT_TRUE(model->m_climateLoaded && model->m_useFixedWindDirection);
    EXPECT_EQ(Codes(model->m_errorRecords), (std::vector{149, 149, 149}));

    // A file stem picks F.kli regardless of case. Its version 3 has a humidity column, hence 60
    // instead of 80.
    ASSERT_TRUE(Search("f"));
    EXPECT_THAT(Weather(0), ElementsAre(-15, 60, 3, 2, 0));
}

// Revision 3.0 turns the wind direction the other way round the circle: 90 becomes 270 and -45
// becomes 45. Without a WD column the direction is 0 and marked as fixed. "Leapyear: yes" counts
// only after the description line; placed before it, the year keeps 8760 hours. Decimals may have
// a comma or a point.
TEST_F(ClimateSearch, FindsColumnsByTheirTitles) {
    const std::string revision3 = "QEL-Climate file rev 3.0\n";
    folder.Write("a.qelclimate", revision3 + "Descriptionid: Lund\n");
    const struct {
        std::string text;
        double windDirection;
        bool leapYear = false;
    } cases[] = {
        {kHeader + "Leapyear: no\n" + kTitles + Hours(8760) + "\n", 90},
        {"Leapyear: yes\n" + kHeader + kTitles + Hours(8760), 90},
        {kHeader + "Leapyear: yes\n" + kTitles + Hours(8784), 90, true},
        {revision3 + kHeader + kTitles + Hours(8760), 270},
        {revision3 + kHeader + kTitles + Hours(8760, "120\t-2.5\t90\t4\t-45"), 45},
        {revision3 + kHeader + "HoY\tDoY\tDate\tHoD\tSR\tT\tRH\tWS\n" + Hours(8760), 0},
    };
    for (const auto& [text, windDirection, leapYear] : cases) {
        folder.Write("b.QELCLIMATE", text);
        ASSERT_TRUE(Search()) << Messages();
        EXPECT_THAT(Weather(model->HoursInYear() - 1), ElementsAre(-2.5, 90, 4, 120, windDirection));
        EXPECT_EQ(model->m_latitude, 55.6);
        EXPECT_EQ(model->m_leapYear, leapYear);
        EXPECT_EQ(model->m_useFixedWindDirection, windDirection == 0);
        EXPECT_THAT(model->m_errorRecords, IsEmpty());
    }
}

// Reading stops at the first unusable row: nine good rows, one without a temperature and 8760 more
// give "Only 9 lines". A blank line at the end is not counted, and 1e999 is refused because it
// overflows a double. The values set by Search() must survive, so nothing may be stored before the
// whole file has proved usable.
TEST_F(ClimateSearch, AFailureIsReportedAndChangesNothing) {
    const std::string path = folder.Path("a.QELCLIMATE"), notFound = "MALM\326  not found \n";
    folder.Write("z.QELCLIMATE", "");
    const std::pair<std::string, std::string> cases[] = {
        {"Latitude: 3\nDescriptionid: Lund\n", notFound},
        {"", "Error in file: " + path + "\nLatitude: not found\nDescriptionID: not found\n" + notFound},
        {"Descriptionid: Malm\366\n" + kTitles, "Error in file: " + path + "\nLatitude: is missing \n"},
        {kHeader + Hours(8760), "Error: Header missing in : " + path + "\n"},
        {kHeader + kTitles + Hours(8759) + "\n", "Only 8759 lines with climate data"},
        {kHeader + "Leapyear: yes\n" + kTitles + Hours(8760), "Only 8760 lines with climate data"},
        {kHeader + kTitles + Hours(9) + Hours(1, "120\t\t90\t4\t90") + Hours(8760), "Only 9 lines with climate data"},
        {kHeader + kTitles + Hours(8760, "120\t1e999\t90\t4\t90"), "Only 0 lines with climate data"},
    };
    for (const auto& [text, messages] : cases) {
        folder.Write("a.QELCLIMATE", text);
        EXPECT_FALSE(Search());
        EXPECT_EQ(Messages(), messages);
        EXPECT_THAT(Weather(0), ElementsAre(7, 0, 0, 0, 0));
        EXPECT_EQ(model->m_latitude, 1);
        EXPECT_FALSE(model->m_climateLoaded || model->m_leapYear || model->m_useFixedWindDirection);
    }
}

TEST_F(ClimateSearch, TheCoreModeTakesTheNameAsAPath) {
    model->m_mode = Mode::Core;
    ASSERT_TRUE(model->ReadClimate(QEL_SOURCE_DIR "/examples/climate/nordic.txt"));
    // The same model has just read a climate, so the failure also has to leave m_climateLoaded
    // false.
    EXPECT_FALSE(model->ReadClimate(""));
    EXPECT_FALSE(model->m_climateLoaded);
    EXPECT_EQ(Describe(model->m_errorRecords), "10");
}

}  // namespace
}  // namespace qel::test

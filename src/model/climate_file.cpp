// The climate file of an XML project; docs/formats/climate.md describes it.
#include "model/climate_file.h"

#include <algorithm>
#include <array>

#include "model/project_model.h"
#include "numeric/angles.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qel {
namespace {

constexpr std::string_view kRevisionMark = "QEL-Climate file rev";
constexpr int kOldRevision = 3;  ///< counts the wind direction anticlockwise
constexpr int kCurrentRevision = 4;

// The order is that of the tab-separated fields in a line, since Split fills them by position.
// kSurplus is the place of a tenth field, which no hour may have.
enum Column {
    kHourOfYear,
    kDayOfYear,
    kDate,
    kHourOfDay,
    kTemperature,
    kHumidity,
    kWindSpeed,
    kRadiation,
    kWindDirection,
    kSurplus,
    kColumnCount
};

/// A field that the line lacks is empty.
using Fields = std::array<std::string_view, kColumnCount>;

// The columns stored as they are read. The wind direction is not among them, because its meaning
// depends on the revision and its range is checked.
constexpr std::pair<Column, HourlySeries Climate::*> kPlainColumns[] = {
    {kTemperature, &Climate::m_outdoorTemperature},
    {kHumidity, &Climate::m_relativeHumidity},
    {kWindSpeed, &Climate::m_windSpeed},
    {kRadiation, &Climate::m_solarRadiation},
};

int RevisionIn(std::string_view line) {
    constexpr size_t kWidth = 3;
    // Skips the mark and one separator, then reads at most three characters: "QEL-Climate file rev
    // 4" gives 4. The start is held to the line's length because substr throws when it lies beyond
    // the end.
    return ParseInt(line.substr(std::min(kRevisionMark.size() + 1, line.size()), kWidth));
}

double LatitudeIn(std::string_view line) {
    // Drops the title before the colon, so that the next field is the number.
    TakeField(line, ":");
    return TextToDouble(TakeField(line, ":"));
}

/// Reads up to and including the column titles, and returns the file's revision; 0 when it states none.
int ReadHeader(LineReader& lines, Climate& climate) {
    int revision = 0;
    // A file that does not mention leap years describes an ordinary one, whatever the model held
    // before.
    climate.m_leapYear = false;
    while (const auto line = lines.Next()) {
        if (line->starts_with(kRevisionMark)) {
            revision = RevisionIn(*line);
        } else if (AnnouncesLeapYear(*line)) {
            climate.m_leapYear = true;
        } else if (line->starts_with("Latitude")) {
            climate.m_latitude = LatitudeIn(*line);
        } else {
            if (const auto name = ClimateNameIn(*line)) climate.m_climateName = *name;
            // The column titles end the header, and the reader then stands at the first hour.
            // Without them the loop runs to the end of the file and no hours are left to read.
            if (line->starts_with("HoY\tDoY")) break;
        }
    }
    return revision;
}

Fields Split(std::string_view line) {
    Fields fields;
    for (std::string_view& field : fields) field = TakeField(line, "\t");
    return fields;
}

double WindDirection(std::string_view field, int revision) {
    const double direction = TextToDouble(field);
    return revision == kOldRevision ? ClockwiseWindDirection(direction) : direction;
}

// The index counts from 0 and the message from 1, so index 0 is reported as hour 1.
bool FailInHour(ErrorList& errors, int index, std::string_view fault) {
    return errors.Fail(MessageCode::FreeText,
                       "Hour " + FormatInt(index + 1) + " of the climate file " + std::string(fault));
}

/// Stores as much of the hour as its line gives.
bool ReadHour(const Fields& fields, int index, int revision, Climate& climate, ErrorList& errors) {
    // The number may be left out, but one that is given must fit its place: the line at index 41
    // has to say 42.
    if (!fields[kHourOfYear].empty() && TextToInt(fields[kHourOfYear]) != index + 1) {
        return errors.Fail(MessageCode::ClimateHourOutOfOrder);
    }
    for (const auto& [column, series] : kPlainColumns) {
        // An empty field leaves the series as it was for that hour.
        if (!fields[column].empty()) (climate.*series)[index] = TextToDouble(fields[column]);
    }
    // Measured years hold small negative radiation at night, which counts as none; humidity has no such reading.
    if (climate.m_relativeHumidity[index] < 0) {
        NumberBuffer buffer;
        return FailInHour(errors, index,
                          "has a relative humidity of " +
                              std::string(FormatDouble(climate.m_relativeHumidity[index], buffer)) + " %, below 0.");
    }
    if (!fields[kWindDirection].empty()) {
        const double direction = WindDirection(fields[kWindDirection], revision);
        climate.m_windDirection[index] = direction;
        // Both ends are allowed. 360 has to be, because a direction of 0 in revision 3 is turned
        // into 360 - 0.
        if (direction < 0 || direction > kFullCircle)
            return FailInHour(errors, index, "has a wind direction outside 0 to 360 degrees.");
    }
    // A tab after the ninth field leaves the tenth empty and passes.
    return fields[kSurplus].empty() || FailInHour(errors, index, "has more than nine fields.");
}

}  // namespace

bool AnnouncesLeapYear(std::string_view line) {
    // Leaves out the first letter, so that both "Leapyear" and "leapyear" match.
    return Contains(line, "eapyear") && !Contains(line, "o");  // the "o" of "no"
}

std::optional<std::string> ClimateNameIn(std::string_view line) {
    if (!Contains(line, "Descriptionid")) return std::nullopt;
    std::string name(AfterColon(line));
    std::erase(name, '\t');
    return name;
}

std::string_view AfterColon(std::string_view line) {
    const size_t colon = line.find(':');
    return colon == std::string_view::npos ? line : line.substr(colon + 1);
}

double ClockwiseWindDirection(double direction) {
    // 90 anticlockwise becomes 270. A negative angle already runs clockwise, so only its sign is
    // dropped: -90 becomes 90.
    return direction < 0 ? -direction : kFullCircle - direction;
}

bool CQEL02Data::ReadClimateFile(std::string_view path) {
    const FileContents file = ReadFile(path);
    if (!file) return Fail(MessageCode::ClimateNotOpened);

    LineReader lines(file.bytes);
    // The header has to be read first: it leaves the reader at the first hour, and its revision
    // decides how each wind direction is understood.
    const int revision = ReadHeader(lines, *this);
    if (revision != kOldRevision && revision != kCurrentRevision) return Fail(MessageCode::ClimateRevision);

    int hours = 0;
    for (; hours < kMaxHoursPerYear; ++hours) {
        // Past the end of the file a line counts as empty, which ends the loop below through its
        // missing radiation.
        const Fields fields = Split(lines.Next().value_or(""));
        if (!ReadHour(fields, hours, revision, *this, *this)) return false;
        // The first line without radiation ends the year and is not counted itself, though
        // ReadHour has already checked it. A year of the full kMaxHoursPerYear ends by the loop's
        // own limit instead.
        if (fields[kRadiation].empty()) break;
    }
    if (hours != HoursInYear()) return Fail(MessageCode::ClimateHourCount);
    // Set only when every hour has passed and the count is right.
    m_climateLoaded = true;
    return true;
}

}  // namespace qel

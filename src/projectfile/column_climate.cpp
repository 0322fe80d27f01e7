/*
 * Reads a tab-separated climate text in three steps that share one LineReader and must run in
 * order: header, column titles, hours. Each step leaves the reader just after the last line it
 * used. The titles decide which field of an hour's line goes to which series, and the header
 * whether wind directions are turned round.
 */
#include "projectfile/column_climate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/climate_file.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qel {
namespace {

using Fields = std::vector<std::string_view>;

constexpr std::string_view kRequiredTitles[] = {"HoY", "DoY", "Date", "HoD", "T", "RH", "WS", "SR"};

// Keeps empty fields, so positions match the titles: "5\t\t7" gives three fields. An empty line
// gives one empty field.
Fields SplitAtTabs(std::string_view line) {
    Fields fields;
    for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

/// With a decimal point or comma.
std::optional<double> FiniteNumber(std::string_view field) {
    std::string text(field);
    CommaToPoint(text);
    std::string_view rest = text;
    const auto number = TakeDouble(rest);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<size_t> LastColumnWith(const Fields& titles, std::string_view piece) {
    // Searched from the right: of several titles that contain the piece, the last one counts. For
    // the required titles in the order above, "T" gives column 4.
    for (size_t column = titles.size(); column-- > 0;) {
        if (Contains(titles[column], piece)) return column;
    }
    return std::nullopt;
}

bool ReadHour(const Fields& fields, const ClimateColumns& columns, int index, Climate& climate) {
    const auto read = [&](size_t column, HourlySeries& series) {
        const auto number = column < fields.size() ? FiniteNumber(fields[column]) : std::nullopt;
        if (number) series[index] = *number;
        return number.has_value();
    };
    // Stops at the first missing number, so an hour may be partly written; ReadClimateHours does
    // not count it.
    return read(columns.temperature, climate.m_outdoorTemperature) &&
           read(columns.humidity, climate.m_relativeHumidity) && read(columns.windSpeed, climate.m_windSpeed) &&
           read(columns.radiation, climate.m_solarRadiation) &&
           (!columns.windDirection || read(*columns.windDirection, climate.m_windDirection));
}

}  // namespace

ClimateHeader ReadClimateHeader(LineReader& lines) {
    ClimateHeader header;
    // Reading ends with the line that completes the pair, so a revision line is noticed only up to
    // there.
    while (!header.name || !header.latitude) {
        const auto line = lines.Next();
        if (!line) break;
        if (Contains(*line, "QEL-Climate file rev 3.0")) header.mirroredWind = true;
        if (Contains(*line, "QEL-Climate file rev 4.0")) header.mirroredWind = false;
        if (const auto name = ClimateNameIn(*line)) header.name = name;
        if (line->starts_with("Latitude")) header.latitude = FiniteNumber(AfterColon(*line));
    }
    return header;
}

std::optional<ClimateColumns> ReadColumnTitles(LineReader& lines) {
    bool leapYear = false;
    while (const auto line = lines.Next()) {
        if (AnnouncesLeapYear(*line)) leapYear = true;
        if (!std::ranges::all_of(kRequiredTitles, [&](auto title) { return Contains(*line, title); })) continue;

        const Fields titles = SplitAtTabs(*line);
        // The line is known to contain these four titles, so the 0 does not come into play for
        // them.
        const auto column = [&](std::string_view title) { return LastColumnWith(titles, title).value_or(0); };
        return ClimateColumns{column("T"), column("RH"), column("WS"), column("SR"), LastColumnWith(titles, "WD"),
                              leapYear};
    }
    return std::nullopt;
}

int ReadClimateHours(LineReader& lines, const ClimateHeader& header, const ClimateColumns& columns, Climate& climate) {
    int index = 0;
    for (; index < climate.HoursInYear(); ++index) {
        // Past the end of the file the line is empty, holds no number and ends the loop.
        if (!ReadHour(SplitAtTabs(lines.Next().value_or("")), columns, index, climate)) break;
        double& direction = climate.m_windDirection[index];
        if (columns.windDirection && header.mirroredWind) direction = ClockwiseWindDirection(direction);
    }
    return index;
}

}  // namespace qel

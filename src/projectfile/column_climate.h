// The climate format ".QELCLIMATE" as the search by name reads it: a header, column titles, and one line an hour.
#pragma once

#include <optional>
#include <string>

#include "model/climate.h"
#include "platform/files.h"

namespace qel {

struct ClimateHeader {
    std::optional<std::string> name;
    std::optional<double> latitude;  ///< degrees
    bool mirroredWind = false;       ///< revision 3.0, whose wind directions run anticlockwise
};

/// Reads lines until both name and latitude are known.
ClimateHeader ReadClimateHeader(LineReader& lines);

struct ClimateColumns {
    size_t temperature = 0, humidity = 0, windSpeed = 0, radiation = 0;
    std::optional<size_t> windDirection;
    bool leapYear = false;  ///< announced between the header and the titles
};

/// Reads on to the line of column titles; nothing when there is none.
std::optional<ClimateColumns> ReadColumnTitles(LineReader& lines);

/// Reads the year of `climate`, up to the first line that lacks a number. Returns how many hours there were.
int ReadClimateHours(LineReader& lines, const ClimateHeader& header, const ClimateColumns& columns, Climate& climate);

}  // namespace qel

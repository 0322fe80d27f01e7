// The compact climate format ".kli": a header line, then one line of whole numbers for each of 365 days.
#pragma once

#include <string_view>

#include "model/climate.h"

namespace qel {

/// The name in the header of a file's text, with its padding.
std::string_view KliName(std::string_view text);

/// False for a format that is newer than those known here.
bool IsKnownKliVersion(std::string_view text);

/// Fills the latitude and the hourly values, except the wind direction. False when any of them is missing.
bool ReadKliYear(std::string_view text, Climate& climate);

/// Turns a wind speed or a temperature into its stored form, and back. Hours and days count from 1.
constexpr int ScrambleKliValue(int value, int hour, int day) {
    return value ^ ((hour * 37 + day * 101) % 1021);
}

}  // namespace qel

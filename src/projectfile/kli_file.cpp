/*
 * Reads climate files whose header has its fields at fixed columns and whose later lines hold the
 * hours of one day each. The name and version can be asked for without reading the year.
 * ReadKliYear fills the climate as it goes, so after a failure part of it may already be changed.
 */
#include "projectfile/kli_file.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/numbers.h"

namespace qel {
namespace {

struct HeaderField {
    size_t start, width;
};

constexpr HeaderField kVersion{0, 3}, kName{4, 20}, kLatitude{40, 10};
constexpr int kVersionWithHumidity = 3;
constexpr int kAssumedHumidity = 80;  // %

std::string_view Field(std::string_view text, HeaderField field) {
    const std::string_view header = LineReader(text).Next().value_or("");
    // Starting beyond the end of a short header would make substr throw; capped, the field is
    // empty.
    return header.substr(std::min(field.start, header.size()), field.width);
}

bool ReadDay(std::string_view line, int day, bool hasHumidity, Climate& climate) {
    // The line's leading number must be there but is not used; the day comes from the line's
    // position.
    if (!TakeInt(line)) return false;
    for (int hour = 1; hour <= kHoursPerDay; ++hour) {
        const auto radiation = TakeInt(line);
        const auto wind = TakeInt(line);
        const auto temperature = TakeInt(line);
        const auto humidity = hasHumidity ? TakeInt(line) : kAssumedHumidity;
        if (!radiation || !wind || !temperature || !humidity) return false;

        const int index = HourIndex(day, hour);
        climate.m_solarRadiation[index] = *radiation;
        // The same exclusive or undoes itself: for hour 1 of day 1 the key is 138, so a stored 143
        // gives 5.
        climate.m_windSpeed[index] = ScrambleKliValue(*wind, hour, day);
        climate.m_outdoorTemperature[index] = ScrambleKliValue(*temperature, hour, day);
        climate.m_relativeHumidity[index] = *humidity;
    }
    return true;
}

}  // namespace

std::string_view KliName(std::string_view text) {
    return Field(text, kName);
}

bool IsKnownKliVersion(std::string_view text) {
    return ParseInt(Field(text, kVersion)) <= kVersionWithHumidity;
}

bool ReadKliYear(std::string_view text, Climate& climate) {
    std::string_view latitudeField = Field(text, kLatitude);
    const auto latitude = TakeDouble(latitudeField);
    if (!latitude || !std::isfinite(*latitude)) return false;
    climate.m_latitude = *latitude;

    const bool hasHumidity = ParseInt(Field(text, kVersion)) == kVersionWithHumidity;
    LineReader lines(text);
    lines.Next();
    // A file with fewer than 365 day lines fails at the first one missing, which reads as empty.
    for (int day = 1; day <= kDaysPerCommonYear; ++day) {
        if (!ReadDay(lines.Next().value_or(""), day, hasHumidity, climate)) return false;
    }
    return true;
}

}  // namespace qel

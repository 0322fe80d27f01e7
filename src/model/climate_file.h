// What a climate file's lines mean, for its two readers: that of an XML project, and the search by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qel {

bool AnnouncesLeapYear(std::string_view line);

/// The climate's name, without tabs; nothing for a line that does not give it.
std::optional<std::string> ClimateNameIn(std::string_view line);

/// The whole line when it has no colon.
std::string_view AfterColon(std::string_view line);

/// Degrees clockwise from north, from a wind direction of revision 3, which counts anticlockwise.
double ClockwiseWindDirection(double direction);

}  // namespace qel

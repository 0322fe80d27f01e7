#pragma once

#include <ctime>
#include <string>

namespace qel {

/// The local date, as 2007-01-31.
std::string FormatDate(std::time_t time);

/// The local time of day, as 23:59:00.
std::string FormatTime(std::time_t time);

}  // namespace qel

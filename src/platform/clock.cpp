/*
 * Formats a time stamp as local date or time of day through one shared strftime helper.
 */
#include "platform/clock.h"

#include <array>

namespace qel {
namespace {

std::string FormatLocal(std::time_t time, const char* numericFormat) {
    std::tm local{};
    // A time that cannot be converted gives an empty text.
    if (!localtime_r(&time, &local)) return {};
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), numericFormat, &local)};
}

}  // namespace

std::string FormatDate(std::time_t time) {
    return FormatLocal(time, "%Y-%m-%d");
}

std::string FormatTime(std::time_t time) {
    return FormatLocal(time, "%H:%M:%S");
}

}  // namespace qel

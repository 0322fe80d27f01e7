/*
 * Parses and prints numbers on top of from_chars and to_chars, which ignore the locale. SplitSign
 * handles white space and sign for the parsers, so from_chars sees unsigned text. Integers pass
 * through a long long, and ParseInt and TextToInt differ in what they make of a value beyond int.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace qel {
namespace {

struct SignedText {
    bool negative = false;
    std::string_view digits;  ///< what follows the sign; empty when it is no number
};

SignedText SplitSign(std::string_view text) {
    text = TrimLeft(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Requiring a digit or point keeps out "inf" and "nan", which from_chars would accept, and a
    // second sign as in "+-5".
    const bool isNumber = !text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '.');
    return {negative, isNumber ? text : std::string_view()};
}

/// Whether a number that lies outside the range of a double is too large rather than too small.
bool IsTooLarge(std::string_view number) {
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<long long>(mantissa.find_first_of("123456789"));
    const int exponent = exponentAt < number.size() ? ParseInt(number.substr(exponentAt + 1)) : 0;
    // Compares the decimal point's place with the first nonzero digit. "1e400" gives 1 - 0 + 400,
    // too large; "0.001e-400" gives 1 - 4 - 400, too small. The sum is a long long, so an exponent
    // clamped to int cannot overflow it.
    return point - firstDigit + exponent > 0;
}

long long ParseWideInt(std::string_view text) {
    const auto [negative, digits] = SplitSign(text);
    long long value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value).ec == std::errc::result_out_of_range) {
        // The maximum can be negated without overflow.
        value = std::numeric_limits<long long>::max();
    }
    return negative ? -value : value;
}

int NearestInt(long long value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

}  // namespace

std::optional<double> TakeDouble(std::string_view& rest) {
    const auto [negative, digits] = SplitSign(rest);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error == std::errc::invalid_argument) return std::nullopt;
    // A number too small leaves `value` at 0.
    if (error == std::errc::result_out_of_range && IsTooLarge({digits.begin(), end})) {
        value = std::numeric_limits<double>::infinity();
    }
    rest = {end, digits.end()};
    return negative ? -value : value;
}

std::optional<int> TakeInt(std::string_view& rest) {
    const std::string_view digits = SplitSign(rest).digits;
    // Unlike TakeDouble, this refuses ".5", as no digit comes first.
    const size_t length = std::min(digits.find_first_not_of("0123456789"), digits.size());
    if (length == 0) return std::nullopt;
    // Parses `rest` rather than `digits`, which has lost the sign.
    const int value = ParseInt(rest);
    rest = digits.substr(length);
    return value;
}

double ParseDouble(std::string_view text) {
    return TakeDouble(text).value_or(0);
}

int ParseInt(std::string_view text) {
    return NearestInt(ParseWideInt(text));
}

double TextToDouble(std::string_view text) {
    // Copies the text only when it has a comma. "1,234.5" becomes "1.234.5" and reads as 1.234.
    if (text.find(',') == std::string_view::npos) return ParseDouble(text);
    std::string withPoints(text);
    CommaToPoint(withPoints);
    return ParseDouble(withPoints);
}

int TextToInt(std::string_view text) {
    const long long value = ParseWideInt(text);
    // 3000000000 differs from its nearest int, 2147483647, and so gives 0.
    return value == NearestInt(value) ? NearestInt(value) : 0;
}

int CommaToPoint(std::string& text) {
    const auto commas = std::count(text.begin(), text.end(), ',');
    std::replace(text.begin(), text.end(), ',', '.');
    return static_cast<int>(commas);
}

std::string FormatInt(int value) {
    return std::to_string(value);
}

std::string_view FormatDouble(double value, NumberBuffer& buffer) {
    constexpr int kSignificantDigits = 15;
    // A negative zero goes the long way and keeps its sign, as "-0".
    if (value == 0 && !std::signbit(value)) return "0";  // as most numbers of a result file are
    // One character is held back for the zero byte.
    char* const end =
        std::to_chars(buffer.begin(), buffer.end() - 1, value, std::chars_format::general, kSignificantDigits).ptr;
    *end = '\0';
    return {buffer.begin(), end};
}

}  // namespace qel

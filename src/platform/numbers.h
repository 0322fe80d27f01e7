// Conversions between numbers and text, always as in the C locale.
// The parsers skip leading white space, accept a "+", ignore trailing text, and give 0 for a text that does not
// begin with a decimal number.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

/// The stand-in for atof: a decimal point only. A number too large for a double gives an infinity.
double ParseDouble(std::string_view text);

/// The stand-in for atoi. A number too large for an int gives the nearest int.
int ParseInt(std::string_view text);

/// Like ParseDouble, but a comma also serves as the decimal point.
double TextToDouble(std::string_view text);

/// Like ParseInt, but a number too large for an int gives 0.
int TextToInt(std::string_view text);

/// Remove a number from the front of `rest`, as scanf does. Nothing, and no change, when it does not begin with one.
std::optional<double> TakeDouble(std::string_view& rest);
std::optional<int> TakeInt(std::string_view& rest);

/// Replaces every comma by a point and returns how many there were.
int CommaToPoint(std::string& text);

std::string FormatInt(int value);

using NumberBuffer = std::array<char, 32>;

/// As "%.15g". A zero byte follows the result, which is valid as long as `buffer` is.
std::string_view FormatDouble(double value, NumberBuffer& buffer);

}  // namespace qel

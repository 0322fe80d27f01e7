// Texts are plain bytes: UTF-8 from XML files, code page 1252 from the packed project file.
// Nothing here depends on the host's locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qel {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

/// Byte for byte, after white space is removed from both ends of both names.
bool NamesEqual(std::string_view a, std::string_view b);

/// Changes the ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// Removes the next field from the front of `rest`. A run of separators counts as one, so a field is
/// empty only when none is left.
std::string_view TakeField(std::string_view& rest, std::string_view separators);

/// Puts the arguments, in order, in the places of the "%s" and "%d" of `pattern`. Unlike printf it is safe with
/// any pattern: a place without an argument stays empty, and surplus arguments are dropped.
std::string Substitute(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace qel

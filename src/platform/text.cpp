/*
 * Trims, compares, splits and fills in texts byte by byte, without any state. Trimming and
 * splitting return views into the caller's bytes, which must outlive them, while ToLower and
 * Substitute build new strings.
 */
#include "platform/text.h"

#include <algorithm>

namespace qel {
namespace {

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view TrimLeft(std::string_view text) {
    // For blank text the search gives npos, at which substr would throw; the cap at size() makes
    // the result empty instead.
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::string_view TrimRight(std::string_view text) {
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view Trim(std::string_view text) {
    return TrimLeft(TrimRight(text));
}

bool NamesEqual(std::string_view a, std::string_view b) {
    return Trim(a) == Trim(b);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerCase);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

// The separator that ends a field stays in `rest` for the next call to skip: with " ," the text
// "a, b" gives "a", leaves ", b", and then gives "b".
std::string_view TakeField(std::string_view& rest, std::string_view separators) {
    const auto isSeparator = [separators](char c) {
        return std::any_of(separators.begin(), separators.end(), [c](char separator) { return separator == c; });
    };
    const auto* const begin = std::find_if_not(rest.begin(), rest.end(), isSeparator);
    const auto* const end = std::find_if(begin, rest.end(), isSeparator);
    rest = {end, rest.end()};
    return {begin, end};
}

// An argument is copied in without being scanned, so a "%s" inside it stays as it is. "%s of %s"
// with the one argument "A" gives "A of ".
std::string Substitute(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    auto argument = arguments.begin();
    while (!pattern.empty()) {
        if (pattern.starts_with("%s") || pattern.starts_with("%d")) {
            if (argument != arguments.end()) text += *argument++;
            pattern.remove_prefix(2);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace qel

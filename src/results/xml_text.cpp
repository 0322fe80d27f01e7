/*
 * Re-encodes arbitrary bytes one character at a time. DecodeUtf8 is tried first,
 * DecodeCodePage1252 supplies a single byte's character when that fails, and AppendUtf8 writes the
 * code point that results, after the check against XML. Each round consumes at least one byte, so
 * the loop ends.
 */
#include "results/xml_text.h"

#include <bit>
#include <optional>

namespace qel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The smallest code point that needs one, two, three and four bytes in UTF-8.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};
constexpr int kMaxLength = 4;
constexpr int kBitsPerTrailByte = 6;
constexpr unsigned kTrailMark = 0x80, kTrailBits = 0x3F;

struct Character {
    char32_t code;
    size_t length;  ///< bytes
};

/// The first character of a text that is not empty.
std::optional<Character> DecodeUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const size_t length = std::countl_one(lead);
    if (length == 0) return Character{lead, 1};
    // The number of leading one bits is the length of the sequence: 0xC3 gives 2. A count of 1
    // marks a trail byte, which cannot begin a character. A sequence cut off by the end of the
    // text is refused before its bytes are read.
    if (length == 1 || length > kMaxLength || length > bytes.size()) return std::nullopt;

    char32_t code = lead & (0x7FU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        const auto trail = static_cast<unsigned char>(byte);
        if ((trail & ~kTrailBits) != kTrailMark) return std::nullopt;
        code = code << kBitsPerTrailByte | (trail & kTrailBits);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Overlong forms are refused: C0 80 decodes to 0, which needs one byte, not two.
    if (code < kFirstOfLength[length - 1] || code > 0x10FFFF || surrogate) return std::nullopt;
    return Character{code, length};
}

Character DecodeCodePage1252(char byte) {
    // All other bytes are their own code points.
    constexpr std::u32string_view kFrom0x80 = U"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
    static_assert(kFrom0x80.size() == 0x20);
    const char32_t code = static_cast<unsigned char>(byte);
    return {code >= 0x80 && code < 0xA0 ? kFrom0x80[code - 0x80] : code, 1};
}

bool AllowedInXml(char32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= ' ' && code != 0xFFFE && code != 0xFFFF);
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr unsigned kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    // The table starts with 0, so the countdown stops there at the latest. U+20AC ends with 2 and
    // becomes E2 82 AC.
    int trailBytes = kMaxLength - 1;
    while (code < kFirstOfLength[trailBytes]) --trailBytes;
    text += static_cast<char>(kLeadMarks[trailBytes] | code >> (kBitsPerTrailByte * trailBytes));
    while (trailBytes-- > 0)
        text += static_cast<char>(kTrailMark | (code >> (kBitsPerTrailByte * trailBytes) & kTrailBits));
}

}  // namespace

std::string XmlSafeText(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        // Only one byte falls back, and the next is tried as UTF-8 again: E9 74 becomes é and t.
        const Character next = DecodeUtf8(bytes).value_or(DecodeCodePage1252(bytes.front()));
        AppendUtf8(text, AllowedInXml(next.code) ? next.code : kReplacement);
        bytes.remove_prefix(next.length);
    }
    return text;
}

}  // namespace qel

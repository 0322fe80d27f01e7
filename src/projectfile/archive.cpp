/*
 * Turns fields into little-endian bytes or back, depending on how the archive was constructed.
 * When reading, Take removes bytes from the front of m_rest until Require sets m_damaged, after
 * which it hands out nothing. When writing, bytes are added to m_written and Require has no
 * effect. Plain fields carry no marks, so both directions must make the same calls in the same
 * order, with the version set before the first call that depends on it.
 */
#include "projectfile/archive.h"

#include <bit>
#include <climits>

#include "platform/text.h"

namespace qel {
namespace {

constexpr int kFirstVersionWithTags = 515;
constexpr int kFirstVersionWithCountedTexts = 531;

std::string_view UpToNul(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

}  // namespace

void Archive::Require(bool condition) {
    if (m_reading && !condition) m_damaged = true;
}

std::optional<std::string_view> Archive::Take(size_t size) {
    Require(size <= m_rest.size());
    if (m_damaged) return std::nullopt;
    const std::string_view bytes = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return bytes;
}

// Writing pads with NUL bytes or cuts to `size`: at 20 bytes, a name of 5 gets 15 NULs and one of
// 25 loses its last 5.
void Archive::Bytes(std::string& bytes, size_t size) {
    if (!m_reading) {
        const size_t end = m_written.size() + size;
        m_written.append(bytes).resize(end, '\0');
    } else if (const auto taken = Take(size)) {
        bytes = *taken;
    }
}

template <class Unsigned>
void Archive::LittleEndian(Unsigned& value) {
    if (!m_reading) {
        for (size_t i = 0; i < sizeof value; ++i) m_written.push_back(static_cast<char>(value >> (i * CHAR_BIT)));
    } else if (const auto bytes = Take(sizeof value)) {
        value = 0;
        for (size_t i = 0; i < sizeof value; ++i) {
            // The step through unsigned char keeps a byte above 127 from being sign-extended over
            // the higher ones. As an example of the order, 542 is stored as 1E 02 00 00.
            value |= Unsigned{static_cast<unsigned char>((*bytes)[i])} << (i * CHAR_BIT);
        }
    }
}

void Archive::Field(std::uint32_t& value) {
    LittleEndian(value);
}

void Archive::Field(int& value) {
    auto bits = std::bit_cast<std::uint32_t>(value);
    LittleEndian(bits);
    value = std::bit_cast<int>(bits);
}

void Archive::Field(double& value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    LittleEndian(bits);
    value = std::bit_cast<double>(bits);
}

void Archive::Field(bool& flag) {
    int number = flag ? 1 : 0;
    Field(number);
    flag = number != 0;
}

std::optional<int> Archive::Peek() const {
    // Reads from a second archive over the same bytes, so neither the position nor any damage
    // carries over to this one.
    Archive ahead(m_rest);
    int value = 0;
    ahead(value);
    return ahead.IsDamaged() ? std::nullopt : std::optional(value);
}

size_t Archive::Count(size_t size) {
    int count = static_cast<int>(size);
    Field(count);
    // Holding the count to the bytes left keeps a damaged number from asking for a huge text or
    // list.
    Require(count >= 0 && static_cast<size_t>(count) <= m_rest.size());
    return m_damaged ? 0 : count;
}

void Archive::CountedBytes(std::string& bytes) {
    Bytes(bytes, Count(bytes.size()));
}

void Archive::CountedText(std::string& text) {
    CountedBytes(text);
    if (m_reading) text.resize(UpToNul(text).size());
}

void Archive::FixedText(std::string& text, size_t width, Trimmed trimmed) {
    if (!m_reading) {
        Bytes(text, width);
    } else if (const auto field = Take(width)) {
        const std::string_view whole = UpToNul(*field);
        text = trimmed == Trimmed::Both ? Trim(whole) : trimmed == Trimmed::Left ? TrimLeft(whole) : whole;
    }
}

void Archive::Text(std::string& text, size_t width, Trimmed trimmed) {
    if (Since(kFirstVersionWithCountedTexts)) {
        CountedText(text);
    } else {
        FixedText(text, width, trimmed);
    }
}

void Archive::Tag(std::string_view tag) {
    std::string found(tag);
    Bytes(found, tag.size());
    Require(found == tag);
    // The view is kept without a copy of its characters, so they must outlive the archive, as a
    // literal does. After earlier damage `found` still equals the tag, hence the test of
    // m_damaged.
    if (m_damaged && m_missedTag.empty()) m_missedTag = tag;
}

// A file older than the section gives false with no bytes taken. From `firstVersion` up to version
// 514 the fields follow without a tag.
bool Archive::Section(std::string_view tag, int firstVersion) {
    if (Before(firstVersion)) return false;
    if (Since(kFirstVersionWithTags)) Tag(tag);
    return !m_damaged;
}

}  // namespace qel

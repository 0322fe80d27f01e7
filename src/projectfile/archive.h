// The bytes of a packed project file. An archive either reads or writes, so one function describes a section for both.
#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

constexpr int kOldestFileVersion = 210;
constexpr int kFirstVersionWithClimate = 530;
constexpr int kCurrentFileVersion = 542;

/// The white space that a text loses when it is read from a field of fixed width.
enum class Trimmed { None, Left, Both };

/// Writing never changes a field. Reading never passes the end: a short read or an impossible value marks the archive
/// as damaged, and from then on no field changes and every list is empty.
class Archive {
public:
    /// For writing.
    Archive() = default;

    /// For reading. The bytes must outlive the archive.
    explicit Archive(std::string_view bytes) : m_reading(true), m_rest(bytes) {}

    bool IsReading() const { return m_reading; }
    const std::string& Written() const { return m_written; }

    void SetVersion(int version) { m_version = version; }
    bool Since(int version) const { return m_version >= version; }
    bool Before(int version) const { return m_version < version; }

    bool IsDamaged() const { return m_damaged; }

    /// Marks a file that is being read as damaged unless the condition holds.
    void Require(bool condition);

    /// Numbers, flags and ranges of them, in order: an int, a uint32_t and a bool take 4 bytes, a double 8.
    template <class... Fields>
    void operator()(Fields&&... fields) {
        (Field(fields), ...);
    }

    /// A code that is kept whatever its value, since those who use it can deal with any.
    template <class Enum>
    void AnyCode(Enum& code) {
        int number = static_cast<int>(code);
        Field(number);
        code = static_cast<Enum>(number);
    }

    /// A code from 0 to `last`. Any other is damage, unless it has a meaning, which `otherwise` then gives.
    template <class Enum>
    void Code(Enum& code, Enum last, std::optional<std::type_identity_t<Enum>> otherwise = std::nullopt) {
        int number = static_cast<int>(code);
        Field(number);
        const bool known = number >= 0 && number <= static_cast<int>(last);
        Require(known || otherwise);
        if (m_reading && !m_damaged) code = known ? static_cast<Enum>(number) : otherwise.value_or(code);
    }

    /// Fields that are written as zero and passed over.
    template <class Number>
    void Reserved(size_t count = 1) {
        std::string zeros(count * sizeof(Number), '\0');
        Bytes(zeros, zeros.size());
    }

    /// A field of `width` bytes in older files, and a counted text in newer ones.
    void Text(std::string& text, size_t width = kNameWidth, Trimmed trimmed = Trimmed::Left);
    void TrimmedName(std::string& text) { Text(text, kNameWidth, Trimmed::Both); }

    // Both end at their first NUL byte.
    void FixedText(std::string& text, size_t width, Trimmed trimmed = Trimmed::Left);
    void CountedText(std::string& text);

    /// A length, and that many bytes of any value.
    void CountedBytes(std::string& bytes);

    /// The number of records or bytes that follow: `size` when writing, and never more than is left when reading.
    size_t Count(size_t size);

    /// A count and the records. Reading replaces the list, and leaves an unfinished record out.
    template <class Record, class Transfer>
    void List(std::vector<Record>& records, Transfer transfer) {
        const size_t count = Count(records.size());
        if (!m_reading) {
            for (Record& record : records) transfer(*this, record);
            return;
        }
        records.clear();
        while (records.size() < count && !m_damaged) {
            Record record{};
            transfer(*this, record);
            if (!m_damaged) records.push_back(std::move(record));
        }
    }

    /// The next int of a file that is being read, which stays unread.
    std::optional<int> Peek() const;

    /// Opens a section that files have had since `firstVersion`, and tells whether its fields follow.
    bool Section(std::string_view tag, int firstVersion = kOldestFileVersion);

    /// Fixed text that shows that the reader is still in step with the file.
    void Tag(std::string_view tag);

    /// The first tag that was not found, be it wrong or behind some damage; empty when there is none.
    std::string_view MissedTag() const { return m_missedTag; }

    static constexpr size_t kNameWidth = 20;

private:
    void Field(int& value);
    void Field(std::uint32_t& value);
    void Field(bool& flag);
    void Field(double& value);

    template <std::ranges::range Range>
    void Field(Range& range) {
        for (auto& element : range) Field(element);
    }

    template <class Unsigned>
    void LittleEndian(Unsigned& value);
    void Bytes(std::string& bytes, size_t size);
    std::optional<std::string_view> Take(size_t size);

    bool m_reading = false;
    bool m_damaged = false;
    int m_version = kCurrentFileVersion;
    std::string_view m_rest;
    std::string_view m_missedTag;
    std::string m_written;
};

}  // namespace qel

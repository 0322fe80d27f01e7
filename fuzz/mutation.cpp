/*
 * Changes fuzzed text in ways that often keep its structure whole, so that mutations get past the
 * parser. MutateText is the entry point and chooses between raw bytes, whole lines and single
 * numbers. Three of its five draws go to numbers, which are cut out of the text, changed as a
 * double or swapped for an odd spelling, and put back.
 */
#include "mutation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/numbers.h"

// Defined by libFuzzer itself: it mutates the bytes in place and returns their new size, at most
// maxSize.
extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace qel::fuzz {
namespace {

constexpr double kBoundaries[] = {0, 1, -1, 2, 7, 9, 10, 24, 53, 90, -90, 100, 180, 360, 366, 8784, -273, -273.15};
constexpr double kExtremes[] = {1e-9,  1e-30,  1e-300,       5e-324,        1e9,      1e30,      1e154,
                                1e308, -1e308, 2147483647.0, -2147483648.0, INFINITY, -INFINITY, NAN};
constexpr double kFactors[] = {-1, 0.001, 0.1, 0.5, 0.99, 1.01, 2, 10, 1000};
// These are spellings that formatting a double would not produce, so they go into the text
// directly.
constexpr const char* kOddNumbers[] = {"", "1e999", "-1e999", "-0", "0,5", "+1", "0x10", "1e", "99999999999999999999"};

void MutateSomeNumber(std::string& text, Random& random) {
    constexpr const char* kNumberCharacters = "0123456789+-.,e";
    const size_t digit = text.find_first_of("0123456789", random.Below(text.size()));
    if (digit == std::string::npos) return;
    // For a number at the very start the search gives npos, and adding 1 wraps it to 0. At the end
    // of the text the length comes out too large, which substr and replace cut to what is there.
    const size_t start = text.find_last_not_of(kNumberCharacters, digit) + 1;
    const size_t length = text.find_first_not_of(kNumberCharacters, digit) - start;
    text.replace(start, length, MutateNumber(text.substr(start, length), random));
}

void DropOrRepeatLine(std::string& text, Random& random) {
    const size_t start = text.rfind('\n', random.Below(text.size())) + 1;
    // A last line without a line end gets a length one too long, which erase and substr cut short.
    const size_t length = std::min(text.find('\n', start), text.size()) - start + 1;
    random.OneIn(2) ? text.erase(start, length) : text.insert(start, text.substr(start, length));
}

}  // namespace

double MutateNumber(double value, Random& random) {
    switch (random.Below(4)) {
        case 0: return random.Pick(kBoundaries);
        case 1: return random.Pick(kExtremes);
        case 2: return value * random.Pick(kFactors);
        // A draw of 0 takes 20 off the value and a draw of 40 adds 20.
        default: return value + static_cast<double>(random.Below(41)) - 20;
    }
}

std::string MutateNumber(const std::string& text, Random& random) {
    if (random.OneIn(8)) return random.Pick(kOddNumbers);
    NumberBuffer buffer;
    return std::string(FormatDouble(MutateNumber(TextToDouble(text), random), buffer));
}

void MutateBytes(std::string& bytes) {
    constexpr size_t kRoomToGrow = 256;
    const size_t size = bytes.size();
    // The string must already have the room that the mutation may grow into; the second resize
    // cuts it to the size that was used.
    bytes.resize(size + kRoomToGrow);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

void MutateText(std::string& text, Random& random) {
    switch (random.Below(5)) {
        case 0: return MutateBytes(text);
        case 1: return DropOrRepeatLine(text, random);
        default: return MutateSomeNumber(text, random);
    }
}

}  // namespace qel::fuzz

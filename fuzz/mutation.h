// Mutations that need no knowledge of a particular format.
#pragma once

#include <iterator>
#include <random>
#include <string>

namespace qel::fuzz {

class Random {
public:
    explicit Random(unsigned seed) : m_engine(seed) {}

    /// From 0 to count - 1; 0 when there is nothing to choose from.
    size_t Below(size_t count) { return count == 0 ? 0 : m_engine() % count; }
    bool OneIn(size_t count) { return Below(count) == 0; }

    /// From a range that is not empty.
    auto& Pick(auto& range) { return *std::next(std::begin(range), Below(std::size(range))); }

private:
    std::mt19937 m_engine;
};

/// A value near this one, a multiple of it, or one that programs tend to get wrong. May be infinite or NaN.
double MutateNumber(double value, Random& random);

/// The same for a number in a text, which may also become something that only looks like one.
std::string MutateNumber(const std::string& text, Random& random);

/// libFuzzer's own mutations.
void MutateBytes(std::string& bytes);

/// Changes a number, or drops or repeats a line, or mutates the bytes.
void MutateText(std::string& text, Random& random);

}  // namespace qel::fuzz

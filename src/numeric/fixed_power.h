#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace qel {

/// x to one fixed power between 0 and 1: as exact as std::pow but for the last digit, and several times as fast.
/// With x = 2^e · centre · (1 + r), the first two powers come from tables and the third from its binomial series.
class FixedPower {
public:
    explicit FixedPower(double exponent) : m_exponent(exponent) {
        for (size_t i = 0; i < kOctaves; ++i) {
            m_octavePowers[i] = std::pow(std::ldexp(1, static_cast<int>(i) + kLowestOctave), exponent);
        }
        for (size_t i = 0; i < kSteps; ++i) {
            const double centre = 1 + (static_cast<double>(i) + 0.5) / kSteps;
            m_steps[i] = {1 / centre, std::pow(centre, exponent)};
        }
        for (size_t i = 1; i < m_series.size(); ++i) {
            const auto term = static_cast<double>(i);
            m_series[i] = m_series[i - 1] * (exponent - term + 1) / term;
        }
    }

    double operator()(double x) const {
        const auto bits = std::bit_cast<uint64_t>(x);
        const uint64_t octave = (bits >> kFractionBits) - (kExponentBias + kLowestOctave);
        if (octave >= kOctaves) return std::pow(x, m_exponent);
        const uint64_t fraction = bits & ((uint64_t{1} << kFractionBits) - 1);
        const Step& step = m_steps[fraction >> (kFractionBits - kStepBits)];
        const double r = std::bit_cast<double>(fraction | std::bit_cast<uint64_t>(1.0)) * step.inverseCentre - 1;
        const auto& c = m_series;
        return m_octavePowers[octave] * step.centrePower *
               (1 + r * (c[1] + r * (c[2] + r * (c[3] + r * (c[4] + r * c[5])))));
    }

private:
    static constexpr int kFractionBits = 52;
    static constexpr int kExponentBias = 1023;
    static constexpr int kLowestOctave = -32;
    static constexpr size_t kOctaves = 64;
    static constexpr int kStepBits = 7;
    static constexpr size_t kSteps = size_t{1} << kStepBits;

    struct Step {
        double inverseCentre, centrePower;
    };

    double m_exponent;
    std::array<double, kOctaves> m_octavePowers{};
    std::array<Step, kSteps> m_steps{};
    std::array<double, 6> m_series{1};
};

}  // namespace qel

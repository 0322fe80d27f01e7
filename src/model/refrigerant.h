#pragma once

#include <array>
#include <string>
#include <vector>

namespace qel {

constexpr int kMaxAxisPoints = 9;

/// Ascending temperatures, °C.
struct TemperatureAxis {
    int m_count = 0;
    std::array<double, kMaxAxisPoints> m_temperatures{};
};

/// Indexed [evaporating temperature][condensing temperature].
using PerformanceTable = std::array<std::array<double, kMaxAxisPoints>, kMaxAxisPoints>;

/// A refrigerant's performance with a compressor of one efficiency.
struct CColdmediadata2 {
    double m_rating = 0;
    PerformanceTable m_condenserQ{};   ///< kW of condenser heat
    PerformanceTable m_compressorQ{};  ///< kW of compressor power
    PerformanceTable m_hotGasQ{};      ///< kW of hot-gas heat
    PerformanceTable m_hotGasT{};      ///< °C of the hot gas
};

/// A refrigerant.
struct CColdmediadata1 {
    std::string m_name;
    TemperatureAxis m_condenserAxis;
    TemperatureAxis m_evaporationAxis;
    std::vector<CColdmediadata2> m_ratings;  ///< by ascending rating
    int m_efficiencyCount = 0;               ///< how many of them were read from a file
};

}  // namespace qel

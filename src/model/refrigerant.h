#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qel {

constexpr int kMaxAxisPoints = 9;

/// Ascending temperatures, °C.
struct TemperatureAxis {
    int m_count = 0;
    std::array<double, kMaxAxisPoints> m_temperatures{};

    double operator[](int index) const { return m_temperatures[index]; }
};

/// A place on an axis, `share` of the way from point `interval` to the next.
struct AxisPosition {
    int interval = 0;
    double share = 0;
};

/// The first interval with lower end <= temperature < upper end.
std::optional<AxisPosition> FindInterval(const TemperatureAxis& axis, double temperature);

/// The first interval of some width with lower end <= temperature <= upper end.
std::optional<AxisPosition> FindClosedInterval(const TemperatureAxis& axis, double temperature);

/// Indexed [evaporating temperature][condensing temperature].
using PerformanceTable = std::array<std::array<double, kMaxAxisPoints>, kMaxAxisPoints>;

/// Bilinear between the four corners of a cell; a share outside 0 to 1 extrapolates.
double Interpolate(const PerformanceTable& table, AxisPosition evaporating, AxisPosition condensing);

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

/// The refrigerant for heat pumps that come without one.
CColdmediadata1 BuiltInRefrigerant(const std::string& name);

}  // namespace qel

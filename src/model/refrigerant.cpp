/*
 * Finds the place of a temperature on an axis and reads tables at such places. Interpolate does
 * not check them, so the point after the interval must exist.
 */
#include "model/refrigerant.h"

#include "numeric/interpolation.h"

namespace qel {
namespace {

AxisPosition PositionIn(const TemperatureAxis& axis, int interval, double temperature) {
    return {interval, (temperature - axis[interval]) / (axis[interval + 1] - axis[interval])};
}

}  // namespace

std::optional<AxisPosition> FindInterval(const TemperatureAxis& axis, double temperature) {
    for (int i = 0; i + 1 < axis.m_count; ++i) {
        // A temperature on an inner point belongs to the interval above it, with share 0; the last
        // point belongs to none.
        if (axis[i] <= temperature && temperature < axis[i + 1]) return PositionIn(axis, i, temperature);
    }
    return std::nullopt;
}

std::optional<AxisPosition> FindClosedInterval(const TemperatureAxis& axis, double temperature) {
    for (int i = 0; i + 1 < axis.m_count; ++i) {
        // Intervals without width are skipped, as PositionIn would divide by 0.
        if (axis[i] < axis[i + 1] && axis[i] <= temperature && temperature <= axis[i + 1]) {
            return PositionIn(axis, i, temperature);
        }
    }
    return std::nullopt;
}

double Interpolate(const PerformanceTable& table, AxisPosition evaporating, AxisPosition condensing) {
    const auto alongRow = [&](int row) {
        return Lerp(table[row][condensing.interval], table[row][condensing.interval + 1], condensing.share);
    };
    return Lerp(alongRow(evaporating.interval), alongRow(evaporating.interval + 1), evaporating.share);
}

}  // namespace qel

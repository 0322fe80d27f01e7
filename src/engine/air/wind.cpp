#include "engine/air/wind.h"

#include <algorithm>
#include <span>

#include "numeric/angles.h"
#include "numeric/interpolation.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// The form factors begin with this many facade angles, and the roof follows.
constexpr size_t kFacadeAngles = kWindFormFactorCount - 1;

/// Interpolates by the angle between the wind and the facade's normal; 0 where the table does not reach. Each segment
/// extends a little beyond its ends, and the later one holds where two overlap.
double FacadeFactor(std::span<const CFormfaktData> factors, double angle) {
    constexpr double kOverlap = 1;  // degrees
    for (size_t i = kFacadeAngles - 1; i > 0; --i) {
        const Line segment{factors[i - 1].m_angle, factors[i - 1].m_factor, factors[i].m_angle, factors[i].m_factor};
        if (angle >= segment.x0 - kOverlap && angle < segment.x1 + kOverlap) {
            return segment.x0 == segment.x1 ? segment.y1 : segment.At(angle);
        }
    }
    return 0;
}

}  // namespace

double WindSectorFactor(const Site& site, double windDirection) {
    constexpr double kSectorWidth = kFullCircle / static_cast<int>(kDirectionCount);
    const double sector = WithinOneTurn(windDirection - kHalfCircle + kSectorWidth / 2) / kSectorWidth;
    const bool known = sector >= 0 && sector <= static_cast<int>(kDirectionCount);
    return known ? ShareFromPercent(site.m_windVelocityByDirection[static_cast<size_t>(sector) % kDirectionCount]) : 1;
}

double WindPressureCoefficient(const Site& site, const Placement& placement, double windDirection) {
    const auto& factors = site.m_windFormFactors;
    if (factors.size() < kWindFormFactorCount) return 0;

    // A seventh factor, if there is one, stands for the other level surfaces; otherwise the roof's does.
    const double level = factors.back().m_factor;
    if (placement.m_boundaryType == BoundaryType::Roof) return factors[kFacadeAngles].m_factor;
    if (placement.m_boundaryType == BoundaryType::Floor) return level;
    if (!IsFacade(placement.m_boundaryType)) return 0;

    const double facing = Degrees(placement.m_orientation.azimuth) + kHalfCircle;
    const double turn = WithinOneTurn(windDirection - facing);
    return Lerp(level, FacadeFactor(factors, std::min(turn, kFullCircle - turn)),
                placement.m_orientation.tilt / (kPi / 2));
}

}  // namespace qel

/*
 * Builds a machine's tables by mixing two ratings of its refrigerant. The wanted COP at the design
 * temperatures fixes the mixing share, and the wanted heat then fixes the scale, in that order
 * because the scale is read from the finished mix. The axes are cut to the machine's limits, and
 * each point left remembers its place on the full axis, where the tables are read again.
 */
#include "model/rating/refrigerant_blend.h"

#include <cmath>

#include "numeric/interpolation.h"

namespace qel {
namespace {

/// A machine's axis, and where each of its points lies on the refrigerant's.
struct CutAxis {
    TemperatureAxis axis;
    std::array<AxisPosition, kMaxAxisPoints> positions{};

    void Append(double temperature, AxisPosition position) {
        positions[axis.m_count] = position;
        axis.m_temperatures[axis.m_count++] = temperature;
    }

    void AppendPointOf(const TemperatureAxis& whole, int point) {
        // Interpolate also reads the point after the interval's start, and the last point has
        // none. So a point counts as the end of the interval before it: point 3 becomes interval
        // 2, share 1.
        Append(whole[point], point == 0 ? AxisPosition{0, 0} : AxisPosition{point - 1, 1});
    }

    /// A limit that is inserted always replaces at least one point, so the axis cannot overflow.
    void AppendIfBetweenPoints(const TemperatureAxis& whole, double limit) {
        const auto position = FindInterval(whole, limit);
        // A limit that falls on a point has share 0 and is left out here, as the cuts copy that
        // point themselves.
        if (position && limit > whole[position->interval]) Append(limit, *position);
    }
};

CutAxis CutBelow(const TemperatureAxis& whole, double lowest) {
    CutAxis cut;
    // The limit goes in first to keep the axis ascending: -20, -10, 0 cut at -15 gives -15, -10,
    // 0, with -15 at interval 0, share 0.5.
    cut.AppendIfBetweenPoints(whole, lowest);
    for (int i = 0; i < whole.m_count && cut.axis.m_count < kMaxAxisPoints; ++i) {
        if (whole[i] >= lowest) cut.AppendPointOf(whole, i);
    }
    return cut;
}

CutAxis CutAbove(const TemperatureAxis& whole, double highest) {
    CutAxis cut;
    for (int i = 0; i < whole.m_count; ++i) {
        if (whole[i] <= highest) cut.AppendPointOf(whole, i);
    }
    if (highest < whole[0]) {
        cut.Append(highest, {});  // a single point: the machine can never run
    } else if (cut.axis.m_count < kMaxAxisPoints) {
        cut.AppendIfBetweenPoints(whole, highest);
    }
    return cut;
}

/// Two ratings mixed; a share outside 0 to 1 stands for a compressor worse or better than either.
struct Blend {
    const CColdmediadata2& first;
    const CColdmediadata2& second;
    double share = 0;

    double At(PerformanceTable CColdmediadata2::*table, AxisPosition evaporating, AxisPosition condensing) const {
        return Lerp(Interpolate(first.*table, evaporating, condensing),
                    Interpolate(second.*table, evaporating, condensing), share);
    }
};

/// The share of the second rating at which condenser heat / compressor power is `cop`.
double ShareForCop(const Blend& blend, AxisPosition evaporating, AxisPosition condensing, double cop) {
    // Linear in the share, and 0 at the wanted COP. For COP 4, ratings giving 10 kW from 4 kW and
    // from 2 kW have surpluses -6 and 2, so the share is -6 / -8 = 0.75 and the mixed power 2.5
    // kW.
    const auto surplus = [&](const CColdmediadata2& rating) {
        return Interpolate(rating.m_condenserQ, evaporating, condensing) -
               cop * Interpolate(rating.m_compressorQ, evaporating, condensing);
    };
    return surplus(blend.first) / (surplus(blend.first) - surplus(blend.second));
}

MachineTables Tabulate(const Blend& blend, double scale, const CutAxis& evaporating, const CutAxis& condensing) {
    MachineTables tables{.rating = Lerp(blend.first.m_rating, blend.second.m_rating, blend.share),
                         .evaporating = evaporating.axis,
                         .condensing = condensing.axis};
    for (int j = 0; j < evaporating.axis.m_count; ++j) {
        for (int i = 0; i < condensing.axis.m_count; ++i) {
            const auto blended = [&](auto table) {
                return blend.At(table, evaporating.positions[j], condensing.positions[i]);
            };
            tables.condenserHeat[j][i] = scale * blended(&CColdmediadata2::m_condenserQ);
            tables.compressorPower[j][i] = scale * blended(&CColdmediadata2::m_compressorQ);
            tables.evaporatorHeat[j][i] = tables.condenserHeat[j][i] - tables.compressorPower[j][i];
            tables.hotGasHeat[j][i] = scale * blended(&CColdmediadata2::m_hotGasQ);
            // Not scaled, since a temperature does not grow with the machine's size.
            tables.hotGasTemperature[j][i] = blended(&CColdmediadata2::m_hotGasT);
        }
    }
    return tables;
}

}  // namespace

bool Covers(const CColdmediadata1& refrigerant, const DesignPoint& design) {
    return FindInterval(refrigerant.m_evaporationAxis, design.evaporatingTemperature) &&
           FindInterval(refrigerant.m_condenserAxis, design.condensingTemperature);
}

std::optional<MachineTables> BlendRatings(const CColdmediadata1& refrigerant, const DesignPoint& design) {
    const auto evaporating = FindInterval(refrigerant.m_evaporationAxis, design.evaporatingTemperature);
    const auto condensing = FindInterval(refrigerant.m_condenserAxis, design.condensingTemperature);
    if (!evaporating || !condensing || refrigerant.m_ratings.size() < 2) return std::nullopt;
    // Must precede the power test, so that a machine with neither heat nor power gets empty tables
    // instead of no result.
    if (design.condenserHeat == 0) return MachineTables{};
    if (design.compressorPower <= 0) return std::nullopt;

    Blend blend{refrigerant.m_ratings[0], refrigerant.m_ratings[1]};
    blend.share = ShareForCop(blend, *evaporating, *condensing, design.condenserHeat / design.compressorPower);
    // Also turns kW into W: 8000 W from a mix of 10 kW gives 800, and 2.5 kW of power becomes 2000
    // W.
    const double scale = design.condenserHeat / blend.At(&CColdmediadata2::m_condenserQ, *evaporating, *condensing);
    // Equal surpluses divide the share by 0, and a mix without heat does so to the scale; isnormal
    // rejects the outcome of both.
    if (design.condenserHeat < 0 || !std::isnormal(scale)) return std::nullopt;

    return Tabulate(blend, scale, CutBelow(refrigerant.m_evaporationAxis, design.lowestEvaporatingTemperature),
                    CutAbove(refrigerant.m_condenserAxis, design.highestCondensingTemperature));
}

}  // namespace qel

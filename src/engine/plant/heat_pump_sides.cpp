/*
 * Places what a heat source gives and what the heated water takes on the temperature axes of a
 * unit's tables, and finds the speeds at which the two meet. SourceSideOf and SinkSideOf describe
 * one side each, as a single temperature or as heat values per axis point. FeasibleSpeed picks one
 * of three searches by the form of the two sides and pulls the speed into the range found. Nothing
 * is kept between calls, so a side that depends on speed must be made anew when the speed changes.
 */
#include "engine/plant/heat_pump_sides.h"

#include <algorithm>
#include <cmath>

#include "engine/solar/boundary_temperatures.h"
#include "numeric/interpolation.h"
#include "numeric/moist_air.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// °C while no heat is drawn.
double UndisturbedTemperature(HeatSource source, const Climate& climate, const CurrentHour& now) {
    constexpr double kRockBelowAnnualMean = 2;  // K
    constexpr GroundResponse kSoil{.lag = 76, .damping = 0.55};
    constexpr GroundResponse kSea{.lag = 76, .damping = 0.45};
    switch (source) {
        case HeatSource::Rock: return climate.m_annualMeanOutdoorTemperature - kRockBelowAnnualMean;
        case HeatSource::Soil: return GroundTemperature(climate, kSoil, now.m_day, now.m_hour);
        case HeatSource::Sea: return std::max(0.0, GroundTemperature(climate, kSea, now.m_day, now.m_hour));
        default: return now.m_outdoorTemperature;
    }
}

/// The share of the time that goes to melting `frost` g/kg, with room air cooled to 5 °C as the heat source.
double FrostShare(const PlantConditions& conditions, double frost) {
    constexpr double kDefrostTemperature = 5;  // °C
    const double thawingHeat = (conditions.exhaustMoisture - SaturationMoisture(kDefrostTemperature)) * kLatentHeat +
                               (conditions.exhaustTemperature - kDefrostTemperature) * kAirSpecificHeat;
    // Melting time per unit of running time, which the next line turns into a share of both
    // together: 0.25 gives 0.25 / 1.25 = 0.2. Negative frost, from air too dry to condense, counts
    // as none.
    const double ratio = RatioOrZero(std::max(0.0, frost) * kFusionHeat, thawingHeat);
    return ratio / (1 + ratio);
}

SourceSide ExhaustAirSide(const PlantConditions& conditions, const CHeatpumpData2& type, double airFlow, double speed) {
    constexpr double kBypassShare = 0.06;  // of the air, which passes the evaporator uncooled
    const double massFlow = airFlow * kNominalAirDensity / kSecondsPerHour;
    const double dewPoint = DewPointFromMoisture(conditions.exhaustMoisture);

    SourceSide side{.isExhaustAir = true};
    for (int j = 0; j < type.m_sourceAxis.m_count; ++j) {
        // The air leaves warmer than it evaporates at this axis point, and more so at higher
        // speed: −10 °C with a difference of 8 K, an offset of 1 K and half speed gives −10 + 4 +
        // 1 = −5 °C.
        double leaving =
            type.m_sourceAxis[j] + type.m_evaporatorTemperatureDifference * speed + type.m_evaporatorOffset;
        if (type.m_quotasGiven) leaving = Lerp(leaving, conditions.exhaustTemperature, kBypassShare);
        const double condensate = conditions.exhaustMoisture - SaturationMoisture(leaving);  // g/kg

        double heat = (conditions.exhaustTemperature - leaving) * kAirSpecificHeat;  // J/kg
        // Above the dew point nothing condenses and the moisture difference is negative, so it
        // must not count as latent heat.
        if (leaving < dewPoint) heat += condensate * kLatentHeat;
        if (leaving < 0) {
            heat += condensate * kFusionHeat;
            side.frostShare[j] = FrostShare(conditions, condensate);
        }
        side.airHeat[j] = heat * massFlow;
    }
    return side;
}

/// Starts out empty, with a lowest speed above any real one.
struct SpeedRange {
    double lowest = 2;
    double highest = 0;

    void Include(double speed) {
        lowest = std::min(lowest, speed);
        highest = std::max(highest, speed);
    }
};

/// The speeds at which the evaporator takes just what the air gives, at a set condensing temperature.
SpeedRange SpeedsByAir(const CHeatpumpData2& type, const SourceSide& source, double condensing, double speed) {
    SpeedRange range;
    for (int i = 0; i + 1 < type.m_sinkAxis.m_count; ++i) {
        // Outside the axis no column matches and the range stays empty. A temperature right on an
        // inner axis point matches two intervals, so both columns count.
        if (condensing < type.m_sinkAxis[i] || condensing > type.m_sinkAxis[i + 1]) continue;
        for (int j = 0; j < type.m_sourceAxis.m_count; ++j) {
            const double taken = speed * type.m_evaporatorTable[j][i];
            if (taken > 0) range.Include(source.airHeat[j] / taken);
        }
    }
    return range;
}

/// The speeds at which the condenser gives just what the water takes, at a set evaporating temperature. Only the
/// inner points of the sink axis count, which keeps the operating point clear of the table's ends.
SpeedRange SpeedsByWater(const CHeatpumpData2& type, const SourceSide& source, const SinkSide& sink) {
    SpeedRange range;
    const auto position = FindClosedInterval(type.m_sourceAxis, source.evaporatingTemperature);
    if (!position) return range;
    for (int i = 0; i + 1 < type.m_sinkAxis.m_count; ++i) {
        // The evaporating temperature lies between two table rows, so both are tried. The outdoor
        // loss comes off first, since only the rest reaches the indoor water.
        const double weakest = type.m_condenserTable[position->interval][i + 1] - source.outdoorCircuitLoss;
        const double strongest = type.m_condenserTable[position->interval + 1][i + 1] - source.outdoorCircuitLoss;
        if (weakest <= 0 || strongest <= 0) continue;
        const auto [slower, faster] = std::minmax({sink.waterHeat[i] / weakest, sink.waterHeat[i + 1] / strongest});
        // Include would widen the range to all speeds; this trims it at both ends. Pairs of 0.2
        // and 0.4, 0.5 and 0.7, 0.8 and 1.0 give 0.4 to 0.8 rather than 0.2 to 1.0.
        range.highest = std::max(range.highest, slower);
        range.lowest = std::min(range.lowest, faster);
    }
    return range;
}

/// The speeds at which both sides balance at once, sought along the lines of the table's grid.
SpeedRange SpeedsByAirAndWater(const CHeatpumpData2& type, const SourceSide& source, const SinkSide& sink) {
    struct GridPoint {
        bool runs = false;
        double speedByWater = 0;
        double speedByAir = 0;
    };
    const auto pointAt = [&](int j, int i) {
        const double condenser = type.m_condenserTable[j][i];
        const double evaporator = type.m_evaporatorTable[j][i];
        return GridPoint{condenser > 0 && evaporator > 0, RatioOrZero(sink.waterHeat[i], condenser),
                         RatioOrZero(source.airHeat[j], evaporator)};
    };

    SpeedRange range;
    const auto searchBetween = [&range](const GridPoint& a, const GridPoint& b) {
        const double gapA = a.speedByWater - a.speedByAir;
        const double gapB = b.speedByWater - b.speedByAir;
        // When the gap changes sign, both speeds agree somewhere between the points. Speeds of 0.6
        // and 0.9 by water against 0.4 and 1.0 by air give gaps of 0.2 and −0.1, so they cross 2/3
        // of the way along, at 0.8. Two gaps of 0 would divide by zero and are left out.
        if (a.runs && b.runs && gapA * gapB <= 0 && gapA != gapB) {
            range.Include(Lerp(a.speedByWater, b.speedByWater, gapA / (gapA - gapB)));
        }
    };
    std::array<GridPoint, kMaxAxisPoints> row;  // up to i the current row, from there on the one before
    for (int j = 0; j < type.m_sourceAxis.m_count; ++j) {
        for (int i = 0; i < type.m_sinkAxis.m_count; ++i) {
            const GridPoint point = pointAt(j, i);
            // Has to come before row[i] is overwritten, while it still holds the point from the
            // previous source row; row[i - 1] is already from this one.
            if (j > 0) searchBetween(row[i], point);
            if (i > 0) searchBetween(row[i - 1], point);
            row[i] = point;
        }
    }
    return range;
}

SpeedRange BalancingSpeeds(const CHeatpumpData2& type, const SourceSide& source, const SinkSide& sink, double speed) {
    if (source.isExhaustAir && sink.hasFlow) return SpeedsByAirAndWater(type, source, sink);
    if (source.isExhaustAir) return SpeedsByAir(type, source, sink.condensingTemperature, speed);
    return sink.hasFlow ? SpeedsByWater(type, source, sink) : SpeedRange{};
}

}  // namespace

double OutdoorCircuitLoss(const CHeatpumpData2& type, const WaterTemperatures& water, double outdoorTemperature) {
    if (type.m_energySource != HeatSource::AirToWater) return 0;
    return (water.Mean() - outdoorTemperature) * type.m_outdoorPumpLossCoefficient;
}

SourceSide SourceSideOf(const PlantConditions& conditions, const CHeatpumpData1& unit, const WaterStream& water,
                        double speed) {
    const CHeatpumpData2& type = conditions.model.TypeOf(unit);
    if (type.m_energySource == HeatSource::ExhaustAir) {
        return ExhaustAirSide(conditions, type, PercentOf(unit.m_effectShare, conditions.exhaustAirFlow), speed);
    }
    // The source cools in proportion to the load: 5 °C undisturbed, half load and a drop of 4 K
    // give 3 °C. belowRating compares this value, before the evaporator's own difference is taken
    // off.
    const double temperature = UndisturbedTemperature(type.m_energySource, conditions.model, conditions.now) -
                               conditions.loadRatio * type.m_sourceTemperatureDrop;
    return {.evaporatingTemperature =
                temperature - type.m_evaporatorTemperatureDifference * speed - type.m_evaporatorOffset,
            .belowRating = temperature < type.m_coldSideTemperature,
            .outdoorCircuitLoss = OutdoorCircuitLoss(type, water.temperatures, conditions.now.m_outdoorTemperature)};
}

SinkSide SinkSideOf(const CHeatpumpData2& type, const WaterStream& water, double speed) {
    constexpr double kAssumedWaterRise = 7;  // K at full speed
    const double entering = water.temperatures.drain;
    if (water.flow <= 0) {
        return {.condensingTemperature =
                    entering + (type.m_condenserTemperatureDifference + kAssumedWaterRise) * speed};
    }

    const double capacityFlow = water.flow * kWaterSpecificHeat;  // W/K
    // Effectiveness of an exchanger whose condensing side keeps one temperature. With 2000 W/K
    // against a capacity flow of 1000 W/K it is 0.865, so water entering at 30 °C takes about 8650
    // W at a condensing 40 °C. Axis points colder than the entering water get negative heat.
    const double effectiveness = 1 - std::exp(-type.m_condenserConductance / capacityFlow);
    SinkSide side{.hasFlow = true};
    for (int i = 0; i < type.m_sinkAxis.m_count; ++i) {
        side.waterHeat[i] = capacityFlow * effectiveness * (type.m_sinkAxis[i] - entering);
    }
    return side;
}

double FeasibleSpeed(const CHeatpumpData2& type, const SourceSide& source, const SinkSide& sink, double speed) {
    constexpr double kMargin = 0.02;
    const SpeedRange range = BalancingSpeeds(type, source, sink, speed);
    // The margin keeps the speed just inside: for a range of 0.4 to 0.8 and a small
    // m_capacityFactor, full speed becomes 0.784, while 0.3 becomes 0.408. The second test sees
    // the result of the first, so the lower end wins. That order also turns an empty range into
    // full speed, as its lowest of 2 gives min(2.04, 1) = 1.
    if (speed > range.highest) speed = std::max((1 - kMargin) * range.highest, type.m_capacityFactor);
    if (speed < range.lowest) speed = std::min((1 + kMargin) * range.lowest, 1.0);
    return speed;
}

}  // namespace qel

#include "engine/plant/heat_pump_operating_point.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "numeric/moist_air.h"

namespace qel {
namespace {

/// A cell of a type's tables, named by its coldest corner.
struct Cell {
    int source = 0;
    int sink = 0;
};

/// A place relative to a cell: 0 at its coldest corner, and 1 at the next point of each axis.
struct Place {
    double source = 0;
    double sink = 0;
};

/// A quantity that is linear in the place.
struct Plane {
    double corner = 0;
    double bySource = 0;
    double bySink = 0;

    double At(Place place) const { return corner + bySource * place.source + bySink * place.sink; }

    friend Plane operator-(const Plane& a, const Plane& b) {
        return {a.corner - b.corner, a.bySource - b.bySource, a.bySink - b.bySink};
    }
};

/// Through the cell's coldest corner and its two neighbours.
Plane PlaneOf(const PerformanceTable& table, Cell cell, double scale) {
    const double corner = table[cell.source][cell.sink];
    return {scale * corner, scale * (table[cell.source + 1][cell.sink] - corner),
            scale * (table[cell.source][cell.sink + 1] - corner)};
}

Plane AlongSource(const AxisValues& values, Cell cell) {
    return {.corner = values[cell.source], .bySource = values[cell.source + 1] - values[cell.source]};
}

Plane AlongSink(const AxisValues& values, Cell cell) {
    return {.corner = values[cell.sink], .bySink = values[cell.sink + 1] - values[cell.sink]};
}

/// Where both planes are 0.
std::optional<Place> CommonZero(const Plane& a, const Plane& b) {
    const double determinant = a.bySource * b.bySink - a.bySink * b.bySource;
    if (!std::isnormal(determinant)) return std::nullopt;
    return Place{.source = (a.bySink * b.corner - a.corner * b.bySink) / determinant,
                 .sink = (a.corner * b.bySource - a.bySource * b.corner) / determinant};
}

/// Whether all of the machine's values are positive, and their span overlaps that from `a` to `b`.
bool Meets(std::initializer_list<double> machine, double a, double b) {
    const auto [lowest, highest] = std::minmax(machine);
    return lowest > 0 && lowest <= std::max(a, b) && highest >= std::min(a, b);
}

/// A machine at one speed between its source and its sink. As in all its tables, `j` counts along the source axis
/// and `i` along the sink axis.
struct Balance {
    const CHeatpumpData2& type;
    const SourceSide& source;
    const SinkSide& sink;
    double speed = 1;

    double Evaporator(int j, int i) const { return speed * type.m_evaporatorTable[j][i]; }
    double Condenser(int j, int i) const { return speed * type.m_condenserTable[j][i] - source.outdoorCircuitLoss; }
};

bool MayUseSinkInterval(const Balance& balance, int i) {
    const TemperatureAxis& axis = balance.type.m_sinkAxis;
    const double condensing = balance.sink.condensingTemperature;
    return axis[i] < axis[i + 1] && (balance.sink.hasFlow || (axis[i] <= condensing && condensing <= axis[i + 1]));
}

bool MayUseSourceInterval(const Balance& balance, int j) {
    const TemperatureAxis& axis = balance.type.m_sourceAxis;
    const double evaporating = balance.source.evaporatingTemperature;
    return balance.source.isExhaustAir ? axis[j] < axis[j + 1] : axis[j] <= evaporating && evaporating < axis[j + 1];
}

bool MayBalanceIn(const Balance& machine, Cell cell) {
    const auto [j, i] = cell;
    const AxisValues& air = machine.source.airHeat;
    const AxisValues& water = machine.sink.waterHeat;
    if (!machine.sink.hasFlow) {
        return machine.source.isExhaustAir
                   ? Meets({machine.Evaporator(j, i), machine.Evaporator(j + 1, i)}, air[j], air[j + 1])
                   : machine.Evaporator(j, i) > 0 && machine.Evaporator(j + 1, i) > 0;
    }
    if (!machine.source.isExhaustAir)
        return Meets({machine.Condenser(j, i), machine.Condenser(j, i + 1)}, water[i], water[i + 1]);
    return Meets({machine.Condenser(j, i), machine.Condenser(j, i + 1), machine.Condenser(j + 1, i),
                  machine.Condenser(j + 1, i + 1)},
                 water[i], water[i + 1]) &&
           Meets({machine.Evaporator(j, i), machine.Evaporator(j, i + 1), machine.Evaporator(j + 1, i),
                  machine.Evaporator(j + 1, i + 1)},
                 air[j], air[j + 1]);
}

/// Of the cells that may hold the operating point, the one with the lowest condensing temperature.
std::optional<Cell> FindOperatingCell(const Balance& balance) {
    for (int i = 0; i + 1 < balance.type.m_sinkAxis.m_count; ++i) {
        if (!MayUseSinkInterval(balance, i)) continue;
        for (int j = 0; j + 1 < balance.type.m_sourceAxis.m_count; ++j) {
            if (MayUseSourceInterval(balance, j) && MayBalanceIn(balance, {j, i})) return Cell{j, i};
        }
    }
    return std::nullopt;
}

/// The refrigerant circuit at its operating point.
struct Cycle {
    Cell cell;
    Place place;
    double evaporatingTemperature = 0;  ///< °C
    double condensingTemperature = 0;   ///< °C
    double evaporatorHeat = 0;          ///< W
    double condenserHeat = 0;           ///< W, less the loss of the outdoor circuit
};

/// Each side either sets its temperature or must exchange the same heat as the machine.
std::optional<Cycle> SolveCycle(const Balance& balance) {
    const auto cell = FindOperatingCell(balance);
    if (!cell) return std::nullopt;

    const auto& [type, source, sink, speed] = balance;
    const Plane evaporating = AlongSource(type.m_sourceAxis.m_temperatures, *cell);
    const Plane condensing = AlongSink(type.m_sinkAxis.m_temperatures, *cell);
    const Plane evaporator = PlaneOf(type.m_evaporatorTable, *cell, speed);
    const Plane condenser = PlaneOf(type.m_condenserTable, *cell, speed) - Plane{source.outdoorCircuitLoss};

    const Plane sourceMismatch = source.isExhaustAir ? evaporator - AlongSource(source.airHeat, *cell)
                                                     : evaporating - Plane{source.evaporatingTemperature};
    const Plane sinkMismatch =
        sink.hasFlow ? condenser - AlongSink(sink.waterHeat, *cell) : condensing - Plane{sink.condensingTemperature};
    const auto place = CommonZero(sourceMismatch, sinkMismatch);
    if (!place) return std::nullopt;
    return Cycle{
        *cell, *place, evaporating.At(*place), condensing.At(*place), evaporator.At(*place), condenser.At(*place)};
}

/// W that melt the frost which outdoor air leaves on an evaporator.
double DefrostLoss(double evaporatorHeat, double evaporatingTemperature, double outdoorMoisture) {
    constexpr double kFrostLimit = 5;                                // °C
    constexpr double kHeatFromAir = 5 * kAirVolumetricHeatCapacity;  // J/m³, for air cooled by 5 K
    if (evaporatingTemperature >= kFrostLimit || evaporatingTemperature >= DewPointFromMoisture(outdoorMoisture)) {
        return 0;
    }
    const double frost = outdoorMoisture - SaturationMoisture(evaporatingTemperature);
    return frost * kFusionHeat * evaporatorHeat / kHeatFromAir;
}

/// W that the compressed gas gives off before it has cooled to what hot water needs.
double HotGasHeat(const CHeatpumpData2& type, const Cycle& cycle, double speed, double hotWaterTemperature) {
    const double gasTemperature = PlaneOf(type.m_hotGasTemperatureTable, cycle.cell, 1).At(cycle.place);
    if (gasTemperature <= hotWaterTemperature || gasTemperature <= cycle.condensingTemperature) return 0;

    Plane superheat = PlaneOf(type.m_hotGasTable, cycle.cell, speed);
    superheat.corner *= speed;  // it falls off faster with the speed than the other heats
    const double lowestUseful = hotWaterTemperature + speed * type.m_condenserTemperatureDifference;
    const double usefulShare = (gasTemperature - lowestUseful) / (gasTemperature - cycle.condensingTemperature);
    return std::max(0.0, superheat.At(cycle.place) * usefulShare);
}

/// The source's fan and pump give their electricity to the source stream, where it replaces source heat.
HeatPumpDelivery WithAuxiliaries(const CHeatpumpData2& type, double heat, double sourceHeat) {
    const double netSourceHeat = sourceHeat * (1 - type.SourceAuxiliaryShare());
    return {.heat = heat, .sourceHeat = netSourceHeat, .power = heat - netSourceHeat};
}

bool GivesHeat(const HeatPumpDelivery& output) {
    return output.heat > 0 && std::isfinite(output.power);
}

}  // namespace

OperatingPoint HeatPumpSourceAndCapacity(const PlantConditions& conditions, const CHeatpumpData1& unit,
                                         const WaterStream& water, double speed) {
    const CHeatpumpData2& type = conditions.model.TypeOf(unit);
    const SourceSide source = SourceSideOf(conditions, unit, water, speed);
    const SinkSide sink = SinkSideOf(type, water, speed);
    OperatingPoint point{.speed = type.m_variableSpeed ? FeasibleSpeed(type, source, sink, speed) : speed,
                         .outdoorCircuitLoss = source.outdoorCircuitLoss,
                         .sourceBelowRating = source.belowRating};
    const auto cycle = SolveCycle({type, source, sink, point.speed});
    if (!cycle) return point;

    const double frostFree = 1 - std::clamp(AlongSource(source.frostShare, cycle->cell).At(cycle->place), 0.0, 1.0);
    const double defrost =
        type.m_energySource == HeatSource::AirToWater
            ? DefrostLoss(cycle->evaporatorHeat, cycle->evaporatingTemperature, conditions.now.m_outdoorMoisture)
            : 0;
    const HeatPumpDelivery output =
        WithAuxiliaries(type, cycle->condenserHeat * frostFree - defrost,
                        cycle->evaporatorHeat * frostFree - source.outdoorCircuitLoss - defrost);
    if (!GivesHeat(output)) return point;

    point.found = true;
    point.output = output;
    if (type.m_heatGasExchangerToHotWater) {
        point.hotGas = HotGasHeat(type, *cycle, point.speed, conditions.model.m_hotWaterTemperature);
    }
    return point;
}

HeatPumpDelivery HeatPumpTableLookup(const CHeatpumpData2& type, const CurrentHour& now, double roomTemperature,
                                     double speed) {
    const double evaporating = now.m_outdoorTemperature - speed * type.m_evaporatorTemperatureDifference;
    const auto source = FindInterval(type.m_sourceAxis, evaporating);
    const auto sink = FindInterval(type.m_sinkAxis, roomTemperature + speed * type.m_condenserTemperatureDifference);
    if (!source || !sink || evaporating < type.m_coldSideMinTemperature) return {};

    const double evaporatorHeat = speed * Interpolate(type.m_evaporatorTable, *source, *sink);
    const double condenserHeat = speed * Interpolate(type.m_condenserTable, *source, *sink);
    const double defrost = DefrostLoss(evaporatorHeat, evaporating, now.m_outdoorMoisture);
    const HeatPumpDelivery output = WithAuxiliaries(type, condenserHeat - defrost, evaporatorHeat - defrost);
    return GivesHeat(output) ? output : HeatPumpDelivery{};
}

}  // namespace qel

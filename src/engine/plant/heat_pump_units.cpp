/*
 * Runs the units on the water circuit in the model's order and adds up their hour in one
 * UnitsOutput. Each unit is asked for what the sums still lack, so it must be booked before the
 * next one's loads are worked out. UnitHour evaluates the modes at full speed, shares the hour
 * between them, searches for a lower speed if the type allows it, and books the result.
 */
#include "engine/plant/heat_pump_units.h"

#include "engine/plant/heat_pump_operating_point.h"
#include "engine/plant/heat_pump_time_shares.h"
#include "numeric/interpolation.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// W of the hot-water demand that lie below a unit's highest temperature. The circuit's losses arise at the full
/// temperature, so a unit that does not reach it covers none of them.
double ReachableHotWater(const HotWater& water, double highestTemperature, double demand, double losses) {
    const double preheated = PreheatedWaterTemperature(water);
    const double rise = water.m_hotWaterTemperature - preheated;
    double load = highestTemperature > preheated ? demand : 0;
    // Only the part of the temperature rise that the unit can reach counts. From 10 to 55 °C with
    // a highest of 50 °C, 4500 W becomes 4500 · 40 / 45 = 4000 W, less the losses. The final clamp
    // handles units that reach beyond the tank's temperature or not even the preheated water's.
    if (rise > 0) load = demand * (highestTemperature - preheated) / rise;
    if (highestTemperature < water.m_hotWaterTemperature) load -= losses;
    return std::max(0.0, std::min(load, demand));
}

/// The water that circulates between a unit and the hot-water tank.
WaterStream TankWater(const HotWater& water, double highestTemperature) {
    constexpr double kSupplyBelowTank = 2;  // K
    constexpr double kDrainBelowTank = 9;   // K
    const double tank = std::min(water.m_hotWaterTemperature, highestTemperature);
    // The flow stays 0, so the condensing temperature follows from the drain temperature. A tank
    // at 55 °C gives 53 and 46 °C.
    return {.temperatures = {.supply = tank - kSupplyBelowTank, .drain = tank - kDrainBelowTank}};
}

/// One unit's hour. It adds what it does to the sums of the plant.
class UnitHour {
public:
    UnitHour(const PlantConditions& conditions, const CHeatpumpData1& unit, const WaterStream& heatingWater,
             UnitsOutput& sums)
        : m_conditions(conditions),
          m_unit(unit),
          m_type(conditions.model.TypeOf(unit)),
          m_heatingWater(heatingWater),
          m_sums(sums) {}

    void Cover(const UnitLoads& loads) {
        const bool lacksAir = m_type.m_energySource == HeatSource::ExhaustAir && m_conditions.exhaustAirFlow == 0;
        if (lacksAir || (loads.heating <= 0 && loads.hotWater <= 0)) return;

        if (m_type.m_servesHotWater) EvaluateHotWater(1);
        if (m_type.m_servesHeating && m_heatingWater.flow * m_unit.m_effectShare > 0) EvaluateHeating(1);
        const TimeShares atFullSpeed = ShareHour(loads, Capacities(), m_type.m_priority);
        Book(m_type.m_variableSpeed ? Modulate(loads, atFullSpeed) : atFullSpeed);
    }

private:
    OperatingPoint Evaluate(const WaterStream& water, double speed) {
        const OperatingPoint point = HeatPumpSourceAndCapacity(m_conditions, m_unit, water, speed);
        m_sums.outdoorCircuitLoss += point.outdoorCircuitLoss;
        // A point that is found clears both flags, even those set by an earlier unit, so they
        // describe the latest evaluations and depend on the order of the calls.
        m_sums.status.sourceTooCold = !point.found && (m_sums.status.sourceTooCold || point.sourceBelowRating);
        m_sums.status.stopped = !point.found;
        return point;
    }

    void EvaluateHeating(double speed) {
        constexpr int kCondensingIgnoresFlow = 1;
        const HeatPumps& plant = m_conditions.model;
        const bool ignoresFlow = plant.m_heatPumpPlantFlag && plant.m_heatPumpPlantInt == kCondensingIgnoresFlow;
        // A flow of 0 does not stop the heating here. It makes SinkSideOf derive the condensing
        // temperature from the entering water instead of from a heat balance.
        const double flow = ignoresFlow ? 0 : PercentOf(m_unit.m_effectShare, m_heatingWater.flow);
        m_heating = Evaluate({m_heatingWater.temperatures, flow}, speed);
    }

    void EvaluateHotWater(double speed) {
        m_hotWater = Evaluate(TankWater(m_conditions.model, m_type.m_warmSideMaxTemperature), speed);
    }

    UnitCapacities Capacities() const {
        return {.heating = m_heating.output.heat, .hotGas = m_heating.hotGas, .hotWater = m_hotWater.output.heat};
    }

    /// Slows the modes that run until together they fill the hour.
    TimeShares Modulate(const UnitLoads& loads, TimeShares shares) {
        // Slowing down would leave the heating short. The unit runs the whole hour at full speed
        // and the exchanger takes just the hot-water load: 10000 W with 500 W of hot water leaves
        // 9500 W for heating.
        if (shares.hotGasSuffices && loads.heating >= shares.heatingCapacity) {
            shares.heating = 1;
            shares.hotGasOffered = loads.hotWater;
            shares.heatingCapacity = m_heating.output.heat - loads.hotWater;
            return shares;
        }

        // Fixed from the full-speed shares, so that the search does not bring in a mode that had
        // no time there.
        const bool byHotGas = shares.hotGasSuffices;
        const bool heats = shares.heating > 0;
        const bool makesHotWater = shares.hotWater > 0;
        for (SpeedSearch search(m_type.m_capacityFactor); search.GoesOn(shares.needed);) {
            if (makesHotWater) EvaluateHotWater(search.NextSpeed(m_hotWater.speed, shares.needed));
            if (heats) EvaluateHeating(search.NextSpeed(m_heating.speed, shares.needed));
            // ShareHourByHotGas needs a heating output above the hot-water load, which a lower
            // speed may no longer give; then the hour is shared in the ordinary way.
            shares = byHotGas && m_heating.output.heat > loads.hotWater
                         ? ShareHourByHotGas(loads, Capacities())
                         : ShareHour(loads, Capacities(), m_type.m_priority);
        }
        return shares;
    }

    void Book(const TimeShares& shares) {
        m_sums.heating += shares.heating * m_heating.output;
        m_sums.hotWater += shares.hotWater * m_hotWater.output;
        // Hot gas moves heat from one sum to the other and leaves the total unchanged. Its source
        // heat and power stay booked under heating.
        m_sums.heating.heat -= shares.hotGasDelivered;
        m_sums.hotWater.heat += shares.hotGasDelivered;
        m_sums.hotGasOffered += shares.hotGasOffered;
        m_sums.heatingCapacity += shares.heatingCapacity;
    }

    const PlantConditions& m_conditions;
    const CHeatpumpData1& m_unit;
    const CHeatpumpData2& m_type;
    const WaterStream& m_heatingWater;
    UnitsOutput& m_sums;
    // The latest evaluation of each mode. Capacities and Book read them, so the shares that are
    // booked must come from these same points.
    OperatingPoint m_heating;
    OperatingPoint m_hotWater;
};

/// What is left of a demand, without the rounding error that would start another unit.
double Remainder(double demand, double covered) {
    // Relative to the demand: for 10000 W, a rest of up to 1e-8 W counts as covered.
    constexpr double kRoundingError = 1e-12;
    return demand - covered > kRoundingError * demand ? demand - covered : 0;
}

}  // namespace

UnitsOutput HeatPumpUnitsHour(const PlantConditions& conditions, const UnitsDemand& demand) {
    const CQEL02Data& model = conditions.model;
    double sharesLeft = 0;  // %
    for (const CHeatpumpData1& unit : model.m_heatPumpUnits) sharesLeft += unit.m_effectShare;

    UnitsOutput sums;
    for (const CHeatpumpData1& unit : model.m_heatPumpUnits) {
        const CHeatpumpData2& type = model.TypeOf(unit);
        UnitLoads loads{
            .heating = Remainder(demand.heating, sums.heating.heat),
            .hotWater = ReachableHotWater(model, type.m_warmSideMaxTemperature,
                                          Remainder(demand.hotWater, sums.hotWater.heat), demand.hotWaterLosses)};
        if (type.m_variableSpeed) {  // these run side by side
            // Two variable-speed units with shares of 60 and 40 split 10000 W into 6000 and 4000
            // W, as the second gets 40 / 40 of the rest. If the first gives only 5000 W, the
            // second is asked for the other 5000 W. Hot water is not split; the first unit in line
            // is asked for all it can reach.
            loads.heating *= RatioOrZero(unit.m_effectShare, sharesLeft);
            sharesLeft -= unit.m_effectShare;
        }
        UnitHour(conditions, unit, demand.heatingWater, sums).Cover(loads);
    }
    return sums;
}

}  // namespace qel

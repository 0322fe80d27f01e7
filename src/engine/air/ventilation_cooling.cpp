#include "engine/air/ventilation_cooling.h"

#include <algorithm>
#include <optional>

#include "numeric/moist_air.h"
#include "numeric/units.h"

namespace qel {
namespace {

constexpr double kNegligible = 0.5e-5;  // W

/// The extra stream as it leaves its coils.
struct Stream {
    double flow = 0;    ///< m³/h
    double outlet = 0;  ///< °C before the fan
};

class CoolingSequence {
public:
    CoolingSequence(const CQEL02Data& model, const VentilationCoolingConditions& conditions,
                    std::span<VentilationUnit> units, UnitsBalance& balance)
        : m_model(model),
          m_conditions(conditions),
          m_units(units),
          m_balance(balance),
          m_room(conditions.roomTemperature),
          m_outdoor(conditions.outdoorTemperature),
          m_airHeatCapacity(AirHeatCapacity(model.m_airPressure, m_room)),
          m_supplyFan(SpecificFanPower(model.m_ventSupplyFanPressure, model.m_ventSupplyFanEfficiency)),
          m_fanHeating(m_supplyFan / m_airHeatCapacity),
          m_lowestSupply(model.m_ventActiveSupplyAirLow),
          m_lowestOutlet(m_lowestSupply - m_fanHeating),
          m_efficiency(ShareFromPercent(model.m_ventActiveHeatExchangeEfficiency)),
          m_spareCooling(std::max(conditions.coolingLimit - conditions.need, 0.0)),
          m_need(conditions.need) {}

    VentilationCooling Run() {
        for (VentilationUnit& unit : m_units) WithdrawPreheating(unit);
        if (m_need <= 0) return {};
        const bool activeFirst = m_model.m_ventControlSequence == ControlSequence::ActiveFirst;
        return Book(activeFirst ? ActiveFirst() : PassiveFirst());
    }

private:
    /// m³/h that carry `power` across `difference`.
    double FlowFor(double power, double difference) const { return power / difference / m_airHeatCapacity; }

    /// Preheated air that the room then has to cool: first the coil's heat goes, then the recirculated, then the
    /// recovered.
    void WithdrawPreheating(VentilationUnit& unit) {
        const CReglerData& control = *unit.m_control;
        const double lowest = std::max(unit.m_intake.temperature + unit.m_supplyFanHeating, m_lowestSupply);
        if (!control.m_coolingSupplyAir || unit.m_supplyFlow <= 0 || unit.m_supplyTemperature <= lowest) return;

        const double capacityFlow = m_airHeatCapacity * unit.m_supplyFlow;  // W/K
        double left = std::min(m_need, capacityFlow * (unit.m_supplyTemperature - lowest));
        const auto withdraw = [&](double given) {
            const double amount = std::clamp(given, 0.0, std::max(left, 0.0));
            left -= amount;
            m_need -= amount;
            unit.m_supplyTemperature -= amount / capacityFlow;
            return amount;
        };

        const double coil = withdraw(unit.m_heating.given - unit.m_recoveryHeat - unit.m_recirculationHeat);
        m_balance.coilHeating = std::max(m_balance.coilHeating - coil, 0.0);
        if (control.m_preheatWaterHeating) {
            m_balance.waterCoilHeating = std::max(m_balance.waterCoilHeating - coil, 0.0);
        }
        if (!control.m_recirculationLockedEfficiency) {
            // From now on the unit recirculates only the air that carries the heat it still gives, even when the coil
            // alone has met the need.
            const double amount = withdraw(unit.m_recirculationHeat);
            const double rise = unit.ExtractTemperature(m_room) - unit.m_intake.temperature;
            m_balance.heat.recirculation -= amount;
            unit.m_recirculatedFlow = RatioOrZero(unit.m_recirculationHeat - amount, rise * m_airHeatCapacity);
        }
        if (!control.m_recoveryLockedEfficiency) m_balance.heat.recovery -= withdraw(unit.m_recoveryHeat);
    }

    /// Cools the units' supply air towards the lowest supply temperature, by at most `most` W in all.
    void CoolUnits(double most) {
        for (VentilationUnit& unit : m_units) {
            if (!unit.m_control->m_coolingSupplyAir || unit.m_supplyFlow <= 0) continue;
            const double capacityFlow = m_airHeatCapacity * unit.m_supplyFlow;  // W/K
            const double possible = capacityFlow * (unit.m_supplyTemperature - m_lowestSupply);
            const double cooling = std::max(std::min(possible, most - m_unitCooling), 0.0);
            unit.m_supplyTemperature -= cooling / capacityFlow;
            m_unitCooling += cooling;
        }
    }

    /// K by which the exhaust air can cool the extra stream.
    double RecoverableCooling() const {
        return m_model.m_coolerExhaustAirRecovery ? std::max(m_outdoor - m_room, 0.0) * m_efficiency : 0;
    }

    /// °C of the extra stream after its heat exchanger.
    double CoilInlet() const {
        const double inlet = m_outdoor - RecoverableCooling();
        if (m_lowestOutlet <= m_outdoor) return inlet;
        return inlet + std::min((m_room - m_outdoor) * m_efficiency, m_lowestOutlet - m_outdoor);
    }

    /// The spare flow, as far as the heating can reheat it to the lowest supply temperature.
    double ReheatableFlow() const {
        const double reheat = m_lowestOutlet - CoilInlet();
        const double spare = m_conditions.spareFlow;
        return reheat > 0 ? std::min(spare, FlowFor(m_conditions.reheatLimit, reheat)) : spare;
    }

    /// Cools the units' air, and adds air at the lowest supply temperature for the rest.
    Stream ActiveFirst() {
        CoolUnits(std::min(m_need, m_conditions.coolingLimit));
        double flow = std::min(ReheatableFlow(), FlowFor(m_need - m_unitCooling, m_room - m_lowestSupply));

        const double drop = CoilInlet() - m_lowestOutlet;
        const double freeDrop = m_room - CoilInlet();
        if (drop > 0 && drop <= freeDrop) {
            flow = std::min(flow, FlowFor(m_conditions.coolingLimit - m_unitCooling, drop));
        } else if (drop > 0) {
            flow = std::min(flow, FlowFor(std::max(m_spareCooling - m_unitCooling, 0.0), drop - freeDrop));
        }
        return {std::max(flow, 0.0), m_lowestOutlet};
    }

    /// Adds uncooled air; then cools the units' air; then cools the added air as well.
    Stream PassiveFirst() {
        Stream stream{.outlet = std::max(m_lowestOutlet, m_outdoor)};
        const double drop = m_room - (stream.outlet + m_fanHeating);
        double mostFlow = m_conditions.spareFlow;
        if (drop > std::max(m_model.m_ventPassiveRoomSupplyDiff, 0.0)) {
            mostFlow = ReheatableFlow();
            stream.flow = std::min(mostFlow, FlowFor(m_need, drop));
        }

        const double needLeft = m_need - drop * stream.flow * m_airHeatCapacity;
        if (needLeft < kNegligible) return stream;
        CoolUnits(std::min(needLeft, m_spareCooling));
        const bool canCool = mostFlow > 0 && m_lowestOutlet < m_outdoor;
        return canCool && needLeft - m_unitCooling >= kNegligible ? Cooled(mostFlow).value_or(stream) : stream;
    }

    /// The extra stream at `flow`, cooled as far as needed and allowed; nothing when that does not help.
    std::optional<Stream> Cooled(double flow) const {
        const double capacityFlow = flow * m_airHeatCapacity;  // W/K
        const double inlet = CoilInlet();
        double lowestOutlet = m_lowestOutlet;
        if (lowestOutlet < inlet) {
            lowestOutlet = std::max(lowestOutlet, inlet - std::max(m_spareCooling - m_unitCooling, 0.0) / capacityFlow);
        }
        const double largestDrop = m_room - (lowestOutlet + m_fanHeating);
        if (largestDrop <= m_model.m_ventPassiveRoomSupplyDiff) return std::nullopt;

        const double supply = m_room - std::max(std::min(largestDrop, (m_need - m_unitCooling) / capacityFlow), 0.0);
        const double warmest = std::min(m_room, inlet + m_conditions.reheatLimit / capacityFlow);
        if (supply >= warmest) return std::nullopt;
        return Stream{flow, supply - m_fanHeating};
    }

    VentilationCooling Book(const Stream& stream) {
        const double capacityFlow = stream.flow * m_airHeatCapacity;     // W/K
        const double reheat = std::max(stream.outlet - m_outdoor, 0.0);  // K, like the three below
        const double recoveredHeat = std::clamp((m_room - m_outdoor) * m_efficiency, 0.0, reheat);
        const double cooling = std::max(m_outdoor - stream.outlet, 0.0);
        const double recoveredCold = std::min(RecoverableCooling(), cooling);
        m_balance.heat.recovery += recoveredHeat * capacityFlow;
        m_balance.coilHeating += (reheat - recoveredHeat) * capacityFlow;
        m_balance.cold.recovery += recoveredCold * capacityFlow;

        const double met = (m_room - stream.outlet - m_fanHeating) * capacityFlow;
        const double coilLoad = (cooling - recoveredCold) * capacityFlow;
        const double exhaustFanPower =
            stream.flow * SpecificFanPower(m_model.m_ventExhaustFanPressure, m_model.m_ventExhaustFanEfficiency);
        return {.needLeft = std::max(m_need - met, m_unitCooling) + coilLoad,
                .coilCooling = m_unitCooling + coilLoad,
                .flow = stream.flow,
                .supplyTemperature = stream.outlet,
                .supplyFanPower = stream.flow * m_supplyFan,
                .exhaustFanPower = exhaustFanPower,
                .ventilationLoss = exhaustFanPower + (m_room - m_outdoor) * capacityFlow};
    }

    const CQEL02Data& m_model;
    const VentilationCoolingConditions& m_conditions;
    std::span<VentilationUnit> m_units;
    UnitsBalance& m_balance;
    const double m_room, m_outdoor;  ///< °C
    const double m_airHeatCapacity;  ///< W per (m³/h · K)
    const double m_supplyFan;        ///< W per m³/h
    const double m_fanHeating;       ///< K
    const double m_lowestSupply;     ///< °C after the fan
    const double m_lowestOutlet;     ///< °C before it
    const double m_efficiency;       ///< of the extra stream's heat exchanger, 0 to 1
    const double m_spareCooling;     ///< W of the limit beyond the room's whole need
    double m_need;                   ///< W, after preheating has been withdrawn
    double m_unitCooling = 0;        ///< W given to the units' supply air here
};

}  // namespace

VentilationCooling VentilationCoolingHour(const CQEL02Data& model, const VentilationCoolingConditions& conditions,
                                          std::span<VentilationUnit> units, UnitsBalance& balance) {
    return CoolingSequence(model, conditions, units, balance).Run();
}

}  // namespace qel

/*
 * Turns each ventilation unit's schedule periods, and control lines that follow the outdoor
 * temperature, into hourly settings per unit and hourly totals over the units, one day at a time.
 * ExpandVentilationSchedules has to run first, because it builds the unit list and the flow factor
 * that ExpandDay reads. It walks the whole year to gather the mean exhausted flow and two flags,
 * then leaves day 1 in the tables. ExpandDay later replaces that day with another.
 */
#include "engine/air/ventilation_schedule.h"

#include <algorithm>

#include "numeric/moist_air.h"
#include "numeric/units.h"

namespace qel {
namespace {

constexpr double kNominalTemperature = 20;  // °C of the air, where the room's is not known yet

// Units not listed scale with the building's volume: a flow of 0.5 in a 300 m³ building becomes
// 150 m³/h.
double AirFlowUnitFactor(const CQEL02Data& model) {
    switch (model.m_energyUnit) {
        case AirFlowUnit::LitresPerSecond: return kLitresPerSecond;
        case AirFlowUnit::CubicMetresPerHour: return 1;
        case AirFlowUnit::LitresPerSecondAndArea: return model.m_heatedArea * kLitresPerSecond;
        case AirFlowUnit::CubicMetresPerHourAndArea: return model.m_heatedArea;
        default: return model.m_buildingVolume;
    }
}

/// Expands the schedule of one unit for one day.
class UnitExpansion {
public:
    UnitExpansion(const CQEL02Data& model, const CQEL02Data* master, const CVentAggrData7& unit,
                  VentilationSchedules& schedules)
        : m_model(model),
          m_master(master),
          m_control(model.m_ventilationControls[unit.m_controlIndex]),
          m_schedules(schedules),
          m_supplyFan(SpecificFanPower(unit.m_supplyFanPressure, unit.m_supplyFanEfficiency)),
          m_exhaustFan(SpecificFanPower(unit.m_exhaustFanPressure, unit.m_exhaustFanEfficiency)),
          m_airHeatCapacity(AirHeatCapacity(model.m_airPressure, kNominalTemperature)) {}

    /// Where periods overlap the zone gets the air of all of them, and the unit keeps the setting of the last.
    void ExpandVentilationDay(VentilationSchedules::Unit& unit, int day) {
        // A period of given weeks takes the place of the whole-year ones.
        std::array<bool, kHoursPerDay> covered{};
        // Hours outside every period must read as zero flow, not as the day expanded before.
        unit.settings = {};
        // Periods of given weeks go first, so that `covered` is complete for them before a
        // whole-year period asks.
        for (const bool wholeYear : {false, true}) {
            for (const CDrifttidsData& period : unit.hourSet->m_days[m_model.WeekdayOfDay(day)]) {
                if (period.m_wholeYear != wholeYear) continue;
                ForEachHourOfDay(period, m_model.WeekOfDay(day), [&](int hour) {
                    if (wholeYear && covered[hour - 1]) return;
                    // Only given weeks mark the hour. Whole-year periods leave it unmarked, so two
                    // of them that overlap both count.
                    covered[hour - 1] = !wholeYear;
                    unit.settings[hour - 1] = Setting(period, HourIndex(day, hour));
                    AddToTotals(m_schedules.m_totals[hour - 1], unit.settings[hour - 1], HourIndex(day, hour));
                });
            }
        }
    }

private:
    bool HasLockedEfficiency() const {
        return m_control.m_recoveryLockedEfficiency || m_control.m_recirculationLockedEfficiency;
    }

    AirState OutdoorAir(int hourIndex) const { return MixedOutdoorAir(m_model, nullptr, hourIndex); }

    // Air from other zones is taken as the mean of the previous hour and this one. The year's
    // first hour has no predecessor and uses its own value twice.
    AirState IntakeAir(int hourIndex) const {
        if (!m_control.m_supplyAirFromOtherZones) return OutdoorAir(hourIndex);
        const AirState before = MixedOutdoorAir(m_model, m_master, std::max(hourIndex - 1, 0));
        const AirState after = MixedOutdoorAir(m_model, m_master, hourIndex);
        return {(before.temperature + after.temperature) / 2, (before.moisture + after.moisture) / 2};
    }

    UnitSetting Setting(const CDrifttidsData& period, int hourIndex) const {
        const double outdoor = HourMean(m_model.m_outdoorTemperature, hourIndex);
        // A function that is off gives 0, which is also a possible set point, so the control's
        // flags must tell the two apart.
        const auto follow = [outdoor](bool on, const ControlLine& line) { return on ? line.At(outdoor) : 0; };
        const double flowFactor =
            m_schedules.m_airFlowUnitFactor * (m_control.m_flowAdjustment ? m_control.m_flowLine.At(outdoor) : 1);
        const double recirculation = ShareFromPercent(follow(m_control.m_recirculation, m_control.m_recirculationLine));

        UnitSetting unit;
        unit.m_supplyFlow = flowFactor * period.m_supplyFlow;
        unit.m_exhaustFlow = flowFactor * period.m_exhaustFlow;
        // No more can recirculate than the unit supplies: 50 % of 200 m³/h exhaust is 100, but a
        // supply of 80 holds it to 80.
        unit.m_recirculatedFlow = std::min(recirculation * unit.m_exhaustFlow, unit.m_supplyFlow);
        unit.m_recoveryEfficiency = ShareFromPercent(follow(m_control.m_recovery, m_control.m_recoveryLine));
        // Recovery works on what recirculation leaves: shares of 0.5 and 0.6 give 1 - 0.5 · 0.4 =
        // 0.8.
        unit.m_combinedRecovery = InSeries(recirculation, unit.m_recoveryEfficiency);
        // W per m³/h over W per (m³/h · K) leaves K, so the fan's temperature rise does not depend
        // on the flow.
        unit.m_supplyFanHeating = m_supplyFan / m_airHeatCapacity;
        unit.m_exhaustFanHeating = m_control.m_recirculation ? m_exhaustFan / m_airHeatCapacity : 0;
        unit.m_preheatSetpoint = follow(m_control.m_preheatSupplyAir, m_control.m_preheatLine);
        unit.m_coolingSetpoint = follow(m_control.m_coolingSupplyAir, m_control.m_coolingLine);
        unit.m_intake = IntakeAir(hourIndex);
        // Comes last, since it reads the flows and efficiencies set above.
        if (HasLockedEfficiency()) LockEfficiency(unit, recirculation);
        return unit;
    }

    // Takes the share from whichever means is locked, or from both in series when both are.
    void LockEfficiency(UnitSetting& unit, double recirculation) const {
        double share = m_control.m_recoveryLockedEfficiency ? unit.m_recoveryEfficiency : recirculation;
        if (m_control.m_recoveryLockedEfficiency && m_control.m_recirculationLockedEfficiency) {
            share = unit.m_combinedRecovery;
        }
        // The share applies to the exhaust flow and may not exceed the supply: 0.8 with 60 m³/h in
        // and 100 out becomes 0.6.
        unit.m_recirculatedFraction = std::min(share, RatioOrZero(unit.m_supplyFlow, unit.m_exhaustFlow));
        if (m_control.m_recirculation && unit.m_recirculatedFraction < 1) {
            unit.m_returnedFanHeat = unit.m_recirculatedFraction * unit.m_exhaustFlow * m_exhaustFan;
        }
    }

    // Runs once for each period that covers the hour, not once for each unit; that is how
    // overlapping periods add up.
    void AddToTotals(VentilationTotals& totals, const UnitSetting& unit, int hourIndex) {
        const double outdoorSupply = (1 - unit.m_recirculatedFraction) * unit.m_supplyFlow;
        const double exhausted = unit.m_exhaustFlow - unit.m_recirculatedFlow;
        totals.outdoorFlows.supply += outdoorSupply;
        totals.outdoorFlows.exhaust += (1 - unit.m_recirculatedFraction) * unit.m_exhaustFlow;
        // Recirculated air counts in full, the rest by the recovery efficiency: 50 of 200 m³/h
        // recirculated at efficiency 0.6 gives 50 + 0.6 · 150 = 140.
        totals.returnedFlow += unit.m_recirculatedFlow + unit.m_recoveryEfficiency * exhausted;
        totals.exhaustedFlow += exhausted;
        totals.supplyFanPower += unit.m_supplyFlow * m_supplyFan;
        totals.exhaustFanPower += unit.m_exhaustFlow * m_exhaustFan;
        totals.returnedFanHeat += unit.m_returnedFanHeat;

        // The heat pump gets the exhaust air only of units that neither recirculate nor recover
        // heat from it.
        if (m_control.m_exhaustAirHeatPump && !m_control.m_recirculation && !m_control.m_recovery) {
            totals.exhaustAirToHeatPump += unit.m_exhaustFlow;
        }
        if (m_control.m_coolingSupplyAir) {
            totals.cooledFlows.supply += unit.m_supplyFlow;
            totals.cooledFlows.exhaust += unit.m_exhaustFlow;
        }
        if (m_control.m_supplyAirFromOtherZones) {
            const AirState outdoor = OutdoorAir(hourIndex);
            // Negative when the mixed intake is colder than outdoor air.
            totals.neighbourHeat +=
                m_airHeatCapacity * outdoorSupply * (unit.m_intake.temperature - outdoor.temperature);
        }

        // Both flags can only turn true here. They hold for the year because
        // ExpandVentilationSchedules clears them once, before its walk through the days.
        m_schedules.m_recirculationUsed |= HasLockedEfficiency();
        m_schedules.m_preheatOrCoolingWithRecirculation |=
            m_schedules.m_recirculationUsed && (m_control.m_preheatSupplyAir || m_control.m_coolingSupplyAir);
    }

    const CQEL02Data& m_model;
    const CQEL02Data* m_master;
    const CReglerData& m_control;
    VentilationSchedules& m_schedules;
    double m_supplyFan;        ///< W per m³/h
    double m_exhaustFan;       ///< W per m³/h
    double m_airHeatCapacity;  ///< W per (m³/h · K)
};

}  // namespace

void VentilationSchedules::ExpandVentilationSchedules(const CQEL02Data& model, const CQEL02Data* master) {
    *this = {.m_airFlowUnitFactor = AirFlowUnitFactor(model)};
    // ExpandDay pairs these entries with the model's units by index, so the order must stay the
    // same.
    for (const CVentAggrData7& unit : model.m_ventilationUnits) {
        m_units.push_back({model.HourSetOrLast(unit.m_scheduleName)});
    }
    double exhausted = 0;  // m³
    for (int day = 1; day <= model.DaysInYear(); ++day) {
        ExpandDay(model, master, day);
        for (const VentilationTotals& hour : m_totals) exhausted += hour.exhaustedFlow;
    }
    m_meanExhaustedFlow = exhausted / model.HoursInYear();
    // The walk left the last day in the tables. Expanding day 1 again does not touch the mean,
    // which is already stored.
    ExpandDay(model, master, 1);
}

void VentilationSchedules::ExpandDay(const CQEL02Data& model, const CQEL02Data* master, int day) {
    m_totals = {};
    for (size_t unit = 0; unit < m_units.size(); ++unit) {
        // A unit without a schedule keeps its zero settings and adds nothing to the totals.
        if (!m_units[unit].hourSet) continue;
        UnitExpansion(model, master, model.m_ventilationUnits[unit], *this).ExpandVentilationDay(m_units[unit], day);
    }
}

AirState MixedOutdoorAir(const CQEL02Data& model, const CQEL02Data* master, int hourIndex) {
    const AirState outdoor{HourMean(model.m_outdoorTemperature, hourIndex),
                           HourMean(model.m_outdoorMoisture, hourIndex)};
    if (!master) return outdoor;

    AirState mixed = outdoor;
    // Each share replaces outdoor air, not the mix so far, so the order of sources does not
    // matter. With 0 °C outdoors, 25 % at 20 °C and 50 % at 10 °C give 5 + 5 = 10 °C.
    for (const AirSource& source : model.m_borderSupplyAirShares) {
        // The share of a zone that the master does not have stays outdoor air.
        if (source.zone >= std::ssize(master->m_neighbourTemperatures)) continue;
        const double share = ShareFromPercent(source.share);
        mixed.temperature += share * (master->m_neighbourTemperatures[source.zone][hourIndex] - outdoor.temperature);
        // This second table holds moisture, despite its name. The check above looks at the first
        // table only, so both must cover the same zones.
        mixed.moisture += share * (master->m_neighbourTemperatures2[source.zone][hourIndex] - outdoor.moisture);
    }
    return mixed;
}

}  // namespace qel

// The sections VENTILATION and VENTILATION_CONTROL.
#include "projectfile/sections.h"

namespace qel {
namespace {

// The end of the period stands before its start in the record, and both after the two values.
void TransferAggregatePeriod(Archive& ar, CVentDriftData& period) {
    ar(period.m_value1, period.m_value2, period.m_lastDay, period.m_lastHour, period.m_firstDay, period.m_firstHour);
}

// A template because CVentAggrData and CVentAggrData7 are separate types that have these four
// members in common. In the file the exhaust fan comes before the supply fan, for pressure and for
// efficiency alike.
template <class Unit>
void TransferFans(Archive& ar, Unit& unit) {
    ar(unit.m_exhaustFanPressure, unit.m_supplyFanPressure, unit.m_exhaustFanEfficiency, unit.m_supplyFanEfficiency);
}

// The order of the calls is the layout of the record, so a line that moves shifts every value
// after it. Each version check adds its fields in place: a file of version 520 has m_aggregateInt1
// but not m_aggregateInt2, and goes straight on to the two reserved numbers.
void TransferAggregate(Archive& ar, CVentAggrData& aggregate) {
    ar.Text(aggregate.m_name);
    ar(aggregate.m_lowestSupplyTemp);
    TransferFans(ar, aggregate);
    ar(aggregate.m_aggregateValue1, aggregate.m_saturdayAsWeekday, aggregate.m_sundayAsSaturday);
    if (ar.Since(413)) ar(aggregate.m_flowReduceFactor2, aggregate.m_flowReduceFactor1);
    if (ar.Since(413)) ar(aggregate.m_flowReduceTemp2, aggregate.m_flowReduceTemp1);
    if (ar.Since(520)) ar(aggregate.m_aggregateInt1);
    if (ar.Since(526)) ar(aggregate.m_aggregateInt2);
    ar.Reserved<double>(2);
    ar.List(aggregate.m_periodsA, TransferAggregatePeriod);
    ar.List(aggregate.m_periodsB, TransferAggregatePeriod);
    ar.List(aggregate.m_periodsC, TransferAggregatePeriod);
}

// Unlike the period of an aggregate, this one puts the flows with exhaust first, and then week and
// hour of the end ahead of those of the start.
void TransferOldUnitPeriod(Archive& ar, CDrifttidsData& period) {
    ar(period.m_exhaustFlow, period.m_supplyFlow);
    ar(period.m_lastWeek, period.m_endHour, period.m_firstWeek, period.m_startHour);
}

// One record fills two objects, the unit and the hour set that only these versions keep inside it.
void TransferOldUnit(Archive& ar, OldVentilationUnit& old) {
    ar.Text(old.unit.m_name);
    TransferFans(ar, old.unit);
    ar.Text(old.unit.m_activityUnitName);
    // The values alternate by day, A and B of the first day, then A and B of the second; they do
    // not stand as two arrays.
    for (int day = 0; day < kDaysPerWeek; ++day) ar(old.hourSet.m_dayValueA[day], old.hourSet.m_dayValueB[day]);
    for (auto& periods : old.hourSet.m_days) ar.List(periods, TransferOldUnitPeriod);
}

// Has no hour set of its own as the older unit has, but refers to a schedule by name.
void TransferUnit(Archive& ar, CVentAggrData7& unit) {
    ar.TrimmedName(unit.m_name);
    TransferFans(ar, unit);
    ar.TrimmedName(unit.m_activityUnitName);
    ar.TrimmedName(unit.m_scheduleName);
}

void TransferLine(Archive& ar, ControlLine& line) {
    ar(line.m_high, line.m_low, line.m_outdoorTempHigh, line.m_outdoorTempLow);
}

// Called only for files since 521, from within TransferControl, so the check for 537 in here
// narrows that range further.
void TransferEconomiser(Archive& ar, CReglerData& control) {
    ar(control.m_reducedRecirculationCooling, control.m_reducedRecirculationConstrainOutdoorTemp);
    ar.Reserved<int>();
    if (ar.Since(537)) ar(control.m_reducedRecirculationMaxOutdoorTemp);
    ar(control.m_reducedRecirculationConstrainOutdoorEnthalpy, control.m_reducedRecirculationMaxOutdoorEnthalpy);
    ar(control.m_reducedRecirculationConstrainIndoorTemp);
    // The same member twice on purpose: the record has two places for it, and both must be passed
    // to reach what follows. On reading, the second value overwrites the first.
    ar(control.m_reducedRecirculationControl, control.m_reducedRecirculationControl);
}

/// Four members stand twice in the record. Their second copies count.
void TransferControl(Archive& ar, CReglerData& control) {
    ar.Text(control.m_name);
    ar(control.m_recirculation, control.m_flowAdjustment, control.m_coolingSupplyAir, control.m_preheatSupplyAir);
    ar(control.m_recovery);
    TransferLine(ar, control.m_recirculationLine);
    TransferLine(ar, control.m_flowLine);
    TransferLine(ar, control.m_coolingLine);
    TransferLine(ar, control.m_preheatLine);
    TransferLine(ar, control.m_recoveryLine);
    // The second copy of the value that TransferLine has just passed as the last of the recovery
    // line.
    ar(control.m_recoveryLine.m_outdoorTempLow);
    ar(control.m_coolRecoveryVent, control.m_supplyAirFromOtherZones);
    if (ar.Since(512)) ar(control.m_preheatWaterHeating);
    if (ar.Since(526)) ar(control.m_exhaustAirHeatPump);
    // The checks follow the place in the record, not the version number, so they must not be
    // sorted. A file of version 521 lacks the heat pump field above, which came with 526, but has
    // this whole block.
    if (ar.Since(521)) {
        ar(control.m_recirculationLockedEfficiency, control.m_recoveryLockedEfficiency);
        TransferEconomiser(ar, control);
        ar(control.m_dxCooler);
    }
    if (ar.Since(525)) ar(control.m_reducedRecirculationMaxIndoorTemp);
    if (ar.Since(527)) {
        ar(control.m_coolRecoveryRoom, control.m_heatRecoveryRoom);
        ar(control.m_coolRecoveryRoom, control.m_heatRecoveryRoom);
    }
}

}  // namespace

// The three lists at the end overlap by version. Before 506 there are aggregates only; 506 to 527
// have aggregates and old units, 528 and 529 aggregates and new units, and from 530 on only the
// new units are left. The old units go to OldRecords, as the model has no place for them.
void TransferVentilation(Archive& ar, CQEL02Data& model, OldRecords& old) {
    ar(model.m_ventExhaustFlow, model.m_ventSupplyFlow, model.m_ventExhaustFanPressure, model.m_ventSupplyFanPressure);
    if (ar.IsReading()) {
        // Older files have the value here. In writing, a reserved number takes its place, so that
        // the fields after it stay where a reader expects them.
        ar(model.m_ventPassiveMinTemperature);
    } else {
        ar.Reserved<double>();  // the operating cases have it now
    }
    ar(model.m_ventExhaustFanEfficiency, model.m_ventSupplyFanEfficiency);
    if (ar.Since(414)) {
        ar.Code(model.m_energyUnit, AirFlowUnit::CubicMetresPerHourAndArea, AirFlowUnit::AirChangesPerHour);
    }
    if (ar.Since(502)) ar(model.m_ventPassiveForce, model.m_ventActiveCooling, model.m_ventActiveSupplyAirLow);
    ar(model.m_ventPassiveRoomSupplyDiff, model.m_ventActiveHeatExchangeEfficiency);
    if (ar.Since(505)) {
        ar.Reserved<double>(2);
        ar.Code(model.m_ventControlSequence, ControlSequence::PassiveFirst, ControlSequence::PassiveFirst);
        ar(model.m_ventilationInt1, model.m_multiZoneInt1);
    }
    if (ar.Before(530)) ar.List(model.m_ventilationAggregates, TransferAggregate);
    if (ar.Since(506) && ar.Before(528)) ar.List(old.ventilationUnits, TransferOldUnit);
    if (ar.Since(528)) ar.List(model.m_ventilationUnits, TransferUnit);
}

void TransferVentilationControls(Archive& ar, Ventilation& ventilation) {
    ar.List(ventilation.m_ventilationControls, TransferControl);
}

}  // namespace qel

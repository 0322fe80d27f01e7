/*
 * Turns one activity into hour sets, which hold periods by weekday, and gives shading units an
 * entry in the schedule table as well. The usage, ventilation and shading sections all go through
 * GetPeriod, which loads and checks the file's period list at the first request, so the code that
 * builds the sets works with values already in range. Ventilation elements are matched against
 * units in the model, so these must be there before Open. Results go straight into the model, and
 * a failed read leaves there what was added before it.
 */
#include "xmlinput/current/autdata_reader.h"

#include <algorithm>

#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"

namespace qel {
namespace {

constexpr Attribute<CAutdataPeriod> kPeriodAttributes[] = {
    {"day_of_week", &CAutdataPeriod::m_dayOfWeek}, {"first_hour", &CAutdataPeriod::m_firstHour},
    {"last_hour", &CAutdataPeriod::m_lastHour},    {"first_week", &CAutdataPeriod::m_firstWeek},
    {"last_week", &CAutdataPeriod::m_lastWeek},
};

constexpr Attribute<CDrifttidsData> kFlowAttributes[] = {
    {"supply", &CDrifttidsData::m_supplyFlow},
    {"exhaust", &CDrifttidsData::m_exhaustFlow},
};

constexpr Attribute<DeviceAngles> kOffsetAttributes[] = {
    {"eth_offset", &DeviceAngles::m_eth},
    {"thorn_offset", &DeviceAngles::m_thorn},
    {"theta_offset", &DeviceAngles::m_theta},
    {"zeta_offset", &DeviceAngles::m_zeta},
};

// Tells the first fault of a period, if it has one. Absent attributes are read as 0 and so fall
// out of range. Equal ends are accepted and mean a single hour or week, but a period cannot wrap:
// hours 22 to 6 count as reversed, and so do weeks 40 to 10.
std::optional<MessageCode> FaultOf(const CAutdataPeriod& period) {
    const auto within = [](int value, int last) { return value >= 1 && value <= last; };
    if (!within(period.m_firstHour, kHoursPerDay) || !within(period.m_lastHour, kHoursPerDay)) {
        return MessageCode::PeriodHourOutOfRange;
    }
    if (period.m_firstHour > period.m_lastHour) return MessageCode::PeriodReversed;
    if (!within(period.m_dayOfWeek, kDaysPerWeek)) return MessageCode::PeriodWeekdayOutOfRange;
    if (!within(period.m_firstWeek, kWeeksPerYear) || !within(period.m_lastWeek, kWeeksPerYear)) {
        return MessageCode::PeriodWeekOutOfRange;
    }
    if (period.m_firstWeek > period.m_lastWeek) return MessageCode::PeriodReversed;
    return std::nullopt;
}

// The reference leads into m_hourSets, and callers finish with one set before they add the next.
CDriftData& AddHourSet(Operation& operation, const std::string& name) {
    return operation.m_hourSets.emplace_back(CDriftData{.m_name = name});
}

// Hours become a half-open span counted from 0, while weeks stay as the file counts them: hours 8
// to 17 are stored as 7 and 17, which makes ten hours. The weekday serves as an index here, so the
// period must have passed FaultOf.
CDrifttidsData& AddPeriod(CDriftData& hourSet, const CAutdataPeriod& period) {
    return hourSet.m_days[period.m_dayOfWeek - 1].emplace_back(CDrifttidsData{.m_firstWeek = period.m_firstWeek,
                                                                              .m_lastWeek = period.m_lastWeek,
                                                                              .m_startHour = period.m_firstHour - 1,
                                                                              .m_endHour = period.m_lastHour});
}

// The schedule table takes another form than AddPeriod stores: the last hour stays included, and
// the weeks shift too. Hours 8 to 17 in weeks 1 to 10 become 7 to 16 and 0 to 9.
WeeklyPeriod CountedFromZero(const CAutdataPeriod& period) {
    return {.weekday = period.m_dayOfWeek - 1,
            .firstHour = period.m_firstHour - 1,
            .lastHour = period.m_lastHour - 1,
            .firstWeek = period.m_firstWeek - 1,
            .lastWeek = period.m_lastWeek - 1};
}

}  // namespace

bool CAutdataReader::Open(std::string_view path) {
    const CXmlNode root = OpenDocument(m_xmlFile, path, "autdata", m_model);
    return root && CheckVersion(root, ReportVersion::Expected, m_model) && ReadActivities(root);
}

bool CAutdataReader::ReadActivities(CXmlNode root) {
    const CXmlNode activities = Require(root, "activities", m_model);
    if (!activities) return false;
    // FindChosen passes a null on, so a list without a single activity ends in the same message as
    // an unknown name.
    const CXmlNode activity = FindChosen(Find(activities, "activity"), m_choices.m_activityName);
    if (!activity) return m_model.Fail(MessageCode::UnknownActivity, m_choices.m_activityName);

    // Each section is read even when an earlier one has failed, so that one run reports the faults of all three.
    const bool usageRead = ReadUsage(activity);
    // Without ventilation units in the model the section is not read at all and counts as done.
    const bool ventilationRead = m_model.m_ventilationUnits.empty() || ReadVentilation(activity);
    const bool shadingRead = ReadShading(activity);
    return usageRead && ventilationRead && shadingRead;
}

bool CAutdataReader::ReadUsage(CXmlNode activity) {
    const std::string& name = m_choices.m_undefinedSystemName;
    const CXmlNode usage = FindOwn(activity, "usage");
    if (!usage) return m_model.Fail(MessageCode::MissingElement, "usage");
    const CXmlNode unit = FindChosen(Find(usage, "usage_unit"), name);
    if (!unit) return m_model.Fail(MessageCode::UnknownUsageUnit, name);

    m_model.m_operationScheduleName = name;
    CDriftData& hourSet = AddHourSet(m_model, name);
    const std::vector<CXmlNode> states = FindAllOwn(unit, "usage_state");
    for (const CXmlNode state : states) {
        const CAutdataPeriod* period = GetPeriod(state);
        // GetPeriod has already recorded the cause, so the section just stops here.
        if (!period) return false;
        AddPeriod(hourSet, *period).m_caseName = state.GetAttribute("state");
    }
    return !states.empty() || m_model.Fail(MessageCode::UsageUnitWithoutState, name);
}

bool CAutdataReader::ReadVentilation(CXmlNode activity) {
    auto& units = m_model.m_ventilationUnits;
    std::set<std::string, std::less<>> scheduled;
    for (const CXmlNode element : Find(FindOwn(activity, "ventilation"), "ventilation_unit").WithNamesakes()) {
        const std::string name = element.GetAttribute("name");
        const auto unit = std::ranges::find(units.rbegin(), units.rend(), name, &CVentAggrData7::m_activityUnitName);
        // An element that matches no unit of the model is passed over without a message. Where
        // units share a name, the search from the back picks the last.
        if (unit == units.rend()) continue;

        // Noted before the states are read, so that a unit whose element has none is reported
        // once, below, and not again by LeaveUnscheduledUnitsOff.
        scheduled.insert(name);
        unit->m_scheduleName = name;
        CDriftData& hourSet = AddHourSet(m_model, name);
        const std::vector<CXmlNode> states = FindAllOwn(element, "ventilation_state");
        for (const CXmlNode state : states) {
            const CAutdataPeriod* period = GetPeriod(state);
            if (!period) return false;
            CDrifttidsData& flows = AddPeriod(hourSet, *period);
            flows.m_caseName = name;
            ReadAttributes(state, kFlowAttributes, flows);
        }
        if (states.empty()) m_model.AddError(MessageCode::VentilationUnitWithoutState, name);
    }
    LeaveUnscheduledUnitsOff(scheduled);
    return true;
}

void CAutdataReader::LeaveUnscheduledUnitsOff(const std::set<std::string, std::less<>>& scheduled) {
    for (CVentAggrData7& unit : m_model.m_ventilationUnits) {
        const std::string& name = unit.m_activityUnitName;
        if (scheduled.contains(name)) continue;
        // Units with the same name share one empty set, though each of them gets its own message.
        if (!FindByName(m_model.m_hourSets, name)) AddHourSet(m_model, name);
        unit.m_scheduleName = name;
        m_model.AddError(MessageCode::VentilationUnitWithoutState, name);
    }
}

bool CAutdataReader::ReadShading(CXmlNode activity) {
    const CXmlNode shading = FindOwn(activity, "shading");
    // Shading is optional, but a section that is present must hold at least one state under a
    // named unit. While some unit has one, others without are only recorded.
    if (!shading) return true;

    bool anyState = false;
    for (const CXmlNode unit : Find(shading, "shading_unit").WithNamesakes()) {
        const std::string name = unit.GetAttribute("name");
        if (name.empty()) continue;

        // The schedule and the hour set must bear the same name, because ReadShadingState
        // addresses the table by hourSet.m_name.
        m_model.m_scheduleTable.AddSchedule(name);
        CDriftData& hourSet = AddHourSet(m_model, name);
        const std::vector<CXmlNode> states = FindAllOwn(unit, "shading_state");
        for (const CXmlNode state : states) {
            if (!ReadShadingState(state, hourSet)) return false;
            anyState = true;
        }
        if (states.empty()) m_model.AddError(MessageCode::ShadingUnitWithoutState, name);
    }
    return anyState || m_model.Fail(MessageCode::NoShadingState);
}

bool CAutdataReader::ReadShadingState(CXmlNode state, CDriftData& hourSet) {
    const CAutdataPeriod* period = GetPeriod(state);
    if (!period) return false;
    // The offsets are kept in two places, in the hour set's period and in the schedule table, so a
    // change to one must reach the other.
    DeviceAngles& offsets = AddPeriod(hourSet, *period).m_offsets;
    ReadAttributes(state, kOffsetAttributes, offsets);
    m_model.m_scheduleTable.SetPeriod(hourSet.m_name, CountedFromZero(*period), offsets);
    return true;
}

// The pointer leads into m_periods, which is not changed once it has been filled, and map entries
// do not move, so callers can hold it while they add to the model.
const CAutdataPeriod* CAutdataReader::GetPeriod(CXmlNode state) {
    if (m_periods.empty() && !ReadPeriods()) return nullptr;
    const std::string name = state.GetAttribute("period");
    const auto found = m_periods.find(name);
    if (found != m_periods.end()) return &found->second;
    m_model.AddError(MessageCode::UnknownPeriod, name);
    return nullptr;
}

bool CAutdataReader::ReadPeriods() {
    // The list is sought in the whole document, not below the activity.
    const CXmlNode periods = m_xmlFile.FindElement("periods");
    if (!periods) return m_model.Fail(MessageCode::MissingElement, "periods");

    for (const CXmlNode element : Find(periods, "period").WithNamesakes()) {
        const std::string name = element.GetAttribute("name");
        CAutdataPeriod period;
        ReadAttributes(element, kPeriodAttributes, period);
        // One bad period fails the list, even when no state of the chosen activity names it.
        if (const auto fault = FaultOf(period)) return m_model.Fail(*fault, name);
        // When a name occurs twice, the later period replaces the earlier.
        m_periods[name] = period;
    }
    return true;
}

}  // namespace qel

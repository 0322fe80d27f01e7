// The operating cases of a legacy project's activity, and when each applies.
#include <algorithm>

#include "platform/text.h"
#include "xmlinput/legacy/legacy_reader.h"
#include "xmlinput/legacy/search.h"

namespace qel::legacy {
namespace {

// The share "q" is not listed, because ReadCase has to multiply it by the chosen air flows first.
constexpr Attribute<CDriftfalldata> kCase[] = {
    {"name", &CDriftfalldata::m_name},
    {"value_person", &CDriftfalldata::m_person},
    {"value_process", &CDriftfalldata::m_process},
    {"value_processlgh", &CDriftfalldata::m_processPerApartment},
    {"value_hotw", &CDriftfalldata::m_hotWater},
    {"value_hotwlgh", &CDriftfalldata::m_hotWaterPerApartment},
    {"maxtemperature", &CDriftfalldata::m_maxTemperature},
    {"mintemperature", &CDriftfalldata::m_minTemperature},
};

// The attribute "operation" is not kept in the period; it only selects the lists that the period
// joins.
constexpr Attribute<CDrifttidsData> kPeriod[] = {
    {"name", &CDrifttidsData::m_caseName}, {"startd", &CDrifttidsData::m_firstDay},
    {"stopd", &CDrifttidsData::m_lastDay}, {"startt", &CDrifttidsData::m_startHour},
    {"stopt", &CDrifttidsData::m_endHour},
};

/// The lists that a period joins, by its "operation".
struct DayType {
    std::string_view m_name;
    // Pointers to members, so that one row picks both the model's schedule and the matching list
    // of the ventilation unit.
    std::vector<CDrifttidsData> OldForms::*m_operation;
    std::vector<CVentDriftData> CVentAggrData::*m_ventilation;
};

// A period whose "operation" is none of these words joins no list.
constexpr DayType kDayTypes[] = {
    {"M-F", &OldForms::m_operationTimesWeekday, &CVentAggrData::m_periodsA},
    {"L", &OldForms::m_operationTimesSaturday, &CVentAggrData::m_periodsB},
    {"S", &OldForms::m_operationTimesSunday, &CVentAggrData::m_periodsC},
};

// Both ends are allowed: 0 is the start of the day and kHoursPerDay its end.
bool IsHourBound(int hour) {
    return hour >= 0 && hour <= kHoursPerDay;
}

// Days count from 1, so 0 is refused.
bool IsDayOfYear(int day) {
    return day >= 1 && day <= kMaxDaysPerYear;
}

// The key is a parameter because the two sections name an activity differently: "activity" in the
// catalogue, "name" in the schedules. Gives the first match, or the null node if there is none.
CXmlNode FindActivity(const std::vector<CXmlNode>& activities, const char* key, std::string_view name) {
    const auto found = std::ranges::find_if(
        activities, [&](CXmlNode activity) { return NamesEqual(activity.GetAttribute(key), name); });
    return found == activities.end() ? CXmlNode() : *found;
}

CDriftfalldata ReadCase(CXmlNode entry, const InstallationChoice& choice) {
    CDriftfalldata operatingCase;
    ReadAttributes(entry, kCase, operatingCase, kDecimals);
    // The format has no set point for forced ventilation, which therefore starts where cooling would.
    operatingCase.m_minTemperaturePassiveForce = operatingCase.m_maxTemperature;

    // With q = 0.5, an exhaust flow of 0.8 and a supply flow of 0.6 air changes per hour,
    // m_caseValue1 becomes 0.4 and m_caseValue2 0.3.
    const double flowShare = ReadNumber(entry, "q", kDecimals);
    operatingCase.m_caseValue1 = flowShare * choice.m_exhaustFlow;
    operatingCase.m_caseValue2 = flowShare * choice.m_supplyFlow;
    return operatingCase;
}

/// The Norwegian code counts loads per m² only.
void SpreadApartmentLoads(CDriftfalldata& operatingCase, const Building& building) {
    // Ten apartments with a load of 500 each in a building of 1000 m² give 10 * 500 / 1000 = 5 per
    // m².
    const auto perArea = [&building](double load) { return building.m_apartments * load / building.m_heatedArea; };
    // The process load is replaced in its own field, which from here on holds a value per m². The
    // hot water share is added to m_hotWater instead, so a second call for the same case would
    // count it twice.
    operatingCase.m_processPerApartment = perArea(operatingCase.m_processPerApartment);
    operatingCase.m_hotWater += perArea(operatingCase.m_hotWaterPerApartment);
}

// Joins the two halves of a ventilation period: the flows come from the operating case, the days
// and hours from the schedule.
CVentDriftData VentilationPeriod(const CDrifttidsData& period, const CDriftfalldata& operatingCase) {
    return {.m_value1 = operatingCase.m_caseValue1,
            .m_value2 = operatingCase.m_caseValue2,
            .m_firstDay = period.m_firstDay,
            .m_lastDay = period.m_lastDay,
            .m_firstHour = period.m_startHour,
            .m_lastHour = period.m_endHour};
}

}  // namespace

// Finds the chosen activity in the catalogue and stores all its cases in the model. The flows in
// m_choice must be set by now, since each case is scaled by them.
bool LegacyReader::ReadOperationCatalog() {
    if (!Require(m_root, "operationcatalog")) return false;
    const CXmlNode firstActivity = Require(m_root, "operationcat");
    if (!firstActivity) return false;
    const CXmlNode activity = FindActivity(firstActivity.WithSiblings(), "activity", m_choice.m_activityName);
    // An unknown activity is an error here, whereas ReadOperationCases lets it pass.
    if (!activity) return m_model.Fail(MessageCode::UnknownActivityOrCase, Trim(m_choice.m_activityName));

    const CXmlNode firstCase = Require(activity.FirstChild(), "case");
    if (!firstCase) return false;
    for (const CXmlNode entry : firstCase.WithSiblings()) {
        CDriftfalldata& operatingCase = m_model.m_operatingCases.emplace_back(ReadCase(entry, m_choice));
        // Changes the stored case in place, and needs the number of apartments and the heated area
        // in the model.
        if (m_model.m_countryCode == Country::Norway) SpreadApartmentLoads(operatingCase, m_model);
    }
    return true;
}

// Reads when the cases of the chosen activity apply. Each entry becomes one period, which names a
// case that ReadOperationCatalog has already stored.
bool LegacyReader::ReadOperationCases() {
    const CXmlNode schedules = Require(m_statLinkData, "operationcase");
    if (!schedules) return false;
    const CXmlNode firstActivity = Require(schedules, "operationactivity");
    if (!firstActivity) return false;
    const CXmlNode activity = FindActivity(WithSuccessors(firstActivity), "name", m_choice.m_activityName);
    if (!activity) return true;  // the input check reports the empty schedule

    const CXmlNode firstCase = Require(activity.FirstChild(), "case");
    if (!firstCase) return false;
    // Stops at the first entry that fails. The periods before it stay in the lists.
    return std::ranges::all_of(firstCase.WithSiblings(), [this](CXmlNode entry) { return ReadOperationPeriod(entry); });
}

// Turns one schedule entry into two records: the period itself in the model's list for its day
// type, and the same period with its air flows in the ventilation unit.
bool LegacyReader::ReadOperationPeriod(CXmlNode entry) {
    CDrifttidsData period;
    ReadAttributes(entry, kPeriod, period, kDecimals);
    const std::string& name = period.m_caseName;
    // The case is looked up before the day type, so an unknown case is an error even in an entry
    // that would be skipped.
    const CDriftfalldata* operatingCase = FindByName(m_model.m_operatingCases, name);
    if (!operatingCase) return m_model.Fail(MessageCode::UnknownActivityOrCase, name);

    const DayType* dayType = FindByName(kDayTypes, entry.GetAttribute("operation"));
    // An unknown day type skips the entry without an error, and its hours and days are then not
    // checked.
    if (!dayType) return true;
    // Each bound is tested on its own, so a period from 22 to 6 is accepted.
    if (!IsHourBound(period.m_startHour) || !IsHourBound(period.m_endHour)) {
        return m_model.Fail(MessageCode::PeriodHourOutOfRange, name);
    }
    if (!IsDayOfYear(period.m_firstDay) || !IsDayOfYear(period.m_lastDay)) {
        return m_model.Fail(MessageCode::PeriodWeekOutOfRange, name);
    }
    (m_model.*dayType->m_operation).push_back(period);
    (m_aggregate.*dayType->m_ventilation).push_back(VentilationPeriod(period, *operatingCase));
    return true;
}

}  // namespace qel::legacy

/*
 * Checks how the activities file turns into hour sets and hourly schedules on the model, and which
 * error codes its faults give. Each test describes edits to the standard house, reads the result
 * and then looks at the model or at the recorded codes. Edits apply in the order listed, which
 * matters where one removes elements by a path that a later one adds again. Several tests add a
 * second unit or activity behind an emptied one, to show that reading stops at the element's own
 * end.
 */
#include "reader_fixture.h"

namespace qel::test {
namespace {

constexpr const char* kMonday = "//period[@name='monday']";

// Weekday 3 is Wednesday, counted from Monday as 1. The period covers two weeks and ten hours a
// day, few enough to list by date.
Edit AddPeriod(const std::string& name) {
    return Append(
        kActivities, "//periods",
        "<period name='" + name + "' day_of_week='3' first_hour='8' last_hour='17' first_week='2' last_week='3'/>");
}

// The kind is used for both the opening and the closing tag, so "shading" gives a shading_unit
// element. Its name, "other", is the one to look up in the model afterwards.
Edit AddUnit(const char* section, const std::string& kind, const std::string& content) {
    return Append(kActivities, section, "<" + kind + "_unit name='other'>" + content + "</" + kind + "_unit>");
}

// Throws when the name is absent, so callers can use the result without a null check. The
// reference points into the model, which must outlive it.
const CDriftData& HourSet(const CQEL02Data& model, std::string_view name) {
    const CDriftData* hourSet = FindByName(model.m_hourSets, name);
    if (!hourSet) throw std::runtime_error("no hour set " + std::string(name));
    return *hourSet;
}

TEST(ActivitiesFile, StatesBecomePeriodsOfTheirWeekday) {
    const auto model = Read({AddPeriod("wednesday"),  // replaces the first of that name
                             Set(kActivities, "//ventilation_state", "supply", "1,5")});
    EXPECT_EQ(model->m_operationScheduleName, "occupants");
    EXPECT_EQ(model->m_ventilationUnits.at(0).m_scheduleName, "unit");

    const CDrifttidsData& usage = HourSet(*model, "occupants").m_days[2].at(0);
    // Day 3 is found at index 2. The first hour, 8, becomes a start of 7 while the last hour stays
    // 17, so the period runs from 7 up to 17, ten hours. The weeks keep their numbers.
    EXPECT_EQ(std::tie(usage.m_caseName, usage.m_startHour, usage.m_endHour, usage.m_firstWeek, usage.m_lastWeek),
              std::tuple("home", 7, 17, 2, 3));
    const CDrifttidsData& flows = HourSet(*model, "unit").m_days[2].at(0);
    // The supply was written "1,5": the number ends at the comma, and 1 is what remains.
    EXPECT_EQ(flows.m_supplyFlow, 1);
    EXPECT_EQ(flows.m_exhaustFlow, 0.5);
}

TEST(ActivitiesFile, AShadingStateSwitchesOnExactlyItsHours) {
    const auto model = Read({AddPeriod("work"), AddUnit("//shading", "shading", R"(<shading_state period="work"
                                 eth_offset="1" thorn_offset="2" theta_offset="3" zeta_offset="4"/>)")});
    // Goes through the whole year, so that an hour switched on outside the period fails as well as
    // one missing within it. ASSERT stops at the first wrong hour instead of repeating the failure
    // for thousands.
    for (int hour = 0; hour < model->HoursInYear(); ++hour) {
        // The Wednesdays of weeks 2 and 3 are 10 and 17 January.
        const auto within = [hour](int day) { return hour >= HourIndex(day, 8) && hour <= HourIndex(day, 17); };
        // Both end hours count, which makes ten hours on each of the two days. The four offsets
        // must arrive in the order in which the attributes are written, and other hours must equal
        // a default entry.
        const CScheduleHour expected = within(10) || within(17) ? CScheduleHour{1, {1, 2, 3, 4}} : CScheduleHour{};
        ASSERT_EQ(model->m_scheduleTable.GetHour("other", hour), expected) << hour;
    }
}

// A state with an unknown period gives 103 when its unit is in use. Here the unit is not among the
// project's, or the project has no such units at all, so its states must not be examined.
TEST(ActivitiesFile, VentilationThatTheProjectLacksIsPassedOver) {
    const Edit faulty = AddUnit("//ventilation", "ventilation", "<ventilation_state period='unknown'/>");
    EXPECT_EQ(FindByName(Read({faulty})->m_hourSets, "other"), nullptr);
    Read({Remove(kProject, "//ventilation_systems_time"), Set(kActivities, "//ventilation_state", "period", "x")});
}

TEST(ActivitiesFile, AnActivityTakesNothingFromTheNext) {
    const Edit next = Append(kActivities, "//activities", R"(<activity name="next">
        <usage><usage_unit name="occupants"><usage_state state="home" period="monday"/></usage_unit></usage>
        <ventilation><ventilation_unit name="unit"><ventilation_state period="monday"/></ventilation_unit></ventilation>
        <shading><shading_unit name="blind"><shading_state period="monday"/></shading_unit></shading></activity>)");
    // The removal comes first. The other way round it would also strip the sections of the
    // activity just added, and the test would no longer show that they are left alone.
    const Reading alone = TryToRead({Remove(kActivities, "//ventilation | //shading"), next});
    EXPECT_TRUE(alone.succeeded);
    // The ventilation unit finds no entry in its own activity and gets a schedule without periods,
    // although the next activity has a unit of the same name. The lack of a shading section is no
    // fault.
    EXPECT_EQ(Describe(alone.model->m_errorRecords), "128(unit)");
    EXPECT_EQ(alone.model->m_hourSets.size(), 2) << "the usage, and the unit's without periods";
    // Usage is different: an activity without it fails, even though the next one has a usage
    // section.
    ExpectFindings(Outcome::Fails, {{{Remove(kActivities, "//usage"), next}, "1(usage)"}});
    // The counterpart: once the project chooses the second activity, its shading is read, so the
    // earlier results do not come from a faulty addition.
    EXPECT_NE(FindByName(Read({next, Set(kProject, "//building", "activity", "next")})->m_hourSets, "blind"), nullptr);
}

// In each case the first unit loses its states and a unit with a valid state follows it. The first
// must still be reported as empty, which is fatal for usage but not for ventilation or shading.
TEST(ActivitiesFile, AUnitTakesNoStatesFromTheNext) {
    ExpectFindings(Outcome::Fails, {{{Remove(kActivities, "//usage_state"),
                                      AddUnit("//usage", "usage", "<usage_state state='home' period='monday'/>")},
                                     "130(occupants)"}});
    ExpectFindings(
        Outcome::GoesOn,
        {{{Remove(kActivities, "//ventilation_state"),
           AddUnit("//ventilation", "ventilation", "<ventilation_state period='monday'/>")},
          "128(unit)"},
         {{Remove(kActivities, "//shading_state"), AddUnit("//shading", "shading", "<shading_state period='monday'/>")},
          "129(summer)"}});
}

TEST(ActivitiesFile, AUnitThatTheActivityLeavesOutNeverRuns) {
    // The unit must be added to both the project and the systems file, so that the activities file
    // is the only place where it is lacking.
    const Reading reading =
        TryToRead({Append(kProject, "//ventilation_systems_time", "<ventilation_time name='spare'/>"),
                   Append(kSystems, "//time_controlled", "<ventilation_time name='spare'/>")});
    EXPECT_TRUE(reading.succeeded);
    EXPECT_EQ(Describe(reading.model->m_errorRecords), "128(spare)");
    // Rather than on the last schedule read, which may be another unit's.
    EXPECT_EQ(reading.model->m_ventilationUnits.at(1).m_scheduleName, "spare");
    // The schedule exists under the unit's own name, but none of its weekdays has a period.
    for (const auto& periods : HourSet(*reading.model, "spare").m_days) EXPECT_TRUE(periods.empty());
}

// Codes are compared in the order recorded. The argument of 84 is the version expected, not the
// one found. 129 alone lets reading go on, as shown above; 127 joins it here because no shading
// unit with states is left.
TEST(ActivitiesFile, FaultsAreRecorded) {
    ExpectFindings(Outcome::Fails,
                   {
                       {{Set(kProject, "//io", "activities", kParts)}, "1(autdata)"},
                       {{Remove(kActivities, "//version")}, "83(version)"},
                       {{Set(kActivities, "//version", "value", "6")}, "84(5)"},
                       {{Remove(kActivities, "//activities")}, "1(activities)"},
                       {{Set(kProject, "//building", "activity", "Year")}, "65(Year)"},
                       {{Set(kProject, "//undefined_system", "name", "guests")}, "101(guests)"},
                       {{Set(kActivities, "//usage_state", "period", "x")}, "103(x)"},
                       {{Set(kActivities, "//ventilation_state", "period", "y")}, "103(y)"},
                       {{Set(kActivities, "//shading_state", "period", "z")}, "103(z)"},
                       {{Remove(kActivities, "//shading_state")}, "129(summer) 127"},
                       {{Remove(kActivities, "//shading_unit/@name")}, "127"},
                       // Each section goes on to find its own fault.
                       {{Remove(kActivities, "//periods")}, "1(periods) 1(periods) 1(periods)"},
                       {{Set(kActivities, "//period[2]", "day_of_week", "8")}, "124(tuesday) 103(tuesday) 103(sunday)"},
                   });
}

// Three sections would each read the periods and could repeat the fault. With the ventilation
// units, ventilation and shading gone, usage alone reads them, and one code is expected for each
// case.
TEST(ActivitiesFile, PeriodsMustLieWithinTheCalendar) {
    const Edit noUnits = Remove(kProject, "//ventilation_systems_time");
    const Edit usageAlone = Remove(kActivities, "//ventilation | //shading");
    const auto set = [](const char* attribute, const char* value) {
        return Set(kActivities, kMonday, attribute, value);
    };
    // The single values lie just outside the calendar: hours 0 and 25, weekday 0, weeks 0 and 54.
    // The pairs lie within it but run backwards, by hour or by week, and share code 131.
    ExpectFindings(Outcome::Fails,
                   {
                       {{noUnits, usageAlone, set("first_hour", "0")}, "126(monday)"},
                       {{noUnits, usageAlone, set("last_hour", "25")}, "126(monday)"},
                       {{noUnits, usageAlone, set("first_hour", "18"), set("last_hour", "17")}, "131(monday)"},
                       {{noUnits, usageAlone, set("day_of_week", "0")}, "124(monday)"},
                       {{noUnits, usageAlone, set("first_week", "0")}, "125(monday)"},
                       {{noUnits, usageAlone, set("last_week", "54")}, "125(monday)"},
                       {{noUnits, usageAlone, set("first_week", "10"), set("last_week", "9")}, "131(monday)"},
                   });
}

}  // namespace
}  // namespace qel::test

/*
 * Checks a table of named schedules that holds a state and offsets for each hour of a 366-day
 * year. Tests write through periods, single hours or links between weekdays, then read back by
 * day, by week or by counting the hours that are on. Days, weeks, weekdays and hours all count
 * from 0 here, and the last hour and last week of a period are included.
 */
#include "model/schedule_table.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

namespace qel {
namespace {

class ScheduleTable : public testing::Test {
protected:
    ScheduleTable() { m_table.AddSchedule("blinds"); }

    // Counts only hours whose state is exactly 1. The schedule must exist, because the result of
    // FindHours is dereferenced unchecked.
    long HoursOn() const { return std::ranges::count(*m_table.FindHours("blinds"), 1U, &CScheduleHour::m_state); }

    CShadingScheduleTable m_table;
};

TEST_F(ScheduleTable, ANameIsAddedOnce) {
    m_table.SetHour("blinds", 5, {.m_state = 7});
    EXPECT_FALSE(m_table.AddSchedule("blinds"));
    EXPECT_FALSE(m_table.AddSchedule(""));
    EXPECT_TRUE(m_table.AddSchedule("Shutters"));
    // The refused second addition must not reset the hour that was set before it.
    EXPECT_EQ(m_table.GetState("blinds", 0, 5), 7U);
    // Names come in byte order, capitals first, and not in the order they were added.
    EXPECT_THAT(m_table.GetNames(), testing::ElementsAre("Shutters", "blinds"));
}

TEST_F(ScheduleTable, APeriodCoversTheDaysThatTheYearHas) {
    EXPECT_TRUE(m_table.SetPeriod("blinds", {.weekday = 0, .firstHour = 8, .lastHour = 17, .lastWeek = 52}, {}));
    // Hours 8 to 17 make 10 a day. Day 364 = 52 * 7 opens week 52, so weekday 0 occurs 53 times,
    // while weekday 2 would need day 366 and occurs 52 times.
    EXPECT_EQ(HoursOn(), 53 * 10);
    EXPECT_TRUE(m_table.SetPeriod("blinds", {.weekday = 2, .firstHour = 8, .lastHour = 17, .lastWeek = 52}, {}));
    EXPECT_EQ(HoursOn(), (53 + 52) * 10);

    EXPECT_EQ(m_table.GetState("blinds", 364, 17), 1U);
    EXPECT_EQ(m_table.GetState("blinds", 364, 18), 0U);
    EXPECT_EQ(m_table.GetStateByWeek("blinds", 3, 2, 8), 1U);
    EXPECT_EQ(m_table.GetStateByWeek("blinds", 3, 2, 7), 0U);
}

TEST_F(ScheduleTable, ArgumentsOutOfRangeChangeNothingAndReadAsOff) {
    // The last entry is in range field by field, but 52 * 7 + 2 = 366 lies past the last day, 365,
    // so the period covers nothing.
    const WeeklyPeriod invalid[] = {{.weekday = 7},
                                    {.firstHour = -1},
                                    {.lastHour = 24},
                                    {.firstWeek = -1},
                                    {.lastWeek = 53},
                                    {.lastWeek = INT_MAX},
                                    {.weekday = 2, .firstWeek = 52, .lastWeek = 52}};
    for (const WeeklyPeriod& period : invalid) EXPECT_FALSE(m_table.SetPeriod("blinds", period, {}));
    EXPECT_FALSE(m_table.SetPeriod("other", {}, {}));
    m_table.SetHour("blinds", kMaxHoursPerYear, {.m_state = 1});
    EXPECT_EQ(HoursOn(), 0);

    // Hour index 24 is now on, and two of the reads below would reach it if only the computed
    // index were checked: day 0 with hour 24, and week 1 with weekday -6, which gives day 1.
    m_table.SetHour("blinds", 24, {.m_state = 1});
    EXPECT_EQ(m_table.GetState("blinds", 0, 24), 0U);
    EXPECT_EQ(m_table.GetState("blinds", 366, 0), 0U);
    EXPECT_EQ(m_table.GetStateByWeek("blinds", 1, -6, 0), 0U);
    EXPECT_EQ(m_table.GetState("other", 1, 0), 0U);
}

TEST_F(ScheduleTable, TheLastPeriodGivesTheOffsetsOfAnHourThatIsOn) {
    m_table.SetPeriod("blinds", {.lastHour = 1}, {.m_eth = 1});
    m_table.SetPeriod("blinds", {.firstHour = 1, .lastHour = 1}, {.m_eth = 2});
    m_table.SetHour("blinds", 2, {.m_state = 0, .m_offsets = {.m_eth = 3}});
    EXPECT_EQ(m_table.GetHour("blinds", 0).m_offsets.m_eth, 1);
    EXPECT_EQ(m_table.GetHour("blinds", 1).m_offsets.m_eth, 2);
    // An hour that is off reads with zero offsets, even though 3 was passed in.
    EXPECT_EQ(m_table.GetHour("blinds", 2).m_offsets.m_eth, 0);
}

TEST_F(ScheduleTable, LinksPassOnStatesButNotOffsets) {
    m_table.SetPeriod("blinds", {.weekday = 0, .lastWeek = 52}, {.m_eth = 10});
    // The links are made in reverse order, so day 2 can only receive the states if the later link
    // from 1 to 0 is passed on through the chain.
    m_table.SetDayLink("blinds", 2, 1, true);
    m_table.SetDayLink("blinds", 1, 0, true);
    EXPECT_EQ(HoursOn(), 53 + 53 + 52);
    EXPECT_EQ(m_table.GetHour("blinds", 2 * kHoursPerDay), CScheduleHour{.m_state = 1});
    EXPECT_EQ(m_table.GetDayLink("blinds", 2), 1);

    m_table.SetDayLink("blinds", 2, 1, false);
    m_table.SetDayLink("blinds", 0, 99, true);
    EXPECT_EQ(m_table.GetDayLink("blinds", 2), CShadingScheduleTable::kNoLink);
    // Removing a link leaves the states it brought, and a link to day 99 is ignored.
    EXPECT_EQ(HoursOn(), 53 + 53 + 52);
}

}  // namespace
}  // namespace qel

/*
 * Checks how old forms of project data become hour sets, ventilation units with controls, and
 * solar collectors. Each test fills the old fields of a fresh model, calls a conversion and reads
 * the result from that same model, so a repeated conversion works on what the earlier one left.
 * For operating periods, the fixture turns the converted weekly periods back into days of the
 * year, which can then be compared with the first and last day of the old form.
 */
#include <gmock/gmock.h>

#include <climits>
#include <memory>

#include "model/project_model.h"

namespace qel {
namespace {

using testing::Each;
using testing::ElementsAre;

class OldFormsTest : public testing::Test {
protected:
    std::unique_ptr<CQEL02Data> model = std::make_unique<CQEL02Data>();

    // The same period goes to weekdays, Saturday and Sunday, so the result should have no gaps
    // that depend on the kind of day. The returned reference points into m_hourSets and must be
    // used before the next conversion changes that vector.
    const CDriftData& ConvertDays(int firstDay, int lastDay) {
        model->m_operationTimesWeekday = {
            {.m_startHour = 8, .m_endHour = 9, .m_firstDay = firstDay, .m_lastDay = lastDay}};
        model->m_operationTimesSaturday = model->m_operationTimesSunday = model->m_operationTimesWeekday;
        model->ConvertOldOperationSchedule();
        return model->m_hourSets.back();
    }

    std::vector<int> DaysCovered(const CDriftData& hourSet) const {
        std::vector<int> days;
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            // Hours are counted from the start of the year, so index 224 gives 224 / 24 + 1 = day
            // 10. The period from 8 to 9 yields one hour a day, and a day covered twice would
            // appear twice and fail the comparison.
            ForEachHour(hourSet.m_days[weekday].at(0), weekday, *model,
                        [&](int hour) { days.push_back(hour / kHoursPerDay + 1); });
        }
        // The hours arrive weekday by weekday, not in calendar order.
        std::ranges::sort(days);
        return days;
    }
};

TEST_F(OldFormsTest, APeriodKeepsItsDaysExceptInTheFirstAndLastWeek) {
    model->m_firstWeekday = 3;
    model->m_leapYear = true;
    // Weeks are blocks of seven days from day 1. A start on day 3 widens to day 1, and an end on
    // day 365 widens to day 366, since both lie in the short block after day 364.
    const struct {
        int firstDay, lastDay, firstCovered, lastCovered;
    } cases[] = {{10, 20, 10, 20}, {8, 14, 8, 14}, {100, 100, 100, 100}, {3, 10, 1, 10}, {1, 365, 1, 366}};
    for (const auto& [firstDay, lastDay, firstCovered, lastCovered] : cases) {
        std::vector<int> expected;
        for (int day = firstCovered; day <= lastCovered; ++day) expected.push_back(day);
        EXPECT_EQ(DaysCovered(ConvertDays(firstDay, lastDay)), expected) << firstDay << " to " << lastDay;
    }
    // Even reversed extreme limits must leave each weekday a period, or at(0) would throw, but
    // that period covers no hour.
    EXPECT_THAT(DaysCovered(ConvertDays(INT_MAX, INT_MIN)), testing::IsEmpty());
}

TEST_F(OldFormsTest, OnlyDaysWithPeriodsAreMarkedAsCopies) {
    model->m_economyData3 = {{"day", 1, 365, 6, 22}, {"night", 1, 365, 22, 24}};
    model->m_economyData1 = {{"sunday", 1, 365, 0, 24}};
    model->m_economySaturdayAsWeekday = model->m_economySundayAsSaturday = true;
    model->ConvertOldEconomySchedule();

    const CDriftData& tariffs = *FindByName(model->m_hourSets, "Economy Schedule 1");
    EXPECT_EQ(model->m_economyScheduleName, tariffs.m_name);
    // A 1 marks a copy, and m_dayValueB holds the index of the day copied: Friday refers to 0 and
    // Sunday to 5. Saturday stays unmarked in spite of its flag because it has no periods.
    EXPECT_THAT(tariffs.m_dayValueA, ElementsAre(0, 1, 1, 1, 1, 0, 1));
    EXPECT_THAT(tariffs.m_dayValueB, ElementsAre(0, 0, 0, 0, 0, 0, 5));
    const CDrifttidsData& fridayNight = tariffs.m_days[4].at(1);
    EXPECT_EQ(fridayNight.m_tariffName, "night");
    EXPECT_EQ(fridayNight.m_startHour, 22);
    EXPECT_EQ(fridayNight.m_endHour, 24);
    EXPECT_TRUE(tariffs.m_days[5].empty());
    EXPECT_EQ(tariffs.m_days[6].at(0).m_tariffName, "sunday");
}

TEST_F(OldFormsTest, AggregatesReplaceTheUnitsAndTheirControls) {
    model->m_ventilationUnits = {{.m_name = "earlier"}};
    model->m_ventilationControls = {{.m_name = "earlier"}};
    model->m_ventilationAggregates = {
        {.m_name = "X", .m_periodsB = {{0.6, 0.5, 1, 365, 0, 24}}, .m_flowReduceFactor1 = 0.5},
        {.m_name = "Y", .m_lowestSupplyTemp = 17, .m_aggregateValue1 = 70, .m_flowReduceFactor2 = 1.0005},
    };
    model->ConvertOldVentilation();

    ASSERT_EQ(model->m_ventilationUnits.size(), 2U);
    ASSERT_EQ(model->m_ventilationControls.size(), 2U);
    EXPECT_EQ(model->m_ventilationUnits[1].m_activityUnitName, "Y_Control");
    const CDrifttidsData& saturday = model->HourSetOrLast(model->m_ventilationUnits[0].m_scheduleName)->m_days[5].at(0);
    EXPECT_EQ(saturday.m_exhaustFlow, 0.6);
    EXPECT_EQ(saturday.m_supplyFlow, 0.5);

    const CReglerData& x = *FindByName(model->m_ventilationControls, "X_Control");
    EXPECT_TRUE(x.m_flowAdjustment);
    EXPECT_DOUBLE_EQ(x.m_flowLine.At(-10), 0.625);
    const CReglerData& y = *FindByName(model->m_ventilationControls, "Y_Control");
    // A factor of 1.0005 is close enough to 1 to count as no adjustment.
    EXPECT_FALSE(y.m_flowAdjustment);
    EXPECT_THAT((std::vector{y.m_recoveryLine.At(-30), y.m_recoveryLine.At(30)}), Each(70));
    EXPECT_THAT((std::vector{y.m_preheatLine.At(-30), y.m_preheatLine.At(30)}), Each(17));
}

TEST_F(OldFormsTest, ACollectorNeedsAUseAndIsScaledToItsAreaAndTank) {
    model->m_solarCollectorArea = 8;
    model->m_solarAbsorption = 0.8;
    model->m_solarTankHeatLoss = 3;
    model->m_solarForVentilation = true;
    model->ConvertOldSolarCollector();
    // Ventilation alone does not count as a use, so neither a collector nor a name results.
    EXPECT_TRUE(model->m_solarCollectors.empty());
    EXPECT_EQ(model->m_solarCollectorName, "");

    model->m_solarForRoom = true;
    model->ConvertOldSolarCollector();
    EXPECT_EQ(model->m_solarCollectors.at(0).m_accumulatorHeatLoss, 0) << "without a tank";

    model->m_solarTankVolume = 2;
    model->ConvertOldSolarCollector();
    // Earlier conversions ran on this model too, so the last match is the one to check. Its volume
    // is per unit of collector area: 2 / 8 = 0.25.
    const CSolarCollectData& collector = *FindLastByName(model->m_solarCollectors, model->m_solarCollectorName);
    EXPECT_EQ(collector.m_accumulatorVolume, 0.25);
    EXPECT_EQ(collector.m_accumulatorHeatLoss, 1.5);
    EXPECT_TRUE(collector.m_targetBit0);
    EXPECT_FALSE(collector.m_targetBit1);
}

}  // namespace
}  // namespace qel

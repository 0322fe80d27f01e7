/*
 * Checks how BuildPeriodResults gathers hours into days, weeks, months and the whole period.
 * ModelWithHours makes hours with simple, known values, and Spans works out what a record over a
 * range of days must then hold: sums, a mean temperature and a limit that is not carried over.
 * Week and Month add the number that the record must bear.
 */
#include <gmock/gmock.h>

#include "model/energy_result_fields.h"
#include "model/project_model.h"

namespace qel {
namespace {

using testing::ElementsAre;
using testing::Field;

/// Each hour uses 1 kWh, is as many degrees warm as its day's number, and has released 1 kWh more from storage.
std::unique_ptr<CQEL02Data> ModelWithHours(int firstDay, int count) {
    auto model = std::make_unique<CQEL02Data>();
    for (int i = 0; i < count; ++i) {
        // The integer division moves to the next day after every 24 hours: with `firstDay` 1, the
        // hour at i = 24 is hour 1 of day 2.
        CEnergiResultat hour{.m_day = firstDay + i / kHoursPerDay, .m_hour = i % kHoursPerDay + 1, .m_heating = 1};
        hour.m_averageTemperature = hour.m_day;
        // A running total, unlike the heating, so that a period which summed it would differ from
        // one that takes the last hour.
        hour.m_heatStorage = hour.m_latentStorage = i + 1;
        hour.m_lowerTemperatureLimit = 21;
        hour.m_resultValues[kFuelCost] = 2;
        model->m_hourResults.push_back(hour);
    }
    return model;
}

/// The record of the days `first` to `last` of ModelWithHours.
auto Spans(int first, int last) {
    // For days 1 to 7 this is 168 hours: heating 168, fuel cost 336 and a mean temperature of 4.
    // The mean is that simple because each day has equally many hours.
    const int hours = (last - first + 1) * kHoursPerDay;
    return AllOf(Field("heating", &CEnergiResultat::m_heating, hours),
                 Field("temperature", &CEnergiResultat::m_averageTemperature, (first + last) / 2.0),
                 Field("costs", &CEnergiResultat::m_resultValues, ElementsAre(0, 0, 0, 0, 2 * hours)),
                 Field("limit", &CEnergiResultat::m_lowerTemperatureLimit, 0));
}

auto Week(int number, int first, int last) {
    return AllOf(Field("week", &CEnergiResultat::m_week, number), Spans(first, last));
}

auto Month(int number, int first, int last) {
    return AllOf(Field("month", &CEnergiResultat::m_month, number), Spans(first, last));
}

TEST(ResultPeriods, AWholeYear) {
    const auto model = ModelWithHours(1, 8760);
    model->BuildPeriodResults();
    // The second call must replace the records of the first. If it added to them, the counts below
    // would double.
    model->BuildPeriodResults();
    ASSERT_EQ(model->m_dayResults.size(), 365U);
    ASSERT_EQ(model->m_weekResults.size(), 53U);
    ASSERT_EQ(model->m_monthResults.size(), 12U);
    EXPECT_THAT(model->m_dayResults[99], AllOf(Field(&CEnergiResultat::m_day, 100), Spans(100, 100)));
    EXPECT_THAT(model->m_weekResults.front(), Week(1, 1, 7));
    // 52 weeks cover 364 days, so day 365 is alone in week 53.
    EXPECT_THAT(model->m_weekResults.back(), Week(53, 365, 365));
    EXPECT_THAT(model->m_monthResults[1], Month(2, 32, 59));
    EXPECT_THAT(model->m_periodResults, ElementsAre(Spans(1, 365)));
}

TEST(ResultPeriods, WeeksAndMonthsKeepTheirNumbersInPartOfALeapYear) {
    // Days 55 to 64, which cross a week's end and the end of February.
    const auto model = ModelWithHours(55, 10 * kHoursPerDay);
    model->m_leapYear = true;
    model->m_firstWeekday = 1;
    model->BuildPeriodResults();
    // With this first weekday, week 10 starts on day 58. Weeks counted from day 1 would put day 55
    // in week 8.
    EXPECT_THAT(model->m_weekResults, ElementsAre(Week(9, 55, 57), Week(10, 58, 64)));
    // In a leap year February ends with day 60; otherwise that day would already belong to March.
    EXPECT_THAT(model->m_monthResults, ElementsAre(Month(2, 55, 60), Month(3, 61, 64)));
}

TEST(ResultPeriods, OnlyWholeDaysCountButTheStorageIsThatOfTheLastHour) {
    const auto model = ModelWithHours(1, 30);
    model->BuildPeriodResults();
    // Of the 30 hours, the 6 of the unfinished second day are left out of the sums, yet the
    // storage below is that of hour 30.
    ASSERT_THAT(model->m_periodResults, ElementsAre(Spans(1, 1)));
    EXPECT_EQ(model->m_periodResults[0].m_heatStorage, 30);
    EXPECT_EQ(model->m_periodResults[0].m_latentStorage, 30);

    // One hour short of a day. The records of the earlier call must go as well.
    model->m_hourResults.resize(23);
    model->BuildPeriodResults();
    EXPECT_TRUE(model->m_dayResults.empty() && model->m_weekResults.empty() && model->m_periodResults.empty());
}

TEST(ResultPeriods, NoFieldIsListedTwice) {
    // One record is used for the three lists: a field found twice, in the same list or in two of
    // them, reaches 2 and fails.
    CEnergiResultat listed;
    for (const ResultField field : kSummedFields) EXPECT_EQ(++(listed.*field), 1);
    for (const ResultField field : kAveragedFields) EXPECT_EQ(++(listed.*field), 1);
    for (const ResultField field : kHourOnlyFields) EXPECT_EQ(++(listed.*field), 1);
}

}  // namespace
}  // namespace qel

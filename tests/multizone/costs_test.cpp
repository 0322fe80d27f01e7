/*
 * Checks that energy costs follow a weekly tariff schedule and that each kind of energy uses its
 * own price. The helper builds a house with a cheap base tariff and a short peak period; the tests
 * add hourly results, call CalculateCosts and read the costs of each hour and the totals.
 */
#include <gmock/gmock.h>

#include "support/house.h"

namespace qel {
namespace {

using testing::ElementsAre;

/// The year begins on a Monday. Its Tuesdays of weeks 10 to 12 are dear from 8 to 17.
std::unique_ptr<CQEL02Data> PricedHouse() {
    auto model = test::MakeHouse();
    // Two tariffs share the name "peak", and the expected price of 10 shows that the later one
    // applies.
    model->m_tariffs = {{"base", {1, 2, 3, 4, 5}}, {"peak", {9, 9, 9, 9, 9}}, {"peak", {10, 20, 30, 40, 50}}};
    CDriftData schedule{.m_name = "prices"};
    schedule.m_days.fill({{.m_wholeYear = true, .m_tariffName = "base"}});
    // The peak period goes before the base period, which covers the whole year, because the first
    // matching period decides the tariff.
    schedule.m_days[1].insert(
        schedule.m_days[1].begin(),
        {.m_firstWeek = 10, .m_lastWeek = 12, .m_startHour = 8, .m_endHour = 17, .m_tariffName = "peak"});
    model->m_hourSets.insert(model->m_hourSets.begin(), schedule);
    model->m_economyScheduleName = "prices";
    return model;
}

TEST(Costs, FollowTheHourOfTheYearWhateverThePeriod) {
    const auto model = PricedHouse();
    // Day 65 is the Tuesday of week 10, since 64 = 9 * 7 + 1, and day 79 that of week 12. Hours
    // are numbered 1 to 24 by their end, so a period from 8 to 17 covers hours 9 to 17.
    const struct {
        int day, hour;
        double price;
    } hours[] = {{58, 12, 1},  {65, 8, 1},  {65, 9, 10}, {66, 12, 1},
                 {79, 17, 10}, {79, 18, 1}, {86, 12, 1}, {365, 24, 1}};
    for (const auto& hour : hours) {
        model->m_hourResults.push_back({.m_day = hour.day, .m_hour = hour.hour, .m_electricitySupply = 1});
    }
    model->CalculateCosts();
    for (size_t i = 0; i < std::size(hours); ++i) {
        EXPECT_EQ(model->m_hourResults[i].m_resultValues[kElectricityCost], hours[i].price) << i;
    }
    EXPECT_EQ(model->m_costTotals1[0], 26);
    EXPECT_FALSE(model->m_errorFlag);
}

TEST(Costs, GiveEachEnergyItsPrice) {
    const auto model = PricedHouse();
    // The amounts differ by powers of ten, so each cost reveals both its energy and its price: 10
    // * 4 = 40 and 1000 * 3 = 3000. District cooling costs nothing until the cooler type is
    // District.
    model->m_hourResults = {{.m_day = 1,
                             .m_hour = 1,
                             .m_condCoolingDistrict = 100,
                             .m_processSum = 1000,
                             .m_heating = 10,
                             .m_primeHeatDemand = 10000,
                             .m_electricitySupply = 1}};
    model->CalculateCosts();
    EXPECT_THAT(model->m_hourResults[0].m_resultValues, ElementsAre(1, 40, 0, 3000, 40000));

    model->m_coolerType = CoolerType::District;
    // Emptying Sunday sets the error text even though the only result is for a Monday, and the
    // costs are still calculated.
    model->m_hourSets.front().m_days[6].clear();
    model->CalculateCosts();
    // The totals are built anew on each call, so the second calculation does not double them.
    EXPECT_THAT(model->m_costTotals1, ElementsAre(1, 3000));
    EXPECT_THAT(model->m_costTotals2, ElementsAre(40, 200));
    EXPECT_EQ(model->m_errorText, "Inga Taxor definierade!");
}

}  // namespace
}  // namespace qel

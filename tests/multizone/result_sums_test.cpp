/*
 * Checks how SumZoneResults merges the zones of a master project into the master's own weeks and
 * key values. Energies are added, while temperatures, pressures and heat capacities become
 * weighted means. AddZone returns the new zone, so a test can change it before or between
 * summations.
 */
#include "multizone/result_sums.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

CQEL02Data& AddZone(CQEL02Data& master, double heatedArea, const KeyValues& keyValues, const CEnergiResultat& week) {
    // The master holds its zones through pointers, so the returned reference stays valid when a
    // later zone makes the vector grow.
    CQEL02Data& zone = *master.m_zoneModels.emplace_back(std::make_unique<CQEL02Data>());
    zone.m_heatedArea = heatedArea;
    static_cast<KeyValues&>(zone) = keyValues;
    zone.m_weekResults = {week};
    return zone;
}

TEST(SumZoneResults, AddsEnergiesAndWeighsStates) {
    const auto master = std::make_unique<CQEL02Data>();
    AddZone(*master, 30, {10, 20, 0.2, 100},
            {.m_week = 4, .m_heating = 1, .m_averageTemperature = 20, .m_averageInnerPressure = 2})
        .m_weekResults.push_back({.m_week = 5, .m_averageTemperature = 17});
    CQEL02Data& second =
        AddZone(*master, 10, {50, 100, 0.6, 300},
                {.m_week = 4, .m_heating = 2, .m_averageTemperature = 12, .m_averageInnerPressure = 6});
    SumZoneResults(*master);

    ASSERT_EQ(master->m_weekResults.size(), 2);
    const CEnergiResultat& week = master->m_weekResults[0];
    EXPECT_EQ(week.m_week, 4);
    EXPECT_EQ(week.m_heating, 3);
    // Weighed by heated area: (30 * 20 + 10 * 12) / 40 = 18.
    EXPECT_EQ(week.m_averageTemperature, 18);
    // Weighed by the shell areas instead: (100 * 2 + 300 * 6) / 400 = 5. Heated areas would give
    // 3.
    EXPECT_EQ(week.m_averageInnerPressure, 5);
    EXPECT_EQ(master->m_weekResults[1].m_averageTemperature, 17) << "only the first zone has this week";
    EXPECT_EQ(master->m_innerHeatCapacity, 20);
    EXPECT_EQ(master->m_outerHeatCapacity, 40);
    EXPECT_DOUBLE_EQ(master->m_averageUValue, 0.5);

    // This takes the second zone out of the mean U-value but not out of the shell area. The 400
    // also shows that a repeated summation starts afresh.
    second.m_genericInt8 = 1;
    SumZoneResults(*master);
    EXPECT_DOUBLE_EQ(master->m_averageUValue, 0.2);
    EXPECT_EQ(master->m_climateShellArea, 400);
}

TEST(SumZoneResults, MeansOverNoAreaAreZero) {
    const auto master = std::make_unique<CQEL02Data>();
    AddZone(*master, 0, {10, 20, 0.2, 0}, {.m_averageTemperature = 20, .m_averageInnerPressure = 2});
    SumZoneResults(*master);
    EXPECT_EQ(master->m_weekResults[0].m_averageTemperature, 0);
    EXPECT_EQ(master->m_weekResults[0].m_averageInnerPressure, 0);
    EXPECT_EQ(master->m_innerHeatCapacity, 0);
    EXPECT_EQ(master->m_averageUValue, 0);
}

}  // namespace
}  // namespace qel

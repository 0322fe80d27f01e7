#include "engine/air/leakage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/air/wind.h"
#include "numeric/angles.h"
#include "numeric/interpolation.h"

namespace qel {
namespace {

const std::vector<CFormfaktData> kFormFactors = {{0, 0.7},    {45, 0.5},   {90, -0.6},
                                                 {135, -0.4}, {180, -0.5}, {500, -0.8}};

Placement Facade(double azimuth, double tilt = 90) {
    return {.m_boundaryType = BoundaryType::South, .m_orientation = {Radians(azimuth), Radians(tilt)}};
}

TEST(Wind, PressureCoefficientFollowsTheAngleOfAttack) {
    const Site site{.m_windFormFactors = kFormFactors};
    const struct {
        Placement placement;
        double direction, expected;
    } cases[] = {
        {Facade(0), 180, 0.7},
        {Facade(0), 0, -0.5},
        {Facade(90), 270, 0.7},
        {Facade(90), 247.5, 0.6},
        {Facade(180), 337.5, 0.6},
        {Facade(315 + 315), 0, -0.6},
        {Facade(-270), 315, 0.5},
        {Facade(0, 45), 180, (0.7 - 0.8) / 2},
        {{.m_boundaryType = BoundaryType::Roof}, 30, -0.8},
        {{.m_boundaryType = BoundaryType::Floor}, 30, -0.8},
        {{.m_boundaryType = BoundaryType::Slab0To1m}, 30, 0},
    };
    for (const auto& [placement, direction, expected] : cases) {
        EXPECT_NEAR(WindPressureCoefficient(site, placement, direction), expected, 1e-9)
            << Degrees(placement.m_orientation.azimuth) << " in wind from " << direction;
    }
}

TEST(Wind, EachSectorBeginsHalfWayFromItsNeighbour) {
    const Site site{.m_windVelocityByDirection = {10, 20, 30, 40, 50, 60, 70, 80}};
    const std::pair<double, double> cases[] = {{157.5, 0.1}, {157.4, 0.8}, {270, 0.3}, {337.5, 0.5},     {360, 0.5},
                                               {0, 0.5},     {22.5, 0.6},  {-90, 0.3}, {std::nan(""), 1}};
    for (const auto& [direction, expected] : cases) EXPECT_EQ(WindSectorFactor(site, direction), expected) << direction;
}

/// 600 m³/h at 50 Pa in two alike south walls, and as much in a north window; all at ground level.
class LeakageTest : public testing::Test {
protected:
    LeakageTest() {
        m_model->m_windFormFactors = kFormFactors;
        Surface wall{Facade(0)};
        wall.m_leakage = 3;
        wall.m_leakageArea = 100;
        m_envelope.m_surfaces = {wall, wall};
        Window window{Facade(180)};
        window.m_area = 10;
        window.m_leakageHour = 60;
        m_envelope.m_windows = {window};
    }

    std::optional<ZoneFlows> Balance(double windSpeed, double exhaust,
                                     double Window::*leakage = &Window::m_leakageHour) {
        m_leakage.CollectSurfaceClasses(m_envelope, leakage);
        return m_leakage.Balance(*m_model, {.m_outdoorTemperature = 20, .m_windSpeed = windSpeed}, 20, 0, exhaust);
    }

    std::unique_ptr<CQEL02Data> m_model = std::make_unique<CQEL02Data>();
    Envelope m_envelope;
    Leakage m_leakage;
};

TEST_F(LeakageTest, ClassesFollowTheWindowsLeakage) {
    EXPECT_NEAR(Balance(0, 1200).value_or(ZoneFlows{}).inflow, 1200, 6);
    EXPECT_NEAR(m_leakage.ZonePressure(), -50, 0.05);

    m_envelope.m_windows[0].m_leakageStep = 0;
    EXPECT_TRUE(Balance(0, 600, &Window::m_leakageStep));
    EXPECT_NEAR(m_leakage.ZonePressure(), -50, 0.05);
}

TEST_F(LeakageTest, WindBlowsThroughOnlyWhenTheFacadesSeeItDifferently) {
    const double dropPerFacade = 0.6 * 1.205 * 7 * 7 / 2;
    const double expected = 600 * std::pow(dropPerFacade / 50, 0.65);
    m_model->m_windDirection[0] = 180;
    EXPECT_NEAR(Balance(10, 0).value_or(ZoneFlows{}).outflow / expected, 1, 0.006);

    // Collecting the classes anew must not lose the wind.
    m_envelope.m_windows[0].m_leakageHour = 60.001;
    EXPECT_NEAR(Balance(10, 0).value_or(ZoneFlows{}).outflow / expected, 1, 0.006);

    m_model->m_useFixedWindDirection = true;
    m_model->m_fixedWindDirection = 90;
    EXPECT_NEAR(Balance(10, 0).value_or(ZoneFlows{.outflow = 1}).outflow, 0, 0.01);
}

TEST_F(LeakageTest, ExhaustFromASealedZoneHasNoBalance) {
    m_envelope = {};
    EXPECT_FALSE(Balance(0, 100));
}

}  // namespace
}  // namespace qel

/*
 * Tests the solar gains of windows and the temperatures beyond opaque parts, on a small house in
 * steady weather. A test edits the model, calls Start to build the envelope and the SolarGains
 * object from it, and then steps through hours with GainsAt or OutsideAt. SolarGains writes the
 * state of controls and surfaces into the shared envelope, where the tests read it. It also
 * carries heat, light and sky over from one hour to the next, so the order of calls matters.
 */
#include "engine/solar/solar_gains.h"

#include <gtest/gtest.h>

#include "numeric/interpolation.h"
#include "support/house.h"

namespace qel {
namespace {

// Day of the year on which the sun rises due east and sets due west. Hour h runs from h - 1 to h
// o'clock, so hours 8 and 17, 9 and 16, 12 and 13 lie mirrored about noon.
constexpr int kEquinox = 81;

/// One wall and one window of the test house, at 50° north with an open horizon and 300 W/m² in every hour.
class SolarGainsTest : public testing::Test {
protected:
    SolarGainsTest() {
        test::MakeWeatherSteady(*model, {.temperature = 10, .solarRadiation = 300});
        model->m_latitude = 50;
        model->m_horizonAngles.fill(0);
        // PlacedWall and PlacedWindow rely on this order.
        model->m_buildingParts = {{.m_partName = "wall", .m_boundaryType = BoundaryType::South, .m_area = 10},
                                  {.m_partName = "window", .m_boundaryType = BoundaryType::South, .m_area = 2}};
    }

    // Like PlacedWindow, returns a reference into the vector, which is no longer valid once a test
    // replaces or resizes the parts.
    CByggtekData& PlacedWall() { return model->m_buildingParts[0]; }
    CByggtekData& PlacedWindow() { return model->m_buildingParts[1]; }

    // Part and shading are tied by name only: clearing m_shadingName takes the shading off the
    // window although it stays in the model.
    CSolskyddsData& AddShading() {
        model->m_windowParts[0].m_shadingName = "shading";
        return model->m_shadings.emplace_back(CSolskyddsData{.m_name = "shading"});
    }

    // Builds both objects anew, so heat left in a pane and control states from earlier hours are
    // dropped. The master supplies neighbours' temperatures and may be null where no part borders
    // on one. value() throws if there is no envelope.
    void Start(const CQEL02Data* master = nullptr) {
        envelope = BuildEnvelope(*model, master).value();
        solar.emplace(*model, master, envelope);
    }

    // Runs one hour in the order in which the steps depend on each other: the sun first, then the
    // controls that react to it, then the gains over the hour's 3600 s.
    WindowGains GainsAt(int hour, double roomTemperature = 20) {
        solar->SunAndSkyHour(HourOf(*model, kEquinox, hour));
        solar->ApplyShadingControls(roomTemperature);
        return solar->WindowSolarGains(roomTemperature, 3600);
    }

    OutsideConditions OutsideAt(int day, int hour) {
        solar->SunAndSkyHour(HourOf(*model, day, hour));
        return solar->SurfaceBoundaryTemperatures();
    }

    // Declared in this order so that solar is destroyed before the envelope and the model it was
    // built from.
    std::unique_ptr<CQEL02Data> model = test::MakeHouse();
    Envelope envelope;
    std::optional<SolarGains> solar;
};

TEST_F(SolarGainsTest, AWindowGetsTheSunOfItsCompassDirection) {
    using enum BoundaryType;
    const auto gain = [&](BoundaryType facing, int hour) {
        PlacedWindow().m_boundaryType = facing;
        Start();
        return GainsAt(hour).transmitted;
    };
    // The equinox sun stands 19° south of east in hour 8, and 45° in hour 10.
    const std::pair<int, BoundaryType> sunniest[] = {{8, East},   {10, SouthEast}, {12, South},
                                                     {13, South}, {15, SouthWest}, {17, West}};
    for (const auto& [hour, best] : sunniest) {
        for (const BoundaryType other : {South, SouthWest, West, NorthWest, North, NorthEast, East, SouthEast}) {
            if (other == best) continue;
            EXPECT_GT(gain(best, hour), gain(other, hour)) << "hour " << hour << ", " << static_cast<int>(other);
        }
    }
    // In hour 8 the sun stands about 64° off the normal of a north-east window and still shines on
    // it, but about 109° off that of a north window, which is left with diffuse and reflected
    // light.
    EXPECT_GT(gain(NorthEast, 8), 2 * gain(North, 8));
    EXPECT_NEAR(gain(NorthWest, 17), gain(NorthEast, 8), 1e-9);

    // The rotations of building and part add up, positive towards the west: 30° + 15° turn a south
    // window to the south-west.
    const double southWest = gain(SouthWest, 15);
    model->m_buildingRotation = 30;
    PlacedWindow().m_rotate = 15;
    EXPECT_NEAR(gain(South, 15), southWest, 1e-9);

    const double roof = gain(Roof, 15);
    // Tilted by 90°, a north window lies flat like a roof, so the 45° of rotation still in force
    // make no difference.
    PlacedWindow().m_tilt = 90;
    EXPECT_NEAR(gain(North, 15), roof, 1e-9);
    EXPECT_EQ(gain(Floor, 15), 0);
}

TEST_F(SolarGainsTest, ThePaneGivesOffAllThatItAbsorbsButLater) {
    model->m_solarRadiation.fill(0);
    model->m_solarRadiation[HourIndex(kEquinox, 12)] = 300;
    Start();
    const WindowGains sunny = GainsAt(12);
    // The bare window passes 44 % directly and 55 % in all, so what the pane absorbs and gives off
    // inside is 11 / 44, a quarter of the transmitted heat.
    const double absorbed = sunny.transmitted * (55 - 44) / 44;
    const double timeConstant = 1357.06 / 3600;  // h
    // A first-order lag under constant sun: with a time constant of 0.377 h about 65 % of the heat
    // comes out within hour 12 and the rest later.
    EXPECT_NEAR(sunny.secondary / absorbed, 1 - timeConstant * (1 - std::exp(-1 / timeConstant)), 1e-5);

    double givenOff = sunny.secondary;
    // Each call takes up the heat that the one before left in the pane, so no hour may be skipped.
    // After twelve more hours the remainder has shrunk by a factor of about e^-32, far below the
    // tolerance.
    for (int hour = 13; hour <= 24; ++hour) {
        const WindowGains dark = GainsAt(hour);
        EXPECT_EQ(dark.incident, 0);
        givenOff += dark.secondary;
    }
    EXPECT_NEAR(givenOff, absorbed, 1e-9);
}

TEST_F(SolarGainsTest, ABlindReplacesTheTransmittancesWhileTheRoomIsWarm) {
    CSolskyddsData& blind = AddShading();
    blind.m_transmittanceTotal = 20;
    blind.m_transmittanceDirect = 11;
    blind.m_transmittanceConditions = {.m_minRoomTemp = 24, .m_constrainRoomTemp = true};
    Start();
    EXPECT_TRUE(envelope.m_anyShadingDevice);
    // The language leaves open which of the two calls runs first. That does no harm to the
    // transmitted part, which unlike the secondary heat does not depend on earlier hours.
    EXPECT_NEAR(GainsAt(12, 25).transmitted / GainsAt(12, 23).transmitted, 11.0 / 44, 1e-12);
    EXPECT_TRUE(solar->ShadingThresholdCrossed(25, 23));
    // At 24 the blind already counts as down, so nothing changes between 24 and 25.
    EXPECT_FALSE(solar->ShadingThresholdCrossed(24, 25));
}

TEST_F(SolarGainsTest, AFinOnTheRightShadesASouthWindowInTheMorning) {
    Start();
    const double bare = GainsAt(9).transmitted;
    // Seen from outside, the right of a south window is its east side. The bare value of hour 9
    // also serves for hour 16, when the sun stands mirrored: the fin then costs less than 15 %,
    // but in the morning more than 60 %.
    AddShading().m_devices[kRight] = {{90, 45, 80, 0}, {.m_constrainSolar = true}};
    Start();
    const double morning = GainsAt(9).transmitted;
    const double afternoon = GainsAt(16).transmitted;
    EXPECT_LT(afternoon, bare);
    EXPECT_GT(afternoon, 0.85 * bare);
    EXPECT_LT(morning, 0.4 * bare);
}

TEST_F(SolarGainsTest, WindowsOfOneShadingShareItsShadowsOnlyOnOneFacade) {
    AddShading().m_devices[kRight] = {{90, 45, 80, 0}, {.m_constrainSolar = true}};
    // A copy, because the lambda below resizes the vector that PlacedWindow() refers into.
    CByggtekData south = PlacedWindow();
    south.m_area = 1;
    CByggtekData east = south;
    east.m_boundaryType = BoundaryType::East;
    const auto transmitted = [&](std::initializer_list<CByggtekData> windows) {
        // Keeps the wall and drops the windows of the previous call.
        model->m_buildingParts.resize(1);
        model->m_buildingParts.insert(model->m_buildingParts.end(), windows);
        Start();
        return GainsAt(9).transmitted + GainsAt(16).transmitted;
    };
    const double southAlone = transmitted({south}), eastAlone = transmitted({east});
    EXPECT_NEAR(transmitted({south, south}), 2 * southAlone, 1e-9);
    // Fails if one window is given the shadows computed for the other, as the sun falls on the two
    // facades from different sides.
    EXPECT_NEAR(transmitted({south, east}), southAlone + eastAlone, 1e-9);
}

TEST_F(SolarGainsTest, AScheduleMovesItsDevice) {
    ShadingDevice& awning = AddShading().m_devices[kUpper];
    awning = {{90, 30, 0, 0}, {.m_constrainSolar = true}};
    Start();
    const double extended = GainsAt(12).transmitted;

    model->m_scheduleTable.AddSchedule("plan");
    model->m_scheduleTable.SetHour("plan", HourIndex(kEquinox, 12), {.m_state = 1, .m_offsets = {10, 20}});
    // The schedule's offsets add to the device's own values: 80 + 10 and 10 + 20 give the 90 and
    // 30 of the first awning, but in hour 12 only. Hour 13 has no entry, and the window is then as
    // if unshaded.
    awning = {{80, 10, 0, 0}, {.m_constrainTriggerSchedule = true, .m_triggerSchedule = "plan"}};
    Start();
    EXPECT_NEAR(GainsAt(12).transmitted, extended, 1e-9);
    const double drawnIn = GainsAt(13).transmitted;

    model->m_windowParts[0].m_shadingName.clear();
    Start();
    EXPECT_NEAR(drawnIn, GainsAt(13).transmitted, 1e-9);
    EXPECT_LT(extended, 0.8 * drawnIn);
}

TEST_F(SolarGainsTest, UValueAndLeakageHoldOnlyWhileTheirControlsDo) {
    CSolskyddsData& shutter = AddShading();
    shutter.m_uValue = 0.5;
    shutter.m_uValueConditions = {.m_minSolar = 50, .m_constrainSolar = true};
    shutter.m_leakage = 40;
    shutter.m_leakageConditions = {.m_minRoomTemp = 24, .m_constrainRoomTemp = true};
    Start();
    // Refers into the envelope, so it shows what solar writes there. It has to be taken after
    // Start, which replaces the envelope.
    const Window& window = envelope.m_windows[0];

    // At the start of an hour the control still senses the light of the one before.
    GainsAt(12, 23);
    EXPECT_EQ(window.m_uValueHour, 1.2);
    // The updates see the light of hour 12 itself, which exceeds 50, so the U-value drops to 0.5.
    // The leakage goes by the room alone and waits for 24 °C. The values of the hour stay as they
    // were at its start.
    EXPECT_TRUE(solar->UpdateShadingUValue(23));
    EXPECT_EQ(window.m_uValueBase, 0.5);
    EXPECT_FALSE(solar->UpdateShadingLeakage(23));
    EXPECT_TRUE(solar->UpdateShadingLeakage(25));
    EXPECT_EQ(window.m_leakageStep, 40);
    EXPECT_EQ(window.m_leakageHour, 3);

    // The start of this dark hour still goes by the light of the previous call, hour 12, hence
    // 0.5. The update then finds the light gone, and hour 24 starts with the bare window's 1.2.
    GainsAt(23, 25);
    EXPECT_EQ(window.m_uValueHour, 0.5);
    EXPECT_EQ(window.m_leakageHour, 40);
    EXPECT_FALSE(solar->UpdateShadingUValue(25));

    GainsAt(24, 23);
    EXPECT_EQ(window.m_uValueHour, 1.2);
    EXPECT_EQ(window.m_uValueBase, 1.2);
    EXPECT_EQ(window.m_leakageStep, 3);
}

TEST(SolAirTemperature, BalancesTheFaceHoweverWeakTheConvection) {
    for (const double convection : {0.05, 1.37, 9.37, 30.0}) {
        for (const double sunlight : {0.0, 900.0}) {
            // The face is where absorbed sun and long-wave radiation equal emission plus
            // convection. With 900 W/m² and a convection of 0.05 it reaches about 119 °C and loses
            // nearly everything by radiation, which grows with the fourth power, so a solution
            // linear around the air temperature would miss the tolerance.
            const double face = SolAirTemperature({sunlight, 0.9}, {25, 350, convection});
            const double emitted = 0.9 * kStefanBoltzmann * std::pow(face + 273, 4);
            EXPECT_NEAR(sunlight + 0.9 * 350, emitted + convection * (face - 25), 1e-4) << convection;
        }
    }
}

TEST_F(SolarGainsTest, TheSkyOfTheLastSunnyHourServesTheNight) {
    PlacedWall().m_boundaryType = BoundaryType::Roof;
    model->m_solarRadiation[HourIndex(1, 23)] = 0;
    // Drier air radiates less, so the exact equality below shows that an hour without radiation
    // ignores its own humidity and keeps the sky of hour 22. This needs the hours to be run in
    // order.
    model->m_relativeHumidity[HourIndex(1, 23)] = 0;
    Start();
    const double earlier = OutsideAt(1, 22).equivalentOutdoorTemperature;
    EXPECT_LT(earlier, 8);
    EXPECT_EQ(OutsideAt(1, 23).equivalentOutdoorTemperature, earlier);
    EXPECT_LT(OutsideAt(1, 24).equivalentOutdoorTemperature, earlier);
}

TEST_F(SolarGainsTest, EachFarSideHasItsTemperature) {
    using enum BoundaryType;
    // A spike on the last day of the year and another on the first, both at noon.
    model->m_outdoorTemperature[HourIndex(365, 12)] = 30;
    // The spikes deviate from the steady 10 °C by +20 and -20 K, so the yearly mean remains 10 °C.
    model->m_outdoorTemperature[HourIndex(1, 12)] = -10;
    const auto master = std::make_unique<CQEL02Data>();
    master->m_neighbourTemperatures = {InAllHours(15), InAllHours(18)};
    // Boundary numbers count from 0: NeighbourBoundary(1) reads this second series.
    master->m_neighbourTemperatures[1][HourIndex(5, 12)] = 23;
    PlacedWall().m_boundaryTemperature = 4;

    const struct {
        BoundaryType type;
        SoilType soil;
        int day;
        double temperature;
    } cases[] = {
        {GivenTemperature, SoilType::Hc14, 1, 4},
        {OutdoorTemperature, SoilType::Hc14, 1, 0},
        {BasementWall0To1m, SoilType::Hc14, 365, 20},
        {BasementWall1To2m, SoilType::Hc14, 41, 10 + 0.9 * 20},
        {BasementWall1To2m, SoilType::Hc14, 42, 10 - 0.9 * 20},
        {Slab0To1m, SoilType::Hc23, 11, 30},
        {Slab1To6m, SoilType::Hc35, 56, 10 + 0.72 * 20},
        {BasementFloorBeyond6m, SoilType::Hc30, 106, 10 + 0.4 * 20},
        {NeighbourBoundary(1), SoilType::Hc14, 5, 23},
    };
    // The ground damps and delays the outdoor temperature. Day 41 lies 41 days after day 365, so
    // the delay must reach back across the turn of the year: 10 + 0.9 * 20 = 28. Day 42 feels the
    // cold of day 1 by the same delay: 10 - 0.9 * 20 = -8.
    for (const auto& c : cases) {
        PlacedWall().m_boundaryType = c.type;
        model->m_soilType = c.soil;
        Start(master.get());
        const OutsideConditions outside = OutsideAt(c.day, 12);
        EXPECT_NEAR(outside.equivalentOutdoorTemperature, c.temperature, 1e-9) << static_cast<int>(c.type);
        EXPECT_NEAR(envelope.m_surfaces[0].m_boundaryTemperature, c.temperature, 1e-9) << static_cast<int>(c.type);
        EXPECT_EQ(outside.solarOnSurfaces, 0);
    }
}

TEST_F(SolarGainsTest, FarSidesCountByTheirConductance) {
    model->m_buildingParts = {{.m_partName = "wall", .m_boundaryType = BoundaryType::OutdoorTemperature, .m_area = 10},
                              {.m_partName = "wall",
                               .m_boundaryType = BoundaryType::GivenTemperature,
                               .m_area = 30,
                               .m_boundaryTemperature = 2}};
    Start();
    // Both parts share one construction, so their areas can stand for their conductances: (10 * 10
    // + 30 * 2) / 40 = 4.
    EXPECT_NEAR(OutsideAt(1, 12).equivalentOutdoorTemperature, 4, 1e-12);
}

}  // namespace
}  // namespace qel

/*
 * Tests the chain from the sun's position to the light on a tilted plane. SunPath gives the mean
 * direction of the sun in an hour, SplitGlobalRadiation divides the measured radiation into beam
 * and diffuse light, and Planes distributes both over oriented surfaces behind a horizon. Expected
 * values come from integration by the second, from hand calculation or from symmetry: morning
 * against afternoon, and north against south of the equator.
 */
#include "engine/solar/sun_and_sky.h"

#include <gtest/gtest.h>

#include "engine/solar/planes.h"
#include "numeric/angles.h"
#include "numeric/interpolation.h"

namespace qel {
namespace {

// The day from which the declination is counted: its sine term is zero here.
constexpr int kEquinox = 81;

// SetDay has to come before SunOfHour, which depends on the day's declination. The latitude is
// given in degrees and is negative in the south.
Sun SunAt(double latitude, int day, int hour) {
    SunPath path(Radians(latitude), 365);
    path.SetDay(day);
    return path.SunOfHour(hour);
}

// The reflection is a percentage: 20 makes the ground return 0.2 of the light that reaches it.
Site SiteWithHorizon(double degrees) {
    return {.m_solarReflection = 20, .m_horizonAngles = InAllDirections(degrees)};
}

// Planes are added first and then lit all at once; the index from Add finds the plane's result
// again. `hour` and `latitude` must be those for which `sun` was computed.
PlaneRadiation LightOn(const Orientation& orientation, const Site& site, const Sun& sun, double global, int hour,
                       double latitude = 50) {
    Planes planes(site, Radians(latitude));
    const size_t plane = planes.Add(orientation);
    planes.Illuminate(sun, global, hour);
    return planes[plane];
}

TEST(SunPath, TheHoursMeanDirectionIsThatOfItsSeconds) {
    // Equator, mid-latitudes on both sides, midnight sun and polar night.
    for (const auto& [latitude, day] : {std::pair{0, 81}, {59, 20}, {59, 172}, {-34, 172}, {78, 172}, {78, 355}}) {
        const Angle site(Radians(latitude));
        // The solstices come out at days 172 and 355, as (172 - 81) / 365 and (355 - 81) / 365 are
        // close to a quarter and three quarters of a turn.
        const Angle declination(Radians(23.45) * std::sin(2 * kPi * (day - kEquinox) / 365));
        for (int hour = 1; hour <= 24; ++hour) {
            SiteVector mean;
            for (int second = 0; second < 3600; ++second) {
                // Hour angle at the middle of the second, zero at noon and positive in the
                // afternoon: hour 13 starts at 0°, hour 1 at -180°.
                const Angle time(Radians(15 * (hour - 13 + (second + 0.5) / 3600)));
                const double up = site.sin * declination.sin + site.cos * declination.cos * time.cos;
                // Seconds with the sun down add nothing but still count in the division by 3600.
                // The mean of an hour with sunrise or sunset is therefore shorter than a unit
                // vector, and that of a dark hour is zero.
                if (up <= 0) continue;
                mean.up += up / 3600;
                mean.west += declination.cos * time.sin / 3600;
                mean.south += (site.sin * declination.cos * time.cos - site.cos * declination.sin) / 3600;
            }
            SCOPED_TRACE(testing::Message() << latitude << "°, day " << day << ", hour " << hour);
            const Sun sun = SunAt(latitude, day, hour);
            EXPECT_NEAR(sun.direction.up, mean.up, 1e-6);
            EXPECT_NEAR(sun.direction.west, mean.west, 2e-4);
            EXPECT_NEAR(sun.direction.south, mean.south, 2e-4);
        }
    }
}

TEST(SunPath, TheEquinoxSunRisesInTheEastAndSetsInTheWest) {
    SunPath path(Radians(50), 365);
    path.SetDay(kEquinox);
    // Azimuths run from south over west: 0 south, 90 west, 180 north, 270 east. The altitude alone
    // cannot tell morning from afternoon, so the hour decides the side.
    EXPECT_NEAR(Degrees(path.SolarAzimuth(7, Angle(0))), 270, 1e-9);
    // At noon on the equinox the sun stands 90 - 50 = 40° high.
    EXPECT_NEAR(Degrees(path.SolarAzimuth(13, Angle(Radians(40)))), 0, 1e-5);
    EXPECT_NEAR(Degrees(path.SolarAzimuth(18, Angle(0))), 90, 1e-9);
}

TEST(Sunlight, IsSplitByClearnessAndCappedByAClearSky) {
    // Straight overhead the air mass is 1, so a clear sky passes 900 of 1000 W/m².
    const Sun overhead{.direction = {.up = 1}, .altitude = kPi / 2, .extraterrestrialRadiation = 1000};
    const struct {
        double global, beam, diffuse;
    } cases[] = {{200, 9.96, 190.04}, {500, 181.5, 318.5}, {800, 686.72, 113.28}, {970, 900, 90}, {1100, 900, 200}};
    for (const auto& c : cases) {
        // Beam and diffuse need not add up to the global radiation. At 970 the beam stops at 900,
        // and the diffuse light is 90 rather than the remaining 70; at 1100 the whole excess of
        // 200 is diffuse.
        const Sunlight light = SplitGlobalRadiation(c.global, overhead);
        EXPECT_NEAR(light.beam, c.beam, 0.05) << c.global;
        EXPECT_NEAR(light.diffuse, c.diffuse, 0.05) << c.global;
    }
}

TEST(SkyRadiation, SaturatedAirAtFreezingHasTheBaseEmissivity) {
    // Saturated air has its dew point at its own temperature, here 273 K, where the emissivity is
    // 0.787. That makes about 248 W/m².
    EXPECT_NEAR(SkyRadiation(0, 100), 0.787 * 5.6697e-8 * std::pow(273, 4), 0.1);
    EXPECT_LT(SkyRadiation(0, 30), SkyRadiation(0, 100));
}

TEST(Planes, AnOpenRoofGetsTheGlobalRadiationAndAFloorItsReflection) {
    const Sun sun = SunAt(50, 172, 11);
    for (const double global : {100.0, 400.0, 700.0}) {
        // However the light is split and the sky's brightness distributed, the parts on a
        // horizontal plane must add up to what was measured. A tilt of 0 faces up, one of kPi
        // down.
        EXPECT_NEAR(LightOn({0, 0}, SiteWithHorizon(0), sun, global, 11).Total(), global, 1e-9);
        EXPECT_NEAR(LightOn({0, kPi}, SiteWithHorizon(0), sun, global, 11).Total(), 0.2 * global, 1e-9);
    }
}

TEST(Planes, AWallInTheShadeGetsHalfTheEvenSkyWithItsBrightFoot) {
    // By hand for 500 of 1000 W/m²: beam 181.5, diffuse 318.5, of which 1 - 0.1815 is spread evenly.
    const Sun overhead{.direction = {.up = 1}, .altitude = kPi / 2, .extraterrestrialRadiation = 1000};
    const PlaneRadiation open = LightOn({0, kPi / 2}, SiteWithHorizon(0), overhead, 500, 12);
    // 318.5 * (1 - 0.1815) = 260.692, of which a wall sees half. The bright foot of the sky adds
    // sqrt(181.5 / 500) * sin³(45°) = sqrt(0.363 / 8), about 21 %. The overhead sun only grazes
    // the wall.
    EXPECT_NEAR(open.diffuse, 260.692 / 2 * (1 + std::sqrt(0.363 / 8)), 1e-3);
    // The wall sees the ground with half its view: 0.2 * 500 / 2 = 50.
    EXPECT_NEAR(open.ground, 50, 1e-9);

    const PlaneRadiation enclosed = LightOn({0, kPi / 2}, SiteWithHorizon(30), overhead, 500, 12);
    // A 30° horizon halves the sky that the wall sees and hides the bright foot.
    EXPECT_NEAR(enclosed.diffuse, 260.692 / 4, 1e-3);
    // The ground keeps 0.75 of its diffuse light but the whole beam, since the overhead sun stays
    // above the horizon: 0.1 * (238.9 + 181.5) = 42.0.
    EXPECT_NEAR(enclosed.ground, 0.1 * (0.75 * 318.5 + 181.5), 1e-9);
}

TEST(Planes, AHillInTheEastHidesOnlyTheMorningSun) {
    Site site = SiteWithHorizon(0);
    // In hour 8 the sun is only about 14° high and stands between east and south-east, well behind
    // a hill of 45°.
    site.m_horizonAngles[kNorthEast] = site.m_horizonAngles[kEast] = site.m_horizonAngles[kSouthEast] = 45;
    const Orientation east{Radians(270), kPi / 2};
    const Orientation west{Radians(90), kPi / 2};
    const double open = LightOn(east, SiteWithHorizon(0), SunAt(50, kEquinox, 8), 200, 8).direct;
    EXPECT_GT(open, 100);
    EXPECT_EQ(LightOn(east, site, SunAt(50, kEquinox, 8), 200, 8).direct, 0);
    // Hour 17 mirrors hour 8, so the west wall must get exactly what the east wall gets without
    // the hill.
    EXPECT_NEAR(LightOn(west, site, SunAt(50, kEquinox, 17), 200, 17).direct, open, 1e-9);
}

// A site mirrored north to south, at the mirrored latitude and on the day of the mirrored declination, sees the same
// sun as long as the distance to it is the same.
TEST(Planes, SouthOfTheEquatorTheHorizonHidesTheSunOnTheMirroredSide) {
    // The two days lie 91 and 274 days after the equinox, together 365, so their declinations are
    // exactly opposite.
    constexpr int kJune = 172, kDecember = 355;
    Site north = SiteWithHorizon(0), south = SiteWithHorizon(0);
    // Mirroring swaps north and south but leaves west as it is. The heights differ, so a mix-up of
    // directions shows.
    north.m_horizonAngles[kSouth] = south.m_horizonAngles[kNorth] = 50;
    north.m_horizonAngles[kSouthEast] = south.m_horizonAngles[kNorthEast] = 30;
    north.m_horizonAngles[kWest] = south.m_horizonAngles[kWest] = 15;

    // Facing south, south-east and, tilted, south-west; and their mirror images.
    const std::pair<Orientation, Orientation> planes[] = {
        {{0, kPi / 2}, {kPi, kPi / 2}},
        {{Radians(-45), kPi / 2}, {Radians(-135), kPi / 2}},
        {{Radians(45), Radians(30)}, {Radians(135), Radians(30)}},
    };
    for (const auto& [day, mirroredDay] : {std::pair{kJune, kDecember}, {kDecember, kJune}, {kEquinox, kEquinox}}) {
        for (int hour = 1; hour <= 24; ++hour) {
            SCOPED_TRACE(testing::Message() << "day " << day << ", hour " << hour);
            const Sun sun = SunAt(34, day, hour);
            if (!sun.IsUp()) continue;
            // Mirrors the northern sun instead of taking `there`, whose radiation belongs to
            // another distance between earth and sun. `there` only proves that the direction is
            // right.
            Sun mirrored = sun;
            mirrored.direction.south = -sun.direction.south;
            const Sun there = SunAt(-34, mirroredDay, hour);
            ASSERT_NEAR(there.direction.south, mirrored.direction.south, 1e-12);
            ASSERT_NEAR(there.direction.up, mirrored.direction.up, 1e-12);

            for (const auto& [here, image] : planes) {
                const PlaneRadiation expected = LightOn(here, north, sun, 600, hour, 34);
                const PlaneRadiation seen = LightOn(image, south, mirrored, 600, hour, -34);
                EXPECT_NEAR(seen.direct, expected.direct, 1e-9);
                EXPECT_NEAR(seen.diffuse, expected.diffuse, 1e-9);
                EXPECT_NEAR(seen.ground, expected.ground, 1e-9);
            }
        }
    }
    // In the southern winter the noon sun stands low in the north: a high horizon there leaves a north wall only the
    // bright sky around the sun, and one in the south takes nothing from it.
    const Sun noon = SunAt(-34, kJune, 12);
    const Orientation northWall{kPi, kPi / 2};
    const double open = LightOn(northWall, SiteWithHorizon(0), noon, 600, 12, -34).direct;
    EXPECT_GT(open, 500);
    EXPECT_LT(LightOn(northWall, south, noon, 600, 12, -34).direct, 0.1 * open);
    Site poleward = SiteWithHorizon(0);
    poleward.m_horizonAngles[kSouth] = 50;
    EXPECT_NEAR(LightOn(northWall, poleward, noon, 600, 12, -34).direct, open, 1e-9);
}

}  // namespace
}  // namespace qel

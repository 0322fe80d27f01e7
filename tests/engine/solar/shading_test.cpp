/*
 * Tests window shading from the geometry of shadows to the control of movable shades.
 * ShadowPointOnPlane gives the shadow of a pin one unit long, and a DevicePlate stretches that to
 * the outline its device casts on the window; areas and diffuse shares follow from such outlines.
 * ShadingControl then decides from weather, room and schedule whether a shade is in use. Lengths
 * are measured in window heights.
 */
#include <gtest/gtest.h>

#include "engine/solar/shading_controls.h"
#include "engine/solar/shading_geometry.h"
#include "numeric/angles.h"
#include "numeric/interpolation.h"

namespace qel {
namespace {

Angle Deg(double degrees) {
    return Angle(Radians(degrees));
}

TEST(ShadingGeometry, APinsShadowFallsAwayFromTheSun) {
    const struct {
        double altitude, azimuth, tilt;
        Point shadow;
    } cases[] = {
        {30, 0, 90, {0, -1 / std::sqrt(3)}},
        {0, 45, 90, {1, 0}},
        {45, 0, 45, {0, 0}},
        {45, 0, 0, {0, 1}},
        {45, -90, 0, {-1, 0}},
        {-45, 0, 180, {0, -1}},
    };
    for (const auto& c : cases) {
        const Point shadow = ShadowPointOnPlane(Deg(c.altitude), Deg(c.azimuth), Deg(c.tilt));
        EXPECT_NEAR(shadow.x, c.shadow.x, 1e-12) << c.altitude << " " << c.azimuth << " " << c.tilt;
        EXPECT_NEAR(shadow.y, c.shadow.y, 1e-12) << c.altitude << " " << c.azimuth << " " << c.tilt;
    }
}

TEST(ShadingGeometry, DevicesCastTheShadowsOfTheirPlates) {
    // On a window twice as wide as high: a ledge 1 deep, or a fin 2 deep, right at its edge.
    constexpr DeviceAngles kFlush{.m_eth = 90, .m_thorn = 45};
    // The first angle is seen from the window's near edge and the second from its far edge, and
    // the device ends where the two lines meet. The last two lengthen its sides. An overhang 1
    // deep with a pin shadow of 0.5 covers 0.5 * 2 = 1; a sideways shift of 1 cuts off a triangle
    // of 0.25 unless the overhang reaches out on that side. Equal angles give parallel lines that
    // never meet, and the whole window counts as covered.
    const struct {
        const char* name;
        DeviceSide side;
        DeviceAngles angles;
        Point pinShadow;
        double area;
    } cases[] = {
        {"overhang", kUpper, kFlush, {0, -0.5}, 1},
        {"overhang, sun from the left", kUpper, kFlush, {1, -0.5}, 0.75},
        {"... and lengthened on that side", kUpper, {90, 45, 45, 0}, {1, -0.5}, 1},
        {"... or on the other", kUpper, {90, 45, 0, 45}, {1, -0.5}, 0.75},
        {"overhang a window's height up", kUpper, {45, Degrees(std::atan(0.5))}, {0, -1.25}, 0.5},
        {"awning that leans halfway down", kUpper, {135, 45}, {0, 0}, 1},
        {"sill, light from above", kLower, kFlush, {0, -0.5}, 0},
        {"sill, light from below", kLower, kFlush, {0, 0.5}, 1},
        {"left fin", kLeft, kFlush, {0.25, 0}, 0.5},
        {"right fin, sun from the left", kRight, kFlush, {0.25, 0}, 0},
        {"right fin, high sun", kRight, kFlush, {-0.25, -0.5}, 0.25},
        {"... and lengthened upwards", kRight, {90, 45, 45, 0}, {-0.25, -0.5}, 0.5},
        {"no depth: it covers the window", kUpper, {45, 45}, {0.3, -0.5}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Area(DevicePlate(c.side, c.angles, 2).ShadowOnWindow(c.pinShadow)), c.area, 1e-9) << c.name;
    }
}

TEST(ShadingGeometry, ShadowsThatCrossCountOnce) {
    const Point pinShadow{0.5, -0.5};
    std::array<Polygon, kDeviceCount> shadows;
    for (const DeviceSide side : {kUpper, kLeft}) {
        // The long side extensions make both shadows full strips across the window.
        shadows[side] = DevicePlate(side, {90, 45, 80, 80}, 1).ShadowOnWindow(pinShadow);
    }
    // Two halves of a unit window overlap in a quarter: 0.5 + 0.5 - 0.25. The devices not set here
    // have empty shadows and add nothing.
    EXPECT_NEAR(ShadedArea(shadows), 0.75, 1e-9);
}

TEST(ShadingGeometry, DiffuseShadeFollowsTheSymmetriesOfAWall) {
    const auto share = [](DeviceSide side, double thorn, Hemisphere hemisphere) {
        // Side extensions of 89 degrees make the device long enough to have practically no ends.
        return BlockedDiffuseShare(DevicePlate(side, {90, thorn, 89, 89}, 1), Deg(90), hemisphere);
    };
    // By crossed strings a long overhang as deep as the window is high hides 2 - √2 of its sky. Glass lets in less
    // of the steep light that it hides first.
    const double overhang = share(kUpper, 45, Hemisphere::Sky);
    EXPECT_LT(overhang, 2 - std::sqrt(2));
    EXPECT_GT(overhang, 0.5);

    // A sill is an overhang upside down, so it hides from the ground what the overhang hides from
    // the sky.
    EXPECT_NEAR(share(kLower, 45, Hemisphere::Ground), overhang, 1e-4);
    EXPECT_NEAR(share(kLower, 45, Hemisphere::Sky), 0, 1e-9);
    EXPECT_NEAR(share(kLeft, 45, Hemisphere::Sky), share(kRight, 45, Hemisphere::Sky), 1e-4);
    // A fin blocks as much in total as the overhang but divides it evenly between sky and ground.
    EXPECT_NEAR(share(kLeft, 45, Hemisphere::Sky), overhang / 2, 0.005);
    EXPECT_NEAR(share(kUpper, 89.9, Hemisphere::Sky), 1, 0.01);
}

TEST(ShadingControl, AnyConditionSwitchesOnAndTheWindHasTheLastWord) {
    CShadingScheduleTable schedules;
    schedules.AddSchedule("plan");
    schedules.SetHour("plan", 7, {.m_state = 1});
    const ShadingConditions warm{.m_minOutdoorTemp = 10, .m_constrainOutdoorTemp = true};
    const auto windLimit = [](ShadingConditions conditions, double limit) {
        // Works on a copy, so the shared conditions stay without a wind limit.
        conditions.m_maxWindVelocity = limit;
        conditions.m_constrainWindVelocity = true;
        return conditions;
    };
    // No such schedule exists in the table; the condition counts as unmet and raises no error.
    const ShadingConditions unknownPlan{.m_constrainTriggerSchedule = true, .m_triggerSchedule = "other"};
    const struct {
        const char* name;
        ShadingConditions conditions;
        bool deployed, replacing;
    } cases[] = {
        {"thresholds without flags", {.m_triggerSchedule = "plan"}, false, false},
        {"outdoor", warm, true, true},
        {"outdoor at its threshold", {.m_minOutdoorTemp = 15, .m_constrainOutdoorTemp = true}, false, false},
        {"room", {.m_minRoomTemp = 23, .m_constrainRoomTemp = true}, true, true},
        {"sun, though the room is cool", {0, false, 30, true, 100, true}, true, true},
        {"schedule", {.m_constrainTriggerSchedule = true, .m_triggerSchedule = "plan"}, true, true},
        {"unknown schedule", unknownPlan, false, false},
        {"wind below the limit", windLimit(warm, 6), true, true},
        {"wind at the limit", windLimit(warm, 5), false, true},
        {"wind above the limit", windLimit(warm, 4), false, false},
        {"wind above the limit, with a schedule", windLimit(unknownPlan, 4), false, true},
    };
    // The values sit on or near the thresholds above: 15 degrees outdoors, wind 5, and hour 7, for
    // which the plan is switched on.
    const CurrentHour now{.m_hourIndex = 7, .m_outdoorTemperature = 15, .m_windSpeed = 5};
    const Sensed sensed{.roomTemperature = 24, .sunlight = 200};
    for (const auto& c : cases) {
        const ShadingControl control(c.conditions, schedules);
        EXPECT_EQ(control.IsDeployed(now, sensed), c.deployed) << c.name;
        EXPECT_EQ(control.IsReplacing(now, sensed), c.replacing) << c.name;
    }
}

}  // namespace
}  // namespace qel

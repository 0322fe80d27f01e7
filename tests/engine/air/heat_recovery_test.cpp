#include "engine/air/heat_recovery.h"
#include "numeric/moist_air.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// The room is at 20 °C, at the pressure where 1 m³/h carries 1/3 W/K. So 300 m³/h and 10 K make 1000 W.
constexpr double kRoom = 20;
constexpr double kPressure = kStandardPressure * 1.2 / 1.29 * 293 / 273;

enum Means { Off, Controlled, Locked };

/// 300 m³/h each way, with 60 % recovery and 25 % recirculation where those are on; together they return 70 %.
struct Unit {
    Unit(Means recovery, Means recirculation)
        : control{.m_recovery = recovery != Off,
                  .m_recoveryLockedEfficiency = recovery == Locked,
                  .m_recirculation = recirculation != Off,
                  .m_recirculationLockedEfficiency = recirculation == Locked,
                  .m_coolRecoveryVent = true,
                  .m_coolRecoveryRoom = true} {
        unit.m_supplyFlow = unit.m_exhaustFlow = 300;
        unit.m_recoveryEfficiency = recovery != Off ? 0.6 : 0;
        unit.m_recirculatedFlow = recirculation != Off ? 75 : 0;
        unit.m_recirculatedFraction = 1 - (recovery == Locked ? 0.4 : 1) * (recirculation == Locked ? 0.75 : 1);
    }

    /// The room needs `demand` W of heat when it is colder outdoors, and otherwise of cold.
    UnitsBalance Hour(double outdoor, double demand, int count = 1) {
        unit.m_control = &control;
        std::vector units(count, unit);
        const bool cold = outdoor < kRoom;
        return VentilationUnitsHour(units, ventilation,
                                    {kRoom, outdoor, outdoor, kPressure, cold ? demand : 0, cold ? 0 : demand});
    }

    CReglerData control;
    VentilationUnit unit;
    Ventilation ventilation;
};

TEST(HeatRecovery, TheNineModesWinHeatAndColdAlike) {
    // The supply air needs 100 W and the room more than can be won.
    const struct {
        Means recovery, recirculation;
        double byRecovery, byRecirculation, toRoom, coil, lockedLoss;
    } modes[] = {
        {Off, Off, 0, 0, 0, 100, 0},
        {Controlled, Off, 600, 0, 500, 0, 0},
        {Locked, Off, 600, 0, 0, 100, 600},
        {Off, Controlled, 0, 250, 150, 0, 0},
        {Off, Locked, 0, 250, 0, 100, 250},
        {Controlled, Controlled, 450, 250, 600, 0, 0},  // the exchanger sees three quarters of the air
        {Locked, Controlled, 600, 100, 0, 0, 600},
        {Controlled, Locked, 450, 250, 350, 0, 250},
        {Locked, Locked, 450, 250, 0, 100, 700},
    };
    for (const auto& mode : modes) {
        for (const bool heat : {true, false}) {
            SCOPED_TRACE(testing::Message() << mode.recovery << mode.recirculation << (heat ? " heat" : " cold"));
            Unit unit(mode.recovery, mode.recirculation);
            (heat ? unit.unit.m_heating : unit.unit.m_cooling) = {100, 100};
            const UnitsBalance balance = unit.Hour(heat ? 10 : 30, 5000);
            const Reclaimed& won = heat ? balance.heat : balance.cold;
            EXPECT_NEAR(won.recovery + won.recoveryRoom, mode.byRecovery, 1e-9);
            EXPECT_NEAR(won.recirculation, mode.byRecirculation, 1e-9);
            EXPECT_NEAR(won.room, mode.toRoom, 1e-9);
            EXPECT_NEAR(heat ? balance.coilHeating : balance.coilCooling, mode.coil, 1e-9);
            EXPECT_NEAR(balance.lockedLoss, heat ? mode.lockedLoss : -mode.lockedLoss, 1e-9);
            EXPECT_EQ((heat ? balance.cold : balance.heat).Total(), 0);
        }
    }
}

TEST(HeatRecovery, NoMoreAirIsRecirculatedThanTheDemandTakes) {
    // 640 W is 10 % of the air, and 60 % of the rest.
    const Reclaimed some = Unit(Controlled, Controlled).Hour(10, 640).heat;
    EXPECT_NEAR(some.recirculation, 100, 1e-9);
    EXPECT_NEAR(some.recoveryRoom, 540, 1e-9);

    const Reclaimed none = Unit(Controlled, Controlled).Hour(10, 400).heat;
    EXPECT_NEAR(none.recirculation, 0, 1e-9);
    EXPECT_NEAR(none.recoveryRoom, 400, 1e-9);
}

TEST(HeatRecovery, TheRoomNeverGetsMoreThanItsDemand) {
    EXPECT_NEAR(Unit(Controlled, Off).Hour(10, 700, 2).heat.room, 700, 1e-9);

    // Nor by way of what a power limit has withheld from the supply air.
    for (const Means recovery : {Controlled, Locked}) {
        for (const bool servesRoom : {false, true}) {
            Unit unit(recovery, Controlled);
            unit.control.m_heatRecoveryRoom = servesRoom;
            unit.unit.m_heating = {.need = 500, .given = 0};
            EXPECT_NEAR(unit.Hour(10, 30).heat.room, 30, 1e-9);
        }
    }
}

TEST(HeatRecovery, AUnitThatMayNotServeTheRoomOnlyTreatsItsSupplyAir) {
    Unit unit(Controlled, Off);
    unit.control.m_heatRecoveryRoom = unit.control.m_coolRecoveryRoom = unit.control.m_coolRecoveryVent = false;
    unit.unit.m_heating = unit.unit.m_cooling = {100, 100};
    EXPECT_NEAR(unit.Hour(10, 5000).heat.Total(), 100, 1e-9);
    EXPECT_EQ(unit.Hour(30, 5000).cold.Total(), 0);
}

TEST(HeatRecovery, StopsAtTheOppositeCoilsSetPointAndNeverWorksBackwards) {
    for (const auto& [margin, won] : {std::pair{2., 200.}, {-2., 0.}}) {
        Unit unit(Controlled, Off);
        unit.control.m_coolingSupplyAir = unit.control.m_preheatSupplyAir = true;
        unit.unit.m_coolingSetpoint = 10 + margin;
        unit.unit.m_preheatSetpoint = 30 - margin;
        const UnitsBalance winter = unit.Hour(10, 5000), summer = unit.Hour(30, 5000);
        EXPECT_NEAR(winter.heat.Total(), won, 1e-9);
        EXPECT_NEAR(summer.cold.Total(), won, 1e-9);
        EXPECT_EQ(winter.coilHeating + summer.coilCooling, 0);
    }
}

TEST(HeatRecovery, ActiveCoolingLetsColdBeWonBelowThePreheatingSetPoint) {
    Unit unit(Controlled, Off);
    unit.control.m_preheatSupplyAir = true;
    unit.unit.m_preheatSetpoint = 29;
    unit.ventilation.m_ventActiveCooling = true;
    unit.ventilation.m_ventActiveSupplyAirLow = 26;
    EXPECT_NEAR(unit.Hour(30, 5000).cold.Total(), 400, 1e-9);
}

TEST(HeatRecovery, TheSmallerFlowBoundsWhatIsWon) {
    const struct {
        double supply, exhaust, won;
    } cases[] = {{150, 300, 500}, {300, 150, 300}, {0, 300, 0}, {300, 0, 0}, {0, 0, 0}};
    for (const auto& [supply, exhaust, won] : cases) {
        for (const Means recirculation : {Off, Controlled}) {
            Unit unit(Controlled, recirculation);
            unit.unit.m_supplyFlow = supply;
            unit.unit.m_exhaustFlow = exhaust;
            unit.unit.m_recirculatedFlow = 0;
            EXPECT_NEAR(unit.Hour(10, 5000).heat.Total(), won, 1e-9) << supply << " " << exhaust;
        }
    }
}

// Ventilation cooling takes back what a unit's supply air got this hour, so nothing may linger from a colder one.
TEST(HeatRecovery, AWarmHourLeavesTheUnitNoHeatFromAColdOne) {
    Unit unit(Controlled, Controlled);
    unit.unit.m_control = &unit.control;
    unit.unit.m_heating = unit.unit.m_cooling = {100, 100};
    std::vector units{unit.unit};
    const auto hour = [&](double outdoor) {
        const bool cold = outdoor < kRoom;
        VentilationUnitsHour(units, unit.ventilation,
                             {kRoom, outdoor, outdoor, kPressure, cold ? 5000. : 0., cold ? 0. : 5000.});
        return units.front().m_recoveryHeat + units.front().m_recirculationHeat;
    };
    EXPECT_NEAR(hour(10), 100, 1e-9);
    EXPECT_EQ(hour(30), 0);
}

TEST(HeatRecovery, FullRecirculationLeavesTheExchangerNothing) {
    Unit unit(Controlled, Controlled);
    unit.unit.m_recirculatedFlow = 300;
    const Reclaimed won = unit.Hour(10, 5000).heat;
    EXPECT_EQ(won.recoveryRoom, 0);
    EXPECT_NEAR(won.recirculation, 1000, 1e-9);
}

}  // namespace
}  // namespace qel

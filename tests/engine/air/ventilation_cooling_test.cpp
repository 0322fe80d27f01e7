#include "engine/air/ventilation_cooling.h"

#include <gtest/gtest.h>

#include <memory>

namespace qel {
namespace {

/// The room is at 20 °C, at the pressure where 1 m³/h carries 1/3 W/K. The fans give no heat.
class VentilationCoolingTest : public testing::Test {
protected:
    VentilationCoolingTest() {
        model->m_airPressure = kStandardPressure * 1.2 / 1.29 * 293 / 273;
        model->m_ventSupplyFanEfficiency = model->m_ventExhaustFanEfficiency = 0;
        model->m_ventPassiveRoomSupplyDiff = 0;
    }

    VentilationCooling Hour(VentilationCoolingConditions conditions, std::span<VentilationUnit> units = {}) {
        conditions.roomTemperature = 20;
        return VentilationCoolingHour(*model, conditions, units, balance);
    }

    std::unique_ptr<CQEL02Data> model = std::make_unique<CQEL02Data>();
    UnitsBalance balance;
};

// 300 m³/h are preheated from 0 to 18 °C: 400 W by the coil, 500 W by recirculation and 900 W by recovery. The
// 500 W need only 75 m³/h of the 150 m³/h that the unit may recirculate.
TEST_F(VentilationCoolingTest, PreheatingIsWithdrawnFromTheCoilThenRecirculationThenRecovery) {
    const struct {
        const char* what;
        double need;
        CReglerData control;
        double coil, recirculation, recovery, needLeft, recirculatedFlow;
    } cases[] = {
        {"part of the coil's", 300, {}, 100, 500, 900, 0, 75},
        {"part of the recirculated", 600, {}, 0, 300, 900, 0, 45},
        {"part of the recovered", 1200, {}, 0, 0, 600, 0, 0},
        {"down to the lowest supply temperature", 2000, {}, 0, 0, 100, 300, 0},
        {"locked recirculation stays", 600, {.m_recirculationLockedEfficiency = true}, 0, 500, 700, 0, 150},
        {"locked recovery stays", 1200, {.m_recoveryLockedEfficiency = true}, 0, 0, 900, 300, 0},
    };
    model->m_ventActiveSupplyAirLow = 1;
    for (const bool waterCoil : {true, false}) {
        for (auto c : cases) {
            SCOPED_TRACE(c.what + std::string(waterCoil ? ", water coil" : ", electric coil"));
            c.control.m_coolingSupplyAir = true;
            c.control.m_preheatWaterHeating = waterCoil;
            VentilationUnit unit{{.m_supplyFlow = 300, .m_exhaustFlow = 300, .m_recirculatedFlow = 150}, &c.control};
            unit.m_heating = {1800, 1800};
            unit.m_supplyTemperature = 18;
            // With an electric coil, the water coils' heat is some other unit's.
            balance.coilHeating = balance.waterCoilHeating = 400;
            balance.heat.recirculation = unit.m_recirculationHeat = 500;
            balance.heat.recovery = unit.m_recoveryHeat = 900;

            EXPECT_NEAR(Hour({.need = c.need}, {&unit, 1}).needLeft, c.needLeft, 1e-9);
            EXPECT_NEAR(balance.coilHeating, c.coil, 1e-9);
            EXPECT_NEAR(balance.waterCoilHeating, waterCoil ? c.coil : 400, 1e-9);
            EXPECT_NEAR(balance.heat.recirculation, c.recirculation, 1e-9);
            EXPECT_NEAR(unit.m_recirculatedFlow, c.recirculatedFlow, 1e-9);
            EXPECT_NEAR(balance.heat.recovery, c.recovery, 1e-9);
        }
    }
}

// Up to 600 m³/h, at no less than 14 °C, through an exchanger of 25 %.
TEST_F(VentilationCoolingTest, TheExtraStreamFollowsItsSequenceAndLimits) {
    using enum ControlSequence;
    const struct {
        const char* what;
        ControlSequence sequence;
        double outdoor, need, reheatLimit, coolingLimit;
        double flow, coilCooling, coilHeating, needLeft;
    } cases[] = {
        {"untreated air is enough", PassiveFirst, 17, 300, kUnlimited, kUnlimited, 300, 0, 0, 0},
        {"all of it, cooled to 15.5 °C", PassiveFirst, 17, 900, kUnlimited, kUnlimited, 600, 300, 0, 300},
        {"as cold as allowed", ActiveFirst, 17, 300, kUnlimited, kUnlimited, 150, 150, 0, 150},
        {"as much as the coil can cool", ActiveFirst, 16, 300, kUnlimited, 50, 75, 50, 0, 200},
        {"warm air takes only spare power", ActiveFirst, 24, 300, kUnlimited, 700, 100, 300, 0, 400},
        {"cold air is reheated from 11 °C", ActiveFirst, 8, 300, kUnlimited, kUnlimited, 150, 0, 150, 0},
        {"as much as the heater can reheat", PassiveFirst, 8, 300, 75, kUnlimited, 75, 0, 75, 150},
    };
    model->m_ventActiveSupplyAirLow = 14;
    model->m_ventActiveHeatExchangeEfficiency = 25;
    model->m_coolerExhaustAirRecovery = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model->m_ventControlSequence = c.sequence;
        balance = {};
        const VentilationCooling cooling = Hour({.need = c.need,
                                                 .outdoorTemperature = c.outdoor,
                                                 .spareFlow = 600,
                                                 .reheatLimit = c.reheatLimit,
                                                 .coolingLimit = c.coolingLimit});
        EXPECT_NEAR(cooling.flow, c.flow, 1e-9);
        EXPECT_NEAR(cooling.coilCooling, c.coilCooling, 1e-9);
        EXPECT_NEAR(balance.coilHeating, c.coilHeating, 1e-9);
        EXPECT_NEAR(cooling.needLeft, c.needLeft, 1e-9);
    }
}

}  // namespace
}  // namespace qel

/*
 * Runs the plant's hourly cooling calculations against known operating points and balances. A
 * simple machine gets its compressor power from a COP that follows the outdoor temperature, while
 * a DxMachine also dries the air that passes its coil. The fixture owns one house model, a machine
 * inside it and the air states; a test alters these and then calls Run, which builds a fresh
 * DxMachine from them.
 */
#include <gtest/gtest.h>

#include "engine/plant/dx_machine.h"
#include "support/house.h"
#include "support/plant.h"

namespace qel::test {
namespace {

TEST(WaterCooling, TheCompressorFollowsTheOutdoorTemperatureAndRestsInTheCold) {
    Cooling cooling{.m_coolerType = CoolerType::WaterMachine,
                    .m_coolingPumpQuota = 20,
                    .m_coolingCopLow = 6,
                    .m_coolingCopHigh = 2,
                    .m_coolingTemperatureLow = 15,
                    .m_coolingTemperatureHigh = 35};
    // The pump adds 20 % to the load, so the compressor has 1200 to move. At 25 degrees the COP
    // lies halfway between 6 and 2, and 1200 / 4 = 300; at 40 it is held at 2, which gives 600.
    for (const auto& [outdoor, compressor] : {std::pair{9, 0}, {10, 200}, {25, 300}, {40, 600}}) {
        const CoolingUse use = CoolingEquipmentHour(cooling, 1000, outdoor);
        EXPECT_NEAR(use.compressorPower, compressor, 1e-9);
        EXPECT_NEAR(use.condenserHeat, 1200 + compressor, 1e-9);
    }
    cooling.m_coolerType = CoolerType::District;
    // District cooling needs no compressor, which leaves the pump's 200.
    EXPECT_EQ(CoolingEquipmentHour(cooling, 1000, 25).Electricity(), 200);
}

class DxMachineTest : public testing::Test {
protected:
    DxOutput Run(double load) const {
        return DxMachine(m_machine, *m_model).CoolingEquipmentHour(load, 26, m_air).value();
    }

    std::unique_ptr<CQEL02Data> m_model = MakeHouse();
    // Refers into m_model, which must therefore be declared first.
    CCoolingequipmentData& m_machine = UseDxMachine(*m_model);
    RoomAir m_air{.airPressure = 1013.21, .volume = 300, .room = {26, 4}, .outdoor = {30, 4}, .infiltration = 150};
};

TEST_F(DxMachineTest, MeetsAnIndependentlyCalculatedOperatingPoint) {
    const DxOutput output = Run(3000);
    EXPECT_NEAR(output.evaporatingTemperature, 2.679, 0.001);
    EXPECT_NEAR(output.sensibleCapacity, 4788.69, 0.01);
    EXPECT_NEAR(output.use.compressorPower, 783.55, 0.01);
    EXPECT_NEAR(output.use.condenserHeat, 3887.20, 0.01);
    // Air at 4 g/kg is drier than saturated air at 2.7 degrees, so nothing condenses.
    EXPECT_EQ(output.latent, 0);
}

TEST_F(DxMachineTest, TheHeatCarrierPumpIsRejectedOnce) {
    const double without = Run(10'000).use.condenserHeat;
    m_machine.m_heatCarrierPumpPower = 100;
    EXPECT_NEAR(Run(10'000).use.condenserHeat, without + 100, 1e-9);
}

TEST_F(DxMachineTest, ItsLatentHeatIsThatOfTheWaterWhichTheAirLoses) {
    // Equal moisture indoors and out lets one drop, from 14 to endMoisture, hold for the room's
    // air and the outdoor air alike.
    m_air.room.moisture = m_air.outdoor.moisture = 14;
    const CReglerData control{.m_coolingSupplyAir = true, .m_dxCooler = true};
    VentilationUnit unit{{.m_supplyFlow = 900, .m_recirculatedFlow = 700, .m_intake = m_air.outdoor}, &control};
    for (const bool inSupplyAir : {false, true}) {
        // The unit's air stays wet unless the machine's coil sits in it.
        m_machine.m_supplyAirCoil = inSupplyAir;
        m_air.units = {&unit, 1};
        const DxOutput output = Run(2000);
        const double air = 300 * AirDensity(1013.21, 26) + output.moisture.outdoorMassFlow;  // kg
        EXPECT_GT(output.latent, 500);
        // A drop of 1 g/kg in 360 kg of air is 360 g of water, which at 2500 J/g makes 250 Wh.
        EXPECT_NEAR(output.latent, air * (14 - output.moisture.endMoisture) * 2500 / 3600, 1e-6);
    }
}

TEST_F(DxMachineTest, AnOverloadedMachineRunsAllHourAtTheCapacityOfItsTrial) {
    m_air.room.moisture = m_air.outdoor.moisture = 14;
    const CReglerData control{.m_coolingSupplyAir = true, .m_dxCooler = true};
    VentilationUnit unit{{.m_supplyFlow = 900, .m_recirculatedFlow = 700, .m_intake = m_air.outdoor}, &control};
    m_air.units = {&unit, 1};
    for (const bool inSupplyAir : {false, true}) {
        m_machine.m_supplyAirCoil = inSupplyAir;
        const double capacity = DxMachine(m_machine, *m_model).Capacity(26, m_air);
        // Guards the next check, which would mean little at a capacity near zero.
        ASSERT_GT(capacity, 1000);
        EXPECT_NEAR(Run(4 * capacity).sensibleCapacity, capacity, 1e-9 * capacity) << inSupplyAir;
    }
}

}  // namespace
}  // namespace qel::test

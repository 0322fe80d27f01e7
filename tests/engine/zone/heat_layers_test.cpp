/*
 * Checks the hourly heat balance of heated layers against steady-state figures. Start prepares the
 * layers from an envelope and brings them to rest at a room of 20. After that, Try answers a
 * demand without moving on, while HeatLayersHour takes the hour and carries the stored heat into
 * the next. Settle repeats one demand until the stored heat has levelled out, so that hand
 * calculations apply.
 */
#include "engine/zone/heat_layers.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

constexpr Layer kWool{0.2, 0.04, 20, 840};         // 5 m²K/W
constexpr Layer kConcrete{0.085, 1.7, 2300, 800};  // 0.05 m²K/W
constexpr Layer kHeated{1e-8, 1, 1, 1};

// Layers run from the boundary to the room, so layer 1 lies between insulation and concrete. The
// two surfaces add 0.15 m²K/W, hence 5 + 0.05 + 0.15 = 5.2 in the expected losses.
Surface Floor(double share, bool waterBorne, Layer below = kWool) {
    Surface floor;
    floor.m_layers = {below, kHeated, kConcrete};
    floor.m_heatLayer = 1;
    floor.m_grossArea = 100;
    floor.m_heatLayerShare = share;
    floor.m_constructionFlag = waterBorne;
    floor.m_boundaryTemperature = 5;
    return floor;
}

class HeatLayersTest : public testing::Test {
protected:
    void Start(const Envelope& envelope) {
        m_envelope = envelope;
        m_layers.PrepareHeatLayers(m_envelope);
        m_layers.StartFromSteadyState(20);
    }

    HeatLayerBalance Settle(const HeatLayerDemand& demand) {
        for (int hour = 0; hour < 1000; ++hour) m_layers.HeatLayersHour(demand);
        return m_layers.HeatLayersHour(demand);
    }

    Envelope m_envelope;
    HeatLayers m_layers;
};

TEST_F(HeatLayersTest, UnheatedFloorStartsAndStaysAtItsSteadyLoss) {
    // Bare soil stores next to nothing in this model, and must not upset the network.
    for (const Layer& below : {kWool, Layer{7, 1.4, 1, 1}}) {
        // 7 / 1.4 gives the same 5 m²K/W as the wool, so one expected loss, 100 * 15 / 5.2 = 288
        // W, serves both.
        Start({.m_surfaces = {Floor(1, true, below)}});
        // Braced elements are evaluated from left to right: Try sees the starting state before
        // Settle moves it on.
        for (const HeatLayerBalance& balance :
             {m_layers.Try({.roomTemperature = 20}), Settle({.roomTemperature = 20})}) {
            EXPECT_NEAR(balance.boundaryLoss, 100 * 15 / 5.2, 1e-6);
            EXPECT_NEAR(balance.roomHeat, -balance.boundaryLoss, 1e-6);
            EXPECT_NEAR(balance.extraLoss, 0, 1e-6);
            EXPECT_EQ(balance.Power(), 0);
        }
    }
}

TEST_F(HeatLayersTest, SteadyHeatingCoversItsShareAndTheLossDownwards) {
    Start({.m_surfaces = {Floor(0.5, true)}, .m_internalSurfaces = {Floor(0.25, false)}});
    const HeatLayerBalance balance = Settle({.roomTemperature = 20, .heatDemand = 4000});
    // The external floor gives half of the 4000 W and the internal one a quarter; the last quarter
    // is not asked of the layers.
    EXPECT_NEAR(balance.roomHeat, 3000, 1e-6);
    EXPECT_NEAR(balance.directPower, 1000, 1e-6);
    EXPECT_NEAR(balance.waterPower, 2000 + balance.boundaryLoss, 1e-6);
    // 20 W/m² through 0.15 m²K/W lift the heated layer 3 K above the room.
    EXPECT_NEAR(balance.boundaryLoss / (100 * 18 / 5.05), 1, 0.02);
    EXPECT_NEAR(balance.extraLoss, balance.boundaryLoss - 100 * 15 / 5.2, 1e-6);
}

TEST_F(HeatLayersTest, ABareHeatedLayerHasOnlyItsSurfaceResistances) {
    Surface bare = Floor(1, true);
    bare.m_layers = {kHeated};
    bare.m_heatLayer = 0;
    Start({.m_surfaces = {bare}});
    // A loss of 10 000 W is held to 1e-6, so not even the layer's own 1e-8 m²K/W, worth 0.0007 W,
    // may count.
    EXPECT_NEAR(Settle({.roomTemperature = 20}).boundaryLoss, 100 * 15 / 0.15, 1e-6);
    EXPECT_NEAR(Settle({.roomTemperature = 20, .heatDemand = 1000}).roomHeat, 1000, 1e-6);
}

TEST_F(HeatLayersTest, HeatStoredWhileWarmingUpComesBackAfterwards) {
    Start({.m_surfaces = {Floor(1, true)}});
    double stored = 0;
    for (int hour = 0; hour < 500; ++hour) {
        const HeatLayerDemand demand{.roomTemperature = 20, .heatDemand = hour < 24 ? 2000.0 : 0.0, .powerLimit = 4000};
        const HeatLayerBalance trial = m_layers.Try(demand);
        const HeatLayerBalance balance = m_layers.HeatLayersHour(demand);
        // Exact equality holds only if Try leaves the stored heat as it was.
        ASSERT_EQ(trial.roomHeat, balance.roomHeat);
        // What is neither given to the room nor lost stays in the layers, summed here in Wh. It
        // has to return to zero once the floor is back at its starting state.
        stored += balance.Power() - balance.roomHeat - balance.boundaryLoss;
        if (hour == 23) {
            EXPECT_GT(stored, 5000);
        }
    }
    EXPECT_NEAR(stored, 0, 1e-6);
}

TEST_F(HeatLayersTest, LimitedPowerGoesToTheSurfacesInOrder) {
    Start({.m_surfaces = {Floor(0.5, true), Floor(0.5, false)}});
    const HeatLayerBalance balance = Settle({.roomTemperature = 20, .heatDemand = 4000, .powerLimit = 3000});
    EXPECT_NEAR(balance.Power(), 3000, 1e-9);
    // The first floor takes its 2000 W plus its loss downwards, and the second gets what is left,
    // less than 1000 W.
    EXPECT_GT(balance.waterPower, 2000);
    EXPECT_NEAR(balance.roomHeat + balance.boundaryLoss, 3000, 1e-6);
}

TEST_F(HeatLayersTest, InternalSurfaceNeedsNoWarmingUpInTheFirstHour) {
    Start({.m_internalSurfaces = {Floor(1, false)}});
    // The concrete holds 0.085 * 2300 * 800 * 100 = 15.6 MJ/K, and warming it more than doubles
    // the power in an ordinary hour. With firstHour set, power equals demand.
    EXPECT_NEAR(m_layers.Try({.roomTemperature = 20, .heatDemand = 1000, .firstHour = true}).Power(), 1000, 1e-6);
    EXPECT_GT(m_layers.Try({.roomTemperature = 20, .heatDemand = 1000}).Power(), 2000);
}

}  // namespace
}  // namespace qel

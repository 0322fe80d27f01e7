/*
 * Checks how walls of several layers are reduced to a few resistances and heat capacities for a
 * whole room. The first tests look at the response of a single wall to a daily swing, the later
 * ones at ReduceRoomWalls, which joins the envelope and the inner partitions. Impossible envelopes
 * come back marked as not valid.
 */
#include "numeric/room_walls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qel {
namespace {

constexpr Layer Concrete(double thickness) {
    return {thickness, 1.7, 2300, 800};
}

constexpr Layer Wool(double thickness) {
    return {thickness, 0.04, 20, 840};
}

RoomWalls ReduceOne(const std::vector<Layer>& layers, double deltaU = 0) {
    return ReduceRoomWalls(std::vector<RoomSurface>{{layers, 100, deltaU}}, {}, 25);
}

TEST(WallResponse, ThickWallAnswersLikeAHalfSpace) {
    // A half space answers a swing with its effusivity times the root of i times the frequency. At
    // 2.5 m the far side no longer matters.
    const double effusivity = std::sqrt(1.7 * 2300 * 800);
    const Complex expected = -effusivity * std::sqrt(Complex(0, kDailyFrequency));
    EXPECT_LT(std::abs(Admittance(WallTransfer(std::vector{Concrete(2.5)})) - expected), 1e-4);
}

TEST(WallResponse, MassCountsOnTheSideThatSwings) {
    const double wholeCapacity = 0.02 * 2300 * 800;
    // The last layer faces the side that swings. There the concrete counts with almost all its
    // 36800 J/(m²K); behind the wool it hardly takes part.
    EXPECT_NEAR(WallCircuit(std::vector{Wool(0.1), Concrete(0.02)}, 1).capacity / wholeCapacity, 1, 0.03);
    EXPECT_LT(WallCircuit(std::vector{Concrete(0.02), Wool(0.1)}, 1).capacity / wholeCapacity, 0.03);
}

TEST(RoomWalls, ResistancesAddUpToTheEnvelopesWithItsThermalBridges) {
    const std::vector layers = {Wool(0.2), Concrete(0.17)};
    const RoomWalls plain = ReduceOne(layers);
    EXPECT_TRUE(plain.valid);
    EXPECT_NEAR(plain.resistance1 + plain.resistance2, 5.1 / 100, 1e-12);

    const RoomWalls bridged = ReduceOne(layers, 0.05);
    // The addition applies to the U-value with surface resistances of 0.17 included: 1 / (1 / 5.27
    // + 0.05) = 4.17, which leaves about 4.00 for the layers.
    EXPECT_NEAR(1 / (bridged.layerResistance[0] + 0.17), 1 / 5.27 + 0.05, 1e-12);
    EXPECT_NEAR(bridged.resistance1 + bridged.resistance2, bridged.layerResistance[0] / 100, 1e-12);
}

TEST(RoomWalls, InnerResistanceNeverTakesTheWholeEnvelope) {
    const std::vector outer = {Concrete(0.017)};
    const std::vector partition = {Concrete(1), Wool(0.04)};
    const RoomWalls walls =
        ReduceRoomWalls(std::vector<RoomSurface>{{outer, 100}}, std::vector<RoomSurface>{{partition, 100}}, 25);
    // The envelope has 0.017 / 1.7 / 100 = 1e-4 K/W in all, far less than the partition's wool.
    // The inner part is held at nine tenths, so that some resistance remains outside it.
    EXPECT_NEAR(walls.resistance1, 0.9e-4, 1e-12);
    EXPECT_NEAR(walls.resistance2, 0.1e-4, 1e-12);
}

TEST(RoomWalls, EnvelopeWithoutResistanceIsRefused) {
    EXPECT_FALSE(ReduceOne({}).valid);
    // The U-value of 4.4 becomes 14.4, a total resistance of 0.07. That is less than the surfaces'
    // 0.17, so the layers would be left with a negative one.
    EXPECT_FALSE(ReduceOne({Concrete(0.1)}, 10).valid);
    EXPECT_FALSE(ReduceRoomWalls({}, {}, 25).valid);
}

TEST(RoomWalls, WeightlessPartActsLikeAVeryLightOne) {
    const auto outerCapacity = [](double density) {
        const std::vector heavy = {Wool(0.2), Concrete(0.15)};
        const std::vector<Layer> light = {{0.1, 0.04, density, 1}};
        return ReduceRoomWalls(std::vector<RoomSurface>{{heavy, 100}, {light, 20}}, {}, 25).outerHeatCapacity;
    };
    // A density of zero must give the limit of small densities, not a jump or a division by zero.
    EXPECT_NEAR(outerCapacity(0) / outerCapacity(11), 1, 1e-3);
}

}  // namespace
}  // namespace qel

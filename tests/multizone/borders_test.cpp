/*
 * Checks how a border between two zones becomes a wall and an air flow in one zone, how its
 * conductance is found, and how far the flows seen from its two sides disagree. The builder reads
 * walls and materials from the master and adds renamed versions to the zone, with the layer order
 * depending on the side. The history keeps state between calls, so the order of its rounds
 * matters.
 */
#include "multizone/borders.h"

#include <gmock/gmock.h>

#include "support/house.h"

namespace qel {
namespace {

using testing::ElementsAre;

// Lists the layers in stored order, which shows whether a wall was reversed. The wall must exist
// in the zone.
std::vector<std::string> LayersOf(const CQEL02Data& zone, std::string_view wall) {
    std::vector<std::string> names;
    for (const auto& layer : FindByName(zone.m_wallParts, wall)->m_layers) names.push_back(layer.m_materialName);
    return names;
}

TEST(BorderBuilder, GivesEachSideItsViewOfTheMastersWall) {
    const auto master = test::MakeHouse();
    FindByName(master->m_wallParts, "wall")->m_layers[1].m_materialName = test::kHeatLayer;
    FindByName(master->m_materials, "wood")->m_conductivity = 0.5;
    const CBorderData border{.m_buildingPartName = "wall", .m_area = 12, .m_supplyAirAToB = 30, .m_supplyAirBToA = 40};

    const auto zone = test::MakeHouse();
    const size_t ownWalls = zone->m_wallParts.size();
    BorderBuilder builder(*master, *zone);
    builder.Place(border, BorderBuilder::Side::A, 3);
    builder.Place(border, BorderBuilder::Side::A, 0);
    builder.Place(border, BorderBuilder::Side::B, 1);
    const CBorderData noAir{.m_buildingPartName = "wall", .m_area = 12};
    builder.Place(noAir, BorderBuilder::Side::A, 2);
    builder.Place(noAir, BorderBuilder::Side::B, 3);

    // Five placements add only two walls, one for each side, because later borders reuse them.
    EXPECT_EQ(zone->m_wallParts.size(), ownWalls + 2);
    // The heat layer keeps its name while the ordinary materials get a prefix, which keeps them
    // apart from the zone's own.
    EXPECT_THAT(LayersOf(*zone, "INSIDE_wall"), ElementsAre("BORDER_wood", test::kHeatLayer, "BORDER_gypsum"));
    EXPECT_THAT(LayersOf(*zone, "OUTSIDE_wall"), ElementsAre("BORDER_gypsum", test::kHeatLayer, "BORDER_wood"));
    EXPECT_EQ(FindByName(zone->m_materials, "BORDER_wood")->m_conductivity, 0.5);
    EXPECT_THAT(zone->m_borderSupplyAirShares, ElementsAre(AirSource{0, 30}, AirSource{1, 40}))
        << "the last border to zone 3 gives no air, and zone 2 none at all";
    EXPECT_EQ(zone->m_buildingParts.back().m_boundaryType, NeighbourBoundary(3));
    EXPECT_EQ(zone->m_buildingParts.back().m_partName, "OUTSIDE_wall");
}

TEST(BorderConductance, AddsBothSurfacesToTheLayers) {
    const std::vector<CVaggardata> walls{{.m_name = "wall", .m_layers = {{"wool", 0.068}}}};
    // The layer resists with 0.068 / 0.04 = 1.7 and the two surfaces with 0.3 together, so the
    // conductance is 1 / 2 = 0.5.
    EXPECT_DOUBLE_EQ(BorderConductance({.m_buildingPartName = "wall"}, walls, {{"wool", 0.04}}), 1 / (0.3 + 1.7));
}

TEST(BorderHistory, PassesOverSmallFlowsAndThoseOfTwoRoundsAgo) {
    BorderHistory history;
    // The value equals (30 - 10) / 2 / (30 + 10). The pair with 0.5 has no effect, just like the
    // zero pair in the next round.
    EXPECT_DOUBLE_EQ(history.Deviation({{30, 10}, {9, 0.5}}), 0.25);
    EXPECT_DOUBLE_EQ(history.Deviation({{30, 10}, {0, 0}}), 0.25) << "the second round has no history";
    // Compared with the first round, 30.05 is near enough to 30 to count as unmoved, so the pair
    // is passed over.
    EXPECT_EQ(history.Deviation({{30.05, 10}, {0, 0}}), 0);
    // Against the second round, 10 has become 20, so the pair counts again: (30 - 20) / 2 / (30 +
    // 20) = 0.1.
    EXPECT_DOUBLE_EQ(history.Deviation({{30, 20}, {0, 0}}), 0.1) << "one side has moved";
}

}  // namespace
}  // namespace qel

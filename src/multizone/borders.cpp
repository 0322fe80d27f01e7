/*
 * Builds the wall between two zones into both of them, and measures how far the two disagree on
 * the heat through it. BorderBuilder copies the wall and its materials from the master and adds a
 * building part that has the neighbour as its boundary. One builder has to place all borders of a
 * zone, since its set of copied names is what prevents duplicates. BorderHistory compares the
 * flows of successive rounds.
 */
#include "multizone/borders.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qel {
namespace {

constexpr double kBorderSurfaceResistances = 0.3;  // m²K/W, both faces together
constexpr double kNegligibleFlow = 10;             // W/m², the two sides' flows together
constexpr double kSettledDifference = 0.001;

std::string WallName(const std::string& name, BorderBuilder::Side side) {
    return (side == BorderBuilder::Side::A ? "INSIDE_" : "OUTSIDE_") + name;
}

double RelativeDifference(double a, double b) {
    // Half the difference over the sum: 11 and 9 give 0.5 · 2 / 20 = 0.05. A zero sum gives 0
    // instead of a division by zero.
    return a + b == 0 ? 0 : std::abs(0.5 * (a - b) / (a + b));
}

bool HasSettled(const BorderFlow& earlier, const BorderFlow& now) {
    // With a limit of 0.001 a flow may change by about 0.4 %: 100 against 100.4 has settled, 100
    // against 100.5 has not.
    return RelativeDifference(earlier.seenFromA, now.seenFromA) < kSettledDifference &&
           RelativeDifference(earlier.seenFromB, now.seenFromB) < kSettledDifference;
}

}  // namespace

void BorderBuilder::Place(const CBorderData& border, Side side, int neighbour) {
    if (const CVaggardata* wall = FindByName(m_master.m_wallParts, border.m_buildingPartName)) CopyWall(*wall, side);
    m_zone.m_buildingParts.push_back({.m_partName = WallName(border.m_buildingPartName, side),
                                      .m_boundaryType = NeighbourBoundary(neighbour),
                                      .m_area = border.m_area,
                                      .m_spareText1 = side == Side::A ? border.m_blockB : border.m_blockA});

    // The last border between two zones decides. A zone keeps no entry for a neighbour that gives it no air, so that
    // its hours do not grow with the number of zones.
    const int share = side == Side::A ? border.m_supplyAirAToB : border.m_supplyAirBToA;
    std::vector<AirSource>& sources = m_zone.m_borderSupplyAirShares;
    // The search relies on entries sorted by zone number, and inserting at the position found
    // keeps them so.
    const auto at = std::ranges::lower_bound(sources, neighbour, {}, &AirSource::zone);
    const bool known = at != sources.end() && at->zone == neighbour;
    if (share == 0) {
        if (known) sources.erase(at);
    } else if (known) {
        at->share = share;
    } else {
        sources.insert(at, {neighbour, share});
    }
}

void BorderBuilder::CopyWall(const CVaggardata& wall, Side side) {
    CVaggardata copy{.m_name = WallName(wall.m_name, side),
                     .m_uValue = wall.m_uValue,
                     .m_deltaU = wall.m_deltaU,
                     .m_infiltration = wall.m_infiltration,
                     .m_solarAbsorption = wall.m_solarAbsorption,
                     .m_reservedValue = wall.m_reservedValue};
    // Borders that use the same wall share its copy, but a zone on side A of one and side B of
    // another gets both versions.
    if (!m_copied.insert(copy.m_name).second) return;

    for (const CMaterialskikt& layer : wall.m_layers) {
        // The heat layer is recognised by its material's name, so it keeps that name without the
        // prefix.
        const bool heatLayer = layer.m_materialName == m_master.m_heatLayerMaterialName;
        if (!heatLayer) CopyMaterial(layer.m_materialName);
        copy.m_layers.push_back({.m_materialName = std::string(heatLayer ? "" : kBorderPrefix) + layer.m_materialName,
                                 .m_thickness = layer.m_thickness,
                                 .m_spareText = layer.m_spareText});
    }
    // B looks at the wall from the other face, so layers 1, 2, 3 become 3, 2, 1.
    if (side == Side::B) std::ranges::reverse(copy.m_layers);
    m_zone.m_wallParts.push_back(std::move(copy));
}

void BorderBuilder::CopyMaterial(const std::string& name) {
    const CMaterialdata* material = FindByName(m_master.m_materials, name);
    const std::string copyName = std::string(kBorderPrefix) + name;
    if (!material || !m_copied.insert(copyName).second) return;
    m_zone.m_materials.push_back({.m_name = copyName,
                                  .m_conductivity = material->m_conductivity,
                                  .m_heatCapacity = material->m_heatCapacity,
                                  .m_density = material->m_density});
}

double BorderConductance(const CBorderData& border, const std::vector<CVaggardata>& walls,
                         const std::vector<CMaterialdata>& materials) {
    // A layer of 0.1 m at 0.04 W/mK adds 2.5 to the 0.3, and 1 / 2.8 gives 0.36 W/m²K.
    double resistance = kBorderSurfaceResistances;
    if (const CVaggardata* wall = FindByName(walls, border.m_buildingPartName)) {
        for (const CMaterialskikt& layer : wall->m_layers) {
            const CMaterialdata* material = FindByName(materials, layer.m_materialName);
            if (material && material->m_conductivity > 0) resistance += layer.m_thickness / material->m_conductivity;
        }
    }
    return 1 / resistance;
}

double BorderHistory::Deviation(std::vector<BorderFlow> flows) {
    // Comparing starts in the third round, as two have to be stored first. An hour that swings
    // between the same two values from round to round then counts as settled.
    const bool hasHistory = m_roundBeforeLast.size() == flows.size();
    double deviation = 0;
    for (size_t hour = 0; hour < flows.size(); ++hour) {
        const BorderFlow& flow = flows[hour];
        if (std::abs(flow.seenFromA) + std::abs(flow.seenFromB) < kNegligibleFlow) continue;
        if (hasHistory && HasSettled(m_roundBeforeLast[hour], flow)) continue;
        deviation = std::max(deviation, RelativeDifference(flow.seenFromA, flow.seenFromB));
    }
    // Comes after the loop because it empties `flows`.
    m_roundBeforeLast = std::exchange(m_lastRound, std::move(flows));
    return deviation;
}

}  // namespace qel

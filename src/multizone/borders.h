// A border is a wall that stands in both of its zones, each of which sees the other's temperature behind it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/project_model.h"

namespace qel {

/// Builds borders into one zone, from the walls and materials of the master. The zone gets its own copies of those
/// that it needs, under names that set them apart from its own.
class BorderBuilder {
public:
    enum class Side { A, B };

    BorderBuilder(const Building& master, CQEL02Data& zone) : m_master(master), m_zone(zone) {}

    /// Places the border in the zone, which lies on the given side of it and faces zone number `neighbour`.
    void Place(const CBorderData& border, Side side, int neighbour);

private:
    void CopyWall(const CVaggardata& wall, Side side);
    void CopyMaterial(const std::string& name);

    const Building& m_master;
    CQEL02Data& m_zone;
    std::set<std::string> m_copied;  ///< by their new names
};

/// W/m²K between the two zones. Layers whose material is not among `materials` do not count.
double BorderConductance(const CBorderData& border, const std::vector<CVaggardata>& walls,
                         const std::vector<CMaterialdata>& materials);

/// The heat flow from zone B to zone A in one hour, as each of them reckoned it. W/m².
struct BorderFlow {
    double seenFromA = 0;
    double seenFromB = 0;
};

/// Follows the flow through one border from round to round.
class BorderHistory {
public:
    /// Takes a round's flow in each hour, and returns the largest relative difference between the two sides.
    /// An hour counts as agreed when its flow is small, or the same as two rounds ago.
    double Deviation(std::vector<BorderFlow> flows);

private:
    std::vector<BorderFlow> m_lastRound;
    std::vector<BorderFlow> m_roundBeforeLast;
};

}  // namespace qel

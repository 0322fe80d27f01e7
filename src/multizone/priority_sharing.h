#pragma once

#include <span>

namespace qel {

/// What one zone asks of a central plant in one hour.
struct Claim {
    int priority = 0;
    double demand = 0;  ///< W
    double weight = 0;  ///< decides its part of what its level gets
    double share = 0;   ///< of the plant's offer; the outcome
};

/// Shares an offer (W) among claims that stand in order of falling priority. Each level takes what its zones ask for
/// together, as far as the levels above have left it, and divides that by weight.
/// `pumpShare` is the part of the supply, from 0, that a heating plant holds back for its circulation pump.
void ShareByPriority(std::span<Claim> claims, double offer, double pumpShare = 0);

}  // namespace qel

#pragma once

#include <span>

namespace qel {

/// What one zone asks of a central plant in one hour.
struct Claim {
    int priority = 0;
    double demand = 0;  ///< W
    double weight = 0;  ///< decides its part when its level is short
    double share = 0;   ///< of the plant's offer; the outcome
};

/// Shares an offer (W) among claims that stand in order of falling priority. Each zone gets its demand. The level at
/// which the offer runs out divides the rest by weight, though no zone gets more than its demand.
void ShareByPriority(std::span<Claim> claims, double offer);

}  // namespace qel

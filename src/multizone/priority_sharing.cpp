#include "multizone/priority_sharing.h"

#include <algorithm>

#include "numeric/interpolation.h"

namespace qel {
namespace {

/// W for each unit of weight that use up `amount`, when what a satisfied zone leaves goes to the others.
double Ration(std::span<const Claim> level, double amount) {
    double ration = 0;
    while (true) {
        double rest = amount;
        double weight = 0;
        for (const Claim& claim : level) {
            if (claim.demand <= ration * claim.weight) {
                rest -= claim.demand;
            } else {
                weight += claim.weight;
            }
        }
        const double next = RatioOrZero(rest, weight);
        if (!(next > ration)) return ration;
        ration = next;
    }
}

/// Returns the W that are left. What the level cannot take, since its zones carry no weight, goes to the next.
double ServeLevel(std::span<Claim> level, double available, double offer) {
    double demand = 0;
    for (const Claim& claim : level) demand += claim.demand;
    const bool enough = demand <= available;
    const double ration = enough ? 0 : Ration(level, available);
    double left = available;
    for (Claim& claim : level) {
        const double given = std::max(enough ? claim.demand : std::min(claim.demand, ration * claim.weight), 0.0);
        claim.share = RatioOrZero(given, offer);
        left -= given;
    }
    return std::max(left, 0.0);
}

}  // namespace

void ShareByPriority(std::span<Claim> claims, double offer) {
    double left = offer;
    while (!claims.empty()) {
        const auto isLower = [&](const Claim& claim) { return claim.priority != claims.front().priority; };
        const std::span level(claims.begin(), std::ranges::find_if(claims, isLower));
        left = ServeLevel(level, left, offer);
        claims = claims.subspan(level.size());
    }
}

}  // namespace qel

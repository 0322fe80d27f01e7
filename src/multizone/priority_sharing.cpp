#include "multizone/priority_sharing.h"

#include <algorithm>

#include "numeric/interpolation.h"

namespace qel {

void ShareByPriority(std::span<Claim> claims, double offer, double pumpShare) {
    double left = offer;
    while (!claims.empty()) {
        const int priority = claims.front().priority;
        const std::span level(claims.begin(), std::ranges::find_if(claims, [&](const Claim& claim) {
                                  return claim.priority != priority;
                              }));
        double demand = 0;
        double weight = 0;
        for (const Claim& claim : level) {
            demand += claim.demand;
            weight += claim.weight;
        }

        const double drawn = std::max(0.0, std::min(left, RatioOrZero(demand, 1 + pumpShare)));
        const double supplied = RatioOrZero(drawn, 1 + pumpShare);
        for (Claim& claim : level) {
            const double part = supplied * RatioOrZero(claim.weight, weight);
            claim.share = RatioOrZero(part, offer);
            left -= part;
        }
        claims = claims.subspan(level.size());
    }
}

}  // namespace qel

// The results of a coupled run's master and central plants, formed from those of its zones.
#pragma once

#include <array>
#include <vector>

#include "model/project_model.h"
#include "multizone/central_supply.h"

namespace qel {

/// Gives the master the records and key values of all its zones together. Energies are sums; the pressure and the
/// U-value are means by climate shell area; all other states and the heat capacities are means by heated area.
void SumZoneResults(CQEL02Data& master);

/// Gives a central plant the records of what its customers took from it over the run's period.
void SumCentralResults(CQEL02Data& plant, const std::array<std::vector<Customer>, kServiceCount>& customers,
                       const RunSettings& run);

}  // namespace qel

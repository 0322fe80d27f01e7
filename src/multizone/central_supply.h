// How a central plant serves its zones in one round. Each Supply function takes the zones' needs from their hour
// records, which must come from a calculation without power limits, and fills in the zones' m_centralSupply.
#pragma once

#include <vector>

#include "model/project_model.h"

namespace qel {

/// What a zone needs in one hour, from whatever source. W.
struct ZoneDemand {
    double heating = 0;  ///< of the room and the supply air
    double hotWater = 0;
    double cooling = 0;
};

ZoneDemand DemandOf(const CEnergiResultat& hour);

/// A zone's block while it is being calculated.
struct CZoneVectorData : CZoneDataX {
    /// For each hour of the period, blended over the rounds. Zones of one level share in proportion to it.
    std::vector<ZoneDemand> m_hourlySeries;
};

/// A zone that takes one service from a central plant.
struct Customer {
    const CZoneVectorData* block;
    CQEL02Data* model;
    int priority;
};

/// One service of one plant.
struct SupplyNetwork {
    CQEL02Data& plant;
    const std::vector<Customer>& customers;  ///< at least one, in order of falling priority
    int firstDay;
};

void SupplySolarHeat(const SupplyNetwork& network);
void SupplyHeatPumpHeat(const SupplyNetwork& network);
void SupplyHeating(const SupplyNetwork& network);
void SupplyCooling(const SupplyNetwork& network);

}  // namespace qel

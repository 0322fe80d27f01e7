/*
 * Divides what a central plant can give among its zones, hour by hour through the calculated
 * period. For solar heat, heat pumps and cooling, the zones' remaining needs are summed,
 * CentralPlantYear turns the loads into output, and Share splits that by priority into each zone's
 * m_centralSupply. Heating skips the plant calculation and shares out a fixed power limit. The
 * needs come from the zones' hour results, so those must be filled beforehand, and a claim also
 * carries the zone's demand from its block's m_hourlySeries.
 */
#include "multizone/central_supply.h"

#include <algorithm>

#include "engine/plant/central_plant.h"
#include "multizone/priority_sharing.h"
#include "numeric/interpolation.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// A cooling plant without a limit offers each zone this many times its whole output. The zone takes only its need.
constexpr double kUnlimitedCoolingMargin = 2;

// Below, `hour` counts the hours of the period from 0.

size_t HourCount(const SupplyNetwork& network) {
    // The first zone speaks for the network, so there must be at least one customer, and the
    // others need results for as many hours.
    return network.customers.front().model->m_hourResults.size();
}

size_t HourIndexOf(const SupplyNetwork& network, size_t hour) {
    // Supplies, exhaust air and heat-pump status are stored by the hour of the year, while hour
    // results and m_hourlySeries begin with the period. Mixing the two shifts the data unless the
    // period starts with the year.
    return HourIndex(network.firstDay, 1) + hour;
}

const CEnergiResultat& RecordOf(const Customer& zone, size_t hour) {
    return zone.model->m_hourResults[hour];
}

/// The heat that the zone's own collectors leave, or all of it.
ZoneDemand AskedOfCollectors(const Customer& zone, size_t hour) {
    const CEnergiResultat& record = RecordOf(zone, hour);
    ZoneDemand asked = DemandOf(record);
    // DemandOf counts the heat from the zone's collectors as part of the need. With a need of 5
    // kW, 2 kW of it from them, the zone asks for 3000 W, or for 5000 W when the flag is set.
    if (!zone.block->m_blockFlag) {
        asked.heating -= kWattsPerKilowatt * (record.m_solarHeatexchangeRoom + record.m_solarHeatexchangeVent);
        asked.hotWater -= kWattsPerKilowatt * record.m_solarHeatexchangeHotw;
    }
    return asked;
}

/// The heat that the zone's own heat pumps leave, or all that its collectors leave.
ZoneDemand AskedOfHeatPumps(const Customer& zone, size_t hour) {
    const CEnergiResultat& record = RecordOf(zone, hour);
    double heating = record.m_heatingVent + record.m_heatingRoom;
    double hotWater = record.m_heatingHotw;
    // These sums start without heat from collectors or heat pumps, so the flag adds the heat-pump
    // part back here, where AskedOfCollectors subtracts. Solar heat stays out either way.
    if (zone.block->m_blockFlag) {
        heating += record.m_heatpumpHeatexchangeRoom + record.m_heatpumpHeatexchangeVent;
        hotWater += record.m_heatpumpHeatexchangeHotw;
    }
    return {.heating = kWattsPerKilowatt * heating, .hotWater = kWattsPerKilowatt * hotWater};
}

double AskedOfHeating(const Customer& zone, size_t hour) {
    const double need = kWattsPerKilowatt * RecordOf(zone, hour).m_heating;
    // The zone's own heater covers the need up to its limit: 7 kW against 5000 W leaves 2000 W.
    // The floor of 0 keeps a small need from lowering the others' load.
    return zone.block->m_blockFlag ? need : std::max(0.0, need - zone.model->m_heaterPowerConstraint);
}

double AskedOfCooling(const Customer& zone, size_t hour) {
    const double need = kWattsPerKilowatt * RecordOf(zone, hour).m_latentCoolingOther;
    if (zone.block->m_blockFlag) return need;
    // A zone whose own cooler has no limit covers its whole need and asks nothing of the plant.
    return zone.model->m_coolerConstrainPower ? std::max(0.0, need - zone.model->m_coolerPowerConstraint) : 0;
}

/// The plant's load in each hour, to which `add(load, zone, hour)` adds one zone's part.
template <class Load, class Add>
std::vector<Load> SumLoads(const SupplyNetwork& network, Add add) {
    std::vector<Load> loads(HourCount(network));
    for (const Customer& zone : network.customers) {
        for (size_t hour = 0; hour < loads.size(); ++hour) add(loads[hour], zone, hour);
    }
    return loads;
}

/// Shares one product of the plant hour by hour.
/// `offer(hour)` is W, `claim(zone, hour)` a Claim, and `give(supply, hour, share)` fills in one zone's supply.
template <class Offer, class ClaimOf, class Give>
void Share(const SupplyNetwork& network, Offer offer, ClaimOf claim, Give give) {
    const std::vector<Customer>& zones = network.customers;
    std::vector<Claim> claims(zones.size());
    for (size_t hour = 0; hour < HourCount(network); ++hour) {
        for (size_t i = 0; i < zones.size(); ++i) claims[i] = claim(zones[i], hour);
        // Needs the claims of all zones for this hour at once, and leaves the shares in them. The
        // loop below pairs claims[i] with zones[i], so their order has to survive the call.
        ShareByPriority(claims, offer(hour));
        for (size_t i = 0; i < zones.size(); ++i) {
            give(zones[i].model->m_centralSupply[HourIndexOf(network, hour)], hour, claims[i].share);
        }
    }
}

/// The claim on heat for one use, of a plant that gives heating and hot water apart.
auto HeatClaim(ZoneDemand (*asked)(const Customer&, size_t), double ZoneDemand::*use) {
    // Captures by value, because the parameters are gone by the time Share calls the lambda.
    return [asked, use](const Customer& zone, size_t hour) {
        return Claim{zone.priority, asked(zone, hour).*use, zone.block->m_hourlySeries[hour].*use};
    };
}

std::vector<HeatPumpLoad> HeatPumpLoads(const SupplyNetwork& network) {
    auto loads = SumLoads<HeatPumpLoad>(network, [&](HeatPumpLoad& load, const Customer& zone, size_t hour) {
        const CEnergiResultat& record = RecordOf(zone, hour);
        const ZoneDemand asked = AskedOfHeatPumps(zone, hour);
        const double exhaustAir = zone.model->m_exhaustAirToCentralHeatPump[HourIndexOf(network, hour)];
        load.heating += asked.heating;
        load.hotWater += asked.hotWater;
        load.hotWaterLosses +=
            kWattsPerKilowatt * (record.m_hotWaterInternalLossValue + record.m_hotWaterExternalLossValue);
        load.exhaustAirFlow += exhaustAir;
        // Weighted by flow here and divided by the total flow once all zones are in. Flows of 100
        // at 20 °C and 300 at 24 °C give 9200 / 400 = 23 °C. Moisture is averaged the same way.
        load.exhaustTemperature += exhaustAir * record.m_averageTemperature;
        load.exhaustMoisture += exhaustAir * record.m_roomMoisture;
    });
    for (HeatPumpLoad& load : loads) {
        load.exhaustTemperature = RatioOrZero(load.exhaustTemperature, load.exhaustAirFlow);
        load.exhaustMoisture = RatioOrZero(load.exhaustMoisture, load.exhaustAirFlow);
    }
    return loads;
}

}  // namespace

ZoneDemand DemandOf(const CEnergiResultat& hour) {
    // Adds up the heat from every source, so the total does not depend on which of them covered
    // the need. The records hold kW, the result W.
    const double heating = hour.m_heatingVent + hour.m_heatingRoom + hour.m_heatpumpHeatexchangeRoom +
                           hour.m_heatpumpHeatexchangeVent + hour.m_solarHeatexchangeRoom +
                           hour.m_solarHeatexchangeVent;
    const double hotWater = hour.m_heatingHotw + hour.m_heatpumpHeatexchangeHotw + hour.m_solarHeatexchangeHotw;
    return {kWattsPerKilowatt * heating, kWattsPerKilowatt * hotWater, kWattsPerKilowatt * hour.m_latentCoolingOther};
}

void SupplySolarHeat(const SupplyNetwork& network) {
    const auto loads = SumLoads<SolarLoad>(network, [](SolarLoad& load, const Customer& zone, size_t hour) {
        const ZoneDemand asked = AskedOfCollectors(zone, hour);
        load.heating += asked.heating;
        load.hotWater += asked.hotWater;
    });
    const auto output = CentralPlantYear(network.plant, network.firstDay, loads);

    for (const Customer& zone : network.customers) {
        zone.model->m_centralSolarPumpQuota = ShareFromPercent(network.plant.m_solarPumpQuota);
    }
    Share(
        network, [&](size_t hour) { return output[hour].heating; }, HeatClaim(AskedOfCollectors, &ZoneDemand::heating),
        [&](CentralSupply& supply, size_t hour, double share) { supply.solarHeating = share * output[hour].heating; });
    Share(
        network, [&](size_t hour) { return output[hour].hotWater; },
        HeatClaim(AskedOfCollectors, &ZoneDemand::hotWater),
        [&](CentralSupply& supply, size_t hour, double share) {
            supply.solarHotWater = share * output[hour].hotWater;
        });
}

void SupplyHeatPumpHeat(const SupplyNetwork& network) {
    const auto output = CentralPlantYear(network.plant, network.firstDay, HeatPumpLoads(network));

    std::vector<HeatPumpStatus>& status = network.plant.m_centralHeatPumpStatus;
    // Covers the whole year, so hours outside the period get a default status and nothing of an
    // earlier call remains. It has to be filled before the zones receive it below.
    status.assign(kMaxHoursPerYear, {});
    for (size_t hour = 0; hour < output.size(); ++hour) status[HourIndexOf(network, hour)] = output[hour].status;
    for (const Customer& zone : network.customers) {
        zone.model->m_centralHeatPumpPumpQuota = ShareFromPercent(network.plant.m_heaterPumpQuota);
        zone.model->m_centralHeatPumpStatus = status;
    }
    // The heat alone decides the shares, but the share then scales the whole output record, so its
    // other figures stay in proportion to the heat.
    Share(
        network, [&](size_t hour) { return output[hour].heating.heat; },
        HeatClaim(AskedOfHeatPumps, &ZoneDemand::heating),
        [&](CentralSupply& supply, size_t hour, double share) {
            supply.heatPumpHeating = share * output[hour].heating;
        });
    Share(
        network, [&](size_t hour) { return output[hour].hotWater.heat; },
        HeatClaim(AskedOfHeatPumps, &ZoneDemand::hotWater),
        [&](CentralSupply& supply, size_t hour, double share) {
            supply.heatPumpHotWater = share * output[hour].hotWater;
        });
}

void SupplyHeating(const SupplyNetwork& network) {
    const Heater& heater = network.plant;
    // A quota of 2 % gives 0.02, so a limit of 10 200 W leaves 10 200 / 1.02 = 10 000 W of heat to
    // share.
    const double pumpShare = ShareFromPercent(heater.m_heaterPumpQuota);
    for (const Customer& zone : network.customers) {
        // Set before the early return, so that a plant without a limit also clears what an earlier
        // call left.
        zone.model->m_centralCoolingSeriesFlag = heater.m_heaterConstrainPower;
        zone.model->m_centralHeaterPumpQuota = pumpShare;
    }
    if (!heater.m_heaterConstrainPower) return;  // each zone then helps itself

    // The limit includes the part of the circulation pump.
    const auto offer = [&](size_t) { return RatioOrZero(heater.m_heaterPowerConstraint, 1 + pumpShare); };
    const auto claim = [](const Customer& zone, size_t hour) {
        // The limit holds for heating and hot water together, so both go into one claim.
        const ZoneDemand& demand = zone.block->m_hourlySeries[hour];
        return Claim{zone.priority, AskedOfHeating(zone, hour), demand.heating + demand.hotWater};
    };
    const auto give = [&](CentralSupply& supply, size_t hour, double share) { supply.heating = share * offer(hour); };
    Share(network, offer, claim, give);
}

void SupplyCooling(const SupplyNetwork& network) {
    const auto loads = SumLoads<CoolingLoad>(network, [](CoolingLoad& load, const Customer& zone, size_t hour) {
        load.cooling += AskedOfCooling(zone, hour);
    });
    const auto output = CentralPlantYear(network.plant, network.firstDay, loads);

    const auto offer = [&](size_t hour) { return output[hour].cooling; };
    const auto claim = [](const Customer& zone, size_t hour) {
        return Claim{zone.priority, AskedOfCooling(zone, hour), zone.block->m_hourlySeries[hour].cooling};
    };
    const bool limited = network.plant.m_coolerConstrainPower;
    const auto give = [&](CentralSupply& supply, size_t hour, double share) {
        // Without a limit the computed share is ignored: at an output of 3 kW, each zone is
        // offered 6 kW.
        supply.cooling = (limited ? share : kUnlimitedCoolingMargin) * output[hour];
    };
    for (const Customer& zone : network.customers) zone.model->m_centralCoolingSeriesFlag2 = limited;
    // With no output there is nothing for `offer` to index, so the zones' cooling supply is left
    // as it was.
    if (!output.empty()) Share(network, offer, claim, give);
}

}  // namespace qel

/*
 * Books the sources of heat against one hour's HeatDemand, which SplitHeatDemand creates and the
 * other functions change in place. They rest largely on Cascade, where the order of the listed
 * demands is their priority. Each function sees only what earlier calls have left, so the order of
 * the calls decides who covers what. ShareWithCentralHeating differs in that it plans on a copy of
 * the demand and takes only its pump's heat off the real one.
 */
#include "engine/plant/heat_distribution.h"

#include <algorithm>
#include <initializer_list>

#include "numeric/units.h"

namespace qel {
namespace {

/// Covers the demands in turn out of `amount`, and returns how much they took.
double Cascade(double& amount, std::initializer_list<double*> demands) {
    double sum = 0;
    for (double* demand : demands) {
        // A negative amount or demand moves nothing, so neither is pushed further below zero nor
        // raised.
        const double taken = std::max(std::min(amount, *demand), 0.0);
        *demand -= taken;
        // The caller's variable keeps the remainder, so a following call can hand it to the next
        // demands.
        amount -= taken;
        sum += taken;
    }
    return sum;
}

/// The part of `whole` that the demands take of the heat `left` of it.
HeatPumpDelivery Cascade(const HeatPumpDelivery& whole, double& left, std::initializer_list<double*> demands) {
    // The ratio is to the whole output, not to what is left, so parts from successive calls add up
    // properly: 400 W taken of 1000 W heat is 0.4 of the whole, and so is its electricity.
    return RatioOrZero(Cascade(left, demands), whole.heat) * whole;
}

// Output beyond the demand is dropped, since `left` is local.
HeatPumpDelivery Cover(const HeatPumpDelivery& whole, double& demand) {
    double left = whole.heat;
    return Cascade(whole, left, {&demand});
}

ByUse<HeatPumpDelivery> CoverWaterCircuit(HeatDemand& demand, const HeatPumpDelivery& heating,
                                          const HeatPumpDelivery& hotWater) {
    // Room and ventilation draw on the same `left`, so the supply air gets only what the room did
    // not take. Hot water has an output of its own, and neither can use the other's surplus.
    ByUse<HeatPumpDelivery> taken;
    double left = heating.heat;
    taken.room = Cascade(heating, left, {&demand.radiators, &demand.waterLayers});
    taken.ventilation = Cascade(heating, left, {&demand.waterCoils});
    taken.hotWater = Cover(hotWater, demand.hotWater);
    return taken;
}

}  // namespace

HeatDemand SplitHeatDemand(const Heater& heater, double roomHeating, const HeatLayerBalance& layers,
                           const UnitsBalance& units, double hotWater) {
    // Of 1000 W at a share of 80 %, the radiators get 800 W; the air gets the remainder, so that
    // the two add up to the room's heating.
    const double radiators = roomHeating * ShareFromPercent(heater.m_waterRadiatorShare);  // exact at 100 %
    HeatDemand demand{.waterCoils = units.waterCoilHeating,
                      .directCoils = std::max(units.coilHeating - units.waterCoilHeating, 0.0),
                      .radiators = radiators,
                      .waterLayers = layers.waterPower,
                      .directLayers = layers.directPower,
                      .airBorne = roomHeating - radiators,
                      .hotWater = hotWater};
    // Heat won beyond these four demands is dropped; it does not reduce the coils or hot water.
    double won = units.heat.room;
    Cascade(won, {&demand.airBorne, &demand.directLayers, &demand.radiators, &demand.waterLayers});
    return demand;
}

// Heat moves in one direction at most: a shift to the radiators needs spare air, and a shift to
// the air needs a lack of it. With 300 W too little water and 800 W spare air, 300 W moves; if
// both fall short, nothing does.
void ShiftCarriers(HeatDemand& demand, const ByCarrier& least) {
    const double spareWater = demand.WaterBorne() - least.water;
    const double spareAir = demand.airBorne - least.air;
    const double toRadiators = std::max(std::min(-spareWater, spareAir), 0.0);
    demand.airBorne -= toRadiators;
    demand.radiators += toRadiators;

    // The water coils' part of the spare water heats the supply air, so the direct layers give what the room's water
    // circuit cannot.
    double toAir = std::max(-spareAir, 0.0);
    // `toAir` is never negative, which keeps the bounds of the clamp in order; a lack of water
    // gives 0.
    double fromWater = std::clamp(spareWater, 0.0, toAir);
    const double fromRoomWater = Cascade(fromWater, {&demand.radiators, &demand.waterLayers});
    toAir -= fromRoomWater;
    demand.airBorne += fromRoomWater + Cascade(toAir, {&demand.directLayers});
}

double CoverWithPump(HeatDemand& demand, const Heater& heater) {
    const double carried = demand.radiators + demand.waterLayers;
    if (carried <= 0) return 0;
    // The cap keeps the demands from going negative. With 600 W in radiators, 400 W in layers, a
    // quota of 1 % and 20 W fixed, the power is 30 W and both are scaled by 0.97.
    const double power = std::min(PercentOf(heater.m_heaterPumpQuota, carried) + heater.m_heaterPumpPower, carried);
    demand.radiators *= 1 - power / carried;
    demand.waterLayers *= 1 - power / carried;
    return power;
}

ByUse<double> CoverWithSolar(HeatDemand& demand, double heating, double hotWater) {
    ByUse<double> taken;
    taken.ventilation = Cascade(heating, {&demand.waterCoils});
    taken.room = Cascade(heating, {&demand.radiators, &demand.waterLayers});
    taken.hotWater = Cascade(hotWater, {&demand.hotWater});
    return taken;
}

ByUse<HeatPumpDelivery> CoverWithHeatPumps(HeatDemand& demand, const HeatPumpOutput& output) {
    // The three water-borne outputs are pooled, so what one was meant for does not bind where its
    // heat goes.
    ByUse<HeatPumpDelivery> taken =
        CoverWaterCircuit(demand, output.radiators + output.heatLayers + output.ventilationCoils, output.hotWater);
    taken.room += Cover(output.airBorne, demand.airBorne);
    return taken;
}

CentralShare<HeatPumpDelivery> CoverWithCentralHeatPumps(HeatDemand& demand, const CentralSupply& offer,
                                                         double pumpQuota) {
    CentralShare<HeatPumpDelivery> share{CoverWaterCircuit(demand, offer.heatPumpHeating, offer.heatPumpHotWater)};
    for (HeatPumpDelivery* heating : {&share.heat.ventilation, &share.heat.room}) {
        // The heat taken includes the pump's: at a quota of 0.05, 1050 W splits into 50 W from the
        // pump and 1000 W from the plant. Hot water bears no pump share.
        const double pumpHeat = heating->heat * pumpQuota / (pumpQuota + 1);
        heating->heat -= pumpHeat;
        share.pumpPower += pumpHeat;
    }
    return share;
}

CentralShare<double> ShareWithCentralHeating(HeatDemand& demand, const CentralHeatingOffer& offer) {
    ByUse<double> left = demand.Uses();
    double local = offer.localCapacity;
    // The zone's own heater serves the copy first, so the central is offered only the rest.
    Cascade(local, {&left.ventilation, &left.room, &left.hotWater});

    CentralShare<double> share;
    double offered = offer.heat;
    share.heat.ventilation = Cascade(offered, {&left.ventilation});
    // The offer is of heat; the room's demand is met by that heat and its pump's together.
    share.heat.room = std::max(std::min(offered, left.room / (1 + offer.pumpQuota)), 0.0);
    // With 550 W left and a quota of 0.1, the room takes 500 W of the offer, and the pump adds the
    // other 50 W.
    offered = std::max(offered - share.heat.room, 0.0);
    share.heat.hotWater = Cascade(offered, {&left.hotWater});

    double pumpHeat = share.pumpPower = offer.pumpQuota * share.heat.room;
    Cascade(pumpHeat, {&demand.radiators, &demand.waterLayers, &demand.airBorne, &demand.directLayers});
    return share;
}

void CoverWithFanHeat(HeatDemand& demand, double heat) {
    // Fan heat beyond the water-borne demands is dropped.
    Cascade(heat, {&demand.radiators, &demand.waterLayers, &demand.waterCoils});
}

}  // namespace qel

// Who covers which part of an hour's heat demand. Each source takes its part off the demand; the heater gets the rest.
#pragma once

#include "engine/air/heat_recovery.h"
#include "engine/plant/heat_pump_plant.h"
#include "engine/zone/heat_layers.h"

namespace qel {

/// An amount by what it is used for.
template <class Amount>
struct ByUse {
    Amount ventilation{};
    Amount room{};
    Amount hotWater{};

    Amount Heating() const { return ventilation + room; }
    Amount Total() const { return ventilation + room + hotWater; }

    friend ByUse operator+(const ByUse& a, const ByUse& b) {
        return {a.ventilation + b.ventilation, a.room + b.room, a.hotWater + b.hotWater};
    }
    friend ByUse operator-(const ByUse& a, const ByUse& b) {
        return {a.ventilation - b.ventilation, a.room - b.room, a.hotWater - b.hotWater};
    }
};

/// Heating by what carries it. W.
struct ByCarrier {
    double water = 0;
    double air = 0;
};

/// Heat that is still to be covered. W.
struct HeatDemand {
    double waterCoils = 0;    ///< supply air, by water-heated coils
    double directCoils = 0;   ///< supply air, by other coils
    double radiators = 0;     ///< the room, water-borne
    double waterLayers = 0;   ///< the room, through water-borne heat layers
    double directLayers = 0;  ///< the room, through directly heated layers
    double airBorne = 0;      ///< the room, by other means
    double hotWater = 0;

    double WaterBorne() const { return waterCoils + radiators + waterLayers; }

    ByUse<double> Uses() const {
        return {waterCoils + directCoils, radiators + waterLayers + directLayers + airBorne, hotWater};
    }
};

/// Splits the room's heating by how it is carried, and takes off the heat that the ventilation units won for it.
HeatDemand SplitHeatDemand(const Heater& heater, double roomHeating, const HeatLayerBalance& layers,
                           const UnitsBalance& units, double hotWater);

/// Moves room heating between the radiators and the air until each carries its `least`, as far as the other can spare
/// it. What the radiators cannot spare the air takes from the heat layers, the water-borne ones only as far as the
/// water can spare it. Limited power cuts the heater's part of the heating, not that of the other sources.
void ShiftCarriers(HeatDemand& demand, const ByCarrier& least);

/// The circulation pump's electricity, which ends up in the water. W.
double CoverWithPump(HeatDemand& demand, const Heater& heater);

/// Solar heat goes to the supply air before the room. Returns what was taken.
ByUse<double> CoverWithSolar(HeatDemand& demand, double heating, double hotWater);

/// Heat pumps serve the room before the supply air. Returns what was taken, each with its share of source heat and
/// electricity.
ByUse<HeatPumpDelivery> CoverWithHeatPumps(HeatDemand& demand, const HeatPumpOutput& output);

/// What a central plant gives, and what its circulation pump uses for it. W.
template <class Amount>
struct CentralShare {
    ByUse<Amount> heat;
    double pumpPower = 0;
};

CentralShare<HeatPumpDelivery> CoverWithCentralHeatPumps(HeatDemand& demand, const CentralSupply& offer,
                                                         double pumpQuota);

struct CentralHeatingOffer {
    double heat = 0;           ///< W
    double pumpQuota = 0;      ///< pump electricity as a share of the room heat
    double localCapacity = 0;  ///< W that the zone's own heater gives first
};

/// The part of the heater's load that the heating central takes. Its heat stays in the demand, since it is booked
/// as heating like the zone's own; only the heat of its pump is taken off.
CentralShare<double> ShareWithCentralHeating(HeatDemand& demand, const CentralHeatingOffer& offer);

/// Takes heat that a fan gives the water circuit off the demand.
void CoverWithFanHeat(HeatDemand& demand, double heat);

}  // namespace qel

#include "engine/zone/heat_layers.h"

#include <algorithm>
#include <span>

#include "numeric/interpolation.h"
#include "numeric/units.h"
#include "numeric/wall_response.h"

namespace qel {
namespace {

constexpr double kBoundarySurfaceResistance = 0.05;  // m²K/W
constexpr double kRoomSurfaceResistance = 0.1;       // m²K/W
constexpr double kLeastTimeConstant = 300;           // s, of each node

/// The layers on one side of the heated one, reduced to a node.
struct Side {
    double inward = 0;    // K/W from the node to the heated layer
    double outward = 0;   // K/W from the node to what lies beyond the surface
    double capacity = 0;  // J/K
};

/// `layers` run towards the heated one.
Side SideOf(std::span<const Layer> layers, double surfaceResistance, double area) {
    const double layerResistance = LayerResistance(layers) / area;
    const double total = layerResistance + surfaceResistance / area;
    SeriesCircuit circuit = WallCircuit(layers, area);
    // Layers that store next to nothing give a circuit without physical meaning, and with it an unstable network.
    if (circuit.capacity <= 0 || circuit.resistance <= 0 || circuit.resistance >= total) {
        circuit = {.resistance = kLightPartDepth * layerResistance};
    }
    return {.inward = circuit.resistance, .outward = total - circuit.resistance, .capacity = circuit.capacity};
}

/// W/K from the boundary node to the far side.
double BoundaryConductance(const HeatedSurface& heated) {
    return heated.internal ? 0 : 1 / heated.boundaryResistance;
}

/// A surface in which no layer is marked is heated at its room face.
HeatedSurface NetworkOf(const Surface& surface, bool internal) {
    const std::span layers(surface.m_layers);
    const size_t before = surface.m_heatLayer.value_or(layers.size());
    const auto after = layers.subspan(std::min(before + 1, layers.size()));
    const Side boundary = SideOf(layers.first(before), kBoundarySurfaceResistance, surface.m_grossArea);
    const Side room = SideOf(std::vector(after.rbegin(), after.rend()), kRoomSurfaceResistance, surface.m_grossArea);

    HeatedSurface heated{.surface = &surface,
                         .internal = internal,
                         .boundaryResistance = internal ? 0 : boundary.outward,
                         .middleResistance = boundary.inward + room.inward,
                         .roomResistance = room.outward};
    if (heated.middleResistance == 0) {
        // A bare heated layer: the two nodes still need something between them.
        heated.middleResistance = kLightPartDepth * heated.roomResistance;
        heated.roomResistance -= heated.middleResistance;
    }
    const double middle = 1 / heated.middleResistance;
    heated.roomCapacity = std::max(room.capacity, kLeastTimeConstant * (middle + 1 / heated.roomResistance));
    heated.boundaryCapacity = std::max(boundary.capacity, kLeastTimeConstant * (middle + BoundaryConductance(heated)));
    return heated;
}

/// One surface's hour.
struct SurfaceHour {
    double boundaryNodeRise = 0;  // K
    double roomNodeRise = 0;      // K
    double roomHeat = 0;          // W
    double power = 0;             // W
};

/// The network's terms in an hour's Crank-Nicolson step, W/K.
struct Conductances {
    double boundary, middle, room;
    double roomStorage;       // the room node's capacity over the hour
    double boundaryDiagonal;  // that of the boundary node, and half of its conductances
};

Conductances ConductancesOf(const HeatedSurface& heated, bool firstHour) {
    const double perHour = heated.internal && firstHour ? 0 : 1 / kSecondsPerHour;
    const double boundary = BoundaryConductance(heated);
    const double middle = 1 / heated.middleResistance;
    return {.boundary = boundary,
            .middle = middle,
            .room = 1 / heated.roomResistance,
            .roomStorage = heated.roomCapacity * perHour,
            .boundaryDiagonal = heated.boundaryCapacity * perHour + (boundary + middle) / 2};
}

/// W into the boundary node at the start of the hour.
double BoundaryNodeGain(const HeatedSurface& heated, const Conductances& g, double roomNodeTemperature) {
    return g.boundary * (heated.surface->m_boundaryTemperature - heated.boundaryNodeTemperature) +
           g.middle * (roomNodeTemperature - heated.boundaryNodeTemperature);
}

SurfaceHour Unheated(const HeatedSurface& heated, const Conductances& g, double roomTemperature) {
    const double roomNode = heated.roomNodeTemperature;
    const double boundaryGain = BoundaryNodeGain(heated, g, roomNode);
    const double roomGain =
        g.middle * (heated.boundaryNodeTemperature - roomNode) + g.room * (roomTemperature - roomNode);
    const double roomDiagonal = g.roomStorage + (g.middle + g.room) / 2;
    const double link = g.middle / 2;
    const double determinant = g.boundaryDiagonal * roomDiagonal - link * link;
    const double roomRise = (g.boundaryDiagonal * roomGain + link * boundaryGain) / determinant;
    return {.boundaryNodeRise = (roomDiagonal * boundaryGain + link * roomGain) / determinant,
            .roomNodeRise = roomRise,
            .roomHeat = g.room * (roomNode + roomRise / 2 - roomTemperature)};
}

/// The room node is held all hour at the temperature that gives the room `roomHeat`.
SurfaceHour Heated(const HeatedSurface& heated, const Conductances& g, double roomTemperature, double roomHeat,
                   double unheatedRise) {
    const double target = roomTemperature + roomHeat * heated.roomResistance;
    const double toTarget = target - heated.roomNodeTemperature;
    const double roomRise = heated.internal ? toTarget : std::max(toTarget, unheatedRise);
    const double boundaryRise = BoundaryNodeGain(heated, g, target) / g.boundaryDiagonal;
    const double toBoundaryNode = g.middle * (target - heated.boundaryNodeTemperature - boundaryRise / 2);
    return {.boundaryNodeRise = boundaryRise,
            .roomNodeRise = roomRise,
            .roomHeat = roomHeat,
            .power = std::max(toBoundaryNode + roomHeat + g.roomStorage * roomRise, 0.0)};
}

SurfaceHour HourOf(const HeatedSurface& heated, const HeatLayerDemand& demand, double powerLeft) {
    const Conductances g = ConductancesOf(heated, demand.firstHour);
    const SurfaceHour unheated = Unheated(heated, g, demand.roomTemperature);
    const double wanted = heated.surface->m_heatLayerShare * demand.heatDemand;
    if (wanted <= 0 || unheated.roomHeat >= wanted) return unheated;

    const SurfaceHour full = Heated(heated, g, demand.roomTemperature, wanted, unheated.roomNodeRise);
    if (full.power <= powerLeft) return full;
    const double share = powerLeft / full.power;
    return {.boundaryNodeRise = Lerp(unheated.boundaryNodeRise, full.boundaryNodeRise, share),
            .roomNodeRise = Lerp(unheated.roomNodeRise, full.roomNodeRise, share),
            .roomHeat = Lerp(unheated.roomHeat, full.roomHeat, share),
            .power = powerLeft};
}

/// K/W from the room to the far side.
double TotalResistance(const HeatedSurface& heated) {
    return heated.boundaryResistance + heated.middleResistance + heated.roomResistance;
}

/// Gives the surface its turn at the power that is left, and books what it does.
SurfaceHour AddSurface(HeatLayerBalance& balance, const HeatedSurface& heated, const HeatLayerDemand& demand) {
    const SurfaceHour hour = HourOf(heated, demand, std::max(demand.powerLimit - balance.Power(), 0.0));
    balance.roomHeat += hour.roomHeat;
    (heated.surface->m_constructionFlag ? balance.waterPower : balance.directPower) += hour.power;
    if (!heated.internal) {
        const double farSide = heated.surface->m_boundaryTemperature;
        const double loss =
            (heated.boundaryNodeTemperature + hour.boundaryNodeRise / 2 - farSide) / heated.boundaryResistance;
        balance.boundaryLoss += loss;
        balance.extraLoss += loss - (demand.roomTemperature - farSide) / TotalResistance(heated);
    }
    return hour;
}

}  // namespace

void HeatLayers::PrepareHeatLayers(const Envelope& envelope) {
    m_surfaces.clear();
    for (const bool internal : {false, true}) {
        for (const Surface& surface : internal ? envelope.m_internalSurfaces : envelope.m_surfaces) {
            if (surface.m_heatLayerShare > 0 && surface.m_grossArea > 0) {
                m_surfaces.push_back(NetworkOf(surface, internal));
            }
        }
    }
}

void HeatLayers::StartFromSteadyState(double roomTemperature) {
    for (HeatedSurface& heated : m_surfaces) {
        const double farSide = heated.internal ? roomTemperature : heated.surface->m_boundaryTemperature;
        const double flow = (roomTemperature - farSide) / TotalResistance(heated);
        heated.boundaryNodeTemperature = farSide + flow * heated.boundaryResistance;
        heated.roomNodeTemperature = roomTemperature - flow * heated.roomResistance;
    }
}

HeatLayerBalance HeatLayers::Try(const HeatLayerDemand& demand) const {
    HeatLayerBalance balance;
    for (const HeatedSurface& heated : m_surfaces) AddSurface(balance, heated, demand);
    return balance;
}

HeatLayerBalance HeatLayers::HeatLayersHour(const HeatLayerDemand& demand) {
    HeatLayerBalance balance;
    for (HeatedSurface& heated : m_surfaces) {
        const SurfaceHour hour = AddSurface(balance, heated, demand);
        heated.boundaryNodeTemperature += hour.boundaryNodeRise;
        heated.roomNodeTemperature += hour.roomNodeRise;
    }
    return balance;
}

}  // namespace qel

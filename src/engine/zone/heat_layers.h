// Heated layers inside floors and walls. Each heated surface has a small network of its own.
#pragma once

#include <vector>

#include "engine/zone/envelope.h"

namespace qel {

/// What the heated surfaces do in one hour. W.
struct HeatLayerBalance {
    double roomHeat = 0;      ///< given to the room
    double directPower = 0;   ///< put into directly heated layers
    double waterPower = 0;    ///< put into water-borne layers
    double boundaryLoss = 0;  ///< lost to the far sides
    double extraLoss = 0;     ///< the part of that which unheated surfaces would not have lost

    double Power() const { return directPower + waterPower; }
};

struct HeatLayerDemand {
    double roomTemperature = 0;      ///< °C, the mean of the hour
    double heatDemand = 0;           ///< W that the room needs
    double powerLimit = kUnlimited;  ///< W for all layers together
    bool firstHour = false;          ///< of the warm-up
};

///     far side --boundaryResistance-- boundary node --middleResistance-- room node --roomResistance-- room
///
/// The heating goes into the room node. An internal surface has no far side.
struct HeatedSurface {
    const Surface* surface = nullptr;
    bool internal = false;
    double boundaryResistance = 0;        ///< K/W
    double middleResistance = 0;          ///< K/W
    double roomResistance = 0;            ///< K/W
    double boundaryCapacity = 0;          ///< J/K
    double roomCapacity = 0;              ///< J/K
    double boundaryNodeTemperature = 20;  ///< °C
    double roomNodeTemperature = 20;      ///< °C
};

class HeatLayers {
public:
    /// The envelope must outlive this object; its boundary temperatures are read each hour.
    void PrepareHeatLayers(const Envelope& envelope);

    /// Puts the layers in the steady state between the room and their far sides.
    void StartFromSteadyState(double roomTemperature);

    /// The hour's balance, with the layers left as they are.
    HeatLayerBalance Try(const HeatLayerDemand& demand) const;

    /// The same balance, with the layers moved on to the end of the hour.
    HeatLayerBalance HeatLayersHour(const HeatLayerDemand& demand);

private:
    std::vector<HeatedSurface> m_surfaces;  ///< in the order in which they get limited power
};

}  // namespace qel

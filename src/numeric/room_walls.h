// Reduces all opaque parts of a zone to two resistances and two heat capacities.
#pragma once

#include <span>
#include <vector>

#include "numeric/wall_response.h"

namespace qel {

struct RoomSurface {
    std::span<const Layer> layers;  ///< from the far side to the room
    double area = 0;                ///< m²
    double deltaU = 0;              ///< W/m²K, added for thermal bridges
};

struct RoomWalls {
    double resistance1 = 0;               ///< K/W, from the surfaces to the inner mass
    double innerHeatCapacity = 0;         ///< J/K
    double resistance2 = 0;               ///< K/W, from the inner to the outer mass
    double outerHeatCapacity = 0;         ///< J/K
    std::vector<double> layerResistance;  ///< m²K/W of each external surface, its thermal bridges included
    bool valid = true;                    ///< false when the envelope's resistance is not positive
};

/// `externalCoefficient` is that of the outer surfaces, W/m²K.
RoomWalls ReduceRoomWalls(std::span<const RoomSurface> external, std::span<const RoomSurface> internal,
                          double externalCoefficient);

}  // namespace qel

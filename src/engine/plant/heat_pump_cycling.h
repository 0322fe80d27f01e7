// Units that give more than the demand switch on and off, and the heating water swings about its mean temperature.
#pragma once

#include "model/heat_pumps.h"

namespace qel {

struct Cycling {
    double peakTemperature = 0;  ///< °C of the water when the units switch off
    double lift = 0;             ///< K by which the water is warmer than its mean while they run
};

/// For 0 < demand < capacity (W), and water whose mean temperature lies above the room's.
Cycling OnOffCycling(const HeatPumps& plant, double demand, double capacity, double waterTemperature,
                     double roomTemperature);

}  // namespace qel

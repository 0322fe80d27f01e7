#pragma once

#include "model/cooling.h"

namespace qel {

/// W
struct CoolingUse {
    double compressorPower = 0;
    double pumpPower = 0;
    double condenserFanPower = 0;
    double circulationFanPower = 0;
    double condenserHeat = 0;  ///< the load and all of the above, as it leaves the building

    double Electricity() const { return compressorPower + pumpPower + condenserFanPower + circulationFanPower; }
};

/// What water-borne cooling (every type but dx) uses to remove `load`, W.
CoolingUse CoolingEquipmentHour(const Cooling& cooling, double load, double outdoorTemperature);

}  // namespace qel

#pragma once

namespace qel {

/// What the heating curve follows.
enum class ControlSensor : int { Indoor = 0, Outdoor = 1 };

/// The zone's heater and the water circuit that all heat sources feed.
struct Heater {
    bool m_heaterConstrainPower = false;
    bool m_heaterPhony = false;          ///< heat beyond the constraint is still given, and booked as passive
    double m_heaterPowerConstraint = 0;  ///< W
    double m_waterRadiatorShare = 100;   ///< % of the room heating that is water-borne
    double m_heaterPumpQuota = 0;        ///< % of the water-borne heat
    double m_heaterPumpPower = 0;        ///< W while there is such heat

    // The heating curve, °C. The high water temperatures belong to the low outside temperature or the high power.
    ControlSensor m_heaterControlSensor = ControlSensor::Outdoor;
    double m_heaterSupplyTempHigh = 55;
    double m_heaterSupplyTempLow = 20;
    double m_heaterDrainTempHigh = 45;
    double m_heaterDrainTempLow = 20;
    double m_heaterOutsideTempLow = -20;
    double m_heaterOutsideTempHigh = 20;
    double m_heaterIndoorPowerHigh = 1;  ///< W
    double m_heaterIndoorPowerLow = 0;   ///< W
};

struct FuelHeater {
    bool m_fuelHeaterUsed = false;
    double m_fuelHeaterPower = 0;                    ///< W
    double m_fuelHeaterEfficiency = 0;               ///< %
    double m_fuelHeaterCirculationFanPower = 0;      ///< W at full load
    double m_fuelHeaterCirculationFanPowerCont = 0;  ///< W, always
    double m_fuelHeaterDraftFanPower = 0;            ///< W at full load
};

struct HotWater {
    double m_coldWaterTemperature = 8;        ///< °C
    double m_hotWaterTemperature = 60;        ///< °C
    double m_hotWaterRecoveryEfficiency = 0;  ///< %, from the waste water
    double m_hotWaterInternalLoss = 0;        ///< W/K, to the room
    double m_hotWaterExternalLoss = 0;        ///< W/K, to the outdoor air
};

}  // namespace qel

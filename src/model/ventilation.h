#pragma once

#include <string>
#include <vector>

#include "model/find.h"
#include "numeric/interpolation.h"

namespace qel {

/// A value that follows the outdoor temperature: a straight line between two points, level beyond them.
struct ControlLine {
    double m_low = 0;
    double m_outdoorTempLow = 0;  ///< °C
    double m_high = 0;
    double m_outdoorTempHigh = 0;  ///< °C

    double At(double outdoorTemperature) const {
        return Line{m_outdoorTempLow, m_low, m_outdoorTempHigh, m_high}.ClampedAt(outdoorTemperature);
    }
};

/// The control of a ventilation unit. Each line counts only while the switch before it is on.
struct CReglerData {
    std::string m_name;

    bool m_flowAdjustment = false;
    ControlLine m_flowLine;  ///< factor on the scheduled flows

    bool m_recovery = false;
    ControlLine m_recoveryLine;               ///< % efficiency
    bool m_recoveryLockedEfficiency = false;  ///< always recovers in full, needed or not

    bool m_recirculation = false;
    ControlLine m_recirculationLine;  ///< % of the exhaust air
    bool m_recirculationLockedEfficiency = false;

    bool m_preheatSupplyAir = false;
    ControlLine m_preheatLine;  ///< °C of the supply air
    bool m_preheatWaterHeating = true;

    bool m_coolingSupplyAir = false;
    ControlLine m_coolingLine;  ///< °C of the supply air

    bool m_heatRecoveryRoom = true;   ///< recovered heat beyond the supply air's need may heat the room
    bool m_coolRecoveryVent = false;  ///< cold is recovered for the supply air
    bool m_coolRecoveryRoom = false;  ///< and for the room
    bool m_supplyAirFromOtherZones = false;
    bool m_dxCooler = false;            ///< the dx machine's coil sits in this unit's supply air
    bool m_exhaustAirHeatPump = false;  ///< its exhaust air feeds a heat pump

    // An economiser: outdoor air replaces recirculated air when that cools the room.
    bool m_reducedRecirculationCooling = false;
    bool m_reducedRecirculationControl = false;  ///< compares enthalpies rather than temperatures
    bool m_reducedRecirculationConstrainOutdoorTemp = false;
    double m_reducedRecirculationMaxOutdoorTemp = 0;  ///< °C
    bool m_reducedRecirculationConstrainOutdoorEnthalpy = false;
    double m_reducedRecirculationMaxOutdoorEnthalpy = 0;  ///< kJ/kg
    bool m_reducedRecirculationConstrainIndoorTemp = false;
    double m_reducedRecirculationMaxIndoorTemp = 0;  ///< °C
};

/// A ventilation unit. Its hourly flows and states belong to the calculation's workspace.
struct CVentAggrData7 {
    std::string m_name;
    std::string m_activityUnitName;     ///< the name of its control, and its own in the activities file
    std::string m_scheduleName;         ///< the hour set with its flows
    double m_supplyFanEfficiency = 0;   ///< %
    double m_exhaustFanEfficiency = 0;  ///< %
    double m_supplyFanPressure = 0;     ///< Pa
    double m_exhaustFanPressure = 0;    ///< Pa
    int m_controlIndex = kNoIndex;      ///< set by the input check
};

/// The unit of a project's air flows. XML projects have air changes.
enum class AirFlowUnit : int {
    AirChangesPerHour = 0,
    LitresPerSecond = 1,
    CubicMetresPerHour = 2,
    LitresPerSecondAndArea = 3,
    CubicMetresPerHourAndArea = 4,
};

/// What temperature-controlled ventilation tries first.
enum class ControlSequence : int {
    ActiveFirst = 0,   ///< cooling the supply air
    PassiveFirst = 1,  ///< more outdoor air
};

struct Ventilation {
    std::vector<CVentAggrData7> m_ventilationUnits;
    std::vector<CReglerData> m_ventilationControls;
    AirFlowUnit m_energyUnit = AirFlowUnit::AirChangesPerHour;

    // Temperature-controlled ventilation: extra air, up to these total flows, when the room is too warm.
    double m_ventSupplyFlow = 0;  ///< in m_energyUnit
    double m_ventExhaustFlow = 0;
    double m_ventSupplyFanPressure = 0;             ///< Pa
    double m_ventExhaustFanPressure = 0;            ///< Pa
    double m_ventSupplyFanEfficiency = 0;           ///< %
    double m_ventExhaustFanEfficiency = 0;          ///< %
    bool m_ventPassiveForce = false;                ///< with untreated outdoor air
    double m_ventPassiveRoomSupplyDiff = 0;         ///< K that the supply air must be below the room
    bool m_ventActiveCooling = false;               ///< with cooled supply air
    double m_ventActiveSupplyAirLow = 0;            ///< °C, the lowest supply temperature
    double m_ventActiveHeatExchangeEfficiency = 0;  ///< %
    ControlSequence m_ventControlSequence = ControlSequence::ActiveFirst;
};

}  // namespace qel

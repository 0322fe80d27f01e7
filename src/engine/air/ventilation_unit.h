#pragma once

#include "model/ventilation.h"
#include "numeric/units.h"

namespace qel {

struct AirState {
    double temperature = 0;  ///< °C
    double moisture = 0;     ///< g/kg
};

/// Electricity of a fan, W per m³/h, from its pressure rise in Pa and its efficiency in %. All of it becomes heat in
/// the air. A fan without an efficiency uses nothing.
constexpr double SpecificFanPower(double pressure, double efficiency) {
    return efficiency != 0 ? pressure / efficiency * kWholePercent / kSecondsPerHour : 0;
}

/// The share of the exhaust air's heat that two means return, when the second works on what the first leaves.
constexpr double InSeries(double firstShare, double secondShare) {
    return 1 - (1 - firstShare) * (1 - secondShare);
}

/// How its schedule and control set a ventilation unit in one hour.
struct UnitSetting {
    double m_supplyFlow = 0;          ///< m³/h
    double m_exhaustFlow = 0;         ///< m³/h
    double m_recirculatedFlow = 0;    ///< m³/h
    double m_recoveryEfficiency = 0;  ///< 0 to 1
    double m_combinedRecovery = 0;    ///< 0 to 1, recovery and recirculation together

    /// With a locked efficiency the unit acts as if this share of its air went straight back to the room.
    double m_recirculatedFraction = 0;
    double m_returnedFanHeat = 0;  ///< W of the exhaust fan's heat that go back with it

    double m_supplyFanHeating = 0;   ///< K
    double m_exhaustFanHeating = 0;  ///< K; only where air is recirculated
    double m_preheatSetpoint = 0;    ///< °C after the fan
    double m_coolingSetpoint = 0;    ///< °C after the fan
    AirState m_intake;

    // The set points as the coils before the fan must meet them, °C.
    double PreheatTarget() const { return m_preheatSetpoint - m_supplyFanHeating; }
    double CoolingTarget() const { return m_coolingSetpoint - m_supplyFanHeating; }
};

/// Heating or cooling of a unit's supply air, recovered or from its coil. W.
struct Treatment {
    double need = 0;
    double given = 0;  ///< less than the need when the power is limited
};

/// A ventilation unit in the hour being calculated.
struct VentilationUnit : UnitSetting {
    const CReglerData* m_control = nullptr;
    Treatment m_heating;
    Treatment m_cooling;
    double m_supplyTemperature = 0;  ///< °C before the fan
    double m_recoveryHeat = 0;       ///< W of the heating that the heat exchanger gives
    double m_recirculationHeat = 0;  ///< W of it that recirculation gives

    /// °C of the room's air where it meets the intake air.
    double ExtractTemperature(double roomTemperature) const { return roomTemperature + m_exhaustFanHeating; }
};

}  // namespace qel

// One Crank-Nicolson step of a zone's thermal network:
//
//     outdoor air --Rv-- room air --Rc-- star --R1-- inner mass --R2-- outer mass --Re-- equivalent outdoor
//                           Ca                          C1                C2
#pragma once

#include <limits>

namespace qel {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();

struct ZoneNetwork {
    double m_roomCouplingResistance = 0;  ///< Rc, K/W
    double m_wallResistance1 = 0;         ///< R1, K/W
    double m_wallResistance2 = 0;         ///< R2, K/W
    double m_externalResistance = 0;      ///< Re, K/W
    double m_zoneAirHeatCapacity = 0;     ///< Ca, J/K
    double m_innerHeatCapacity = 0;       ///< C1, J/K
    double m_outerHeatCapacity = 0;       ///< C2, J/K
};

/// °C
struct ZoneTemperatures {
    double room = 0;
    double inner = 0;
    double outer = 0;
};

/// The band that the room air is held in, and the power there is for it.
struct Thermostat {
    double minTemperature = 0;         ///< °C
    double maxTemperature = 0;         ///< °C
    double heatingLimit = kUnlimited;  ///< W
    double coolingLimit = kUnlimited;  ///< W
};

/// What acts on the zone during a step.
struct ZoneLoads {
    double outdoorTemperature = 0;            ///< °C
    double equivalentOutdoorTemperature = 0;  ///< °C
    double windowConductance = 0;             ///< W/K
    double airHeatCapacity = 0;               ///< W per (m³/h · K)
    double outflow = 0;                       ///< m³/h, all air that leaves
    double exhaustFlow = 0;                   ///< m³/h of it through the ventilation
    double airGain = 0;                       ///< W to the room air
    double starGain = 0;                      ///< W radiated to the surfaces
    double exhaustFanPower = 0;               ///< W, leaving with the exhaust air
};

/// Wh during a step.
struct ZoneEnergies {
    double transmission = 0;
    double infiltration = 0;
    double ventilation = 0;
    double heating = 0;  ///< 0 or more
    double cooling = 0;  ///< 0 or more
};

struct ZoneStep {
    ZoneTemperatures temperatures;  ///< at the end
    ZoneEnergies energies;
    bool stable = true;  ///< false when the zone is too light for the time step; nothing has moved then
};

/// Advances the zone by `timeStep` seconds, with the heating or cooling that holds the room air in its band at the
/// end. An outer heat capacity too small for the scheme is raised in `network`, for good.
ZoneStep StepZone(ZoneNetwork& network, const ZoneTemperatures& start, const ZoneLoads& loads,
                  const Thermostat& thermostat, double timeStep);

}  // namespace qel

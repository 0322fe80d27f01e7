// One Crank-Nicolson step of a zone's thermal network:
//
//     outdoor air --Rv-- room air --Rc-- star --R1-- inner mass --R2-- outer mass --Re-- equivalent outdoor
//                           Ca                          C1                C2
#pragma once

#include <array>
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

// The pieces of StepZone, which the library also exports on their own.

/// Rv, K/W: the windows and the air that leaves, side by side. Huge, but finite, when there is neither.
double DirectLossResistance(const ZoneLoads& loads);

/// Two masses in a row: --before-- first --between-- second --after--. K/W and J/K.
struct MassChain {
    double before = 0, firstCapacity = 0, between = 0, secondCapacity = 0, after = 0;
};

/// Raises the second mass to the least time constant that suits an hour's step, and tells whether both masses are
/// slow enough for `timeStep` seconds.
bool Stabilise(MassChain& chain, double timeStep);

using Matrix3 = std::array<std::array<double, 3>, 3>;

/// The inverse of the whole matrix, and that of its upper left 2 × 2 corner. A singular one comes back as it is.
Matrix3 Inverse(const Matrix3& matrix);
Matrix3 CornerInverse(const Matrix3& matrix);

/// The linear equations of one step. Resistances are K/W.
struct StepEquations {
    double timeStep = 0;        ///< s
    bool airHasMass = false;    ///< three nodes; otherwise the air's capacity is counted with the inner mass
    Matrix3 inverse{};          ///< of G/2 - C/dt over (air,) inner and outer mass; G conductances, C capacities
    Matrix3 airInverse{};       ///< of the conductance matrix of air and star; only needed with two nodes
    double directLoss = 0;      ///< Rv
    double coupling = 0;        ///< Rc
    double wall1 = 0;           ///< R1
    double wall2 = 0;           ///< R2
    double external = 0;        ///< Re
    double airToInner = 0;      ///< Rc + R1
    double outdoorToInner = 0;  ///< Rv + Rc + R1
};

struct StepSolution {
    ZoneTemperatures temperatures;  ///< at the end
    double starTemperature = 0;     ///< °C at the end
    double power = 0;               ///< W of heating; negative for cooling
    double wallLoss = 0;            ///< Wh from the inner to the outer mass
};

/// Of `loads`, only the two temperatures and the two gains count.
StepSolution SolveStep(const StepEquations& equations, const ZoneTemperatures& start, const ZoneLoads& loads,
                       const Thermostat& thermostat);

}  // namespace qel

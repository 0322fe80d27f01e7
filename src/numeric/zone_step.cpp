/*
 * Advances a zone's temperatures by one time step and books the heat that left it. StepZone lets
 * Stabilise check the masses first, because EquationsOf then fixes their capacities in an inverted
 * matrix. SolveStep lets the room float, adds heating or cooling if it ends outside the
 * thermostat's band, and derives the wall loss. EnergiesOf splits the remaining heat by balance,
 * so it needs that power and wall loss. The unknowns are temperature changes and the matrices are
 * negative, so the inverse times a net loss gives the change directly.
 */
#include "numeric/zone_step.h"

#include <algorithm>

#include "numeric/units.h"

namespace qel {
namespace {

/// The room air is a node of its own when its time constant is at least this many steps.
constexpr double kStepsForAirMass = 10;

double Dot(const std::array<double, 3>& row, double x, double y, double z = 0) {
    return row[0] * x + row[1] * y + row[2] * z;
}

StepEquations EquationsOf(const ZoneNetwork& network, double directLoss, double timeStep) {
    StepEquations equations{.timeStep = timeStep,
                            .directLoss = directLoss,
                            .coupling = network.m_roomCouplingResistance,
                            .wall1 = network.m_wallResistance1,
                            .wall2 = network.m_wallResistance2,
                            .external = network.m_externalResistance,
                            .airToInner = network.m_wallResistance1 + network.m_roomCouplingResistance};
    equations.outdoorToInner = equations.airToInner + directLoss;

    // W/K
    const double direct = 1 / directLoss;
    const double toInner = 1 / equations.airToInner;
    const double wall = 1 / equations.wall2;
    const double air = network.m_zoneAirHeatCapacity / timeStep;
    const double inner = network.m_innerHeatCapacity / timeStep;
    // The halves come from averaging the flows at the start and the end of the step; the start's
    // share enters through the losses in EndTemperatures.
    const double outerDiagonal = -(wall + 1 / equations.external) / 2 - network.m_outerHeatCapacity / timeStep;

    // With 100 and 200 W/K and a step of 3600 s, the air needs 10 × 300 × 3600 J/K = 10.8 MJ/K to
    // become a node.
    equations.airHasMass = air >= kStepsForAirMass * (direct + toInner);
    if (equations.airHasMass) {
        equations.inverse = Inverse({{{-(direct + toInner) / 2 - air, toInner / 2, 0},
                                      {toInner / 2, -(toInner + wall) / 2 - inner, wall / 2},
                                      {0, wall / 2, outerDiagonal}}});
    } else {
        // The air's capacity moves to the inner mass, whose path outdoors then runs through Rv, Rc
        // and R1 in series.
        const double innerDiagonal = -(1 / equations.outdoorToInner + wall) / 2 - inner - air;
        const double coupling = 1 / equations.coupling;
        equations.inverse = CornerInverse({{{innerDiagonal, wall / 2}, {wall / 2, outerDiagonal}}});
        // Air and star store nothing in this form, so a steady balance gives their temperatures,
        // without halves or capacities.
        equations.airInverse =
            CornerInverse({{{-direct - coupling, coupling}, {coupling, -coupling - 1 / equations.wall1}}});
    }
    return equations;
}

/// The temperatures at the end of the step when the room air gains `airGain` W in all.
ZoneTemperatures EndTemperatures(const StepEquations& eq, const ZoneTemperatures& start, const ZoneLoads& loads,
                                 double airGain) {
    // Each "loss" is the net flow out of a node at the start of the step, W.
    const double wallFlow = (start.inner - start.outer) / eq.wall2;
    const double outerLoss = (start.outer - loads.equivalentOutdoorTemperature) / eq.external - wallFlow;
    if (eq.airHasMass) {
        // The star's gain divides between its two neighbours, and the nearer one gets more.
        const double airToStar = (start.room - start.inner - loads.starGain * eq.wall1) / eq.airToInner;
        const double airLoss = (start.room - loads.outdoorTemperature) / eq.directLoss + airToStar - airGain;
        const double innerLoss = wallFlow - airToStar - loads.starGain;
        return {.room = start.room + Dot(eq.inverse[0], airLoss, innerLoss, outerLoss),
                .inner = start.inner + Dot(eq.inverse[1], airLoss, innerLoss, outerLoss),
                .outer = start.outer + Dot(eq.inverse[2], airLoss, innerLoss, outerLoss)};
    }
    // How far the gains would lift the inner mass above outdoors if nothing flowed through R1.
    // With Rv = 0.01 and Rc = 0.002, 100 W to the air and 200 W to the star give 1 + 2.4 = 3.4 K.
    const double gainLift = airGain * eq.directLoss + loads.starGain * (eq.coupling + eq.directLoss);  // K
    const double innerLoss = (start.inner - loads.outdoorTemperature - gainLift) / eq.outdoorToInner + wallFlow;
    const double inner = start.inner + Dot(eq.inverse[0], innerLoss, outerLoss);
    // Uses the inner mass at its end temperature; `start.room` plays no part. The minus sign is
    // there because the gains stand on the other side of the balance.
    return {.room = -Dot(eq.airInverse[0], airGain + loads.outdoorTemperature / eq.directLoss,
                         loads.starGain + inner / eq.wall1),
            .inner = inner,
            .outer = start.outer + Dot(eq.inverse[1], innerLoss, outerLoss)};
}

/// The end temperatures, and the power that the thermostat adds to reach them.
StepSolution HoldInBand(const StepEquations& equations, const ZoneTemperatures& start, const ZoneLoads& loads,
                        const Thermostat& thermostat) {
    const auto endWith = [&](double power) { return EndTemperatures(equations, start, loads, loads.airGain + power); };
    const ZoneTemperatures floating = endWith(0);
    const bool tooWarm = floating.room > thermostat.maxTemperature;
    const bool tooCold = floating.room < thermostat.minTemperature;
    if (!tooWarm && !tooCold) return {.temperatures = floating};

    // The network is linear, so one trial tells the power for any temperature.
    constexpr double kTrialPower = 1000;  // W
    const double rise = endWith(kTrialPower).room - floating.room;
    // Without a response to the trial, the division below would give an infinite power.
    if (rise == 0) return {.temperatures = floating};
    const double setPoint = tooWarm ? thermostat.maxTemperature : thermostat.minTemperature;
    // If the room floats to 17 °C, has to reach 20 °C and gains 5 K from the trial, 1000 × 3 / 5 =
    // 600 W are needed. A room that is too warm gives a negative power, which is cooling.
    const double needed = kTrialPower * (setPoint - floating.room) / rise;
    const double power =
        needed > 0 ? std::min(needed, thermostat.heatingLimit) : std::max(needed, -thermostat.coolingLimit);

    StepSolution solution{.temperatures = endWith(power), .power = power};
    // Controls compare the room with their thresholds, so a held set point must not carry rounding noise.
    if (power == needed) solution.temperatures.room = setPoint;
    return solution;
}

/// What is neither stored in the inner mass nor conducted through the walls has left by the windows and with the
/// air, and is shared between those by their conductances.
ZoneEnergies EnergiesOf(const StepEquations& equations, const StepSolution& solution, const ZoneLoads& loads,
                        double storedHeat) {
    const double hours = equations.timeStep / kSecondsPerHour;
    const double directHeat =
        (loads.airGain + loads.starGain + solution.power) * hours - storedHeat - solution.wallLoss;
    // Kelvin hours between room and outdoors. 500 Wh through 0.01 K/W are 5 K·h, of which windows
    // of 60 W/K take 300 Wh and air of 40 W/K takes 200 Wh.
    const double degreeHours = directHeat * equations.directLoss;
    return {.transmission = loads.windowConductance * degreeHours + solution.wallLoss,
            .infiltration = (loads.outflow - loads.exhaustFlow) * loads.airHeatCapacity * degreeHours,
            .ventilation = loads.exhaustFlow * loads.airHeatCapacity * degreeHours + loads.exhaustFanPower * hours,
            .heating = solution.power > 0 ? solution.power * hours : 0,
            .cooling = solution.power < 0 ? -solution.power * hours : 0};
}

}  // namespace

ZoneStep StepZone(ZoneNetwork& network, const ZoneTemperatures& start, const ZoneLoads& loads,
                  const Thermostat& thermostat, double timeStep) {
    // This covers the two-node form as well, whose inner mass is heavier and more loosely coupled.
    MassChain masses{.before = network.m_wallResistance1 + network.m_roomCouplingResistance,
                     .firstCapacity = network.m_innerHeatCapacity,
                     .between = network.m_wallResistance2,
                     .secondCapacity = network.m_outerHeatCapacity,
                     .after = network.m_externalResistance};
    // Has to precede EquationsOf, which reads the raised capacity from `network`. The capacity is
    // written back even when the step is then refused.
    const bool stable = Stabilise(masses, timeStep);
    network.m_outerHeatCapacity = masses.secondCapacity;
    if (!stable) return {.temperatures = start, .stable = false};

    const StepEquations equations = EquationsOf(network, DirectLossResistance(loads), timeStep);
    const StepSolution solution = SolveStep(equations, start, loads, thermostat);
    const double storedHeat = network.m_innerHeatCapacity * (solution.temperatures.inner - start.inner);  // J
    return {.temperatures = solution.temperatures,
            .energies = EnergiesOf(equations, solution, loads, storedHeat / kSecondsPerHour)};
}

double DirectLossResistance(const ZoneLoads& loads) {
    // Finite, because an infinity times a zero gain or conductance would be NaN instead of 0.
    constexpr double kNoLoss = 1e30;
    const double conductance = loads.windowConductance + loads.outflow * loads.airHeatCapacity;
    return conductance == 0 ? kNoLoss : 1 / conductance;
}

// A mass's time constant is its capacity over the conductances to both neighbours. With `between`
// 0.01 and `after` 0.04 these are 125 W/K, so 36000 J/K last 288 s and are raised to 362 × 125 =
// 45250 J/K. The first mass is checked but never raised.
bool Stabilise(MassChain& chain, double timeStep) {
    constexpr double kLeastShareOfStep = 0.1;
    constexpr double kTooShort = 361;  // s
    constexpr double kRaisedTo = 362;  // s
    const double secondConductance = 1 / chain.between + 1 / chain.after;
    const double firstTime = chain.firstCapacity / (1 / chain.before + 1 / chain.between);
    double secondTime = chain.secondCapacity / secondConductance;
    if (secondTime <= kTooShort) {
        secondTime = kRaisedTo;
        chain.secondCapacity = kRaisedTo * secondConductance;
    }
    // A raised mass just passes for 3600 s, as 362 / 3600 is above 0.1, but fails for 7200 s.
    const bool tooFast = std::min(firstTime, secondTime) / timeStep < kLeastShareOfStep;
    return !tooFast;
}

Matrix3 Inverse(const Matrix3& matrix) {
    // Taking the following rows and columns cyclically gives the cofactor with its sign, so no
    // alternating factor is needed.
    const auto cofactor = [&](size_t row, size_t column) {
        const auto& next = matrix[(row + 1) % 3];
        const auto& last = matrix[(row + 2) % 3];
        return next[(column + 1) % 3] * last[(column + 2) % 3] - next[(column + 2) % 3] * last[(column + 1) % 3];
    };
    const double determinant = Dot(matrix[0], cofactor(0, 0), cofactor(0, 1), cofactor(0, 2));
    if (determinant == 0) return matrix;
    Matrix3 inverse;
    for (size_t row = 0; row < 3; ++row) {
        // The swapped indices transpose the cofactors, as the inverse requires.
        for (size_t column = 0; column < 3; ++column) inverse[column][row] = cofactor(row, column) / determinant;
    }
    return inverse;
}

Matrix3 CornerInverse(const Matrix3& matrix) {
    const double determinant = matrix[0][0] * matrix[1][1] - matrix[1][0] * matrix[0][1];
    if (determinant == 0) return matrix;
    // Entries outside the corner become 0.
    return {{{matrix[1][1] / determinant, -matrix[0][1] / determinant},
             {-matrix[1][0] / determinant, matrix[0][0] / determinant}}};
}

StepSolution SolveStep(const StepEquations& equations, const ZoneTemperatures& start, const ZoneLoads& loads,
                       const Thermostat& thermostat) {
    StepSolution solution = HoldInBand(equations, start, loads, thermostat);
    const ZoneTemperatures& end = solution.temperatures;
    // The star is the conductance-weighted mean of its neighbours, lifted by its gain. Inner mass
    // at 20 °C with 1000 W/K and room at 25 °C with 250 W/K give 21 °C; 250 W of gain add 0.2 K.
    solution.starTemperature = (loads.starGain + end.inner / equations.wall1 + end.room / equations.coupling) /
                               (1 / equations.coupling + 1 / equations.wall1);
    // Averaging start and end matches the flow that the step itself assumed. Drops of 2 K and 4 K
    // across 0.01 K/W mean 300 W.
    const double meanDrop = (start.inner - start.outer + end.inner - end.outer) / 2;
    solution.wallLoss = meanDrop / equations.wall2 * equations.timeStep / kSecondsPerHour;
    return solution;
}

}  // namespace qel

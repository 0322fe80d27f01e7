// The zone pressure at which as much air leaves as enters. Pressures are Pa against still outdoor air at height 0.
#pragma once

#include <span>

namespace qel {

/// That of the cracks in walls and around windows.
constexpr double kUsualFlowExponent = 0.65;

/// Leaks that are spread evenly between two heights and pass conductance · Δp^flowExponent.
struct Opening {
    double lowestLevel = 0;      ///< m
    double highestLevel = 0;     ///< m
    double flowExponent = 0;     ///< 0.5 for a hole, towards 1 for a fine crack
    double conductance = 0;      ///< m³/h at 1 Pa
    double windCoefficient = 0;  ///< share of the wind's dynamic pressure that acts on it
    double bottomPressure = 0;   ///< Pa outside the lowest level, less the indoor air's own fall with height
    double topPressure = 0;      ///< Pa, likewise at the highest level

    bool HasOneHeight() const { return lowestLevel == highestLevel || bottomPressure == topPressure; }
};

/// The flow at 1 Pa of leaks that pass `leakage` at 50 Pa.
double FlowCoefficient(double leakage, double flowExponent);

/// K by which the room is warmer. A vanishing difference is replaced by a small one, so that some air always moves.
double StackTemperatureDifference(double roomTemperature, double outdoorTemperature);

/// Density of the outdoor air over that of the room air.
double AirDensityRatio(double temperatureDifference);

/// Sets the openings' pressures from the wind speed at the building, m/s, and the stack temperature difference.
void ApplyWindAndStack(std::span<Opening> openings, double windSpeed, double temperatureDifference);

/// m³/h, both positive.
struct MechanicalFlows {
    double supply = 0;
    double exhaust = 0;

    void AddBalanced(double flow) {
        supply += flow;
        exhaust += flow;
    }
};

/// Flows are m³/h of room air.
struct AirBalance {
    double zonePressure = 0;   ///< Pa, the best estimate: one Newton step beyond `trialPressure`
    double trialPressure = 0;  ///< Pa that the values below belong to
    double inflow = 0;         ///< leaks and supply
    double outflow = 0;        ///< leaks and exhaust, positive
    double tolerance = 0;      ///< for the difference between the two
    double slope = 0;          ///< m³/h per Pa by which that difference falls with the pressure
    bool converged = false;
};

/// Newton's method on the zone pressure, from `startPressure`.
AirBalance SolveAirBalance(std::span<const Opening> openings, double densityRatio, MechanicalFlows mechanical,
                           double startPressure);

}  // namespace qel

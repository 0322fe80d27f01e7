// The exports for the air balance of a zone.
#include <vector>

#include "api/numeric_arguments.h"
#include "numeric/air_balance.h"
#include "qel/numeric.h"

using namespace qel;

namespace {

// BEARB only reports this value, in both fanExponents entries. The fan flows themselves come
// straight from the day tables and are not scaled by it.
constexpr double kFanExponent = 0.54;

/// Callers may divide by the pressure differences of an opening with two heights, so those are never quite 0.
double NotZero(double pressure) {
    // Small enough to vanish beside a real pressure difference, yet still a valid divisor.
    constexpr double kNearlyZero = 1e-25;  // Pa
    // Only an exact 0 is replaced, and always by a positive value. Every other difference keeps
    // its sign and size, however small.
    return pressure == 0 ? kNearlyZero : pressure;
}

}  // namespace

// Turns the two temperatures into one difference and leaves the rest to INFVEN, so the wind speed
// is scaled once, in BEARB, and the error flag must be 0 on entry for the balance to be solved.
void RNOLL(const void*, const void*, const int32_t* hour, const double* dayTables, const double* roomTemperature,
           double* windSpeed, const double* outdoorTemperature, double* zoneFlows, int32_t* error,
           const double* lowestLevel, const double* highestLevel, double* flowCoefficient, const void*,
           const double* windCoefficient, const double* area, double* topPressure, double* bottomPressure,
           double* topDifference, const double* flowExponent, double* bottomDifference, const double* leakage,
           double* densityRatio, double* tolerance, double* zonePressure, double* inflow, double* outflow,
           double* residual, const double* sectorFactor, const int32_t* classCount, double* fanExponents, const void*,
           const void*, const void*, const void*, const void*, double* fanFlows, const void*, const void*,
           double* slope, const int32_t*, const void*) {
    // The minimum temperature difference is applied here and not in INFVEN, which passes on the
    // difference its caller gives.
    const double difference = StackTemperatureDifference(*roomTemperature, *outdoorTemperature);
    // The null surfaceSlots near the end is allowed only because meanConductance is null too:
    // INFVEN reads the slot count just to clear that array.
    INFVEN(dayTables, &difference, windSpeed, zoneFlows, nullptr, nullptr, hour, error, lowestLevel, highestLevel,
           flowCoefficient, windCoefficient, area, topPressure, bottomPressure, nullptr, topDifference, flowExponent,
           bottomDifference, leakage, densityRatio, tolerance, zonePressure, inflow, outflow, residual, sectorFactor,
           classCount, fanExponents, nullptr, nullptr, nullptr, nullptr, nullptr, fanFlows, nullptr, nullptr, slope,
           nullptr, nullptr, nullptr);
}

// Runs the two halves in their required order: BEARB writes the pressures, flow coefficients,
// density ratio and fan flows that QBERB then reads from the same caller-owned arrays.
void INFVEN(const double* dayTables, const double* temperatureDifference, double* windSpeed, double* zoneFlows,
            const void*, const void*, const int32_t* hour, int32_t* error, const double* lowestLevel,
            const double* highestLevel, double* flowCoefficient, const double* windCoefficient, const double* area,
            double* topPressure, double* bottomPressure, double* meanConductance, double* topDifference,
            const double* flowExponent, double* bottomDifference, const double* leakage, double* densityRatio,
            double* tolerance, double* zonePressure, double* inflow, double* outflow, double* residual,
            const double* sectorFactor, const int32_t* classCount, double* fanExponents, const void*, const void*,
            const void*, const void*, const void*, double* fanFlows, const void*, const void*, double* slope,
            const void*, const int32_t* surfaceSlots, const void*) {
    // BEARB skips classes whose levels are equal and stops at classCount, so without this those
    // entries would keep old values.
    if (meanConductance) std::fill_n(meanConductance, CountAt(surfaceSlots), 0.0);
    BEARB(windSpeed, temperatureDifference, dayTables, hour, nullptr, lowestLevel, highestLevel, flowCoefficient,
          nullptr, windCoefficient, area, topPressure, bottomPressure, meanConductance, nullptr, flowExponent, nullptr,
          leakage, densityRatio, nullptr, nullptr, sectorFactor, classCount, fanExponents, nullptr, nullptr, nullptr,
          nullptr, nullptr, fanFlows, nullptr, nullptr, nullptr, nullptr, nullptr);
    // BEARB is not given the flag, so a value other than 0 was set before the call. The results of
    // BEARB are then written, but the zone pressure and flows stay as they were.
    if (*error != 0) return;
    QBERB(zoneFlows, error, lowestLevel, highestLevel, flowCoefficient, nullptr, nullptr, area, topPressure,
          bottomPressure, nullptr, topDifference, flowExponent, bottomDifference, nullptr, densityRatio, tolerance,
          zonePressure, inflow, outflow, residual, nullptr, classCount, nullptr, nullptr, nullptr, nullptr, nullptr,
          nullptr, fanFlows, nullptr, nullptr, nullptr, slope, nullptr, nullptr);
}

// Scales the wind speed in place, so a second call with the same variable scales it again: 5 m/s
// with a factor of 0.8 becomes 4, then 3.2.
void BEARB(double* windSpeed, const double* temperatureDifference, const double* dayTables, const int32_t* hour,
           const void*, const double* lowestLevel, const double* highestLevel, double* flowCoefficient, const void*,
           const double* windCoefficient, const double* area, double* topPressure, double* bottomPressure,
           double* meanConductance, const void*, const double* flowExponent, const void*, const double* leakage,
           double* densityRatio, const void*, const void*, const double* sectorFactor, const int32_t* classCount,
           double* fanExponents, const void*, const void*, const void*, const void*, const void*, double* fanFlows,
           const void*, const void*, double* conductance, const void*, const void*) {
    *windSpeed *= *sectorFactor;
    *densityRatio = AirDensityRatio(*temperatureDifference);
    for (size_t k = 0; k < CountAt(classCount); ++k) {
        Opening opening{
            .lowestLevel = lowestLevel[k], .highestLevel = highestLevel[k], .windCoefficient = windCoefficient[k]};
        ApplyWindAndStack({&opening, 1}, *windSpeed, *temperatureDifference);
        // Leakage is given at 50 Pa and the power law brings it to 1 Pa: with an exponent of 1,
        // 100 m3/h per m2 becomes 2.
        flowCoefficient[k] = FlowCoefficient(leakage[k], flowExponent[k]);
        topPressure[k] = opening.topPressure;
        if (conductance) conductance[k] = area[k] * flowCoefficient[k];
        // A class at a single level has one pressure, already stored as the top one. Its
        // bottomPressure and meanConductance entries are left untouched.
        if (lowestLevel[k] == highestLevel[k]) continue;
        bottomPressure[k] = opening.bottomPressure;
        // The divisor comes from integrating the power law over a pressure that varies linearly
        // with height. With a conductance of 30 and an exponent of 0.5 this gives 30 / 1.5 = 20.
        if (meanConductance) meanConductance[k] = area[k] * flowCoefficient[k] / (flowExponent[k] + 1);
    }
    fanFlows[0] = DayValue(dayTables, DayTable::Supply, *hour);
    // Flow into the zone is positive, so an exhaust of 120 m3/h is stored as -120. QBERB turns the
    // sign back.
    fanFlows[1] = -DayValue(dayTables, DayTable::Exhaust, *hour);
    fanExponents[0] = fanExponents[1] = kFanExponent;
}

// Gathers the per-class arrays into openings, solves for the zone pressure and spreads the result
// over the outputs. The arrays must already hold what BEARB writes.
void QBERB(double* zoneFlows, int32_t* error, const double* lowestLevel, const double* highestLevel,
           const double* flowCoefficient, const void*, const void*, const double* area, const double* topPressure,
           const double* bottomPressure, const void*, double* topDifference, const double* flowExponent,
           double* bottomDifference, const void*, const double* densityRatio, double* tolerance, double* zonePressure,
           double* inflow, double* outflow, double* residual, const void*, const int32_t* classCount, const void*,
           const void*, const void*, const void*, const void*, const void*, const double* fanFlows, const void*,
           const void*, const void*, double* slope, const void*, const void*) {
    const MechanicalFlows fans{.supply = fanFlows[0], .exhaust = -fanFlows[1]};
    // The fallback carries the caller's start pressure, so zonePressure keeps its value if the
    // lambda cannot deliver a result, for instance when the vector cannot be allocated.
    const AirBalance balance = ResultOr(AirBalance{.zonePressure = *zonePressure}, [&] {
        std::vector<Opening> openings(CountAt(classCount));
        for (size_t k = 0; k < openings.size(); ++k) {
            // No wind coefficient is needed here, since the pressures already include the wind.
            openings[k] = {.lowestLevel = lowestLevel[k],
                           .highestLevel = highestLevel[k],
                           .flowExponent = flowExponent[k],
                           .conductance = area[k] * flowCoefficient[k],
                           .bottomPressure = bottomPressure[k],
                           .topPressure = topPressure[k]};
        }
        const AirBalance found = SolveAirBalance(openings, *densityRatio, fans, *zonePressure);
        for (size_t k = 0; k < openings.size(); ++k) {
            // Uses the trial pressure, so that the differences belong to the same iteration as the
            // reported flows. With 3 Pa outside and a trial pressure of 1 Pa the difference is 2
            // Pa, directed into the zone.
            topDifference[k] = openings[k].topPressure - found.trialPressure;
            // With one height the top difference may stay exactly 0, and bottomDifference is not
            // written.
            if (openings[k].HasOneHeight()) continue;
            topDifference[k] = NotZero(topDifference[k]);
            bottomDifference[k] = NotZero(openings[k].bottomPressure - found.trialPressure);
        }
        return found;
    });

    // The flag is never cleared here, and the outputs below are written even without convergence.
    if (!balance.converged) *error = QEL_NO_AIR_BALANCE;
    *zonePressure = balance.zonePressure;
    *inflow = balance.inflow;
    *outflow = -balance.outflow;
    *residual = balance.inflow - balance.outflow;
    *tolerance = balance.tolerance;
    *slope = balance.slope;
    // These four are all magnitudes, unlike the negative *outflow. Totals include the fans: 200
    // m3/h of outflow with 120 of exhaust means 80 through the leaks.
    zoneFlows[0] = balance.outflow;
    zoneFlows[1] = fans.exhaust;
    zoneFlows[2] = fans.supply;
    zoneFlows[3] = balance.inflow;
}

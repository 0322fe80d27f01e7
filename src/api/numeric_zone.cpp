// The exports for the time step of the zone network.
#include <numeric>

#include "api/numeric_arguments.h"
#include "numeric/zone_step.h"
#include "qel/numeric.h"

using namespace qel;

namespace {

// Only a flag of exactly 1 switches the limit on. With other values the limit is not even read.
double LimitOf(const int32_t* limited, const double* limit) {
    if (*limited == 1) return *limit;
    return kUnlimited;
}

/// Inverts the first `size` rows and columns of a 3 × 3 array in place, and returns them.
Matrix3 InvertInPlace(double* values, size_t size) {
    // The unused third row and column must be zero when only the 2 × 2 corner is filled.
    Matrix3 matrix{};
    // Rows are three entries apart whatever the size, so a 2 × 2 matrix occupies the entries 0, 1,
    // 3 and 4. The remaining five are neither read nor, below, written.
    for (size_t row = 0; row < size; ++row) std::copy_n(values + 3 * row, size, matrix[row].begin());
    matrix = size == 3 ? Inverse(matrix) : CornerInverse(matrix);
    for (size_t row = 0; row < size; ++row) std::copy_n(matrix[row].begin(), size, values + 3 * row);
    return matrix;
}

}  // namespace

// secondCapacity is input and output: the chain's value is written back whether or not Stabilise
// succeeds. The error code is set on failure and otherwise left alone.
void STABIL(const double* timeStep, const double* resistanceBefore, const double* firstCapacity,
            const double* resistanceBetween, double* secondCapacity, const double* resistanceAfter, int32_t* error) {
    // Filled by position, with resistances and capacities alternating along the chain.
    MassChain chain{*resistanceBefore, *firstCapacity, *resistanceBetween, *secondCapacity, *resistanceAfter};
    if (!Stabilise(chain, *timeStep)) *error = QEL_UNSTABLE;
    *secondCapacity = chain.secondCapacity;
}

// Gathers one hour's inputs into a network, loads and a thermostat, lets StepZone advance the
// three temperatures, and writes the results back. The temperatures are the state carried between
// calls: they go in as the start of the step and come out as its end.
void CRANKN(const double* couplingResistance, const double* dayTables, const void*, const int32_t* hour,
            const double* resistance1, const double* capacity1, const double* resistance2, double* capacity2,
            double* roomTemperature, double* temperature1, double* temperature2, const double* outdoorTemperature,
            const double* equivalentTemperature, const double* airGain1, const double* starGain,
            double* directResistance, const void*, const void*, const double* externalArea,
            const double* externalCoefficient, const void*, const void*, const void*, const double* zoneFlows,
            const double* windowUValue, const double* windowArea, const double* airGain2, int32_t* error,
            double* transmission, double* infiltration, double* ventilation, double* cooling, double* processGain,
            const double* inletFanPower, const double* exhaustFanPower, double* heating, double* personGain,
            const double* airHeatCapacity, const int32_t* windowCount, const int32_t* heatingLimited,
            const double* heatingLimit, const double* airLoss, const int32_t* coolingLimited,
            const double* coolingLimit, const double* timeStep, const void*, const double* airCapacity) {
    // Hours count from 1, so hour 1 reads the first entry of a table. The tables follow one
    // another in the order of DayTable.
    const double process = DayValue(dayTables, DayTable::ProcessGain, *hour);
    const double persons = DayValue(dayTables, DayTable::PersonGain, *hour);
    // Not const, because the outer heat capacity is read back from it after the step and returned
    // through capacity2. The external resistance is that of the whole surface: 10 m² at 25 W/(m²K)
    // gives 0.004 K/W.
    ZoneNetwork network{.m_roomCouplingResistance = *couplingResistance,
                        .m_wallResistance1 = *resistance1,
                        .m_wallResistance2 = *resistance2,
                        .m_externalResistance = 1 / (*externalArea * *externalCoefficient),
                        .m_zoneAirHeatCapacity = *airCapacity,
                        .m_innerHeatCapacity = *capacity1,
                        .m_outerHeatCapacity = *capacity2};
    // Window conductance is the sum of area times U-value: 2 m² at 1.5 and 1 m² at 1.0 give 4 W/K.
    // The inlet fan's power counts as gain of the air, while the exhaust fan's is handed over
    // separately.
    const ZoneLoads loads{
        .outdoorTemperature = *outdoorTemperature,
        .equivalentOutdoorTemperature = *equivalentTemperature,
        .windowConductance = std::inner_product(windowArea, windowArea + CountAt(windowCount), windowUValue, 0.0),
        .airHeatCapacity = *airHeatCapacity,
        .outflow = zoneFlows[0],
        .exhaustFlow = zoneFlows[1],
        .airGain = *airGain1 + *airGain2 + *inletFanPower - *airLoss + process + persons,
        .starGain = *starGain,
        .exhaustFanPower = *exhaustFanPower};
    const Thermostat thermostat{.minTemperature = DayValue(dayTables, DayTable::MinTemperature, *hour),
                                .maxTemperature = DayValue(dayTables, DayTable::MaxTemperature, *hour),
                                .heatingLimit = LimitOf(heatingLimited, heatingLimit),
                                .coolingLimit = LimitOf(coolingLimited, coolingLimit)};
    // Must come before capacity2 is written, since the network's capacity is taken as it stands
    // after this call.
    const ZoneStep step =
        StepZone(network, {*roomTemperature, *temperature1, *temperature2}, loads, thermostat, *timeStep);

    *capacity2 = network.m_outerHeatCapacity;
    *directResistance = DirectLossResistance(loads);
    *processGain = process;
    *personGain = persons;
    if (!step.stable) *error = QEL_UNSTABLE;
    // An error that was already set on entry stops here too, even if this step was stable.
    // Temperatures and energies then keep their old values, but capacity2, directResistance and
    // the two gains have been written. Further down, cooling changes its sign; subtracting from 0
    // yields 0 and not -0 when there is none.
    if (*error != 0) return;

    *roomTemperature = step.temperatures.room;
    *temperature1 = step.temperatures.inner;
    *temperature2 = step.temperatures.outer;
    *transmission = step.energies.transmission;
    *infiltration = step.energies.infiltration;
    *ventilation = step.energies.ventilation;
    *heating = step.energies.heating;
    *cooling = 0 - step.energies.cooling;
}

// Solves one step from matrices that the caller has set up. They are replaced by their inverses,
// so they have to be filled anew before another call; otherwise the inverse would be inverted
// back.
void INTEMP(double* systemMatrix, double* airMatrix, const double* outdoorTemperature, double* temperature1,
            double* temperature2, double* starTemperature, const double* maxTemperature, const double* minTemperature,
            const double* equivalentTemperature, double* wallLoss, const double* directResistance,
            const double* seriesResistance, const double* resistance2, const double* externalResistance,
            const double* timeStep, const double* starGain, const double* airGain, double* roomTemperature,
            const double* resistance1, const double* couplingResistance, double* power, const int32_t* heatingLimited,
            const double* heatingLimit, const int32_t* coolingLimited, const double* coolingLimit, const int32_t* mode,
            const double* airToInnerResistance) {
    // Decides the size of the system: 3 × 3 in mode 1, and 2 × 2 with a separate air matrix in
    // every other mode.
    const bool airHasMass = *mode == 1;
    // The inversions happen while this is being initialised and change the caller's arrays. In
    // mode 1 airMatrix is left untouched and airInverse is all zero.
    const StepEquations equations{.timeStep = *timeStep,
                                  .airHasMass = airHasMass,
                                  .inverse = InvertInPlace(systemMatrix, airHasMass ? 3 : 2),
                                  .airInverse = airHasMass ? Matrix3{} : InvertInPlace(airMatrix, 2),
                                  .directLoss = *directResistance,
                                  .coupling = *couplingResistance,
                                  .wall1 = *resistance1,
                                  .wall2 = *resistance2,
                                  .external = *externalResistance,
                                  .airToInner = *airToInnerResistance,
                                  .outdoorToInner = *seriesResistance};
    // Window conductance and air flows are not set here; the direct loss enters through
    // directResistance in the equations instead.
    const ZoneLoads loads{.outdoorTemperature = *outdoorTemperature,
                          .equivalentOutdoorTemperature = *equivalentTemperature,
                          .airGain = *airGain,
                          .starGain = *starGain};
    // Filled by position: minimum before maximum temperature, heating before cooling limit.
    const Thermostat thermostat{*minTemperature, *maxTemperature, LimitOf(heatingLimited, heatingLimit),
                                LimitOf(coolingLimited, coolingLimit)};
    // The temperatures are passed as values from the start of the step, before the lines below
    // overwrite them.
    const StepSolution solution =
        SolveStep(equations, {*roomTemperature, *temperature1, *temperature2}, loads, thermostat);

    *roomTemperature = solution.temperatures.room;
    *temperature1 = solution.temperatures.inner;
    *temperature2 = solution.temperatures.outer;
    *starTemperature = solution.starTemperature;
    *wallLoss = solution.wallLoss;
    *power = solution.power;
}

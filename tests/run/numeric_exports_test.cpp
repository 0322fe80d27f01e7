// The numeric routines through the shared library, against closed forms.
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "qel/numeric.h"

namespace {

using Complex = std::complex<double>;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// Gives a value an address until the end of the call it is written in.
template <class T>
const T* In(const T& value) {
    return &value;
}

constexpr std::nullptr_t no = nullptr;
// Angular frequency of a daily swing, in radians per second. A swing of another period divides it
// by the number of days.
constexpr double kOmega = 2 * std::numbers::pi / 86400;

TEST(WallExports, HyperbolicFunctions) {
    const double z[] = {0.5, 2};
    double result[2];
    CCOSH(result, z);
    // Complex numbers are pairs of real and imaginary part. For z = x + iy, cosh z is cosh x cos y
    // + i sinh x sin y; sinh z swaps cosh x and sinh x.
    EXPECT_THAT(result, Pointwise(DoubleNear(1e-14), {std::cosh(0.5) * std::cos(2), std::sinh(0.5) * std::sin(2)}));
    CSINH(result, z);
    EXPECT_THAT(result, Pointwise(DoubleNear(1e-14), {std::sinh(0.5) * std::cos(2), std::cosh(0.5) * std::sin(2)}));
}

TEST(WallExports, WeightlessLayerIsAResistance) {
    double transfer[8], flow[8];
    COMA(no, In(0.04), In(0.0), In(840.0), In(0.2), transfer);
    // 0.2 m at 0.04 W/mK resist 5 m²K/W. Without density there is no storage, so the 2 x 2 matrix
    // is real: 1, 0 in the first row and -5, 1 in the second. Each element takes two doubles, and
    // the flows below are 1 / 5 = 0.2 with their signs.
    EXPECT_THAT(transfer, ElementsAre(1, 0, 0, 0, -5, 0, 1, 0));
    FLOWMA(transfer, flow);
    EXPECT_THAT(flow, ElementsAre(-0.2, 0, -0.2, 0, 0.2, 0, 0.2, 0));
}

TEST(WallExports, MatricesMultiplyFromTheRightAndInPlace) {
    double product[] = {1, 0, 2, 0, 3, 0, 4, 0};
    const double swapTimesI[] = {0, 0, 0, 1, 0, 1, 0, 0};
    // Read by rows, 1 2 / 3 4 times the swap and i gives 2i i / 4i 3i; the opposite order would
    // give 3i 4i / i 2i. The product is also a factor here, so no element may be overwritten while
    // it is still needed.
    COMUL(swapTimesI, product, product);
    EXPECT_THAT(product, ElementsAre(0, 2, 0, 1, 0, 4, 0, 3));
}

TEST(WallExports, SlabInTwoPiecesHasTheAdmittanceOfTheWhole) {
    const Complex gamma = std::sqrt(Complex(0, kOmega * 2300 * 800 / 1.7));
    // Closed form for a slab whose two faces swing together: the middle is then a plane of
    // symmetry without flow, and each half of 0.1 m stores heat by itself.
    const Complex admittance = -1.7 * gamma * std::tanh(gamma * 0.2 / 2.0);

    // The third row ends the part.
    const double table[] = {1.7, 1.7, 0, 1, 2300, 2300, 1, 1, 800, 800, 1, 1, 0.05, 0.15, 1, 1};
    double transfer[8], flow[8];
    // The table holds four rows per column: conductivity, density, heat capacity and thickness.
    // The pieces of 0.05 and 0.15 m are of one material, so the cut between them must not show in
    // the result.
    WALL(transfer, flow, table, no, In(4));
    EXPECT_LT(std::abs(Complex(transfer[0], transfer[1]) - std::cosh(gamma * 0.2)), 1e-9);
    // Adding the responses to both faces gives the flow when both swing alike, which is the case
    // of the closed form.
    EXPECT_LT(std::abs(Complex(flow[0] + flow[4], flow[1] + flow[5]) - admittance), 1e-9);

    double resistance = 0, capacity = 0;
    HEATWALL(&resistance, &capacity, In(10.0), table + 12, table, table + 4, table + 8, In(2));
    // The resistance and capacity in series must answer a daily swing as 10 m² of the slab do,
    // hence ten times the admittance of one.
    EXPECT_LT(std::abs(-1.0 / (resistance + 1.0 / Complex(0, kOmega * capacity)) - 10.0 * admittance), 1e-7);
}

TEST(WallExports, SeriesCircuitIsRecoveredAtAnyPeriod) {
    // A swing of seven days has a seventh of the daily frequency. The same period goes to MODELL,
    // which has to get 0.01 and 3e6 back from the admittance alone.
    const Complex admittance = -1.0 / (0.01 + 1.0 / Complex(0, kOmega / 7 * 3e6));
    double resistance = 0, capacity = 0;
    MODELL(&resistance, &capacity, std::array{admittance.real(), admittance.imag()}.data(), In(7.0));
    EXPECT_NEAR(resistance, 0.01, 1e-12);
    EXPECT_NEAR(capacity, 3e6, 1e-3);
}

TEST(WallExports, RoomSumsLeaveOutSheetsAndInternalSurfaces) {
    // A two-layer wall, a steel sheet and a partition, in tables of four rows.
    const double area[] = {100, 3, 40}, deltaU[] = {0.05, 0};
    // Rows are surfaces and columns are layers, with the fourth row unused. The wall thus has 0.2
    // m and 0.17 m in elements 0 and 4, the sheet 0.001 m and the partition 0.1 m.
    const double thickness[] = {0.2, 0.001, 0.1, 0, 0.17, 0, 0, 0}, conductivity[] = {0.04, 50, 1.7, 0, 1.7, 0, 0, 0};
    const double density[] = {20, 7800, 2300, 0, 2300, 0, 0, 0}, heatCapacity[] = {840, 450, 800, 0, 800, 0, 0, 0};
    const int32_t types[] = {1, 2, 7}, layers[] = {2, 1, 1};
    double r1, c1, r2, c2, externalArea, conductance, totalArea, uTimesArea, resistance[] = {-1, -1, -1};
    int32_t error = 0;
    COMW(&r1, &c1, &r2, &c2, area, resistance, &externalArea, &conductance, In(25.0), &totalArea, types, thickness,
         conductivity, density, heatCapacity, In(2), In(1), layers, deltaU, &uTimesArea, &error, In(4), In(2));

    // The wall's layers resist 5 + 0.1, and the films 0.17 more, which makes 5.27. The addition of
    // 0.05 raises its U-value from 0.190 to 0.240, so 4.00 remains without the films. The sheet is
    // 0.001 / 50.
    const double uValue = 1 / 5.27 + 0.05, wall = 1 / uValue - 0.17, sheet = 2e-5;
    EXPECT_EQ(error, 0);
    // The partition keeps its -1: no resistance is written for an internal surface.
    EXPECT_THAT(resistance, Pointwise(DoubleNear(1e-12), {wall, sheet, -1.0}));
    // The sheet is left out of this area and of the conductance, but counts in the total area and
    // in the sum of U-value times area.
    EXPECT_EQ(externalArea, 100);
    EXPECT_EQ(totalArea, 143);
    EXPECT_NEAR(conductance, 100 / wall, 1e-9);
    EXPECT_NEAR(uTimesArea, 100 * uValue + 3 / (sheet + 0.17), 1e-9);
    // The two resistances and the outer film over 103 m² are in series, and must equal the wall
    // and the sheet side by side, each with a film of 0.04.
    EXPECT_NEAR(r1 + r2 + 0.04 / 103, 1 / (100 / (wall + 0.04) + 3 / (sheet + 0.04)), 1e-12);
    // A day's swing reaches most of the concrete, but not all.
    EXPECT_NEAR(c1 / (2300 * 800 * (17 + 4)), 0.75, 0.25);
}

TEST(WallExports, RoomSumsFlagAnEnvelopeWithoutResistance) {
    // A single external surface of a layer that resists nothing; the surface films alone separate room and outdoors.
    const double area[] = {50}, deltaU[] = {0}, thickness[] = {0}, conductivity[] = {1}, density[] = {1};
    const int32_t types[] = {1}, layers[] = {1};
    double r1, c1, r2, c2, externalArea, conductance, totalArea, uTimesArea, resistance[] = {-1};
    int32_t error = 0;
    COMW(&r1, &c1, &r2, &c2, area, resistance, &externalArea, &conductance, In(25.0), &totalArea, types, thickness,
         conductivity, density, density, In(1), In(0), layers, deltaU, &uTimesArea, &error, In(1), In(1));
    EXPECT_EQ(error, QEL_NO_ENVELOPE_RESISTANCE);
    // The total area is delivered in spite of the error.
    EXPECT_EQ(totalArea, 50);
}

TEST(WallExports, OuterMassOfOneSurfaceByHand) {
    // 10 m² of 2 m²K/W with all of it behind the mass, and |1 / damping - 1| = 3.
    const double damping[] = {0.25, 0}, admittance[] = {0, -5};
    double r1 = 0.05, r2 = 0, c2 = 0;
    int32_t error = 0;
    RCPRIM(In(2.0), In(10.0), &r1, In(1), damping, In(1.0), &c2, &r2, In(25.0), admittance, &error, no);
    EXPECT_EQ(error, 0);
    // 2 m²K/W over 10 m² are 0.2 K/W, of which r1 already takes 0.05.
    EXPECT_NEAR(r2, 0.15, 1e-12);
    // The film of 25 W/m²K over 10 m² is 0.004 K/W, and 0.2 + 0.004 = 0.204. The second leg is
    // then 0.01176 and the hypotenuse 0.05137, which gives about 1.18 MJ/K.
    EXPECT_NEAR(c2, std::hypot(0.05, 0.004 * 0.2 * 3 / 0.204) / (kOmega * 0.15 * 0.004), 1e-3);

    RCPRIM(In(-0.01), In(10.0), &r1, In(1), damping, In(1.0), &c2, &r2, In(25.0), admittance, &error, no);
    EXPECT_EQ(error, QEL_NO_ENVELOPE_RESISTANCE);
}

TEST(ZoneExports, StabilityCheckRaisesTheSecondMassAndFlagsTheFirst) {
    double capacity = 300 * 150;
    int32_t error = 0;
    // Resistances of 0.005 and 0.01 K/W conduct 300 W/K together, and 0.01 and 0.02 conduct 150.
    // The first mass therefore has a time constant of 361 s and the second of 300 s, against a
    // tenth of the step, 360 s. The second is raised to 362 s instead of being refused.
    STABIL(In(3600.0), In(0.005), In(361.0 * 300), In(0.01), &capacity, In(0.02), &error);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(capacity, 362 * 150, 1e-6);
    // With 359 s the first mass falls below that limit, and it is reported rather than changed.
    STABIL(In(3600.0), In(0.005), In(359.0 * 300), In(0.01), &capacity, In(0.02), &error);
    EXPECT_EQ(error, QEL_UNSTABLE);
}

TEST(ZoneExports, StepKeepsASteadyStateAndBooksItsLosses) {
    double tables[6][24] = {};
    // Hour 7 is read at index 6, as hours count from 1.
    tables[2][6] = 26, tables[3][6] = 20, tables[4][6] = 16, tables[5][6] = 32;
    const double flows[] = {100, 60}, uValues[] = {1, 2}, areas[] = {10, 5};
    // 16 K drive 800 W along 0.002 + 0.001 + 0.016 + 0.001 K/W.
    double c2 = 2e6, room = 20, t1 = 17.6, t2 = 4.8, rv, process, persons;
    std::array<double, 5> energy{};
    int32_t error = 0;
    // The first mass and the gain are copies for one call, but the temperatures, energies and
    // error live outside. Each step starts from what the last one left, so the order of the three
    // steps matters.
    const auto step = [&](double c1, double gain) {
        CRANKN(In(0.002), tables[0], no, In(7), In(0.001), &c1, In(0.016), &c2, &room, &t1, &t2, In(0.0), In(4.0),
               &gain, In(0.0), &rv, no, no, In(40.0), In(25.0), no, no, no, flows, uValues, areas, In(2.0), &error,
               &energy[0], &energy[1], &energy[2], &energy[3], &process, In(4.0), In(30.0), &energy[4], &persons,
               In(0.3), In(2), In(0), In(1.0), In(8.0), In(1), In(700.0), In(1800.0), no, In(3e5));
    };
    step(5e6, 1);
    EXPECT_THAT(energy, Pointwise(DoubleNear(1e-6), {600.0, 120.0, 195.0, 0.0, (1800 - 47) / 2.0}));
    // 800 W give 20 - 800 * 0.003 = 17.6 at the first mass and 17.6 - 800 * 0.016 = 4.8 at the
    // second. Being steady, they must come out as they went in.
    EXPECT_THAT((std::array{room, t1, t2, rv, process, persons}),
                Pointwise(DoubleNear(1e-9), {20.0, 17.6, 4.8, 0.02, 16.0, 32.0}));

    step(5e6, 1e4);
    // A gain of 10 kW is more than the room loses, so the fourth energy, 0 before, turns negative.
    EXPECT_NEAR(energy[3], -350, 1e-9);
    EXPECT_EQ(error, 0);

    const double before = room;
    step(1, 0);
    EXPECT_EQ(error, QEL_UNSTABLE);
    // With a first mass of only 1 J/K the step is refused, and the room temperature stays as it
    // was.
    EXPECT_EQ(room, before);
}

TEST(ZoneExports, SolverInvertsItsMatricesAndHeatsToTheSetPoint) {
    // The same steady state, with Rv = 0.02 K/W and capacities of 1000 W/K over the step.
    for (const int32_t mode : {0, 1}) {
        // 0.003 K/W lie between room air and first mass, 62.5 W/K is 1 / 0.016 between the masses,
        // and 1000 W/K the outer film. Conductances are halved because the step weighs old and new
        // temperatures equally; the last 1000 is the capacity.
        const double toInner = 1 / 0.003, outer = -(62.5 + 1000) / 2 - 1000;
        using Matrix = std::array<double, 9>;
        // Mode 1 keeps the room as an unknown beside the two masses. Mode 0 has the masses alone,
        // so the first is tied to the outdoor side through 0.02 + 0.003 = 0.023 K/W, and its 2 x 2
        // matrix still lies in rows of three.
        const Matrix matrix = mode == 1 ? Matrix{-(50 + toInner) / 2 - 1000,
                                                 toInner / 2,
                                                 0,
                                                 toInner / 2,
                                                 -(toInner + 62.5) / 2 - 1000,
                                                 31.25,
                                                 0,
                                                 31.25,
                                                 outer}
                                        : Matrix{-(1 / 0.023 + 62.5) / 2 - 1000, 31.25, 0, 31.25, outer};
        // The solver replaces the matrix by its inverse, so a copy goes in. The air matrix joins
        // 50, 500 and 1000 W/K: 50 + 500 = 550 at the room and 500 + 1000 = 1500 at the star.
        Matrix inverse = matrix, air = {-550, 500, 0, 500, -1500};
        double room = 20, t1 = 17.6, t2 = 4.8, star, wallLoss, power;
        INTEMP(inverse.data(), air.data(), In(0.0), &t1, &t2, &star, In(26.0), In(20.0), In(4.0), &wallLoss, In(0.02),
               In(0.023), In(0.016), In(0.001), In(3600.0), In(0.0), In(300.0), &room, In(0.001), In(0.002), &power,
               In(1), In(5000.0), In(1), In(0.0), &mode, In(0.003));
        EXPECT_THAT((std::array{room, star, t1, t2, wallLoss, power}),
                    Pointwise(DoubleNear(1e-8), {20.0, 18.4, 17.6, 4.8, 800.0, 1500.0}));
        // Second row of the matrix times second column of the inverse, one element of the unit
        // matrix. In mode 0 matrix[5] is zero, so the same line holds for two unknowns.
        EXPECT_NEAR(matrix[3] * inverse[1] + matrix[4] * inverse[4] + matrix[5] * inverse[7], 1, 1e-12);
    }
}

/// One class over 0 to 4 m and one at 6 m, with all that the air routines write.
struct AirExports : testing::Test {
    // Air flows of the third hour, at index 2: 50 supplied and 200 extracted.
    AirExports() { tables[0][2] = 50, tables[1][2] = 200; }

    void ExpectBalance() {
        // Air of 1.293 kg/m³ at 4 m/s has a dynamic pressure of 10.34 Pa, and 20 K of difference
        // make 0.86 Pa per metre of height.
        const double wind = 352.989 / 273 * 4 * 4 / 2, stack = 0.043 * 20;
        // Leakage is given at 50 Pa, so dividing by 50 to the power of the exponent brings it to 1
        // Pa.
        const double wall = 100 * 3 / std::pow(50, 0.65), hatch = 2 * 40 / std::sqrt(50);
        EXPECT_EQ(error, 0);
        // The speed goes in as 8 and is overwritten, so a second call with the same variable would
        // start from 4.
        EXPECT_EQ(windSpeed, 4);
        EXPECT_THAT(top, Pointwise(DoubleNear(1e-9), {0.5 * wind - 4 * stack, -1.5 * wind - 6 * stack}));
        // The hatch lies at a single height, and its lower pressure stays zero.
        EXPECT_THAT(bottom, Pointwise(DoubleNear(1e-9), {0.5 * wind, 0.0}));
        EXPECT_NEAR(topDifference[0], top[0] - pressure, 0.1);

        // Mean of the power law over a class whose pressure difference falls evenly by 4 * stack
        // from bottom to top, hence the exponent 1.65 and the division by it. The factor 293 / 273
        // is the expansion of air warmed by 20 K. Using the solver's own differences makes this
        // hold wherever its iteration stopped.
        const double in = 293.0 / 273 * wall *
                          (std::pow(bottomDifference[0], 1.65) - std::pow(topDifference[0], 1.65)) / (1.65 * 4 * stack);
        const double out = hatch * std::sqrt(-topDifference[1]);
        EXPECT_THAT(flows, Pointwise(DoubleNear(1e-9), {out + 200, 200.0, 50.0, in + 50}));
        // The fans take out 200 and bring in 50, which is the 150 in the residual. The tolerance
        // is 0.5 % of the two leakage flows, without the fans.
        EXPECT_THAT((std::array{inflow, outflow, residual, tolerance}),
                    Pointwise(DoubleNear(1e-9), {in + 50, -out - 200, in - out - 150, 0.005 * (in + out)}));
        EXPECT_LE(std::abs(residual), tolerance);
        EXPECT_GT(slope, 0);
        EXPECT_THAT(fans, ElementsAre(50, -200));
        EXPECT_THAT(fanExponents, ElementsAre(0.54, 0.54));
    }

    const double lowest[2] = {0, 6}, highest[2] = {4, 6}, cp[2] = {0.5, -1.5}, area[2] = {100, 2};
    const double exponent[2] = {0.65, 0.5}, leakage[2] = {3, 40};
    double tables[6][24] = {}, windSpeed = 8, flows[4] = {}, coefficient[2] = {}, top[2] = {}, bottom[2] = {};
    double topDifference[2] = {}, bottomDifference[2] = {}, fans[2] = {}, fanExponents[2] = {};
    double ratio = 0, tolerance = 0, pressure = 0, inflow = 0, outflow = 0, residual = 0, slope = 0;
    int32_t error = 0;
};

TEST_F(AirExports, FromTemperatures) {
    RNOLL(no, no, In(3), tables[0], In(21.0), &windSpeed, In(1.0), flows, &error, lowest, highest, coefficient, no, cp,
          area, top, bottom, topDifference, exponent, bottomDifference, leakage, &ratio, &tolerance, &pressure, &inflow,
          &outflow, &residual, In(0.5), In(2), fanExponents, no, no, no, no, no, fans, no, no, &slope, no, no);
    ExpectBalance();
}

TEST_F(AirExports, FromTheirDifference) {
    double scratch[] = {9, 9, 9};
    INFVEN(tables[0], In(20.0), &windSpeed, flows, no, no, In(3), &error, lowest, highest, coefficient, cp, area, top,
           bottom, scratch, topDifference, exponent, bottomDifference, leakage, &ratio, &tolerance, &pressure, &inflow,
           &outflow, &residual, In(0.5), In(2), fanExponents, no, no, no, no, no, fans, no, no, &slope, no, In(3), no);
    ExpectBalance();
    // The nines show that all three elements are written. Only the wall has a height to integrate
    // over, so the hatch gets 0.
    EXPECT_THAT(scratch, ElementsAre(100 * coefficient[0] / 1.65, 0, 0));
}

TEST_F(AirExports, InTwoSteps) {
    double conductance[2];
    // Prepares the pressures, coefficients and fan flows that QBERB reads below, so it has to come
    // first.
    BEARB(&windSpeed, In(20.0), tables[0], In(3), no, lowest, highest, coefficient, no, cp, area, top, bottom, no, no,
          exponent, no, leakage, &ratio, no, no, In(0.5), In(2), fanExponents, no, no, no, no, no, fans, no, no,
          conductance, no, no);
    EXPECT_NEAR(conductance[1], 80 / std::sqrt(50), 1e-12);
    const auto solve = [&](int32_t classes) {
        QBERB(flows, &error, lowest, highest, coefficient, no, no, area, top, bottom, no, topDifference, exponent,
              bottomDifference, no, &ratio, &tolerance, &pressure, &inflow, &outflow, &residual, no, &classes, no, no,
              no, no, no, no, fans, no, no, no, &slope, no, no);
    };
    solve(2);
    ExpectBalance();
    // Without any class there is no leak to make up for the 150 that the fans extract in excess.
    solve(0);
    EXPECT_EQ(error, QEL_NO_AIR_BALANCE);
}

}  // namespace

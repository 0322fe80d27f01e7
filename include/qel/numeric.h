/*
 * qelcore's numeric routines, for use on their own. This header is valid C and C++.
 *
 * Every argument is passed by address, and one that is "not read" may be null. Arguments are inputs unless they are
 * marked. The routines keep nothing between calls and may run on any number of threads. An error flag is written
 * only on failure (running out of memory included), so set it to 0 first.
 *
 * A complex number is two doubles, the real part first. A complex matrix [A, B; C, D] is those four in that order.
 *
 * The day tables are 6 x 24 doubles, with table k's value for hour h at [24 * k + h - 1]:
 *     0  supply air, m3/h         2  upper set point, deg C      4  internal heat to the room air, W
 *     1  exhaust air, m3/h        3  lower set point, deg C      5  heat from persons, W
 */
#ifndef QEL_NUMERIC_H
#define QEL_NUMERIC_H

#include <stdint.h>

#include "qel.h"

#ifdef __cplusplus
extern "C" {
#endif

/** The values of the error flags. */
enum QEL_NumericError {
    QEL_UNSTABLE = 41,               /**< a mass is too light for the time step */
    QEL_NO_ENVELOPE_RESISTANCE = 43, /**< the external surfaces together have no positive resistance */
    QEL_NO_AIR_BALANCE = 51          /**< no zone pressure was found that balances the air flows */
};

/* clang-format off */

/* ---- Periodic heat conduction through layers ---- */

/** The hyperbolic cosine. */
QEL_API void CCOSH(
    double* result,   /* out: complex */
    const double* z); /* complex */

/** The hyperbolic sine. */
QEL_API void CSINH(
    double* result,   /* out: complex */
    const double* z); /* complex */

/** The transfer matrix of one layer for a daily swing. A layer that stores 10 J/m3K or less is a pure resistance. */
QEL_API void COMA(
    const double* period,       /* not read: it is always one day */
    const double* conductivity, /* W/mK */
    const double* density,      /* kg/m3 */
    const double* heatCapacity, /* J/kgK */
    const double* thickness,    /* m */
    double* transfer);          /* out: complex matrix */

/** Multiplies a complex matrix by another from the right. */
QEL_API void COMUL(
    const double* factor, /* complex matrix */
    double* product,      /* in/out: complex matrix, becomes product * factor */
    double* copy);        /* out: the same result; may be the same storage as product */

/**
 * The flow form of a transfer matrix [A, B; C, D]: [D/C, 1/C; B - AD/C, -A/C]. The sum of its first column is the
 * admittance of the part, W/m2K, with a negative imaginary part where heat is stored.
 */
QEL_API void FLOWMA(
    const double* transfer, /* complex matrix */
    double* flow);          /* out: complex matrix */

/** The transfer matrix of a layered part, first layer leftmost, and its flow form. */
QEL_API void WALL(
    double* transfer,     /* out: complex matrix */
    double* flow,         /* out: complex matrix; undefined without layers */
    const double* layers, /* rows x 4, column after column: conductivity (W/mK), density (kg/m3), heat capacity
                             (J/kgK), thickness (m). The first conductivity of 0 ends the part */
    const double* period, /* not read: it is always one day */
    const int32_t* rows); /* of the table */

/** The resistance and heat capacity in series that have a given admittance. Both are 0 when it is. */
QEL_API void MODELL(
    double* resistance,       /* out: K/W */
    double* capacity,         /* out: J/K */
    const double* admittance, /* complex, W/K, with the sign that FLOWMA gives */
    const double* period);    /* days */

/**
 * The series resistance and heat capacity of a layered part, seen from its last layer while the face of its first
 * is held at a constant temperature. Both are 0 without layers, and NaN if memory runs out.
 */
QEL_API void HEATWALL(
    double* resistance,         /* out: K/W */
    double* capacity,           /* out: J/K */
    const double* area,         /* m2 */
    const double* thickness,    /* per layer, m */
    const double* conductivity, /* per layer, W/mK */
    const double* density,      /* per layer, kg/m3 */
    const double* heatCapacity, /* per layer, J/kgK */
    const int32_t* layerCount); /* of the four arrays */

/* ---- The zone network ----
 *
 *     outdoor air --Rv-- room air --Rc-- star --R1-- inner mass --R2-- outer mass --Re-- equivalent outdoor
 *                           Ca                          C1                C2
 */

/**
 * Reduces the surfaces of a room to R1, C1, R2 and C2. The external surfaces come first, and at least one of them
 * needs an area and a layer. A layer table holds layer j of surface s at [j * surfaceSlots + s], and a surface's
 * layers run from its far side to the room.
 */
QEL_API void COMW(
    double* resistance1,               /*  1 out: R1, K/W */
    double* capacity1,                 /*  2 out: C1, J/K */
    double* resistance2,               /*  3 out: R2, K/W */
    double* capacity2,                 /*  4 out: C2, J/K */
    const double* area,                /*  5 per surface, m2 */
    double* layerResistance,           /*  6 out: per external surface, m2K/W of its layers, lowered for its thermal
                                             bridges */
    double* externalArea,              /*  7 out: m2 of the external surfaces, but for those of type 7 or below 0.001
                                             m2K/W */
    double* envelopeConductance,       /*  8 out: W/K, area / layerResistance over the same surfaces */
    const double* externalCoefficient, /*  9 W/m2K, of the outer faces */
    double* totalArea,                 /* 10 out: m2 of all surfaces */
    const int32_t* boundaryType,       /* 11 per surface; 7 is internal */
    const double* thickness,           /* 12 layer table, m */
    const double* conductivity,        /* 13 layer table, W/mK */
    const double* density,             /* 14 layer table, kg/m3 */
    const double* heatCapacity,        /* 15 layer table, J/kgK */
    const int32_t* externalCount,      /* 16 of surfaces */
    const int32_t* internalCount,      /* 17 of surfaces */
    const int32_t* layerCount,         /* 18 per surface */
    const double* deltaU,              /* 19 per external surface, W/m2K added for thermal bridges */
    double* uTimesArea,                /* 20 out: W/K of the external surfaces, thermal bridges included */
    int32_t* error,                    /* 21 may become QEL_NO_ENVELOPE_RESISTANCE */
    const int32_t* surfaceSlots,       /* 22 rows of the layer tables */
    const int32_t* layerSlots);        /* 23 columns of the layer tables */

/** The second half of COMW: R2 and C2, with R1 + R2 equal to the envelope's resistance. */
QEL_API void RCPRIM(
    const double* layerResistance,     /*  1 per surface, m2K/W */
    const double* area,                /*  2 per surface, m2 */
    double* resistance1,               /*  3 in/out: R1, K/W; becomes 0.9 of the envelope's resistance unless it is
                                             less than all of it */
    const int32_t* externalCount,      /*  4 of surfaces */
    const double* damping,             /*  5 complex per surface: D - BC/A of its transfer matrix */
    const double* period,              /*  6 days */
    double* capacity2,                 /*  7 out: C2, J/K */
    double* resistance2,               /*  8 out: R2, K/W */
    const double* externalCoefficient, /*  9 W/m2K, of the outer faces */
    const double* admittance,          /* 10 complex per surface, W/m2K */
    int32_t* error,                    /* 11 may become QEL_NO_ENVELOPE_RESISTANCE */
    const int32_t* surfaceSlots);      /* 12 not read */

/** Checks that two masses in a row each have a time constant of at least a tenth of the time step. */
QEL_API void STABIL(
    const double* timeStep,          /* s */
    const double* resistanceBefore,  /* K/W, in front of the first mass */
    const double* firstCapacity,     /* J/K */
    const double* resistanceBetween, /* K/W */
    double* secondCapacity,          /* in/out: J/K; a time constant of 361 s or less is raised to 362 s first */
    const double* resistanceAfter,   /* K/W, behind the second mass */
    int32_t* error);                 /* may become QEL_UNSTABLE */

/**
 * One Crank-Nicolson step of the zone network, with the heating or cooling that holds the room air between its set
 * points at the end. When the error flag is not 0 afterwards, no temperature or energy has been written.
 */
QEL_API void CRANKN(
    const double* couplingResistance,    /*  1 Rc, K/W */
    const double* dayTables,             /*  2 tables 2 to 5 are read */
    const void* unused3,                 /*  3 not read */
    const int32_t* hour,                 /*  4 1 to 24 */
    const double* resistance1,           /*  5 R1, K/W */
    const double* capacity1,             /*  6 C1, J/K */
    const double* resistance2,           /*  7 R2, K/W */
    double* capacity2,                   /*  8 in/out: C2, J/K; raised as by STABIL */
    double* roomTemperature,             /*  9 in/out: deg C */
    double* temperature1,                /* 10 in/out: deg C of the inner mass */
    double* temperature2,                /* 11 in/out: deg C of the outer mass */
    const double* outdoorTemperature,    /* 12 deg C */
    const double* equivalentTemperature, /* 13 deg C beyond the outer faces, sun and sky included */
    const double* airGain1,              /* 14 W to the room air */
    const double* starGain,              /* 15 W to the star node */
    double* directResistance,            /* 16 out: Rv, K/W */
    const void* unused17,                /* 17 not read */
    const void* unused18,                /* 18 not read */
    const double* externalArea,          /* 19 m2 */
    const double* externalCoefficient,   /* 20 W/m2K, of the outer faces */
    const void* unused21,                /* 21 not read */
    const void* unused22,                /* 22 not read */
    const void* unused23,                /* 23 not read */
    const double* zoneFlows,             /* 24 m3/h as RNOLL gives them; [0] and [1] are read */
    const double* windowUValue,          /* 25 per window, W/m2K */
    const double* windowArea,            /* 26 per window, m2 */
    const double* airGain2,              /* 27 W to the room air */
    int32_t* error,                      /* 28 0 on entry; may become QEL_UNSTABLE */
    double* transmission,                /* 29 out: Wh lost through walls and windows */
    double* infiltration,                /* 30 out: Wh lost with leaking air */
    double* ventilation,                 /* 31 out: Wh lost with the exhaust air */
    double* cooling,                     /* 32 out: Wh, 0 or negative */
    double* processGain,                 /* 33 out: W, the hour's value of day table 4 */
    const double* inletFanPower,         /* 34 W to the room air */
    const double* exhaustFanPower,       /* 35 W, added to the ventilation loss */
    double* heating,                     /* 36 out: Wh, 0 or positive */
    double* personGain,                  /* 37 out: W, the hour's value of day table 5 */
    const double* airHeatCapacity,       /* 38 Wh/m3K */
    const int32_t* windowCount,          /* 39 of the two window arrays */
    const int32_t* heatingLimited,       /* 40 1 when heatingLimit applies */
    const double* heatingLimit,          /* 41 W */
    const double* airLoss,               /* 42 W taken from the room air */
    const int32_t* coolingLimited,       /* 43 1 when coolingLimit applies */
    const double* coolingLimit,          /* 44 W, positive */
    const double* timeStep,              /* 45 s */
    const void* unused46,                /* 46 not read */
    const double* airCapacity);          /* 47 Ca, J/K */

/**
 * Solves the equations of one step. The two matrices are 3 x 3, row after row; a 2 x 2 one is the upper left
 * corner. A singular matrix is not inverted.
 */
QEL_API void INTEMP(
    double* systemMatrix,                /*  1 in: G/2 - C/timeStep, W/K, over (air,) inner and outer mass, where the
                                               conductances G are negative on the diagonal; out: its inverse */
    double* airMatrix,                   /*  2 two nodes only; in: G over air and star, W/K; out: its inverse */
    const double* outdoorTemperature,    /*  3 deg C */
    double* temperature1,                /*  4 in/out: deg C of the inner mass */
    double* temperature2,                /*  5 in/out: deg C of the outer mass */
    double* starTemperature,             /*  6 out: deg C */
    const double* maxTemperature,        /*  7 deg C, upper set point */
    const double* minTemperature,        /*  8 deg C, lower set point */
    const double* equivalentTemperature, /*  9 deg C beyond the outer faces */
    double* wallLoss,                    /* 10 out: Wh through R2 */
    const double* directResistance,      /* 11 Rv, K/W */
    const double* seriesResistance,      /* 12 R1 + Rv + Rc, K/W */
    const double* resistance2,           /* 13 R2, K/W */
    const double* externalResistance,    /* 14 Re, K/W */
    const double* timeStep,              /* 15 s */
    const double* starGain,              /* 16 W */
    const double* airGain,               /* 17 W */
    double* roomTemperature,             /* 18 in/out: deg C */
    const double* resistance1,           /* 19 R1, K/W */
    const double* couplingResistance,    /* 20 Rc, K/W */
    double* power,                       /* 21 out: W of heating; negative for cooling */
    const int32_t* heatingLimited,       /* 22 1 when heatingLimit applies */
    const double* heatingLimit,          /* 23 W */
    const int32_t* coolingLimited,       /* 24 1 when coolingLimit applies */
    const double* coolingLimit,          /* 25 W, positive */
    const int32_t* mode,                 /* 26 1 for three nodes, otherwise two */
    const double* airToInnerResistance); /* 27 R1 + Rc, K/W */

/* ---- Air flow through the envelope ----
 *
 * A class is a group of leaks that are spread evenly between two levels and follow the same power law.
 */

/** Balances the air flows of a zone. A temperature difference below 0.1 K is taken as 0.12 K. */
QEL_API void RNOLL(
    const void* unused1,              /*  1 not read */
    const void* unused2,              /*  2 not read */
    const int32_t* hour,              /*  3 1 to 24 */
    const double* dayTables,          /*  4 tables 0 and 1 are read */
    const double* roomTemperature,    /*  5 deg C */
    double* windSpeed,                /*  6 in/out: m/s; multiplied by sectorFactor */
    const double* outdoorTemperature, /*  7 deg C */
    double* zoneFlows,                /*  8 out: four values, m3/h: all outflow, exhaust, supply, all inflow */
    int32_t* error,                   /*  9 0 on entry; may become QEL_NO_AIR_BALANCE */
    const double* lowestLevel,        /* 10 per class, m */
    const double* highestLevel,       /* 11 per class, m */
    double* flowCoefficient,          /* 12 out: per class, m3/h per m2 at 1 Pa */
    const void* unused13,             /* 13 not read */
    const double* windCoefficient,    /* 14 per class, share of the dynamic pressure */
    const double* area,               /* 15 per class, m2 */
    double* topPressure,              /* 16 out: per class, Pa of wind and stack at the highest level */
    double* bottomPressure,           /* 17 out: per class, Pa at the lowest level, where the levels differ */
    double* topDifference,            /* 18 out: per class, Pa into the zone at the highest level */
    const double* flowExponent,       /* 19 per class */
    double* bottomDifference,         /* 20 out: per class, Pa at the lowest level, where the two pressures differ */
    const double* leakage,            /* 21 per class, m3/h per m2 at 50 Pa */
    double* densityRatio,             /* 22 out: outdoor over indoor air */
    double* tolerance,                /* 23 out: m3/h allowed for the residual */
    double* zonePressure,             /* 24 in/out: Pa at height 0; the search starts from it */
    double* inflow,                   /* 25 out: m3/h, leaks and supply */
    double* outflow,                  /* 26 out: m3/h, leaks and exhaust, negative */
    double* residual,                 /* 27 out: m3/h, inflow + outflow */
    const double* sectorFactor,       /* 28 share of the wind speed that reaches the building */
    const int32_t* classCount,        /* 29 of the per-class arrays */
    double* fanExponents,             /* 30 out: two values, both 0.54 */
    const void* unused31,             /* 31 not read */
    const void* unused32,             /* 32 not read */
    const void* unused33,             /* 33 not read */
    const void* unused34,             /* 34 not read */
    const void* unused35,             /* 35 not read */
    double* fanFlows,                 /* 36 out: two values, m3/h: supply, minus exhaust */
    const void* unused37,             /* 37 not read */
    const void* unused38,             /* 38 not read */
    double* slope,                    /* 39 out: m3/h per Pa by which the residual falls */
    const int32_t* surfaceSlots,      /* 40 not read */
    const void* unused41);            /* 41 not read */

/** RNOLL for a given temperature difference: BEARB, and then QBERB unless the error flag is set. */
QEL_API void INFVEN(
    const double* dayTables,             /*  1 tables 0 and 1 are read */
    const double* temperatureDifference, /*  2 K, room less outdoor air */
    double* windSpeed,                   /*  3 in/out: m/s; multiplied by sectorFactor */
    double* zoneFlows,                   /*  4 out: four values, m3/h: all outflow, exhaust, supply, all inflow */
    const void* unused5,                 /*  5 not read */
    const void* unused6,                 /*  6 not read */
    const int32_t* hour,                 /*  7 1 to 24 */
    int32_t* error,                      /*  8 0 on entry; may become QEL_NO_AIR_BALANCE */
    const double* lowestLevel,           /*  9 per class, m */
    const double* highestLevel,          /* 10 per class, m */
    double* flowCoefficient,             /* 11 out: per class, m3/h per m2 at 1 Pa */
    const double* windCoefficient,       /* 12 per class, share of the dynamic pressure */
    const double* area,                  /* 13 per class, m2 */
    double* topPressure,                 /* 14 out: per class, Pa of wind and stack at the highest level */
    double* bottomPressure,              /* 15 out: per class, Pa at the lowest level, where the levels differ */
    double* meanConductance,             /* 16 out: surfaceSlots values, cleared and then as from BEARB; may be null */
    double* topDifference,               /* 17 out: per class, Pa into the zone at the highest level */
    const double* flowExponent,          /* 18 per class */
    double* bottomDifference,            /* 19 out: per class, Pa at the lowest level, where the two pressures differ */
    const double* leakage,               /* 20 per class, m3/h per m2 at 50 Pa */
    double* densityRatio,                /* 21 out: outdoor over indoor air */
    double* tolerance,                   /* 22 out: m3/h allowed for the residual */
    double* zonePressure,                /* 23 in/out: Pa at height 0; the search starts from it */
    double* inflow,                      /* 24 out: m3/h, leaks and supply */
    double* outflow,                     /* 25 out: m3/h, leaks and exhaust, negative */
    double* residual,                    /* 26 out: m3/h, inflow + outflow */
    const double* sectorFactor,          /* 27 share of the wind speed that reaches the building */
    const int32_t* classCount,           /* 28 of the per-class arrays */
    double* fanExponents,                /* 29 out: two values, both 0.54 */
    const void* unused30,                /* 30 not read */
    const void* unused31,                /* 31 not read */
    const void* unused32,                /* 32 not read */
    const void* unused33,                /* 33 not read */
    const void* unused34,                /* 34 not read */
    double* fanFlows,                    /* 35 out: two values, m3/h: supply, minus exhaust */
    const void* unused36,                /* 36 not read */
    const void* unused37,                /* 37 not read */
    double* slope,                       /* 38 out: m3/h per Pa by which the residual falls */
    const void* unused39,                /* 39 not read */
    const int32_t* surfaceSlots,         /* 40 size of meanConductance, at least classCount */
    const void* unused41);               /* 41 not read */

/** The pressures and flow coefficients of the classes, and the flows of the fans. */
QEL_API void BEARB(
    double* windSpeed,                   /*  1 in/out: m/s; multiplied by sectorFactor */
    const double* temperatureDifference, /*  2 K, room less outdoor air */
    const double* dayTables,             /*  3 tables 0 and 1 are read */
    const int32_t* hour,                 /*  4 1 to 24 */
    const void* unused5,                 /*  5 not read */
    const double* lowestLevel,           /*  6 per class, m */
    const double* highestLevel,          /*  7 per class, m */
    double* flowCoefficient,             /*  8 out: per class, m3/h per m2 at 1 Pa */
    const void* unused9,                 /*  9 not read */
    const double* windCoefficient,       /* 10 per class, share of the dynamic pressure */
    const double* area,                  /* 11 per class, m2 */
    double* topPressure,                 /* 12 out: per class, Pa of wind and stack at the highest level */
    double* bottomPressure,              /* 13 out: per class, Pa at the lowest level, where the levels differ */
    double* meanConductance,             /* 14 out: per class, conductance / (flowExponent + 1) where the levels
                                               differ; may be null */
    const void* unused15,                /* 15 not read */
    const double* flowExponent,          /* 16 per class */
    const void* unused17,                /* 17 not read */
    const double* leakage,               /* 18 per class, m3/h per m2 at 50 Pa */
    double* densityRatio,                /* 19 out: outdoor over indoor air */
    const void* unused20,                /* 20 not read */
    const void* unused21,                /* 21 not read */
    const double* sectorFactor,          /* 22 share of the wind speed that reaches the building */
    const int32_t* classCount,           /* 23 of the per-class arrays */
    double* fanExponents,                /* 24 out: two values, both 0.54 */
    const void* unused25,                /* 25 not read */
    const void* unused26,                /* 26 not read */
    const void* unused27,                /* 27 not read */
    const void* unused28,                /* 28 not read */
    const void* unused29,                /* 29 not read */
    double* fanFlows,                    /* 30 out: two values, m3/h: supply, minus exhaust */
    const void* unused31,                /* 31 not read */
    const void* unused32,                /* 32 not read */
    double* conductance,                 /* 33 out: per class, area * flowCoefficient, m3/h at 1 Pa; may be null */
    const void* unused34,                /* 34 not read */
    const void* unused35);               /* 35 not read */

/**
 * Finds the zone pressure by Newton's method, from what BEARB gives. The flows and pressure differences are those
 * of the last iteration, also when it fails after 50.
 */
QEL_API void QBERB(
    double* zoneFlows,             /*  1 out: four values, m3/h: all outflow, exhaust, supply, all inflow */
    int32_t* error,                /*  2 may become QEL_NO_AIR_BALANCE */
    const double* lowestLevel,     /*  3 per class, m */
    const double* highestLevel,    /*  4 per class, m */
    const double* flowCoefficient, /*  5 per class, m3/h per m2 at 1 Pa */
    const void* unused6,           /*  6 not read */
    const void* unused7,           /*  7 not read */
    const double* area,            /*  8 per class, m2 */
    const double* topPressure,     /*  9 per class, Pa of wind and stack at the highest level */
    const double* bottomPressure,  /* 10 per class, Pa at the lowest level, where the levels differ */
    const void* unused11,          /* 11 not read */
    double* topDifference,         /* 12 out: per class, Pa into the zone at the highest level */
    const double* flowExponent,    /* 13 per class */
    double* bottomDifference,      /* 14 out: per class, Pa at the lowest level, where the two pressures differ */
    const void* unused15,          /* 15 not read */
    const double* densityRatio,    /* 16 outdoor over indoor air */
    double* tolerance,             /* 17 out: m3/h allowed for the residual */
    double* zonePressure,          /* 18 in/out: Pa at height 0; the search starts from it */
    double* inflow,                /* 19 out: m3/h, leaks and supply */
    double* outflow,               /* 20 out: m3/h, leaks and exhaust, negative */
    double* residual,              /* 21 out: m3/h, inflow + outflow */
    const void* unused22,          /* 22 not read */
    const int32_t* classCount,     /* 23 of the per-class arrays */
    const void* unused24,          /* 24 not read */
    const void* unused25,          /* 25 not read */
    const void* unused26,          /* 26 not read */
    const void* unused27,          /* 27 not read */
    const void* unused28,          /* 28 not read */
    const void* unused29,          /* 29 not read */
    const double* fanFlows,        /* 30 two values, m3/h: supply, minus exhaust */
    const void* unused31,          /* 31 not read */
    const void* unused32,          /* 32 not read */
    const void* unused33,          /* 33 not read */
    double* slope,                 /* 34 out: m3/h per Pa by which the residual falls */
    const void* unused35,          /* 35 not read */
    const void* unused36);         /* 36 not read */

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif

// The exports for heat conduction through walls.
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "api/numeric_arguments.h"
#include "model/boundary_type.h"
#include "numeric/room_walls.h"
#include "numeric/wall_response.h"
#include "qel/numeric.h"

using namespace qel;

namespace {

// Given as the result when a calculation throws in an export that has no error argument, such as
// WALL and HEATWALL.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Complex numbers cross the interface as pairs of doubles, real part first. The index counts
// pairs, not doubles: index 2 reads values[4] and values[5].
Complex ComplexAt(const double* values, size_t index = 0) {
    return {values[2 * index], values[2 * index + 1]};
}

// Reads eight doubles, in the entry order a, b, c, d that Store writes, so one export's matrix can
// be the next one's input.
ComplexMatrix MatrixAt(const double* values) {
    return {ComplexAt(values, 0), ComplexAt(values, 1), ComplexAt(values, 2), ComplexAt(values, 3)};
}

void Store(Complex value, double* out) {
    out[0] = value.real();
    out[1] = value.imag();
}

// Writes eight doubles; the pointer moves on by two for each entry.
void Store(const ComplexMatrix& matrix, double* out) {
    for (const Complex entry : {matrix.a, matrix.b, matrix.c, matrix.d}) {
        Store(entry, out);
        out += 2;
    }
}

// A view of the caller's parallel arrays, one per property. It owns nothing, so the arrays must
// outlive it.
struct LayerArrays {
    const double *thickness, *conductivity, *density, *heatCapacity;

    Layer At(size_t i) const { return {thickness[i], conductivity[i], density[i], heatCapacity[i]}; }

    // Copies layers that lie `stride` entries apart, starting at `first`. With first = 1 and
    // stride = 10 it takes the entries 1, 11, 21 and so on. The vector's allocation may throw, so
    // the exports call this inside ResultOr.
    std::vector<Layer> Gather(size_t count, size_t first = 0, size_t stride = 1) const {
        std::vector<Layer> layers(count);
        for (size_t i = 0; i < count; ++i) layers[i] = At(first + i * stride);
        return layers;
    }
};

/// m²K/W; COMW leaves thinner surfaces out of the external area and the envelope conductance.
constexpr double kLeastCountedResistance = 0.001;

}  // namespace

void CCOSH(double* result, const double* z) {
    Store(std::cosh(ComplexAt(z)), result);
}

void CSINH(double* result, const double* z) {
    Store(std::sinh(ComplexAt(z)), result);
}

// The unnamed first argument is not read. Thickness comes last among the inputs but first in
// Layer, which is filled by position.
void COMA(const double*, const double* conductivity, const double* density, const double* heatCapacity,
          const double* thickness, double* transfer) {
    Store(LayerTransfer({*thickness, *conductivity, *density, *heatCapacity}), transfer);
}

// Multiplies `factor` into `product` from the right; the order matters, as matrix products do not
// commute. The result is complete before either array is written, so `product` can be both input
// and output.
void COMUL(const double* factor, double* product, double* copy) {
    const ComplexMatrix result = MatrixAt(product) * MatrixAt(factor);
    Store(result, product);
    Store(result, copy);
}

void FLOWMA(const double* transfer, double* flow) {
    Store(FlowForm(MatrixAt(transfer)), flow);
}

// `layers` holds one column per property, each `rows` long: conductivity, density, heat capacity,
// thickness. With two rows the thicknesses are layers[6] and layers[7]. A negative row count is
// taken as 0.
void WALL(double* transfer, double* flow, const double* layers, const double*, const int32_t* rows) {
    const size_t count = CountAt(rows);
    const LayerArrays table{.thickness = layers + 3 * count,
                            .conductivity = layers,
                            .density = layers + count,
                            .heatCapacity = layers + 2 * count};
    // Should gathering the layers or multiplying them throw, all four entries become NaN, and
    // FlowForm is then applied to that matrix as to a regular one.
    const ComplexMatrix product =
        ResultOr(ComplexMatrix{kNan, kNan, kNan, kNan}, [&] { return WallTransfer(table.Gather(count)); });
    Store(product, transfer);
    Store(FlowForm(product), flow);
}

void MODELL(double* resistance, double* capacity, const double* admittance, const double* period) {
    const SeriesCircuit circuit = EquivalentCircuit(ComplexAt(admittance), AngularFrequency(*period));
    *resistance = circuit.resistance;
    *capacity = circuit.capacity;
}

// Works on the whole wall at once, from layers stored one after another. If it throws, both
// outputs are NaN.
void HEATWALL(double* resistance, double* capacity, const double* area, const double* thickness,
              const double* conductivity, const double* density, const double* heatCapacity,
              const int32_t* layerCount) {
    const LayerArrays arrays{thickness, conductivity, density, heatCapacity};
    const SeriesCircuit circuit =
        ResultOr(SeriesCircuit{kNan, kNan}, [&] { return WallCircuit(arrays.Gather(CountAt(layerCount)), *area); });
    *resistance = circuit.resistance;
    *capacity = circuit.capacity;
}

// Surfaces are numbered with the external ones first, then the internal ones, and each per-surface
// array follows that order. The layer tables store layer 0 of every surface slot, then layer 1,
// and so on.
void COMW(double* resistance1, double* capacity1, double* resistance2, double* capacity2, const double* area,
          double* layerResistance, double* externalArea, double* envelopeConductance, const double* externalCoefficient,
          double* totalArea, const int32_t* boundaryType, const double* thickness, const double* conductivity,
          const double* density, const double* heatCapacity, const int32_t* externalCount, const int32_t* internalCount,
          const int32_t* layerCount, const double* deltaU, double* uTimesArea, int32_t* error,
          const int32_t* surfaceSlots, const int32_t* layerSlots) {
    const size_t external = CountAt(externalCount);
    const size_t count = external + CountAt(internalCount);
    const LayerArrays tables{thickness, conductivity, density, heatCapacity};
    // An exception gives the same invalid result as walls that cannot be reduced, so the caller
    // sees one error code for both.
    const RoomWalls walls = ResultOr(RoomWalls{.valid = false}, [&] {
        std::vector<std::vector<Layer>> layers(count);
        std::vector<RoomSurface> surfaces(count);
        for (size_t s = 0; s < count; ++s) {
            // Layer l of surface s lies at s + l * surfaceSlots: with 20 slots, surface 3 has its
            // layers at 3, 23, 43. Capping the count at layerSlots keeps the reads inside the
            // table.
            layers[s] = tables.Gather(std::min(CountAt(layerCount + s), CountAt(layerSlots)), s, CountAt(surfaceSlots));
            // deltaU is read for external surfaces only, so its array needs no entries for the
            // internal ones.
            surfaces[s] = {.layers = layers[s], .area = area[s], .deltaU = s < external ? deltaU[s] : 0};
        }
        const std::span all(surfaces);
        return ReduceRoomWalls(all.first(external), all.subspan(external), *externalCoefficient);
    });

    *resistance1 = walls.resistance1;
    *capacity1 = walls.innerHeatCapacity;
    *resistance2 = walls.resistance2;
    *capacity2 = walls.outerHeatCapacity;
    // The code is written on failure and never cleared, so the caller has to reset it before the
    // call.
    if (!walls.valid) *error = QEL_NO_ENVELOPE_RESISTANCE;

    *totalArea = std::accumulate(area, area + count, 0.0);
    *externalArea = *envelopeConductance = *uTimesArea = 0;
    // Runs over the resistances that came back, not over `count`. If there are none, the three
    // sums stay 0, while the total area is still that of all surfaces.
    for (size_t s = 0; s < walls.layerResistance.size(); ++s) {
        const double resistance = walls.layerResistance[s];
        layerResistance[s] = resistance;
        *uTimesArea += area[s] / (resistance + kSurfaceResistances);
        // Dividing by a tiny resistance would swamp the sum: 10 m² at 0.0005 m²K/W would add 20000
        // W/K. uTimesArea has no such filter, as the surface resistances keep its divisor from
        // vanishing.
        if (std::abs(resistance) >= kLeastCountedResistance &&
            BoundaryType{boundaryType[s]} != BoundaryType::Internal) {
            *externalArea += area[s];
            *envelopeConductance += area[s] / resistance;
        }
    }
}

// resistance1 is input and output. It is also put into the fallback, so that an exception leaves
// the caller's value as it was.
void RCPRIM(const double* layerResistance, const double* area, double* resistance1, const int32_t* externalCount,
            const double* damping, const double* period, double* capacity2, double* resistance2,
            const double* externalCoefficient, const double* admittance, int32_t* error, const int32_t*) {
    const RoomWalls walls = ResultOr(RoomWalls{.resistance1 = *resistance1, .valid = false}, [&] {
        std::vector<SurfaceResponse> surfaces(CountAt(externalCount));
        for (size_t s = 0; s < surfaces.size(); ++s) {
            surfaces[s] = {area[s], layerResistance[s], ComplexAt(admittance, s), ComplexAt(damping, s)};
        }
        RoomWalls fitted{.resistance1 = *resistance1};
        FitOuterMass(fitted, surfaces, *externalCoefficient, AngularFrequency(*period));
        return fitted;
    });
    *resistance1 = walls.resistance1;
    *resistance2 = walls.resistance2;
    *capacity2 = walls.outerHeatCapacity;
    if (!walls.valid) *error = QEL_NO_ENVELOPE_RESISTANCE;
}

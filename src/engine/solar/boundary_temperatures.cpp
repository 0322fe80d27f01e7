/*
 * Finds the temperature behind each external surface and their weighted mean. The constructor
 * sorts the surfaces once into those under open sky, those with a given temperature and those
 * behind a neighbour, soil or sheltered air. Update then solves a radiation balance for the first
 * group, looks up the last, and writes the results into the envelope's surfaces. It reads the
 * sunlight from `planes`, which must already hold the same hour's light.
 */
#include "engine/solar/boundary_temperatures.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "numeric/moist_air.h"

namespace qel {

// The surplus of heat falls ever more steeply as the face warms, so Newton's method closes in on it from above.
double SolAirTemperature(const OuterFace& face, const OutdoorAir& air) {
    constexpr int kMaxIterations = 100;
    constexpr double kLastStep = 0.01;  // K; the error after such a step is below a millionth of a kelvin

    const double gain = face.absorbedSunlight + face.skyEmissivity * air.skyRadiation;
    double rise = 0;
    for (int i = 0; i < kMaxIterations; ++i) {
        const double kelvin = air.temperature + kZeroCelsius + rise;
        // Holds the cube of the temperature, so that one more factor gives the emission and a
        // factor of 4 gives its derivative for the step.
        const double emissionPerKelvin = face.skyEmissivity * kStefanBoltzmann * kelvin * (kelvin * kelvin);
        const double surplus = gain - emissionPerKelvin * kelvin - air.convectiveCoefficient * rise;
        const double step = surplus / (4 * emissionPerKelvin + air.convectiveCoefficient);
        rise += step;
        if (std::abs(step) < kLastStep) return air.temperature + rise;
    }
    // Reached when no step has become small enough. The value carries on into the mean that Update
    // returns.
    return std::numeric_limits<double>::quiet_NaN();
}

GroundResponse GroundResponseOf(BoundaryType type, SoilType soil) {
    using BySoil = std::array<GroundResponse, 4>;
    // Each pair is a lag in days and a damping, with one column per soil type.
    constexpr BySoil kSlabEdge{{{13, 1}, {11, 1}, {11, 1}, {11, 1}}};
    constexpr BySoil kShallow{{{41, 0.9}, {27, 0.92}, {24, 0.85}, {24, 0.95}}};
    constexpr BySoil kDeep{{{94, 0.45}, {76, 0.55}, {76, 0.55}, {56, 0.72}}};
    constexpr BySoil kDeepest{{{126, 0.25}, {96, 0.4}, {106, 0.4}, {86, 0.4}}};

    const auto column = static_cast<size_t>(soil);
    // A soil type outside the table gets no lag and so counts as outdoor air in TemperatureBehind.
    if (column >= kDeep.size()) return {};
    switch (type) {
        case BoundaryType::Slab0To1m: return kSlabEdge[column];
        case BoundaryType::BasementWall1To2m: return kShallow[column];
        case BoundaryType::BasementWallBelow2m:
        case BoundaryType::Slab1To6m:
        case BoundaryType::BasementFloor0To6m: return kDeep[column];
        case BoundaryType::SlabBeyond6m:
        case BoundaryType::BasementFloorBeyond6m: return kDeepest[column];
        default: return {};
    }
}

double GroundTemperature(const Climate& climate, const GroundResponse& response, int day, int hour) {
    const double mean = climate.m_annualMeanOutdoorTemperature;
    const double earlier = climate.m_outdoorTemperature[HourIndex(climate.DayBefore(day, response.lag), hour)];
    // With a yearly mean of 6 °C, 16 °C at this hour `lag` days ago and a damping of 0.45, the
    // ground has 6 + 10 × 0.45 = 10.5 °C.
    return mean + (earlier - mean) * response.damping;
}

BoundaryTemperatures::BoundaryTemperatures(const CQEL02Data& model, const CQEL02Data* master, Envelope& envelope,
                                           Planes& planes)
    : m_climate(model), m_envelope(envelope), m_convectiveCoefficient(ExternalConvection(model)) {
    // Pointers to the surfaces are kept and the weights follow their order, so m_surfaces must not
    // be resized or reordered afterwards.
    for (Surface& surface : envelope.m_surfaces) {
        const BoundaryType type = surface.m_boundaryType;
        if (FacesOpenAir(type)) {
            m_exposed.push_back({&surface, planes.Add(surface.m_orientation),
                                 model.m_externalEmissivity * SkyViewFactor(surface.m_orientation.tilt)});
        } else if (HasGivenTemperature(type)) {
            // Set once, since Update leaves these surfaces alone and only counts them in the mean.
            surface.m_boundaryTemperature = surface.m_givenTemperature;
        } else {
            m_sheltered.push_back({&surface, NeighbourSeries(master, type), GroundResponseOf(type, model.m_soilType)});
        }
        // 20 m² with a resistance of 4 m²K/W conduct 5 W/K, a weight of 0.1 in an envelope of 50
        // W/K. The envelope's conductance must therefore be known before this constructor runs.
        m_weights.push_back(surface.m_area / surface.m_outerResistance / envelope.m_envelopeConductance);
    }

    // Faces that are alike, as all facades are at night, come next to each other and share one solution.
    std::ranges::stable_sort(m_exposed, {},
                             [](const Exposed& part) { return std::pair(part.skyEmissivity, part.plane); });
}

double BoundaryTemperatures::TemperatureBehind(const Sheltered& part, const CurrentHour& now) const {
    if (part.neighbour) return (*part.neighbour)[now.m_hourIndex];
    if (part.ground.lag > 0) return GroundTemperature(m_climate, part.ground, now.m_day, now.m_hour);
    return now.m_outdoorTemperature;
}

OutsideConditions BoundaryTemperatures::Update(const CurrentHour& now, const Planes& planes, double skyRadiation) {
    OutsideConditions outside;
    const OutdoorAir air{now.m_outdoorTemperature, skyRadiation, m_convectiveCoefficient};
    OuterFace solved;  // one that exchanges no radiation is as warm as the air
    double solAir = air.temperature;
    for (const Exposed& part : m_exposed) {
        const double sunlight = planes[part.plane].Total();
        const OuterFace face{part.surface->m_absorptance * sunlight, part.skyEmissivity};
        // Only the face solved last is remembered, so the saving depends on the sorted order, but
        // the result does not.
        if (face != solved) {
            solAir = SolAirTemperature(face, air);
            solved = face;
        }
        part.surface->m_boundaryTemperature = solAir;
        outside.solarOnSurfaces += sunlight * part.surface->m_area;
    }
    for (const Sheltered& part : m_sheltered) part.surface->m_boundaryTemperature = TemperatureBehind(part, now);

    // Must follow both loops above, because it reads the temperatures they have just set.
    for (size_t i = 0; i < m_weights.size(); ++i) {
        outside.equivalentOutdoorTemperature += m_weights[i] * m_envelope.m_surfaces[i].m_boundaryTemperature;
    }
    return outside;
}

}  // namespace qel

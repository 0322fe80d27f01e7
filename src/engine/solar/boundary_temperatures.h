// The temperatures on the far sides of the opaque parts.
#pragma once

#include <vector>

#include "engine/current_hour.h"
#include "engine/solar/planes.h"
#include "engine/zone/envelope.h"

namespace qel {

/// What the opaque parts meet on their far sides in one hour.
struct OutsideConditions {
    double equivalentOutdoorTemperature = 0;  ///< °C, their conductance-weighted mean
    double solarOnSurfaces = 0;               ///< W that fall on them
};

/// The radiation balance of an outer face.
struct OuterFace {
    double absorbedSunlight = 0;  ///< W/m²
    double skyEmissivity = 0;     ///< its emissivity times the share of its view that is sky

    bool operator==(const OuterFace&) const = default;
};

/// The air and the sky around the building.
struct OutdoorAir {
    double temperature = 0;            ///< °C
    double skyRadiation = 0;           ///< W/m², long-wave
    double convectiveCoefficient = 0;  ///< W/m²K, positive
};

/// °C at which a face gives off all the radiation that it absorbs. Not a number when there is no such temperature.
double SolAirTemperature(const OuterFace& face, const OutdoorAir& air);

/// How soil or a body of water follows the outdoor temperature.
struct GroundResponse {
    int lag = 0;         ///< days
    double damping = 1;  ///< the share that is left of the swing around the year's mean
};

/// No lag for a part that is not deep enough in the ground to have one.
GroundResponse GroundResponseOf(BoundaryType type, SoilType soil);

/// °C
double GroundTemperature(const Climate& climate, const GroundResponse& response, int day, int hour);

class BoundaryTemperatures {
public:
    /// The models and the envelope must outlive this object. Adds the orientations of the sunlit parts to `planes`.
    BoundaryTemperatures(const CQEL02Data& model, const CQEL02Data* master, Envelope& envelope, Planes& planes);

    /// Sets every external surface's boundary temperature.
    OutsideConditions Update(const CurrentHour& now, const Planes& planes, double skyRadiation);

private:
    struct Exposed {
        Surface* surface = nullptr;
        size_t plane = 0;
        double skyEmissivity = 0;
    };

    /// Has neither sun nor sky behind it: a neighbour if it has a series, else soil if that lags, else outdoor air.
    struct Sheltered {
        Surface* surface = nullptr;
        const HourlySeries* neighbour = nullptr;
        GroundResponse ground;
    };

    double TemperatureBehind(const Sheltered& part, const CurrentHour& now) const;

    const Climate& m_climate;
    const Envelope& m_envelope;
    double m_convectiveCoefficient;  ///< W/m²K
    std::vector<Exposed> m_exposed;
    std::vector<Sheltered> m_sheltered;
    std::vector<double> m_weights;  ///< each external surface's share of the envelope's conductance
};

}  // namespace qel

/*
 * Finds where the compressor's curve and the coil's curve meet in the air of one hour, and turns
 * that point into power use, moisture and condenser heat. DxHour does the search: it fixes the
 * condensing temperature from the outdoor air, works out both curves at each evaporating
 * temperature of the machine's axis, picks an interval and solves for the crossing in it. The load
 * takes part in the search because it sets the run share that the coil's moisture balance is
 * given. DxMachine builds a new DxHour for each call, so nothing is carried from one hour to the
 * next.
 */
#include "engine/plant/dx_machine.h"

#include <algorithm>
#include <cmath>

#include "numeric/moist_air.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// What the coil takes from the air while it runs. W.
struct CoilLoad {
    double sensible = 0;
    double latent = 0;  ///< negative for a dry coil

    // Negative latent heat counts as none: 2000 W sensible with -300 W latent totals 2000 W, not
    // 1700 W.
    double Total() const { return sensible + std::max(latent, 0.0); }
};

/// A quantity across one interval of evaporating temperatures.
struct Span {
    double start = 0;
    double end = 0;

    // The ends may come in either order, and spans that merely touch count as overlapping, so a
    // crossing exactly on a table point is found.
    bool Overlaps(const Span& other) const {
        return std::min(start, end) <= std::max(other.start, other.end) &&
               std::max(start, end) >= std::min(other.start, other.end);
    }

    /// How far along the interval the two lines cross.
    double Crossing(const Span& other) const {
        // Example: 3000 to 4000 W against 5000 to 2000 W gives 2000 / (1000 + 3000) = 0.5, where
        // both are 3500 W. A result outside 0 to 1 lies beyond the interval. Parallel lines divide
        // by zero, which FindOperatingPoint catches with isfinite.
        return (other.start - start) / (end - start - (other.end - other.start));
    }
};

// The share in `evaporating` can lie outside 0 to 1 when the curves meet beyond the end of the
// axis, so its users must not assume a place between two points.
struct OperatingPoint {
    AxisPosition evaporating;
    AxisPosition condensing;
    double sensibleCapacity = 0;  ///< W
};

/// The machine in the air of one hour.
class DxHour {
public:
    DxHour(const CCoolingequipmentData& machine, const Cooling& cooling, double airTemperature, const RoomAir& air)
        : m_machine(machine), m_cooling(cooling), m_airTemperature(airTemperature), m_air(air) {}

    DxCoil CoilAt(double evaporatingTemperature) const {
        // A bypass factor of 20 % leaves a contact factor of 0.8, which reduces the flow that
        // counts. A supply-air coil gets no room flow, since Sensible sums the flows of the units
        // instead.
        const double contactFactor = 1 - ShareFromPercent(m_machine.m_byPassFactor);
        return {.inSupplyAir = m_machine.m_supplyAirCoil,
                .roomFlow =
                    m_machine.m_supplyAirCoil ? 0 : m_machine.m_circulationFanFlow * kLitresPerSecond * contactFactor,
                .contactFactor = contactFactor,
                .temperature = evaporatingTemperature + m_machine.m_evaporatorTemperatureDiff};
    }

    /// Without a load the machine runs all hour.
    std::optional<OperatingPoint> FindOperatingPoint(std::optional<double> load) const {
        const auto condensing =
            FindClosedInterval(m_machine.m_axis1, m_air.outdoor.temperature + m_machine.m_condensorTemperatureDiff);
        const int points = m_machine.m_axis2.m_count;
        if (!condensing || points < 2) return std::nullopt;

        Curves curves;
        for (int k = 0; k < points; ++k) {
            const auto& row = m_machine.m_table2[k];
            // Rows follow the evaporating axis and columns the condensing one, so this reduces
            // each row to the hour's condensing temperature.
            curves.compressor[k] = Lerp(row[condensing->interval], row[condensing->interval + 1], condensing->share);
            curves.coil[k] = LoadAt(m_machine.m_axis2[k], load);
        }
        const std::optional<int> interval = curves.FindInterval(points);
        if (!interval) return std::nullopt;
        const double share = curves.Crossing(*interval);
        if (!std::isfinite(share)) return std::nullopt;

        // The circulation fan's heat comes off what the coil removes; where it exceeds that, the
        // capacity is 0 rather than negative.
        const double sensible = Lerp(curves.coil[*interval].sensible, curves.coil[*interval + 1].sensible, share);
        return OperatingPoint{
            {*interval, share}, *condensing, std::max(sensible - m_machine.m_circulationFanPower, 0.0)};
    }

private:
    /// What the compressor can remove and what the coil takes up, at each evaporating temperature. W.
    struct Curves {
        std::array<double, kMaxAxisPoints> compressor{};
        std::array<CoilLoad, kMaxAxisPoints> coil{};

        Span Compressor(int k) const { return {compressor[k], compressor[k + 1]}; }
        Span Coil(int k) const { return {coil[k].Total(), coil[k + 1].Total()}; }

        /// The interval in which the two meet, or the end interval beyond which they do.
        std::optional<int> FindInterval(int points) const {
            for (int k = 0; k + 1 < points; ++k) {
                if (Compressor(k).Overlaps(Coil(k))) return k;
            }
            // Neighbouring intervals share a point, so without any overlap one curve lies above
            // the other throughout. If that is the compressor's, the crossing is sought from the
            // first interval, otherwise from the last, and Crossing extrapolates from there.
            const auto [weakest, strongest] = std::ranges::minmax(std::span(compressor).first(points));
            const auto [least, most] = std::ranges::minmax(std::span(coil).first(points), {}, &CoilLoad::Total);
            if (weakest > least.Total()) return 0;
            if (most.Total() > strongest) return points - 2;
            return std::nullopt;
        }

        /// Where the coil dries within the interval, its curve has a wet and a dry branch.
        double Crossing(int k) const {
            const CoilLoad& colder = coil[k];
            const CoilLoad& warmer = coil[k + 1];
            if (!(colder.latent > 0 && warmer.latent < 0)) return Compressor(k).Crossing(Coil(k));
            // The wet line runs on with negative latent heat past the point where the coil dries,
            // so it holds only up to `driesAt`: with 300 W and -100 W latent that is 300 / 400 =
            // 0.75. A wet crossing at 0.6 stands, while one at 0.9 gives way to the crossing with
            // the sensible line alone.
            const double wet = Compressor(k).Crossing({colder.Total(), warmer.sensible + warmer.latent});
            const double driesAt = colder.latent / (colder.latent - warmer.latent);
            return wet <= driesAt ? wet : Compressor(k).Crossing({colder.sensible, warmer.sensible});
        }
    };

    double Sensible(const DxCoil& coil) const {
        const auto cooling = [&](double flow, double inlet) {
            return AirHeatCapacity(m_air.airPressure, DxCoilOutlet(coil, inlet)) * flow * (inlet - coil.temperature);
        };
        if (!coil.inSupplyAir) return cooling(coil.roomFlow, m_airTemperature);
        double sum = 0;
        for (const VentilationUnit& unit : m_air.units) {
            if (!unit.m_control->m_dxCooler || unit.m_supplyFlow <= 0) continue;
            sum += cooling(coil.contactFactor * unit.m_supplyFlow, DxCoilInlet(unit, m_air));
        }
        return sum;
    }

    // `coil` is a copy, so the run share set here does not reach the caller. A load of 1000 W
    // against 4000 W net gives 0.25; without a load, or without net cooling, it is 1.
    CoilLoad LoadOf(DxCoil coil, std::optional<double> load) const {
        const double sensible = Sensible(coil);
        const double net = sensible - m_machine.m_circulationFanPower - m_machine.m_coldCarrierPumpPower;
        // A load beyond what the coil can take keeps the machine running all hour, but no longer.
        coil.runShare = load && net > 0 ? std::min(*load / net, 1.0) : 1;
        return {sensible, ZoneMoistureBalance(m_air, m_cooling, coil).dxLatent};
    }

    // A room coil is worked out twice: the first pass finds the latent heat at the plain fan flow,
    // and the second repeats the balance with the corrected flow.
    CoilLoad LoadAt(double evaporatingTemperature, std::optional<double> load) const {
        DxCoil coil = CoilAt(evaporatingTemperature);
        const CoilLoad first = LoadOf(coil, load);
        if (coil.inSupplyAir) return first;

        // The fan moves the air behind the coil, so the vapour that condenses comes on top of its flow.
        constexpr double kVapourDensityTimesTemperature = 218.4;  // kg·K/m³
        const double vapourDensity =
            kVapourDensityTimesTemperature / (DxCoilOutlet(coil, m_airTemperature) + kZeroCelsius);
        // W over J/kg gives kg/s, and that over kg/m³ gives m³/s, the unit of the room flow.
        coil.roomFlow += first.latent / kLatentHeat / vapourDensity;
        return LoadOf(coil, load);
    }

    const CCoolingequipmentData& m_machine;
    const Cooling& m_cooling;
    double m_airTemperature;
    const RoomAir& m_air;
};

}  // namespace

std::optional<DxOutput> DxMachine::CoolingEquipmentHour(double load, double airTemperature, const RoomAir& air,
                                                        double latentAllowance) const {
    if (load <= 0) return std::nullopt;
    const DxHour hour(m_machine, m_cooling, airTemperature, air);
    const std::optional<OperatingPoint> point = hour.FindOperatingPoint(load);
    if (!point) return std::nullopt;

    DxOutput output;
    const auto [interval, share] = point->evaporating;
    output.evaporatingTemperature = Lerp(m_machine.m_axis2[interval], m_machine.m_axis2[interval + 1], share);
    output.sensibleCapacity = point->sensibleCapacity;

    DxCoil coil = hour.CoilAt(output.evaporatingTemperature);
    // A capacity of 0, or any other that does not exceed the load, gives 1, so nothing is divided
    // by 0.
    coil.runShare = point->sensibleCapacity > load ? load / point->sensibleCapacity : 1;
    output.moisture = ZoneMoistureBalance(air, m_cooling, coil, latentAllowance);
    // The balance gives the latent heat while the coil runs; the run share turns it into the mean
    // of the hour.
    output.latent = std::max(output.moisture.dxLatent, 0.0) * coil.runShare;

    // Starting and stopping costs running time that gives no cooling.
    const double runTime = RatioOrZero(coil.runShare, 1 - (1 - coil.runShare) * m_machine.m_partLoadCoefficient);
    // With a run share of 0.5 and a coefficient of 0.2 the run time is 0.5 / (1 - 0.5 * 0.2) =
    // 0.56. At a run share of 1 the coefficient has no effect.
    CoolingUse& use = output.use;
    use.compressorPower = runTime * Interpolate(m_machine.m_table3, point->evaporating, point->condensing);
    use.pumpPower = runTime * (m_machine.m_coldCarrierPumpPower + m_machine.m_heatCarrierPumpPower);
    use.condenserFanPower = runTime * m_machine.m_condensorFanPower;
    use.circulationFanPower = runTime * m_machine.m_circulationFanPower;
    // The condenser gives off all the heat removed plus the electricity, so the powers above must
    // be set first.
    use.condenserHeat = load + output.latent + use.Electricity();
    return output;
}

double DxMachine::Capacity(double airTemperature, const RoomAir& air) const {
    const auto point = DxHour(m_machine, m_cooling, airTemperature, air).FindOperatingPoint(std::nullopt);
    return point ? point->sensibleCapacity : 0;
}

}  // namespace qel

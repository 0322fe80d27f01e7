#include "engine/air/moisture_balance.h"

#include <algorithm>

#include "numeric/moist_air.h"
#include "numeric/units.h"

namespace qel {
namespace {

constexpr double kGramsPerHour = kSecondsPerHour / kMilligramsPerGram;  // in 1 mg/s

/// Air that enters the room. Before its coil it holds `recirculated · x + fresh` g/kg when the room holds x.
struct Stream {
    double massFlow = 0;  ///< kg/h
    double recirculated = 0;
    double fresh = 0;
    double saturation = kUnlimited;  ///< g/kg at its coil
    double contactFactor = 1;

    double Excess(double roomMoisture) const { return recirculated * roomMoisture + fresh - saturation; }

    /// g/h; negative when the coil is dry.
    double Condensation(double roomMoisture) const { return massFlow * contactFactor * Excess(roomMoisture); }
};

bool PassesDxCoil(const VentilationUnit& unit, const DxCoil& coil) {
    return coil.inSupplyAir && unit.m_control->m_dxCooler;
}

/// A unit's supply air, all of it and all hour.
Stream SupplyStream(const VentilationUnit& unit, const RoomAir& air, double temperature) {
    const double recirculated = unit.m_recirculatedFlow / unit.m_supplyFlow;
    return {.massFlow = AirDensity(air.airPressure, temperature) * unit.m_supplyFlow,
            .recirculated = recirculated,
            .fresh = (1 - recirculated) * unit.m_intake.moisture};
}

enum class Coil { None, Extra, Unit, Dx };

/// Calls `visit(stream, share of the hour, coil)` for everything that enters the room.
template <class Visit>
void ForEachStream(const RoomAir& air, const DxCoil& coil, Visit visit) {
    const auto density = [&air](double temperature) { return AirDensity(air.airPressure, temperature); };
    for (const VentilationUnit& unit : air.units) {
        if (unit.m_supplyFlow <= 0) continue;
        if (PassesDxCoil(unit, coil)) {
            const double inlet = DxCoilInlet(unit, air);
            Stream cooled = SupplyStream(unit, air, DxCoilOutlet(coil, inlet));
            cooled.saturation = SaturationMoisture(coil.temperature);
            cooled.contactFactor = coil.contactFactor;
            visit(cooled, coil.runShare, Coil::Dx);
            visit(SupplyStream(unit, air, inlet), 1 - coil.runShare, Coil::None);
        } else {
            Stream stream = SupplyStream(unit, air, unit.m_supplyTemperature);
            if (unit.m_control->m_coolingSupplyAir && !unit.m_control->m_dxCooler) {
                stream.saturation = SaturationMoisture(unit.m_coolingSetpoint);
            }
            visit(stream, 1.0, Coil::Unit);
        }
    }
    if (coil.roomFlow != 0) {
        const double massFlow = density(DxCoilOutlet(coil, air.room.temperature)) * coil.roomFlow;
        visit(Stream{massFlow, 1, 0, SaturationMoisture(coil.temperature)}, coil.runShare, Coil::Dx);
    }
    if (air.extraFlow > 0) {
        const double massFlow = density(air.extraTemperature) * air.extraFlow;
        visit(Stream{massFlow, 0, air.outdoor.moisture, SaturationMoisture(air.extraTemperature)}, 1.0, Coil::Extra);
    }
    visit(Stream{density(air.outdoor.temperature) * air.infiltration, 0, air.outdoor.moisture}, 1.0, Coil::None);
}

/// The moisture at which the room takes up what enters less what leaves. That balance is linear in the moisture but
/// for a bend at each coil that turns wet, always downwards. So each pass solves it with the coils that were wet at
/// the last solution, and the passes end when no further coil has dried.
MoistureBalance Solve(const RoomAir& air, const DxCoil& coil, double roomMass) {
    double moisture = kUnlimited;
    MoistureBalance balance;
    for (;;) {
        double water = roomMass * air.room.moisture + air.moistureProduction * kGramsPerHour;  // g
        double mass = roomMass;                                                                // kg
        bool bent = false;
        balance.outdoorMassFlow = 0;
        balance.intakeSurplus = 0;
        ForEachStream(air, coil, [&](const Stream& stream, double share, Coil) {
            const double massFlow = share * stream.massFlow;
            balance.outdoorMassFlow += massFlow * (1 - stream.recirculated);
            balance.intakeSurplus += massFlow * (stream.fresh - (1 - stream.recirculated) * air.outdoor.moisture);
            water += massFlow * stream.fresh;
            mass += massFlow * (1 - stream.recirculated);
            if (stream.saturation == kUnlimited || stream.Excess(stream.recirculated > 0 ? moisture : 0) <= 0) return;
            water -= massFlow * stream.contactFactor * (stream.fresh - stream.saturation);
            mass += massFlow * stream.contactFactor * stream.recirculated;
            bent |= stream.recirculated > 0;
        });
        const double previous = moisture;
        moisture = balance.endMoisture = water / mass;
        if (!bent || !(moisture < previous)) return balance;
    }
}

void BookCondensation(const RoomAir& air, const DxCoil& coil, MoistureBalance& balance) {
    ForEachStream(air, coil, [&balance](const Stream& stream, double, Coil kind) {
        if (stream.saturation == kUnlimited) return;
        const double latent = LatentHeat(stream.Condensation(balance.endMoisture));
        if (kind == Coil::Dx) balance.dxLatent += latent;
        if (kind == Coil::Unit) balance.unitLatent += std::max(latent, 0.0);
        if (kind == Coil::Extra) balance.extraLatent += std::max(latent, 0.0);
    });
}

}  // namespace

double DxCoilInlet(const VentilationUnit& unit, const RoomAir& air) {
    return Lerp(air.outdoor.temperature, air.room.temperature, unit.m_recirculatedFlow / unit.m_supplyFlow);
}

MoistureBalance ZoneMoistureBalance(const RoomAir& air, const Cooling& cooling, const DxCoil& coil,
                                    double latentAllowance) {
    const double roomMass = AirDensity(air.airPressure, air.room.temperature) * air.volume;  // kg
    MoistureBalance balance = Solve(air, coil, roomMass);
    BookCondensation(air, coil, balance);

    const double mass = roomMass + balance.outdoorMassFlow;  // kg that share a change of the moisture
    const double ceiling = MoistureContent(air.room.temperature, cooling.m_coolingMaxRelativeHumidity);
    const auto cutToCeiling = [&] {
        const double excess = mass * std::max(balance.endMoisture - ceiling, 0.0);  // g
        balance.endMoisture = std::min(balance.endMoisture, ceiling);
        return excess;
    };
    const bool holdsCeiling = cooling.m_coolerType != CoolerType::Dx;
    if (holdsCeiling) balance.roomLatent = LatentHeat(cutToCeiling());
    const double latent = balance.extraLatent + balance.unitLatent + balance.roomLatent;
    if (latent > latentAllowance) {
        for (double* part : {&balance.extraLatent, &balance.unitLatent, &balance.roomLatent}) {
            *part *= latentAllowance / latent;
        }
        balance.endMoisture += (latent - latentAllowance) / LatentHeat(mass);
        if (holdsCeiling) balance.moistureRemoved = cutToCeiling() / kGramsPerHour;
    }
    if (!holdsCeiling) balance.moistureStored = cutToCeiling();
    return balance;
}

}  // namespace qel

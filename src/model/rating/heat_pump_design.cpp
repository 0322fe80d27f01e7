// Works out a heat-pump type's performance tables from its rating point.
#include <cmath>
#include <optional>

#include "model/project_model.h"
#include "model/rating/refrigerant_blend.h"
#include "numeric/interpolation.h"
#include "numeric/moist_air.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// Takes the pumps and fans out of the rated values, which leaves the refrigerant circuit alone.
void SetDesignPowers(CHeatpumpData2& type) {
    const double output = type.m_heatingOutput;
    if (type.m_valid && type.m_cop > 0) type.m_ratedPower = output / type.m_cop;
    type.m_designPower = type.m_ratedPower;
    type.m_designHeatOutput = output;
    if (type.m_includePumpsAndFans) {
        const double heatCarrierPump = PercentOf(type.m_heatCarrierPumpQuota, output);
        type.m_designPower -= type.SourceAuxiliaryShare() * (output - type.m_ratedPower) + heatCarrierPump;
        type.m_designHeatOutput -= heatCarrierPump;
    }
    type.m_designSourceHeat = type.m_designHeatOutput - type.m_designPower;
}

/// How the heat gets from the source to the evaporator, K.
struct SourceCircuit {
    double offset = 0;        ///< across the circuit in the calculated hours
    double dropAtLoad = 0;    ///< of the source itself at full load
    double ratingOffset = 0;  ///< across the circuit at the rating point
};

std::optional<SourceCircuit> SourceCircuitOf(const CHeatpumpData2& type) {
    constexpr SourceCircuit kDirect{};
    switch (type.m_energySource) {
        case HeatSource::ExhaustAir: return type.m_quotasGiven ? SourceCircuit{3, 2, 3} : kDirect;
        case HeatSource::Rock: return SourceCircuit{3, 6, 3};
        case HeatSource::Soil:
        case HeatSource::Sea: return SourceCircuit{4, 3, 3};
        case HeatSource::AirToWater: return type.m_outdoorPumpLossCoefficient > 0 ? kDirect : SourceCircuit{5, 3, 3};
        case HeatSource::AirToAir: return kDirect;
    }
    return std::nullopt;
}

/// K across the evaporator, and across the condenser, at full speed.
double ExchangerDifference(const CHeatpumpData2& type) {
    if (type.m_energySource == HeatSource::AirToAir) return type.m_variableSpeed ? 15 : 13;
    return type.m_variableSpeed ? 6 : 5;
}

/// The highest speed over that of the rating point.
double TopSpeed(const CHeatpumpData2& type) {
    return type.m_variableSpeed ? ShareFromPercent(type.m_speedMax) : 1;
}

/// °C to which `airFlow` l/s of exhaust air must be cooled to give `heat` W; none when -20 °C is not enough.
std::optional<double> ExhaustAirLeavingTemperature(double airFlow, double heat) {
    constexpr double kRoomTemperature = 20;  // °C
    constexpr double kDewPoint = 5;          // °C
    constexpr double kMoisture = 5.4;        // g/kg

    const double massFlow = airFlow * kNominalAirDensity / kLitresPerCubicMetre;  // kg/s
    const double dryHeat = massFlow * kAirSpecificHeat * (kRoomTemperature - kDewPoint);
    if (dryHeat > heat) return kRoomTemperature - heat / (massFlow * kAirSpecificHeat);

    Line temperatureByHeat{.x1 = dryHeat, .y1 = kDewPoint};
    for (const double temperature : {0, -5, -10, -15, -20}) {
        const double wetHeat = massFlow * ((kMoisture - SaturationMoisture(temperature)) * kLatentHeat +
                                           (kDewPoint - temperature) * kAirSpecificHeat);
        temperatureByHeat = {temperatureByHeat.x1, temperatureByHeat.y1, dryHeat + wetHeat, temperature};
        if (heat < temperatureByHeat.x1) return temperatureByHeat.At(heat);
    }
    return std::nullopt;
}

/// °C. Water leaves a condenser closer to the condensing temperature by exp(-rise / difference) than it entered.
double DesignCondensingTemperature(const CHeatpumpData2& type, double difference) {
    if (type.m_energySource == HeatSource::AirToAir) return type.m_warmSideTemperature + difference;
    const double rise = type.m_standard == RatingStandard::Rise5K ? 5 : 20;  // K
    const double approach = std::exp(-rise / difference);
    return (type.m_warmSideTemperature - approach * (type.m_warmSideTemperature - rise)) / (1 - approach);
}

/// False when the rating's exhaust air cannot give the heat.
bool SetDesignTemperatures(CHeatpumpData2& type) {
    const auto circuit = SourceCircuitOf(type);
    if (!circuit) return true;
    type.m_evaporatorOffset = circuit->offset;
    type.m_sourceTemperatureDrop = circuit->dropAtLoad;
    type.m_evaporatorTemperatureDifference = type.m_condenserTemperatureDifference = ExchangerDifference(type);

    if (type.m_energySource == HeatSource::ExhaustAir && !type.m_quotasGiven) {
        const auto leaving = ExhaustAirLeavingTemperature(type.m_designAirFlow, type.m_designSourceHeat);
        if (!leaving) return false;
        type.m_coldSideTemperature = *leaving;
    }
    const double difference = ExchangerDifference(type) / TopSpeed(type);
    type.m_designEvaporatingTemperature = type.m_coldSideTemperature - difference - circuit->ratingOffset;
    type.m_designCondensingTemperature = DesignCondensingTemperature(type, difference);
    return true;
}

/// The tables hold for the highest speed.
DesignPoint DesignPointOf(const CHeatpumpData2& type) {
    return {.evaporatingTemperature = type.m_designEvaporatingTemperature,
            .condensingTemperature = type.m_designCondensingTemperature,
            .condenserHeat = type.m_designHeatOutput * TopSpeed(type),
            .compressorPower = type.m_designPower * TopSpeed(type),
            .lowestEvaporatingTemperature =
                type.m_coldSideMinTemperature - type.m_evaporatorTemperatureDifference - type.m_evaporatorOffset,
            .highestCondensingTemperature = type.m_warmSideMaxTemperature + type.m_condenserTemperatureDifference};
}

void Store(const MachineTables& tables, CHeatpumpData2& type) {
    type.m_designRating = tables.rating;
    type.m_sourceAxis = tables.evaporating;
    type.m_sinkAxis = tables.condensing;
    type.m_condenserTable = tables.condenserHeat;
    type.m_evaporatorTable = tables.evaporatorHeat;
    type.m_compressorTable = tables.compressorPower;
    type.m_hotGasTable = tables.hotGasHeat;
    type.m_hotGasTemperatureTable = tables.hotGasTemperature;
}

bool IsInUse(const HeatPumps& plant, const CHeatpumpData2& type) {
    return (!type.m_name.empty() && type.m_name == plant.m_chosenHeatPumpName) ||
           FindByName(plant.m_heatPumpUnits, type.m_name);
}

/// Whether at some point of the tables the compressor uses more than the condenser gives, so that the source would
/// have to take heat in.
bool TakesHeatIntoTheSource(const MachineTables& tables) {
    for (int j = 0; j < tables.evaporating.m_count; ++j) {
        for (int i = 0; i < tables.condensing.m_count; ++i) {
            if (tables.evaporatorHeat[j][i] < 0) return true;
        }
    }
    return false;
}

bool FailDesign(CQEL02Data& model, const std::string& text) {
    model.m_heatPumpDesignMessages.push_back(text);
    model.AddMessage(text);
    return false;
}

}  // namespace

bool CQEL02Data::DesignHeatPump(CHeatpumpData2& type) {
    m_heatPumpDesignMessages.clear();
    SetDesignPowers(type);
    if (!SetDesignTemperatures(type)) {
        return FailDesign(*this, type.m_name +
                                     ": Evaporation temperature out of range. "
                                     "Too small air flow in relation to output effect.");
    }

    if (m_refrigerants.empty()) return FailDesign(*this, "Temperatures out of range");
    const CColdmediadata1* refrigerant = FindByName(m_refrigerants, type.m_media);
    if (!refrigerant) return Fail(MessageCode::TemperaturesOutOfRange, m_refrigerants.back().m_name);
    const DesignPoint design = DesignPointOf(type);
    if (!Covers(*refrigerant, design)) return Fail(MessageCode::TemperaturesOutOfRange, refrigerant->m_name);

    // An unfinished entry of the catalogue does no harm as long as nothing uses it. One that is used would give no
    // heat at all, which must not pass for a result.
    if (refrigerant->m_ratings.size() < 2) {
        return !IsInUse(*this, type) || FailDesign(*this, type.m_name + ": Its refrigerant " + refrigerant->m_name +
                                                              " has fewer than two efficiencies.");
    }
    const auto tables = BlendRatings(*refrigerant, design);
    if (!tables) return !IsInUse(*this, type) || FailDesign(*this, NoBlendMessage(type.m_name));
    if (TakesHeatIntoTheSource(*tables)) {
        return !IsInUse(*this, type) ||
               FailDesign(*this, type.m_name + ": Its compressor uses more than the heat it gives, a COP below 1.");
    }
    Store(*tables, type);
    type.m_condenserConductance = RatioOrZero(design.condenserHeat, type.m_condenserTemperatureDifference);
    return true;
}

}  // namespace qel

// Works out a dx cooling machine's performance tables from its refrigerant.
#include "model/project_model.h"
#include "model/rating/refrigerant_blend.h"
#include "numeric/interpolation.h"
#include "numeric/units.h"

namespace qel {
namespace {

/// A refrigerant with a single rating describes the machine itself.
void TakeTablesAsGiven(const CColdmediadata1& refrigerant, CCoolingequipmentData& machine) {
    // Set before the early return, so it is up to date even when the refrigerant has no rating and
    // the tables stay as they were.
    machine.m_auxiliaryPower =
        machine.m_includePumpsAndFans ? machine.m_circulationFanPower + machine.m_coldCarrierPumpPower : 0;
    if (refrigerant.m_ratings.empty()) return;

    const CColdmediadata2& rating = refrigerant.m_ratings.front();
    machine.m_axis1 = refrigerant.m_condenserAxis;
    machine.m_axis2 = refrigerant.m_evaporationAxis;
    // Rows follow the evaporation axis and columns the condenser axis.
    for (int j = 0; j < machine.m_axis2.m_count; ++j) {
        for (int i = 0; i < machine.m_axis1.m_count; ++i) {
            // The ratings are in kW, the machine's tables in W. With 10 kW at the condenser, 3 kW
            // at the compressor and 200 W of auxiliary power, the tables get 10200, 3000 and, as
            // their difference, 7200.
            machine.m_table1[j][i] = kWattsPerKilowatt * rating.m_condenserQ[j][i] + machine.m_auxiliaryPower;
            machine.m_table3[j][i] = kWattsPerKilowatt * rating.m_compressorQ[j][i];
            machine.m_table2[j][i] = machine.m_table1[j][i] - machine.m_table3[j][i];
        }
    }
}

// Must run before DesignPointOf and Store, which read the design values set here.
void SetDesignValues(CCoolingequipmentData& machine) {
    // 30000 W of cooling at a COP of 3 gives 10000 W. Without a valid, positive COP the rated
    // power given with the machine stands.
    if (machine.m_valid && machine.m_cop > 0) machine.m_ratedPower = machine.m_coolingOutput / machine.m_cop;
    machine.m_designPower = machine.m_ratedPower;
    if (machine.m_includePumpsAndFans) {
        // What remains is taken as the compressor's power. If pumps and fans use 1000 W of the
        // 10000, it is 9000 W, and the condenser heat below becomes 39000 W.
        machine.m_designPower -= machine.m_coldCarrierPumpPower + machine.m_circulationFanPower +
                                 machine.m_heatCarrierPumpPower + machine.m_condensorFanPower;
    }
    machine.m_designCoolingOutput = machine.m_coolingOutput;
    machine.m_designCondenserHeat = machine.m_designPower + machine.m_coolingOutput;
    // The refrigerant must be warmer than the warm side and colder than the cold side to pass heat
    // on: 35 °C with a difference of 5 condenses at 40 °C.
    machine.m_designCondensingTemperature = machine.m_warmSideTemperature + machine.m_condensorTemperatureDiff;
    machine.m_designEvaporatingTemperature = machine.m_coldSideTemperature - machine.m_evaporatorTemperatureDiff;
}

// The extremes use the same temperature differences as the design point, so Covers is given the
// machine's whole working range and not just its rated point.
DesignPoint DesignPointOf(const CCoolingequipmentData& machine) {
    return {.evaporatingTemperature = machine.m_designEvaporatingTemperature,
            .condensingTemperature = machine.m_designCondensingTemperature,
            .condenserHeat = machine.m_designCondenserHeat,
            .compressorPower = machine.m_designPower,
            .lowestEvaporatingTemperature = machine.m_coldSideMinTemperature - machine.m_evaporatorTemperatureDiff,
            .highestCondensingTemperature = machine.m_warmSideMaxTemperature + machine.m_condensorTemperatureDiff};
}

void Store(const MachineTables& tables, CCoolingequipmentData& machine) {
    machine.m_designRating = tables.rating;
    machine.m_axis1 = tables.condensing;
    machine.m_axis2 = tables.evaporating;
    machine.m_table1 = tables.condenserHeat;
    machine.m_table2 = tables.evaporatorHeat;
    machine.m_table3 = tables.compressorPower;
    machine.m_condenserConductance = RatioOrZero(machine.m_designCondenserHeat, machine.m_condensorTemperatureDiff);
}

void FailRating(CQEL02Data& model, const std::string& text) {
    model.m_coolingRatingMessages.push_back(text);
    model.AddMessage(text);
    model.m_noErrors = false;
}

void ReportOutOfRange(CQEL02Data& model, const CCoolingequipmentData& machine) {
    model.m_coolingRatingMessages.push_back(machine.m_name + ": Temperatures out of range");
    // In interactive mode an unsuitable machine that is not chosen only brings up a message; in
    // other modes it is always added as an error.
    if (model.m_mode == Mode::Interactive) {
        CoreSettings().m_messageBox(model.m_coolingRatingMessages.back(), Buttons::Ok);
        // Without its tables the chosen machine would quietly give no cooling.
        if (machine.m_name == model.m_chosenCoolingMachineName) model.m_noErrors = false;
    } else {
        model.AddError(MessageCode::TemperaturesOutOfRange, machine.m_media);
    }
}

}  // namespace

void CQEL02Data::RateCoolingEquipment(CCoolingequipmentData& machine) {
    // The messages describe only the machine rated last.
    m_coolingRatingMessages.clear();
    machine.m_variableSpeed = false;
    machine.m_table4 = machine.m_table5 = {};

    const CColdmediadata1* refrigerant = FindByName(m_refrigerants, machine.m_media);
    if (!refrigerant) {
        return FailRating(
            *this, "The cooling machine " + machine.m_name + " has the unknown refrigerant " + machine.m_media + '.');
    }
    // With more than one efficiency the tables depend on the machine's own design point and have
    // to be blended.
    if (refrigerant->m_efficiencyCount <= 1) return TakeTablesAsGiven(*refrigerant, machine);

    SetDesignValues(machine);
    const DesignPoint design = DesignPointOf(machine);
    // The count tested above is stored apart from the list of ratings, so the list's size is
    // checked as well.
    if (!Covers(*refrigerant, design) || refrigerant->m_ratings.size() < 2) return ReportOutOfRange(*this, machine);

    // An unfinished entry of the catalogue does no harm as long as it is not chosen.
    if (const auto tables = BlendRatings(*refrigerant, design)) {
        Store(*tables, machine);
    } else if (machine.m_name == m_chosenCoolingMachineName) {
        FailRating(*this, NoBlendMessage(machine.m_name));
    }
}

}  // namespace qel

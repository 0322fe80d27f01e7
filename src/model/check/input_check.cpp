/*
 * Runs the checks of a whole project in a fixed order and returns m_noErrors, which both entry
 * points set to true before the first check. Some checks also write to the model, so their order
 * matters: CheckPlacements gives the placements the exact names that the later wall and window
 * checks compare. CheckCentralSystems repeats just four of the checks and leaves the surface
 * coefficients as they are.
 */
#include "model/check/input_check.h"

#include <cmath>

#include "model/check/findings.h"

namespace qel {
namespace {

/// Degrees. A building that is turned further is described by other facades.
constexpr double kMaxRotation = 45;

void RestoreSurfaceDefaults(Building& building) {
    building.m_internalSurfaceCoefficient = building.m_internalSurfaceCoefficientNorm;
    building.m_externalSurfaceCoefficient = building.m_externalSurfaceCoefficientNorm;
    building.m_externalEmissivity = building.m_externalEmissivityDefault;
}

void CheckFormFactors(const Site& site, ErrorList& errors) {
    if (site.m_windFormFactors.size() == kWindFormFactorCount) return;
    const std::string text =
        Substitute("Invalid number of form factors:%d (should be:%d)",
                   {std::to_string(site.m_windFormFactors.size()), std::to_string(kWindFormFactorCount)});
    Report(errors, MessageCode::FormFactorCount, text, text);
}

void CheckAreaAndRotation(const Building& building, ErrorList& errors) {
    // Written as a negation so that a NaN is reported too, since every comparison with it is
    // false. The same holds for the rotation below, where exactly 45 and -45 pass.
    if (!(building.m_heatedArea > 0)) Report(errors, Resource::HeatedAreaNotPositive);
    if (!(std::abs(building.m_buildingRotation) <= kMaxRotation)) Report(errors, Resource::RotationOutOfRange);
}

void CheckClimate(CQEL02Data& model) {
    if (!model.m_climateLoaded) Report(model, Resource::ClimateMissing, model.m_climateName);
    if (model.m_countryCode == Country::Norway && !model.HasReferenceClimate()) {
        Report(model, MessageCode::ReferenceClimateMissing, "Klimafilen REF_NS3031 mangler.");
    }
}

}  // namespace

bool CQEL02Data::CheckInput() {
    m_noErrors = true;
    // Comes before the checks, so that they see the values that will be used; XML input keeps its
    // own.
    if (!m_xmlInput) RestoreSurfaceDefaults(*this);

    // Hosts get the findings in this order.
    ErrorList& errors = *this;
    CheckFormFactors(*this, errors);
    CheckPlacements(*this, errors);
    CheckWindows(*this, errors);
    CheckMaterials(*this, errors);
    CheckHeatPumpsAndCoolingMachines(*this);
    CheckVentilationUnits(*this, *this, errors);
    CheckOperationSchedule(*this, errors);
    CheckAreaAndRotation(*this, errors);
    CheckSolarCollectors(*this, errors);
    CheckShadings(*this, *this, errors);
    CheckPlacedWalls(*this, errors);
    CheckClimate(*this);
    CheckCoolingValues(*this, errors);
    CheckSigns(*this, errors);
    return m_noErrors;
}

bool CQEL02Data::CheckCentralSystems() {
    m_noErrors = true;
    ErrorList& errors = *this;
    CheckHeatPumpsAndCoolingMachines(*this);
    CheckSolarCollectors(*this, errors);
    CheckCoolingValues(*this, errors);
    CheckSigns(*this, errors);
    return m_noErrors;
}

}  // namespace qel

/*
 * Takes a model from its input data to the state in which the first hour can be calculated.
 * Climate and schedules come first, then the envelope and the systems, and last the yearly
 * averages and the starting temperatures. The order matters, since the later steps read what the
 * earlier ones have left in the members. A step that reports failure ends the set-up with false.
 */
#include <algorithm>
#include <ctime>

#include "engine/workspace.h"
#include "numeric/air_balance.h"
#include "numeric/moist_air.h"
#include "numeric/units.h"
#include "platform/clock.h"

namespace qel {
namespace {

/// The masses' temperatures when heat flows steadily between the outdoor air, by way of the room, and the far sides
/// of the opaque parts.
ZoneTemperatures SteadyMasses(const Envelope& envelope, double internalCoefficient, const ZoneLoads& loads) {
    constexpr double kRoughAirHeatCapacity = 0.33;  // W per (m³/h · K)
    constexpr double kNoConductance = 1e-30;        // W/K
    const ZoneNetwork& network = envelope.m_network;
    // The floor keeps the division below finite when there is neither window conductance nor
    // outflow; both masses then end up close to the far side's temperature.
    const double airPath = std::max(loads.windowConductance + loads.outflow * kRoughAirHeatCapacity, kNoConductance);
    const double toInner =
        1 / airPath + RatioOrZero(1, internalCoefficient * envelope.m_internalArea) + network.m_wallResistance1;
    const double toOuter = toInner + network.m_wallResistance2;
    // The temperature changes in proportion to the resistance passed. With 0 °C outdoors, 10 °C on
    // the far side, and resistances of 2 to the inner mass, 2 between the masses and 1 beyond, the
    // inner mass gets 4 °C and the outer 8 °C.
    const Line profile{0, loads.outdoorTemperature, toOuter + network.m_externalResistance,
                       loads.equivalentOutdoorTemperature};
    return {.inner = profile.At(toInner), .outer = profile.At(toOuter)};
}

/// Norwegian rules prescribe the catalogue's climate. Where the search fails, and says so, the project's own serves.
bool TakePrescribedClimate(CQEL02Data& model) {
    // Noted before ReadClimate, so that the answer is about the state ahead of the search.
    const bool hasOwnClimate = model.m_climateLoaded;
    return model.ReadClimate({}) || hasOwnClimate || model.Fail(MessageCode::ClimateMissing, model.m_climateName);
}

}  // namespace

bool CBerakning::SetUp() {
    CQEL02Data& model = *m_model;
    if (model.m_countryCode == Country::Norway && !TakePrescribedClimate(model)) return false;

    model.DeleteCalcObjects();
    // Assigns only the CalculationSummary part of the model and leaves the rest. Results that
    // belong to that part must be written after this line.
    static_cast<CalculationSummary&>(model) = {};
    const std::time_t now = std::time(nullptr);
    model.m_calcDate = FormatDate(now);
    model.m_calcTime = FormatTime(now);
    model.DeriveClimateValues();
    m_operation.ExpandOperationSchedule(model);

    std::optional<Envelope> envelope = BuildEnvelope(model, m_masterModel);
    if (!envelope || !PrepareSystems()) return false;
    // Moved in only when both steps have succeeded, and before the heat layers and the sun are
    // given m_envelope.
    m_envelope = std::move(*envelope);
    m_heatLayers.PrepareHeatLayers(m_envelope);
    m_sun = std::make_unique<SolarGains>(model, m_masterModel, m_envelope);

    SummariseSchedules();
    model.m_calcPrepared = true;
    return SetStartState();
}

bool CBerakning::PrepareSystems() {
    CQEL02Data& model = *m_model;
    for (const CVentAggrData7& unit : model.m_ventilationUnits) {
        if (unit.m_controlIndex < 0 || unit.m_controlIndex >= std::ssize(model.m_ventilationControls)) {
            return model.Fail(MessageCode::FreeText, "The ventilation unit " + unit.m_name + " has no control");
        }
        // Points into the model's vector, so m_ventilationControls must not grow or be replaced
        // while the units are in use.
        m_units.emplace_back().m_control = &model.m_ventilationControls[unit.m_controlIndex];
    }
    m_trialUnits = m_units;
    m_ventilationSchedules.ExpandVentilationSchedules(model, m_masterModel);

    if (!model.m_solarCollectorName.empty()) m_collector.emplace(model);
    const CCoolingequipmentData* machine = FindByName(model.m_coolingMachines, model.m_chosenCoolingMachineName);
    if (model.m_coolerType == CoolerType::Dx && machine) m_dxMachine = std::make_unique<DxMachine>(*machine, model);
    return true;
}

void CBerakning::SummariseSchedules() {
    CQEL02Data& model = *m_model;
    const int hours = model.HoursInYear();
    double minTemperature = 0, processes = 0, person = 0;
    for (int i = 0; i < hours; ++i) {
        const OperatingLoads& loads = m_operation.At(i);
        minTemperature += loads.minTemperature;
        processes += loads.AllProcesses();
        person += loads.person;
    }
    const double exhaustFlow = m_ventilationSchedules.m_meanExhaustedFlow;
    model.m_yearMean1 = minTemperature / hours;
    model.m_yearMean2 = RatioOrZero(processes / hours, model.m_heatedArea);
    model.m_yearMean3 = RatioOrZero(person / hours, model.m_heatedArea);
    model.m_yearMeanPerArea = RatioOrZero(exhaustFlow, m_ventilationSchedules.m_airFlowUnitFactor);

    // Variant 0 uses slots 0 and 2, and any other variant slots 1 and 3, for the area and the
    // exhaust flow.
    const int variant = model.m_summaryVariant == 0 ? 0 : 1;
    model.m_yearSummaryPair[variant] = model.m_heatedArea;
    model.m_yearSummaryPair[variant + 2] = exhaustFlow / kLitresPerSecond;
    model.m_calcHeatedArea = model.m_heatedArea;
    model.m_calcBuildingVolume = model.m_buildingVolume;
    model.m_calcValue3 = model.m_genericInt7 == 0 ? model.m_heatedArea : 0;
    model.m_calcValue5 = m_ventilationSchedules.m_totals.front().exhaustAirToHeatPump;
}

bool CBerakning::SetStartState() {
    CQEL02Data& model = *m_model;
    m_leakage.CollectSurfaceClasses(m_envelope, &Window::m_leakageBase);

    // An envelope whose leaks cannot be balanced on a still day at the design temperature is beyond calculating.
    constexpr double kColdestDesignDay = -100;  // °C
    const CurrentHour designDay{.m_outdoorTemperature = std::max(model.m_designHeatingMin, kColdestDesignDay)};
    if (!m_leakage.Balance(model, designDay, model.m_genericTemperature1, 0, 0)) {
        return model.FailWithText(model.ResourceText(Resource::AirBalanceFailed), MessageCode::AirBalanceFailed);
    }
    // Read before the next Balance, so that it is the pressure of the design day.
    model.m_calcValue2 = m_leakage.ZonePressure();

    m_now = HourOf(model, 1, 1);
    const OperatingLoads& loads = m_operation.At(0);
    // The outdoor temperature held within the set points: with 20 and 25 °C, -5 gives 20 and 30
    // gives 25. In an hour without loads both are 0, and so is the room.
    const double room = std::min(std::max(m_now.m_outdoorTemperature, loads.minTemperature), loads.maxTemperature);
    const MechanicalFlows& flows = m_ventilationSchedules.m_totals.front().outdoorFlows;
    // Unlike the design day, a first hour that cannot be balanced is no failure: it starts with
    // default flows.
    m_zoneFlows = m_leakage.Balance(model, m_now, room, flows.supply, flows.exhaust).value_or(ZoneFlows{});
    m_sun->SunAndSkyHour(m_now);
    m_outside = m_sun->SurfaceBoundaryTemperatures();

    m_temperatures = SteadyMasses(m_envelope, model.m_internalSurfaceCoefficient, Loads(&Window::m_uValue));
    // Set after SteadyMasses, whose result replaces the whole struct and does not fill in the
    // room.
    m_temperatures.room = room;
    m_roomMoisture = m_now.m_outdoorMoisture;
    m_airHeatCapacity = AirHeatCapacity(model.m_airPressure, room);
    return true;
}

}  // namespace qel

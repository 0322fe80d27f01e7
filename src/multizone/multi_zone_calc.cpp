/*
 * Solves zones that depend on each other's temperatures by repetition. Run sets up the models,
 * calculates each zone once without power limits for starting temperatures, and then repeats
 * rounds until the border flows agree. A round freezes the zones' temperature and moisture series,
 * lets any central plants supply the unlimited demand, and recalculates each zone with its own
 * limits and that supply. The models live in the master, while the zone, plant and border lists
 * live here, and one index serves for both. A step that returns false ends the run.
 */
#include "multizone/multi_zone_calc.h"

#include <algorithm>
#include <utility>

#include "engine/plant/central_plant.h"
#include "multizone/blocks.h"
#include "multizone/result_sums.h"
#include "numeric/interpolation.h"
#include "platform/message_box.h"
#include "platform/numbers.h"

namespace qel {
namespace {

/// The zones agree when no border's deviation reaches this.
constexpr double kAgreedDeviation = 0.01;

/// A round's demand counts for less and less, and after this many rounds for nothing, so that the shares come to rest.
constexpr int kBlendSteps = 10;

constexpr double kMaxHeaterPumpQuota = 100;  // %

constexpr std::string_view kIterating = "Iterative calculation";
constexpr std::string_view kFindingDemand = "Zone energy demand";

struct SupplyPhase {
    Service service;
    std::string_view message;
    void (*supply)(const SupplyNetwork&);
};

// The order of the table is the order of supply. SupplyFromCentrals finishes one service for all
// plants before it starts on the next.
constexpr SupplyPhase kSupplyPhases[] = {
    {kSolarService, "Calculating solar collectors", SupplySolarHeat},
    {kHeatPumpService, "Calculating central heat pumps", SupplyHeatPumpHeat},
    {kHeatingService, "Calculating central heating supply", SupplyHeating},
    {kCoolingService, "Calculating central cooling supply", SupplyCooling},
};

// At step 0 nothing old is kept, so what the vector held before has no effect. At step 4 an
// earlier 1000 W and a new 500 W give 0.4 * 1000 + 0.6 * 500 = 700 W. From step 10 on the series
// stays as it is. Hot water is not blended but follows the newest calculation until then.
void BlendDemand(std::vector<ZoneDemand>& blended, const std::vector<CEnergiResultat>& hours, int blendStep) {
    if (blendStep >= kBlendSteps) return;
    const double kept = static_cast<double>(blendStep) / kBlendSteps;
    blended.resize(hours.size());
    for (size_t hour = 0; hour < hours.size(); ++hour) {
        const ZoneDemand now = DemandOf(hours[hour]);
        blended[hour] = {.heating = Lerp(now.heating, blended[hour].heating, kept),
                         .hotWater = now.hotWater,
                         .cooling = Lerp(now.cooling, blended[hour].cooling, kept)};
    }
}

/// Each zone was calculated against the temperature that the other had at the start of the round.
std::vector<BorderFlow> HourlyFlows(const CBorderData& border, const CQEL02Data& master) {
    // These are the series that UpdateNeighbourSeries stored at the start of the round. The zones'
    // own series have been overwritten since, and the difference between the two is what the
    // comparison rests on.
    const HourlySeries& earlierA = master.m_neighbourTemperatures[border.m_zoneIndexA];
    const HourlySeries& earlierB = master.m_neighbourTemperatures[border.m_zoneIndexB];
    const HourlySeries& nowA = master.m_zoneModels[border.m_zoneIndexA]->m_zoneTemperatureSeries;
    const HourlySeries& nowB = master.m_zoneModels[border.m_zoneIndexB]->m_zoneTemperatureSeries;
    const int first = HourIndex(master.m_firstDay, 1);
    const int last = HourIndex(master.m_lastDay, kHoursPerDay);

    std::vector<BorderFlow> flows;
    flows.reserve(last - first + 1);
    for (int i = first; i <= last; ++i) {
        // Both values count heat from B to A as positive, so they are equal once the temperatures
        // stop changing. With a conductance of 10, A steady at 20 and B going from 22 to 21, A's
        // side gives 10 * (22 - 20) = 20 and B's side 10 * (21 - 20) = 10.
        flows.push_back(
            {border.m_conductance * (earlierB[i] - nowA[i]), border.m_conductance * (nowB[i] - earlierA[i])});
    }
    return flows;
}

bool CheckAllResults(CQEL02Data& master) {
    const auto finite = [&](const auto& model) { return CheckResults(*model, master); };
    return std::ranges::all_of(master.m_zoneModels, finite) && std::ranges::all_of(master.m_centralModels, finite) &&
           finite(&master);
}

}  // namespace

void CMultiZoneCalc::AddMasterLayout() {
    for (const CZoneDataX& central : m_masterModel.m_centralDescriptors) AddCentral(central);
    for (const CZoneDataX& zone : m_masterModel.m_zoneDescriptors) AddZone(zone);
    for (const CBorderData& border : m_masterModel.m_borders) AddBorder(border);
}

// The order is binding: the borders need the zones' indices, the customer lists need the resolved
// links, and the climate check needs the customer lists. The block lists are emptied only on
// success.
bool CMultiZoneCalc::Run() {
    m_masterModel.m_isMultiZoneMaster = true;
    m_masterModel.m_zoneModels.clear();
    m_masterModel.m_centralModels.clear();
    if (!ReadZones() || !ReadCentrals() || !ResolveBorders() || !SettleYear()) return false;
    if (!BuildBorders() || !CheckBlocks()) return false;
    ShareSettings();
    ResolveCentralLinks();
    SortPriorityLevels();
    if (!CheckPlantClimates() || !CalculateFirstPass() || !IterateUntilAgreement() || !Complete()) return false;
    ClearLists();
    return true;
}

// Leaves each zone with a temperature series for the first round to copy. All zones are calculated
// against the series their models held before this pass.
bool CMultiZoneCalc::CalculateFirstPass() {
    ReportProgress({.message = kIterating});
    UpdateNeighbourSeries();
    for (int zone = 0; zone < ZoneCount(); ++zone) {
        ReportProgress({.message = kFindingDemand, .number = zone + 1});
        if (!CalculateZoneUnlimited(zone)) return false;
    }
    return true;
}

// After a retry the step begins at 0 again, so the demand is blended afresh, while the round
// number runs on. With 20 iterations the first round after a retry is number 21 with step 0. The
// result is false only when a calculation fails or the run is given up.
bool CMultiZoneCalc::IterateUntilAgreement() {
    m_borderFlowEstimates.assign(m_borders.size(), {});
    m_round = 0;
    do {
        for (int step = 0; step < m_maxIterations; ++step) {
            if (!CalculateRound(step)) return false;
            if (m_maxDeviation < kAgreedDeviation) return true;
        }
    } while (GoOnWithoutAgreement());
    return false;
}

bool CMultiZoneCalc::CalculateRound(int blendStep) {
    ++m_round;
    // Done once for the whole round, so that no zone sees a neighbour's newer temperatures and the
    // order of the zones does not matter. The copy also outlasts the demand pass below, which
    // overwrites the zones' own series.
    UpdateNeighbourSeries();
    if (!m_centrals.empty()) {
        // The plants work from the hour records of this unlimited pass. They must have finished
        // before the loop below calculates the zones again and replaces those records.
        if (!CalculateDemands(blendStep)) return false;
        SupplyFromCentrals();
    }
    for (int zone = 0; zone < ZoneCount(); ++zone) {
        if (!CalculateZone(zone)) return false;
        ReportProgress({.message = kIterating, .zoneModel = &ZoneModel(zone), .round = m_round, .number = zone + 1});
    }
    m_maxDeviation = LargestBorderDeviation();
    ReportProgress({.message = kIterating, .round = m_round, .deviation = m_maxDeviation});
    return true;
}

bool CMultiZoneCalc::CalculateDemands(int blendStep) {
    for (int zone = 0; zone < ZoneCount(); ++zone) {
        CQEL02Data& model = ZoneModel(zone);
        // Last round's supply is removed first, as the demand has to be the zone's whole need and
        // not what remains after the plants' share. The vector covers a full year whatever the
        // period.
        model.m_centralSupply.assign(kMaxHoursPerYear, {});
        ReportProgress({.message = kFindingDemand, .zoneModel = &model, .round = m_round, .number = zone + 1});
        if (!CalculateZoneUnlimited(zone)) return false;
        BlendDemand(m_zones[zone].m_hourlySeries, model.m_hourResults, blendStep);
    }
    return true;
}

// The messages are written whether or not the calculation succeeds, so that the cause of a failure
// is kept.
bool CMultiZoneCalc::CalculateZone(int zone) {
    CQEL02Data& model = ZoneModel(zone);
    const bool calculated =
        m_engine.Calculate(m_masterModel.m_firstDay, m_masterModel.m_lastDay, model, &m_masterModel);
    WriteMessages(model);
    return calculated || FailRun("Error in calculation in " + DescribeBlock(m_zones[zone]));
}

// The limits are switched off for this one calculation and put back before the result is returned,
// so a failed calculation leaves the model's settings unchanged too.
bool CMultiZoneCalc::CalculateZoneUnlimited(int zone) {
    CQEL02Data& model = ZoneModel(zone);
    const bool heaterLimited = std::exchange(model.m_heaterConstrainPower, false);
    const bool coolerLimited = std::exchange(model.m_coolerConstrainPower, false);
    const bool calculated = CalculateZone(zone);
    model.m_heaterConstrainPower = heaterLimited;
    model.m_coolerConstrainPower = coolerLimited;
    return calculated;
}

void CMultiZoneCalc::UpdateNeighbourSeries() {
    m_masterModel.m_neighbourTemperatures.resize(m_zones.size());
    m_masterModel.m_neighbourTemperatures2.resize(m_zones.size());
    for (int zone = 0; zone < ZoneCount(); ++zone) {
        m_masterModel.m_neighbourTemperatures[zone] = ZoneModel(zone).m_zoneTemperatureSeries;
        m_masterModel.m_neighbourTemperatures2[zone] = ZoneModel(zone).m_zoneRoomMoistureSeries;
    }
}

void CMultiZoneCalc::SupplyFromCentrals() {
    for (const auto& plant : m_masterModel.m_centralModels) {
        plant->m_heaterPumpQuota = std::min(plant->m_heaterPumpQuota, kMaxHeaterPumpQuota);
    }
    for (const SupplyPhase& phase : kSupplyPhases) {
        for (int central = 0; central < CentralCount(); ++central) {
            CQEL02Data& plant = CentralModel(central);
            // A plant that cannot cool is passed over even if zones are linked to its cooling.
            if (phase.service == kCoolingService && !CanCoolCentrally(plant)) continue;
            ReportProgress({.message = phase.message, .round = m_round, .number = central + 1});
            const std::vector<Customer>& customers = m_centrals[central].m_customers[phase.service];
            // The supply functions require at least one customer, so an empty list is not handed
            // on.
            if (!customers.empty()) phase.supply({plant, customers, m_masterModel.m_firstDay});
        }
    }
}

// Without borders the result is 0, which is below the limit, so such a run ends after its first
// round.
double CMultiZoneCalc::LargestBorderDeviation() {
    double largest = 0;
    for (size_t i = 0; i < m_borders.size(); ++i) {
        largest = std::max(largest, m_borderFlowEstimates[i].Deviation(HourlyFlows(m_borders[i], m_masterModel)));
    }
    return largest;
}

// Only the interactive mode can go on. A retry there allows another full set of m_maxIterations
// rounds, and any other answer ends the run.
bool CMultiZoneCalc::GoOnWithoutAgreement() {
    if (m_masterModel.m_mode != Mode::Interactive) return m_masterModel.Fail(MessageCode::NoAgreement);
    const std::string question = m_masterModel.ResourceText(Resource::NoAgreement, {FormatInt(m_round)});
    return CoreSettings().m_messageBox(question, Buttons::RetryCancel) == Answer::Retry;
}

// The zones' period results and costs come first, because SumZoneResults adds up the finished
// zones. The plants are summed while their customer lists still exist, as ClearLists removes them
// afterwards. The check comes last but for the result file, so that results that fail it are not
// written.
bool CMultiZoneCalc::Complete() {
    for (const auto& model : m_masterModel.m_zoneModels) {
        model->BuildPeriodResults();
        model->CalculateCosts();
    }
    for (int central = 0; central < CentralCount(); ++central) {
        SumCentralResults(CentralModel(central), m_centrals[central].m_customers, m_masterModel);
    }
    for (const auto& model : m_masterModel.m_zoneModels) {
        ReportProgress({.message = kIterating,
                        .zoneModel = model.get(),
                        .round = m_round,
                        .deviation = m_maxDeviation,
                        .completed = true});
    }
    SumZoneResults(m_masterModel);
    if (!CheckAllResults(m_masterModel)) return false;

    // In the core mode every kind of run ends by writing this file.
    if (!m_masterModel.IsCoreMode()) WriteResultFile(m_masterModel, m_masterModel);
    return true;
}

// The zones and plants go together, since the plants' customer lists point into the zone list.
void CMultiZoneCalc::ClearLists() {
    m_zones.clear();
    m_centrals.clear();
    m_borders.clear();
    m_borderFlowEstimates.clear();
}

void CMultiZoneCalc::ReportProgress(const MultiZoneProgress& progress) const {
    if (m_progressCallback) m_progressCallback(progress);
}

// In the interactive mode the text is only added to the messages, and the first operand already
// makes the result false. In the other modes it is also recorded as an error.
bool CMultiZoneCalc::FailRun(const std::string& text) {
    m_masterModel.m_messages.push_back(text);
    return m_masterModel.m_mode != Mode::Interactive && m_masterModel.Fail(MessageCode::FreeText, text);
}

}  // namespace qel

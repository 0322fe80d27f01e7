// The set-up of a coupled run: a checked model for each block, with the borders built into the zones.
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <set>

#include "multizone/blocks.h"
#include "multizone/catalogue_copy.h"
#include "multizone/multi_zone_calc.h"
#include "numeric/units.h"

namespace qel {
namespace {

using Models = std::vector<std::unique_ptr<CQEL02Data>>;

// Each model has its own allocation, so the returned reference stays valid while the list grows.
// The mode and catalogue folder are set before the caller reads anything into the model.
CQEL02Data& AppendModel(Models& models, const CQEL02Data& master) {
    CQEL02Data& model = *models.emplace_back(std::make_unique<CQEL02Data>());
    model.m_mode = master.m_mode;
    model.m_catalogFolder = master.m_catalogFolder;
    return model;
}

std::string ErrorInBlock(const CZoneDataX& block) {
    return "Error in " + DescribeBlock(block);
}

/// A packed project file does not carry these.
void ReadCatalogues(const Models& models) {
    for (const auto& model : models) {
        model->CreateDefaultFormFactors();
        model->ReadWindFormFactors();
        model->ReadColdMediaCatalogue();
    }
}

}  // namespace

// Appends one model for each zone in list order, so that one index serves for both the block and
// its model. Run must have emptied the model list first. Outside the core mode a project is only
// loaded here, and its check waits for CheckBlocks. In the core mode the block is checked at once.
bool CMultiZoneCalc::ReadZones() {
    for (int zone = 0; zone < ZoneCount(); ++zone) {
        ReportProgress({.message = "Reading zonedata files", .number = zone});
        const CZoneDataX& block = m_zones[zone];
        CQEL02Data& model = AppendModel(m_masterModel.m_zoneModels, m_masterModel);
        if (!m_masterModel.IsCoreMode()) {
            if (!model.LoadProject(block.m_inputFile)) return FailRun(ErrorInBlock(block));
            continue;
        }
        // A block that cannot be read is not checked. The messages are written before the result
        // is tested, so that a failed zone still reports its causes.
        const bool valid = ReadBlock(block.m_inputFile, model) && CheckCoupledZone(model);
        WriteMessages(model);
        if (!valid) return m_masterModel.Fail(MessageCode::FileFailed, block.m_inputFile);
        MergeConstructions(model, m_masterModel);
    }
    return true;
}

// Works as ReadZones does, but a plant is held to the check of central systems, and its
// constructions are not merged into the master.
bool CMultiZoneCalc::ReadCentrals() {
    for (int central = 0; central < CentralCount(); ++central) {
        ReportProgress({.message = "Reading supply central files", .number = central});
        const std::string& inputFile = m_centrals[central].m_inputFile;
        CQEL02Data& model = AppendModel(m_masterModel.m_centralModels, m_masterModel);
        if (!m_masterModel.IsCoreMode()) {
            if (!model.LoadProject(inputFile)) return FailRun("Error in file " + inputFile);
            continue;
        }
        const bool valid = ReadBlock(inputFile, model) && model.CheckCentralSystems();
        WriteMessages(model);
        if (!valid) return m_masterModel.Fail(MessageCode::FileFailed, inputFile);
    }
    return true;
}

// Turns the zone names of each border into indices. BuildBorders uses these as subscripts without
// a test of its own, so it may run only after this has succeeded. The search ends at the first
// unknown name, and the borders after it stay unresolved.
bool CMultiZoneCalc::ResolveBorders() {
    const auto resolve = [this](const std::string& name, int& zone) {
        zone = IndexOf(m_zones, FindLastByName(m_zones, name));
        if (zone != kNoIndex) return true;
        const std::string text = "Zone name " + name + " does not exist.";
        ReportProgress({.message = text});
        return FailRun(text);
    };
    return std::ranges::all_of(m_borders, [&](CBorderData& border) {
        return resolve(border.m_blockA, border.m_zoneIndexA) && resolve(border.m_blockB, border.m_zoneIndexB);
    });
}

// The set keeps each day count once, in rising order, so more than one element means that the
// models disagree. With counts of 366 and 365 the core mode fails, while the other modes go on
// with the first element, 365. Without any models the master's own count is used.
bool CMultiZoneCalc::SettleYear() {
    std::set<int> dayCounts;
    for (const auto& model : m_masterModel.m_zoneModels) dayCounts.insert(model->DaysInYear());
    for (const auto& model : m_masterModel.m_centralModels) dayCounts.insert(model->DaysInYear());
    if (dayCounts.size() > 1 && m_masterModel.IsCoreMode()) {
        m_masterModel.AddError(MessageCode::ClimateYearsDiffer);
        return FailRun("Number of climate days are different in different zones");
    }
    return SettlePeriod(m_masterModel, dayCounts.empty() ? m_masterModel.DaysInYear() : *dayCounts.begin());
}

// The order matters: the borders are placed first, then the catalogues are copied if that is asked
// for, and only then are the conductances worked out, because they depend on materials that the
// copying may replace.
bool CMultiZoneCalc::BuildBorders() {
    ReportProgress({.message = "Coping building parts from master to zones"});
    std::vector<BorderBuilder> builders;
    builders.reserve(m_zones.size());
    for (const auto& model : m_masterModel.m_zoneModels) builders.emplace_back(m_masterModel, *model);
    for (const CBorderData& border : m_borders) {
        // Each border is placed twice, once from either side. A border between zones 0 and 2 goes
        // to builder 0 as side A with neighbour 2, and to builder 2 as side B with neighbour 0.
        builders[border.m_zoneIndexA].Place(border, BorderBuilder::Side::A, border.m_zoneIndexB);
        builders[border.m_zoneIndexB].Place(border, BorderBuilder::Side::B, border.m_zoneIndexA);
    }

    if (m_copyCatalogues) {
        ReportProgress({.message = "Copying catalog data from master to zones"});
        for (const auto& model : m_masterModel.m_zoneModels) CopyCatalogues(m_masterModel, *model);
    }
    // The materials of zone 0 serve for all borders. That zone exists whenever this loop has work,
    // since ResolveBorders has found a zone for both sides of each border.
    for (CBorderData& border : m_borders) {
        border.m_conductance = BorderConductance(border, m_masterModel.m_wallParts, ZoneModel(0).m_materials);
    }
    return CheckAirShares();
}

// Both tests are needed. Shares of 60 and 50 fail the first, with a sum of 110. Shares of 120 and
// -30 add up to 90 and pass it, but the second stops the negative one. A sum of exactly 100 is
// accepted, and so is a zone without such sources.
bool CMultiZoneCalc::CheckAirShares() {
    for (const auto& model : m_masterModel.m_zoneModels) {
        const std::vector<AirSource>& sources = model->m_borderSupplyAirShares;
        const auto sum = [](double total, const AirSource& source) { return total + source.share; };
        if (std::accumulate(sources.begin(), sources.end(), 0.0, sum) > kWholePercent) {
            if (!m_masterModel.IsCoreMode()) return FailRun("Sum of air parts is more than 100");
            return m_masterModel.Fail(MessageCode::AirSharesAbove100, model->m_projectPath);
        }
        if (std::ranges::any_of(sources, [](const AirSource& source) { return source.share < 0; })) {
            return FailRun("A border gives a negative share of supply air to " + model->m_projectPath);
        }
    }
    return true;
}

// Runs after BuildBorders, so that each zone is checked with its borders in place. In the core
// mode this is therefore a second check of the zones. It goes on after most failures to collect
// the errors of all blocks in one run, but an unknown construction ends it at once.
bool CMultiZoneCalc::CheckBlocks() {
    ReportProgress({.message = "Check input data in zones"});
    if (!m_masterModel.IsCoreMode()) {
        ReadCatalogues(m_masterModel.m_zoneModels);
        ReadCatalogues(m_masterModel.m_centralModels);
    }

    bool valid = true;
    for (int zone = 0; zone < ZoneCount(); ++zone) {
        CQEL02Data& model = ZoneModel(zone);
        if (CheckCoupledZone(model)) continue;
        WriteMessages(model);
        if (model.HasError(MessageCode::UnknownConstruction)) {
            return m_masterModel.Fail(MessageCode::UnknownBorderConstruction);
        }
        // Fail gives false, and nothing sets the flag back to true, so one bad zone fails the
        // whole check although the loop continues.
        valid = m_masterModel.Fail(MessageCode::FreeText, ErrorInBlock(m_zones[zone]));
        if (!m_masterModel.IsCoreMode()) {
            std::vector<std::string>& texts = m_masterModel.m_messages;
            // The zone's name goes in ahead of its messages, so that a reader of the master's list
            // can tell which zone they belong to.
            texts.push_back(m_zones[zone].m_name);
            texts.insert(texts.end(), model.m_messages.begin(), model.m_messages.end());
        }
    }
    for (int central = 0; central < CentralCount(); ++central) {
        if (CentralModel(central).CheckCentralSystems()) continue;
        WriteMessages(CentralModel(central));
        valid = FailRun(ErrorInBlock(m_centrals[central]));
    }
    return valid;
}

/// The zones' hour records are read by central plants, hourly result files and, outside the core mode, tariffs.
bool CMultiZoneCalc::NeedsAllHours() const {
    const auto writesHours = [](const auto& model) { return model->WritesHours(); };
    return !m_centrals.empty() || !m_masterModel.IsCoreMode() || m_masterModel.WritesHours() ||
           std::ranges::any_of(m_masterModel.m_zoneModels, writesHours);
}

// Needs the models of all zones, since each of them receives a value from every other one.
void CMultiZoneCalc::ShareSettings() {
    const StoredValues& master = m_masterModel;
    const bool keepAllHours = NeedsAllHours();
    for (const auto& model : m_masterModel.m_zoneModels) {
        model->m_keepAllHours = keepAllHours;
        model->m_genericInts4 = master.m_genericInts4;
        model->m_genericInt10 = master.m_genericInt10;
        model->m_genericInt11 = master.m_genericInt11;
        model->m_genericInt12 = master.m_genericInt12;
        // The vector may grow but never shrinks. With three zones, a vector of five elements keeps
        // its last two as they were, and a shorter one is extended to three.
        model->m_doubleVector1.resize(std::max(model->m_doubleVector1.size(), m_zones.size()));
        for (int zone = 0; zone < ZoneCount(); ++zone) {
            model->m_doubleVector1[zone] = ZoneModel(zone).m_genericTemperature1;
        }
    }
}

// Must run before SortPriorityLevels, which goes by the index. A link with an empty or unknown
// name keeps the index it had.
void CMultiZoneCalc::ResolveCentralLinks() {
    for (CZoneVectorData& zone : m_zones) {
        for (CentralLink& link : zone.m_links) {
            const Central* central = link.m_central.empty() ? nullptr : FindByName(m_centrals, link.m_central);
            if (central) link.m_centralIndex = IndexOf(m_centrals, central);
        }
    }
}

// The customers hold pointers to the blocks in m_zones and to the zone models. Neither list may
// therefore be changed until the run is over, as adding a zone could move the blocks.
void CMultiZoneCalc::SortPriorityLevels() {
    if (m_centrals.empty()) return;
    ReportProgress({.message = "Sort priority levels"});
    // Emptied first, so that a repeated call does not enter a zone twice.
    for (Central& central : m_centrals) central.m_customers = {};

    for (int zone = 0; zone < ZoneCount(); ++zone) {
        const CZoneVectorData& block = m_zones[zone];
        CQEL02Data& model = ZoneModel(zone);
        model.m_zoneModeFlag = true;
        for (int service = 0; service < kServiceCount; ++service) {
            const CentralLink& link = block.m_links[service];
            // In the interactive mode one flag of the block decides for all its services. In the
            // other modes each link has its own.
            model.m_zoneLocalFlags[service] =
                m_masterModel.m_mode == Mode::Interactive ? block.m_blockFlag : link.m_centralFirst;
            // A link without a plant has an index outside this range and adds no customer.
            if (link.m_centralIndex >= 0 && link.m_centralIndex < CentralCount()) {
                m_centrals[link.m_centralIndex].m_customers[service].push_back({&block, &model, link.m_priority});
            }
        }
    }
    for (Central& central : m_centrals) {
        for (auto& customers : central.m_customers) {
            // The highest number comes first, and a stable sort keeps zones of equal priority in
            // zone order. Priorities 1, 3 and 3 for zones 0, 1 and 2 give the order 1, 2, 0.
            std::ranges::stable_sort(customers, std::greater{}, &Customer::priority);
        }
    }
}

/// The check of a plant's systems does not ask for a climate, as a plain heater or cooler works without one.
bool CMultiZoneCalc::CheckPlantClimates() {
    for (int central = 0; central < CentralCount(); ++central) {
        CQEL02Data& plant = CentralModel(central);
        const auto serves = [&](Service service) { return !m_centrals[central].m_customers[service].empty(); };
        // Equipment counts only when somebody takes its service, so a plant with a solar collector
        // but no solar customers passes without a climate. This is why the customer lists must be
        // filled first.
        const bool needsWeather = (serves(kSolarService) && !plant.m_solarCollectorName.empty()) ||
                                  (serves(kHeatPumpService) && !plant.m_heatPumpUnits.empty()) ||
                                  (serves(kCoolingService) && plant.m_coolerType == CoolerType::WaterMachine);
        if (plant.m_climateLoaded || !needsWeather) continue;
        plant.AddError(MessageCode::ClimateMissing, plant.m_climateName);
        WriteMessages(plant);
        return FailRun(ErrorInBlock(m_centrals[central]));
    }
    return true;
}

}  // namespace qel

#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/workspace.h"
#include "model/project_model.h"
#include "multizone/borders.h"
#include "multizone/central_supply.h"

namespace qel {

/// How far a coupled run has come. -1 stands for a value that does not apply.
struct MultiZoneProgress {
    std::string_view message;
    const CQEL02Data* zoneModel = nullptr;
    int round = -1;         ///< from 1
    int number = -1;        ///< of the zone or central plant: from 0 while reading, then from 1
    double deviation = -1;  ///< at the end of a round
    bool completed = false;
};

using MultiZoneProgressFn = std::function<void(const MultiZoneProgress&)>;

/// Calculates zones that have borders between them, with their central plants. Each zone is calculated on its own
/// against its neighbours' temperatures of the round before, until both sides of every border agree on its heat flow.
class CMultiZoneCalc {
public:
    explicit CMultiZoneCalc(CQEL02Data& masterModel) : m_masterModel(masterModel) {}

    void AddBorder(const CBorderData& border) { m_borders.push_back(border); }
    void AddZone(const CZoneDataX& zone) { m_zones.push_back({zone}); }
    void AddCentral(const CZoneDataX& central) { m_centrals.push_back({central}); }

    /// Adds the borders and blocks that the master describes.
    void AddMasterLayout();

    /// On success the master holds a model with results for each zone and central plant, in the order in which they
    /// were added, and the zones' sums as its own results. The causes of a failure are in its error list.
    bool Run();

    int m_maxIterations = 20;       ///< rounds
    bool m_copyCatalogues = false;  ///< the master's catalogues overrule the zones' own
    MultiZoneProgressFn m_progressCallback;

private:
    struct Central : CZoneDataX {
        std::array<std::vector<Customer>, kServiceCount> m_customers;  ///< in order of falling priority
    };

    // The set-up, in coupled_setup.cpp.
    bool ReadZones();
    bool ReadCentrals();
    bool ResolveBorders();
    bool SettleYear();
    bool BuildBorders();
    bool CheckAirShares();
    bool CheckBlocks();
    void ShareSettings();
    bool NeedsAllHours() const;
    void ResolveCentralLinks();
    void SortPriorityLevels();
    bool CheckPlantClimates();

    // The calculation, in multi_zone_calc.cpp.
    bool CalculateFirstPass();
    bool IterateUntilAgreement();
    bool CalculateRound(int blendStep);
    bool CalculateDemands(int blendStep);
    bool CalculateZone(int zone);
    bool CalculateZoneUnlimited(int zone);
    void UpdateNeighbourSeries();
    void SupplyFromCentrals();
    double LargestBorderDeviation();
    bool GoOnWithoutAgreement();
    bool Complete();
    void ClearLists();

    int ZoneCount() const { return static_cast<int>(m_zones.size()); }
    int CentralCount() const { return static_cast<int>(m_centrals.size()); }
    CQEL02Data& ZoneModel(int zone) const { return *m_masterModel.m_zoneModels[zone]; }
    CQEL02Data& CentralModel(int central) const { return *m_masterModel.m_centralModels[central]; }

    void ReportProgress(const MultiZoneProgress& progress) const;

    /// Records a text on the master, for the messages file and for people. Returns false.
    bool FailRun(const std::string& text);

    CQEL02Data& m_masterModel;
    CBerakning m_engine;
    std::vector<CZoneVectorData> m_zones;
    std::vector<Central> m_centrals;
    std::vector<CBorderData> m_borders;
    std::vector<BorderHistory> m_borderFlowEstimates;  ///< one for each border
    int m_round = 0;
    double m_maxDeviation = 0;  ///< of the last round
};

}  // namespace qel

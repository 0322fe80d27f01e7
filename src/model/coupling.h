// What the zones and central plants of a coupled run exchange.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/find.h"

namespace qel {

/// What a central plant can supply.
enum Service { kHeatingService, kCoolingService, kSolarService, kHeatPumpService, kServiceCount };

/// A border between two zones.
struct CBorderData {
    std::string m_blockA, m_blockB;
    std::string m_buildingPartName;  ///< its wall, as seen from block A
    double m_area = 0;               ///< m²
    int m_supplyAirAToB = 0;         ///< % of block A's supply air that it takes from block B
    int m_supplyAirBToA = 0;
    int m_zoneIndexA = kNoIndex, m_zoneIndexB = kNoIndex;
    double m_conductance = 0;  ///< W/m²K
};

/// A zone's tie to the central plant of one service.
struct CentralLink {
    std::string m_central;  ///< empty for none
    int m_centralIndex = kNoIndex;
    int m_priority = 0;           ///< higher levels are served first
    bool m_centralFirst = false;  ///< the zone takes this supply before its own
};

/// A block of a run file: a zone or a central plant.
struct CZoneDataX {
    std::string m_name;
    std::string m_inputFile;
    bool m_blockFlag = false;  ///< the zone asks for its whole demand, not only what its own systems leave
    std::array<CentralLink, kServiceCount> m_links;
};

/// Heat from a heat pump, and where it came from. W.
struct HeatPumpDelivery {
    double heat = 0;
    double sourceHeat = 0;
    double power = 0;  ///< electricity

    HeatPumpDelivery& operator+=(const HeatPumpDelivery& other) {
        heat += other.heat;
        sourceHeat += other.sourceHeat;
        power += other.power;
        return *this;
    }

    friend HeatPumpDelivery operator+(HeatPumpDelivery a, const HeatPumpDelivery& b) { return a += b; }

    friend HeatPumpDelivery operator*(double share, const HeatPumpDelivery& whole) {
        return {share * whole.heat, share * whole.sourceHeat, share * whole.power};
    }
};

/// Why heat pumps did not run as asked in an hour.
struct HeatPumpStatus {
    bool waterTooHot = false;  ///< the water would have passed their highest temperature
    bool sourceTooCold = false;
    bool stopped = false;  ///< either of these, or no operating point
};

/// Cooling from a central plant, with what it takes and how the heat leaves. W.
struct CentralCooling {
    double cooling = 0;
    double machinePower = 0;
    double pumpPower = 0;
    double district = 0;
    double machine = 0;
    double passive = 0;

    friend CentralCooling operator*(double share, const CentralCooling& whole) {
        return {share * whole.cooling,  share * whole.machinePower, share * whole.pumpPower,
                share * whole.district, share * whole.machine,      share * whole.passive};
    }
};

/// What the central plants offer one zone in one hour. W.
struct CentralSupply {
    double solarHeating = 0;
    double solarHotWater = 0;
    HeatPumpDelivery heatPumpHeating;  ///< its heat includes that of the circulation pump
    HeatPumpDelivery heatPumpHotWater;
    double heating = 0;
    CentralCooling cooling;
};

/// A neighbour that gives a zone some of its supply air.
struct AirSource {
    int zone = 0;
    int share = 0;  ///< % of the zone's supply air

    friend bool operator==(const AirSource&, const AirSource&) = default;
};

/// A model as a zone of a coupled run.
struct CoupledZone {
    bool m_zoneModeFlag = false;                          ///< the run has central plants
    std::array<bool, kServiceCount> m_zoneLocalFlags{};   ///< the zone takes that supply before its own
    std::vector<CentralSupply> m_centralSupply;           ///< by hour index; empty without central plants
    bool m_centralCoolingSeriesFlag = true;               ///< its heating central, if any, has a power limit
    bool m_centralCoolingSeriesFlag2 = true;              ///< likewise its cooling central
    double m_centralHeaterPumpQuota = 0;                  ///< pump electricity as a share of its heating central's heat
    double m_centralHeatPumpPumpQuota = 0;                ///< likewise for its heat-pump central
    double m_centralSolarPumpQuota = 0;                   ///< likewise for its solar central
    std::vector<HeatPumpStatus> m_centralHeatPumpStatus;  ///< by hour index
    std::vector<AirSource> m_borderSupplyAirShares;       ///< by zone number; only the neighbours that give air

    // Written by the zone's calculation, for its neighbours and central plants.
    HourlySeries m_zoneTemperatureSeries = InAllHours(20);  ///< °C, of its surfaces
    HourlySeries m_zoneRoomMoistureSeries{};                ///< g/kg
    HourlySeries m_exhaustAirToCentralHeatPump{};           ///< m³/h that no heat pump of its own used
};

/// A model as the master of a coupled run.
struct CoupledRun {
    bool m_isMultiZoneMaster = false;

    // By zone and hour index, as the zones stood at the start of the round.
    std::vector<HourlySeries> m_neighbourTemperatures;   ///< °C
    std::vector<HourlySeries> m_neighbourTemperatures2;  ///< g/kg of moisture

    // The run's layout, from its run file or a packed project file.
    std::vector<CBorderData> m_borders;
    std::vector<CZoneDataX> m_zoneDescriptors;
    std::vector<CZoneDataX> m_centralDescriptors;
};

}  // namespace qel

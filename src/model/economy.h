// Prices. Only packed project files have them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qel {

/// Positions in a tariff.
enum Price { kElectricityPrice, kDistrictCoolingPrice, kProcessPrice, kHeatingPrice, kSparePrice, kPriceCount };

using Prices = std::array<double, kPriceCount>;  // per kWh

/// A tariff.
struct CTaxeData {
    std::string m_name;
    Prices m_tariff{};
};

/// An energy carrier. Only stored.
struct CEnergiVare {
    std::string m_name;
    double m_maxPower = 0;    ///< W
    double m_efficiency = 0;  ///< %
    double m_energyUsed = 0;  ///< kWh
    std::array<double, 5> m_values{};
};

struct Economy {
    std::vector<CTaxeData> m_tariffs;
    std::string m_economyScheduleName;  ///< the hour set that says when each tariff applies
    std::string m_currencyUnit = "kr/kWh";
    std::vector<CEnergiVare> m_energyCarriers;

    std::vector<Prices> m_tariffPrices;     ///< by hour index, once the costs are calculated
    std::array<double, 2> m_costTotals1{};  ///< electricity and process energy
    std::array<double, 2> m_costTotals2{};  ///< heating and district cooling
};

}  // namespace qel

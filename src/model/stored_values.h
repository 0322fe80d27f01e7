#pragma once

#include <array>
#include <string>
#include <vector>

namespace qel {

/// A line of a custom report.
struct CustomReportItem {
    std::string m_itemName;
    int m_typeIndex = 0;  ///< its position in m_part3DTypeNames
    int m_intValue = 0;
    double m_doubleValue = 0;
};

struct CCustomReportData {
    std::string m_name;
    std::vector<CustomReportItem> m_items;
};

struct CValueexportData {
    int m_valueIndex = 0;
};

/// Settings that travel with the packed project file. Those without a comment influence no result.
struct StoredValues {
    int m_loadedFileVersion = 0;  ///< of the last packed project file read

    int m_genericInt6 = 0;
    int m_genericInt7 = 0;  ///< not 0: the zone's floor area does not count in its summary
    int m_genericInt8 = 0;  ///< not 0: the zone does not count in the building's average U-value
    int m_genericInt9 = 0, m_genericInt10 = 1, m_genericInt11 = 1, m_genericInt12 = 0, m_genericInt30 = 0;
    std::array<int, 2> m_genericInts4{};
    double m_genericTemperature1 = 20, m_genericTemperature2 = 20;
    double m_genericValue2 = 0;
    int m_summaryVariant = 0;             ///< which half of the yearly summary pair the zone fills
    std::vector<double> m_doubleVector1;  ///< m_genericTemperature1 of every zone of a coupled run

    int m_genericInt13 = 0, m_genericInt14 = 0, m_genericInt15 = 0, m_genericInt16 = 0, m_genericInt17 = 0;
    int m_genericInt18 = 0, m_genericInt19 = 0, m_genericInt20 = 0, m_genericInt21 = 0, m_genericInt22 = 0;
    int m_genericInt23 = 0, m_genericInt24 = 0;
    std::array<int, 25> m_genericInts1{};
    std::array<int, 18> m_genericInts2{};
    std::array<int, 41> m_genericFlags{};
    double m_genericValue3 = 0, m_genericValue4 = 0, m_genericValue5 = 0, m_genericValue6 = 0, m_genericValue7 = 0;
    std::string m_genericText1;
    int m_heatingCoolingInt1 = 0, m_heatingCoolingInt2 = 0;
    int m_ventilationInt1 = 0;
    int m_multiZoneInt1 = 0, m_multiZoneInt2 = 0, m_multiZoneInt3 = 0;
    double m_ventPassiveMinTemperature = 0;  ///< °C; old files have it here and not in each operating case

    std::vector<CCustomReportData> m_customReports;
    std::vector<std::string> m_customReportTexts;
    std::vector<CValueexportData> m_valueExports;
    std::vector<std::string> m_part3DTypeNames;  ///< the numbered names that a report's items can have

    // The first 22 numbers of the norm file.
    std::array<double, 10> m_normValues1{};
    std::array<double, 3> m_normValues2{}, m_normValues2Copy{};
    std::array<double, 9> m_normValues3{};
};

}  // namespace qel

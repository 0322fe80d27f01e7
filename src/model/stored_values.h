#pragma once

#include <array>
#include <vector>

namespace qel {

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
};

}  // namespace qel

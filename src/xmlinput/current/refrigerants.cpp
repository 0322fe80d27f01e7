/*
 * Turns the media elements into refrigerants with two temperature axes and a sorted list of
 * ratings, each with four performance tables. The axes are read first, since their lengths decide
 * how many rows and columns each table must have. A missing element travels up as a path through
 * the return values, and ReadMedia then drops that refrigerant but goes on with the next. Callers
 * thus get only refrigerants in which all required elements were found.
 */
#include "xmlinput/current/refrigerants.h"

#include <algorithm>

#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"

namespace qel {
namespace {

/// The path of an element that is not there; nothing when all were.
using Missing = std::optional<std::string>;

struct AxisElement {
    const char* name;
    TemperatureAxis CColdmediadata1::*axis;
};

constexpr AxisElement kAxisElements[] = {
    {"condenser_temperatures", &CColdmediadata1::m_condenserAxis},
    {"evaporation_temperatures", &CColdmediadata1::m_evaporationAxis},
};

struct TableElement {
    const char* name;
    PerformanceTable CColdmediadata2::*table;
};

constexpr TableElement kTableElements[] = {
    {"compressor_q", &CColdmediadata2::m_compressorQ},
    {"condenser_q", &CColdmediadata2::m_condenserQ},
    {"hot_gas_q", &CColdmediadata2::m_hotGasQ},
    {"hot_gas_t", &CColdmediadata2::m_hotGasT},
};

/// "t1" for ('t', 0).
std::string Numbered(char letter, int index) {
    return letter + FormatInt(index + 1);
}

/// The list ends before the first temperature that is absent or lower than the one before it.
TemperatureAxis ReadAxis(CXmlNode element) {
    // With 30, 40 and 35 the count becomes 2: the 35 is still in the array but lies beyond the
    // count. Equal neighbours such as 30 and 30 both count. Attributes past kMaxAxisPoints are not
    // read, which keeps the index within the array.
    TemperatureAxis axis;
    int given = 0;
    for (; given < kMaxAxisPoints; ++given) {
        const std::string text = element.GetAttribute(Numbered('t', given).c_str());
        if (text.empty()) break;
        axis.m_temperatures[given] = ParseDouble(text);
    }
    const auto first = axis.m_temperatures.begin();
    axis.m_count = static_cast<int>(std::is_sorted_until(first, first + given) - first);
    return axis;
}

bool IsTable(CXmlNode element) {
    return std::ranges::count(kTableElements, element.GetName(), &TableElement::name) > 0;
}

/// A row lies in its table, or follows it before the next table begins.
CXmlNode FindRow(CXmlNode table, std::string_view name) {
    for (const CXmlNode element : table.WithSiblings()) {
        // Without this stop, a table that lacks a row would silently take the row of the same name
        // from the next table.
        if (element != table && IsTable(element)) break;
        // An element can be the row itself or contain it, which covers rows beside the table as
        // well as rows inside it.
        if (const CXmlNode row = element.GetName() == name ? element : element.FindInside(name)) return row;
    }
    return {};
}

// Both axes must be read already. Rows follow the evaporation temperatures and columns the
// condenser temperatures, so with 3 and 4 points each table needs r1 to r3, each read from c1 to
// c4.
Missing ReadMediumEfficiency(CXmlNode efficiency, CColdmediadata1& refrigerant) {
    CColdmediadata2 rating{.m_rating = ReadNumber(efficiency, "rating")};
    for (const auto& [name, table] : kTableElements) {
        const CXmlNode tableElement = FindOwn(efficiency, name);
        if (!tableElement) return name;
        for (int row = 0; row < refrigerant.m_evaporationAxis.m_count; ++row) {
            const CXmlNode rowElement = FindRow(tableElement, Numbered('r', row));
            // The path names table and row, such as "condenser_q/r2". The rating is still a local
            // here, so an incomplete one is not inserted.
            if (!rowElement) return std::string(name) + '/' + Numbered('r', row);
            for (int column = 0; column < refrigerant.m_condenserAxis.m_count; ++column) {
                (rating.*table)[row][column] = ReadNumber(rowElement, Numbered('c', column).c_str());
            }
        }
    }
    auto& ratings = refrigerant.m_ratings;
    // Keeps the ratings in ascending order whatever their order in the file: 8 goes between 5 and
    // 10. Equal ratings stay in file order, since upper_bound points past those already there.
    ratings.insert(std::ranges::upper_bound(ratings, rating.m_rating, {}, &CColdmediadata2::m_rating), rating);
    // Must rise once per insertion to stay in step with m_ratings.
    ++refrigerant.m_efficiencyCount;
    return std::nullopt;
}

Missing ReadMedium(CXmlNode media, CColdmediadata1& refrigerant) {
    for (const auto& [name, axis] : kAxisElements) {
        const CXmlNode element = FindOwn(media, name);
        if (!element) return name;
        refrigerant.*axis = ReadAxis(element);
    }
    const std::vector<CXmlNode> efficiencies = FindAllOwn(media, "efficiency");
    if (efficiencies.empty()) return "efficiency";
    for (const CXmlNode efficiency : efficiencies) {
        // One incomplete efficiency makes the whole refrigerant incomplete, even if others before
        // it were inserted; ReadMedia then discards it with all its ratings.
        if (Missing missing = ReadMediumEfficiency(efficiency, refrigerant)) return missing;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadMedia(CXmlNode first, std::vector<CColdmediadata1>& refrigerants) {
    std::optional<std::string> firstFault;
    for (const CXmlNode media : first.WithNamesakes()) {
        CColdmediadata1 refrigerant{.m_name = media.GetAttribute("name")};
        const Missing missing = ReadMedium(media, refrigerant);
        if (!missing) {
            // Moved only in this branch, so the name is still intact for the message in the other
            // one.
            refrigerants.push_back(std::move(refrigerant));
        } else if (!firstFault) {
            // Later faults do not replace the first. The text reads, for example, "Refrigerant X
            // lacks the element hot_gas_t/r1".
            firstFault = "Refrigerant " + refrigerant.m_name + " lacks the element " + *missing;
        }
    }
    return firstFault;
}

}  // namespace qel

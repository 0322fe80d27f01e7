// Reading attributes by table: a reader lists which attribute fills which member, and ReadAttributes does the rest.
//
//     constexpr Attribute<CMaterialdata> kMaterialAttributes[] = {
//         {"name", &CMaterialdata::m_name},
//         {"density", &CMaterialdata::m_density},
//     };
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "numeric/units.h"
#include "platform/numbers.h"
#include "xmlinput/xml_file.h"

namespace qel {

/// How a file writes its numbers: the current formats with a decimal point, the legacy one with a point or a comma.
enum class Decimals { Point, PointOrComma };

inline double ReadNumber(CXmlNode node, const char* name, Decimals decimals = Decimals::Point) {
    const std::string text = node.GetAttribute(name);
    return decimals == Decimals::Point ? ParseDouble(text) : TextToDouble(text);
}

inline int ReadInteger(CXmlNode node, const char* name, Decimals decimals = Decimals::Point) {
    const std::string text = node.GetAttribute(name);
    return decimals == Decimals::Point ? ParseInt(text) : TextToInt(text);
}

inline bool ReadFlag(CXmlNode node, const char* name) {
    return node.GetAttribute(name) == "true";
}

/// The leakage of a wall or window in m³/h per m², from the file's l/s per m².
inline double ReadInfiltration(CXmlNode node, Decimals decimals = Decimals::Point) {
    return ReadNumber(node, "infiltration", decimals) * kLitresPerSecond;
}

/// What an absent attribute does to its member: make it 0, false or empty, or leave it as it is.
enum class WhenAbsent { Clear, Keep };

template <class Record>
struct Attribute {
    const char* name;
    std::variant<double Record::*, int Record::*, bool Record::*, std::string Record::*> member;
    WhenAbsent whenAbsent = WhenAbsent::Clear;
};

template <class Record, size_t N>
void ReadAttributes(CXmlNode node, const Attribute<Record> (&table)[N], std::type_identity_t<Record>& record,
                    Decimals decimals = Decimals::Point) {
    for (const auto& [name, member, whenAbsent] : table) {
        if (whenAbsent == WhenAbsent::Keep && !node.HasAttribute(name)) continue;
        if (const auto* number = std::get_if<double Record::*>(&member)) {
            record.** number = ReadNumber(node, name, decimals);
        } else if (const auto* integer = std::get_if<int Record::*>(&member)) {
            record.** integer = ReadInteger(node, name, decimals);
        } else if (const auto* flag = std::get_if<bool Record::*>(&member)) {
            record.** flag = ReadFlag(node, name);
        } else {
            record.*std::get<std::string Record::*>(member) = node.GetAttribute(name);
        }
    }
}

/// Reads a group of attributes whose names are `prefix` followed by the table's.
template <class Record, size_t N>
void ReadPrefixedAttributes(CXmlNode node, std::string_view prefix, const Attribute<Record> (&table)[N],
                            std::type_identity_t<Record>& record) {
    for (const auto& [suffix, member, whenAbsent] : table) {
        const std::string name = std::string(prefix) + suffix;
        ReadAttributes<Record>(node, {{name.c_str(), member, whenAbsent}}, record);
    }
}

}  // namespace qel

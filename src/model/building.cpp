/*
 * Translates boundary types to words and back through the zone's own m_typeTable; where an id
 * occurs twice, the first entry gives the name.
 */
#include "model/building.h"

#include "model/find.h"

namespace qel {

std::string Building::TypeNameFromId(BoundaryType type) const {
    const auto entry = std::ranges::find(m_typeTable, static_cast<int>(type), &CFormfaktData::m_typeId);
    return entry == m_typeTable.end() ? std::string() : entry->m_name;
}

BoundaryType Building::TypeIdFromName(std::string_view name) const {
    const CFormfaktData* entry = FindByName(m_typeTable, name);
    return entry ? static_cast<BoundaryType>(entry->m_typeId) : BoundaryType::Unknown;
}

}  // namespace qel

/*
 * Resolves a schedule name to an hour set; the empty-list test guards back().
 */
#include "model/operation.h"

#include "model/find.h"

namespace qel {

const CDriftData* Operation::HourSetOrLast(std::string_view name) const {
    const CDriftData* named = FindByName(m_hourSets, name);
    return named || m_hourSets.empty() ? named : &m_hourSets.back();
}

}  // namespace qel

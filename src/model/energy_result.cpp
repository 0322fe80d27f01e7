/*
 * Adds one result record to another through lists of member pointers and, for the costs, by
 * position.
 */
#include "model/energy_result.h"

#include "model/energy_result_fields.h"

namespace qel {

void CEnergiResultat::Add(const CEnergiResultat& other) {
    for (const ResultField field : kSummedFields) this->*field += other.*field;
    // Sums only; no division by the number of hours happens here.
    for (const ResultField field : kAveragedFields) this->*field += other.*field;
    for (int cost = 0; cost < kCostCount; ++cost) m_resultValues[cost] += other.m_resultValues[cost];
}

}  // namespace qel

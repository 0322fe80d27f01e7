// What the result file shows of a result record, in the order of the file. docs/results.md explains each value.
#pragma once

#include <span>
#include <string_view>

#include "model/energy_result.h"

namespace qel {

struct ResultAttribute {
    std::string_view name;
    double (*value)(const CEnergiResultat&);
};

/// Those of every "values" element.
std::span<const ResultAttribute> ValueAttributes();

// The two sides of the energy balance.
std::span<const ResultAttribute> GainedAttributes();
std::span<const ResultAttribute> EmittedAttributes();

}  // namespace qel

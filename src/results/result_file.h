#pragma once

#include <string>
#include <string_view>

#include "model/project_model.h"

namespace qel {

/// The first number of the model's result file that would not be finite, as "element/@attribute"; empty when all are.
std::string FindNonFiniteResult(const CQEL02Data& model);

/// Writes the model's result file, and tells whether all of it reached the disk.
[[nodiscard]] bool WriteResultXml(const CQEL02Data& model, std::string_view path);

}  // namespace qel

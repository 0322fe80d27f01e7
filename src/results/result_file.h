#pragma once

#include <string_view>

#include "model/project_model.h"

namespace qel {

/// Writes the model's result file, and tells whether all of it reached the disk.
[[nodiscard]] bool WriteResultXml(const CQEL02Data& model, std::string_view path);

}  // namespace qel

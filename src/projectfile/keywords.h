// Words that stand in packed project files in Swedish, English or Norwegian, as code page 1252.
#pragma once

#include <optional>
#include <string_view>

#include "model/boundary_type.h"
#include "platform/resource_text.h"

namespace qel {

/// Unknown for any other text.
BoundaryType BoundaryFromKeyword(std::string_view keyword);

/// The text that names a material category in the user's language.
std::optional<Resource> CategoryFromKeyword(std::string_view keyword);

bool IsHeatLayerKeyword(std::string_view keyword);

}  // namespace qel

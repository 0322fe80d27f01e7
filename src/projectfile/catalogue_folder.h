// The files of the catalogue folder. Their names are matched without regard to case, as on the systems they come from.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace qel {

/// The entries with that extension, given with its dot, sorted by name. None for a folder that cannot be listed.
std::vector<std::filesystem::path> CatalogueFiles(std::string_view folder, std::string_view extension);

FileContents ReadCatalogueFile(std::string_view folder, std::string_view name);

}  // namespace qel

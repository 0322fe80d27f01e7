#pragma once

#include <string_view>
#include <vector>

#include "model/error_list.h"

namespace qel {

/// Writes the messages file; none for an empty path. A failure to write it has nowhere to be reported.
void WriteMessagesFile(const std::vector<CErrorRecord>& records, std::string_view path);

}  // namespace qel

#pragma once

#include <string_view>

namespace qel {

/// Puts `bytes` in the file at `path`, all or nothing: after a failure an earlier file is still there, whole.
/// That earlier file is first copied to `backupPath`, unless this is empty.
bool ReplaceFile(std::string_view path, std::string_view bytes, std::string_view backupPath);

}  // namespace qel

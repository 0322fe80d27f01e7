#pragma once

#include "model/project_model.h"

namespace qel {

/// Writes the XML project of each of the master's blocks as a packed project file beside it, and points the block's
/// descriptor to that file. Outside the core mode, this is what reading a coupled run file comes to.
bool ConvertBlocksToPackedFiles(CQEL02Data& master);

}  // namespace qel

#pragma once

#include <string_view>

#include "engine/workspace.h"
#include "qel/qel.h"

namespace qel {

/// Carries out the run that a run file describes. However it ends, the run's messages file is written, and after a
/// failure it holds at least one record.
QEL_ReturnCode Run(CBerakning& workspace, std::string_view runFile) noexcept;

}  // namespace qel

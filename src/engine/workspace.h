#pragma once

#include "model/project_model.h"

namespace qel {

/// The calculation workspace. No calculation depends on the ones before it.
class CBerakning {
public:
    /// Simulates a checked model from `firstDay` to `lastDay`, after a warm-up, and gives it one result record per
    /// hour. `masterModel` is the master of a coupled run, or null. On failure the cause is in the model's error
    /// list.
    bool Calculate(int firstDay, int lastDay, CQEL02Data& model, const CQEL02Data* masterModel = nullptr);
};

}  // namespace qel

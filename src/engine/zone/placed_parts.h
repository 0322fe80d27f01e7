// Turns the model's placements into surfaces and windows.
#pragma once

#include "engine/zone/envelope.h"

namespace qel {

/// Fills the envelope's lists and flags, and sums the model's shell area and leakage. A placement whose construction
/// does not exist is passed over. On failure the cause is in the model's error list.
bool PlaceParts(CQEL02Data& model, const CQEL02Data* master, Envelope& envelope);

}  // namespace qel

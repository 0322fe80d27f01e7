#pragma once

#include "model/project_model.h"

namespace qel {

/// Gives the zone's materials, constructions, windows, shadings, operating cases and heat-pump types the values of
/// the master's records of the same names. Nothing is added to the zone.
void CopyCatalogues(const CQEL02Data& master, CQEL02Data& zone);

}  // namespace qel

// What is done with the model of a block in every kind of run.
#pragma once

#include <string>

#include "model/project_model.h"

namespace qel {

class CBerakning;

/// How a message names a block.
std::string DescribeBlock(const CZoneDataX& block);

/// Reads an XML project into `model`.
bool ReadBlock(const std::string& inputFile, CQEL02Data& model);

/// Checks a zone that has borders. Unlike a building on its own, it may be airtight.
bool CheckCoupledZone(CQEL02Data& zone);

/// Gives `master` the zone's materials and walls whose names it lacks. Borders are built from these.
void MergeConstructions(const Building& zone, Building& master);

/// Ends the period with the year unless the run file gave a last day, and fails for a day that the year lacks.
bool SettlePeriod(CQEL02Data& run, int daysInYear);

/// Calculates a zone without neighbours, and sums and checks its results.
bool CalculateAlone(CBerakning& workspace, int firstDay, int lastDay, CQEL02Data& model);

/// Fails when the result file of `model` would hold a number that is not finite. The failure is recorded in `run`.
bool CheckResults(const CQEL02Data& model, ErrorList& run);

/// Writes the result file of `model`. A failure is recorded in `run`, which may be the same model.
void WriteResultFile(const CQEL02Data& model, CQEL02Data& run);

void WriteMessages(const CQEL02Data& model);

}  // namespace qel

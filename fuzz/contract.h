// What the library promises for any input: no exception, a record of every failure, and finite results on success.
#pragma once

#include <string>
#include <string_view>

#include "files.h"
#include "model/project_model.h"

namespace qel::fuzz {

/// Ends the process, and so makes libFuzzer keep the input, unless the promise holds.
void Require(bool holds, std::string_view promise);

/// A day of any season, always the same for the same input.
int DayFor(const std::string& input);

/// Calculates project.xml for that day.
std::string RunFileForDay(int day);

/// Carries out run.xml of these files as a host would, and holds the outcome to the contract. Does nothing when a path
/// in the files could make the library write outside the scratch folder.
void CheckRun(const Scratch& scratch, const Files& files);

/// Checks a model that has been loaded, calculates a day of it, and holds the outcome to the contract.
void CheckCalculation(const Scratch& scratch, CQEL02Data& model, int day);

}  // namespace qel::fuzz

// Packed project files of any version, laid out with no help from src/projectfile/. A mistake in the description that
// reader and writer share would survive a round trip, but not a comparison with these.
#pragma once

#include <string>
#include <vector>

#include "model/project_model.h"

namespace qel::test {

/// What older files hold besides the values of a model.
struct OldFileExtras {
    struct Unit : CVentAggrData7 {
        CDriftData hourSet;
    };

    std::string variant = "VER3";
    std::vector<std::string> keywords;       ///< the orientations of the placements
    CDriftData hourSet;                      ///< versions 506 to 527
    std::vector<Unit> units;                 ///< likewise
    std::vector<CFormfaktData> formFactors;  ///< before 506: name, factor and type
};

struct LaidOutFile {
    std::string bytes;
    std::vector<size_t> countOffsets;     ///< of every list's count and every text's length
    std::vector<std::string> keptValues;  ///< those that reading leaves as they are, in the first record of each list
};

/// Leaves the model unchanged.
LaidOutFile LayOut(CQEL02Data& model, int version, OldFileExtras old = {});

/// Gives every list of that version one record, and every field a value that no other has. Flags and codes get one bit
/// of a number of their own, so that any two of them differ for some `flagBit` below kFlagBits.
void NumberFields(CQEL02Data& model, int version, OldFileExtras& old, int flagBit);

constexpr int kFlagBits = 8;

}  // namespace qel::test

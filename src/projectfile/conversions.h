// What is done to the values of a packed project file once all of it has been read.
#pragma once

#include <string_view>

#include "projectfile/sections.h"

namespace qel {

/// For every version: drops the records that do not count, replaces keywords and fills in what stands as zero.
void SettleReadValues(CQEL02Data& model, const OldRecords& old);

/// Gives a model read from the file at `path`, of version m_loadedFileVersion, the form of the current version.
void ConvertOlderVersion(CQEL02Data& model, OldRecords old, std::string_view path);

}  // namespace qel

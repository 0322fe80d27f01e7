// The refrigerants ("media") in the systems file, which heat pumps and dx cooling machines share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/refrigerant.h"
#include "xmlinput/xml_file.h"

namespace qel {

/// Appends each complete refrigerant among `first` and its later namesakes. When some are incomplete, the result
/// says what the first of them lacks.
std::optional<std::string> ReadMedia(CXmlNode first, std::vector<CColdmediadata1>& refrigerants);

}  // namespace qel

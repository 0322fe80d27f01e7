// A legacy project, through the input check and one day's calculation.
#include "buildings.h"
#include "xml_target.h"

namespace qel::fuzz {

std::unique_ptr<Target> MakeTarget() {
    return std::make_unique<XmlTarget>(LegacyProjects());
}

}  // namespace qel::fuzz

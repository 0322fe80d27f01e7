#pragma once

#include <string>

#include "support/project_files.h"

namespace qel::test {

/// Two copies of the test house, the zones "a" and "b", with 25 m² of the bare concrete wall "party wall" between
/// them. Block x has the files x.xml and x-systems.xml, and writes x-result.xml (with its hours) and x-messages.xml.
/// The run covers the first week of the year.
class CoupledFiles : public ProjectFiles {
public:
    CoupledFiles();

    /// Adds a zone without borders.
    void AddZone(const std::string& name);

    /// Adds the system block "plant", and makes every zone take the service (such as "heating") from it first.
    void AddPlant(const std::string& service);

    /// Gives a block's "heater" or "cooler" a power limit, W.
    void Limit(const std::string& block, const std::string& equipment, double power);

    void SetPoint(const std::string& zone, double temperature);

private:
    void CopyHouse(const std::string& name);
};

}  // namespace qel::test

/*
 * Brings a zone's catalogues into line with the master's by name, and leaves records without a
 * namesake as they were.
 */
#include "multizone/catalogue_copy.h"

namespace qel {
namespace {

template <class Record>
void OverwriteNamesakes(const std::vector<Record>& master, std::vector<Record>& zone) {
    for (const Record& record : master) {
        // Replaces the whole record, so nothing of the zone's own version remains. Of two master
        // records with one name, the later wins.
        if (Record* namesake = FindByName(zone, record.m_name)) *namesake = record;
    }
}

}  // namespace

void CopyCatalogues(const CQEL02Data& master, CQEL02Data& zone) {
    for (const CMaterialdata& material : master.m_materials) {
        if (CMaterialdata* namesake = FindByName(zone.m_materials, material.m_name)) {
            // Materials take over these three values, and anything else in the record stays the
            // zone's own.
            namesake->m_conductivity = material.m_conductivity;
            namesake->m_heatCapacity = material.m_heatCapacity;
            namesake->m_density = material.m_density;
        }
    }
    OverwriteNamesakes(master.m_wallParts, zone.m_wallParts);
    OverwriteNamesakes(master.m_parts2D, zone.m_parts2D);
    OverwriteNamesakes(master.m_parts3D, zone.m_parts3D);
    OverwriteNamesakes(master.m_windowParts, zone.m_windowParts);
    OverwriteNamesakes(master.m_shadings, zone.m_shadings);
    OverwriteNamesakes(master.m_operatingCases, zone.m_operatingCases);
    OverwriteNamesakes(master.m_heatPumpTypes, zone.m_heatPumpTypes);
}

}  // namespace qel

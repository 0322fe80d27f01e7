// The site in the project file. Every element is optional, and a missing one stands for fixed values.
#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"
#include "xmlinput/current/qutdata_reader.h"

namespace qel {
namespace {

constexpr double kUnshelteredWind = 100;      // %
constexpr double kDefaultAirPressure = 1000;  // hPa

/// In the order of Direction.
constexpr const char* kDirectionAttributes[kDirectionCount] = {
    "south", "south_west", "west", "north_west", "north", "north_east", "east", "south_east",
};

// One wind angle: the attribute that holds its factor, and the factor used when the whole element
// is missing.
struct FormFactorAttribute {
    const char* name;
    double angle;  ///< degrees
    double factorWithoutElement;
};

constexpr FormFactorAttribute kFormFactorAttributes[kWindFormFactorCount] = {
    {"angle_0", 0, 0.7},      {"angle_45", 45, 0.5},    {"angle_90", 90, -0.6},
    {"angle_135", 135, -0.5}, {"angle_180", 180, -0.5}, {"angle_roof", kRoofFormFactorAngle, -0.0},
};

constexpr Attribute<Site> kMiscAttributes[] = {
    {"solar_reflection", &Site::m_solarReflection},
    {"air_pressure", &Site::m_airPressure, WhenAbsent::Keep},
};

constexpr Attribute<Building> kHeatTransferAttributes[] = {
    {"internal", &Building::m_internalSurfaceCoefficient, WhenAbsent::Keep},
    {"external", &Building::m_externalSurfaceCoefficient, WhenAbsent::Keep},
};

constexpr Word<SoilType> kSoilTypes[] = {
    {"hc14", SoilType::Hc14},
    {"hc23", SoilType::Hc23},
    {"hc30", SoilType::Hc30},
    {"hc35", SoilType::Hc35},
};

// The same index picks the attribute and the slot in the array, so the attribute names and
// Direction must keep the same order.
void ReadHorizontalAngles(CXmlNode element, Site& site) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        site.m_horizonAngles[direction] = ReadNumber(element, kDirectionAttributes[direction]);
    }
}

void ReadWindVelocities(CXmlNode element, Site& site) {
    // The value of 100 % stands only when the whole element is missing. With an element, the loop
    // overwrites all directions, so a single absent attribute does not fall back to 100.
    site.m_windVelocityByDirection = InAllDirections(kUnshelteredWind);
    if (!element) return;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        site.m_windVelocityByDirection[direction] = ReadNumber(element, kDirectionAttributes[direction]);
    }
}

void ReadFormFactors(CXmlNode element, Site& site) {
    // Clearing first keeps the list at one entry per row of the table, even if the site already
    // held factors.
    site.m_windFormFactors.clear();
    // The fallback is chosen for the element as a whole. Without one, 45 degrees gets 0.5 and 90
    // degrees gets -0.6; with one, each factor comes from ReadNumber and the table's factors are
    // not used.
    for (const auto& [name, angle, factorWithoutElement] : kFormFactorAttributes) {
        site.m_windFormFactors.push_back(
            {.m_angle = angle, .m_factor = element ? ReadNumber(element, name) : factorWithoutElement});
    }
}

void ReadEnvironmentMisc(CXmlNode element, Site& site) {
    // Set before the attributes are read: air_pressure is marked WhenAbsent::Keep, so 1000 hPa
    // remains unless the file gives another pressure.
    site.m_airPressure = kDefaultAirPressure;
    ReadAttributes(element, kMiscAttributes, site);
}

// A missing element means Hc23, but an element whose type is none of the four words is a failure,
// and m_soilType is then left untouched.
bool ReadSoil(CXmlNode element, Site& site, ErrorList& errors) {
    const std::string word = element.GetAttribute("type");
    const std::optional<SoilType> type = element ? ValueOfWord(kSoilTypes, word) : SoilType::Hc23;
    if (!type) return errors.Fail(MessageCode::UnknownSoilType, word);
    site.m_soilType = *type;
    return true;
}

void ReadHeatTransfer(CXmlNode element, Building& building) {
    // Both coefficients get their defaults first, because an absent attribute keeps what is there.
    // A file that gives only "internal" thus still ends up with the default external value.
    building.m_internalSurfaceCoefficient = kDefaultInternalSurfaceCoefficient;
    building.m_externalSurfaceCoefficient = kDefaultExternalSurfaceCoefficient;
    ReadAttributes(element, kHeatTransferAttributes, building);
}

}  // namespace

bool CQutdataReader::ReadEnvironment(CXmlNode root) {
    // Without an "environment", its elements are looked for in the whole document.
    const CXmlNode environment = Find(root, "environment");
    const auto find = [&](std::string_view name) { return m_xmlFile.FindElement(name, environment); };

    ReadHorizontalAngles(find("horizontal_angle"), m_model);
    ReadWindVelocities(find("wind_velocity"), m_model);
    ReadFormFactors(find("form_factors"), m_model);
    ReadEnvironmentMisc(find("environment_misc"), m_model);
    // The model is passed twice, as the site to fill and as the list that takes the error. Soil is
    // the only step here that can fail, and a failure skips the heat transfer coefficients.
    if (!ReadSoil(find("soil"), m_model, m_model)) return false;
    ReadHeatTransfer(find("heat_transfer"), m_model);
    return true;
}

}  // namespace qel

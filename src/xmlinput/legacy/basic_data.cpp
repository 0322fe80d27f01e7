// The size of a legacy project's building, and its site.
#include <algorithm>
#include <array>

#include "xmlinput/legacy/legacy_reader.h"
#include "xmlinput/legacy/search.h"

namespace qel::legacy {
namespace {

// Reads the title, size, wind and surroundings of a legacy project, and the catalogue's exposure
// and wind form factors. ReadBasicData works through the project's own data and keeps the wind
// sensitivity class as a key for ReadHorizon. ReadHorizon must therefore run after it, which also
// keeps the project's own values from overwriting the catalogue's. Values by direction are held in
// arrays indexed in the order of kCompass.
constexpr Attribute<CBasicData> kOwner[] = {
    {"owner", &CBasicData::m_owner},
    {"adress", &CBasicData::m_address},
    {"zipcode", &CBasicData::m_zipCode},
    {"city", &CBasicData::m_city},
};

constexpr Attribute<Building> kSize[] = {
    {"heatedarea", &Building::m_heatedArea},
    {"apartments", &Building::m_apartments},
};

// An absent airpressure leaves the value already in the model untouched.
constexpr Attribute<Site> kEnvironment[] = {
    {"solarreflection", &Site::m_solarReflection},
    {"airpressure", &Site::m_airPressure, WhenAbsent::Keep},
};

constexpr Attribute<CFormfaktData> kFormFactor[] = {
    {"angle", &CFormfaktData::m_angle},
    {"wind", &CFormfaktData::m_factor},
};

// The name serves both as the attribute to read for a direction and as the word to match in
// dirlock.
struct CompassPoint {
    const char* name;
    double bearing;  ///< degrees from north towards east
};

/// In the order of Direction.
constexpr std::array<CompassPoint, kDirectionCount> kCompass{{
    {"south", 180},
    {"southwest", 225},
    {"west", 270},
    {"northwest", 315},
    {"north", 0},
    {"northeast", 45},
    {"east", 90},
    {"southeast", 135},
}};

constexpr double kSpareWindVelocity = 80;     // %, in the entries beyond the compass
constexpr double kDefaultWindDirection = 90;  // degrees

// Fills just the first kDirectionCount entries; any beyond the compass keep what they held.
void ReadByDirection(CXmlNode element, ByDirection& values) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        values[direction] = ReadNumber(element, kCompass[direction].name, kDecimals);
    }
}

void ReadTitle(CXmlNode basic, Title& title) {
    ReadAttributes(basic, kOwner, title.m_basicData, kDecimals);
    title.m_buildingName = basic.GetAttribute("building");
    title.m_description = basic.GetAttribute("description");
    // The separator is added just when there is something before it: "Villa" and "Plan 2" give
    // "Villa; Plan 2", while an empty description gives "Plan 2".
    if (!title.m_description.empty()) title.m_description += "; ";
    title.m_description += basic.GetAttribute("lokal");
}

}  // namespace

bool LegacyReader::ReadBasicData() {
    const CXmlNode basicData = Require(m_root, "basicdata");
    if (!basicData) return false;
    const CXmlNode basic = Require(basicData, "basic");
    if (!basic) return false;
    ReadTitle(basic, m_model);
    m_choice.m_activityName = basic.GetAttribute("activitytype");
    return ReadBuildingSize(basicData) && ReadWind(basicData) && ReadSurroundings(basicData);
}

bool LegacyReader::ReadBuildingSize(CXmlNode basicData) {
    const CXmlNode data = Require(basicData, "data");
    if (!data) return false;
    ReadAttributes(data, kSize, m_model, kDecimals);
    m_model.m_windSensitivityClass = data.GetAttribute("windsensitive");

    const double height = ReadNumber(data, "buildingheight", kDecimals);  // m
    // An area of 200 and a height of 2.5 give a volume of 500. The volume is stored before the
    // checks, so a failure below can leave a zero or negative one in the model.
    m_model.m_buildingVolume = m_model.m_heatedArea * height;
    if (height <= 0) return m_model.Fail(MessageCode::BuildingHeightNotPositive);
    if (m_model.m_heatedArea <= 0) return m_model.Fail(MessageCode::FloorAreaNotPositive);
    return true;
}

bool LegacyReader::ReadWind(CXmlNode basicData) {
    const CXmlNode wind = Require(basicData, "wind_velocity");
    if (!wind) return false;
    ByDirection& velocities = m_model.m_windVelocityByDirection;
    // Must come before ReadByDirection, which overwrites the compass entries and leaves this value
    // in the spare ones.
    velocities.fill(kSpareWindVelocity);
    ReadByDirection(wind, velocities);

    const std::string lock = wind.GetAttribute("dirlock");
    m_model.m_useFixedWindDirection = !lock.empty();
    if (lock.empty()) {
        m_model.m_fixedWindDirection = kDefaultWindDirection;
        return true;
    }
    // The lock is a std::string, so the comparison is by text and not by address. It must match a
    // compass name exactly.
    const auto* point = std::ranges::find(kCompass, lock, &CompassPoint::name);
    if (point == kCompass.end()) return m_model.Fail(MessageCode::UnknownWindDirection);
    m_model.m_fixedWindDirection = point->bearing;
    // With dirlock="west" the point has index 2, so the fixed direction is 270 and the wind
    // velocity is the one read for west. Without a lock, m_windVelocity is not set here.
    m_model.m_windVelocity = velocities[IndexOf(kCompass, point)];
    return true;
}

bool LegacyReader::ReadSurroundings(CXmlNode basicData) {
    const CXmlNode environment = Require(basicData, "environmentdata");
    if (!environment) return false;
    ReadAttributes(environment, kEnvironment, m_model, kDecimals);

    const CXmlNode horizon = Require(basicData, "horizontal_angle");
    if (!horizon) return false;
    ReadByDirection(horizon, m_model.m_horizonAngles);
    return true;
}

/// The building's class of exposure, when the catalogue has it, replaces the horizon and wind of every direction.
bool LegacyReader::ReadHorizon() {
    const CXmlNode classes = Require(m_statLinkData, "windsensitive");
    if (!classes) return false;
    // A class that the catalogue lacks is no error; the project's own horizon and wind then stay.
    if (const CXmlNode entry = FindEntry(Find(classes, "horizont"), "name", m_model.m_windSensitivityClass)) {
        // Covers just the compass directions, whereas the fill of the wind velocities below also
        // replaces the spare entries set by ReadWind.
        std::fill_n(m_model.m_horizonAngles.begin(), kDirectionCount, ReadNumber(entry, "horisontangle", kDecimals));
        m_model.m_windVelocity = ReadNumber(entry, "windred", kDecimals);
        m_model.m_windVelocityByDirection.fill(m_model.m_windVelocity);
    }
    return true;
}

bool LegacyReader::ReadFormFactors() {
    const CXmlNode list = Require(m_statLinkData, "formfactors");
    if (!list) return false;
    if (!list.FirstChild()) return m_model.Fail(MessageCode::FormFactorCount);
    // The entries lie one level down, inside the list's first child, and not directly under
    // formfactors.
    const CXmlNode first = Require(list.FirstChild(), "formfactor");
    if (!first) return false;

    // Cleared so that a second reading replaces the factors instead of adding to them. It comes
    // after the checks, so a failed reading keeps the old ones.
    m_model.m_windFormFactors.clear();
    for (const CXmlNode entry : first.WithSiblings()) {
        ReadAttributes(entry, kFormFactor, m_model.m_windFormFactors.emplace_back(), kDecimals);
    }
    return true;
}

}  // namespace qel::legacy

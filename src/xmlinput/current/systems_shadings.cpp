// The solar shadings in the systems file. All of them are read; windows choose among them by name.
#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"
#include "xmlinput/current/sutdata_reader.h"

namespace qel {
namespace {

// Reads each solar shading into m_shadings, in file order. ReadSolarShading fills the plain values
// first, then the angles and conditions of each device side, then three further sets of
// conditions. The tables whose names start with an underscore hold endings, to which
// ReadPrefixedAttributes adds a prefix, so one table serves several groups of attributes.
constexpr Attribute<CSolskyddsData> kShadingAttributes[] = {
    {"name", &CSolskyddsData::m_name},
    {"aspect_ratio", &CSolskyddsData::m_aspectRatio},
    {"transmittance_total", &CSolskyddsData::m_transmittanceTotal},
    {"transmittance_direct", &CSolskyddsData::m_transmittanceDirect},
    {"leakage", &CSolskyddsData::m_leakage},
    {"u_value", &CSolskyddsData::m_uValue},
};

constexpr Attribute<DeviceAngles> kAngleAttributes[] = {
    {"_eth", &DeviceAngles::m_eth},
    {"_thorn", &DeviceAngles::m_thorn},
    {"_zeta", &DeviceAngles::m_zeta},
    {"_theta", &DeviceAngles::m_theta},
};

// With the prefix "leakage", the ending "_min_solar" reads leakage_min_solar and
// "_constrain_solar" reads leakage_constrain_solar. The limit and its switch are separate
// attributes, so one can be given without the other.
constexpr Attribute<ShadingConditions> kConditionAttributes[] = {
    {"_min_outdoor_temperature", &ShadingConditions::m_minOutdoorTemp},
    {"_min_room_temperature", &ShadingConditions::m_minRoomTemp},
    {"_min_solar", &ShadingConditions::m_minSolar},
    {"_max_wind_velocity", &ShadingConditions::m_maxWindVelocity},
    {"_trigger_schedule", &ShadingConditions::m_triggerSchedule},
    {"_constrain_outdoor_temperature", &ShadingConditions::m_constrainOutdoorTemp},
    {"_constrain_room_temperature", &ShadingConditions::m_constrainRoomTemp},
    {"_constrain_solar", &ShadingConditions::m_constrainSolar},
    {"_constrain_wind_velocity", &ShadingConditions::m_constrainWindVelocity},
    {"_constrain_trigger_schedule", &ShadingConditions::m_constrainTriggerSchedule},
};

CSolskyddsData ReadSolarShading(CXmlNode element) {
    CSolskyddsData shading;
    ReadAttributes(element, kShadingAttributes, shading);
    // kDeviceSideNames is indexed by the same side as m_devices, so the names must stay in the
    // order of DeviceSide.
    for (const DeviceSide side : kDeviceSides) {
        ShadingDevice& device = shading.m_devices[side];
        ReadPrefixedAttributes(element, kDeviceSideNames[side], kAngleAttributes, device.m_angles);
        ReadPrefixedAttributes(element, kDeviceSideNames[side], kConditionAttributes, device.m_conditions);
    }
    // These prefixes are not device sides. They give the conditions for the shading's
    // transmittance, leakage and u-value, while the values themselves come from
    // kShadingAttributes.
    ReadPrefixedAttributes(element, "transmittance", kConditionAttributes, shading.m_transmittanceConditions);
    ReadPrefixedAttributes(element, "leakage", kConditionAttributes, shading.m_leakageConditions);
    ReadPrefixedAttributes(element, "u_value", kConditionAttributes, shading.m_uValueConditions);
    return shading;
}

}  // namespace

bool CSutdataReader::ReadSolarShadings(CXmlNode cooling) {
    const CXmlNode shadings = Find(cooling, "solar_shadings");
    // A file without solar_shadings is accepted, but an element that is there must hold at least
    // one shading.
    if (!shadings) return true;
    const CXmlNode first = Require(shadings, "shading", m_model);
    if (!first) return false;
    for (const CXmlNode element : first.WithNamesakes()) m_model.m_shadings.push_back(ReadSolarShading(element));
    return true;
}

}  // namespace qel

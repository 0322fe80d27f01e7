// The heat-pump types in the systems file. All of them are read and designed, chosen or not.
#include <algorithm>

#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"
#include "xmlinput/current/refrigerants.h"
#include "xmlinput/current/sutdata_reader.h"

namespace qel {
namespace {

// Reads the refrigerants and then each heat-pump type, checks it and hands it to DesignHeatPump.
// ReadHeatPumps does nothing unless the model already holds heat-pump units or an air heat pump is
// chosen, so the project's choices must be read first. Each type is filled in place in
// m_heatPumpTypes by ReadHeatPump, which calls the helpers in order: speeds, source and standard,
// then target. The first type that fails ends the reading.
constexpr double kRatedSpeed = 100;  // %

constexpr Attribute<CHeatpumpData2> kPumpAttributes[] = {
    {"name", &CHeatpumpData2::m_name},
    {"media", &CHeatpumpData2::m_media},
    {"cop", &CHeatpumpData2::m_cop},
    {"heating_output", &CHeatpumpData2::m_heatingOutput},
    {"outdoor_pump_loss_coefficient", &CHeatpumpData2::m_outdoorPumpLossCoefficient},
    {"power_to_circulation_fan_quota", &CHeatpumpData2::m_circulationFanQuota},
    {"power_to_cold_carrier_pump_quota", &CHeatpumpData2::m_coldCarrierPumpQuota},
    {"power_to_heat_carrier_pump_quota", &CHeatpumpData2::m_heatCarrierPumpQuota},
    {"include_pumps_and_fans", &CHeatpumpData2::m_includePumpsAndFans},
    {"heat_gas_exchanger_to_hot_water", &CHeatpumpData2::m_heatGasExchangerToHotWater},
    {"warm_side_max_temperature", &CHeatpumpData2::m_warmSideMaxTemperature},
    {"cold_side_min_temperature", &CHeatpumpData2::m_coldSideMinTemperature},
    {"warm_side_temperature", &CHeatpumpData2::m_warmSideTemperature},
    {"cold_side_temperature", &CHeatpumpData2::m_coldSideTemperature},
};

constexpr Word<HeatSource> kEnergySources[] = {
    {"exhaust_air", HeatSource::ExhaustAir},
    {"rock", HeatSource::Rock},
    {"soil", HeatSource::Soil},
    {"sea", HeatSource::Sea},
    {"air_water", HeatSource::AirToWater},
    {"air_air", HeatSource::AirToAir},
};

// The empty word lets an absent standard pass as NotStated. kEnergySources has no such entry, so a
// pump without an energy source is refused.
constexpr Word<RatingStandard> kRatingStandards[] = {
    {"", RatingStandard::NotStated},
    {"en255", RatingStandard::Rise20K},
    {"en14511", RatingStandard::Rise5K},
};

// Either attribute alone makes the pump variable-speed, and the one left out becomes 100. With
// just speed_min="30" the range is 30 to 100; with just speed_max="80" it is 80 to 80.
bool ReadSpeeds(CXmlNode element, CHeatpumpData2& type, ErrorList& errors) {
    const std::string lowest = element.GetAttribute("speed_min");
    const std::string highest = element.GetAttribute("speed_max");
    type.m_variableSpeed = !lowest.empty() || !highest.empty();
    type.m_speedMax = highest.empty() ? kRatedSpeed : ParseDouble(highest);
    // Capped at the maximum so that the range is never reversed: a minimum of 120 with no maximum
    // gives 100 to 100. As the minimum is not above the maximum, testing it for a negative value
    // covers both.
    type.m_speedMin = std::min(lowest.empty() ? kRatedSpeed : ParseDouble(lowest), type.m_speedMax);
    return type.m_speedMin >= 0 || errors.Fail(MessageCode::NegativePumpSpeed, type.m_name);
}

bool ReadSourceAndStandard(CXmlNode element, CHeatpumpData2& type, ErrorList& errors) {
    const auto source = ValueOfWord(kEnergySources, element.GetAttribute("energy_source"));
    if (!source) return errors.Fail(MessageCode::UnknownEnergySource, type.m_name);
    type.m_energySource = *source;

    const auto standard = ValueOfWord(kRatingStandards, element.GetAttribute("standard"));
    if (!standard) return errors.Fail(MessageCode::UnknownRatingStandard, type.m_name);
    type.m_standard = *standard;
    return true;
}

// Needs m_energySource, so it must run after ReadSourceAndStandard.
bool ReadTarget(CXmlNode element, CHeatpumpData2& type, ErrorList& errors) {
    const int target = ReadInteger(element, "target");
    if (target < kTargetHeating) errors.AddError(MessageCode::TargetTooLow, type.m_name);  // only a warning
    if (target > kTargetRoomAir) return errors.Fail(MessageCode::TargetTooHigh, type.m_name);
    // The two go together or not at all: an air_air pump must have the room-air target, and a pump
    // with another source must not have it.
    if ((target == kTargetRoomAir) != (type.m_energySource == HeatSource::AirToAir)) {
        return errors.Fail(MessageCode::TargetUnfitForSource, type.m_name);
    }

    type.m_servesHeating = (target & kTargetHeating) != 0;
    type.m_servesHotWater = (target & kTargetHotWater) != 0;
    // The priority attribute counts just when the pump serves both. Without hot water, heating
    // comes first; with hot water alone, hot water does. A pump that serves both puts hot water
    // first unless the attribute says "heating".
    const bool heatingFirst =
        !type.m_servesHotWater || (type.m_servesHeating && element.GetAttribute("priority") == "heating");
    type.m_priority = heatingFirst ? HeatPumpPriority::Heating : HeatPumpPriority::HotWater;
    return true;
}

bool ReadHeatPump(CXmlNode element, CQEL02Data& model) {
    // The reference points into the list, so nothing may add another type while it is in use. A
    // type that fails a later check stays in the list.
    CHeatpumpData2& type = model.m_heatPumpTypes.emplace_back();
    // Comes first because the messages below quote the name and the media lookup needs m_media.
    ReadAttributes(element, kPumpAttributes, type);
    type.m_valid = true;
    type.m_quotasGiven = true;
    if (!ReadSpeeds(element, type, model) || !ReadSourceAndStandard(element, type, model) ||
        !ReadTarget(element, type, model)) {
        return false;
    }
    if (!FindByName(model.m_refrigerants, type.m_media)) {
        return model.Fail(MessageCode::UnknownHeatPumpMedia, type.m_media);
    }
    return model.DesignHeatPump(type);
}

}  // namespace

bool CSutdataReader::ReadHeatPumps(CXmlNode heating) {
    if (m_model.m_heatPumpUnits.empty() && m_choices.m_airHeatPumpName.empty()) return true;
    const CXmlNode heatPumps = Require(heating, "heat_pumps", m_model);
    const CXmlNode media = Require(heatPumps, "media", m_model);
    if (!media) return false;
    // A fault in the refrigerants is fatal here, whereas the dx machine's reader ignores the
    // result of ReadMedia. The pumps below are checked against this list.
    if (const auto fault = ReadMedia(media, m_model.m_refrigerants)) return m_model.Fail(MessageCode::FreeText, *fault);

    const CXmlNode first = Require(heatPumps, "pump", m_model);
    if (!first) return false;
    // Copied before the pumps are read, so the name is already in the model when DesignHeatPump
    // runs.
    m_model.m_chosenHeatPumpName = m_choices.m_airHeatPumpName;
    return std::ranges::all_of(first.WithNamesakes(), [&](CXmlNode pump) { return ReadHeatPump(pump, m_model); });
}

}  // namespace qel

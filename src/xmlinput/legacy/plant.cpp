// The heat pump, hot water, cooler and solar collector of a legacy project.
#include <algorithm>

#include "xmlinput/legacy/legacy_reader.h"
#include "xmlinput/legacy/search.h"

namespace qel::legacy {
namespace {

constexpr Attribute<OldHeatPump> kHeatPumpChoice[] = {
    {"heatpumptype", &OldHeatPump::m_heatPumpTypeName},
    {"condensorpower1", &OldHeatPump::m_heatPumpCondenserPower1},
    {"condensorpower2", &OldHeatPump::m_heatPumpCondenserPower2},
};

// These come from the `heatpumpval` entry of the catalogue, while kHeatPumpChoice is read from the
// project's own `heat` element. ReadHeatPumpType needs the name from the first table before it can
// find the element for this one.
constexpr Attribute<OldHeatPump> kHeatPumpType[] = {
    {"operatingp1_airtemp", &OldHeatPump::m_heatPumpAirTemp1},
    {"operatingp2_airtemp", &OldHeatPump::m_heatPumpAirTemp2},
    {"operatingp1_cop", &OldHeatPump::m_heatPumpCop1},
    {"operatingp2_cop", &OldHeatPump::m_heatPumpCop2},
    {"operatingp1_cop_hw", &OldHeatPump::m_heatPumpCopHotWater1},
    {"operatingp2_cop_hw", &OldHeatPump::m_heatPumpCopHotWater2},
    {"stoptemp", &OldHeatPump::m_heatPumpStopTemp},
};

constexpr Attribute<HotWater> kHotWater[] = {
    {"coldwatertemp", &HotWater::m_coldWaterTemperature},
    {"hotwatertemp", &HotWater::m_hotWaterTemperature},
    {"vvx", &HotWater::m_hotWaterRecoveryEfficiency},
};

// Both apply only when the file has no `hotwater` element at all; they do not fill in a single
// missing attribute of an element that is there.
constexpr double kDefaultColdWaterTemperature = 8;  // °C
constexpr double kDefaultHotWaterTemperature = 55;  // °C

constexpr Attribute<Cooling> kCoolerType[] = {
    {"operatingp1_airtemp", &Cooling::m_coolingTemperatureLow},
    {"operatingp2_airtemp", &Cooling::m_coolingTemperatureHigh},
    {"operatingp1_cop", &Cooling::m_coolingCopLow},
    {"operatingp2_cop", &Cooling::m_coolingCopHigh},
    {"freecooltemp", &Cooling::m_freeCoolingTemperature},
    {"maxrhinroom", &Cooling::m_coolingMaxRelativeHumidity},
    {"circulation_pump_electricity_quota", &Cooling::m_coolingPumpQuota},
};

constexpr Attribute<SolarHeating> kCollectorPlacement[] = {
    {"solarpanelarea", &SolarHeating::m_solarCollectorArea},
    {"orientation", &SolarHeating::m_solarCollectorRotation},
};

constexpr Attribute<SolarHeating> kCollector[] = {
    {"absorptionscoeff", &SolarHeating::m_solarAbsorption},
    {"losscoeff1", &SolarHeating::m_solarLossCoefficient1},
    {"losscoeff2", &SolarHeating::m_solarLossCoefficient2},
    {"inclination", &SolarHeating::m_solarCollectorTilt},
    {"ackvolume", &SolarHeating::m_solarTankVolume},
    {"lowworktemp", &SolarHeating::m_solarWorkTempLow},
    {"highworktemp", &SolarHeating::m_solarWorkTempHigh},
    {"healloss", &SolarHeating::m_solarTankHeatLoss},
    {"circulation_pump_electricity_quota", &SolarHeating::m_solarPumpQuota},
};

// Suffix 1 is the cold-weather end of the curve: the high supply and drain temperatures belong to
// the low outside temperature. Suffix 2 is the mild end, so High and Low change places in the last
// pair.
constexpr Attribute<Heater> kHeatingCurve[] = {
    {"supplytemp1", &Heater::m_heaterSupplyTempHigh},    {"supplytemp2", &Heater::m_heaterSupplyTempLow},
    {"draintemp1", &Heater::m_heaterDrainTempHigh},      {"draintemp2", &Heater::m_heaterDrainTempLow},
    {"operationtemp1", &Heater::m_heaterOutsideTempLow}, {"operationtemp2", &Heater::m_heaterOutsideTempHigh},
};

/// What a heat source serves.
struct Uses {
    bool ventilation = false;
    bool room = false;
    bool hotWater = false;
};

// Takes `first` and every later sibling element, whatever their names. A null `first` gives no
// entries, so all three uses stay false.
Uses ReadUses(CXmlNode first) {
    Uses uses;
    for (const CXmlNode entry : first.WithSiblings()) {
        const std::string use = FindText(entry).GetContent();
        // The flags add up over the entries: "Room" followed by "Hot water" sets both and leaves
        // ventilation false. The comparison is exact, so a text with other case or extra spaces
        // sets nothing.
        uses.ventilation |= use == "Ventilation";
        uses.room |= use == "Room";
        uses.hotWater |= use == "Hot water";
    }
    return uses;
}

/// What holds until the type is found. The format has no place for the three selection values, which only the packed
/// project file keeps.
OldHeatPump HeatPumpWithoutType(const Uses& uses) {
    // A performance factor of 1 gives one unit of heat for each unit of electricity. These values
    // remain in the model if the search for the type fails.
    return {.m_heatPumpForRoom = uses.room,
            .m_heatPumpForVentilation = uses.ventilation,
            .m_heatPumpForHotWater = uses.hotWater,
            .m_heatPumpCop1 = 1,
            .m_heatPumpCop2 = 1,
            .m_heatPumpCopHotWater1 = 1,
            .m_heatPumpCopHotWater2 = 1,
            .m_heatPumpSelection1 = 80,
            .m_heatPumpSelection2 = 18,
            .m_heatPumpSelection3 = 80,
            .m_heatPumpSelectionFlag = false};
}

/// A choice has the same element name as its catalogue. It is normally inside `installations`; anywhere else it is
/// the first namesake that `isChoice` accepts.
CXmlNode FindChoice(CXmlNode root, CXmlNode installations, std::string_view name, bool (*isChoice)(CXmlNode)) {
    // A match inside `installations` is taken without asking `isChoice`; the test serves only the
    // wider search, where the catalogue may turn up too.
    if (const CXmlNode inside = installations.FindInside(name)) return inside;
    const std::vector<CXmlNode> namesakes = AllInside(root, name);
    const auto choice = std::ranges::find_if(namesakes, isChoice);
    // A null result is not an error here: ReadUses turns it into no uses, and ReadCooling takes it
    // as no cooler.
    return choice == namesakes.end() ? CXmlNode() : *choice;
}

}  // namespace

// A project without installations or without `heatpumpselection` has no heat pump to read, which
// counts as success. Once the selection is there, a missing `heatpump` or `heat` element fails the
// read.
bool LegacyReader::ReadHeatPumpSelection() {
    if (!m_installations || !Find(m_root, "heatpumpselection")) return true;
    if (!Require(m_root, "heatpump")) return false;
    // The catalogue holds `heatpumpval` entries and a list of uses does not, which tells the two
    // `heatpump` elements apart.
    const auto isUse = [](CXmlNode element) { return !element.FindInside("heatpumpval"); };
    const Uses uses = ReadUses(FindChoice(m_root, m_installations, "heatpump", isUse));
    const CXmlNode heat = Require(m_installations, "heat");
    if (!heat) return false;

    // The cast limits the assignment to the OldHeatPump part, so the rest of the model is kept. It
    // must come before ReadHeatPumpType, because it would wipe the type name and the catalogue
    // values read there.
    static_cast<OldHeatPump&>(m_model) = HeatPumpWithoutType(uses);
    return ReadHeatPumpType(heat);
}

bool LegacyReader::ReadHeatPumpType(CXmlNode heat) {
    ReadAttributes(heat, kHeatPumpChoice, m_model, kDecimals);
    const std::string& name = m_model.m_heatPumpTypeName;
    if (name.empty()) return m_model.Fail(MessageCode::NoHeatPumpType);

    const CXmlNode catalogue = Require(m_statLinkData, "heatpump");
    if (!catalogue) return false;
    const CXmlNode first = Require(catalogue, "heatpumpval");
    if (!first) return false;
    // The name must match exactly, and the first of several entries with the same name wins.
    const CXmlNode type = FindEntry(first, "name", name);
    if (!type) return m_model.Fail(MessageCode::UnknownHeatPumpType, name);
    // Set only once the entry is found. After any earlier failure the flag is still false, as
    // HeatPumpWithoutType left it.
    m_model.m_heatPumpSelectionFlag = true;
    ReadAttributes(type, kHeatPumpType, m_model, kDecimals);
    return true;
}

void LegacyReader::ReadHotWater() {
    if (const CXmlNode hotWater = Find(m_root, "hotwater")) {
        ReadAttributes(hotWater, kHotWater, m_model, kDecimals);
    } else {
        m_model.m_coldWaterTemperature = kDefaultColdWaterTemperature;
        m_model.m_hotWaterTemperature = kDefaultHotWaterTemperature;
    }
}

// Cooling is optional: without installations, a choice or a catalogue the method succeeds and
// leaves the model alone. Once both choice and catalogue exist, the catalogue must have entries
// and the chosen name must be among them.
bool LegacyReader::ReadCooling() {
    if (!m_installations) return true;
    // The project's choice names a `coolertype`; this keeps the catalogue of the same element name
    // from being taken for it.
    const auto namesType = [](CXmlNode element) { return element.HasAttribute("coolertype"); };
    const CXmlNode choice = FindChoice(m_root, m_installations, "cooling", namesType);
    const CXmlNode catalogue = Find(m_statLinkData, "cooling");
    if (!choice || !catalogue) return true;

    const CXmlNode first = Require(catalogue, "coolingval");
    if (!first) return false;
    const std::string name = choice.GetAttribute("coolertype");
    const CXmlNode type = FindEntry(first, "name", name);
    if (!type) {
        m_model.AddError(MessageCode::UnknownCoolerType, name);
        return ReportMissingElement("coolingval");
    }
    ReadAttributes(type, kCoolerType, m_model, kDecimals);
    // The cast takes whatever number the file gives, so the range check below is what turns away
    // other kinds. By then the model already holds this cooler's values, and the caller must heed
    // the result.
    m_model.m_coolerType = static_cast<CoolerType>(ReadInteger(type, "type", kDecimals));
    // Recovery is on unless the attribute is exactly "0". An absent attribute reads as an empty
    // text and so turns it on, as does "0.0".
    m_model.m_coolerExhaustAirRecovery = type.GetAttribute("vvxrh") != "0";
    // The cooling of any other kind would be booked nowhere.
    const bool isKnownKind = m_model.m_coolerType >= CoolerType::Passive && m_model.m_coolerType <= CoolerType::Dx;
    return isKnownKind || m_model.Fail(MessageCode::UnknownCoolerType, name);
}

void LegacyReader::ReadSolarPanel() {
    // Null passes through both searches, so a project without installations or solar heating ends
    // with all three solar uses set to false.
    const CXmlNode firstUse = Find(Find(m_installations, "solar_thermal"), "solarpanel");
    const Uses uses = ReadUses(firstUse);
    m_model.m_solarForVentilation = uses.ventilation;
    m_model.m_solarForRoom = uses.room;
    m_model.m_solarForHotWater = uses.hotWater;

    // Without a use the placement is a null node, and a `solar_input_thermal` element in the file
    // is not looked at.
    const CXmlNode placement = firstUse ? Find(m_installations, "solar_input_thermal") : CXmlNode();
    ReadAttributes(placement, kCollectorPlacement, m_model, kDecimals);
}

void LegacyReader::ReadSolarPanelThermal() {
    const CXmlNode collector = Find(m_statLinkData, "solarpanel_thermal");
    // Without a collector the solar fields stay as they are, including m_detailedSolarPanel.
    if (!collector) return;
    ReadAttributes(collector, kCollector, m_model, kDecimals);

    const CXmlNode details = Find(m_statLinkData, "detailedsolarpanel-thermal");
    m_model.m_detailedSolarPanel = static_cast<bool>(details);
    // The curve goes into the Heater part of the model, although its element belongs to the solar
    // panel.
    if (details) ReadAttributes(details, kHeatingCurve, m_model, kDecimals);
}

}  // namespace qel::legacy

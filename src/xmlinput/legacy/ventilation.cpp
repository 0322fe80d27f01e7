// The ventilation unit of a legacy project, its heat recovery, and the extra air against overheating.
#include <algorithm>

#include "numeric/units.h"
#include "xmlinput/legacy/legacy_reader.h"
#include "xmlinput/legacy/search.h"

namespace qel::legacy {
namespace {

constexpr Attribute<Ventilation> kPassiveVav[] = {
    {"iairflow", &Ventilation::m_ventSupplyFlow},
    {"eairflow", &Ventilation::m_ventExhaustFlow},
    {"iairpressure", &Ventilation::m_ventSupplyFanPressure},
    {"eairpressure", &Ventilation::m_ventExhaustFanPressure},
    {"iaireff", &Ventilation::m_ventSupplyFanEfficiency},
    {"eaireff", &Ventilation::m_ventExhaustFanEfficiency},
};

constexpr Attribute<InstallationChoice> kFlows[] = {
    {"iairflow", &InstallationChoice::m_supplyFlow},
    {"eairflow", &InstallationChoice::m_exhaustFlow},
};

constexpr Attribute<CVentAggrData> kUnit[] = {
    {"unit", &CVentAggrData::m_name},
    {"iairpressure", &CVentAggrData::m_supplyFanPressure},
    {"eairpressure", &CVentAggrData::m_exhaustFanPressure},
    {"iaireff", &CVentAggrData::m_supplyFanEfficiency},
    {"eaireff", &CVentAggrData::m_exhaustFanEfficiency},
    {"lowairtemp", &CVentAggrData::m_lowestSupplyTemp},
    {"flowreduce1", &CVentAggrData::m_flowReduceTemp1},
    {"flowreduce2", &CVentAggrData::m_flowReduceTemp2},
};

// With WhenAbsent::Keep, a missing `default` leaves the building volume that the model already
// has.
constexpr Attribute<Building> kVolume[] = {
    {"default", &Building::m_buildingVolume, WhenAbsent::Keep},
};

constexpr Attribute<InstallationChoice> kHeatExchange[] = {
    {"vvx", &InstallationChoice::m_heatExchangerName},
    {"activity", &InstallationChoice::m_activityName},
};

constexpr int kVavSwitchedOn = 1;

/// The "vent" element of one kind of variable air volume; null unless it is switched on.
CXmlNode FindVav(CXmlNode vav, std::string_view kind) {
    const CXmlNode vent = Find(vav, kind).FindInside("vent");
    // When there is no `vent` element both branches give null, so that case needs no test of its
    // own.
    return ReadInteger(vent, "control", kDecimals) == kVavSwitchedOn ? vent : CXmlNode();
}

/// The file gives it in percent; none means the full flow.
double ReadFlowFactor(CXmlNode vent, const char* name) {
    // Presence is tested, not the value: "70" gives 0.7 and a written "0" gives 0, while only an
    // absent attribute gives 1.
    return vent.HasAttribute(name) ? ShareFromPercent(ReadNumber(vent, name, kDecimals)) : 1;
}

CVentAggrData ReadUnit(CXmlNode vent) {
    // The two factors are set here and not through kUnit, because they need the conversion from
    // percent and a default of 1. ReadAttributes then fills in the other fields around them.
    CVentAggrData unit{.m_flowReduceFactor1 = ReadFlowFactor(vent, "flowreduceflow1"),
                       .m_flowReduceFactor2 = ReadFlowFactor(vent, "flowreduceflow2")};
    ReadAttributes(vent, kUnit, unit, kDecimals);
    return unit;
}

}  // namespace

// The two kinds are independent, and both may be on. Each flag is written either way, but the
// values of a kind are read only when it is switched on.
void LegacyReader::ReadVav() {
    const CXmlNode vav = Find(m_root, "vav");

    const CXmlNode passive = FindVav(vav, "passive_vav");
    m_model.m_ventPassiveForce = static_cast<bool>(passive);
    if (passive) ReadAttributes(passive, kPassiveVav, m_model, kDecimals);

    const CXmlNode active = FindVav(vav, "active_vav");
    m_model.m_ventActiveCooling = static_cast<bool>(active);
    if (active) m_model.m_ventActiveSupplyAirLow = ReadNumber(active, "inletairtemp", kDecimals);
}

// Flattens the catalogue into one list, in which each `vent` carries its building period: two
// periods of three units give six entries. ReadMechanicalVentilation searches that list, so this
// must run first. A catalogue without periods succeeds and adds nothing.
bool LegacyReader::ReadVentPeriods() {
    for (const CXmlNode period : WithSuccessors(Find(m_ventilation, "ventperiod"))) {
        // FindInside never leaves the period. Find would go on to the next one, and an empty
        // period would borrow its units instead of failing.
        const CXmlNode first = period.FindInside("vent");
        if (!first) return m_model.Fail(MessageCode::VentilationIncomplete);
        for (const CXmlNode vent : WithSuccessors(first)) {
            m_ventEntries.push_back({period.GetAttribute("buildingperiod"), vent});
        }
    }
    return true;
}

bool LegacyReader::ReadMechanicalVentilation() {
    const CXmlNode section = Find(m_installations, "mechanicalventilation");
    if (!section) return true;
    // A missing `mechventtype` and an empty one both give a null child, so they are reported
    // alike.
    const CXmlNode content = Find(section, "mechventtype").FirstChild();
    if (!content) return ReportMissingElement("mechventtype");
    const CXmlNode text = FindText(content);
    if (!text) return m_model.Fail(MessageCode::VentilationIncomplete);

    const CXmlNode volume = Require(m_installations, "ventilationvolume");
    if (!volume) return false;
    ReadAttributes(volume, kVolume, m_model, kDecimals);

    const std::string type = text.GetContent();
    // The same unit name may occur under several building periods, so both the period and the name
    // must match. This needs m_link's building period to be known already. The first match wins.
    const auto chosen = std::ranges::find_if(m_ventEntries, [&](const VentEntry& entry) {
        return entry.m_buildingPeriod == m_link.m_buildingPeriod && entry.m_element.GetAttribute("name") == type;
    });
    if (chosen == m_ventEntries.end()) return m_model.Fail(MessageCode::NotInCatalogue, type);

    m_choice.m_hasVentilation = true;
    ReadAttributes(chosen->m_element, kFlows, m_choice, kDecimals);
    // This replaces the whole aggregate, so it must come before ReadHeatExchangers, whose
    // m_aggregateValue1 would otherwise be lost.
    m_aggregate = ReadUnit(chosen->m_element);
    m_model.m_ventilationVolume = m_aggregate.m_supplyFanPressure;
    m_model.m_ventilationDefault1 = m_aggregate.m_exhaustFanPressure;
    return true;
}

// Having no `ventilationheatexchange` element is fine, but one that names no exchanger fails. The
// name stored here is what ReadHeatExchangers and ReadHeatExchangerValue look up, so they must
// come later.
bool LegacyReader::ReadVentilationHeatExchange() {
    const CXmlNode choice = Find(m_installations, "ventilationheatexchange");
    if (!choice) return true;
    ReadAttributes(choice, kHeatExchange, m_choice, kDecimals);
    return !m_choice.m_heatExchangerName.empty() || m_model.Fail(MessageCode::VentilationIncomplete);
}

bool LegacyReader::ReadHeatExchangers() {
    const CXmlNode catalogue = Find(m_ventilation, "vvx");
    if (!catalogue) return true;
    // A catalogue without any `vvxval` gives a null start and then a null entry, so it fails in
    // the same way as an unknown name.
    const CXmlNode exchanger = FindEntry(Find(catalogue, "vvxval"), "name", m_choice.m_heatExchangerName);
    if (!exchanger) return m_model.Fail(MessageCode::NotInCatalogue, m_choice.m_heatExchangerName);
    // An exchanger that is found counts as ventilation by itself, even where
    // ReadMechanicalVentilation had no section to read.
    m_choice.m_hasVentilation = true;
    m_aggregate.m_aggregateValue1 = ReadNumber(exchanger, "value", kDecimals);
    return true;
}

/// A catalogue of heat exchangers that stands before "ventilation" gives no recovery, yet must hold the chosen one.
bool LegacyReader::ReadHeatExchangerValue() {
    const CXmlNode catalogue = Find(m_statLinkData, "vvx");
    if (!catalogue) return true;
    // Unlike in ReadHeatExchangers, a catalogue without entries fails here for the missing element
    // and not for the name.
    const CXmlNode first = Require(catalogue, "vvxval");
    if (!first) return false;
    const std::string& name = m_choice.m_heatExchangerName;
    if (FindEntry(first, "name", name)) return true;
    return m_model.Fail(MessageCode::FreeText, "The heat exchanger \"" + name + "\" is not in the vvx catalogue");
}

}  // namespace qel::legacy

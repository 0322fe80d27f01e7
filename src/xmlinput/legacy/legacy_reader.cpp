// The order of a legacy project's sections, which decides the error that a faulty project reports.
#include "xmlinput/legacy/legacy_reader.h"

namespace qel::legacy {

// Checks the document, reads the sections, then converts what they left in the model. The
// conversion comes last because it works on the complete data, and it is not reached after a
// failure.
bool LegacyReader::Read() {
    // The readers append to these lists, so entries left in the model would otherwise mix with the
    // new ones.
    m_model.m_buildingParts.clear();
    m_model.m_operationTimesWeekday.clear();
    m_model.m_operationTimesSaturday.clear();
    m_model.m_operationTimesSunday.clear();
    m_model.m_legacyOperationInt1 = m_model.m_legacyOperationInt2 = 0;

    const CXmlNode project = Require(m_root, "qeldata");
    // The version element only has to be present; its content is not looked at here.
    if (!project || !Require(project, "qutversion")) return false;
    m_model.m_operationScheduleFlag = false;

    if (!ReadSections()) return false;
    // ReadCalcEntry adds one entry per "calc", so a project with two of them fails here, after all
    // its sections have been read.
    if (m_calcEntries.size() != 1) return m_model.Fail(MessageCode::FreeText);
    m_model.m_climateName = m_calcEntries.front().m_climateKey;
    ConvertOldForms();
    return true;
}

// Each step runs only if those before it succeeded, so the first faulty section is the one
// reported. Steps also rely on earlier ones: m_statLinkData and m_ventilation are set here before
// their readers use them.
bool LegacyReader::ReadSections() {
    if (!ReadIo() || !ReadCalculation() || !ReadBasicData()) return false;

    m_statLinkData = Require(m_root, "statlinkdata");
    if (!m_statLinkData) return false;
    if (!m_model.IsCoreMode() && !ReadHorizon()) return false;
    m_ventilation = Require(m_statLinkData, "ventilation");
    if (!m_ventilation) return false;
    // Find is used and not Require, because a project may lack this element. ReadInstallations
    // then has nothing to do.
    m_installations = Find(m_root, "installations");

    if (!ReadHeatPumpSelection()) return false;
    ReadHotWater();
    if (!ReadCooling()) return false;
    ReadVav();
    return ReadBuildingLinkData() && ReadOrientationTypes() && ReadFormFactors() && ReadDynLinkData() &&
           ReadVentPeriods() && ReadInstallations();
}

bool LegacyReader::ReadInstallations() {
    if (!m_installations) return true;
    if (!ReadMechanicalVentilation() || !ReadVentilationHeatExchange() || !ReadHeatExchangers()) return false;
    // The catalogue comes before the cases, since ReadOperationPeriod looks up each period's case
    // among those that the catalogue put into the model.
    if (!ReadOperationCatalog() || !ReadHeatExchangerValue() || !ReadOperationCases()) return false;
    // This stores a copy, so it has to wait until ReadOperationCases has added the periods to
    // m_aggregate.
    if (m_choice.m_hasVentilation) m_model.m_ventilationAggregates.push_back(m_aggregate);
    ReadSolarPanel();
    ReadSolarPanelThermal();
    return true;
}

void LegacyReader::ConvertOldForms() {
    m_model.ConvertOldOperationSchedule();
    m_model.ConvertOldVentilation();

    // The format gives the collector no horizon of its own.
    m_model.m_solarCollectorHorizonAngle = m_model.m_horizonAngles[kSouth];
    m_model.ConvertOldSolarCollector();

    // Its rating point lies on the heating curve, which comes with the last section.
    m_model.CreateDefaultHeatPump();
}

// Reports in both places: the log for the host, and the model's error list, whose result is passed
// on.
bool LegacyReader::ReportMissingElement(std::string_view name) {
    m_log.Log("Error: <" + std::string(name) + "> not found.", ReadStatus::MissingElement);
    return m_model.Fail(MessageCode::MissingElement, name);
}

// Returns the null node after reporting, so a caller only has to test it and stop.
CXmlNode LegacyReader::Require(CXmlNode start, std::string_view name) {
    const CXmlNode element = Find(start, name);
    if (!element) ReportMissingElement(name);
    return element;
}

}  // namespace qel::legacy

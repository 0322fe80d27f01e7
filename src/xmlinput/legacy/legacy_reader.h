#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/project_model.h"
#include "xmlinput/named_files.h"
#include "xmlinput/read_log.h"
#include "xmlinput/xml_file.h"

namespace qel::legacy {

/// One "calc" element. A project has exactly one. All but the climate concerns the host, not the calculation.
struct CalcEntry {
    bool m_guiOutput = false;  ///< the results are meant for a web interface, and their file is named
    std::string m_climateKey;  ///< site and year, as North-1990
    std::string m_database;
    std::filesystem::path m_outputFolder;
    std::filesystem::path m_outputFileName;
};

/// What a building is. A building-part definition lists the zones, periods and structures that it applies to.
struct BuildingLink {
    std::string m_zone;
    std::string m_buildingPeriod;
    std::string m_structure;
};

/// A placement before its definition has been looked up.
struct BuildingPartRef {
    std::string m_orientation;  ///< a word of the project's orientation table
    CByggtekData m_placement;
};

/// One variant in the catalogue of ventilation.
struct VentEntry {
    std::string m_buildingPeriod;
    CXmlNode m_element;
};

/// The choices of "installations" that later sections look up in the catalogues.
struct InstallationChoice {
    std::string m_heatExchangerName;
    std::string m_activityName;
    double m_supplyFlow = 0;        ///< air changes per hour
    double m_exhaustFlow = 0;       ///< air changes per hour
    bool m_hasVentilation = false;  ///< a variant or a heat exchanger was chosen, so the project has a unit
};

/// Reads a legacy project ("qeldata") into a model and converts it to the records that the calculation uses.
/// A failure leaves its cause in the model's error list, and in the model whatever was read before it.
class LegacyReader {
public:
    LegacyReader(const CXmlFile& document, CQEL02Data& model, ReadLog& log)
        : m_root(document.FindElement({})), m_model(model), m_log(log) {}

    bool Read();

    /// What Read would take from the document before it is of any use to a run.
    static NamedFiles NamedFilesOf(const CXmlFile& document);

private:
    // legacy_reader.cpp
    bool ReadSections();
    bool ReadInstallations();
    void ConvertOldForms();
    bool ReportMissingElement(std::string_view name);
    /// Searches like Find, and reports the element when it is missing.
    CXmlNode Require(CXmlNode start, std::string_view name);

    // calculation.cpp
    bool ReadIo();
    bool ReadCalculation();
    bool ReadCalcEntry(CXmlNode calc);
    void SplitOutputPath(CalcEntry& entry, std::string_view path);

    // basic_data.cpp
    bool ReadBasicData();
    bool ReadBuildingSize(CXmlNode basicData);
    bool ReadWind(CXmlNode basicData);
    bool ReadSurroundings(CXmlNode basicData);
    bool ReadHorizon();
    bool ReadFormFactors();

    // plant.cpp
    bool ReadHeatPumpSelection();
    bool ReadHeatPumpType(CXmlNode heat);
    void ReadHotWater();
    bool ReadCooling();
    void ReadSolarPanel();
    void ReadSolarPanelThermal();

    // placements.cpp
    bool ReadBuildingLinkData();
    bool ReadOrientationTypes();
    bool ReadDynLinkData();
    CXmlNode FindDefinition(const std::vector<CXmlNode>& definitions, const std::string& name);
    bool Place(const BuildingPartRef& reference, CXmlNode definition);

    // constructions.cpp
    bool ReadSpecialLayer(CXmlNode dynLinkData);
    bool ReadMaterialList(CXmlNode list);
    bool ReadShadings(CXmlNode container);
    bool ReadWallPart(CXmlNode partType, const std::string& name);
    bool ReadWindowPart(CXmlNode partType, const std::string& name);

    // ventilation.cpp
    void ReadVav();
    bool ReadVentPeriods();
    bool ReadMechanicalVentilation();
    bool ReadVentilationHeatExchange();
    bool ReadHeatExchangers();
    bool ReadHeatExchangerValue();

    // operation.cpp
    bool ReadOperationCatalog();
    bool ReadOperationCases();
    bool ReadOperationPeriod(CXmlNode entry);

    CXmlNode m_root;
    CQEL02Data& m_model;
    ReadLog& m_log;

    CXmlNode m_statLinkData;   ///< the catalogues of systems and use
    CXmlNode m_ventilation;    ///< those of ventilation among them
    CXmlNode m_installations;  ///< what the project chooses from them; may be null

    // What earlier sections hand to later ones.
    std::vector<CalcEntry> m_calcEntries;
    BuildingLink m_link;
    std::vector<BuildingPartRef> m_partRefs;
    std::vector<VentEntry> m_ventEntries;
    InstallationChoice m_choice;
    CVentAggrData m_aggregate;
};

}  // namespace qel::legacy

// The files of a legacy project and the settings of its calculation.
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/files.h"
#include "xmlinput/legacy/legacy_reader.h"
#include "xmlinput/legacy/search.h"

namespace qel::legacy {
namespace {

constexpr Attribute<RunSettings> kPaths[] = {
    {"output", &RunSettings::m_outputPath},
    {"log", &RunSettings::m_logPath},
};

constexpr Attribute<Building> kSurfaceCoefficients[] = {
    {"alfay", &Building::m_externalSurfaceCoefficient, WhenAbsent::Keep},
    {"alfai", &Building::m_internalSurfaceCoefficient, WhenAbsent::Keep},
};

/// Makes the folder unless it exists. Only its last level is made, and a failure is ignored.
void EnsureDirectory(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
}

}  // namespace

bool LegacyReader::ReadIo() {
    const CXmlNode io = Require(m_root, "io");
    if (!io) return false;
    // Without a climate the read goes on; the input check then stops the run.
    m_model.ReadClimateFile(io.GetAttribute("climate"));
    ReadAttributes(io, kPaths, m_model, kDecimals);
    return true;
}

NamedFiles LegacyReader::NamedFilesOf(const CXmlFile& document) {
    const CXmlNode root = document.FindElement({});
    const CXmlNode io = Find(Find(root, "qeldata"), "qutversion") ? Find(root, "io") : CXmlNode();
    RunSettings outputs;
    ReadAttributes(io, kPaths, outputs, kDecimals);
    return {.m_climate = io.GetAttribute("climate"), .m_output = outputs.m_outputPath, .m_log = outputs.m_logPath};
}

bool LegacyReader::ReadCalculation() {
    m_model.m_resultSelection = kAllResults;
    const CXmlNode calculation = Require(m_root, "calculation");
    if (!calculation) return false;
    const CXmlNode firstCalc = Require(calculation, "calc");
    if (!firstCalc) return false;
    for (const CXmlNode calc : WithSuccessors(firstCalc)) {
        if (!ReadCalcEntry(calc)) return false;
    }

    if (const CXmlNode results = Find(calculation, "results")) {
        m_model.m_resultSelection = ReadInteger(results, "selection", kDecimals);
    }
    if (const CXmlNode parameters = Find(calculation, "initial_parameters")) {
        ReadAttributes(parameters, kSurfaceCoefficients, m_model, kDecimals);
        m_model.m_processToHeat = ReadNumber(parameters, "procrad", kDecimals);
        m_model.m_soilType = static_cast<SoilType>(ReadInteger(parameters, "soil", kDecimals));
    }
    return true;
}

bool LegacyReader::ReadCalcEntry(CXmlNode calc) {
    CalcEntry entry{.m_guiOutput = Find(calc, "output").GetAttribute("outputdest") == "gui",
                    .m_database = Find(calc, "db").GetAttribute("database")};
    if (const CXmlNode file = Find(calc, "file")) SplitOutputPath(entry, file.GetAttribute("filename"));

    const CXmlNode year = Require(m_root, "calcyear");
    if (!year) return false;
    const CXmlNode site = Require(m_root, "climatesite");
    if (!site) return false;
    const CXmlNode name = Require(site, "name");
    if (!name) return false;
    // Unlike the other whole numbers of the format, a year beyond the range of int is cut off there, not made 0.
    entry.m_climateKey = name.GetAttribute("value") + "-" + FormatInt(ReadInteger(year, "value"));

    if (entry.m_guiOutput && entry.m_outputFileName.empty()) {
        entry.m_guiOutput = false;
        m_log.Log("WEBGUI ska ange sökväg för resultatfiler, men ingen sökväg <FILE> kunde hittas i QUT-filen!",
                  ReadStatus::NoResultFileNamed);
    }
    m_calcEntries.push_back(std::move(entry));
    return true;
}

/// The file is the host's to write. The library only sees to it that its folder exists.
void LegacyReader::SplitOutputPath(CalcEntry& entry, std::string_view path) {
    try {
        const std::filesystem::path file = LocalPath(path);
        entry.m_outputFolder = file.parent_path();
        EnsureDirectory(entry.m_outputFolder);
        entry.m_outputFileName = file.filename();
    } catch (const std::system_error&) {  // a name that the file system's character set cannot hold
        m_log.Log("Error: SplithPath()");
    }
}

}  // namespace qel::legacy

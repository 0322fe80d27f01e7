// The files of a legacy project and the settings of its calculation.
#include <filesystem>
#include <system_error>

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
    Fill(m_model, io, kPaths);
    return true;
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
        m_model.m_resultSelection = Integer(results, "selection");
    }
    if (const CXmlNode parameters = Find(calculation, "initial_parameters")) {
        Fill(m_model, parameters, kSurfaceCoefficients);
        m_model.m_processToHeat = Number(parameters, "procrad");
        m_model.m_soilType = static_cast<SoilType>(Integer(parameters, "soil"));
    }
    return true;
}

bool LegacyReader::ReadCalcEntry(CXmlNode calc) {
    // This file is the host's to write. The library only sees to it that its folder exists.
    const std::filesystem::path resultFile = LocalPath(Find(calc, "file").GetAttribute("filename"));
    EnsureDirectory(resultFile.parent_path());

    const CXmlNode year = Require(m_root, "calcyear");
    if (!year) return false;
    const CXmlNode site = Require(m_root, "climatesite");
    if (!site) return false;
    const CXmlNode name = Require(site, "name");
    if (!name) return false;
    m_calcEntries.push_back({name.GetAttribute("value") + "-" + FormatInt(ReadInteger(year, "value"))});

    if (Find(calc, "output").GetAttribute("outputdest") == "gui" && !resultFile.has_filename()) {
        m_log = {ReadStatus::NoResultFileNamed,
                 "WEBGUI ska ange sökväg för resultatfiler, men ingen sökväg <FILE> kunde hittas i QUT-filen!"};
    }
    return true;
}

}  // namespace qel::legacy

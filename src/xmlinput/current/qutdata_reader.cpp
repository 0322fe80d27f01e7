/*
 * Reads a project file from the top down and, on the way, the other files that it names. The io
 * element must come first, because it fills m_choices with the paths that the building step uses
 * to open the parts and systems files. The steps share one model and one set of choices, and the
 * first that returns false ends the chain. NamedFilesOf stands apart: it only looks up the paths
 * in a document that is already open.
 */
#include "xmlinput/current/qutdata_reader.h"

#include "xmlinput/attributes.h"
#include "xmlinput/current/elements.h"

namespace qel {
namespace {

constexpr Attribute<RunSettings> kOutputAttributes[] = {
    {"output", &RunSettings::m_outputPath},
    {"log", &RunSettings::m_logPath},
    {"results", &RunSettings::m_resultSelection},
};

constexpr Attribute<ProjectChoices> kInputFileAttributes[] = {
    {"activities", &ProjectChoices::m_activitiesFile},
    {"systems", &ProjectChoices::m_systemsFile},
    {"parts", &ProjectChoices::m_partsFile},
};

}  // namespace

bool CQutdataReader::Load(std::string_view path) {
    const CXmlNode root = OpenDocument(m_xmlFile, path, "qutdata", m_model);
    return root && ReadRoot(root);
}

std::optional<NamedFiles> CQutdataReader::NamedFilesOf(const CXmlFile& document) {
    // Takes the errors of the version check, which the caller learns of only as an empty result.
    ErrorList ignored;
    const CXmlNode root = document.FindElement("qutdata");
    if (!root || !CheckVersion(root, ReportVersion::Expected, ignored)) return std::nullopt;
    const CXmlNode io = Find(root, "io");
    RunSettings outputs;
    // The same attribute tables as in ReadIo, so the paths listed here cannot drift from those
    // that Load uses. Unlike there, a missing io element is not treated as a failure.
    ReadAttributes(io, kOutputAttributes, outputs);
    ProjectChoices inputs;
    ReadAttributes(io, kInputFileAttributes, inputs);
    return NamedFiles{.m_climate = io.GetAttribute("climate"),
                      .m_parts = inputs.m_partsFile,
                      .m_systems = inputs.m_systemsFile,
                      .m_activities = inputs.m_activitiesFile,
                      .m_output = outputs.m_outputPath,
                      .m_log = outputs.m_logPath};
}

bool CQutdataReader::ReadRoot(CXmlNode root) {
    if (!CheckVersion(root, ReportVersion::Expected, m_model)) return false;
    m_model.m_inputFormatVersion = kInputFormatVersion;
    return ReadIo(root) && ReadEnvironment(root) && ReadBuilding(root);
}

bool CQutdataReader::ReadIo(CXmlNode root) {
    const CXmlNode io = Require(root, "io", m_model);
    if (!io) return false;

    // A bad climate file does not end the read: the input check refuses a model without a climate.
    m_model.ReadClimateFile(io.GetAttribute("climate"));
    // Output paths go into the model itself, while the input paths below go into m_choices, which
    // the readers of the other files are given.
    ReadAttributes(io, kOutputAttributes, m_model);
    ReadAttributes(io, kInputFileAttributes, m_choices);
    return true;
}

}  // namespace qel

#pragma once

#include <optional>
#include <string_view>

#include "model/project_model.h"
#include "xmlinput/current/project_choices.h"
#include "xmlinput/named_files.h"
#include "xmlinput/xml_file.h"

namespace qel {

/// Reads a project file ("qutdata") with the climate, parts, systems and activities files that it names.
/// A failure leaves its cause in the model's error list, and in the model whatever was read before it.
class CQutdataReader {
public:
    explicit CQutdataReader(CQEL02Data& model) : m_model(model) {}

    /// Sets the model's m_inputFormatVersion as soon as the file has shown itself to be of the current form.
    bool Load(std::string_view path);

    /// The files that Load would read and write; none when the document is not of the current form.
    static std::optional<NamedFiles> NamedFilesOf(const CXmlFile& document);

private:
    bool ReadRoot(CXmlNode root);
    bool ReadIo(CXmlNode root);
    bool ReadEnvironment(CXmlNode root);
    bool ReadBuilding(CXmlNode root);
    bool ReadBuildingParts(CXmlNode building);
    bool ReadBuildingSystems(CXmlNode building);
    bool ReadHeatPumpsWater(CXmlNode systems);
    bool ReadVentilationSystemsTime(CXmlNode systems);
    bool ReadSystemChoices(CXmlNode systems);

    CQEL02Data& m_model;
    CXmlFile m_xmlFile;
    ProjectChoices m_choices;
};

}  // namespace qel

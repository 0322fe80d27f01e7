#pragma once

#include <string>
#include <utility>

#include "model/project_model.h"
#include "xmlinput/named_files.h"
#include "xmlinput/read_log.h"
#include "xmlinput/xml_file.h"

namespace qel {

/// Reads one input file into one model. Each object serves a single read.
class CQELPreProcess : public ReadLog {
public:
    CQELPreProcess(std::string projectPath, CQEL02Data& model)
        : m_model(model), m_projectPath(std::move(projectPath)) {}

    /// Reads a run file and handles its blocks. The causes of a failure are in the model's error list.
    bool ReadZutData();

    /// Reads a project in the current form, or else in the legacy form.
    bool ReadProject();

    /// Reads only as much of a project as tells which files ReadProject would read and write. Where it can't be
    /// parsed or lacks what comes before those names, ReadProject fails before it reads or writes any of them, and
    /// none is given.
    static NamedFiles ReadNamedFiles(std::string_view projectPath);

private:
    /// Parses the file, or records why that failed.
    bool LoadDocument();
    bool ReadLegacyProject();

    CQEL02Data& m_model;
    std::string m_projectPath;
    CXmlFile m_xml;
};

}  // namespace qel

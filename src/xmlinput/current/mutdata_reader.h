#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "model/project_model.h"
#include "xmlinput/xml_file.h"

namespace qel {

/// Reads one parts file ("mutdata"): the catalogue of materials, walls and windows.
class CMutdataReader {
public:
    explicit CMutdataReader(CQEL02Data& model) : m_model(model) {}

    bool Read(std::string_view path);

private:
    bool ReadRoot(CXmlNode root);
    bool ReadBuildingParts(CXmlNode root);
    bool ReadMaterials();
    bool ReadWall(CXmlNode element);
    bool ReadWindow(CXmlNode element);

    /// Walls and windows share one set of names.
    bool ClaimName(const std::string& name);

    CQEL02Data& m_model;
    CXmlFile m_xmlFile;
    std::map<std::string, double> m_conductivities;  ///< W/mK by material; the last of a name counts
    std::set<std::string> m_constructionNames;
};

}  // namespace qel

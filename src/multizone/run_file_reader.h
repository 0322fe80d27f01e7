#pragma once

#include <set>
#include <string>

#include "model/project_model.h"
#include "multizone/multi_zone_calc.h"
#include "xmlinput/xml_file.h"

namespace qel {

class RunFiles;

/// Reads a run file into the run's model and handles its blocks. Zones with borders between them are calculated
/// together. Without borders, the first block is read into the run's model and left to the caller, and each further
/// block is calculated on its own.
class CZutdataReader {
public:
    /// The document must outlive the reader.
    CZutdataReader(const CXmlFile& xml, CQEL02Data& model) : m_xml(xml), m_model(model), m_multiZone(model) {}

    /// The causes of a failure are in the model's error list.
    bool Read();

private:
    bool ReadRun();
    bool ReadIo(bool coupled);
    bool ReadOptions();
    bool ReadVersion();
    bool ReadSystemBlocks();

    bool ReadSeparateBlocks();

    // Before anything is calculated or written, the run fails where it would write one file twice, or write a file
    // that it reads. None of the files is written then.
    bool CheckCoupledFiles();
    bool RefuseClash(const RunFiles& files, const std::string& runMessages);
    /// Where the run failed before it compared its files, its messages file is not written over one of them.
    void KeepRunMessagesOffItsFiles();

    bool ReadThermalBlocks();
    bool ReadConnections();
    bool CalculateCoupledBlocks();

    CXmlNode FindInRun(std::string_view name) const { return m_xml.FindElement(name, m_root); }

    const CXmlFile& m_xml;
    CXmlNode m_root;
    CQEL02Data& m_model;
    CMultiZoneCalc m_multiZone;
    std::set<std::string> m_systemBlocks;   ///< their names
    std::set<std::string> m_thermalBlocks;  ///< likewise
    bool m_filesCompared = false;
};

}  // namespace qel

/*
 * Reads a run file and sends its blocks down one of two paths. An element
 * "thermal_block_connections" makes the run coupled: descriptors and borders are collected in the
 * model, then calculated together or converted to packed files. Otherwise each block is read from
 * its own project file, and all but the first are calculated here. Both paths compare the files of
 * the run before they calculate or write, and Read takes extra care of the messages file if the
 * run failed earlier than that.
 */
#include "multizone/run_file_reader.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/workspace.h"
#include "multizone/blocks.h"
#include "multizone/packed_blocks.h"
#include "multizone/run_files.h"
#include "xmlinput/attributes.h"
#include "xmlinput/preprocessor.h"

namespace qel {
namespace {

/// Names the run file in messages.
constexpr std::string_view kSource = "ZUT";

struct LinkAttributes {
    Service service;
    const char* central;
    const char* priority;
    const char* localFirst;
};

// Heating, solar and heat pump share one attribute for local priority, so a single "false" there
// turns m_centralFirst on for all three.
constexpr LinkAttributes kLinkAttributes[] = {
    {kHeatingService, "heating", "heating_priority", "local_heating_priority"},
    {kCoolingService, "cooling", "cooling_priority", "local_cooling_priority"},
    {kSolarService, "solar_panel", "solar_panel_priority", "local_heating_priority"},
    {kHeatPumpService, "heat_pump", "heat_pump_priority", "local_heating_priority"},
};

constexpr Attribute<CZoneDataX> kBlockAttributes[] = {
    {"name", &CZoneDataX::m_name},
    {"input", &CZoneDataX::m_inputFile},
};

constexpr Attribute<CBorderData> kBorderAttributes[] = {
    {"block_a", &CBorderData::m_blockA},
    {"block_b", &CBorderData::m_blockB},
    {"building_part_name", &CBorderData::m_buildingPartName},
    {"area", &CBorderData::m_area},
    {"supply_air_a_to_b", &CBorderData::m_supplyAirAToB},
    {"supply_air_b_to_a", &CBorderData::m_supplyAirBToA},
};

CZoneDataX ReadThermalBlock(CXmlNode node) {
    CZoneDataX block{.m_blockFlag = true};
    ReadAttributes(node, kBlockAttributes, block);
    for (const LinkAttributes& names : kLinkAttributes) {
        // Only the exact text "false" sets m_centralFirst; a missing attribute or any other text
        // leaves it unset.
        block.m_links[names.service] = {.m_central = node.GetAttribute(names.central),
                                        .m_priority = ReadInteger(node, names.priority),
                                        .m_centralFirst = node.GetAttribute(names.localFirst) == "false"};
    }
    return block;
}

/// How a message names a block, after "of".
std::string Owner(const char* kind, const std::string& name, const std::string& inputFile) {
    return name.empty() ? "the block that reads " + inputFile : kind + (" " + name);
}

bool CalculateYear(CQEL02Data& model) {
    // The workspace is a temporary that lasts until the call is over, so each block starts from a
    // fresh one.
    return CalculateAlone(*std::make_unique<CBerakning>(), 1, model.DaysInYear(), model);
}

/// Calculates a block over its whole climate year, and writes its result and messages files.
bool CalculateSeparateBlock(const std::string& inputFile, CQEL02Data& run) {
    const auto model = std::make_unique<CQEL02Data>();
    // Each step runs only if the one before succeeded. The messages are written in either case,
    // the results only after a calculation.
    const bool calculated = ReadBlock(inputFile, *model) && model->CheckInput() && CalculateYear(*model);
    if (calculated) WriteResultFile(*model, run);
    WriteMessages(*model);
    return calculated || run.Fail(MessageCode::FileFailed, inputFile);
}

}  // namespace

bool CQELPreProcess::ReadZutData() {
    m_model.m_xmlInput = true;
    m_model.m_projectPath = m_projectPath;
    // The reader is a temporary that ends with this line, so it no longer refers to the document
    // when that is closed below.
    const bool succeeded = LoadDocument() && CZutdataReader(m_xml, m_model).Read();
    m_xml.Close();
    if (!succeeded) m_status = ReadStatus::FileFailed;
    return succeeded;
}

bool CZutdataReader::Read() {
    if (ReadRun()) return true;
    if (!m_filesCompared) KeepRunMessagesOffItsFiles();
    return false;
}

bool CZutdataReader::ReadRun() {
    m_root = m_xml.FindElement("zutdata");
    if (!m_root) return m_model.Fail(MessageCode::MissingElement, "zutdata");

    const bool coupled = static_cast<bool>(FindInRun("thermal_block_connections"));
    // The order matters. ReadIo comes first so that later failures find the messages file's path,
    // and ReadSystemBlocks comes before ReadThermalBlocks, which looks up the plants' names.
    if (!ReadIo(coupled) || !ReadOptions() || !ReadVersion() || !ReadSystemBlocks()) return false;
    if (!coupled) return ReadSeparateBlocks();

    // ReadCalculateAndWrite sees this flag and does not calculate the master as a block of its
    // own.
    m_model.m_calculatedByBlocks = true;
    m_model.m_isMultiZoneMaster = true;
    if (!ReadThermalBlocks() || !ReadConnections() || !CheckCoupledFiles()) return false;
    return m_model.IsCoreMode() ? CalculateCoupledBlocks() : ConvertBlocksToPackedFiles(m_model);
}

bool CZutdataReader::ReadIo(bool coupled) {
    const CXmlNode io = FindInRun("io");
    if (!io) return !coupled || m_model.Fail(MessageCode::MissingElement, "io");
    // Stored before the checks that follow, so that their failures can be recorded in this file.
    m_model.m_logPath = io.GetAttribute("log");
    if (!coupled) return m_model.Fail(MessageCode::UnexpectedElement, "io", kSource);

    m_model.m_outputPath = io.GetAttribute("output");
    m_model.m_resultSelection = ReadInteger(io, "results", Decimals::PointOrComma);
    if (m_model.m_resultSelection >= kHourlyResults && m_model.m_resultSelection <= kAllResults) return true;
    return m_model.Fail(MessageCode::FreeText, "The attribute \"results\" of the run file must be 1 to 31");
}

bool CZutdataReader::ReadOptions() {
    const CXmlNode options = FindInRun("options");
    // A number that is not above 0 leaves the preset limit in force.
    if (const int rounds = ReadInteger(options, "max_iterations"); rounds > 0) m_multiZone.m_maxIterations = rounds;

    // The last day is read first and then bounds the first one: with last_day 90, a first_day of
    // 91 is refused, while 90 gives a run of one day. A day that is not given keeps its preset
    // value, and a missing last_day leaves the bound at kMaxDaysPerYear.
    int latestDay = kMaxDaysPerYear;
    for (const auto& [name, day] : {std::pair{"last_day", &m_model.m_lastDay}, {"first_day", &m_model.m_firstDay}}) {
        if (options.GetAttribute(name).empty()) continue;
        *day = ReadInteger(options, name);
        if (*day < 1 || *day > latestDay) return m_model.Fail(MessageCode::DayOutOfRange);
        latestDay = *day;
    }
    m_model.m_lastDayGiven = !options.GetAttribute("last_day").empty();
    return true;
}

bool CZutdataReader::ReadVersion() {
    const CXmlNode version = FindInRun("version");
    if (!version) return m_model.Fail(MessageCode::MissingVersion, kSource);
    m_model.m_inputFormatVersion = ReadInteger(version, "value");
    return m_model.m_inputFormatVersion == kInputFormatVersion || m_model.Fail(MessageCode::WrongVersion, kSource);
}

bool CZutdataReader::ReadSystemBlocks() {
    const CXmlNode container = FindInRun("system_blocks");
    // Plants are optional, but a container for them must not be empty.
    if (!container) return true;
    for (const CXmlNode node : Find(container, "system_block").WithSiblings()) {
        CZoneDataX block;
        ReadAttributes(node, kBlockAttributes, block);
        if (!m_systemBlocks.insert(block.m_name).second) {
            return m_model.Fail(MessageCode::DuplicateSystemBlock, kSource, block.m_name);
        }
        m_model.m_centralDescriptors.push_back(std::move(block));
    }
    return !m_systemBlocks.empty() || m_model.Fail(MessageCode::NoSystemBlock, kSource);
}

bool CZutdataReader::ReadSeparateBlocks() {
    const std::vector<CXmlNode> blocks = FindInRun("thermal_block").WithNamesakes();
    RunFiles files;
    files.Add(m_model.m_projectPath, "the run file", Access::Read);
    std::string runMessages;
    for (const CXmlNode block : blocks) {
        const std::string inputFile = block.GetAttribute("input");
        const std::string owner = Owner("zone", block.GetAttribute("name"), inputFile);
        // The first block is read into the run's model, so its messages file is also the one of
        // the run.
        const bool first = block == blocks.front();
        const NamedFiles named = files.AddProject(inputFile, owner, first ? Access::RunMessages : Access::Written);
        if (first) runMessages = named.m_log;
    }
    if (!RefuseClash(files, runMessages)) return false;

    bool succeeded = blocks.empty() || ReadBlock(blocks.front().GetAttribute("input"), m_model);
    for (size_t i = 1; i < blocks.size(); ++i) {
        // The call stands before `&& succeeded`, so a failed block does not keep later ones from
        // being calculated, but the run still ends as failed.
        succeeded = CalculateSeparateBlock(blocks[i].GetAttribute("input"), m_model) && succeeded;
    }
    if (!SettlePeriod(m_model, m_model.DaysInYear())) return false;
    if (!m_systemBlocks.empty()) return m_model.Fail(MessageCode::SystemBlocksWithoutBorders);
    return succeeded;
}

bool CZutdataReader::ReadThermalBlocks() {
    for (const CXmlNode node : Find(FindInRun("thermal_blocks"), "thermal_block").WithSiblings()) {
        CZoneDataX block = ReadThermalBlock(node);
        for (const CentralLink& link : block.m_links) {
            // A zone may leave a service without a plant; only a name that is given has to exist.
            if (!link.m_central.empty() && !m_systemBlocks.contains(link.m_central)) {
                return m_model.Fail(MessageCode::UnknownSystemBlock, kSource, link.m_central);
            }
        }
        if (!m_thermalBlocks.insert(block.m_name).second) {
            return m_model.Fail(MessageCode::DuplicateThermalBlock, kSource, block.m_name);
        }
        m_model.m_zoneDescriptors.push_back(std::move(block));
    }
    return !m_thermalBlocks.empty() || m_model.Fail(MessageCode::NoThermalBlock, kSource);
}

bool CZutdataReader::ReadConnections() {
    const CXmlNode first = Find(m_xml.FindElement("thermal_block_connections"), "border");
    if (!first) return m_model.Fail(MessageCode::NoBorder, kSource);
    for (const CXmlNode node : first.WithSiblings()) {
        CBorderData& border = m_model.m_borders.emplace_back();
        ReadAttributes(node, kBorderAttributes, border, Decimals::PointOrComma);
        if (border.m_blockA.empty() || border.m_blockB.empty()) {
            return m_model.Fail(MessageCode::BorderWithoutBlock, kSource, border.m_blockB);
        }
        // A wall from a zone to itself is no border, and its calculation would change every zone's results.
        if (border.m_blockA == border.m_blockB) {
            return m_model.Fail(MessageCode::FreeText, "A border joins the zone " + border.m_blockA + " to itself");
        }
    }
    return true;
}

// The blocks' own messages files are entered as merely written, since failures of a coupled run
// are recorded in the file that "io" names. A clash between two zones' messages files therefore
// still gets a record there.
bool CZutdataReader::CheckCoupledFiles() {
    RunFiles files;
    files.Add(m_model.m_projectPath, "the run file", Access::Read);
    files.Add(m_model.m_outputPath, "the result file of the run", Access::Written);
    files.Add(m_model.m_logPath, "the messages file of the run", Access::RunMessages);
    for (const CZoneDataX& zone : m_model.m_zoneDescriptors) {
        files.AddProject(zone.m_inputFile, Owner("zone", zone.m_name, zone.m_inputFile));
    }
    for (const CZoneDataX& plant : m_model.m_centralDescriptors) {
        files.AddProject(plant.m_inputFile, Owner("plant", plant.m_name, plant.m_inputFile));
    }
    return RefuseClash(files, m_model.m_logPath);
}

bool CZutdataReader::RefuseClash(const RunFiles& files, const std::string& runMessages) {
    // Set before the comparison, so that after a clash Read does not examine the path chosen below
    // a second time.
    m_filesCompared = true;
    const std::optional<FileClash> clash = files.FindClash();
    if (!clash) return true;
    // The messages file records the failure, unless it would itself take the place of a file.
    m_model.m_logPath = clash->losesRunMessages ? std::string() : runMessages;
    return m_model.FailWithText(clash->text);
}

void CZutdataReader::KeepRunMessagesOffItsFiles() {
    if (m_model.m_logPath.empty()) return;
    RunFiles files;
    files.Add(m_model.m_projectPath, "the run file", Access::Read);
    files.Add(m_model.m_outputPath, "the result file of the run", Access::Written);
    // The run may have failed before its layout was checked, so blocks are gathered from both
    // layouts and from the system blocks. They come straight from the document, since the model's
    // descriptors may be incomplete.
    std::vector<CXmlNode> blocks = FindInRun("thermal_block").WithNamesakes();
    std::ranges::copy(Find(FindInRun("thermal_blocks"), "thermal_block").WithSiblings(), std::back_inserter(blocks));
    std::ranges::copy(Find(FindInRun("system_blocks"), "system_block").WithSiblings(), std::back_inserter(blocks));
    for (const CXmlNode block : blocks) {
        const std::string inputFile = block.GetAttribute("input");
        files.AddProject(inputFile, Owner("block", block.GetAttribute("name"), inputFile));
    }
    // The messages path itself is not added to `files`, or it would match every time.
    if (files.Holds(m_model.m_logPath)) m_model.m_logPath.clear();
}

bool CZutdataReader::CalculateCoupledBlocks() {
    m_multiZone.AddMasterLayout();
    if (!m_multiZone.Run()) return false;

    // No result file is written until the whole coupled calculation has succeeded. The master's
    // own follows in ReadCalculateAndWrite.
    for (const auto& zone : m_model.m_zoneModels) WriteResultFile(*zone, m_model);
    for (const auto& central : m_model.m_centralModels) WriteResultFile(*central, m_model);
    return true;
}

}  // namespace qel

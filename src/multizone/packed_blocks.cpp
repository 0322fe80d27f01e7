#include "multizone/packed_blocks.h"

#include <memory>
#include <string>

#include "multizone/blocks.h"
#include "platform/files.h"
#include "platform/text.h"

namespace qel {
namespace {

enum class BlockKind { Zone, Central };

/// Never the XML file's own path, whatever that is called.
std::string PackedPath(const std::string& inputFile) {
    constexpr std::string_view kPackedExtension = ".qel";
    return EqualsIgnoringCase(Extension(inputFile), kPackedExtension) ? inputFile + std::string(kPackedExtension)
                                                                      : WithExtension(inputFile, kPackedExtension);
}

bool FailInFile(CQEL02Data& master, const std::string& path) {
    master.AddMessage("Error in file " + path);
    return false;
}

bool ConvertBlock(CZoneDataX& block, BlockKind kind, CQEL02Data& master) {
    const auto model = std::make_unique<CQEL02Data>();
    model->m_catalogFolder = master.m_catalogFolder;
    const bool valid = ReadBlock(block.m_inputFile, *model) &&
                       (kind == BlockKind::Zone ? CheckCoupledZone(*model) : model->CheckInput());
    if (!valid) return FailInFile(master, block.m_inputFile);

    const std::string packedPath = PackedPath(block.m_inputFile);
    model->m_mode = master.m_mode;
    if (!model->WriteProjectFile(packedPath)) return FailInFile(master, packedPath);
    block.m_inputFile = packedPath;
    if (kind == BlockKind::Zone) MergeConstructions(*model, master);
    return true;
}

}  // namespace

bool ConvertBlocksToPackedFiles(CQEL02Data& master) {
    for (CZoneDataX& zone : master.m_zoneDescriptors) {
        if (!ConvertBlock(zone, BlockKind::Zone, master)) return false;
    }
    for (CZoneDataX& central : master.m_centralDescriptors) {
        if (!ConvertBlock(central, BlockKind::Central, master)) return false;
    }
    return true;
}

}  // namespace qel

#include "multizone/packed_blocks.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "multizone/blocks.h"
#include "platform/files.h"
#include "platform/text.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

enum class BlockKind { Zone, Central };

/// Gives each input file a packed file of its own, which is no block's input.
class PackedNames {
public:
    explicit PackedNames(const CoupledRun& run) {
        for (const CZoneDataX& zone : run.m_zoneDescriptors) m_sources.try_emplace(Resolved(zone.m_inputFile));
        for (const CZoneDataX& central : run.m_centralDescriptors) m_sources.try_emplace(Resolved(central.m_inputFile));
    }

    /// Only ".qut" gives way to ".qel": any other extension may be all that tells two projects apart.
    std::string For(const std::string& inputFile) {
        const std::string extension = ".qel";
        const fs::path source = Resolved(inputFile);
        const bool replaced = EqualsIgnoringCase(Extension(inputFile), ".qut");
        std::string path = replaced ? WithExtension(inputFile, extension) : inputFile + extension;
        while (m_sources.try_emplace(Resolved(path), source).first->second != source) path += extension;
        return path;
    }

private:
    /// The same for every spelling of a file's path.
    static fs::path Resolved(const std::string& path) {
        std::error_code error;
        const fs::path resolved = fs::weakly_canonical(fs::absolute(LocalPath(path), error), error);
        return resolved.empty() ? LocalPath(path) : resolved;
    }

    std::map<fs::path, fs::path> m_sources;  ///< of each file in use; empty for the input files themselves
};

bool FailInFile(CQEL02Data& master, const std::string& path) {
    master.AddMessage("Error in file " + path);
    return false;
}

bool ConvertBlock(CZoneDataX& block, BlockKind kind, PackedNames& names, CQEL02Data& master) {
    const auto model = std::make_unique<CQEL02Data>();
    model->m_catalogFolder = master.m_catalogFolder;
    const bool valid = ReadBlock(block.m_inputFile, *model) &&
                       (kind == BlockKind::Zone ? CheckCoupledZone(*model) : model->CheckInput());
    if (!valid) return FailInFile(master, block.m_inputFile);

    const std::string packedPath = names.For(block.m_inputFile);
    model->m_mode = master.m_mode;
    if (!model->WriteProjectFile(packedPath)) return FailInFile(master, packedPath);
    block.m_inputFile = packedPath;
    if (kind == BlockKind::Zone) MergeConstructions(*model, master);
    return true;
}

}  // namespace

bool ConvertBlocksToPackedFiles(CQEL02Data& master) {
    PackedNames names(master);
    for (CZoneDataX& zone : master.m_zoneDescriptors) {
        if (!ConvertBlock(zone, BlockKind::Zone, names, master)) return false;
    }
    for (CZoneDataX& central : master.m_centralDescriptors) {
        if (!ConvertBlock(central, BlockKind::Central, names, master)) return false;
    }
    return true;
}

}  // namespace qel

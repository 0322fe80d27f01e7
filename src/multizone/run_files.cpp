/*
 * Collects the files that a run will touch and looks for two uses of one file that cannot go
 * together. Paths are compared by the identity that IdentifyFile gives, not by their text.
 * AddProject asks the project file for the further files it names, so these take part in the
 * comparison too.
 */
#include "multizone/run_files.h"

#include <algorithm>
#include <map>

#include "platform/files.h"
#include "xmlinput/preprocessor.h"

namespace qel {
namespace {

/// A device loses nothing, and a folder or a pipe is never written.
bool IsFile(const FileIdentity& file) {
    // A result file need not exist before the run, so a path with nothing there still counts.
    return file.type == std::filesystem::file_type::regular || file.type == std::filesystem::file_type::not_found;
}

}  // namespace

void RunFiles::Add(const std::string& path, std::string use, Access access) {
    if (!path.empty()) m_uses.push_back({path, std::move(use), access});
}

NamedFiles RunFiles::AddProject(const std::string& path, const std::string& owner, Access log) {
    NamedFiles named = CQELPreProcess::ReadNamedFiles(path);
    Add(path, "the project of " + owner, Access::Read);
    Add(named.m_climate, "the climate file of " + owner, Access::Read);
    Add(named.m_parts, "the parts file of " + owner, Access::Read);
    Add(named.m_systems, "the systems file of " + owner, Access::Read);
    Add(named.m_activities, "the activities file of " + owner, Access::Read);
    Add(named.m_output, "the result file of " + owner, Access::Written);
    // Only the messages file has a use that the caller chooses, because one project's messages can
    // be those of the whole run.
    Add(named.m_log, "the messages file of " + owner, log);
    return named;
}

std::optional<FileClash> RunFiles::FindClash() const {
    std::map<FileIdentity, const Use*> earlierUses;
    for (const Use& use : m_uses) {
        FileIdentity file = IdentifyFile(use.path);
        if (!IsFile(file)) continue;
        // The first use of a file stays in the map. Further reads pass and are not stored, which
        // loses nothing: a later write clashes with the stored read.
        const auto [place, first] = earlierUses.try_emplace(std::move(file), &use);
        const Use& earlier = *place->second;
        if (first || (earlier.access == Access::Read && use.access == Access::Read)) continue;
        return FileClash{
            .text = "The file " + earlier.path + " is both " + earlier.use + " and " + use.use,
            .losesRunMessages = earlier.access == Access::RunMessages || use.access == Access::RunMessages};
    }
    return std::nullopt;
}

bool RunFiles::Holds(const std::string& path) const {
    const FileIdentity file = IdentifyFile(path);
    return IsFile(file) && std::ranges::any_of(m_uses, [&file](const Use& use) {
               const FileIdentity other = IdentifyFile(use.path);
               // Identities are ordered by `<`; two are the same when neither comes before the
               // other.
               return !(file < other) && !(other < file);
           });
}

}  // namespace qel

// Files that take the place of earlier ones all or nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/files.h"

namespace qel {

/// What is done where the path leads to a character device, such as /dev/null.
enum class AtDevice { Refuse, WriteInPlace };

/// A file that is written beside its target and renamed over it when it is whole and closed, so that after a failure
/// an earlier file is still there, byte for byte, and nothing else is left. A folder, a pipe, a socket, a block device
/// and a file that its owner has protected are never written: a pipe would hold the run until someone read it.
class ReplacingFile {
public:
    ReplacingFile(std::string_view path, AtDevice atDevice);
    ~ReplacingFile() { Discard(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool Good() const { return m_file && m_file->Good(); }
    bool Write(std::string_view bytes) { return m_file && m_file->Write(bytes); }

    /// Puts the file in its place, after copying the earlier one to `backupPath` unless that is empty, and tells
    /// whether all of it got there.
    [[nodiscard]] bool Close(std::string_view backupPath = {});

    /// Gives up the file: the earlier one stays as it was.
    void Discard();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;  ///< empty where the file is written in place
    std::optional<std::filesystem::perms> m_earlierPermissions;
    std::optional<OutputFile> m_file;  ///< none where the path may not be written
};

/// Puts `bytes` in the file at `path` as a ReplacingFile does; a device is refused.
bool ReplaceFile(std::string_view path, std::string_view bytes, std::string_view backupPath);

}  // namespace qel

/*
 * Writes the new bytes to a temporary file beside the target and renames it over the target once
 * all else has succeeded. Permissions and backup are seen to in between, while the earlier file is
 * still in place. On a failure after the write has begun, the temporary file is removed.
 */
#include "projectfile/replace_file.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/numbers.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

/// In the same folder, since a rename is atomic only within one file system.
fs::path UnusedPathBeside(const fs::path& file) {
    std::error_code ignored;
    for (int number = 0;; ++number) {
        fs::path candidate = file.string() + ".tmp" + FormatInt(number);
        // symlink_status does not follow links, so a link that leads nowhere also counts as a
        // taken name.
        if (!fs::exists(fs::symlink_status(candidate, ignored))) return candidate;
    }
}

bool WriteWhole(const fs::path& path, std::string_view bytes) {
    OutputFile file(path.string());
    file.Write(bytes);
    return file.Close();
}

/// A rename would also replace a device, or a file that its owner has protected.
bool MayReplace(const fs::file_status& file) {
    return fs::is_regular_file(file) && (file.permissions() & fs::perms::owner_write) != fs::perms::none;
}

}  // namespace

bool ReplaceFile(std::string_view path, std::string_view bytes, std::string_view backupPath) {
    std::error_code error, ignored;
    // Resolves symbolic links, so that the rename replaces the file behind a link and not the link
    // itself.
    const fs::path target = fs::weakly_canonical(LocalPath(path), error);
    const fs::file_status earlier = fs::status(target, ignored);
    const bool replacing = fs::exists(earlier);
    if (error || !target.has_filename() || (replacing && !MayReplace(earlier))) return false;

    const fs::path temporary = UnusedPathBeside(target);
    bool good = WriteWhole(temporary, bytes);
    if (good && replacing) {
        fs::permissions(temporary, earlier.permissions(), ignored);
        // A backup that was asked for and cannot be made stops the replacement.
        good = backupPath.empty() ||
               fs::copy_file(target, LocalPath(backupPath), fs::copy_options::overwrite_existing, ignored);
    }
    if (good) fs::rename(temporary, target, error);
    if (good && !error) return true;
    fs::remove(temporary, ignored);
    return false;
}

}  // namespace qel

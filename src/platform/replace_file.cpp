#include "platform/replace_file.h"

#include <cerrno>
#include <new>
#include <system_error>

#include "platform/numbers.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

/// A file of this call's own beside the target, since a rename is atomic only within one file system. Each is made
/// anew, so that two runs that write one target at the same time never write into one temporary file. None where the
/// folder takes no new file.
fs::path NewFileBeside(const fs::path& target, std::optional<OutputFile>& file) {
    constexpr int kMostTries = 1000;
    for (int number = 0; number < kMostTries; ++number) {
        fs::path candidate = target.string() + ".tmp" + FormatInt(number);
        file.emplace(candidate.native(), OutputFile::Create::OnlyNew);
        if (file->Good()) return candidate;
        if (errno != EEXIST) break;
    }
    return {};
}

/// The file that a chain of links leads to, whether that exists yet or not. A rename must take the place of that file,
/// since it would take the place of the link itself.
fs::path FollowLinks(fs::path path, std::error_code& error) {
    constexpr int kMostLinks = 40;  // as the kernel follows
    std::error_code ignored;
    for (int links = 0; fs::is_symlink(fs::symlink_status(path, ignored)); ++links) {
        if (links == kMostLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return path;
        }
        const fs::path next = fs::read_symlink(path, error);
        if (error) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

/// A rename would also replace a file that its owner has protected.
bool MayReplace(const fs::file_status& file) {
    return fs::is_regular_file(file) && (file.permissions() & fs::perms::owner_write) != fs::perms::none;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string_view path, AtDevice atDevice) {
    std::error_code error, ignored;
    // Through a link, the file that it leads to is replaced, and the link stays.
    m_target = FollowLinks(LocalPath(path), error);
    if (error == std::errc::not_enough_memory) throw std::bad_alloc();  // which the standard library turned into this
    const fs::file_status earlier = fs::status(m_target, ignored);
    if (error || !m_target.has_filename()) return;

    if (fs::is_character_file(earlier) && atDevice == AtDevice::WriteInPlace) {
        m_file.emplace(path);
    } else if (!fs::exists(earlier) || MayReplace(earlier)) {
        if (fs::exists(earlier)) m_earlierPermissions = earlier.permissions();
        m_temporary = NewFileBeside(m_target, m_file);
    }
}

bool ReplacingFile::Close(std::string_view backupPath) {
    bool good = m_file && m_file->Close();
    m_file.reset();
    if (m_temporary.empty()) return good;

    std::error_code error, ignored;
    if (good && m_earlierPermissions) {
        fs::permissions(m_temporary, *m_earlierPermissions, ignored);
        good = backupPath.empty() ||
               fs::copy_file(m_target, LocalPath(backupPath), fs::copy_options::overwrite_existing, ignored);
    }
    if (good) fs::rename(m_temporary, m_target, error);
    if (!good || error) {
        Discard();
        return false;
    }
    m_temporary.clear();
    return true;
}

void ReplacingFile::Discard() {
    m_file.reset();
    std::error_code ignored;
    if (!m_temporary.empty()) fs::remove(m_temporary, ignored);
    m_temporary.clear();
}

bool ReplaceFile(std::string_view path, std::string_view bytes, std::string_view backupPath) {
    ReplacingFile file(path, AtDevice::Refuse);
    file.Write(bytes);
    return file.Close(backupPath);
}

}  // namespace qel

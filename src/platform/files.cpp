/*
 * Reads, writes and identifies local files, passing the caller's paths through LocalPath before
 * they reach the system. Failures are returned as values: a message in FileContents, or a flag in
 * OutputFile that stays false once it has dropped. Running out of memory in IdentifyFile is the
 * exception and throws.
 */
#include "platform/files.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <new>
#include <system_error>

namespace qel {

std::filesystem::path LocalPath(std::string_view path) {
    std::string local(path);
    std::replace(local.begin(), local.end(), '\\', '/');
    return local;
}

std::string_view Extension(std::string_view path) {
    // Searching for separators too keeps a dot in a folder's name from counting: "out.v2/result"
    // stops at the slash and has no extension.
    const size_t last = path.find_last_of("./\\");
    return last != std::string_view::npos && path[last] == '.' ? path.substr(last) : std::string_view();
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    path.remove_suffix(Extension(path).size());
    return std::string(path).append(extension);
}

std::string LibraryFolder() {
    Dl_info library{};
    const bool known = dladdr(reinterpret_cast<const void*>(&LibraryFolder), &library) != 0 && library.dli_fname;
    const std::filesystem::path folder = std::filesystem::path(known ? library.dli_fname : "").parent_path();
    std::error_code ignored;
    return (folder.empty() ? std::filesystem::current_path(ignored) : folder).string();
}

FileIdentity IdentifyFile(std::string_view path) {
    const std::filesystem::path local = LocalPath(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(local, error);
    struct stat file {};
    if (exists(status) && stat(local.c_str(), &file) == 0) {
        return {.type = status.type(), .device = file.st_dev, .inode = file.st_ino};
    }
    std::filesystem::path normal = std::filesystem::weakly_canonical(std::filesystem::absolute(local, error), error);
    if (error == std::errc::not_enough_memory) throw std::bad_alloc();  // which the standard library turned into this
    if (error) normal = std::filesystem::absolute(local, error).lexically_normal();
    return {.path = normal.native()};
}

FileContents ReadFile(std::string_view path) {
    const std::filesystem::path local = LocalPath(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(local, error);
    if (status.type() == std::filesystem::file_type::not_found) return {.failure = "The file does not exist"};
    // Checked before opening, since opening a pipe can already block. If the status itself failed,
    // the size query or the opening below reports it.
    if (!error && !std::filesystem::is_regular_file(status)) return {.failure = "The path is not a regular file"};

    const auto size = std::filesystem::file_size(local, error);
    const std::unique_ptr<std::FILE, FileCloser> file(error ? nullptr : std::fopen(local.c_str(), "rbe"));
    if (!file) return {.failure = "The file cannot be opened"};

    std::string bytes(size, '\0');
    // The file may have shrunk since its size was taken, so the text is cut to what was read.
    // Bytes added meanwhile are left out.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) return {.failure = "The file cannot be read"};
    return {.bytes = std::move(bytes)};
}

std::optional<std::string_view> LineReader::Next() {
    if (m_rest.empty()) return std::nullopt;
    std::string_view line = m_rest.substr(0, m_rest.find('\n'));
    // The last line may lack its line end, and then there is no extra character to remove. A final
    // line end does not produce another, empty line.
    m_rest.remove_prefix(std::min(line.size() + 1, m_rest.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

OutputFile::OutputFile(std::string_view path, Create create) : m_buffer(kBufferSize) {
    const std::filesystem::path local = LocalPath(path);
    m_file.reset(std::fopen(local.c_str(), create == Create::OnlyNew ? "wbxe" : "wbe"));

    // When an emptied file is first closed, ext4 sends it to the disk, and the next run to overwrite it has to wait for
    // the disk. Closing it while it is still empty saves those milliseconds.
    if (std::error_code ignored; m_file && std::filesystem::is_regular_file(local, ignored)) {
        // Append mode, because an exclusive open would now fail on the file just created.
        m_file.reset(std::fopen(local.c_str(), "abe"));
    }
    // The buffer has to be set on the final handle, before anything is written.
    m_good = m_file && std::setvbuf(m_file.get(), m_buffer.data(), _IOFBF, m_buffer.size()) == 0;
}

bool OutputFile::Write(std::string_view bytes) {
    m_good = m_good && m_file && std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) == bytes.size();
    return m_good;
}

bool OutputFile::Close() {
    // Closing flushes the buffer, so a full disk may show up only here. Releasing the handle first
    // prevents a second close by the destructor.
    if (m_file && std::fclose(m_file.release()) != 0) m_good = false;
    return m_good;
}

}  // namespace qel

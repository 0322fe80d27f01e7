// Local files. A path is taken literally, never as a URI; "\" and "/" both separate folders, and a relative path
// resolves against the working directory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace qel {

std::filesystem::path LocalPath(std::string_view path);

/// With its dot; empty when the file's name has none.
std::string_view Extension(std::string_view path);

/// Puts `extension`, given with its dot, in the place of the file's own, or appends it. Folders stay as they are.
std::string WithExtension(std::string_view path, std::string_view extension);

/// The folder that this library's own file lies in; the working directory when that is not known.
std::string LibraryFolder();

struct FileContents {
    std::string bytes;
    std::string failure;  ///< why the file could not be read; empty when it could

    explicit operator bool() const { return failure.empty(); }
};

/// What tells files apart: two paths lead to one file when their identities are equal, whether they meet through a
/// link, "..", another spelling or another hard link. A file that does not exist is known by its normalised path.
struct FileIdentity {
    std::filesystem::file_type type = std::filesystem::file_type::not_found;
    std::uint64_t device = 0;  ///< these two where the file exists
    std::uint64_t inode = 0;
    std::string path;  ///< where it does not: absolute and normalised

    bool operator<(const FileIdentity& other) const {
        return std::tie(device, inode, path) < std::tie(other.device, other.inode, other.path);
    }
};

FileIdentity IdentifyFile(std::string_view path);

/// Reads a whole regular file. Devices and pipes are refused, since reading one may never end.
FileContents ReadFile(std::string_view path);

/// Walks the lines of a text with either line end. The text must outlive the reader.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_rest(text) {}

    /// The next line without its line end; nothing at the end of the text.
    std::optional<std::string_view> Next();

private:
    std::string_view m_rest;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// A file that is created or overwritten. The first failure sticks, so only Close needs to be checked.
class OutputFile {
public:
    enum class Create {
        OrOverwrite,
        OnlyNew,  ///< fails where the path exists already
    };

    explicit OutputFile(std::string_view path, Create create = Create::OrOverwrite);

    bool Good() const { return m_good; }
    bool Write(std::string_view bytes);

    /// Whether the file was opened and every byte reached it.
    [[nodiscard]] bool Close();

private:
    static constexpr size_t kBufferSize = size_t{64} << 10;

    std::vector<char> m_buffer;  ///< outlives the file
    std::unique_ptr<std::FILE, FileCloser> m_file;
    bool m_good = false;
};

}  // namespace qel

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qel::test {

/// A new, empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The absolute path of a file in the folder.
    std::string Path(std::string_view name = {}) const;

    /// Writes a file and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

}  // namespace qel::test

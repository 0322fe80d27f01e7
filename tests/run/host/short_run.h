// A run of one day in a folder of its own. It uses nothing of the library and no working directory, so it also serves
// a program that loads the library itself, and several threads at once.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace qel::test {

// Folders of this repository.
constexpr const char* kHouse = "tests/support/house";
constexpr const char* kLegacyHouse = "examples/legacy-house";
constexpr const char* kEquippedHouse = "tests/support/equipped-house";
constexpr const char* kApartmentBlock = "examples/apartment-block";

class ShortRun {
public:
    /// Contents by file name.
    using Output = std::map<std::string, std::string>;

    explicit ShortRun(const std::string& building);
    ~ShortRun();
    ShortRun(const ShortRun&) = delete;
    ShortRun& operator=(const ShortRun&) = delete;

    const char* RunFile() const { return m_runFile.c_str(); }

    /// Changes the first occurrence, which must exist.
    void Replace(const std::string& file, const std::string& from, const std::string& to);

    /// The result and messages files, which are then removed.
    Output TakeOutput() const;

private:
    std::filesystem::path m_folder;
    std::string m_runFile;
};

}  // namespace qel::test

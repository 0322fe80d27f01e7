/*
 * Keeps a uniquely named folder under the system's temporary directory from construction to
 * destruction, with files written and read by names relative to it.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/files.h"

namespace qel::test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "qelcore-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern holds the real name only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    // Joining an empty name would leave a trailing separator on the folder's path.
    return name.empty() ? m_path : m_path / name;
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::string path = Path(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    OutputFile file(path);
    file.Write(bytes);
    if (!file.Close()) throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TempFolder::Read(std::string_view name) const {
    return ReadFile(Path(name)).bytes;
}

}  // namespace qel::test

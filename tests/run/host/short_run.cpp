/*
 * Copies a building's input files into a new temporary folder, cuts the run down to one day and
 * hands out what a run wrote there. Edits go between construction and run. Taking the output
 * deletes it, so one object serves run after run until its destructor removes the folder.
 */
#include "short_run.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qel::test {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

bool IsOutput(const fs::path& file) {
    return file.native().ends_with("result.xml") || file.native().ends_with("messages.xml");
}

std::string WithAbsolutePaths(std::string text, const fs::path& folder) {
    const auto prefix = [&text](const std::string& ending, const std::string& start) {
        // After the insertion the ending lies start.size() further on; the extra 1 steps past it,
        // or the same ending would be found for ever.
        for (size_t at = 0; (at = text.find(ending, at)) != std::string::npos; at += start.size() + 1) {
            text.insert(text.rfind('"', at) + 1, start);
        }
    };
    prefix(".xml\"", folder / "");
    prefix("nordic.txt\"", QEL_SOURCE_DIR "/examples/climate/");
    return text;
}

}  // namespace

ShortRun::ShortRun(const std::string& building) {
    std::string pattern = fs::temp_directory_path() / "qelcore-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    m_folder = pattern;
    m_runFile = m_folder / "run.xml";
    for (const fs::path& file : fs::directory_iterator(fs::path(QEL_SOURCE_DIR) / building)) {
        // Results lying in the source folder stay behind, so that TakeOutput finds only what a run
        // wrote.
        if (!IsOutput(file)) std::ofstream(m_folder / file.filename()) << WithAbsolutePaths(Read(file), m_folder);
    }
    Replace("run.xml", "<version ", R"(<options first_day="106" last_day="106"/><version )");  // the first one counts
}

ShortRun::~ShortRun() {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

void ShortRun::Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = Read(m_folder / file);
    // If from is missing, find gives npos and replace throws std::out_of_range.
    text.replace(text.find(from), from.size(), to);
    std::ofstream(m_folder / file) << text;
}

ShortRun::Output ShortRun::TakeOutput() const {
    Output output;
    for (const fs::path& file : fs::directory_iterator(m_folder)) {
        if (IsOutput(file)) output[file.filename()] = Read(file);
    }
    // Removed only now, because deleting during the iteration leaves open which entries it still
    // visits.
    for (const auto& [name, contents] : output) fs::remove(m_folder / name);
    return output;
}

}  // namespace qel::test

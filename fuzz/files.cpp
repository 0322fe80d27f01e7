/*
 * Converts between a set of named files and the single string that a fuzzer mutates, and lays such
 * a set out on disk. Pack and Unpack handle the string, and Abbreviation keeps long stretches out
 * of it. Scratch holds two folders side by side: the climate, written once, and the project, which
 * Fill replaces for each input.
 */
#include "files.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/text.h"

namespace qel::fuzz {
namespace {

namespace fs = std::filesystem;

bool IsPlainName(std::string_view name) {
    constexpr size_t kLongest = 40;
    const auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || Contains("._-", {&c, 1}); };
    // Without slashes or a leading dot, a name can only mean a file directly in the folder.
    return !name.empty() && name.size() <= kLongest && name.front() != '.' && std::ranges::all_of(name, plain);
}

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    if (const size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string Pack(const Files& files) {
    std::string input;
    // A file a.xml holding "<x/>" becomes a form feed, "a.xml", a line end and "<x/>".
    for (const auto& [name, contents] : files) input += "\f" + name + "\n" + contents;
    return input;
}

Files Unpack(std::string_view input) {
    Files files;
    for (std::string_view file; !(file = TakeField(input, "\f")).empty();) {
        const size_t lineEnd = file.find('\n');
        const std::string name(file.substr(0, lineEnd));
        // A piece without a line end is dropped, and of two files with the same name the later one
        // stays.
        if (lineEnd != std::string_view::npos && IsPlainName(name)) files[name] = file.substr(lineEnd + 1);
    }
    return files;
}

std::string SourceFile(const std::string& path) {
    return ReadFile((fs::path(QEL_SOURCE_DIR) / path).native()).bytes;
}

Files SourceFolder(const std::string& folder, std::string_view extension) {
    Files files;
    for (const fs::path& file : fs::directory_iterator(fs::path(QEL_SOURCE_DIR) / folder)) {
        const std::string name = file.filename();
        // Results and messages that runs have left in the folder are not input.
        const bool isOutput = name.ends_with("result.xml") || name.ends_with("messages.xml");
        if (name.ends_with(extension) && !isOutput) files[name] = ReadFile(file.native()).bytes;
    }
    return files;
}

std::string Abbreviation::Shorten(std::string text) const {
    return ReplaceFirst(std::move(text), meaning, mark);
}

std::string Abbreviation::Expand(std::string text) const {
    return ReplaceFirst(std::move(text), mark, meaning);
}

Scratch::Scratch() {
    m_folder.Write("climate/nordic.txt", SourceFile("examples/climate/nordic.txt"));
}

void Scratch::Fill(const Files& files) const {
    // Removing the folder also clears what the previous input's run wrote. The climate lies beside
    // it and stays.
    fs::remove_all(Path());
    fs::create_directory(Path());
    for (const auto& [name, contents] : files) m_folder.Write("project/" + name, contents);
}

std::string Scratch::Path() const {
    return m_folder.Path("project");
}

}  // namespace qel::fuzz

/*
 * Runs the library on fuzzed input and aborts the process when an outcome breaks the contract.
 * CheckRun goes through a run file and inspects what was written to the folder, while
 * CheckCalculation takes a loaded model through one day and writes the results itself. Both pass
 * their output to CheckOutputFile. Failure is an accepted outcome in either, within the limits
 * that the Require calls set.
 */
#include "contract.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "multizone/blocks.h"
#include "multizone/run.h"
#include "platform/files.h"
#include "platform/text.h"
#include "results/result_file.h"
#include "support/working_directory.h"
#include "xmlinput/xml_file.h"

namespace qel::fuzz {
namespace {

namespace fs = std::filesystem;

/// Where the library writes, where it makes a folder, and where it finds the projects that name more of both.
constexpr const char* kConfinedAttributes[] = {"output", "log", "filename", "input"};

bool PathsStayInside(CXmlNode first) {
    for (CXmlNode node = first; node; node = node.NextSibling(NodeType::Any)) {
        if (!node.Is(NodeType::Element)) continue;
        for (const char* attribute : kConfinedAttributes) {
            const std::string path = node.GetAttribute(attribute);
            // Trimming keeps a leading blank from hiding an absolute path. Two dots are refused
            // anywhere, so even "a..b" counts as leaving the folder.
            if (LocalPath(Trim(path)).is_absolute() || Contains(path, "..")) return false;
        }
        if (!PathsStayInside(node.FirstChild())) return false;
    }
    return true;
}

/// Looks through the library's own XML layer, so that no encoding, entity or default value can hide a path.
bool IsConfined(const Files::value_type& file) {
    CXmlFile xml;
    // A file that does not load as XML names no paths, so it counts as confined.
    return !xml.Load(file.first) || PathsStayInside(xml.FindElement(""));
}

void CheckOutputFile(const fs::path& path) {
    Require(CXmlFile().Load(path.native()), "what is written is well-formed");
    const std::string text = ReadFile(path.native()).bytes;
    Require(!Contains(text, "\"The run failed with code"), "a failure records its own cause");

    const size_t numbers = text.find("<data ");  // of a result file; its free texts come before
    for (const char* value : {"\"nan\"", "\"-nan\"", "\"inf\"", "\"-inf\""}) {
        // The quotes make the whole attribute value count, so a longer text containing "nan"
        // passes. Without a data element the search starts at npos and finds nothing.
        Require(text.find(value, numbers) == std::string::npos, "results are finite");
    }
}

}  // namespace

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", std::string(promise).c_str());
    std::abort();
}

int DayFor(const std::string& input) {
    constexpr int kDays[] = {1, 47, 106, 197, 290, 365};
    // The remainder picks one of the six days: a hash of 8 gives index 2, day 106.
    return kDays[std::hash<std::string>()(input) % std::size(kDays)];
}

std::string RunFileForDay(int day) {
    return Substitute(R"(<zutdata><version value="5"/><options first_day="%d" last_day="%d"/>)"
                      R"(<thermal_blocks><thermal_block input="project.xml"/></thermal_blocks></zutdata>)",
                      {std::to_string(day), std::to_string(day)});
}

void CheckRun(const Scratch& scratch, const Files& files) {
    scratch.Fill(files);
    const test::WorkingDirectory inScratch(scratch.Path());
    // This has to come after entering the folder, since IsConfined loads the files by their bare
    // names, and before Run, which writes.
    if (!std::ranges::all_of(files, IsConfined)) return;

    const QEL_ReturnCode code = Run(*std::make_unique<CBerakning>(), "run.xml");
    Require(code != QEL_INTERNAL_ERROR && code != QEL_OUT_OF_MEMORY, "no input causes an exception");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        // Files named as in the input are passed over, because fuzzed input need not be
        // well-formed.
        if (entry.is_regular_file() && !files.contains(entry.path().filename())) CheckOutputFile(entry);
    }
}

void CheckCalculation(const Scratch& scratch, CQEL02Data& model, int day) {
    // Records left from loading would otherwise satisfy the check for a failed calculation below.
    model.ClearErrors();
    const bool calculated = model.CheckInput() && std::make_unique<CBerakning>()->Calculate(day, day, model);
    if (calculated) model.BuildPeriodResults();
    // Selects all results, so that the checks below cover as much as possible.
    model.m_resultSelection = kAllResults;
    if (!calculated || !CheckResults(model, model)) {
        return Require(!model.m_errorRecords.empty(), "a failed calculation has a record");
    }
    const std::string path = scratch.Path() + "/result.xml";
    Require(WriteResultXml(model, path), "results can be written");
    CheckOutputFile(path);
}

}  // namespace qel::fuzz

/*
 * Gives a test its own copy of a project in a separate folder, where it can edit the XML, replace
 * the weather, run the calculation through the C interface and read what came out. The
 * constructors copy the project and the climate files and drop old output. Edits go straight to
 * the files, so they must come before Run to have an effect. Parsed results are kept in m_results
 * from the first request until the next Run.
 */
#include "support/project_files.h"

#include <memory>
#include <stdexcept>

#include "model/run_settings.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qel::test {
namespace {

namespace fs = std::filesystem;

// Relative to the temporary folder, not to the project, so it must not go through InProject.
constexpr const char* kClimateFile = "climate/nordic.txt";

std::string InProject(std::string_view file) {
    return "project/" + std::string(file);
}

}  // namespace

ProjectFiles::ProjectFiles() {
    CopyFrom(fs::path(QEL_SOURCE_DIR) / "tests/support/house");
}

ProjectFiles::ProjectFiles(std::string_view example) {
    CopyFrom(fs::path(QEL_SOURCE_DIR) / "examples" / example);
}

void ProjectFiles::CopyFrom(const fs::path& project) {
    fs::copy(project, m_folder.Path("project"), fs::copy_options::recursive);
    // Lands beside the project, just as examples/climate lies beside the examples, so relative
    // paths between the two still fit.
    fs::copy(fs::path(QEL_SOURCE_DIR) / "examples/climate", m_folder.Path("climate"));

    // What an earlier run left in the original must not pass for the outcome of this one.
    std::vector<fs::path> leftovers;
    for (const fs::path& file : fs::recursive_directory_iterator(Path())) {
        const std::string head = ReadFile(file.string()).bytes.substr(0, 100);
        // Output is recognised by this attribute within the first 100 bytes; shorter files are
        // compared whole.
        if (Contains(head, " library_version=")) leftovers.push_back(file);
    }
    // Removed only after the walk, because it is unspecified whether a directory iterator notices
    // changes made while it runs.
    for (const fs::path& file : leftovers) fs::remove(file);
}

std::string ProjectFiles::Path(std::string_view file) const {
    return m_folder.Path(InProject(file));
}

bool ProjectFiles::Exists(std::string_view file) const {
    return fs::exists(Path(file));
}

std::string ProjectFiles::Read(std::string_view file) const {
    return m_folder.Read(InProject(file));
}

void ProjectFiles::Write(std::string_view file, std::string_view bytes) {
    m_folder.Write(InProject(file), bytes);
}

void ProjectFiles::Set(std::string_view file, const std::string& xpath, const std::string& attribute,
                       const std::string& value) {
    XmlDocument(Path(file)).Set(xpath, attribute, value);
}

void ProjectFiles::Set(std::string_view file, const std::string& xpath, const std::string& attribute, double value) {
    NumberBuffer buffer;
    // The explicit std::string selects the text overload; passing a number here would call this
    // function again without end.
    Set(file, xpath, attribute, std::string(FormatDouble(value, buffer)));
}

void ProjectFiles::Remove(std::string_view file, const std::string& xpath) {
    XmlDocument(Path(file)).Remove(xpath);
}

void ProjectFiles::Append(std::string_view file, const std::string& xpath, std::string_view xml) {
    XmlDocument(Path(file)).Append(xpath, xml);
}

void ProjectFiles::SetClimate(const Climate& climate) {
    // Replaces the whole file, so of several calls to SetClimate and MakeWeatherSteady before a
    // run the last one counts.
    m_folder.Write(kClimateFile, synthetic::ClimateFileText(climate));
}

void ProjectFiles::MakeWeatherSteady(const synthetic::SteadyWeather& weather) {
    const auto climate = std::make_unique<Climate>();
    synthetic::FillSteadyYear(*climate, weather);
    SetClimate(*climate);
}

void ProjectFiles::AskForHourlyResults(std::string_view project) {
    // The path accepts a root element of any name. The combined flags are a number and so take the
    // overload for double.
    Set(project, "/*/io", "results", kHourlyResults | kMonthlyResults | kPeriodResults);
}

int ProjectFiles::Run(const std::string& runFile) {
    // Documents parsed before this run would hide its new output. References obtained from Result
    // end here too.
    m_results.clear();
    // The run file is passed on as given, without Path(), so a relative name is looked up from the
    // project folder.
    const WorkingDirectory inProject(Path());
    ::CBerakning* handle = nullptr;
    if (QEL_create(&handle) != QEL_OK) throw std::runtime_error("QEL_create failed");
    // The code is kept until the handle is destroyed and then returned, so a test can expect a
    // failing run; only a failed creation throws.
    const int code = QEL_run(handle, runFile.c_str());
    QEL_destroy(handle);
    return code;
}

Records ProjectFiles::Messages(std::string_view file) const {
    return ReadMessages(Path(file));
}

const XmlDocument& ProjectFiles::Result(std::string_view file) const {
    // The file is parsed only if its name is not in the map yet, so a change made to it after that
    // shows up only after another Run.
    return m_results.try_emplace(std::string(file), Path(file)).first->second;
}

double ProjectFiles::Period(const std::string& attribute, std::string_view file) const {
    return Result(file).Number("/qeldata/result/period_values/values/@" + attribute);
}

std::vector<double> ProjectFiles::Hourly(const std::string& attribute, std::string_view file) const {
    std::vector<double> values = Result(file).Numbers("/qeldata/result/hourly_values/values/@" + attribute);
    // A test that loops over an empty list would check nothing and still pass, so missing values
    // throw.
    if (values.empty()) throw std::runtime_error("no hourly " + attribute + " in " + std::string(file));
    return values;
}

Records ReadMessages(const std::string& path) {
    const XmlDocument document(path);
    Records records;
    for (const std::string& code : document.Texts("/messages/error/@code")) {
        // XPath counts from 1, and the record is added after this line: with none read yet, the
        // path is error[1]. Position and record stay in step as long as each error element has a
        // code.
        const std::string error = "/messages/error[" + std::to_string(records.size() + 1) + "]";
        records.push_back({static_cast<MessageCode>(ParseInt(code)), document.Texts(error + "/arg/@value")});
    }
    return records;
}

}  // namespace qel::test

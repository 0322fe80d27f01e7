// A project on disk, for tests to change in one place and run as a host would:
//     ProjectFiles files;
//     files.Set("project.xml", "//building", "rotate", "46");
//     EXPECT_EQ(files.Run(), QEL_INPUT_REJECTED);
//     EXPECT_EQ(Describe(files.Messages()), "31");
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "climate/synthetic_climate.h"
#include "qel/qel.h"
#include "support/records.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"
#include "support/xml_document.h"

namespace qel::test {

/// File names are relative to the project's folder. As among the examples, the climate is ../climate/nordic.txt.
/// A change that matches nothing, or a value that is missing or not finite, throws and so fails the test.
class ProjectFiles {
public:
    /// The house of tests/support/house/: run.xml, project.xml, parts.xml, systems.xml and activities.xml. It writes
    /// messages.xml, and result.xml with the period and the months.
    ProjectFiles();

    /// A copy of a folder of examples/.
    explicit ProjectFiles(std::string_view example);

    /// The absolute path of a file, or of the project's folder.
    std::string Path(std::string_view file = {}) const;
    bool Exists(std::string_view file) const;
    std::string Read(std::string_view file) const;
    void Write(std::string_view file, std::string_view bytes);

    // Each changes everything that the XPath matches.
    void Set(std::string_view file, const std::string& xpath, const std::string& attribute, const std::string& value);
    void Set(std::string_view file, const std::string& xpath, const std::string& attribute, double value);
    void Remove(std::string_view file, const std::string& xpath);  ///< elements, or attributes: "//io/@log"
    void Append(std::string_view file, const std::string& xpath, std::string_view xml);

    void SetClimate(const Climate& climate);
    void MakeWeatherSteady(const synthetic::SteadyWeather& weather);

    /// Has the project write its hours as well as the period and the months.
    void AskForHourlyResults(std::string_view project = "project.xml");

    /// Calls QEL_run from the project's folder and returns its code.
    int Run(const std::string& runFile = "run.xml");

    Records Messages(std::string_view file = "messages.xml") const;

    /// For any value by XPath: `files.Result().Number("//key_values/@average_u_value")`. Valid until the next run.
    const XmlDocument& Result(std::string_view file = "result.xml") const;

    double Period(const std::string& attribute, std::string_view file = "result.xml") const;
    std::vector<double> Hourly(const std::string& attribute, std::string_view file = "result.xml") const;

private:
    void CopyFrom(const std::filesystem::path& project);

    TempFolder m_folder;
    mutable std::map<std::string, XmlDocument, std::less<>> m_results;
};

/// The records of a messages file.
Records ReadMessages(const std::string& path);

}  // namespace qel::test

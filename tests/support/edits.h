// Changes to a project's files as values, for tables of cases:
//     Apply({Set("project.xml", "//building", "area", "0"), Remove("parts.xml", "//window")}, files);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/project_files.h"

namespace qel::test {

struct Edit {
    std::string description;  ///< tells the cases of a table apart
    std::function<void(ProjectFiles&)> apply;
};
using Edits = std::vector<Edit>;

void Apply(const Edits& edits, ProjectFiles& files);

// Each does what the member of ProjectFiles with its name does.
Edit Set(const char* file, const std::string& xpath, const std::string& attribute, const std::string& value);
Edit Remove(const char* file, const std::string& xpath);
Edit Append(const char* file, const std::string& xpath, const std::string& xml);

/// Replaces the first occurrence of a text, which must exist.
Edit Replace(const char* file, const std::string& text, const std::string& replacement);

}  // namespace qel::test

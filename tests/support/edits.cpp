/*
 * Turns changes to project files into values that Apply runs in list order, so a later edit works
 * on the result of the earlier ones. The lambdas copy their strings but only the pointer to the
 * file name, which must therefore outlive the Edit, as a literal does.
 */
#include "support/edits.h"

namespace qel::test {

void Apply(const Edits& edits, ProjectFiles& files) {
    for (const Edit& edit : edits) edit.apply(files);
}

Edit Set(const char* file, const std::string& xpath, const std::string& attribute, const std::string& value) {
    return {xpath + "/@" + attribute + " = " + value,
            [=](ProjectFiles& files) { files.Set(file, xpath, attribute, value); }};
}

Edit Remove(const char* file, const std::string& xpath) {
    return {"without " + xpath, [=](ProjectFiles& files) { files.Remove(file, xpath); }};
}

Edit Append(const char* file, const std::string& xpath, const std::string& xml) {
    return {xpath + " with " + xml, [=](ProjectFiles& files) { files.Append(file, xpath, xml); }};
}

Edit Replace(const char* file, const std::string& text, const std::string& replacement) {
    return {replacement + " for " + text, [=](ProjectFiles& files) {
                std::string bytes = files.Read(file);
                // If the text is missing, find gives npos and replace throws std::out_of_range
                // before anything is written.
                files.Write(file, bytes.replace(bytes.find(text), text.size(), replacement));
            }};
}

}  // namespace qel::test

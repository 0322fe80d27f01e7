// The legacy example, and the changes that tests make to it:
//     ProjectFiles files(kExample);
//     Apply(files, {kHeatPump, Set("//heat/@heatpumptype", "Other")});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/project_files.h"

namespace qel::test::legacy {

constexpr const char* kExample = "legacy-house";
constexpr const char* kProject = "project.xml";

using Change = std::function<void(ProjectFiles&)>;
using Changes = std::vector<Change>;

inline void Apply(ProjectFiles& files, const Changes& changes) {
    for (const Change& change : changes) change(files);
}

/// The path ends in the attribute, which need not exist yet.
inline Change Set(const std::string& xpath, const std::string& value) {
    const size_t at = xpath.rfind("/@");
    return [=](ProjectFiles& files) { files.Set(kProject, xpath.substr(0, at), xpath.substr(at + 2), value); };
}

inline Change Remove(const std::string& xpath) {
    return [=](ProjectFiles& files) { files.Remove(kProject, xpath); };
}

inline Change Append(const std::string& xpath, const std::string& xml) {
    return [=](ProjectFiles& files) { files.Append(kProject, xpath, xml); };
}

/// Replaces the first occurrence of a text in the file.
inline Change Replace(const std::string& text, const std::string& replacement) {
    return [=](ProjectFiles& files) {
        std::string bytes = files.Read(kProject);
        files.Write(kProject, bytes.replace(bytes.find(text), text.size(), replacement));
    };
}

// Systems that the example has in its catalogues but does not choose.

inline const Change kHeatPump = Append("//installations", R"(
    <heatpumpselection><heatpump>Room</heatpump><heatpump>Hot water</heatpump></heatpumpselection>
    <heat heatpumptype="Borehole" condensorpower1="4000"/>)");

inline const Change kCooler = Append("//installations", R"(<cooling coolertype="Chiller"/>)");

inline const Change kSolarPanel = Append("//installations", R"(
    <solar_thermal><solarpanel>Hot water</solarpanel></solar_thermal>
    <solar_input_thermal solarpanelarea="5" orientation="15"/>)");

inline const Change kPassiveVav = Append("//installations", R"(
    <vav><passive_vav>
      <vent control="1" iairflow="3" eairflow="3,1" iairpressure="200" eairpressure="150" iaireff="50" eaireff="45"/>
    </passive_vav></vav>)");

}  // namespace qel::test::legacy

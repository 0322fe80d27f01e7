// The legacy example, and the changes that tests make to it:
//     ProjectFiles files(kExample);
//     Apply({kHeatPump, Set("//heat/@heatpumptype", "Other")}, files);
#pragma once

#include <string>

#include "support/edits.h"

namespace qel::test::legacy {

constexpr const char* kExample = "legacy-house";
constexpr const char* kProject = "project.xml";

// Edits of the project file, which is the only one.

/// The path ends in the attribute, which need not exist yet.
inline Edit Set(const std::string& xpath, const std::string& value) {
    const size_t at = xpath.rfind("/@");
    return test::Set(kProject, xpath.substr(0, at), xpath.substr(at + 2), value);
}

inline Edit Remove(const std::string& xpath) {
    return test::Remove(kProject, xpath);
}

inline Edit Append(const std::string& xpath, const std::string& xml) {
    return test::Append(kProject, xpath, xml);
}

inline Edit Replace(const std::string& text, const std::string& replacement) {
    return test::Replace(kProject, text, replacement);
}

// Systems that the example has in its catalogues but does not choose.

inline const Edit kHeatPump = Append("//installations", R"(
    <heatpumpselection><heatpump>Room</heatpump><heatpump>Hot water</heatpump></heatpumpselection>
    <heat heatpumptype="Borehole" condensorpower1="4000"/>)");

inline const Edit kCooler = Append("//installations", R"(<cooling coolertype="Chiller"/>)");

inline const Edit kSolarPanel = Append("//installations", R"(
    <solar_thermal><solarpanel>Hot water</solarpanel></solar_thermal>
    <solar_input_thermal solarpanelarea="5" orientation="15"/>)");

inline const Edit kPassiveVav = Append("//installations", R"(
    <vav><passive_vav>
      <vent control="1" iairflow="3" eairflow="3,1" iairpressure="200" eairpressure="150" iaireff="50" eaireff="45"/>
    </passive_vav></vav>)");

}  // namespace qel::test::legacy

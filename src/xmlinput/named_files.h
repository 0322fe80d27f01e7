#pragma once

#include <string>

namespace qel {

/// The files that a project's `io` names, each empty where it names none.
struct NamedFiles {
    // read
    std::string m_climate;
    std::string m_parts;  ///< these three only in the current form
    std::string m_systems;
    std::string m_activities;
    // written
    std::string m_output;
    std::string m_log;
};

}  // namespace qel

// The buildings that seeds are made from.
#pragma once

#include <memory>
#include <vector>

#include "files.h"
#include "model/project_model.h"

namespace qel::fuzz {

/// Each is a project.xml in the current form with its catalogues. Between them they use every system.
std::vector<Files> CurrentProjects();

/// The legacy example, and the same with the plant that it keeps in a comment.
std::vector<Files> LegacyProjects();

/// Reads project.xml, and leaves the model outside the core mode, with the scratch folder for its catalogues.
std::unique_ptr<CQEL02Data> ReadProject(const Scratch& scratch, const Files& project);

/// An empty model of that kind. The country setting, which a packed file can change, is put back first.
std::unique_ptr<CQEL02Data> NewModel(const Scratch& scratch);

}  // namespace qel::fuzz

// The files of one fuzzed input, and the temporary folder in which the library meets them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace qel::fuzz {

/// Contents by name. As one input, each file is a form feed, its name, a line end and its contents.
using Files = std::map<std::string, std::string>;

std::string Pack(const Files& files);

/// Leaves out a file whose name is not a plain one.
Files Unpack(std::string_view input);

/// A file of this repository.
std::string SourceFile(const std::string& path);

/// The input files in a folder of this repository that have this extension.
Files SourceFolder(const std::string& folder, std::string_view extension = ".xml");

/// A year of hourly values would draw nearly all mutations to itself, so an input holds a mark in its place.
struct Abbreviation {
    std::string mark, meaning;

    /// Each replaces the first occurrence, if there is one.
    std::string Shorten(std::string text) const;
    std::string Expand(std::string text) const;
};

/// A temporary folder to work in. As among the examples, the climate is ../climate/nordic.txt.
class Scratch {
public:
    Scratch();

    /// Makes these the folder's only files.
    void Fill(const Files& files) const;

    std::string Path() const;

private:
    test::TempFolder m_folder;
};

}  // namespace qel::fuzz

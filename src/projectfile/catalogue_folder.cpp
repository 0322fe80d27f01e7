/*
 * Lists the folder's files of one extension and reads one of them by name, both without regard to
 * case. The reading goes through the listing, so a file is found whatever case its name on disk
 * has.
 */
#include "projectfile/catalogue_folder.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace qel {

namespace fs = std::filesystem;

std::vector<fs::path> CatalogueFiles(std::string_view folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(LocalPath(folder), error), end; !error && entry != end; entry.increment(error)) {
        if (EqualsIgnoringCase(Extension(entry->path().native()), extension)) files.push_back(entry->path());
    }
    // The name as spelled breaks ties between names that differ only in case, so the order does
    // not hang on how the folder lists them.
    std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(ToLower(file.native()), file.native()); });
    return files;
}

FileContents ReadCatalogueFile(std::string_view folder, std::string_view name) {
    for (const fs::path& file : CatalogueFiles(folder, Extension(name))) {
        if (EqualsIgnoringCase(file.filename().native(), name)) return ReadFile(file.native());
    }
    return {.failure = "The file does not exist"};
}

}  // namespace qel

// The files of a run, which it must neither write twice nor write while it reads them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "xmlinput/named_files.h"

namespace qel {

enum class Access {
    Read,
    Written,
    RunMessages,  ///< written: the messages file that records the run's failure
};

struct FileClash {
    std::string text;               ///< names the file and both of its uses
    bool losesRunMessages = false;  ///< one of the two is the run's messages file
};

/// Every file that a run reads or writes, each with its use in words for a message, such as "the parts file of zone
/// a". A device is no file here, since writing to it loses nothing.
class RunFiles {
public:
    /// An empty path is no file.
    void Add(const std::string& path, std::string use, Access access);

    /// A project's own file and those that it names. The owner follows "of", as in "zone a". Gives what it names.
    NamedFiles AddProject(const std::string& path, const std::string& owner, Access log = Access::Written);

    /// The first file that the run would write twice, or write while it reads it.
    std::optional<FileClash> FindClash() const;

    /// Whether the file at `path` is one of these. A device never is.
    bool Holds(const std::string& path) const;

private:
    struct Use {
        std::string path;
        std::string use;
        Access access;
    };

    std::vector<Use> m_uses;
};

}  // namespace qel

// A small host: calculates one run file, says what came of it, and exits with the library's return code. To name the
// messages file it reads the run file and the first project itself, as any host may; the library tells it nothing.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "qel/qel.h"

namespace {

constexpr int kUsageError = 64;  // unlike every code of the library

constexpr const char* kUsage =
    "usage: qelrun RUNFILE\n"
    "\n"
    "Calculates the building that the XML run file describes, and exits with the return code of QEL_run.\n"
    "Relative paths, also those inside the input files, resolve against the working directory.\n";

const char* Meaning(int code) {
    switch (code) {
        case QEL_OK: return "the results are written";
        case QEL_OUT_OF_MEMORY: return "memory ran out";
        case QEL_RUN_FAILED: return "the input could not be read, or the calculation failed";
        case QEL_RESULT_NOT_WRITTEN: return "a result file could not be written";
        case QEL_CREATE_FAILED: return "no workspace could be made";
        case QEL_INPUT_REJECTED: return "the input check found errors";
        default: return "a fault in the library";
    }
}

int Calculate(const char* runFile) {
    CBerakning* handle = nullptr;
    int code = QEL_create(&handle);
    if (code == QEL_OK) code = QEL_run(handle, runFile);
    QEL_destroy(handle);
    return code;
}

std::string Counted(long count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

/// The first fatal error of libxml2 since the last call of Take.
class ParseError {
public:
    ParseError() { xmlSetStructuredErrorFunc(this, Catch); }
    ~ParseError() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
    ParseError(const ParseError&) = delete;
    ParseError& operator=(const ParseError&) = delete;

    std::string Take() { return std::exchange(m_first, {}); }

private:
    // Called from C, so it must not throw. The error is const only in newer versions of libxml2.
    template <class Error>
    static void Catch(void* context, Error* error) noexcept {
        auto& self = *static_cast<ParseError*>(context);
        if (error->level != XML_ERR_FATAL || !error->message || !self.m_first.empty()) return;
        try {
            self.m_first = "line " + std::to_string(error->line) + ": " + error->message;
            while (self.m_first.ends_with('\n')) self.m_first.pop_back();
        } catch (...) {
            self.m_first.clear();  // the line says less, and nothing worse
        }
    }

    std::string m_first;
};

using Document = std::unique_ptr<xmlDoc, decltype([](xmlDoc* doc) { xmlFreeDoc(doc); })>;

/// An input file as the library reads it, or why it cannot be read.
struct Input {
    Document doc;
    std::string failure;
};

/// The library takes `\` for `/` in every path.
std::string LocalPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string Why(int error) {
    if (error == ENOENT) return "there is no such file";
    if (error == EACCES) return "it is not readable";
    return std::strerror(error);
}

Input Open(const std::string& path, ParseError& errors) {
    struct stat status {};
    if (stat(LocalPath(path).c_str(), &status) != 0) return {.failure = Why(errno)};
    if (S_ISDIR(status.st_mode)) return {.failure = "it is a folder"};
    if (!S_ISREG(status.st_mode)) return {.failure = "it is not a regular file"};
    if (status.st_size > std::numeric_limits<int>::max()) return {.failure = "it is too large"};
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(LocalPath(path).c_str(), "rbe"),
                                                                  std::fclose);
    if (!file) return {.failure = Why(errno)};
    std::string text(static_cast<size_t>(status.st_size), '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));

    errors.Take();
    Document doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET));
    if (!doc || !xmlDocGetRootElement(doc.get())) {
        const std::string why = errors.Take();
        return {.failure = "it is not well-formed XML" + (why.empty() ? "" : " (" + why + ")")};
    }
    return {.doc = std::move(doc)};
}

/// The first element of that name in document order, from the root.
const xmlNode* Find(const xmlNode* node, std::string_view name) {
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (reinterpret_cast<const char*>(node->name) == name) return node;
        if (const xmlNode* below = Find(node->children, name)) return below;
    }
    return nullptr;
}

const xmlNode* Find(const Input& input, std::string_view name) {
    return Find(xmlDocGetRootElement(input.doc.get()), name);
}

/// An attribute of plain text. Nothing when it is absent, or holds an entity, which this host does not expand.
std::optional<std::string> Attribute(const xmlNode* element, std::string_view name) {
    for (const xmlAttr* attribute = element ? element->properties : nullptr; attribute; attribute = attribute->next) {
        if (reinterpret_cast<const char*>(attribute->name) != name) continue;
        std::string value;
        for (const xmlNode* part = attribute->children; part; part = part->next) {
            if (part->type != XML_TEXT_NODE) return std::nullopt;
            value += reinterpret_cast<const char*>(part->content);
        }
        return value;
    }
    return std::nullopt;
}

bool HasAttribute(const xmlNode* element, std::string_view name) {
    for (const xmlAttr* attribute = element ? element->properties : nullptr; attribute; attribute = attribute->next) {
        if (reinterpret_cast<const char*>(attribute->name) == name) return true;
    }
    return false;
}

/// Where the run is to write its messages, or the input file that it cannot read and why.
struct Expectation {
    std::optional<std::string> log;
    std::string unreadable, failure;
    bool namesNoProject = false;  ///< an uncoupled run file without a first project to take the name from
};

Expectation Expect(const std::string& runFile, ParseError& errors) {
    const Input run = Open(runFile, errors);
    if (!run.doc) return {.unreadable = runFile, .failure = run.failure};
    // The run file's io names the messages file if it has one, even where it is refused.
    if (const xmlNode* io = Find(run, "io")) return {.log = Attribute(io, "log")};
    if (Find(run, "thermal_block_connections")) return {};

    const xmlNode* block = Find(run, "thermal_block");
    const std::optional<std::string> project = Attribute(block, "input");
    if (!project) return {.namesNoProject = !HasAttribute(block, "input")};
    if (project->empty()) return {.namesNoProject = true};  // which the library takes for an absent one
    const Input first = Open(*project, errors);
    if (!first.doc) return {.unreadable = *project, .failure = first.failure};
    return {.log = Attribute(Find(first, "io"), "log")};
}

/// Enough of a file's state to see that it has been written.
struct FileState {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileState& other) const {
        return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

FileState StateOf(const std::optional<std::string>& path) {
    struct stat status {};
    if (!path || path->empty() || stat(LocalPath(*path).c_str(), &status) != 0) return {};
    return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

/// Files are stamped from a clock that moves in steps of a few milliseconds. Waiting out the step of a file that was
/// written just now keeps the run from writing it again under the same time.
void WaitForTheNextStamp(const FileState& state) {
    constexpr long kStep = 20'000'000;  // ns, more than any such step
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long age = (now.tv_sec - state.modified.tv_sec) * 1'000'000'000LL + now.tv_nsec - state.modified.tv_nsec;
    if (!state.exists || age < 0 || age >= kStep) return;
    const timespec wait{.tv_sec = 0, .tv_nsec = static_cast<long>(kStep - age)};
    nanosleep(&wait, nullptr);
}

/// The records of a messages file.
long CountRecords(const std::string& log, ParseError& errors) {
    const Input messages = Open(log, errors);
    long count = 0;
    for (const xmlNode* node = messages.doc ? xmlDocGetRootElement(messages.doc.get())->children : nullptr; node;
         node = node->next) {
        count +=
            node->type == XML_ELEMENT_NODE && reinterpret_cast<const char*>(node->name) == std::string_view("error");
    }
    return count;
}

void Report(const char* runFile, int code, const Expectation& expected, bool written, long records) {
    std::FILE* out = code == QEL_OK ? stdout : stderr;
    std::fprintf(out, "%s: %s (code %d)", runFile, Meaning(code), code);
    if (code == QEL_OK && written && records > 0) {
        std::fprintf(out, ", with %s in %s", Counted(records, "warning").c_str(), expected.log->c_str());
    }
    std::fputc('\n', out);
    if (code == QEL_OK || code == QEL_CREATE_FAILED) return;

    if (written) {
        std::fprintf(out, "The cause is in %s, which has %s.\n", expected.log->c_str(),
                     Counted(records, "record").c_str());
        return;
    }
    if (!expected.unreadable.empty()) {
        std::fprintf(out, "%s could not be read: %s.\nNo messages file was written this time.\n",
                     expected.unreadable.c_str(), expected.failure.c_str());
    } else if (expected.namesNoProject) {
        std::fputs(
            "No messages file was written this time: the run file names no project in a thermal_block's \"input\".\n",
            out);
    } else if (expected.log && !expected.log->empty()) {
        std::fprintf(out,
                     "No messages file was written this time: the run stopped before it read the name %s, or could "
                     "not write there.\n",
                     expected.log->c_str());
    } else {
        std::fputs(
            "No messages file was written this time: neither the run file's io nor its first project's names "
            "one in \"log\".\n",
            out);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argument.empty() || argument.starts_with('-')) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }

    ParseError errors;
    const Expectation expected = Expect(argv[1], errors);
    const FileState before = StateOf(expected.log);
    WaitForTheNextStamp(before);
    const int code = Calculate(argv[1]);
    const FileState after = StateOf(expected.log);

    const bool written = after.exists && after != before;
    Report(argv[1], code, expected, written, written ? CountRecords(*expected.log, errors) : 0);
    return code;
}

// The smallest possible host: calculates one run file and exits with the library's return code.
#include <cstdio>
#include <string_view>

#include "qel/qel.h"

namespace {

constexpr int kUsageError = 64;  // unlike every code of the library

constexpr const char* kUsage =
    "usage: qelrun RUNFILE\n"
    "\n"
    "Calculates the building that the XML run file describes, and exits with the return code of QEL_run.\n"
    "Relative paths, also those inside the input files, resolve against the working directory.\n";

constexpr const char* kWhereToLook =
    "The cause is in the messages file, which the \"log\" attribute of the run file or of the project names.\n"
    "If there is none, the run file or the first project could not be opened or parsed, or names no such file.\n";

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

    const int code = Calculate(argv[1]);
    std::fprintf(code == QEL_OK ? stdout : stderr, "%s: %s (code %d)\n", argv[1], Meaning(code), code);
    if (code != QEL_OK && code != QEL_CREATE_FAILED) std::fputs(kWhereToLook, stderr);
    return code;
}

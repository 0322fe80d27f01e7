// qelrun as a user meets it: what it says, and its exit code.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <stdexcept>

#include "support/edits.h"
#include "support/project_files.h"

namespace qel::test {
namespace {

using testing::HasSubstr;

struct Said {
    // Stays -1 when the program did not exit by itself, for example when a signal ended it.
    int code = -1;
    std::string output;  ///< stdout and stderr together
};

// Runs the program through a shell inside the project folder, so that relative names in the
// arguments and files resolve there. The quotes keep paths with spaces whole.
Said Qelrun(const ProjectFiles& files, const std::string& runFile) {
    const std::string command = "cd '" + files.Path() + "' && '" QELRUN "' '" + runFile + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    Said said;
    std::array<char, 4096> buffer{};
    // Reads until the program closes its output. Closing the pipe earlier could end the program by
    // a signal while it still writes.
    for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        said.output.append(buffer.data(), got);
    // pclose waits for the program and returns a wait status, from which the exit code can be
    // taken only after a normal exit.
    const int status = pclose(pipe);
    said.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return said;
}

// An earlier run's empty messages file lies beside each of these, and must not pass for this run's.
TEST(Qelrun, NamesTheFileThatItCouldNotReadWhenNoMessagesFileWasWritten) {
    ProjectFiles files;
    // This successful run leaves the messages file that the later ones must not mistake for their
    // own.
    ASSERT_EQ(Qelrun(files, "run.xml").code, QEL_OK);
    const std::string earlier = files.Read("messages.xml");
    files.Write("broken.xml", "<qutdata>\n<io>\n</qutdata>\n");
    for (const char* project : {"absent.xml", "broken.xml"}) {
        // Each project gets a run file of its own that points to it, run-absent.xml or
        // run-broken.xml. Nothing creates absent.xml itself.
        files.Write(std::string("run-") + project, files.Read("run.xml"));
        files.Set(std::string("run-") + project, "//thermal_block", "input", project);
    }

    const std::pair<const char*, const char*> kCases[] = {
        {"missing.xml", "missing.xml could not be read: there is no such file."},
        {".", ". could not be read: it is a folder."},
        {"/dev/null", "/dev/null could not be read: it is not a regular file."},
        {"run-absent.xml", "absent.xml could not be read: there is no such file."},
        {"run-broken.xml",
         "broken.xml could not be read: it is not well-formed XML (line 3: Opening and ending tag mismatch: io line 2 "
         "and qutdata)."},
    };
    for (const auto& [runFile, why] : kCases) {
        const Said said = Qelrun(files, runFile);
        EXPECT_EQ(said.code, QEL_RUN_FAILED) << runFile;
        EXPECT_EQ(said.output, std::string(runFile) +
                                   ": the input could not be read, or the calculation failed (code 6)\n" + why +
                                   "\nNo messages file was written this time.\n");
    }
    // The failed runs have left the earlier messages file as it was.
    EXPECT_EQ(files.Read("messages.xml"), earlier);
}

// Each run writes the same messages file again at once, which must not be taken for the earlier one.
TEST(Qelrun, SaysWhatTheMessagesFileHolds) {
    const struct {
        Edits edits;
        int code;
        const char* output;
    } kCases[] = {
        {{}, QEL_OK, "run.xml: the results are written (code 0)\n"},
        {{Append("project.xml", "//ventilation_systems_time", "<ventilation_time name='spare'/>"),
          Append("systems.xml", "//time_controlled", "<ventilation_time name='spare'/>")},
         QEL_OK,
         "run.xml: the results are written (code 0), with 1 warning in messages.xml\n"},
        {{Set("project.xml", "//building", "area", "0")},
         QEL_INPUT_REJECTED,
         "run.xml: the input check found errors (code 9)\nThe cause is in messages.xml, which has 1 record.\n"},
        {{Remove("project.xml", "//io/@log")}, QEL_OK, "run.xml: the results are written (code 0)\n"},
    };
    // The cases cover a clean run, a warning, a rejected input and a project that names no
    // messages file. The last reads like the clean run, because a success needs no word about
    // messages.
    for (const auto& [edits, code, output] : kCases) {
        ProjectFiles files;
        Apply(edits, files);
        for (int again = 0; again < 2; ++again) {
            const Said said = Qelrun(files, "run.xml");
            EXPECT_EQ(said.code, code) << output;
            EXPECT_EQ(said.output, output);
        }
    }
}

TEST(Qelrun, SaysWhyNoMessagesFileWasWrittenWhenItCanReadTheFiles) {
    ProjectFiles files;
    // This version stops the run before the name of the messages file is known to it, but the
    // program can still find the name in the project and quote it.
    files.Set("project.xml", "//version", "value", "4");
    EXPECT_EQ(Qelrun(files, "run.xml").output,
              "run.xml: the input could not be read, or the calculation failed (code 6)\nNo messages file was written "
              "this time: the run stopped before it read the name messages.xml, or could not write there.\n");
    // The version is still 4, so the run fails as before; now there is no name left to quote, and
    // the explanation changes.
    files.Remove("project.xml", "//io/@log");
    EXPECT_EQ(Qelrun(files, "run.xml").output,
              "run.xml: the input could not be read, or the calculation failed (code 6)\nNo messages file was written "
              "this time: neither the run file's io nor its first project's names one in \"log\".\n");

    // Without a first project there is no io of it to point at. An empty path is an absent one.
    for (const Edits& edits :
         {Edits{Set("run.xml", "//thermal_block", "input", "")}, Edits{Remove("run.xml", "//thermal_block/@input")}}) {
        // A fresh project for each edit, so that neither the version above nor the other edit
        // plays a part.
        ProjectFiles unnamed;
        Apply(edits, unnamed);
        const Said said = Qelrun(unnamed, "run.xml");
        EXPECT_EQ(said.code, QEL_RUN_FAILED);
        EXPECT_EQ(said.output,
                  "run.xml: the input could not be read, or the calculation failed (code 6)\nNo messages file was "
                  "written this time: the run file names no project in a thermal_block's \"input\".\n");
    }
}

}  // namespace
}  // namespace qel::test

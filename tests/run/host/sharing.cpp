// What the library shares with its host: threads, the locale, the standard streams and libxml2.
// `./dev check` also runs this program under TSan.
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <array>
#include <latch>
#include <memory>
#include <thread>

#include "qel/qel.h"
#include "short_run.h"
#include "support/comma_locale.h"

namespace qel::test {
namespace {

using Handle = std::unique_ptr<::CBerakning, void (*)(::CBerakning*)>;

Handle Create() {
    ::CBerakning* handle = nullptr;
    EXPECT_EQ(QEL_create(&handle), QEL_OK);
    return {handle, QEL_destroy};
}

// With the default argument each call gets a handle of its own, destroyed once the statement that
// made the call is done. Taking the output also removes it, so a later run that wrote nothing
// could not pass with these files.
ShortRun::Output Calculate(const ShortRun& run, const Handle& handle = Create()) {
    EXPECT_EQ(QEL_run(handle.get(), run.RunFile()), QEL_OK);
    return run.TakeOutput();
}

// Each row puts to in place of the first from in file, and code is what the run must then return.
// In the last row the old path moves to an attribute named unused and /dev/full takes its place, a
// device that opens but fails writes for lack of space.
const struct {
    const char *file, *from, *to;
    int code;
} kFaults[] = {
    {"run.xml", "</zutdata>", "", QEL_RUN_FAILED},
    {"parts.xml", "UTF-8", "unheard-of", QEL_RUN_FAILED},
    {"parts.xml", "UTF-8\"?>", "Shift_JIS\"?>\x81\x01\xFF", QEL_RUN_FAILED},
    {"parts.xml", "<mutdata>", "<!DOCTYPE mutdata SYSTEM 'http://localhost/a.dtd'><mutdata><a:b>&c;", QEL_RUN_FAILED},
    {"project.xml", "area=\"100\"", "area=\"0\"", QEL_INPUT_REJECTED},
    {"systems.xml", "min_temperature=\"21\" max_temperature=\"27\"", "min_temperature=\"300\" max_temperature=\"400\"",
     QEL_RUN_FAILED},
    {"project.xml", "output=", "output=\"/dev/full\" unused=", QEL_RESULT_NOT_WRITTEN},
};

void RunEveryFault(const Handle& handle, const auto& afterEach) {
    for (const auto& [file, from, to, code] : kFaults) {
        SCOPED_TRACE(to);
        // A new copy for each row keeps the faults from adding up; only the handle is carried from
        // one to the next.
        ShortRun faulty(kHouse);
        faulty.Replace(file, from, to);
        EXPECT_EQ(QEL_run(handle.get(), faulty.RunFile()), code);
        afterEach();
    }
}

// The first in this file, so that the threads also race for the library's first use.
TEST(Sharing, TwoHandlesOnTwoThreadsGiveTheSameBytes) {
    constexpr std::array kBuildings{kEquippedHouse, kLegacyHouse, kApartmentBlock};
    std::latch start(2);
    const auto work = [&](std::vector<ShortRun::Output>& outputs) {
        // Neither thread goes on until both are here, so their first calls into the library fall
        // close together.
        start.arrive_and_wait();
        const Handle handle = Create();
        for (const char* building : kBuildings) outputs.push_back(Calculate(ShortRun(building), handle));
        RunEveryFault(handle, [] {});
    };
    std::vector<ShortRun::Output> first, second, alone;
    std::thread one(work, std::ref(first)), other(work, std::ref(second));
    one.join();
    other.join();

    // The reference comes last: calculated earlier, it would have used the library before the
    // threads could race for it.
    for (const char* building : kBuildings) alone.push_back(Calculate(ShortRun(building)));
    EXPECT_EQ(first, alone);
    EXPECT_EQ(second, alone);
}

TEST(Sharing, AFailedRunLeavesNothingInTheHandle) {
    const ShortRun run(kLegacyHouse);
    const ShortRun::Output fresh = Calculate(run);
    const Handle handle = Create();
    RunEveryFault(handle, [&] { EXPECT_EQ(Calculate(run, handle), fresh); });
}

TEST(Sharing, ADecimalCommaLocaleGivesTheSameBytes) {
    for (const char* building : {kLegacyHouse, kApartmentBlock}) {
        const ShortRun run(building);
        const ShortRun::Output plain = Calculate(run);
        const CommaLocale locale;
        EXPECT_EQ(Calculate(run), plain);
        // The comma must still be in force after the run, so the library may not leave the host's
        // locale changed.
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
}

TEST(Sharing, NothingReachesTheStandardStreams) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Calculate(ShortRun(kApartmentBlock));
    RunEveryFault(Create(), [] {});
    const std::string out = testing::internal::GetCapturedStdout(), errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out + errors, "");
}

TEST(Sharing, TheHostsXmlErrorHandlerHearsOnlyOfTheHostsErrors) {
    int calls = 0;
    xmlSetStructuredErrorFunc(&calls, [](void* count, auto*) { ++*static_cast<int*>(count); });
    RunEveryFault(Create(), [] {});
    EXPECT_EQ(calls, 0);
    // A broken document parsed by the host itself must reach the handler, or the zero above would
    // prove nothing.
    EXPECT_FALSE(xmlReadMemory("<", 1, nullptr, nullptr, 0));
    EXPECT_GT(calls, 0);
    // The handler points at a local variable, so it must go before this test returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

}  // namespace
}  // namespace qel::test

// This program replaces operator new, to count what is in use and to make it fail.
#include <gtest/gtest.h>
#include <libxml/xmlmemory.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include "qel/qel.h"
#include "short_run.h"

// LeakSanitizer's, and null without it.
extern "C" __attribute__((weak)) void __lsan_disable();
extern "C" __attribute__((weak)) void __lsan_enable();

namespace {

struct Heap {
    long blocksInUse = 0;  ///< from operator new and by libxml2
    long requests = 0, xmlRequests = 0;
    long xmlFailure = -1;                     ///< the one of libxml2's requests that fails
    long firstFailure = 0, lastFailure = -1;  ///< the requests that fail
} heap;

void* Allocate(size_t size) {
    ++heap.blocksInUse;
    return std::malloc(size);
}

void Release(void* block) {
    if (block) --heap.blocksInUse;
    std::free(block);
}

void* AllocateOrThrow(size_t size) {
    const long request = heap.requests++;
    if (request >= heap.firstFailure && request <= heap.lastFailure) throw std::bad_alloc();
    return Allocate(size);
}

void* AllocateForXml(size_t size) {
    return heap.xmlRequests++ == heap.xmlFailure ? nullptr : Allocate(size);
}

void* ReallocateForXml(void* block, size_t size) {
    return block ? std::realloc(block, size) : AllocateForXml(size);
}

char* DuplicateForXml(const char* text) {
    return std::strcpy(static_cast<char*>(Allocate(std::strlen(text) + 1)), text);
}

}  // namespace

// clang-format off
void* operator new(size_t size) { return AllocateOrThrow(size); }
void* operator new[](size_t size) { return AllocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
// clang-format on

namespace qel::test {
namespace {

std::ptrdiff_t OpenFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

class Memory : public testing::Test {
protected:
    Memory() {
        xmlMemSetup(Release, AllocateForXml, ReallocateForXml, DuplicateForXml);
        QEL_create(&handle);
    }
    ~Memory() override { QEL_destroy(handle); }

    ShortRun::Output Calculate(const ShortRun& run) const {
        EXPECT_EQ(QEL_run(handle, run.RunFile()), QEL_OK);
        return run.TakeOutput();
    }

    /// Makes a call in which those requests fail, counted from 0.
    static int Failing(long first, long last, const auto& call) {
        heap = {.blocksInUse = heap.blocksInUse, .firstFailure = first, .lastFailure = last};
        const int code = call();
        heap.lastFailure = -1;
        return code;
    }

    ::CBerakning* handle = nullptr;
};

TEST_F(Memory, AThousandRunsLeakNothingAndGiveTheSameBytes) {
    const ShortRun run(kHouse);
    const ShortRun::Output first = Calculate(run);
    const auto files = OpenFiles();
    const long blocks = heap.blocksInUse;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Calculate(run), first);
    EXPECT_EQ(heap.blocksInUse - blocks, 0);
    EXPECT_EQ(OpenFiles(), files);
}

TEST_F(Memory, CreateFailsWithoutIt) {
    ::CBerakning* made = nullptr;
    EXPECT_EQ(Failing(0, LONG_MAX, [&] { return QEL_create(&made); }), QEL_CREATE_FAILED);
    EXPECT_EQ(made, nullptr);
}

// libxml2 reports this by a null, which must not be taken for an absent attribute or go unnoticed in the result file.
TEST_F(Memory, RunningOutInsideLibxml2NeverGivesAWrongResult) {
    const ShortRun run(kHouse);
    Calculate(run);  // libxml2 sets itself up
    heap.xmlRequests = 0;
    const std::string expected = Calculate(run).at("result.xml");
    testing::internal::CaptureStderr();
    if (__lsan_disable) __lsan_disable();  // libxml2's writer loses the entry that it could not put on its stack
    for (long request = heap.xmlRequests; request >= 0; request -= 5) {
        heap.xmlRequests = 0;
        heap.xmlFailure = request;
        const int code = QEL_run(handle, run.RunFile());
        if (code != QEL_OK) {
            EXPECT_TRUE(code == QEL_OUT_OF_MEMORY || code == QEL_RESULT_NOT_WRITTEN) << code << " at " << request;
        } else {
            EXPECT_TRUE(run.TakeOutput()["result.xml"] == expected) << request;
        }
    }
    heap.xmlFailure = -1;
    if (__lsan_enable) __lsan_enable();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

class RunningOut : public Memory, public testing::WithParamInterface<const char*> {
protected:
    /// Memory is short for that request alone, or from there on.
    void FailAt(long request, bool forGood) const {
        const long blocks = heap.blocksInUse;
        const int code = Failing(request, forGood ? LONG_MAX : request, [&] { return QEL_run(handle, run.RunFile()); });
        const long leaked = heap.blocksInUse - blocks;
        EXPECT_EQ(code, QEL_OUT_OF_MEMORY) << "request " << request;
        EXPECT_EQ(leaked, 0) << "request " << request;
    }

    void TearDown() override {
        EXPECT_EQ(OpenFiles(), files);
        EXPECT_EQ(Calculate(run), expected);
    }

    const ShortRun run{GetParam()};
    const ShortRun::Output expected = Calculate(run);
    const std::ptrdiff_t files = OpenFiles();
};

TEST_P(RunningOut, AtAnyRequestGivesCode2AndLeaksNothing) {
    // The runs below find the result files of this one, and whether a file exists decides how its path is compared.
    QEL_run(handle, run.RunFile());
    heap.requests = 0;
    QEL_run(handle, run.RunFile());
    const long requests = heap.requests;
    ASSERT_GT(requests, 100);
    for (long request = 0; request < requests; ++request) {
        FailAt(request, false);
        if (request % 10 == 0) FailAt(request, true);
    }
}

INSTANTIATE_TEST_SUITE_P(OneZone, RunningOut, testing::Values(kHouse, kLegacyHouse));
INSTANTIATE_TEST_SUITE_P(DISABLED_Coupled, RunningOut, testing::Values(kEquippedHouse, kApartmentBlock));  // minutes

}  // namespace
}  // namespace qel::test

// This program is linked neither to the library nor to libxml2, so both really come and go.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>

#include "qel/qel.h"
#include "short_run.h"

namespace qel::test {
namespace {

template <class Function>
Function* Find(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

void LoadRunAndUnload(const ShortRun& run) {
    void* library = dlopen(QEL_LIBRARY, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    CBerakning* handle = nullptr;
    ASSERT_EQ(Find<decltype(QEL_create)>(library, "QEL_create")(&handle), QEL_OK);
    EXPECT_EQ(Find<decltype(QEL_run)>(library, "QEL_run")(handle, run.RunFile()), QEL_OK);
    Find<decltype(QEL_destroy)>(library, "QEL_destroy")(handle);
    EXPECT_EQ(dlclose(library), 0);
    EXPECT_FALSE(dlopen(QEL_LIBRARY, RTLD_NOW | RTLD_NOLOAD)) << "the library is still loaded";
}

// A thread that ends after the unloading must find nothing of the library left to call.
TEST(Loading, AgainAndAgainGivesTheSameBytes) {
    const ShortRun run(kHouse);
    LoadRunAndUnload(run);
    const ShortRun::Output first = run.TakeOutput();
    ASSERT_TRUE(first.contains("result.xml"));
    for (int i = 0; i < 20; ++i) {
        i % 2 == 0 ? LoadRunAndUnload(run) : std::thread(LoadRunAndUnload, std::cref(run)).join();
        ASSERT_EQ(run.TakeOutput(), first);
    }
}

}  // namespace
}  // namespace qel::test

// libFuzzer's entry points. With no arguments a fuzzer starts from its seeds; a folder keeps the corpus between runs,
// and a file is run once, to reproduce a find.
#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "support/temp_folder.h"
#include "target.h"

namespace {

qel::fuzz::Target& TheTarget() {
    static const auto target = qel::fuzz::MakeTarget();
    return *target;
}

std::string WriteSeeds() {
    static const qel::test::TempFolder folder;
    int number = 0;
    for (const std::string& seed : TheTarget().Seeds()) folder.Write(std::to_string(++number), seed);
    return folder.Path();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    namespace fs = std::filesystem;
    // The prefix is absolute because a find happens inside the scratch folder. The caller's flags follow, and win.
    static std::vector<std::string> arguments{
        **argv,           "-artifact_prefix=" + (fs::current_path() / "").string(),
        "-timeout=60",    "-max_len=100000",
        "-print_funcs=0", "-print_final_stats=1"};
    arguments.insert(arguments.end(), *argv + 1, *argv + *argc);
    const bool reproducing = std::any_of(*argv + 1, *argv + *argc, [](auto path) { return fs::is_regular_file(path); });
    if (!reproducing) arguments.push_back(WriteSeeds());

    static std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = pointers.data();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::string input(data, data + size);
    qel::fuzz::Random random(seed);
    TheTarget().Mutate(input, random);
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    TheTarget().Run(std::string(data, data + size));
    return 0;
}

// Times whole QEL_run calls, files in and out, and prints each figure beside its target. See docs/performance.md.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "qel/qel.h"
#include "scratch_buildings.h"

namespace qel::bench {
namespace {

namespace fs = std::filesystem;

// Each benchmark runs for roughly 1.8 s, nine times 0.2 s. With an odd number of repetitions the
// median is one of the measured values.
constexpr int kRepetitions = 9;
constexpr double kSecondsPerRepetition = 0.2;
constexpr const char* kUnit = "one unit";

struct TimedBuilding {
    std::string name;
    fs::path folder;
    double target;  ///< units
};

/// What a fresh qelrun process made of a building.
struct Process {
    bool succeeded = false;
    double peakMemory = 0;  ///< MB
};

struct Ring {
    int zones = 0;
    int rounds = 0;  ///< until the zones agree; the first pass is not one of them
    fs::path folder;
    double peakMemory = 0;  ///< MB, when hourly results make every zone keep its hours

    std::string Name() const { return std::to_string(zones) + " zones, " + std::to_string(rounds) + " rounds"; }
    // The first pass calculates the zones as well, hence the one added: 32 zones that agree after
    // 5 rounds count as 32 * 6 = 192.
    int ZoneYears() const { return zones * (rounds + 1); }
};

// One iteration is a million pow calls on bases from 1.5 to just under 11.5. Its median time is
// the unit that Measure divides by, so that targets depend less on the machine. DoNotOptimize
// keeps the calls from being removed as unused.
void Yardstick(benchmark::State& state) {
    constexpr int kCalls = 1'000'000;
    while (state.KeepRunning()) {
        for (int call = 0; call < kCalls; ++call) benchmark::DoNotOptimize(std::pow(1.5 + call * 1e-5, 0.65));
    }
}

void WholeRun(benchmark::State& state, const fs::path& folder) {
    // This moves the whole process, because run.xml and the files it names are relative to the
    // building's folder.
    fs::current_path(folder);
    CBerakning* handle = nullptr;
    // The timer starts at the first KeepRunning, so creating the handle is not part of the figure.
    int code = QEL_create(&handle);
    while (code == QEL_OK && state.KeepRunning()) code = QEL_run(handle, "run.xml");
    QEL_destroy(handle);
    // A failed run has no meaningful time, so the exception leaves the benchmark and ends the
    // program through the handler in main.
    if (code != QEL_OK) throw std::runtime_error(folder.string() + " failed with code " + std::to_string(code));
}

/// A child's peak memory starts at its parent's, so call this before the parent has calculated anything itself.
Process RunInFreshProcess(const fs::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        const bool silenced = std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr);
        if (silenced && chdir(folder.c_str()) == 0) execl(QELRUN, "qelrun", "run.xml", nullptr);
        // Reached when the output, the folder or the program could not be set up. _exit ends the
        // child without flushing the stdio buffers that it copied from the parent.
        _exit(1);
    }
    int status = 0;
    rusage usage{};
    // The test of child comes first because a failed fork gives -1, and wait4 would take that as
    // any child. A status of 0 means a normal exit with code 0, so a crash counts as failure too.
    const bool ended = child > 0 && wait4(child, &status, 0, &usage) == child;
    constexpr double kMegabytesPerKibibyte = 1024 / 1e6;
    // Linux gives ru_maxrss in KiB: 50,000 of them become 51.2 MB.
    return {ended && status == 0, static_cast<double>(usage.ru_maxrss) * kMegabytesPerKibibyte};
}

/// No file tells the number of rounds, but it is the lowest limit under which the run succeeds.
Ring MakeRing(const ScratchBuildings& buildings, int zones) {
    constexpr int kMaxRounds = 20;
    for (int rounds = 1; rounds <= kMaxRounds; ++rounds) {
        // The limit is not part of the folder's name, so each attempt overwrites the last, and the
        // folder ends up with the limit that succeeded. The hourly ring has a folder of its own
        // and leaves this one as it is for timing.
        const fs::path folder = buildings.Ring(zones, rounds, Results::Monthly);
        if (!RunInFreshProcess(folder).succeeded) continue;
        const Process hourly = RunInFreshProcess(buildings.Ring(zones, rounds, Results::Hourly));
        if (hourly.succeeded) return {zones, rounds, folder, hourly.peakMemory};
    }
    throw std::runtime_error("the ring of " + std::to_string(zones) + " zones cannot be calculated");
}

/// Prints and keeps the median of each benchmark's repetitions.
class Medians : public benchmark::ConsoleReporter {
public:
    Medians() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield single runs and other aggregates such as the mean, which are
            // passed over here.
            if (run.aggregate_name != "median") continue;
            // The function name is the registered name without suffixes for minimum time or
            // repetitions, so Milliseconds finds it by the name given to Register.
            m_milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns({run});
        }
    }

    /// Not a number for a benchmark that a filter has left out.
    double Milliseconds(const std::string& name) const {
        return m_milliseconds.contains(name) ? m_milliseconds.at(name) : NAN;
    }

private:
    std::map<std::string, double> m_milliseconds;
};

template <class... Arguments>
void Register(const std::string& name, Arguments... arguments) {
    // Real time includes waiting for files, which CPU time would leave out.
    benchmark::RegisterBenchmark(name.c_str(), arguments...)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
}

void PrintFigure(const std::string& name, double measured, double target, const char* unit) {
    // Not a number means that a filter left out this benchmark or one that it is divided by, so
    // there is nothing to compare.
    if (std::isnan(measured)) return;
    std::printf("%-42s %8.2f %8.2f %-5s %s\n", name.c_str(), measured, target, unit,
                measured <= target ? "met" : "MISSED");
}

void Measure() {
    // Declared first because its destructor deletes the folders that the benchmarks below run in.
    const ScratchBuildings buildings;
    const TimedBuilding timed[] = {
        {"light room, monthly", buildings.LightRoom(), 1.5},
        {"house, monthly", buildings.House(), 2.5},
        {"house, hourly", buildings.HourlyHouse(), 13},
        {"heat-pump house, monthly", buildings.Example("heat-pump-house"), 6},
        {"office, monthly", buildings.Example("office"), 6},
    };
    // The child processes, here and in MakeRing, come before RunSpecifiedBenchmarks, which
    // calculates in this process and would raise the peak they start from.
    const Process oneZone = RunInFreshProcess(buildings.HourlyHouse());
    if (!oneZone.succeeded) throw std::runtime_error("the house cannot be calculated");
    const Ring small = MakeRing(buildings, 4);
    const Ring large = MakeRing(buildings, 32);

    Register(kUnit, Yardstick);
    for (const TimedBuilding& building : timed) Register(building.name, WholeRun, building.folder);
    for (const Ring& ring : {small, large}) Register(ring.Name(), WholeRun, ring.folder);
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);

    // If the yardstick takes 20 ms and a building 40 ms, the building costs 2 units. Without the
    // yardstick the result is not a number, and the figure is not printed.
    const auto units = [&](const std::string& name) {
        return medians.Milliseconds(name) / medians.Milliseconds(kUnit);
    };
    const auto perZoneYear = [&](const Ring& ring) { return units(ring.Name()) / ring.ZoneYears(); };
    std::printf("\n%-42s %8s %8s\n", "", "measured", "at most");
    for (const TimedBuilding& building : timed) {
        PrintFigure(building.name, units(building.name), building.target, "units");
    }
    // Dividing by zones and passes makes rings of different size and round count comparable. A
    // ratio of 1 means that a zone costs the same in both.
    PrintFigure("time per zone and round, 32 zones over 4", perZoneYear(large) / perZoneYear(small), 1.25, "times");
    PrintFigure("peak memory, one zone", oneZone.peakMemory, 40, "MB");
    // The difference between the rings cancels what a run needs whatever its size: 100 MB for 4
    // zones and 520 MB for 32 give 420 / 28 = 15 MB.
    PrintFigure("peak memory, each further zone", (large.peakMemory - small.peakMemory) / (large.zones - small.zones),
                20, "MB");
}

}  // namespace
}  // namespace qel::bench

// The exit code is 2 for an unknown argument, 1 for an exception and otherwise 0, even when a
// target is missed.
int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    qel::bench::Measure();
} catch (const std::exception& error) {
    std::fprintf(stderr, "qelbench: %s\n", error.what());
    return 1;
}

#pragma once

#include <filesystem>

namespace qel::bench {

/// As the "results" attribute selects them.
enum class Results { Monthly = 24, Hourly = 25 };

/// A temporary copy of examples/ and bench/buildings/. Each function gives a folder of it that holds a run.xml.
class ScratchBuildings {
public:
    ScratchBuildings();
    ~ScratchBuildings();
    ScratchBuildings(const ScratchBuildings&) = delete;
    ScratchBuildings& operator=(const ScratchBuildings&) = delete;

    std::filesystem::path Example(const char* name) const { return m_root / "examples" / name; }
    std::filesystem::path LightRoom() const { return Buildings() / "light-room"; }
    std::filesystem::path House() const { return Buildings() / "house"; }
    std::filesystem::path HourlyHouse() const;

    /// Houses and light rooms in turn, each sharing a wall with the next, and the last with the first.
    /// The run fails unless they agree within `maxRounds`.
    std::filesystem::path Ring(int zones, int maxRounds, Results results) const;

private:
    std::filesystem::path Buildings() const { return m_root / "bench" / "buildings"; }

    std::filesystem::path m_root;
};

}  // namespace qel::bench

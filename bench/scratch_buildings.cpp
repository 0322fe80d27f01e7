/*
 * Copies the example and benchmark buildings into a temporary folder and derives further buildings
 * from them there. The copy keeps the layout of the source tree, so relative paths between
 * buildings still lead somewhere. A derived building gets a folder beside its source, with a
 * changed project file that points back to the source's catalogues. The folders last as long as
 * the object, whose destructor deletes them.
 */
#include "scratch_buildings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace qel::bench {
namespace {

namespace fs = std::filesystem;

/// Writes the project of the building in `source` to `target`, with `from` replaced and its other files left in place.
void WriteVariant(const fs::path& source, const fs::path& target, const std::string& from, const std::string& to) {
    std::ifstream file(source / "project.xml");
    std::string project(std::istreambuf_iterator<char>(file), {});
    // The text in `from` has to occur in the project. If it doesn't, or the file could not be
    // read, find gives npos and replace throws std::out_of_range; the insert below does the same
    // for a missing catalogue name.
    project.replace(project.find(from), from.size(), to);
    for (const char* name : {"activities.xml", "systems.xml", "parts.xml"}) {
        // For the house, "parts.xml" becomes "../house/parts.xml".
        project.insert(project.find(name), "../" + source.filename().string() + "/");
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // run reads it.
    std::ofstream(target) << project;
}

std::string ZoneName(int zone) {
    return "zone" + std::to_string(zone);
}

void WriteRingRun(const fs::path& path, int zones, int maxRounds, Results results) {
    std::ofstream run(path);
    run << "<zutdata><version value='5'/>\n"
        << "<io output='result.xml' log='messages.xml' results='" << static_cast<int>(results) << "'/>\n"
        << "<options max_iterations='" << maxRounds << "'/><thermal_blocks>\n";
    for (int zone = 0; zone < zones; ++zone) {
        run << "<thermal_block name='" << ZoneName(zone) << "' input='" << ZoneName(zone) << ".xml'/>\n";
    }
    run << "</thermal_blocks><thermal_block_connections>\n";
    for (int zone = 0; zone < zones; ++zone) {
        // The remainder closes the ring: 4 zones give the borders 0-1, 1-2, 2-3 and 3-0.
        run << "<border block_a='" << ZoneName(zone) << "' block_b='" << ZoneName((zone + 1) % zones)
            << "' building_part_name='partition' area='15'/>\n";
    }
    run << "</thermal_block_connections></zutdata>\n";
}

}  // namespace

ScratchBuildings::ScratchBuildings() {
    std::string root = fs::temp_directory_path() / "qelbench-XXXXXX";
    // mkdtemp replaces the six X in place, so root then holds the real name.
    if (!mkdtemp(root.data())) throw std::runtime_error("cannot make the folder " + root);
    m_root = root;
    for (const char* folder : {"examples", "bench/buildings"}) {
        fs::create_directories(m_root / folder);
        fs::copy(fs::path(QEL_SOURCE_DIR) / folder, m_root / folder, fs::copy_options::recursive);
    }
}

ScratchBuildings::~ScratchBuildings() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

fs::path ScratchBuildings::HourlyHouse() const {
    fs::path folder = Buildings() / "hourly-house";
    fs::create_directory(folder);
    // Measure asks for this building twice, and without overwriting the second copy would throw.
    fs::copy_file(House() / "run.xml", folder / "run.xml", fs::copy_options::overwrite_existing);
    WriteVariant(House(), folder / "project.xml", R"(results="24")", R"(results="25")");
    return folder;
}

fs::path ScratchBuildings::Ring(int zones, int maxRounds, Results results) const {
    fs::path folder = Buildings() / ("ring-" + std::to_string(zones) + (results == Results::Hourly ? "-hourly" : ""));
    fs::create_directory(folder);
    for (int zone = 0; zone < zones; ++zone) {
        // The zones share one folder, so each needs its own names for results and messages.
        const std::string ownFiles =
            "output='" + ZoneName(zone) + "-result.xml' log='" + ZoneName(zone) + "-messages.xml'";
        WriteVariant(zone % 2 == 0 ? House() : LightRoom(), folder / (ZoneName(zone) + ".xml"),
                     R"(output="result.xml" log="messages.xml")", ownFiles);
    }
    WriteRingRun(folder / "run.xml", zones, maxRounds, results);
    return folder;
}

}  // namespace qel::bench

/*
 * Builds the files of a run in which two copies of the test house share a wall, and edits them for
 * single tests. The constructor writes run.xml with an empty list of blocks; AddZone and AddPlant
 * then copy the house under a block's name and enter the block there. Limit and SetPoint change
 * the systems file of one copy, so that block must have been added before.
 */
#include "support/coupled_files.h"

namespace qel::test {

CoupledFiles::CoupledFiles() {
    Append("parts.xml", "//building_parts", R"(
        <wall name="party wall"><layers><layer material="concrete" thickness="0.15"/></layers></wall>)");
    Write("run.xml", R"(
        <zutdata>
          <version value="5"/>
          <io output="result.xml" log="messages.xml" results="25"/>
          <options last_day="7"/>
          <thermal_blocks/>
          <thermal_block_connections>
            <border block_a="a" block_b="b" building_part_name="party wall" area="25"/>
          </thermal_block_connections>
        </zutdata>)");
    AddZone("a");
    AddZone("b");
}

void CoupledFiles::AddZone(const std::string& name) {
    CopyHouse(name);
    Append("run.xml", "//thermal_blocks", "<thermal_block name='" + name + "' input='" + name + ".xml'/>");
}

void CoupledFiles::AddPlant(const std::string& service) {
    CopyHouse("plant");
    Append("run.xml", "/zutdata", "<system_blocks><system_block name='plant' input='plant.xml'/></system_blocks>");
    // Reaches the zones that run.xml lists by now. A zone added later gets none of these
    // attributes, so add the zones first.
    Set("run.xml", "//thermal_block", service, "plant");
    Set("run.xml", "//thermal_block", "local_heating_priority", "false");
    Set("run.xml", "//thermal_block", "local_cooling_priority", "false");
}

void CoupledFiles::Limit(const std::string& block, const std::string& equipment, double power) {
    Set(block + "-systems.xml", "//" + equipment, "constrain_power", "true");
    Set(block + "-systems.xml", "//" + equipment, "power_constraint", power);
}

void CoupledFiles::SetPoint(const std::string& zone, double temperature) {
    Set(zone + "-systems.xml", "//usage", "min_temperature", temperature);
}

// Copies project.xml and systems.xml as they are now, so a later change to either does not reach
// this block. The names set below keep the blocks from sharing a systems, result or message file.
void CoupledFiles::CopyHouse(const std::string& name) {
    const std::string project = name + ".xml";
    Write(project, Read("project.xml"));
    Write(name + "-systems.xml", Read("systems.xml"));
    Set(project, "//io", "systems", name + "-systems.xml");
    Set(project, "//io", "output", name + "-result.xml");
    Set(project, "//io", "log", name + "-messages.xml");
    AskForHourlyResults(project);
}

}  // namespace qel::test

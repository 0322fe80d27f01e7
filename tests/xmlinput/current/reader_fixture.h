// The test house with a catalogue of every kind of system, changed by each test and read without being calculated.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/edits.h"
#include "xmlinput/current/qutdata_reader.h"

namespace qel::test {

// The names are relative and resolve in the working directory that TryToRead sets for the duration
// of a load.
constexpr const char* kProject = "project.xml";
constexpr const char* kParts = "parts.xml";
constexpr const char* kSystems = "systems.xml";
constexpr const char* kActivities = "activities.xml";

/// Has the project choose a system.
inline Edit Choose(const std::string& element, const std::string& name) {
    // Puts the choice inside the project's building_systems. It names an entry of the systems file
    // and does not create one, so Choose("fuel_heater", "boiler") needs a boiler listed by
    // Catalogue or by another edit.
    return Append(kProject, "//building_systems", "<" + element + " name='" + name + "'/>");
}

inline Edit ChooseWaterPumps(const std::vector<std::string>& shares = {"100"}) {
    std::string pumps;
    for (const std::string& share : shares) pumps += "<pump name='rock' effect_share='" + share + "'/>";
    return Append(kProject, "//building_systems", "<heat_pumps_water>" + pumps + "</heat_pumps_water>");
}

/// A rating with tables of two rows and two columns.
inline std::string Efficiency(const std::string& rating, const std::string& compressorPower) {
    // The same power fills the four cells, so one cell is enough for a test to tell which rating
    // it holds.
    const std::string power = "c1='" + compressorPower + "' c2='" + compressorPower + "'";
    return "<efficiency rating='" + rating + "'><compressor_q><r1 " + power + "/><r2 " + power + R"(/></compressor_q>
        <condenser_q><r1 c1="5" c2="4"/><r2 c1="20" c2="16"/></condenser_q>
        <hot_gas_q><r1 c1="0.8" c2="1.6"/><r2 c1="0.7" c2="4.7"/></hot_gas_q>
        <hot_gas_t><r1 c1="74" c2="150"/><r2 c1="28" c2="108"/></hot_gas_t></efficiency>)";
}

inline std::string Media(const std::string& name) {
    // The two temperatures on either axis match the two-by-two tables of the ratings. The powers 3
    // and 2 mark the ratings 0.6 and 0.8.
    return "<media name='" + name + R"('><condenser_temperatures t1="20" t2="70"/>
        <evaporation_temperatures t1="-30" t2="20"/>)" +
           Efficiency("0.6", "3") + Efficiency("0.8", "2") + "</media>";
}

/// Systems that the house has not chosen, and the schedule of its shading.
inline Edits Catalogue() {
    // The machine split serves the room, and coil, without a type, the supply air. Their order
    // counts, because a test reaches coil as the second dx.
    return {
        Append(kSystems, "//ventilation_systems",
               R"(<temperature_controlled><ventilation_temperature name="night"/></temperature_controlled>)"),
        Append(kSystems, "//heating_systems",
               R"(<fuel_heaters><fuel_heater name="boiler" power="9000"/></fuel_heaters>)"),
        Append(kSystems, "//heating_systems", "<heat_pumps>" + Media("gas") + R"(
            <pump name="rock" media="gas" energy_source="rock" target="3" heating_output="8000" cop="4.5"
                  standard="en14511" cold_side_temperature="0" warm_side_temperature="35"
                  cold_side_min_temperature="-10" warm_side_max_temperature="60"/></heat_pumps>)"),
        Append(kSystems, "//heating_systems", R"(<solar_panels><panel name="flat" area="8"/></solar_panels>)"),
        Append(kSystems, "//cooling_systems",
               R"(<cooling_machines><water name="chiller" cop_low="5"/>
            <dx name="split" media="cold" type="room_air"/><dx name="coil" media="cold"/>)" +
                   Media("cold") + "</cooling_machines>"),
        Append(kSystems, "//cooling_systems",
               R"(<district_coolers><district name="net" max_relative_humidity_room="60"/></district_coolers>)"),
        Append(kSystems, "//cooling_systems", R"(<solar_shadings><shading name="awning"/></solar_shadings>)"),
        Append(kActivities, "//activity", R"(<shading><shading_unit name="summer">
            <shading_state period="sunday"/></shading_unit></shading>)"),
    };
}

struct Reading {
    std::unique_ptr<CQEL02Data> model = std::make_unique<CQEL02Data>();
    bool succeeded = false;
};

inline Reading TryToRead(const Edits& edits) {
    ProjectFiles files;
    // The catalogue goes in first, so that a test can change or remove its elements; the other way
    // round, removing the pump would find nothing.
    Apply(Catalogue(), files);
    Apply(edits, files);
    // Must stay alive through Load, which opens the project by its relative name.
    const WorkingDirectory inProject(files.Path());
    Reading reading;
    reading.succeeded = CQutdataReader(*reading.model).Load(kProject);
    return reading;
}

/// The model of a project that must read without a finding.
inline std::unique_ptr<CQEL02Data> Read(const Edits& edits = {}) {
    // The checks below are EXPECT, so a model is returned even after a failed read and the test
    // goes on with what it holds.
    Reading reading = TryToRead(edits);
    EXPECT_TRUE(reading.succeeded);
    EXPECT_EQ(Describe(reading.model->m_errorRecords), "");
    // A member of a local object is not moved by return alone, so the move is written out.
    return std::move(reading.model);
}

/// A change, and the records it leaves as Describe writes them.
struct Finding {
    Edits edits;
    std::string records;
};

enum class Outcome { Fails, GoesOn };

inline void ExpectFindings(Outcome outcome, const std::vector<Finding>& findings) {
    for (const auto& [edits, records] : findings) {
        // Needs at least one edit in a finding. The trace shows the last one, after whatever edits
        // prepare for it.
        SCOPED_TRACE(edits.back().description);
        const Reading reading = TryToRead(edits);
        // Records alone do not tell the outcome, since a read can leave some and still succeed.
        EXPECT_EQ(reading.succeeded, outcome == Outcome::GoesOn);
        EXPECT_EQ(Describe(reading.model->m_errorRecords), records);
    }
}

}  // namespace qel::test

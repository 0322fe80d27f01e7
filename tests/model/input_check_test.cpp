/*
 * Checks CheckInput, which goes through a whole model, records what it finds and settles values
 * the calculation needs later. Most tests are tables: ExpectFindings takes a faultless house from
 * MakeHouse, lets a case change it, runs the check and compares the records as text. The helpers
 * at the top reach the parts of that house by name or position, so they rely on its layout. The
 * last tests look at what the check leaves in the model and at how it behaves when it is run
 * again.
 */
#include <gmock/gmock.h>

#include <climits>

#include "support/house.h"
#include "support/temp_folder.h"

namespace qel {
namespace {

using test::Describe;
using test::kHeatLayer;
using test::MakeHouse;
using Model = CQEL02Data;

// The records are written as Describe gives them: codes in the order found, with their arguments
// in brackets. An empty text means that the check must pass. The change is a plain function
// pointer, so a lambda used here can't capture anything.
struct Case {
    const char* records;
    void (*change)(Model&);
};

// Each case gets a new house, so changes don't add up between cases. The position, counted from 1,
// is put into the trace because a lambda has no name to show when a case fails.
void ExpectFindings(std::initializer_list<Case> cases) {
    int position = 0;
    for (const auto& [records, change] : cases) {
        SCOPED_TRACE("case " + std::to_string(++position));
        const auto house = MakeHouse();
        change(*house);
        // The return value has to agree with the records: true just when none is expected.
        EXPECT_EQ(house->CheckInput(), *records == '\0');
        EXPECT_EQ(Describe(house->m_errorRecords), records);
        // One message goes with each record, even where its text is empty.
        EXPECT_EQ(house->m_messages.size(), house->m_errorRecords.size());
    }
}

// The placed part, with its area, tilt and levels. RoofLayers below gives the construction of the
// same name, which the placement refers to through m_partName.
CByggtekData& Roof(Model& m) {
    return *FindByName(m.m_buildingParts, "roof");
}

std::vector<CMaterialskikt>& RoofLayers(Model& m) {
    return FindByName(m.m_wallParts, "roof")->m_layers;
}

// The first hour set is the operating schedule and the second the ventilation; day 1 is Tuesday,
// as days count from 0.
std::vector<CDrifttidsData>& Tuesday(Model& m) {
    return m.m_hourSets[0].m_days[1];
}

/// Gives the window a shading whose four devices have sound angles, and are not in use.
CSolskyddsData& Shade(Model& m) {
    m.m_windowParts[0].m_shadingName = "awning";
    // The reference points into the vector, so a second shading added later could leave it
    // dangling.
    CSolskyddsData& shading = m.m_shadings.emplace_back(CSolskyddsData{.m_name = "awning"});
    shading.m_devices.fill({.m_angles = {.m_eth = 60, .m_thorn = 30}});
    return shading;
}

// A device counts as in use once one of its conditions is set. The angles are returned so that a
// case can spoil one of them in the same line: a thorn of 60 is no longer below the eth of 60.
DeviceAngles& Use(CSolskyddsData& shading, DeviceSide side) {
    shading.m_devices[side].m_conditions.m_constrainSolar = true;
    return shading.m_devices[side].m_angles;
}

// Makes the left device follow a schedule and gives two neighbouring hours the same angles. The
// cases expect a single finding, so a schedule is reported once and not for each hour.
void ScheduleLeftFin(Model& m, int hourIndex, const CScheduleHour& hour) {
    Shade(m).m_devices[kLeft].m_conditions = {.m_constrainTriggerSchedule = true, .m_triggerSchedule = "summer"};
    m.m_scheduleTable.AddSchedule("summer");
    m.m_scheduleTable.SetHour("summer", hourIndex, hour);
    m.m_scheduleTable.SetHour("summer", hourIndex + 1, hour);
}

// Covers the walls and the placed window. A part added to another list keeps its own infiltration,
// which one of the cases below uses.
void MakeAirtight(Model& m) {
    for (CVaggardata& wall : m.m_wallParts) wall.m_infiltration = 0;
    m.m_windowParts[0].m_infiltration = 0;
}

// clang-format off
TEST(InputCheck, TheBuildingAsAWhole) {
    // A rotation may reach 45 degrees but not -46. For 153 it is not enough that some part leaks:
    // it must be placed, and on a boundary that counts.
    ExpectFindings({
        {"", [](Model&) {}},
        {"80(Invalid number of form factors:5 (should be:6))", [](Model& m) { m.m_windFormFactors.pop_back(); }},
        {"30", [](Model& m) { m.m_heatedArea = 0; }},
        {"", [](Model& m) { m.m_buildingRotation = 45; }},
        {"31", [](Model& m) { m.m_buildingRotation = -46; }},
        {"42(Synthetic Nordic year)", [](Model& m) { m.m_climateLoaded = false; }},
        {"153", [](Model& m) { m.m_buildingParts.clear(); }},
        {"153", MakeAirtight},
        {"153", [](Model& m) {
             // The roof leaks again, but towards the inside, so the building is still airtight.
             MakeAirtight(m);
             FindByName(m.m_wallParts, "roof")->m_infiltration = 1;
             Roof(m).m_boundaryType = BoundaryType::Internal;
         }},
        {"", [](Model& m) {
             MakeAirtight(m);
             // A leaking part of this kind is enough once the roof refers to it.
             m.m_parts3D.push_back({.m_name = "corner", .m_infiltration = 1, .m_partValue6 = 1, .m_partInt1 = 1});
             Roof(m).m_partName = "corner";
         }},
    });
}

TEST(InputCheck, Placements) {
    // A name must lead to one part. Names are compared without the spaces around them, so " roof "
    // clashes with the wall part "roof". The level is not checked against a given temperature, and
    // a window that is not placed may hold values that would be refused in a placed one.
    ExpectFindings({
        {"47(roof)", [](Model& m) { Roof(m).m_area = -1; }},
        {"48(roof)", [](Model& m) { Roof(m).m_lowestLevel = 3; }},
        {"", [](Model& m) { Roof(m).m_lowestLevel = 3; Roof(m).m_boundaryType = BoundaryType::GivenTemperature; }},
        {"", [](Model& m) { Roof(m).m_tilt = 90; }},
        {"149(roof)", [](Model& m) { Roof(m).m_tilt = -91; }},
        {"13(thatch, roof)", [](Model& m) { Roof(m).m_partName = "thatch"; }},
        {"11(roof) 14(roof)", [](Model& m) { m.m_parts2D.push_back({.m_name = " roof "}); }},
        {"11(roof)", [](Model& m) { m.m_parts3D.push_back({.m_name = "roof"}); }},
        {"14(roof) 15(roof)", [](Model& m) {
             // With m_partInt1 set, the part has data and code 11 is gone; the two clashes remain,
             // one with each of the other lists.
             m.m_parts2D.push_back({.m_name = "roof", .m_partInt1 = 1});
             m.m_windowParts.push_back({.m_name = "roof"});
         }},
        {"16(glass)", [](Model& m) {
             // No wall part is called glass, so just the clash between these two lists is
             // reported.
             m.m_parts2D.push_back({.m_name = "glass", .m_partInt1 = 1});
             m.m_windowParts.push_back({.m_name = "glass"});
             Roof(m).m_partName = "glass";
         }},
        {"12(blind, skylight, roof)", [](Model& m) {
             // The finding names the missing shading, the window that asks for it and the place
             // where that window sits.
             m.m_windowParts.push_back({.m_name = "skylight", .m_shadingName = "blind"});
             Roof(m).m_partName = "skylight";
         }},
        {"138(window)", [](Model& m) { m.m_windowParts[0].m_solarTransmissionDirect = 56; }},
        {"", [](Model& m) { m.m_windowParts.push_back({.m_name = "unused", .m_solarTransmissionDirect = 56}); }},
    });
}

TEST(InputCheck, Layers) {
    // Layers are checked for each placement, not for each construction: "wall" is used by four
    // building parts, so one zero thickness is reported four times, and an unused wall not at all.
    // A heat layer may have thickness 0 when it lies between other layers, but it can't be the
    // whole construction, and there can't be two. A share of heat needs such a layer in the part.
    ExpectFindings({
        {"17(straw, roof) 18(straw, roof)", [](Model& m) { RoofLayers(m)[1].m_materialName = "straw"; }},
        {"18(eps, slab)", [](Model& m) { FindByName(m.m_materials, "eps")->m_density = 0; }},
        {"39(roof)", [](Model& m) { RoofLayers(m).clear(); }},
        {"40(wall) 40(wall) 40(wall) 40(wall)", [](Model& m) { m.m_wallParts[0].m_layers[0].m_thickness = 0; }},
        {"", [](Model& m) { m.m_wallParts.push_back({.m_name = "unused", .m_layers = {{"straw", 0}}}); }},
        {"41(south wall, wall)", [](Model& m) { m.m_buildingParts[0].m_heatLayerShare = 10; }},
        {"", [](Model& m) { RoofLayers(m)[1] = {kHeatLayer, 0}; Roof(m).m_heatLayerShare = 10; }},
        {"105(heat_layer, roof)", [](Model& m) { RoofLayers(m) = {{kHeatLayer, 0}}; }},
        {"106(roof) 105(heat_layer, roof)", [](Model& m) { RoofLayers(m)[1] = RoofLayers(m)[2] = {kHeatLayer, 0}; }},
    });
}

TEST(InputCheck, Schedules) {
    // The entries of a day must cover each hour of each week once. Ending at week 52 or starting
    // at hour 1 leaves a gap, and an extra entry for the first hour of week 9 overlaps; all give
    // 91. An entry for the whole year fills what the others leave, here the hours from 8 on.
    // Extreme limits are accepted and must not overflow.
    ExpectFindings({
        {"91", [](Model& m) { Tuesday(m).clear(); }},
        {"91", [](Model& m) { Tuesday(m)[0].m_lastWeek = 52; }},
        {"91", [](Model& m) { Tuesday(m)[0].m_startHour = 1; }},
        {"91", [](Model& m) { Tuesday(m).push_back({.m_firstWeek = 9, .m_lastWeek = 9, .m_endHour = 1, .m_caseName = "home"}); }},
        {"", [](Model& m) { Tuesday(m)[0].m_endHour = 8; Tuesday(m).push_back({.m_wholeYear = true, .m_caseName = "home"}); }},
        {"", [](Model& m) { Tuesday(m)[0] = {INT_MIN, INT_MAX, false, INT_MIN, INT_MAX, 0, 0, "home"}; }},
        {"24(away, )", [](Model& m) { Tuesday(m)[0].m_caseName = "away"; }},
        {"24(away, Tu)", [](Model& m) {
             // The second argument is the name of the day, which stays empty when the model has no
             // weekday names.
             Tuesday(m)[0].m_caseName = "away";
             m.m_weekdayNames = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
         }},
        {"23(away)", [](Model& m) {
             // The case exists now, but its lowest temperature is not below its highest, so 23
             // replaces 24.
             m.m_operatingCases.push_back({.m_name = "away", .m_minTemperature = 20, .m_maxTemperature = 20});
             Tuesday(m)[0].m_caseName = "away";
         }},
        {"149(Operating schedule: operation. Original data is missing. Only copies)",
         [](Model& m) { m.m_hourSets[0].m_dayValueA.fill(1); }},
        {"149(Ventilation schedule: ventilation. Original data is missing. Only copies)",
         [](Model& m) { m.m_hourSets[1].m_dayValueA.fill(1); }},
    });
}

TEST(InputCheck, Shadings) {
    // Angles matter only for a device in use and a shading that a window refers to. The upper and
    // lower devices share code 33, while right has 34 and left 35. A scheduled hour is checked
    // only if it lies within the year, so index 8759 is the last, and only if its first value is
    // not 0.
    ExpectFindings({
        {"", [](Model& m) { Shade(m).m_devices.fill({}); }},
        {"", [](Model& m) { Use(Shade(m), kUpper) = {}; m.m_windowParts[0].m_shadingName.clear(); }},
        {"33(awning)", [](Model& m) { Use(Shade(m), kUpper).m_thorn = 60; }},
        {"33(awning)", [](Model& m) { Use(Shade(m), kLower).m_thorn = 60; }},
        {"34(awning)", [](Model& m) { Use(Shade(m), kRight).m_thorn = 60; }},
        {"35(awning)", [](Model& m) { Use(Shade(m), kLeft).m_thorn = 60; }},
        {"149(awning) 36(awning)", [](Model& m) {
             // Kept in a variable because a second call of Shade would add another awning.
             CSolskyddsData& shading = Shade(m);
             Use(shading, kUpper) = {.m_eth = 180, .m_thorn = 30, .m_theta = 90};
             Use(shading, kLeft) = {.m_eth = 60, .m_thorn = 0, .m_zeta = -90};
         }},
        {"", [](Model& m) { Shade(m).m_transmittanceDirect = 10; }},
        {"138(awning)", [](Model& m) {
             Shade(m).m_transmittanceDirect = 10;
             // Reached through the list for the same reason: the shading was made in the line
             // above. The transmittance counts only now that a condition is set.
             m.m_shadings[0].m_transmittanceConditions.m_constrainRoomTemp = true;
         }},
        {"134(summer, awning)", [](Model& m) { ScheduleLeftFin(m, 0, {}); m.m_scheduleTable = {}; }},
        {"135(summer, awning, left)", [](Model& m) { ScheduleLeftFin(m, 4000, {1, {.m_thorn = 30}}); }},
        {"135(summer, awning, left)", [](Model& m) { ScheduleLeftFin(m, 8759, {1, {.m_zeta = 90}}); }},
        {"", [](Model& m) { ScheduleLeftFin(m, 8760, {1, {.m_zeta = 90}}); }},
        {"", [](Model& m) { ScheduleLeftFin(m, 4000, {0, {.m_thorn = 30}}); }},
    });
}

TEST(InputCheck, Systems) {
    // Equipment is checked according to what is chosen. A collector with a working temperature of
    // 91 passes while no collector is named; with the name "x" its temperature is reported as well
    // as the missing collector. A humidity of 0 is a finding for district cooling but passes in
    // the house as it stands.
    ExpectFindings({
        {"149(There is no heat-pump type rock.)", [](Model& m) { m.m_heatPumpUnits.push_back({.m_name = "rock"}); }},
        {"149(There is no heat-pump type air.)", [](Model& m) { m.m_chosenHeatPumpName = "air"; }},
        {"149(The ventilation unit unit has no control.)", [](Model& m) { m.m_ventilationControls.clear(); }},
        {"", [](Model& m) { m.m_solarCollectors.push_back({.m_workTemperatureLow = 91}); }},
        {"50 68", [](Model& m) { m.m_solarCollectors.push_back({.m_workTemperatureLow = 91}); m.m_solarCollectorName = "x"; }},
        {"43 44", [](Model& m) { m.m_coolerType = CoolerType::WaterMachine; m.m_coolingTemperatureLow = 20; m.m_coolingCopLow = 3; }},
        {"45", [](Model& m) { m.m_coolerType = CoolerType::District; m.m_coolingMaxRelativeHumidity = 0; }},
        {"", [](Model& m) { m.m_coolingMaxRelativeHumidity = 0; }},
    });
}

// Changes only the words of a finding: a negative volume is then reported for "ventilationvolume"
// and its "default", not for "building" and its "volume".
void UseLegacyNames(Model& m) {
    m.m_legacyForm = true;
}

void ChooseDistrictCooling(Model& m) {
    // Without this choice the negative cooling pump quota goes unreported, as a case below shows.
    // The humidity of 70 keeps code 45 out of the records.
    m.m_coolerType = CoolerType::District;
    m.m_coolingMaxRelativeHumidity = 70;
}

// The spare collector comes first and has a negative quota, so the case with quota 0 passes only
// if the check looks at the chosen collector.
void ChooseCollector(Model& m, double pumpQuota) {
    m.m_solarCollectorName = "sun";
    m.m_solarCollectors.push_back({.m_name = "spare", .m_circulationPumpElectricityQuota = -1});
    m.m_solarCollectors.push_back({.m_name = "sun", .m_circulationPumpElectricityQuota = pumpQuota});
}

// Each would turn a loss into a gain or a use into a supply, and is named as the project's form writes it.
TEST(InputCheck, NumbersThatCanNotBeNegative) {
    // Most cases come in pairs, one for each form's names. The schedule cases show two more rules:
    // the same negative flow on all days gives one finding, and a flow on the last day alone is
    // found too. Values of things not in use, such as an unplaced window, are passed over.
    ExpectFindings({
        {"149(The building has volume=\"-300\", which can't be negative)", [](Model& m) { m.m_buildingVolume = -300; }},
        {"149(The ventilationvolume has default=\"-300\", which can't be negative)", [](Model& m) { UseLegacyNames(m); m.m_buildingVolume = -300; }},
        {"149(The environment_misc has air_pressure=\"-1\", which can't be negative)", [](Model& m) { m.m_airPressure = -1; }},
        {"149(The environmentdata has airpressure=\"-1\", which can't be negative)", [](Model& m) { UseLegacyNames(m); m.m_airPressure = -1; }},
        {"149(The window \"window\" has glass_part=\"-1\", which can't be negative)", [](Model& m) { m.m_windowParts[0].m_glassPart = -1; }},
        {"149(The buildingpart \"window\" has solardr=\"-1\", which can't be negative)", [](Model& m) { UseLegacyNames(m); m.m_windowParts[0].m_solarTransmissionDirect = -1; }},
        {"138(window) 149(The window \"window\" has solar_transmission_total=\"-1\", which can't be negative)", [](Model& m) { m.m_windowParts[0].m_solarTransmissionTotal = -1; }},
        {"149(The window \"window\" has u_value=\"-1\", which can't be negative)", [](Model& m) { m.m_windowParts[0].m_uValue = -1; }},
        {"", [](Model& m) { m.m_windowParts.push_back({.m_name = "unplaced", .m_uValue = -1}); }},
        {"149(The usage \"home\" has person=\"-1\", which can't be negative)", [](Model& m) { m.m_operatingCases[0].m_person = -1; }},
        {"149(The case \"home\" has value_hotw=\"-1\", which can't be negative)", [](Model& m) { UseLegacyNames(m); m.m_operatingCases[0].m_hotWater = -1; }},
        {"149(The ventilation_time \"unit\" has supply_fan_efficiency=\"-35\", which can't be negative)", [](Model& m) { m.m_ventilationUnits[0].m_supplyFanEfficiency = -35; }},
        {"149(The vent \"unit\" has eaireff=\"-1\", which can't be negative)", [](Model& m) { UseLegacyNames(m); m.m_ventilationUnits[0].m_exhaustFanEfficiency = -1; }},
        {"149(The ventilation_time \"unit\" has exhaust_fan_pressure=\"-250\", which can't be negative)", [](Model& m) { m.m_ventilationUnits[0].m_exhaustFanPressure = -250; }},
        {"149(The ventilation_state of \"ventilation\" has supply=\"-0.5\", which can't be negative)", [](Model& m) { for (auto& day : m.m_hourSets[1].m_days) day[0].m_supplyFlow = -0.5; }},
        {"149(The vent \"ventilation\" has eairflow=\"-0.5\", which can't be negative)", [](Model& m) { UseLegacyNames(m); m.m_hourSets[1].m_days[6][0].m_exhaustFlow = -0.5; }},
        {"149(The ventilation_temperature has supply_flow=\"-2\", which can't be negative)", [](Model& m) { m.m_ventSupplyFlow = -2; }},
        {"149(The vent has iairpressure=\"-1\", which can't be negative)", [](Model& m) { UseLegacyNames(m); m.m_ventSupplyFanPressure = -1; }},
        {"149(The options has hot_water_internal_loss=\"-1\", which can't be negative)", [](Model& m) { m.m_hotWaterInternalLoss = -1; }},
        {"149(The options has hot_water_external_loss=\"-1\", which can't be negative)", [](Model& m) { UseLegacyNames(m); m.m_hotWaterExternalLoss = -1; }},
        {"149(The heater has circulation_pump_electricity_power=\"-1\", which can't be negative)", [](Model& m) { m.m_heaterPumpPower = -1; }},
        {"149(The heater has circulation_pump_electricity_quota=\"-1\", which can't be negative)", [](Model& m) { m.m_heaterPumpQuota = -1; }},
        {"149(The district has circulation_pump_electricity_quota=\"-1\", which can't be negative)", [](Model& m) { ChooseDistrictCooling(m); m.m_coolingPumpQuota = -1; }},
        {"149(The coolingval has circulation_pump_electricity_quota=\"-1\", which can't be negative)", [](Model& m) { UseLegacyNames(m); ChooseDistrictCooling(m); m.m_coolingPumpQuota = -1; }},
        {"", [](Model& m) { m.m_coolingPumpQuota = -1; }},
        {"149(The panel \"sun\" has circulation_pump_electricity_quota=\"-1\", which can't be negative)", [](Model& m) { ChooseCollector(m, -1); }},
        {"", [](Model& m) { ChooseCollector(m, 0); }},
        // Zero is none: no volume, no fan, no people, no pump.
        {"", [](Model& m) {
             m.m_buildingVolume = 0;
             m.m_ventilationUnits[0].m_supplyFanEfficiency = m.m_ventilationUnits[0].m_exhaustFanPressure = 0;
             m.m_operatingCases[0].m_person = m.m_operatingCases[0].m_hotWater = 0;
             m.m_windowParts[0].m_glassPart = m.m_windowParts[0].m_solarTransmissionDirect = 0;
             m.m_heaterPumpPower = m.m_hotWaterInternalLoss = 0;
         }},
    });
}
// clang-format on

TEST(InputCheck, CentralSystemsHaveNoNegativePumps) {
    // The shorter check, called without CheckInput before it, has to find the pump by itself.
    const auto plant = MakeHouse();
    plant->m_heaterPumpQuota = -10;
    EXPECT_FALSE(plant->CheckCentralSystems());
    EXPECT_EQ(Describe(plant->m_errorRecords),
              "149(The heater has circulation_pump_electricity_quota=\"-10\", which can't be negative)");
}

TEST(InputCheck, GoesOnAfterAFindingAndIgnoresEarlierOnes) {
    const auto house = MakeHouse();
    // This record stays in the list, but the result of CheckInput depends only on what the call
    // itself finds.
    house->AddError(MessageCode::MissingElement, "io");
    EXPECT_TRUE(house->CheckInput());

    // The faults are spread over many sections and made in another order than the check meets
    // them. One layer alone gives three of the codes: 17 and 18 for the unknown straw, 40 for its
    // thickness of 0.
    house->m_coolerType = CoolerType::WaterMachine;
    house->m_climateLoaded = false;
    Use(Shade(*house), kUpper).m_thorn = 60;
    house->m_solarCollectorName = "none";
    house->m_heatedArea = 0;
    Tuesday(*house).clear();
    house->m_ventilationControls.clear();
    RoofLayers(*house) = {{"straw", 0}};
    Roof(*house).m_area = -1;
    house->m_windFormFactors.clear();
    EXPECT_FALSE(house->CheckInput());
    // The 1 is the earlier record. The rest follow the order of the sections, which this list
    // fixes, so moving a section inside CheckInput changes it.
    EXPECT_THAT(test::Codes(house->m_errorRecords),
                testing::ElementsAre(1, 80, 47, 17, 18, 149, 91, 30, 68, 33, 40, 42, 44));

    house->ClearErrors();
    // Of all these faults the shorter check sees two: the unknown collector and the water machine.
    EXPECT_FALSE(house->CheckCentralSystems());
    EXPECT_EQ(Describe(house->m_errorRecords), "68 44");
}

TEST(InputCheck, SettlesWhatTheCalculationReliesOn) {
    // The check also writes to the model: it trims names and turns them into indices. The values
    // set here differ from the expected results, so that the check has to do the work.
    const auto house = MakeHouse();
    Shade(*house);
    Roof(*house).m_boundaryType = BoundaryType::Internal;
    Roof(*house).m_partName = " roof ";
    house->m_ventilationControls.push_back({.m_name = "unit"});
    house->m_heatPumpTypes = {{.m_name = "other"}, {.m_name = "air", .m_speedMin = 30, .m_speedMax = 120}};
    house->m_chosenHeatPumpName = "air";
    house->m_internalSurfaceCoefficient = 8;

    ASSERT_TRUE(house->CheckInput());
    EXPECT_EQ(house->m_shadings[0].m_aspectRatio, 1);
    EXPECT_EQ(Roof(*house).m_highestLevel, 0);
    EXPECT_EQ(Roof(*house).m_partName, "roof");
    EXPECT_EQ(house->m_ventilationUnits[0].m_controlIndex, 1);
    EXPECT_EQ(house->m_chosenHeatPumpIndex, 1);
    // 30 / 120, the lowest speed over the highest.
    EXPECT_EQ(house->m_heatPumpTypes[1].m_capacityFactor, 0.25);
    EXPECT_EQ(house->m_internalSurfaceCoefficient, 8);

    // A coefficient of 8 was kept for XML input; for other input the check puts 3 in its place.
    house->m_xmlInput = false;
    ASSERT_TRUE(house->CheckInput());
    EXPECT_EQ(house->m_internalSurfaceCoefficient, 3);
}

TEST(InputCheck, DesignsTheTypeOfEachHeatPumpUnit) {
    const auto house = MakeHouse();
    house->m_heatPumpForRoom = true;
    house->CreateDefaultHeatPump();
    // Drops whatever the creation recorded, so that the assertion below shows only the findings of
    // the check.
    house->ClearErrors();
    // Points into the list of types, so no type may be added while it is in use.
    CHeatpumpData2& type = house->m_heatPumpTypes.back();
    type.m_heatingOutput = 5000;
    type.m_cop = 4;
    type.m_warmSideTemperature = 35;
    house->m_heatPumpUnits = {{.m_name = type.m_name}, {.m_name = type.m_name}};
    // Run twice to show that the total is worked out anew: 2 units * 5000 W stay 10000 W and don't
    // grow to 20000 W. The rated power is 5000 / 4 = 1250 W.
    for (int check = 0; check < 2; ++check) {
        ASSERT_TRUE(house->CheckInput()) << Describe(house->m_errorRecords);
        EXPECT_EQ(house->m_totalHeatPumpOutput, 10000);
        EXPECT_EQ(house->m_heatPumpUnits[1].m_typeIndex, 0);
        EXPECT_EQ(type.m_ratedPower, 1250);
    }

    // With one unit left, the impossible temperature gives one pair of records.
    house->m_heatPumpUnits.pop_back();
    type.m_warmSideTemperature = 300;
    EXPECT_FALSE(house->CheckInput());
    EXPECT_THAT(test::Codes(house->m_errorRecords), testing::ElementsAre(147, 149));
}

TEST(InputCheck, ACoolingMachineNeedsItsOwnRefrigerant) {
    const auto house = MakeHouse();
    // The list is not empty, so what is missing is the match between R1 and R2.
    house->m_refrigerants.push_back({.m_name = "R2"});
    house->m_coolingMachines.push_back({.m_name = "dx", .m_media = "R1"});
    EXPECT_FALSE(house->CheckInput());
    EXPECT_EQ(Describe(house->m_errorRecords), "149(The cooling machine dx has the unknown refrigerant R1.)");
}

TEST(InputCheck, WordsItsFindingsOutsideTheCoreMode) {
    for (const Mode mode : {Mode::Core, Mode::Interactive}) {
        const auto house = MakeHouse();
        house->m_mode = mode;
        // Index 2 is shown to a person as part 3. In the core mode the message is still added, but
        // empty, while the record is the same in both modes.
        house->m_buildingParts[2].m_area = -1;
        EXPECT_FALSE(house->CheckInput());
        EXPECT_EQ(Describe(house->m_errorRecords), "47(north wall)");
        EXPECT_THAT(house->m_messages,
                    testing::ElementsAre(mode == Mode::Core ? "" : "Building part 3 has a negative area."));
    }
}

TEST(InputCheck, NorwayNeedsItsReferenceClimate) {
    const test::TempFolder catalogues;
    const auto house = MakeHouse();
    house->m_countryCode = Country::Norway;
    house->m_catalogFolder = catalogues.Path();
    EXPECT_FALSE(house->CheckInput());
    EXPECT_EQ(Describe(house->m_errorRecords), "51");

    // The catalogue is read at the check and not kept from the first attempt, so adding the file
    // is enough. The old record 51 is still in the list and does not make the second check fail.
    catalogues.Write("reference.kli", "3   REF_NS3031\n");
    EXPECT_TRUE(house->CheckInput());
}

}  // namespace
}  // namespace qel

/*
 * Assembles the model of a small house in steps that refer to each other by name: a placement
 * names a construction, a layer names a material, and a ventilation unit names its control and its
 * hour set. MakeHouse fills in the climate first and then runs the steps on the same model.
 * Whoever renames something in one step must also change the names that point at it in the others.
 * MakeWeatherSteady replaces the climate of a finished model.
 */
#include "support/house.h"
#include "numeric/wall_response.h"

#include <utility>

namespace qel::test {
namespace {

// Takes the density before the heat capacity, while the record declares them the other way round.
// The designated names keep the two from being swapped.
CMaterialdata Material(const char* name, double conductivity, double density, double heatCapacity) {
    return {.m_name = name, .m_conductivity = conductivity, .m_heatCapacity = heatCapacity, .m_density = density};
}

void AddConstructions(Building& building) {
    building.m_materials = {Material("wood", 0.14, 530, 900), Material("wool", 0.04, 50, 850),
                            Material("gypsum", 0.22, 900, 1100), Material("eps", 0.037, 20, 1400),
                            Material("concrete", 1.7, 2300, 800)};
    building.m_heatLayerMaterialName = kHeatLayer;
    building.m_wallParts = {
        {.m_name = "wall",
         .m_layers = {{"wood", 0.022}, {"wool", 0.2}, {"gypsum", 0.013}},
         .m_infiltration = 2,
         .m_solarAbsorption = 0.5},
        {.m_name = "roof",
         .m_layers = {{"wood", 0.022}, {"wool", 0.3}, {"gypsum", 0.013}},
         .m_infiltration = 2,
         .m_solarAbsorption = 0.7},
        {.m_name = "slab", .m_layers = {{"eps", 0.2}, {"concrete", 0.1}}},
    };
    // Derives each U-value from the layers, so it stays right when a thickness or a conductivity
    // changes. For "wall" the layers give 0.022/0.14 + 0.2/0.04 + 0.013/0.22 = 5.216, to which the
    // surface resistances are added before inverting. The materials must be filled in by now,
    // because the lookup result is used at once.
    for (CVaggardata& wall : building.m_wallParts) {
        double resistance = kSurfaceResistances;
        for (const CMaterialskikt& layer : wall.m_layers) {
            resistance += layer.m_thickness / FindByName(building.m_materials, layer.m_materialName)->m_conductivity;
        }
        wall.m_uValue = 1 / resistance;
    }
    building.m_windowParts = {{.m_name = "window",
                               .m_uValue = 1.2,
                               .m_glassPart = 75,
                               .m_infiltration = 3,
                               .m_solarTransmissionTotal = 55,
                               .m_solarTransmissionDirect = 44}};
}

void PlaceParts(Building& building) {
    const auto place = [&](std::string name, const char* part, BoundaryType type, double area, double low,
                           double high) {
        building.m_buildingParts.push_back({.m_name = std::move(name),
                                            .m_partName = part,
                                            .m_boundaryType = type,
                                            .m_area = area,
                                            .m_lowestLevel = low,
                                            .m_highestLevel = high});
    };
    const std::pair<std::string, BoundaryType> facades[] = {{"south", BoundaryType::South},
                                                            {"west", BoundaryType::West},
                                                            {"north", BoundaryType::North},
                                                            {"east", BoundaryType::East}};
    // The order fixes the indices: walls are 0 to 3, windows 4 to 7, the roof 8 and the slab 9.
    // Wall and window of a side add up to its facade, 21 + 4 = 25 = 10 x 2.5 m².
    for (const auto& [side, type] : facades) place(side + " wall", "wall", type, 21, 0, 2.5);
    for (const auto& [side, type] : facades) place(side + " window", "window", type, 4, 0.9, 2.1);
    place("roof", "roof", BoundaryType::Roof, 100, 2.5, 2.5);
    place("slab", "slab", BoundaryType::Slab1To6m, 100, 0, 0);
    building.m_heatedArea = 100;
    building.m_buildingVolume = 250;
}

void AddOperation(Operation& operation) {
    operation.m_operatingCases = {{.m_name = "home",
                                   .m_minTemperature = 21,
                                   .m_maxTemperature = 27,
                                   .m_minTemperaturePassiveForce = 27,
                                   .m_person = 1.5,
                                   .m_process = 2.5,
                                   .m_hotWater = 2,
                                   .m_moisture = 0.5}};
    // The period needs only its case name, since AllWeek sets the weeks and hours. The case name
    // must match the operating case above, and the schedule name this hour set.
    operation.m_hourSets.push_back(AllWeek("operation", {.m_caseName = "home"}));
    operation.m_operationScheduleName = "operation";
}

void AddVentilation(CQEL02Data& model) {
    model.m_hourSets.push_back(AllWeek("ventilation", {.m_exhaustFlow = 0.5, .m_supplyFlow = 0.5}));
    // The recovery line has 80 at both of its ends, -20 and 20, so the recovery does not vary with
    // the outdoor temperature.
    model.m_ventilationControls = {{.m_name = "unit", .m_recovery = true, .m_recoveryLine = {80, -20, 80, 20}}};
    model.m_ventilationUnits = {{.m_name = "unit",
                                 .m_activityUnitName = "unit",
                                 .m_scheduleName = "ventilation",
                                 .m_supplyFanEfficiency = 40,
                                 .m_exhaustFanEfficiency = 40,
                                 .m_supplyFanPressure = 250,
                                 .m_exhaustFanPressure = 250}};
}

}  // namespace

std::unique_ptr<CQEL02Data> MakeHouse() {
    auto model = std::make_unique<CQEL02Data>();
    model->m_xmlInput = true;
    synthetic::FillNordicYear(*model);
    // Has to follow the filling of the year, from which these values are derived.
    model->DeriveClimateValues();
    model->m_windFormFactors = {{0, 0.7}, {45, 0.5}, {90, -0.6}, {135, -0.5}, {180, -0.5}, {500, 0}};
    AddConstructions(*model);
    PlaceParts(*model);
    AddOperation(*model);
    AddVentilation(*model);
    return model;
}

void MakeWeatherSteady(CQEL02Data& model, const SteadyWeather& weather) {
    // Keeps the model's kind of year, so the number of hours still fits its other data. The
    // derived values would describe the old weather if they were not computed again afterwards.
    synthetic::FillSteadyYear(model, weather, model.m_leapYear ? synthetic::Year::Leap : synthetic::Year::Common);
    model.DeriveClimateValues();
}

// Overwrites the weeks and hours that the period came with and keeps its other values, such as
// flows or a case name. Each of the days gets its own copy of that single period.
CDriftData AllWeek(std::string name, CDrifttidsData period) {
    period.m_firstWeek = 1;
    period.m_lastWeek = kWeeksPerYear;
    period.m_startHour = 0;
    period.m_endHour = kHoursPerDay;
    CDriftData hourSet{.m_name = std::move(name)};
    hourSet.m_days.fill({period});
    return hourSet;
}

}  // namespace qel::test

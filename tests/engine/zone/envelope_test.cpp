/*
 * Builds variations of one test house and compares what BuildEnvelope makes of them with hand
 * calculations. Place appends a building part that refers by name to a wall, window, 2D or 3D
 * part. BuildEnvelope turns the parts into surfaces, windows and a resistance network, and writes
 * shell area, leakage and average U value back into the model, so the tests read both the envelope
 * and the model. Input that cannot be calculated gives a result that tests as false, with the
 * reason in the model's error records.
 */
#include "engine/zone/envelope.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/house.h"

namespace qel {
namespace {

using enum BoundaryType;
using test::MakeHouse;

// m²K/W of the test house's layers.
constexpr double kWall = 0.022 / 0.14 + 0.2 / 0.04 + 0.013 / 0.22;
constexpr double kRoof = 0.022 / 0.14 + 0.3 / 0.04 + 0.013 / 0.22;
constexpr double kSlab = 0.2 / 0.037 + 0.1 / 1.7;

// The fixed name "extra" turns up in a record that the failure test expects, "41(extra, detail)".
CByggtekData& Place(CQEL02Data& model, const char* part, BoundaryType type, double area, double share = 0) {
    return model.m_buildingParts.emplace_back(CByggtekData{
        .m_name = "extra", .m_partName = part, .m_boundaryType = type, .m_area = area, .m_heatLayerShare = share});
}

// Layers run from the outside in: insulation, heated layer, then concrete towards the room. The
// heated layer has no thickness and is known by its material name.
void AddHeatedFloor(CQEL02Data& model, const std::string& heatLayer = test::kHeatLayer) {
    model.m_wallParts.push_back({.m_name = "heated", .m_layers = {{"eps", 0.2}, {heatLayer, 0}, {"concrete", 0.1}}});
}

/// Each unit has 2 m² of inner surface and conducts 1 W/K.
CVaggardata Detail() {
    return {.m_name = "detail",
            .m_infiltration = 2,
            .m_responseA = {0.04, 0, 1},
            .m_responseB = {4e4, 0, 2e6},
            .m_responseC = {0.2, 0, 0.1},
            .m_conductance = 1,
            .m_area = 2,
            .m_areaFactor = 3,
            .m_partValue6 = 4,
            .m_partValue8 = 1};
}

// The shell is 84 m² of wall, 16 of window, 100 of roof and 100 of slab. The internal 50 m² count
// towards none of these, but enlarge the inner surface in the room coupling from 284 to 334 m².
TEST(Envelope, TheHouseHasTheValuesOfAHandCalculation) {
    const auto model = MakeHouse();
    model->m_soilType = SoilType::Hc30;
    Place(*model, "wall", Internal, 50);
    const Envelope envelope = BuildEnvelope(*model).value();

    // Adds one resistance per m² to wall, roof and slab alike: 0.17 for the average U value, 1/14
    // for the envelope, 1/3 and 0 for the room coupling. The slab also gets its soil, worth 5.03 m
    // at the 3.0 W/mK of the chosen soil type.
    const auto conductance = [](double added) {
        return 84 / (kWall + added) + 100 / (kRoof + added) + 100 / (kSlab + 5.03 / 3.0 + added);
    };
    EXPECT_EQ(model->m_climateShellArea, 300);
    EXPECT_EQ(model->m_totalWindowArea, 16);
    // The slab does not leak, so only 84 + 100 m² of wall and roof count at 2 per m², and the
    // windows at 3: 416 together.
    EXPECT_EQ(model->m_calcValue7, 184 * 2 + 16 * 3);
    EXPECT_NEAR(model->m_averageUValue, (conductance(0.17) + 16 * 1.2) / 300, 1e-12);
    EXPECT_NEAR(envelope.m_envelopeConductance, conductance(1.0 / 14), 1e-12);

    const ZoneNetwork& network = envelope.m_network;
    // Splitting the envelope into three resistances may not change its total, so their sum has to
    // give back the conductance of the opaque parts.
    EXPECT_NEAR(1 / (network.m_wallResistance1 + network.m_wallResistance2 + network.m_externalResistance),
                conductance(1.0 / 14), 1e-9);
    EXPECT_NEAR(network.m_roomCouplingResistance,
                0.3 * (1 / conductance(1.0 / 3) - 1 / conductance(0)) + 0.7 / (3 * 334), 1e-12);
    EXPECT_DOUBLE_EQ(network.m_externalResistance, 1.0 / (14 * 284));
    EXPECT_EQ(network.m_zoneAirHeatCapacity, 250 * 1200);
}

TEST(Envelope, TheFarSideDecidesShellLeakageAndAddedLayer) {
    // The wall leaks 2 per m², so 10 m² give 20 or nothing. Shell and leakage are decided
    // separately: OutdoorTemperature leaks without being shell, GivenTemperature is shell without
    // leaking. Soil adds its thickness over 1.4 W/mK, for example 0.82 / 1.4 = 0.59 m²K/W.
    const struct {
        BoundaryType type;
        double shellArea, leakage, addedResistance;
    } cases[] = {
        {Floor, 10, 20, 0},
        {GivenTemperature, 10, 0, 0},
        {GivenTemperatureInside, 0, 0, 0},
        {BasementWall0To1m, 10, 20, 0.82 / 1.4},
        {BasementFloorBeyond6m, 10, 20, 6.31 / 1.4},
        {OutdoorTemperature, 0, 20, 0},
        {NeighbourBoundary(3), 0, 0, 0.01 / 0.03},
    };
    const auto model = MakeHouse();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // With the house's own parts gone, the part under test is surface 0 and the totals are its
        // alone.
        model->m_buildingParts.clear();
        Place(*model, "wall", c.type, 10);
        const Envelope envelope = BuildEnvelope(*model).value();
        EXPECT_EQ(model->m_climateShellArea, c.shellArea);
        EXPECT_EQ(model->m_calcValue7, c.leakage);
        EXPECT_NEAR(envelope.m_surfaces[0].m_outerResistance, kWall + c.addedResistance + 1.0 / 14, 1e-12);
    }
}

// Two millimetres of steel have 0.002 / 50 = 0.00004 m²K/W. Without surface resistances 3 m² of it
// conduct 75 000 W/K, far more than the rest of the house, and the difference of inverse
// conductances in the room coupling must still come out above zero.
TEST(Envelope, ASheetOfSteelLeavesTheRoomResistancePositive) {
    const auto model = MakeHouse();
    model->m_materials.push_back({.m_name = "steel", .m_conductivity = 50, .m_heatCapacity = 450, .m_density = 7800});
    model->m_wallParts.push_back({.m_name = "sheet", .m_layers = {{"steel", 0.002}}});
    Place(*model, "sheet", North, 3);
    const ZoneNetwork network = BuildEnvelope(*model).value().m_network;
    EXPECT_GT(network.m_roomCouplingResistance, 0);
    EXPECT_DOUBLE_EQ(network.m_externalResistance, 1.0 / (14 * 287));
}

TEST(Envelope, WindowsTakeSoilGlassShareAndTheLastShadingOfTheirName) {
    const auto model = MakeHouse();
    // Trailing blanks do not count when names are compared, so the first two both match "blind "
    // and the later one wins. The window then points into this very list.
    model->m_shadings = {{.m_name = "blind"}, {.m_name = "blind  "}, {.m_name = "other"}};
    model->m_windowParts[0].m_shadingName = "blind ";
    model->m_windowParts.push_back({.m_name = "vent", .m_infiltration = 100});
    Place(*model, "window", BasementWall0To1m, 1);
    Place(*model, "vent", West, 1);
    const Envelope envelope = BuildEnvelope(*model).value();

    const Window& buried = envelope.m_windows[4];
    EXPECT_NEAR(buried.m_uValueBase, 1 / (1 / 1.2 + 0.82 / 1.4), 1e-12);
    EXPECT_NEAR(buried.m_solarDirect, 0.75 * 0.44, 1e-12);
    EXPECT_EQ(buried.m_shading, &model->m_shadings[1]);
    EXPECT_EQ(buried.m_flowExponent, 0.65);
    EXPECT_EQ(envelope.m_windows[5].m_flowExponent, 0.5);
    // Two parts of 1 m² were added, yet the shell grows by only 1 m².
    EXPECT_EQ(model->m_climateShellArea, 301);
}

// BuildEnvelope writes into the model that it reads. A second round over the same model would
// reveal totals that pile up or details that are converted twice.
TEST(Envelope, DetailsConductWhatTheyStateHoweverOftenTheyAreBuilt) {
    const auto model = MakeHouse();
    model->m_parts2D = {Detail(), {.m_name = "bridge", .m_actsAsWindow = true, .m_partValue1 = 0.1}};
    model->m_parts3D = {Detail()};
    model->m_parts3D[0].m_name = "corner";
    model->m_buildingParts.clear();
    Place(*model, "corner", Slab0To1m, 1);
    Place(*model, "detail", North, 5);
    Place(*model, "bridge", Roof, 20);

    for (int round = 0; round < 2; ++round) {
        const Envelope envelope = BuildEnvelope(*model).value();
        // The first surface is the 2D detail, 5 units of 2 m², although the corner was placed
        // before it.
        EXPECT_EQ(envelope.m_surfaces[0].m_area, 10);
        EXPECT_EQ(envelope.m_surfaces[0].m_layers.size(), 2U);
        // The 2D detail has 3 m² of shell per unit and the corner 4 m², 19 m² together. The bridge
        // acts as a window and adds 2 W/K but no shell area.
        EXPECT_EQ(model->m_climateShellArea, 5 * 3 + 4);
        EXPECT_EQ(model->m_calcValue7, 2 * 19);
        // The detail's 1 W/K is 1 K/W in series with 1.64 / 1.4 = 1.17 K/W of soil, which leaves
        // 0.46 W/K.
        const double corner = 1 / (1 + 1.64 / 1.4);  // its soil has 1 m² of cross-section
        EXPECT_NEAR(model->m_averageUValue * 19, 5 + corner + 20 * 0.1, 1e-12);
    }
}

TEST(Envelope, HeatedPartsLeaveTheNetwork) {
    for (const auto& [type, material] : {std::pair{Slab1To6m, ""}, {Internal, ""}, {FirstNeighbour, "BORDER_"}}) {
        const auto model = MakeHouse();
        AddHeatedFloor(*model, material + model->m_heatLayerMaterialName);
        Place(*model, "heated", type, 40, 60);
        const Envelope envelope = BuildEnvelope(*model).value();

        const Surface& floor = type == Internal ? envelope.m_internalSurfaces.back() : envelope.m_surfaces.back();
        EXPECT_TRUE(envelope.m_anyHeatLayer);
        EXPECT_EQ(envelope.m_internalArea, 284);
        EXPECT_EQ(floor.m_grossArea, 40);
        // Counted from the room end, where only the concrete follows, the position holds however
        // many layers lie outside.
        EXPECT_EQ(floor.m_heatLayer, floor.m_layers.size() - 2);
    }
}

TEST(Envelope, WithEveryExternalSurfaceHeatedOnlyTheInternalMassIsLeft) {
    const auto model = MakeHouse();
    AddHeatedFloor(*model);
    model->m_buildingParts.clear();
    Place(*model, "heated", Slab1To6m, 100, 100);
    const auto sunlitHour = [&] {
        ZoneNetwork network = BuildEnvelope(*model).value().m_network;
        return StepZone(network, {20, 20, 20}, {.outdoorTemperature = 20, .windowConductance = 10, .starGain = 500},
                        {.minTemperature = 0, .maxTemperature = 100}, 3600);
    };
    EXPECT_FALSE(sunlitHour().stable) << "there is no mass to calculate with";

    Place(*model, "slab", Internal, 50);
    const ZoneStep step = sunlitHour();
    EXPECT_TRUE(step.stable);
    // With only 10 W/K to the outdoors, 500 W would in the end lift the room 50 K. Staying below
    // 22 within the hour shows that the slab stores most of the heat.
    EXPECT_GT(step.temperatures.room, 20.05) << "the sun must reach the air through the internal surfaces";
    EXPECT_LT(step.temperatures.room, 22);
}

TEST(Envelope, WhatCannotBeCalculatedLeavesOneRecord) {
    using Model = CQEL02Data;
    // Each change spoils a fresh house in one way. 12 W/K through the detail's 2 m² exceeds the 2
    // / 0.17 = 11.8 W/K that the surface resistances alone let through, and a volume of 1e308
    // overflows once multiplied by the air's 1200.
    const struct {
        std::function<void(Model&)> change;
        const char* record;
    } cases[] = {
        {[](Model& m) { Place(m, "wall", Unknown, 1); },
         "149(The building part \"wall\" has the invalid orientation 0.)"},
        {[](Model& m) { Place(m, "detail", Internal, 1); }, "invalid orientation 7"},
        {[](Model& m) { Place(m, "window", Internal, 1); }, "4(inner)"},
        {[](Model& m) { Place(m, "detail", OutdoorTemperature, 1), m.m_parts2D[0].m_actsAsWindow = true; }, "4"},
        {[](Model& m) { Place(m, "detail", North, 1), m.m_parts2D[0].m_conductance = 12; }, "impossible conductance"},
        {[](Model& m) { Place(m, "detail", North, 1, 50); }, "41(extra, detail)"},
        {[](Model& m) { Place(m, "wall", North, 1, -1); }, "negative heat-layer share"},
        {[](Model& m) { Place(m, "wall", NeighbourBoundary(2), 1); }, "a zone that the run does not have"},
        {[](Model& m) { m.m_wallParts[0].m_deltaU = 50; }, "5"},
        {[](Model& m) { m.m_wallParts[0].m_layers[0].m_thickness = -1; }, "impossible thickness"},
        {[](Model& m) { m.m_soilType = static_cast<SoilType>(4); }, "unknown type of soil"},
        {[](Model& m) { m.m_internalSurfaceCoefficient = 0; }, "must be positive"},
        {[](Model& m) { m.m_externalSurfaceCoefficient = 4; }, "long-wave part"},
        {[](Model& m) {
             m.m_windowParts[0].m_shadingName = "fin";
             m.m_shadings = {{.m_name = "fin", .m_aspectRatio = -1}};
             m.m_shadings[0].m_devices[kLeft].m_conditions.m_constrainSolar = true;
         },
         "negative aspect ratio"},
        {[](Model& m) { m.m_buildingVolume = 1e308; }, "no finite"},
    };
    const auto master = std::make_unique<Model>();
    // With two neighbour zones in the run, NeighbourBoundary(2) lies one past the end. Without a
    // master the number is not held against a run: NeighbourBoundary(3) builds in an earlier test.
    master->m_neighbourTemperatures.resize(2);
    for (const auto& c : cases) {
        const auto model = MakeHouse();
        model->m_parts2D = {Detail()};
        // Only type 7 gets a name here, so code 4 reads "4(inner)" for an internal window and
        // plain "4" for one towards the outdoor temperature.
        model->m_typeTable = {{.m_name = "inner", .m_typeId = 7}};
        c.change(*model);
        EXPECT_FALSE(BuildEnvelope(*model, master.get())) << c.record;

        const std::string records = test::Describe(model->m_errorRecords);
        // Code 149 carries free text, of which the expected words need only be a part. Other
        // records must match in full, and so must expectations of one or two characters, since a
        // "5" could turn up by chance inside a text.
        const bool freeText = records.starts_with("149(") && std::string_view(c.record).size() > 2;
        EXPECT_EQ(model->m_errorRecords.size(), 1U) << records;
        EXPECT_TRUE(freeText ? records.find(c.record) != std::string::npos : records == c.record) << records;
    }
}

}  // namespace
}  // namespace qel

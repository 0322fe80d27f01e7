/*
 * Checks how walls, windows and materials are read from the parts file: the units they are
 * converted to, the U-value worked out from the layers, and the errors for faulty input. The tests
 * add to or strip the standard house's parts and then inspect the model. Expected U-values are
 * written out as sums of resistances, so that each layer's share can be followed.
 */
#include "reader_fixture.h"

namespace qel::test {
namespace {

Edit AddParts(const std::string& xml) {
    return Append(kParts, "//building_parts", xml);
}

Edit AddMaterial(const std::string& attributes) {
    return Append(kParts, "//materials", "<material " + attributes + "/>");
}

TEST(PartsFile, AWallGetsItsUValueFromItsLayersAndTheModelsUnits) {
    // A later material replaces an earlier one of the same name, whereas a repeated wall or window
    // name is an error, 143.
    const auto model = Read({AddMaterial("name='concrete' thermal_conductivity='1'"),  // replaces the first
                             AddParts(R"(<wall name="new" solar_absorption="70" infiltration="0.5"><layers>
                                 <layer material="concrete" thickness="0.2"/><layer material="wool" thickness="0.1"/>
                                 </layers></wall>)")});
    const CVaggardata& wall = model->m_wallParts.back();
    ASSERT_EQ(wall.m_layers.size(), 2);
    EXPECT_EQ(wall.m_layers.front().m_materialName, "concrete");
    // Each layer adds its thickness divided by its conductivity: 0.2 / 1 for the concrete and 0.1
    // / 0.04 = 2.5 for the wool. With the fixed 0.17 that makes 2.87, and a U-value of about
    // 0.348. The concrete's share also shows that the replaced conductivity is the one used.
    EXPECT_DOUBLE_EQ(wall.m_uValue, 1 / (0.17 + 0.2 + 2.5));
    // The percentage becomes a fraction, 70 to 0.7, and the infiltration is multiplied by 3.6, 0.5
    // to 1.8. A window's glass part, below, stays a percentage.
    EXPECT_DOUBLE_EQ(wall.m_solarAbsorption, 0.7);
    EXPECT_DOUBLE_EQ(wall.m_infiltration, 1.8);
    EXPECT_FALSE(wall.m_hasHeatLayer);

    const CWDOPartData& window = model->m_windowParts.at(0);
    EXPECT_DOUBLE_EQ(window.m_infiltration, 2.88);
    EXPECT_EQ(window.m_glassPart, 75);
}

TEST(PartsFile, AHeatLayerNeedsNeitherThicknessNorConductivity) {
    const auto model = Read({AddMaterial("name='pipes' heat_layer='true'"), AddMaterial("name='x' heat_layer='TRUE'"),
                             Append(kParts, "//wall[@name='slab']/layers", "<layer material='pipes'/>")});
    // The value is case-sensitive: the material marked "TRUE" does not take the name over from the
    // one marked "true".
    EXPECT_EQ(model->m_heatLayerMaterialName, "pipes");
    EXPECT_TRUE(model->m_wallParts.back().m_hasHeatLayer);
    // The sum holds the slab's other two layers and nothing for the pipes, which have neither
    // value to divide.
    EXPECT_DOUBLE_EQ(model->m_wallParts.back().m_uValue, 1 / (0.17 + 0.2 / 0.037 + 0.1 / 1.7));
}

TEST(PartsFile, AWallsLayersEndWhereTheNextWallBegins) {
    // The layers element stays and only its content goes, which gives a wall without layers.
    // Removing the element itself is a fault, 1(layers). The second wall must keep its three, none
    // of them credited to the first.
    const auto emptied = Read({Remove(kParts, "//wall[1]//layer")});
    EXPECT_TRUE(emptied->m_wallParts.at(0).m_layers.empty());
    EXPECT_EQ(emptied->m_wallParts.at(1).m_layers.size(), 3);

    // The nesting is free, so layers may also follow their wall.
    const Edit layers = AddParts("<layers/>");
    const Edit layer = AddParts("<layer material='wool' thickness='0.1'/>");
    // Everything here is a sibling: wall a, layers, one layer, then wall b, layers, two layers.
    // Each layer belongs to the wall most recently begun, hence one and two.
    const auto flat = Read({Remove(kParts, "//wall"), AddParts("<wall name='a'/>"), layers, layer,
                            AddParts("<wall name='b'/>"), layers, layer, layer});
    EXPECT_EQ(flat->m_wallParts.at(0).m_layers.size(), 1);
    EXPECT_EQ(flat->m_wallParts.at(1).m_layers.size(), 2);
}

// An absent version gives 83 and an empty one 84. The name "roof" is refused for a wall and for a
// window alike, so both kinds share one set of names.
TEST(PartsFile, FaultsAreRecorded) {
    ExpectFindings(Outcome::Fails, {
                                       {{Set(kProject, "//io", "parts", kSystems)}, "1(mutdata)"},
                                       {{Remove(kParts, "//version")}, "83(version)"},
                                       {{Set(kParts, "//version", "value", "")}, "84(5)"},
                                       {{Remove(kParts, "//building_parts")}, "1(building_parts)"},
                                       {{Remove(kParts, "//materials")}, "1(materials)"},
                                       {{Remove(kParts, "//wall[1]/layers")}, "1(layers)"},
                                       {{Remove(kParts, "//material[@name='eps']")}, "17(eps)"},
                                       {{AddParts("<wall name='roof'/>")}, "143(roof)"},
                                       {{AddParts("<window name='roof'/>")}, "143(roof)"},
                                       {{AddParts("<window name='window'/>")}, "143(window)"},
                                   });
}

}  // namespace
}  // namespace qel::test

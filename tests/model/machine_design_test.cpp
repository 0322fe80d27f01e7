/*
 * Checks how a heat pump or cooling machine is designed from a refrigerant's measured compressors.
 * The design finds the evaporating and condensing temperatures, blends two compressors of
 * different efficiency until output and COP fit, scales the result and fills tables over both
 * temperatures. The fixture loads a catalogue of machines; tests change one, design it again and
 * compare tables or records. Several tests depend on whether a machine is in use, since a spare
 * one may lack data without an error.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "numeric/interpolation.h"
#include "numeric/moist_air.h"
#include "support/plant.h"

namespace qel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only the first m_count places of the array are filled; the rest must not be compared.
std::vector<double> PointsOf(const TemperatureAxis& axis) {
    return {axis.m_temperatures.begin(), axis.m_temperatures.begin() + axis.m_count};
}

// Reads a table between its points, where the design should meet the rated figures. A design
// temperature outside an axis makes value() throw, which fails the test.
double AtDesignPoint(const CHeatpumpData2& type, const PerformanceTable& table) {
    return Interpolate(table, FindInterval(type.m_sourceAxis, type.m_designEvaporatingTemperature).value(),
                       FindInterval(type.m_sinkAxis, type.m_designCondensingTemperature).value());
}

class MachineDesign : public testing::Test {
protected:
    MachineDesign() { test::AddPlantCatalogue(model); }

    CHeatpumpData2& Type(std::string_view name) { return *FindByName(model.m_heatPumpTypes, name); }

    // The storage has to be declared before the reference that is bound to it.
    std::unique_ptr<CQEL02Data> storage = std::make_unique<CQEL02Data>();
    CQEL02Data& model = *storage;
    CCoolingequipmentData& Split() { return model.m_coolingMachines.front(); }
};

// The figures were worked out apart from this library.
TEST_F(MachineDesign, MeetsIndependentFigures) {
    struct Figures {
        double evaporating, condensing, blend, scale;
    };
    const auto expectFigures = [](Figures expected, double evaporating, double condensing, double rating,
                                  double heatAt20And20) {
        // The two compressors have efficiencies 0.6 and 0.8, so 0.6 gives blend 0 and 0.8 gives 1.
        // A blend of -0.458109 is a rating of about 0.508, below both: the design may go outside
        // the measured pair.
        const double blend = (rating - 0.6) / 0.2;
        EXPECT_NEAR(evaporating, expected.evaporating, 1e-4);
        EXPECT_NEAR(condensing, expected.condensing, 1e-4);
        EXPECT_NEAR(blend, expected.blend, 1e-6);
        // 20.04 and 20.1 are the heat of the two compressors at 20 and 20 degrees. Dividing by
        // their blend leaves the scale.
        EXPECT_NEAR(heatAt20And20 / Lerp(20.04, 20.1, blend), expected.scale, 1e-3);
    };
    const std::pair<const char*, Figures> pumps[] = {{"rock", {-8, 37.9099, 0.987725, 986.914}},
                                                     {"exhaust", {-3, 37.9099, -0.458109, 190.216}},
                                                     {"air_water", {-1, 37.9099, -0.121809, 733.970}},
                                                     {"air_air", {-8, 35, 0.143941, 459.679}}};
    for (const auto& [name, figures] : pumps) {
        SCOPED_TRACE(name);
        const CHeatpumpData2& type = Type(name);
        // The last source and the first sink temperature, both 20 degrees. The first index follows
        // the source.
        expectFigures(figures, type.m_designEvaporatingTemperature, type.m_designCondensingTemperature,
                      type.m_designRating, type.m_condenserTable[type.m_sourceAxis.m_count - 1][0]);
    }
    // For a cooling machine m_axis2 holds the evaporating and m_axis1 the condensing temperatures.
    expectFigures({5, 45, 0.747857, 523.673}, Split().m_designEvaporatingTemperature,
                  Split().m_designCondensingTemperature, Split().m_designRating,
                  Split().m_table1[Split().m_axis2.m_count - 1][0]);
    EXPECT_THAT(model.m_errorRecords, IsEmpty());
}

TEST_F(MachineDesign, CutsTheAxesAtTheLimits) {
    // A limit between two points becomes a point of its own: -18 replaces -20, and 65 follows 60.
    EXPECT_THAT(PointsOf(Type("rock").m_sourceAxis), ElementsAre(-18, -10, 0, 10, 20));
    EXPECT_THAT(PointsOf(Type("rock").m_sinkAxis), ElementsAre(20, 30, 40, 50, 60, 65));
    // Limits that fall on the refrigerant's own points add none.
    EXPECT_THAT(PointsOf(Split().m_axis2), ElementsAre(-10, 0, 10, 20));
    EXPECT_THAT(PointsOf(Split().m_axis1), ElementsAre(20, 30, 40, 50, 60));

    // The corner of the two limits: -18 °C lies a fifth of the way to -10, and 65 °C half-way to 70.
    const double poor = Lerp((5.392 + 5.103) / 2, (7.469 + 7.04) / 2, 0.2);
    const double good = Lerp((4.771 + 4.421) / 2, (6.714 + 6.198) / 2, 0.2);
    // Row 0 is -18 degrees and column 5 is 65. Scale and blend are those of "rock" in the figures
    // above.
    EXPECT_NEAR(Type("rock").m_condenserTable[0][5], 986.914 * Lerp(poor, good, 0.987725), 0.01);
}

TEST_F(MachineDesign, TablesHoldTheCompressorAloneAtTopSpeed) {
    CHeatpumpData2& type = Type("rock");
    type.m_includePumpsAndFans = true;
    type.m_cop = 4;
    // The rated 8000 W and its 2000 W of electricity include both pumps. The condenser gives 8000
    // - 80 = 7920 W, and the compressor takes 2000 - 80 - 120 = 1800 W.
    type.m_heatCarrierPumpQuota = 1;  // 80 W
    type.m_coldCarrierPumpQuota = 2;  // 120 W
    type.m_variableSpeed = true;
    type.m_speedMax = 150;
    ASSERT_TRUE(model.DesignHeatPump(type));

    // The tables hold for top speed, 1.5 times the rated one, so output and conductance grow by
    // 1.5 while the first temperature difference shrinks from 6 to 4 degrees. The result is -7.
    EXPECT_DOUBLE_EQ(type.m_designEvaporatingTemperature, 0 - 6 / 1.5 - 3);
    EXPECT_NEAR(AtDesignPoint(type, type.m_condenserTable), 1.5 * 7920, 1e-6);
    EXPECT_NEAR(AtDesignPoint(type, type.m_compressorTable), 1.5 * 1800, 1e-6);
    EXPECT_NEAR(type.m_condenserConductance, 1.5 * 7920 / 6, 1e-6);
}

TEST_F(MachineDesign, FindsHowFarExhaustAirMustBeCooled) {
    CHeatpumpData2& type = Type("exhaust");
    type.m_quotasGiven = false;
    type.m_cop = 4;  // 1500 W from the air

    // 125 * 1.2 / 1000 = 0.15 kg/s of air, which gives 1500 W when cooled by 10 degrees, from 20
    // to 10. No moisture condenses yet.
    type.m_designAirFlow = 125;
    ASSERT_TRUE(model.DesignHeatPump(type));
    EXPECT_NEAR(type.m_coldSideTemperature, 10, 1e-9);

    type.m_designAirFlow = 45;
    ASSERT_TRUE(model.DesignHeatPump(type));
    const double leaving = type.m_coldSideTemperature;
    EXPECT_LT(leaving, 0);
    // 45 * 1.2 / 1000 = 0.054 kg/s. The air alone would have to be cooled by almost 28 degrees;
    // the water that condenses, 5.4 g/kg less what cold air can hold, gives 2500 J a gram and so
    // part of the heat.
    EXPECT_NEAR(0.054 * ((20 - leaving) * 1000 + (5.4 - SaturationMoisture(leaving)) * 2500), 1500, 10);

    type.m_designAirFlow = 20;
    EXPECT_FALSE(model.DesignHeatPump(type));
    EXPECT_THAT(model.m_errorRecords,
                ElementsAre(CErrorRecord{MessageCode::FreeText,
                                         {"exhaust: Evaporation temperature out of range. Too small air flow in "
                                          "relation to output effect."}}));
}

TEST_F(MachineDesign, AFailedDesignIsRecordedAndKeepsTheTables) {
    const CErrorRecord outOfRange{MessageCode::TemperaturesOutOfRange, {"generic"}};
    const CErrorRecord noBlend{MessageCode::FreeText, {"rock: No compressor gives the rated output and COP."}};
    // Each change works on a copy, except the last, which empties the refrigerants of the model
    // itself and therefore has to stay last.
    const std::pair<std::function<void(CHeatpumpData2&)>, CErrorRecord> cases[] = {
        {[](auto& type) { type.m_warmSideTemperature = 68; }, outOfRange},
        {[](auto& type) { type.m_coldSideTemperature = -25; }, outOfRange},
        {[](auto& type) { type.m_media = "other"; }, outOfRange},
        {[](auto& type) { type.m_cop = type.m_ratedPower = 0; }, noBlend},
        {[](auto& type) { type.m_heatingOutput = -1; }, noBlend},
        {[&](auto&) { model.m_refrigerants.clear(); }, {MessageCode::FreeText, {"Temperatures out of range"}}}};
    // A pump in use, since missing data in a spare one is passed over without a record.
    test::UseHeatPump(model, "rock");
    for (const auto& [change, record] : cases) {
        model.ClearErrors();
        // The copy fails while the catalogue keeps the earlier design, so the tables can be
        // compared.
        CHeatpumpData2 type = Type("rock");
        change(type);
        EXPECT_FALSE(model.DesignHeatPump(type));
        EXPECT_THAT(model.m_errorRecords, ElementsAre(record));
        EXPECT_EQ(type.m_condenserTable, Type("rock").m_condenserTable);
    }
}

TEST_F(MachineDesign, AMachineWithoutCopFailsOnlyWhenItIsUsed) {
    CHeatpumpData2& pump = Type("air_air");
    // With neither COP nor rated power there is nothing to work out the compressor's electricity
    // from.
    pump.m_cop = pump.m_ratedPower = 0;
    Split().m_cop = Split().m_ratedPower = 0;
    EXPECT_TRUE(model.DesignHeatPump(pump));
    model.RateCoolingEquipment(Split());
    EXPECT_THAT(model.m_errorRecords, IsEmpty());

    EXPECT_FALSE(model.DesignHeatPump(test::UseAirHeatPump(model)));
    model.RateCoolingEquipment(test::UseDxMachine(model));
    // One record for the pump and one for the cooling machine.
    EXPECT_EQ(model.m_errorRecords.size(), 2);
}

// With one compressor there is nothing to fit the rating point to, and the pump would never run.
TEST_F(MachineDesign, AHeatPumpOnASingleRatingFailsOnlyWhenItIsUsed) {
    model.m_refrigerants.front().m_ratings.pop_back();
    CHeatpumpData2 spare = Type("rock");
    spare.m_cop = 3;
    EXPECT_TRUE(model.DesignHeatPump(spare));
    // The copy came with finished tables, and they are left as they were.
    EXPECT_EQ(spare.m_condenserTable, Type("rock").m_condenserTable);
    EXPECT_THAT(model.m_errorRecords, IsEmpty());

    EXPECT_FALSE(model.DesignHeatPump(test::UseHeatPump(model, "rock")));
    EXPECT_THAT(model.m_errorRecords,
                ElementsAre(CErrorRecord{MessageCode::FreeText,
                                         {"rock: Its refrigerant generic has fewer than two efficiencies."}}));
}

// At a COP of 1 the rating point takes no heat from the source, so colder sources or warmer water would give some back.
TEST_F(MachineDesign, AHeatPumpWhoseCompressorOutweighsItsHeatFailsOnlyWhenItIsUsed) {
    CHeatpumpData2 spare = Type("rock");
    spare.m_cop = 1;
    EXPECT_TRUE(model.DesignHeatPump(spare));
    EXPECT_THAT(model.m_errorRecords, IsEmpty());

    // The same COP as the spare, but now the pump is in use and the design must fail.
    CHeatpumpData2& used = test::UseHeatPump(model, "rock");
    used.m_cop = 1;
    EXPECT_FALSE(model.DesignHeatPump(used));
    EXPECT_THAT(model.m_errorRecords,
                ElementsAre(CErrorRecord{MessageCode::FreeText,
                                         {"rock: Its compressor uses more than the heat it gives, a COP below 1."}}));
}

TEST_F(MachineDesign, ASingleRatingIsTheCoolingMachineItself) {
    // The count decides, not the length of the list, which still holds two ratings.
    model.m_refrigerants.front().m_efficiencyCount = 1;
    model.RateCoolingEquipment(Split());
    // The axis keeps all six points of the refrigerant and is not cut at the machine's limits.
    EXPECT_EQ(Split().m_axis2.m_count, 6);
    EXPECT_NEAR(Split().m_table1[3][2], 10910 + 60, 1e-9);
    // The measured figures go in unscaled. The heat is 10910 + 60 = 10970 W, and taking off the
    // compressor's 2662 W leaves 8308 W of cooling.
    EXPECT_NEAR(Split().m_table2[3][2], 10910 + 60 - 2662, 1e-9);
}

TEST_F(MachineDesign, ARatingWithoutPumpsAndFansIsTheCompressorsAlone) {
    Split().m_includePumpsAndFans = false;
    model.RateCoolingEquipment(Split());
    // 5000 / 3.5 is about 1429 W, with nothing taken off for pumps and fans.
    EXPECT_DOUBLE_EQ(Split().m_designPower, 5000 / 3.5);

    model.m_refrigerants.front().m_efficiencyCount = 1;
    model.RateCoolingEquipment(Split());
    // The 60 W of the test above is gone as well.
    EXPECT_NEAR(Split().m_table1[3][2], 10910, 1e-9);
}

TEST_F(MachineDesign, AFailedRatingIsRecorded) {
    Split().m_warmSideTemperature = 65;
    model.RateCoolingEquipment(Split());
    // Both faults remain, but the unknown refrigerant is reported before any temperature is looked
    // at.
    Split().m_media = "other";
    model.RateCoolingEquipment(Split());
    EXPECT_FALSE(model.m_noErrors);
    EXPECT_THAT(model.m_errorRecords,
                ElementsAre(CErrorRecord{MessageCode::TemperaturesOutOfRange, {"generic"}},
                            CErrorRecord{MessageCode::FreeText,
                                         {"The cooling machine split has the unknown refrigerant other."}}));
}

TEST_F(MachineDesign, AFailedRatingIsShownToAUser) {
    std::vector<std::string> shown;
    // The message box is shared by the whole process. The new one refers to a local list, so the
    // usual one must be put back before the test ends.
    const MessageBox usual = std::exchange(CoreSettings().m_messageBox, [&](std::string_view text, Buttons) {
        shown.emplace_back(text);
        return Answer::Cancel;
    });
    model.m_mode = Mode::Interactive;
    model.m_chosenCoolingMachineName = "split";
    Split().m_warmSideTemperature = 65;
    model.RateCoolingEquipment(Split());
    CoreSettings().m_messageBox = usual;

    EXPECT_THAT(shown, ElementsAre("split: Temperatures out of range"));
    EXPECT_THAT(model.m_errorRecords, IsEmpty());
    // Nothing is recorded in this mode, so the flag alone tells the caller about the failure.
    EXPECT_FALSE(model.m_noErrors);
}

TEST_F(MachineDesign, AnOldHeatPumpGetsAUnitATypeAndARefrigerant) {
    // Nothing asks for a heat pump yet, so no unit is made.
    model.CreateDefaultHeatPump();
    EXPECT_THAT(model.m_heatPumpUnits, IsEmpty());

    model.m_heatPumpForVentilation = true;
    model.m_heatPumpCondenserPower1 = 6000;
    model.m_heatPumpCop1 = 4.5;
    model.CreateDefaultHeatPump();

    ASSERT_EQ(model.m_heatPumpUnits.size(), 1);
    EXPECT_EQ(model.m_heatPumpUnits[0].m_name, "HEAPUMPTYPE 0");
    // The type has the same name as the unit, which is how the unit finds it.
    const CHeatpumpData2& type = Type("HEAPUMPTYPE 0");
    EXPECT_EQ(type.m_media, "R_001");
    EXPECT_TRUE(type.m_servesHeating && !type.m_servesHotWater);
    EXPECT_DOUBLE_EQ(type.m_warmSideTemperature, 37.5);
    EXPECT_NEAR(AtDesignPoint(type, type.m_condenserTable), 6000, 1e-6);
    // A real compressor, not one far outside the two ratings.
    EXPECT_NEAR(type.m_designRating, 0.8, 0.05);
}

}  // namespace
}  // namespace qel

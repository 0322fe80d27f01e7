/*
 * Fills a model with a fixed set of machines and then puts single ones to use for a test. The
 * unnamed helpers only describe machines; AddPlantCatalogue has the model design or rate the heat
 * pumps and the cooling machine and stores them in its lists. The functions that pick a catalogue
 * machine call it first, so a test can combine them in any order. They return references into
 * those lists, which hold only until the list in question grows.
 */
#include "support/plant.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

// The cold side's rating temperature comes before its lower limit, and both are doubles, so
// swapped arguments would still compile. For "sea" they are 2 and -2.
CHeatpumpData2 WaterPump(const std::string& name, HeatSource source, double output, double cop, double coldSide,
                         double coldSideMin) {
    return {.m_name = name,
            .m_media = "generic",
            .m_energySource = source,
            .m_valid = true,
            .m_quotasGiven = true,
            .m_servesHeating = true,
            .m_servesHotWater = true,
            .m_speedMin = 100,
            .m_warmSideMaxTemperature = 60,
            .m_coldSideMinTemperature = coldSideMin,
            .m_standard = RatingStandard::Rise5K,
            .m_heatingOutput = output,
            .m_cop = cop,
            .m_coldSideTemperature = coldSide,
            .m_warmSideTemperature = 35};
}

CHeatpumpData2 AirPump() {
    // Takes over the water pump's values and replaces those that differ: the warm side goes from
    // 35 to 20 °C with a limit of 30 instead of 60, and the minimum speed from 100 to 25.
    CHeatpumpData2 type = WaterPump("air_air", HeatSource::AirToAir, 4000, 4, 7, -30);
    type.m_servesHeating = type.m_servesHotWater = false;
    type.m_priority = HeatPumpPriority::Heating;
    type.m_warmSideTemperature = 20;
    type.m_warmSideMaxTemperature = 30;
    type.m_variableSpeed = true;
    type.m_speedMin = 25;
    type.m_capacityFactor = 0.25;
    return type;
}

CSolarCollectData FlatPlate() {
    // The tank volume is in m³ for each m² of collector, so the 8 m² of UseSolarCollector make
    // 0.05 * 8 = 0.4 m³.
    return {.m_name = "flat_plate",
            .m_absorptionCoefficient = 0.8,
            .m_lossCoefficientHigh = 3.5,
            .m_lossCoefficientLow = 0.015,
            .m_accumulatorVolume = 0.05,
            .m_accumulatorHeatLoss = 5,
            .m_circulationPumpElectricityQuota = 2};
}

CCoolingequipmentData Split() {
    return {.m_name = "split",
            .m_media = "generic",
            .m_coldSideMinTemperature = -5,
            .m_warmSideMaxTemperature = 50,
            .m_condensorTemperatureDiff = 10,
            .m_evaporatorTemperatureDiff = 5,
            .m_circulationFanPower = 60,
            .m_circulationFanFlow = 250,
            .m_condensorFanPower = 90,
            .m_byPassFactor = 15,
            .m_partLoadCoefficient = 0.25,
            .m_valid = true,
            .m_coolingOutput = 5000,
            .m_cop = 3.5,
            .m_warmSideTemperature = 35,
            .m_coldSideTemperature = 10,
            .m_includePumpsAndFans = true};
}

}  // namespace

void AddPlantCatalogue(CQEL02Data& model) {
    // The refrigerant stands for the whole catalogue: once it is there, a further call adds no
    // duplicates and keeps what a test has changed in the machines.
    if (FindByName(model.m_refrigerants, "generic")) return;
    model.m_refrigerants.push_back(BuiltInRefrigerant("generic"));
    model.m_refrigerants.back().m_efficiencyCount = 2;

    for (CHeatpumpData2 type : {WaterPump("rock", HeatSource::Rock, 8000, 4.5, 0, -10),
                                WaterPump("exhaust", HeatSource::ExhaustAir, 2000, 3.8, 5, -15),
                                WaterPump("air_water", HeatSource::AirToWater, 8000, 4.2, 7, -20), AirPump(),
                                WaterPump("soil", HeatSource::Soil, 8000, 4.3, 0, -10),
                                WaterPump("sea", HeatSource::Sea, 8000, 4.4, 2, -2)}) {
        // A failed design marks the test as failed but does not end the loop, so the type is still
        // added and those after it keep their indices.
        EXPECT_TRUE(model.DesignHeatPump(type)) << type.m_name;
        model.m_heatPumpTypes.push_back(type);
    }
    model.m_solarCollectors.push_back(FlatPlate());
    model.m_coolingMachines.push_back(Split());
    // Rated in place, after the copy into the list, so that the stored machine is the one rated.
    model.RateCoolingEquipment(model.m_coolingMachines.back());
}

CHeatpumpData2& UseHeatPump(CQEL02Data& model, const std::string& type, double effectShare) {
    AddPlantCatalogue(model);
    const int index = IndexOf(model.m_heatPumpTypes, FindByName(model.m_heatPumpTypes, type));
    // The unit refers to its type by both name and index; in a model that had no types before,
    // "sea" gets index 5. Each call appends another unit.
    model.m_heatPumpUnits.push_back({.m_name = type, .m_effectShare = effectShare, .m_typeIndex = index});
    return model.m_heatPumpTypes.at(index);
}

CHeatpumpData2& UseAirHeatPump(CQEL02Data& model) {
    AddPlantCatalogue(model);
    model.m_chosenHeatPumpName = "air_air";
    // The air heat pump is chosen through fields of the model itself, so m_heatPumpUnits stays as
    // it was.
    model.m_chosenHeatPumpIndex = IndexOf(model.m_heatPumpTypes, FindByName(model.m_heatPumpTypes, "air_air"));
    return model.m_heatPumpTypes.at(model.m_chosenHeatPumpIndex);
}

CSolarCollectData& UseSolarCollector(CQEL02Data& model) {
    AddPlantCatalogue(model);
    model.m_solarCollectorName = "flat_plate";
    model.m_solarCollectorArea = 8;
    model.m_solarCollectorTilt = 45;
    return *FindByName(model.m_solarCollectors, "flat_plate");
}

CCoolingequipmentData& UseDxMachine(CQEL02Data& model) {
    AddPlantCatalogue(model);
    model.m_coolerType = CoolerType::Dx;
    model.m_chosenCoolingMachineName = "split";
    return *FindByName(model.m_coolingMachines, "split");
}

void UseFuelHeater(CQEL02Data& model) {
    model.m_fuelHeaterUsed = true;
    model.m_fuelHeaterPower = 10000;
    // In percent, unlike the collector's absorption coefficient, which is a fraction.
    model.m_fuelHeaterEfficiency = 85;
    model.m_fuelHeaterCirculationFanPower = 100;
    model.m_fuelHeaterDraftFanPower = 40;
}

}  // namespace qel::test

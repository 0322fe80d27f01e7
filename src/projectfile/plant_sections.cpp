// The sections about the plant: HEATING_COOLING, HEATPUMP, COOLINGEQUIPMENT and SOLARCOLLECTOR.
#include "projectfile/sections.h"

namespace qel {
namespace {

// Version checks stand in the middle of the block because later fields were put between older
// ones. Moving one to the end would shift everything after it when reading.
void TransferEarliestPlantValues(Archive& ar, CQEL02Data& model) {
    ar(model.m_heatPumpSelectionInt, model.m_heatingCoolingInt1);
    // The same place in the file holds condenser powers before 512 and indoor heater powers from
    // then on, so exactly one of these two lines applies.
    if (ar.Before(512)) ar(model.m_heatPumpCondenserPower1, model.m_heatPumpCondenserPower2);
    if (ar.Since(512)) ar(model.m_heaterIndoorPowerHigh, model.m_heaterIndoorPowerLow);
    ar(model.m_heatPumpCop1, model.m_heatPumpCop2);
    ar(model.m_heatPumpForVentilation, model.m_heatPumpForRoom, model.m_heatPumpForHotWater);
    ar(model.m_hotWaterRecoveryEfficiency);
    ar(model.m_solarForVentilation, model.m_solarForRoom, model.m_solarForHotWater);
    ar(model.m_solarCollectorArea, model.m_solarAbsorption);
    ar(model.m_solarLossCoefficient1, model.m_solarLossCoefficient2, model.m_coolingCopLow);
    if (ar.Since(411)) {
        ar(model.m_coolingCopHigh, model.m_coolingTemperatureLow, model.m_coolingTemperatureHigh);
        ar(model.m_freeCoolingTemperature);
    }
    if (ar.Since(412)) ar.Code(model.m_coolerType, CoolerType::Dx);
    ar(model.m_solarCollectorRotation, model.m_coolingPumpQuota, model.m_solarCollectorTilt);
    // For files without this angle, ConvertPlant takes the horizon to the south.
    if (ar.Since(515)) ar(model.m_solarCollectorHorizonAngle);
    ar(model.m_solarTankVolume, model.m_solarWorkTempLow, model.m_solarWorkTempHigh, model.m_heatingCoolingInt2);
    ar(model.m_coolingMaxRelativeHumidity, model.m_solarPumpQuota, model.m_heaterPumpQuota);
    ar(model.m_heatPumpValue, model.m_heatPumpAirTemp1, model.m_heatPumpAirTemp2, model.m_heatPumpStopTemp);
    if (ar.Since(302)) ar.CountedText(model.m_chosenCoolingMachineName);
    ar(model.m_designCoolingMax, model.m_designHeatingMin, model.m_heatPumpCopHotWater1);
    // Files before 411 have one value for hot water, which ConvertPlant copies into the second.
    if (ar.Since(411)) ar(model.m_heatPumpCopHotWater2);
}

// Supply and drain temperatures are stored high before low, but the outside temperatures low
// before high.
void TransferHeatingCurve(Archive& ar, Heater& heater) {
    ar(heater.m_heaterSupplyTempHigh, heater.m_heaterSupplyTempLow);
    ar(heater.m_heaterDrainTempHigh, heater.m_heaterDrainTempLow);
    ar(heater.m_heaterOutsideTempLow, heater.m_heaterOutsideTempHigh);
}

// Version 521 has three values, 522 to 537 have five and 538 has six. The sixth lies between the
// two fan powers, so the two checks for 522 cannot be merged.
void TransferFuelHeater(Archive& ar, FuelHeater& heater) {
    ar(heater.m_fuelHeaterUsed, heater.m_fuelHeaterPower, heater.m_fuelHeaterEfficiency);
    if (ar.Since(522)) ar(heater.m_fuelHeaterCirculationFanPower);
    if (ar.Since(538)) ar(heater.m_fuelHeaterCirculationFanPowerCont);
    if (ar.Since(522)) ar(heater.m_fuelHeaterDraftFanPower);
}

void TransferHeatPumpUnit(Archive& ar, CHeatpumpData1& unit) {
    ar.TrimmedName(unit.m_name);
    ar(unit.m_effectShare);
    // Nine unused numbers follow each unit and have to be passed over, or the next unit's name
    // would be read from among them.
    ar.Reserved<double>(9);
}

// The count goes through a local variable, so a number outside 0 to kMaxAxisPoints marks the
// archive as damaged and never reaches the axis, whose arrays have room for no more points than
// that.
void TransferAxisCount(Archive& ar, TemperatureAxis& axis) {
    int count = axis.m_count;
    ar(count);
    ar.Require(count >= 0 && count <= kMaxAxisPoints);
    if (!ar.IsDamaged()) axis.m_count = count;
}

// The file holds full square tables, whatever the axis counts say. Each row begins with one
// temperature from either axis, followed by five values for every column; with 6 points that makes
// 6 * (2 + 6 * 5) = 192 numbers.
void TransferHeatPumpTables(Archive& ar, CHeatpumpData2& type) {
    constexpr int kOldAxisPoints = 6;
    // Files before 516 have smaller tables. Reading them fills the first 6 rows and columns and
    // leaves the rest of the arrays as they were.
    const int points = ar.Since(516) ? kMaxAxisPoints : kOldAxisPoints;
    for (int i = 0; i < points; ++i) {
        ar(type.m_sinkAxis.m_temperatures[i], type.m_sourceAxis.m_temperatures[i]);
        for (int j = 0; j < points; ++j) {
            ar(type.m_hotGasTemperatureTable[i][j], type.m_hotGasTable[i][j], type.m_evaporatorTable[i][j]);
            ar(type.m_compressorTable[i][j], type.m_condenserTable[i][j]);
        }
    }
}

// The fields added in 514 to 519 are spread through the record, each at its own place, so the
// checks follow the layout and not the order of versions.
void TransferHeatPumpType(Archive& ar, CHeatpumpData2& type) {
    ar.TrimmedName(type.m_name);
    ar.TrimmedName(type.m_media);
    ar(type.m_includePumpsAndFans, type.m_heatGasExchangerToHotWater, type.m_servesHeating, type.m_servesHotWater);
    ar(type.m_typeInt1, type.m_variableSpeed);
    ar.Code(type.m_energySource, HeatSource::AirToAir);
    // The counts for sink and source come well before the tables they describe, and in this order.
    TransferAxisCount(ar, type.m_sinkAxis);
    TransferAxisCount(ar, type.m_sourceAxis);
    ar.AnyCode(type.m_standard);
    ar.Code(type.m_priority, HeatPumpPriority::Heating, HeatPumpPriority::Heating);
    ar(type.m_valid);
    if (ar.Since(517)) ar(type.m_quotasGiven);
    ar(type.m_heatingOutput, type.m_designPower, type.m_designHeatOutput, type.m_cop);
    ar(type.m_circulationFanQuota, type.m_coldCarrierPumpQuota, type.m_designRating, type.m_condenserConductance);
    ar(type.m_heatCarrierPumpQuota, type.m_outdoorPumpLossCoefficient, type.m_speedMin);
    if (ar.Since(518)) ar(type.m_speedMax);
    if (ar.Since(519)) ar(type.m_evaporatorOffset);
    ar(type.m_ratedPower);
    TransferHeatPumpTables(ar, type);
    ar(type.m_coldSideTemperature, type.m_designCondensingTemperature);
    ar(type.m_condenserTemperatureDifference, type.m_evaporatorTemperatureDifference);
    // Sits between the temperature differences and the design temperatures, although it came with
    // the quota switch of 517 further up.
    if (ar.Since(517)) ar(type.m_sourceTemperatureDrop);
    ar(type.m_designEvaporatingTemperature, type.m_warmSideMaxTemperature, type.m_coldSideMinTemperature);
    ar(type.m_warmSideTemperature);
    if (ar.Since(514)) ar(type.m_designAirFlow);
}

// The record has no version checks, as the section itself starts with 527. A new field would need
// a check of its own to keep older files readable.
void TransferCoolingMachine(Archive& ar, CCoolingequipmentData& machine) {
    ar.TrimmedName(machine.m_name);
    ar.TrimmedName(machine.m_media);
    ar(machine.m_includePumpsAndFans, machine.m_variableSpeed);
    ar(machine.m_circulationFanFlow, machine.m_byPassFactor, machine.m_coolingOutput, machine.m_cop);
    ar(machine.m_condensorTemperatureDiff, machine.m_evaporatorTemperatureDiff);
    ar(machine.m_circulationFanPower, machine.m_condensorFanPower);
    ar(machine.m_coldCarrierPumpPower, machine.m_heatCarrierPumpPower);
    ar(machine.m_warmSideMaxTemperature, machine.m_machineValue2);
    ar(machine.m_coldSideMinTemperature, machine.m_machineValue1);
    ar(machine.m_partLoadCoefficient, machine.m_ratedPower);
    ar(machine.m_coldSideTemperature, machine.m_warmSideTemperature);
    ar(machine.m_valid, machine.m_supplyAirCoil);
    // Spare numbers end the record. Their sizes and order count as much as those of real fields,
    // since machines follow each other without gaps.
    ar.Reserved<double>(2);
    ar.Reserved<int>(2);
}

void TransferSolarCollector(Archive& ar, CSolarCollectData& collector) {
    ar.TrimmedName(collector.m_name);
    // Bit 1 is stored before bit 0.
    ar(collector.m_targetBit1, collector.m_targetBit0);
    ar(collector.m_absorptionCoefficient, collector.m_accumulatorHeatLoss, collector.m_accumulatorVolume);
    ar(collector.m_lossCoefficientHigh, collector.m_lossCoefficientLow);
    ar(collector.m_workTemperatureHigh, collector.m_workTemperatureLow, collector.m_circulationPumpElectricityQuota);
    ar.Code(collector.m_model, CollectorModel::Detailed, CollectorModel::Detailed);
    // The three spare areas differ in type and therefore in width, so none can be swapped for
    // another without moving the next collector.
    ar.Reserved<char>(4);
    ar.Reserved<double>(2);
    ar.Reserved<int>(2);
}

}  // namespace

// After the earliest block come additions in rising order of version, so a file of version 502,
// say, ends after the heater's power constraint. New fields belong at the end.
void TransferHeatingCooling(Archive& ar, CQEL02Data& model) {
    TransferEarliestPlantValues(ar, model);
    if (ar.Since(308)) ar(model.m_coolerExhaustAirRecovery);
    if (ar.Since(413)) TransferHeatingCurve(ar, model);
    if (ar.Since(413)) ar(model.m_coldWaterTemperature, model.m_hotWaterTemperature);
    if (ar.Since(415)) ar(model.m_solarTankHeatLoss);
    // For files before 502 ConvertPlant turns the heater's switch off, and before 506 the
    // cooler's, so a limit left in the model has no effect.
    if (ar.Since(502)) ar(model.m_heaterConstrainPower, model.m_heaterPowerConstraint);
    if (ar.Since(506)) ar(model.m_coolerConstrainPower, model.m_coolerPowerConstraint);
    if (ar.Since(521)) TransferFuelHeater(ar, model);
    if (ar.Since(528)) ar(model.m_hotWaterInternalLoss, model.m_hotWaterExternalLoss);
}

// Versions 503 to 511 end after the list of units, which ConvertPlant then discards in favour of a
// default pump.
void TransferHeatPumps(Archive& ar, CQEL02Data& model) {
    ar.List(model.m_heatPumpUnits, TransferHeatPumpUnit);
    if (ar.Before(512)) return;
    ar.List(model.m_heatPumpTypes, TransferHeatPumpType);
    ar(model.m_waterRadiatorShare);
    // The chosen pump is stored by name, after the types it can refer to.
    ar.TrimmedName(model.m_chosenHeatPumpName);
    ar(model.m_heatPumpPlantValue2, model.m_heatPumpPlantInt, model.m_heatPumpPlantFlag, model.m_heatPumpPlantValue);
}

void TransferCoolingEquipment(Archive& ar, Cooling& cooling) {
    ar.List(cooling.m_coolingMachines, TransferCoolingMachine);
}

void TransferSolarCollectors(Archive& ar, SolarHeating& solar) {
    // Here the chosen name comes before the list, the other way round from the heat pumps.
    ar.TrimmedName(solar.m_solarCollectorName);
    ar.List(solar.m_solarCollectors, TransferSolarCollector);
}

}  // namespace qel

// The systems that a zone and a central plant may both have.
#include "model/check/findings.h"
#include "model/check/input_check.h"

namespace qel {
namespace {

/// The position of the first type of that name.
int FindHeatPumpType(const HeatPumps& heatPumps, const std::string& name, ErrorList& errors) {
    const CHeatpumpData2* type = FindByName(heatPumps.m_heatPumpTypes, name);
    if (!type) ReportText(errors, Resource::UnknownHeatPump, name);
    // For an unknown name the pointer is null at this point and the error is already in the list.
    // Callers compare the result with kNoIndex before using it as a position.
    return IndexOf(heatPumps.m_heatPumpTypes, type);
}

void CheckHeatPumpUnits(CQEL02Data& model) {
    // Starts again from zero, so that a repeated check does not add to the previous total.
    model.m_totalHeatPumpOutput = 0;
    for (CHeatpumpData1& unit : model.m_heatPumpUnits) {
        unit.m_typeIndex = FindHeatPumpType(model, unit.m_name, model);
        // Without a type there is no output to add, and kNoIndex must not reach the subscript
        // below.
        if (unit.m_typeIndex == kNoIndex) continue;
        CHeatpumpData2& type = model.m_heatPumpTypes[unit.m_typeIndex];
        if (!model.DesignHeatPump(type)) ReportText(model, Resource::HeatPumpNotDesigned, unit.m_name);
        // Counted per unit, not per type: two units of a type with an output of 8 add 16.
        model.m_totalHeatPumpOutput += type.m_heatingOutput;
    }
}

}  // namespace

void CheckHeatPumpsAndCoolingMachines(CQEL02Data& model) {
    for (CHeatpumpData2& type : model.m_heatPumpTypes) {
        // A type without a maximum speed gets 1, which also avoids a division by zero.
        type.m_capacityFactor = type.m_speedMax > 0 ? type.m_speedMin / type.m_speedMax : 1;
    }
    CheckHeatPumpUnits(model);
    for (CCoolingequipmentData& machine : model.m_coolingMachines) model.RateCoolingEquipment(machine);

    // The air-to-air type has its tables already: from the systems file's reader, or from the packed project file.
    const std::string& airToAir = model.m_chosenHeatPumpName;
    // An empty name means that no such heat pump is chosen, which is no error; only a name that is
    // not found is reported.
    model.m_chosenHeatPumpIndex = airToAir.empty() ? kNoIndex : FindHeatPumpType(model, airToAir, model);
}

void CheckSolarCollectors(const SolarHeating& solar, ErrorList& errors) {
    // With no collector chosen, the catalogue is not looked at either.
    if (solar.m_solarCollectorName.empty()) return;
    for (const CSolarCollectData& collector : solar.m_solarCollectors) {
        if (collector.m_workTemperatureLow > collector.m_workTemperatureHigh) {
            Report(errors, MessageCode::TankTemperaturesReversed,
                   "Solar energy: Maximum temp in Accumulator tank must be greater than minimum temp");
        }
    }
    if (!FindByName(solar.m_solarCollectors, solar.m_solarCollectorName)) {
        Report(errors, MessageCode::UnknownSolarCollector,
               "Solar energy: Solar Collector " + solar.m_solarCollectorName + " is missing in catalog");
    }
}

void CheckCoolingValues(const Cooling& cooling, ErrorList& errors) {
    if (cooling.m_coolerType == CoolerType::WaterMachine) {
        // Negated so that equal temperatures, and a NaN, are reported as well: -20 and 20 pass, 20
        // and 20 do not.
        if (!(cooling.m_coolingTemperatureLow < cooling.m_coolingTemperatureHigh)) {
            Report(errors, Resource::CoolingTemperaturesReversed);
        }
        // Both values start at 0, so a water machine whose project states neither is caught here.
        if (cooling.m_coolingCopLow == 0 || cooling.m_coolingCopHigh == 0) Report(errors, Resource::CoolingCopZero);
    }
    // Relies on Passive having the lowest number: water machine, district and dx are all above it.
    // A new cooler type is included only if it is numbered above Passive too.
    if (cooling.m_coolerType > CoolerType::Passive && cooling.m_coolingMaxRelativeHumidity == 0) {
        Report(errors, Resource::MaxRelativeHumidityZero);
    }
}

}  // namespace qel

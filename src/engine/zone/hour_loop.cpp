#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/workspace.h"
#include "platform/memory.h"

namespace qel {
namespace {

constexpr int kWarmUpDays = 15;                // repeats of the first day, which leave no records
constexpr double kRoomTemperatureBound = 200;  // °C, either way
constexpr double kNoKeyValue = 9999;

HotWaterLoad HotWaterOfHour(const HotWater& system, double demand, double roomTemperature, double outdoorTemperature) {
    return {.demand = demand,
            .reclaimed = std::min(PercentOf(system.m_hotWaterRecoveryEfficiency, demand), demand),
            .internalLoss = (system.m_hotWaterTemperature - roomTemperature) * system.m_hotWaterInternalLoss,
            .externalLoss = (system.m_hotWaterTemperature - outdoorTemperature) * system.m_hotWaterExternalLoss};
}

/// Beyond the design conditions the set points give way with the outdoor temperature.
Thermostat SetPoints(const Operation& operation, const OperatingLoads& loads, double outdoorTemperature) {
    return {loads.minTemperature + std::min(outdoorTemperature - operation.m_designHeatingMin, 0.0),
            loads.maxTemperature + std::max(outdoorTemperature - operation.m_designCoolingMax, 0.0)};
}

/// Room for all the hours is reserved even if only a day of them is kept. Untouched, it costs nothing, and an allocator
/// that has seen so large a block holds on to the run's other memory for the next run, instead of faulting it in anew.
void ReserveHourResults(Results& results, int hours) {
    if (results.m_keepAllHours) ReserveLarge(results.m_hourResults, hours);
    results.m_hourResults.reserve(hours);
    results.m_hourlyBalance.reserve(hours);
    results.m_heatPumpStatus.reserve(hours);
}

}  // namespace

bool CBerakning::Calculate(int firstDay, int lastDay, CQEL02Data& model, const CQEL02Data* masterModel) {
    // However this ends, even for want of memory, the workspace keeps neither memory nor a pointer to the model.
    const std::unique_ptr<CBerakning, decltype([](CBerakning* used) { *used = {}; })> clearAtEnd(this);
    m_model = &model;
    m_masterModel = masterModel;
    return SetUp() && SimulateDays(firstDay, lastDay);
}

bool CBerakning::SimulateDays(int firstDay, int lastDay) {
    CQEL02Data& model = *m_model;
    if (firstDay < 1 || firstDay > model.DaysInYear() || lastDay > model.DaysInYear()) {
        return model.Fail(MessageCode::DayOutOfRange);
    }
    ReserveHourResults(model, std::max(lastDay - firstDay + 1, 0) * kHoursPerDay);

    // The warm-up ends early where the period does: a period that ends before its first day leaves no records, and one
    // that ends more than a warm-up before it is not simulated at all.
    const int periodDays = lastDay - firstDay + 1;  // 0 or less for a period that ends before it begins
    const int warmUpDays = std::clamp(periodDays + kWarmUpDays, 0, kWarmUpDays);
    if (!WarmUp(firstDay, warmUpDays)) return false;
    for (int day = firstDay; day <= lastDay; ++day) {
        if (!SimulateDay(day)) return false;
    }

    model.m_innerHeatCapacity = m_envelope.m_network.m_innerHeatCapacity / kSecondsPerHour / model.m_heatedArea;
    model.m_outerHeatCapacity = m_envelope.m_network.m_outerHeatCapacity / kSecondsPerHour / model.m_heatedArea;
    model.m_yearKeyValue = kNoKeyValue;
    model.m_endState = {m_temperatures.room, m_temperatures.inner, m_temperatures.outer};
    return true;
}

bool CBerakning::WarmUp(int firstDay, int days) {
    for (int repeat = 0; repeat < days; ++repeat) {
        for (int hour = 1; hour <= kHoursPerDay; ++hour) {
            if (!SimulateHour(firstDay, hour)) return false;
            EndHour();
        }
    }
    m_nodeTemperature1Start = m_temperatures.inner;
    m_roomMoistureStart = m_roomMoisture;
    return true;
}

bool CBerakning::SimulateDay(int day) {
    CQEL02Data& model = *m_model;
    if (!model.m_keepAllHours) model.ClearHourResults();
    for (int hour = 1; hour <= kHoursPerDay; ++hour) {
        if (!SimulateHour(day, hour) || !RecordHour()) return false;
        EndHour();
    }
    if (!model.m_keepAllHours) model.AppendDayResults();
    return true;
}

bool CBerakning::SimulateHour(int day, int hour) {
    m_now = HourOf(*m_model, day, hour);
    if (m_now.m_hourIndex == 0) m_roomMoisture = m_now.m_outdoorMoisture;
    if (hour == 1) m_ventilationSchedules.ExpandDay(*m_model, m_masterModel, day);
    m_sun->SunAndSkyHour(m_now);
    if (!DoesWithoutLimits()) BalanceHour(Limits::Applied);
    return CheckHour();
}

void CBerakning::BalanceHour(Limits limits) {
    const double room = m_temperatures.room;
    LoadHour(limits);
    m_sun->ApplyShadingControls(room);
    m_leakage.CollectSurfaceClasses(m_envelope, &Window::m_leakageHour);
    m_supplyAir = TreatSupplyAir(room);
    EvaporateSettledWater();

    m_outside = m_sun->SurfaceBoundaryTemperatures();
    m_windowGains = m_sun->WindowSolarGains(room, kSecondsPerHour);
    BalanceAirFlows(room);
    if (m_model->m_ventPassiveForce) ForceVentilation();
    if (m_heatingLimit != kUnlimited || m_coolingLimit != kUnlimited) LimitCapacities();
    SystemsHour();
}

/// Takes the hour's loads, flows and set points from the schedules.
void CBerakning::LoadHour(Limits limits) {
    const CQEL02Data& model = *m_model;
    const int slot = m_now.m_hour - 1;
    m_ventilationCooling = {};
    m_promises = {};
    m_loads = m_operation.At(m_now.m_hourIndex);
    m_ventilation = m_ventilationSchedules.m_totals[slot];
    for (size_t u = 0; u < m_units.size(); ++u) {
        static_cast<UnitSetting&>(m_units[u]) = m_ventilationSchedules.m_units[u].settings[slot];
    }
    if (!model.m_centralSupply.empty()) m_centralSupply = model.m_centralSupply[m_now.m_hourIndex];
    m_hotWater = HotWaterOfHour(model, m_loads.hotWater, m_temperatures.room, m_now.m_outdoorTemperature);
    m_thermostat = SetPoints(model, m_loads, m_now.m_outdoorTemperature);
    SetPowerLimits(limits);
    UpdateAirHeatCapacity();
}

/// The air is weighed where the larger of its flows is measured: as supply air, or else as room air.
void CBerakning::UpdateAirHeatCapacity() {
    const auto [supply, exhaust] = m_ventilation.outdoorFlows;
    double temperature = m_temperatures.room;
    if (supply > 0 && supply > exhaust) {
        const double returned = std::min(m_ventilation.returnedFlow / supply, 1.0);
        temperature = Lerp(m_now.m_outdoorTemperature, m_temperatures.room, returned);
    }
    m_airHeatCapacity = AirHeatCapacity(m_model->m_airPressure, temperature);
}

void CBerakning::EvaporateSettledWater() {
    if (m_pendingHumidification <= 0) return;
    const RoomAir air = AirOfRoom(m_temperatures.room);
    const double airMass = air.volume * AirDensity(air.airPressure, air.room.temperature);  // kg
    const double ceiling = MoistureContent(air.room.temperature, m_model->m_coolingMaxRelativeHumidity);
    const double evaporated = std::clamp((ceiling - m_roomMoisture) * airMass, 0.0, m_pendingHumidification);
    m_pendingHumidification -= evaporated;
    m_roomMoisture += evaporated / airMass;
}

void CBerakning::BalanceAirFlows(double roomTemperature) {
    const auto [supply, exhaust] = m_ventilation.outdoorFlows;
    const std::optional<ZoneFlows> flows = m_leakage.Balance(*m_model, m_now, roomTemperature, supply, exhaust);
    if (flows) m_zoneFlows = *flows;
    m_airBalanceFailed |= !flows;
}

bool CBerakning::CheckHour() {
    const double room = m_step.temperatures.room;
    if (m_airBalanceFailed) {
        return m_model->FailWithText(m_model->ResourceText(Resource::AirBalanceFailed), MessageCode::AirBalanceFailed);
    }
    if (!m_step.stable) {
        return m_model->FailWithText("Error: To low heat capacity i relation to total heat transfer.",
                                     MessageCode::HeatCapacityTooLow);
    }
    if (room > kRoomTemperatureBound) {
        return m_model->FailWithText("Room temperature higher than 200 \260C", MessageCode::RoomTooHot);
    }
    if (room < -kRoomTemperatureBound) {
        return m_model->FailWithText("Room temperature lower than -200 \260C", MessageCode::RoomTooCold);
    }
    if (std::isnan(room)) {
        return m_model->FailWithText(m_model->ResourceText(Resource::CalculationFailed),
                                     MessageCode::CalculationFailed);
    }
    return true;
}

void CBerakning::EndHour() {
    m_temperatures = m_step.temperatures;
    m_roomMoisture = m_moisture.endMoisture;
    m_pendingHumidification += m_moisture.moistureStored;
    m_firstHour = false;

    CalculationSummary& summary = *m_model;
    summary.m_calcValue5 = std::min(summary.m_calcValue5, m_ventilation.exhaustAirToHeatPump);
    summary.m_calcValue8 += m_heating.collector.tankLoss;
    summary.m_calcValue10 = std::max(summary.m_calcValue10, m_heating.collector.tankAvailable);
}

}  // namespace qel

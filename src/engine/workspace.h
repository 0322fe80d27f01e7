#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/air/leakage.h"
#include "engine/plant/dx_machine.h"
#include "engine/solar/solar_gains.h"
#include "engine/zone/hour_state.h"
#include "model/project_model.h"

namespace qel {

/// The zone and its systems, prepared for the hour loop.
struct ZoneParts {
    CQEL02Data* m_model = nullptr;
    const CQEL02Data* m_masterModel = nullptr;
    OperationSchedule m_operation;
    VentilationSchedules m_ventilationSchedules;
    Envelope m_envelope;
    std::unique_ptr<SolarGains> m_sun;
    std::unique_ptr<DxMachine> m_dxMachine;  ///< null without one
    std::vector<VentilationUnit> m_units;

    // Stand-ins for trials that must leave the real ones as they are.
    std::optional<SolarCollector> m_trialCollector;
    std::vector<VentilationUnit> m_trialUnits;
};

/// What one hour leaves for the next.
struct ZoneState {
    Leakage m_leakage;
    HeatLayers m_heatLayers;
    std::optional<SolarCollector> m_collector;
    ZoneTemperatures m_temperatures;     ///< at the start of the hour, until its results are booked
    double m_roomMoisture = 0;           ///< g/kg, likewise
    double m_pendingHumidification = 0;  ///< g of water that has settled in the room
    double m_airHeatCapacity = 0;        ///< W per (m³/h · K), of the air that passes the zone
    ZoneFlows m_zoneFlows;
    OutsideConditions m_outside;
    WindowGains m_windowGains;
    double m_heatStorage = 0;    ///< kWh, as the last record has it
    double m_latentStorage = 0;  ///< likewise
    bool m_firstHour = true;
    bool m_airBalanceFailed = false;

    // At the end of the warm-up.
    double m_nodeTemperature1Start = 0;  ///< °C of the inner mass
    double m_roomMoistureStart = 0;      ///< g/kg
};

/// The calculation workspace. No calculation depends on the ones before it.
class CBerakning : ZoneParts, ZoneState, HourInputs, HourOutcome {
public:
    /// Simulates a checked model from `firstDay` to `lastDay`, after a warm-up, and gives it one result record per
    /// hour. `masterModel` is the master of a coupled run, or null. On failure the cause is in the model's error
    /// list.
    bool Calculate(int firstDay, int lastDay, CQEL02Data& model, const CQEL02Data* masterModel = nullptr);

private:
    enum class Limits { Ignored, Applied };

    // zone/set_up.cpp
    bool SetUp();
    bool PrepareSystems();
    bool SetStartState();
    void SummariseSchedules();

    // zone/hour_loop.cpp
    bool SimulateDays(int firstDay, int lastDay);
    bool WarmUp(int firstDay, int days);
    bool SimulateDay(int day);
    bool SimulateHour(int day, int hour);
    void BalanceHour(Limits limits);
    void LoadHour(Limits limits);
    void UpdateAirHeatCapacity();
    void EvaporateSettledWater();
    void BalanceAirFlows(double roomTemperature);
    bool CheckHour();
    void EndHour();

    // zone/controlled_step.cpp
    struct Reactions;
    ZoneLoads Loads(double Window::*uValue) const;
    double FurtherGain() const;
    SupplyAirTreatment TreatSupplyAir(double roomTemperature);
    ZoneStep Step(const ZoneTemperatures& start, const StepRequest& request, double Window::*uValue, double timeStep);
    ZoneStep ZoneStepWithControls(const StepRequest& request);
    ZoneStep UnlimitedStep();
    Reactions EvaluateControls(double endTemperature);
    ZoneStep RepeatInSubSteps(const Reactions& reactions, const StepRequest& request);
    void FollowRoomTemperature(const Reactions& reactions, double roomTemperature);
    HeatLayerDemand SettleHeatLayers(const Thermostat& thermostat);
    ZoneStep StepWithLayers(const Thermostat& thermostat, const HeatLayerBalance& layers);
    double MeanTemperature(const ZoneStep& step) const;

    // air/outdoor_air_cooling.cpp
    double SpareFlow() const;
    void ForceVentilation();
    bool PrefersOutdoorAir(const VentilationUnit& unit, const CoolingNeed& need) const;
    CoolingNeed ReduceRecirculation(CoolingNeed need);

    // zone/capacity_limits.cpp
    double OwnHeatingLimit() const;
    double OwnCoolingLimit() const;
    bool DoesWithoutLimits();
    void SetPowerLimits(Limits limits);
    void LimitCapacities();
    ByUse<double> PromisePlantHeat(HeatDemand& demand);
    double PromiseCentralHeat(const HeatDemand& demand);
    ByUse<double> CoverWithFuelHeaterFan(HeatDemand& demand) const;
    void LimitHeating(double roomHeating, const HeatLayerBalance& layers, const UnitsBalance& units);
    /// What is asked of the heater in an hour at its limit once the supply air has its part, and what others give.
    struct HeaterShare {
        ByUse<double> rest;            ///< W asked of the heater, by use
        ByUse<double> plant;           ///< W that collector, heat pumps and a fuel heater's fan give, by use
        double pumpHeat = 0;           ///< W, of the circulation pump
        double recoveredRoomHeat = 0;  ///< W that the ventilation units give the room
        double coils = 0;              ///< W that the heater gives the supply air
        double centralHeat = 0;        ///< W that a central heating plant gives
        const CQEL02Data* model = nullptr;
        /// W that the room may have when the heater gives it `heater`, W.
        double RoomLimit(double heater) const;
    };
    void ShareRoomAndHotWater(const HeatDemand& demand, const HeaterShare& share);
    /// W that an air-to-air pump promises the room beyond its air-borne share. A room that leaves part of what the pump
    /// offers has all that it needs.
    struct AirHeatPromise {
        double heat = 0;
        bool roomHasAll = false;
    };
    AirHeatPromise PromiseMoreAirHeat(const HeatDemand& left, double wanted, double roomLimit);
    double RoomHeatTaken(const Thermostat& thermostat);
    void LimitHotWater(double available, bool heatsRoom);
    void LimitWaterCooling(double coilCooling, const CoolingNeed& room);
    double CoilLatent(double roomTemperature) const;
    void GiveRoomWhatCoilsLeave();
    void LimitDxCooling();
    double CoolingCapacity(double airTemperature) const;
    double SettledCapacity(const CoolingNeed& need, double firstCapacity, double recoveredCold);
    double FreeCooling(const ZoneEnergies& need, double roomTemperature);
    void AddFreeCooling();

    // zone/demand_distribution.cpp
    void SystemsHour();
    UnitsBalance BalanceUnits(std::span<VentilationUnit> units, double roomTemperature, double heating,
                              double cooling) const;
    VentilationCoolingConditions VentilationCoolingOf(double need, double roomTemperature, double roomHeating,
                                                      const UnitsBalance& units) const;
    RoomAir AirOfRoom(double roomTemperature) const;
    HeatPumpDemand AskHeatPumps(const HeatDemand& demand, double roomTemperature) const;
    void SupplySolarHeat(HeatDemand& demand);
    void SupplyHeatPumpHeat(HeatDemand& demand);
    void SupplyCentralHeat(HeatDemand& demand);
    void SupplyFuelHeat(HeatDemand& demand);
    void FindCoolingLoads(double roomHeating);
    void SupplyCooling();

    // zone/hour_record.cpp
    bool RecordHour();
    void RecordLosses(CEnergiResultat& record) const;
    void RecordGains(CEnergiResultat& record) const;
    void RecordStates(CEnergiResultat& record) const;

    ZoneState m_hourStart;  ///< to go back to when the hour must be calculated again
};

}  // namespace qel

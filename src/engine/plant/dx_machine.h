// A direct-expansion cooling machine. It runs at the evaporating temperature at which the compressor removes just
// what the coil takes from the air, and cycles to match the load.
#pragma once

#include <optional>

#include "engine/air/moisture_balance.h"
#include "engine/plant/water_cooling.h"

namespace qel {

struct DxOutput {
    double evaporatingTemperature = 0;  ///< °C
    double sensibleCapacity = 0;        ///< W, net of the circulation fan's heat
    double latent = 0;                  ///< W
    CoolingUse use;
    MoistureBalance moisture;  ///< of the room, with the coil at work
};

/// Each gives nothing, or 0, when the machine has no operating point within its tables.
class DxMachine {
public:
    /// The machine must have been rated. Both must outlive this object.
    DxMachine(const CCoolingequipmentData& machine, const Cooling& cooling) : m_machine(machine), m_cooling(cooling) {}

    /// What it takes to remove the sensible `load` (W) from air that enters the machine at `airTemperature`.
    /// `latentAllowance` (W) bounds what other coils condense meanwhile.
    std::optional<DxOutput> CoolingEquipmentHour(double load, double airTemperature, const RoomAir& air,
                                                 double latentAllowance = kUnlimited) const;

    /// W of sensible cooling when it runs all hour.
    double Capacity(double airTemperature, const RoomAir& air) const;

    bool CoolsSupplyAir() const { return m_machine.m_supplyAirCoil; }

private:
    const CCoolingequipmentData& m_machine;
    const Cooling& m_cooling;
};

}  // namespace qel

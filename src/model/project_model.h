#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/building.h"
#include "model/climate.h"
#include "model/cooling.h"
#include "model/coupling.h"
#include "model/economy.h"
#include "model/error_list.h"
#include "model/heat_pumps.h"
#include "model/heating.h"
#include "model/old_forms.h"
#include "model/operation.h"
#include "model/results.h"
#include "model/run_settings.h"
#include "model/solar_heating.h"
#include "model/stored_values.h"
#include "model/ventilation.h"

namespace qel {

/// The project model: everything that is read, calculated and written for one zone, one central plant or one
/// coupled run. It holds a year of hourly series, so it belongs on the heap.
class CQEL02Data : public ErrorList,
                   public RunSettings,
                   public Title,
                   public Climate,
                   public Site,
                   public Building,
                   public Operation,
                   public Ventilation,
                   public Heater,
                   public FuelHeater,
                   public HotWater,
                   public HeatPumps,
                   public SolarHeating,
                   public Cooling,
                   public Economy,
                   public OldForms,
                   public StoredValues,
                   public CoupledZone,
                   public CoupledRun,
                   public Results {
public:
    // The models of a coupled run, held by its master.
    std::vector<std::unique_ptr<CQEL02Data>> m_zoneModels;
    std::vector<std::unique_ptr<CQEL02Data>> m_centralModels;

    // Each operation that returns bool has put the cause of a failure in the error list.

    // Defined in model/.
    void SetCodeVersion(int countryCode);
    bool ReadClimateFile(std::string_view path);
    bool CheckInput();
    bool CheckCentralSystems();
    /// A warning, which the reading of a project leaves, when water is drawn that is no warmer than the cold water:
    /// the heat that heat pumps and collectors give it turns negative.
    void WarnOfColdHotWater();

    bool DesignHeatPump(CHeatpumpData2& type);
    void RateCoolingEquipment(CCoolingequipmentData& machine);
    void CreateDefaultHeatPump();

    // Each builds current records from the old forms, which stay in the model.
    void ConvertOldEconomySchedule();
    void ConvertOldOperationSchedule();
    void ConvertOldVentilation();
    void ConvertOldSolarCollector();

    // Defined in results/.
    void AppendDayResults();
    void BuildPeriodResults();

    // Defined in multizone/.
    void CalculateCosts();

    // Defined in projectfile/.
    bool LoadProject(std::string_view path);
    bool ReadProjectFile(std::string_view path);
    bool WriteProjectFile(std::string_view path);
    bool ReadClimate(std::string_view path);
    bool HasReferenceClimate() const;
    void CreateDefaultFormFactors();
    void ReadWindFormFactors();
    void ReadColdMediaCatalogue();
    void ReadHourSetCatalogue();
};

}  // namespace qel

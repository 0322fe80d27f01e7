// Heating and cooling machines for a test's model.
#pragma once

#include <string>

#include "model/project_model.h"

namespace qel::test {

/// Fills the model's catalogues, once, with designed and rated machines; none of them is in use yet.
///
/// | name       | what                                                                             |
/// |------------|----------------------------------------------------------------------------------|
/// | generic    | the refrigerant of all of them                                                   |
/// | rock       | heat pump, 8 kW at COP 4.5 for 0/35 °C; heating and hot water, hot water first   |
/// | exhaust    | likewise, 2 kW at COP 3.8 for 5/35 °C                                            |
/// | air_water  | likewise, 8 kW at COP 4.2 for 7/35 °C                                            |
/// | soil       | likewise, 8 kW at COP 4.3 for 0/35 °C                                            |
/// | sea        | likewise, 8 kW at COP 4.4 for 2/35 °C                                            |
/// | air_air    | heat pump, 4 kW at COP 4 for 7/20 °C, speed 25 to 100 %                          |
/// | flat_plate | detailed solar collector with 50 l of tank per m²                                |
/// | split      | dx room unit, 5 kW at COP 3.5 for 10/35 °C                                       |
///
/// The 8 kW pumps suit a house that loses 200 W/K; for one of 120 W/K they are too large to heat at all.
void AddPlantCatalogue(CQEL02Data& model);

// Each of these adds the catalogue and puts one machine to use, as the input check would leave it. After changing
// a returned type, design or rate it again.
CHeatpumpData2& UseHeatPump(CQEL02Data& model, const std::string& type, double effectShare = 100);
CHeatpumpData2& UseAirHeatPump(CQEL02Data& model);
CSolarCollectData& UseSolarCollector(CQEL02Data& model);  ///< 8 m², facing south at 45°
CCoolingequipmentData& UseDxMachine(CQEL02Data& model);
void UseFuelHeater(CQEL02Data& model);  ///< 10 kW at 85 %, with fans of 100 and 40 W

}  // namespace qel::test

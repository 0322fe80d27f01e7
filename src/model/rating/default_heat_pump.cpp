// Turns the few values by which older projects describe a heat pump into a unit, a type and a refrigerant.
#include "model/project_model.h"
#include "numeric/interpolation.h"
#include "platform/numbers.h"

namespace qel {
namespace {

// Rows are evaporating temperatures from -30 to 20 °C and columns condensing temperatures from 20
// to 70 °C, the axes that BuiltInRefrigerant sets. At -10 and 50 °C, row 2 and column 3, the
// condenser gives 7.788 kW and the compressor takes 2.861 kW, a ratio of about 2.7.
constexpr CColdmediadata2 kPoorCompressor{
    .m_rating = 0.6,
    .m_condenserQ = {{{4.148, 4.094, 4.017, 3.913, 3.777, 3.59},
                      {5.982, 5.893, 5.769, 5.606, 5.392, 5.103},
                      {8.361, 8.233, 8.034, 7.788, 7.469, 7.04},
                      {11.4, 11.9, 10.91, 10.56, 10.09, 9.478},
                      {15.23, 14.93, 14.54, 14.03, 13.38, 12.51},
                      {20.04, 19.62, 19.07, 18.36, 17.47, 16.27}}},
    .m_compressorQ = {{{1.29, 1.506, 1.714, 1.912, 2.102, 2.284},
                       {1.486, 1.804, 2.109, 2.4, 2.679, 2.944},
                       {1.56, 2.014, 2.447, 2.861, 3.256, 3.632},
                       {1.43, 2.061, 2.662, 3.235, 3.782, 4.302},
                       {0.9938, 1.851, 2.668, 3.447, 4.189, 4.892},
                       {0.118, 1.266, 2.358, 3.399, 4.389, 5.327}}},
    .m_hotGasQ = {{{0.8142, 0.9455, 1.082, 1.23, 1.398, 1.596},
                   {0.9575, 1.148, 1.347, 1.562, 1.808, 2.099},
                   {1.055, 1.324, 1.604, 1.909, 2.257, 2.672},
                   {1.074, 1.442, 1.828, 2.249, 2.731, 3.306},
                   {0.9661, 1.463, 1.984, 2.553, 3.206, 3.987},
                   {0.6659, 1.326, 2.017, 2.774, 3.645, 4.691}}},
    .m_hotGasT = {{{74.0, 90.0, 105.5, 120.6, 135.4, 149.7},
                   {62.4, 78.5, 94.2, 109.4, 124.3, 138.8},
                   {52.2, 68.6, 84.4, 99.8, 114.8, 129.5},
                   {43.3, 59.8, 75.7, 91.3, 106.6, 121.4},
                   {35.2, 51.9, 68.0, 83.8, 99.2, 114.3},
                   {27.7, 44.6, 60.9, 76.9, 92.5, 107.8}}},
};

// Lies on the same grid as kPoorCompressor, because one pair of axes serves both ratings. At -10
// and 50 °C it gives 7.125 kW for 2.146 kW, a ratio of about 3.3.
constexpr CColdmediadata2 kGoodCompressor{
    .m_rating = 0.8,
    .m_condenserQ = {{{3.849, 3.744, 3.619, 3.47, 3.289, 3.06},
                      {5.637, 5.474, 5.28, 5.049, 4.771, 4.421},
                      {7.999, 7.755, 7.467, 7.125, 6.714, 6.198},
                      {11.06, 10.71, 10.3, 9.806, 9.219, 8.482},
                      {15.0, 14.5, 13.92, 13.23, 12.41, 11.38},
                      {20.1, 19.33, 18.52, 17.58, 16.45, 15.04}}},
    .m_compressorQ = {{{0.9673, 1.13, 1.285, 1.434, 1.577, 1.713},
                       {1.114, 1.353, 1.582, 1.8, 2.009, 2.208},
                       {1.17, 1.51, 1.835, 2.146, 2.442, 2.724},
                       {1.073, 1.545, 1.996, 2.427, 2.837, 3.226},
                       {0.7453, 1.388, 2.001, 2.585, 3.142, 3.669},
                       {0.088, 0.9493, 1.769, 2.549, 3.292, 3.995}}},
    .m_hotGasQ = {{{0.5147, 0.5957, 0.6843, 0.7864, 0.9105, 1.067},
                   {0.6125, 0.7291, 0.8571, 1.006, 1.187, 1.417},
                   {0.6931, 0.8562, 1.036, 1.245, 1.502, 1.83},
                   {0.7416, 0.9643, 1.211, 1.499, 1.854, 2.31},
                   {0.7354, 1.034, 1.365, 1.754, 2.236, 2.855},
                   {0.6385, 1.032, 1.47, 1.987, 2.629, 3.459}}},
    .m_hotGasT = {{{54.4, 68.0, 81.5, 94.8, 108.1, 121.4},
                   {47.3, 60.9, 74.4, 87.9, 101.3, 114.7},
                   {41.3, 55.0, 68.6, 82.1, 95.7, 109.2},
                   {36.1, 49.9, 63.6, 77.3, 91.0, 104.6},
                   {31.6, 45.5, 59.2, 73.0, 86.8, 100.6},
                   {27.4, 41.4, 55.2, 69.1, 83.0, 97.0}}},
};

// Describes the pump by its first operating point alone; the second power, COP and air temperature
// are not used.
CHeatpumpData2 DefaultType(const OldHeatPump& old, const Heater& heater, const std::string& refrigerant) {
    // The pairs cross over: the high outdoor temperature goes with the low supply temperature.
    // With 20 °C supplied at 20 °C outdoors and 60 °C at -20 °C, an air temperature of 0 gives a
    // warm side of 40 °C.
    const Line supplyTemperature{heater.m_heaterOutsideTempHigh, heater.m_heaterSupplyTempLow,
                                 heater.m_heaterOutsideTempLow, heater.m_heaterSupplyTempHigh};
    // Equal lowest and highest speeds leave the pump no range to vary in. Room and ventilation
    // heating merge into one heating service, while hot water keeps its own flag.
    return {.m_name = old.m_heatPumpTypeName,
            .m_media = refrigerant,
            .m_energySource = HeatSource::Rock,
            .m_valid = true,
            .m_servesHeating = old.m_heatPumpForRoom || old.m_heatPumpForVentilation,
            .m_servesHotWater = old.m_heatPumpForHotWater,
            .m_priority = HeatPumpPriority::Heating,
            .m_speedMin = 100,
            .m_speedMax = 100,
            .m_warmSideMaxTemperature = 70,
            .m_coldSideMinTemperature = -30,
            .m_outdoorPumpLossCoefficient = old.m_heatPumpValue,
            .m_standard = RatingStandard::Rise20K,
            .m_heatingOutput = old.m_heatPumpCondenserPower1,
            .m_cop = old.m_heatPumpCop1,
            .m_coldSideTemperature = 0,
            .m_warmSideTemperature = supplyTemperature.At(old.m_heatPumpAirTemp1),
            .m_capacityFactor = 100};
}

}  // namespace

CColdmediadata1 BuiltInRefrigerant(const std::string& name) {
    // Each axis count must match the number of its values and the size of the rating tables, since
    // loops over the tables run up to that count. The ratings are listed from the lower to the
    // higher.
    return {.m_name = name,
            .m_condenserAxis = {6, {20, 30, 40, 50, 60, 70}},
            .m_evaporationAxis = {6, {-30, -20, -10, 0, 10, 20}},
            .m_ratings = {kPoorCompressor, kGoodCompressor}};
}

void CQEL02Data::CreateDefaultHeatPump() {
    // A project that uses the pump for nothing gets no records, and its lists stay untouched.
    if (!m_heatPumpForRoom && !m_heatPumpForVentilation && !m_heatPumpForHotWater) return;
    // The unit and the type share this name, so it must be filled in before either is made.
    if (m_heatPumpTypeName.empty()) m_heatPumpTypeName = "HEAPUMPTYPE 0";
    m_heatPumpPlantFlag = false;

    // The name comes from the number of refrigerants before the new one is added: with 3 in the
    // list it is R_003.
    const std::string refrigerant = "R_00" + FormatInt(static_cast<int>(m_refrigerants.size()));
    m_refrigerants.push_back(BuiltInRefrigerant(refrigerant));
    m_heatPumpUnits.push_back({.m_name = m_heatPumpTypeName, .m_effectShare = 100});
    // The model is passed twice, once as the old heat pump and once as the heater whose supply
    // temperatures are needed.
    m_heatPumpTypes.push_back(DefaultType(*this, *this, refrigerant));
    // Comes last, because the type names its refrigerant, which must be in the list by then. The
    // stored element is passed, not a copy, so that changes to it stay in the model. The result is
    // not tested here; a failure leaves its cause in the error list.
    DesignHeatPump(m_heatPumpTypes.back());
}

}  // namespace qel

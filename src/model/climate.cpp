/*
 * Works out the climate's derived values from the hourly series: the moisture of each hour, and
 * the mean temperature over the year.
 */
#include "model/climate.h"

#include <numeric>

#include "numeric/moist_air.h"

namespace qel {

void Climate::DeriveClimateValues() {
    const int hours = HoursInYear();
    for (int i = 0; i < hours; ++i) {
        m_outdoorMoisture[i] = MoistureContent(m_outdoorTemperature[i], m_relativeHumidity[i]);
    }
    // Stops at the year's own hours, so that entries beyond them do not shift the mean.
    m_annualMeanOutdoorTemperature =
        std::accumulate(m_outdoorTemperature.begin(), m_outdoorTemperature.begin() + hours, 0.0) / hours;
}

}  // namespace qel

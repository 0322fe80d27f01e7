#pragma once

#include "model/climate.h"

namespace qel {

/// The hour being calculated, and its weather.
struct CurrentHour {
    int m_day = 1;
    int m_hour = 1;
    int m_hourIndex = 0;
    double m_outdoorTemperature = 0;       ///< °C
    double m_outdoorMoisture = 0;          ///< g/kg
    double m_outdoorRelativeHumidity = 0;  ///< %
    double m_globalRadiation = 0;          ///< W/m² on the horizontal
    double m_windSpeed = 0;                ///< m/s
};

/// The climate's derived values must be up to date.
inline CurrentHour HourOf(const Climate& climate, int day, int hour) {
    const int index = HourIndex(day, hour);
    return {.m_day = day,
            .m_hour = hour,
            .m_hourIndex = index,
            .m_outdoorTemperature = HourMean(climate.m_outdoorTemperature, index),
            .m_outdoorMoisture = HourMean(climate.m_outdoorMoisture, index),
            .m_outdoorRelativeHumidity = HourMean(climate.m_relativeHumidity, index),
            .m_globalRadiation = climate.m_solarRadiation[index],
            .m_windSpeed = climate.m_windSpeed[index]};
}

}  // namespace qel

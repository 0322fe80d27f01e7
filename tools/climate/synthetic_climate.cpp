/*
 * Builds a year of weather hour by hour and turns a Climate into the text of a climate file.
 * FillNordicYear layers seasonal and daily waves with random spells, whose state advances with the
 * hour loop, so the hours must be computed in order. FillSteadyYear writes constants instead. Both
 * start with BeginYear, which sets the name, latitude and leap year that ClimateFileText puts
 * above its hourly rows.
 */
#include "climate/synthetic_climate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "numeric/angles.h"
#include "platform/numbers.h"

namespace qel::synthetic {
namespace {

constexpr double kLatitude = 59.35;      // degrees
constexpr double kSolarConstant = 1367;  // W/m²

/// A smooth random series with mean 0 and a deviation near 1, which forgets its past within about `hours`.
class Spell {
public:
    // After `hours` steps an old value weighs 1/e: with 96 hours the factor is about 0.9896 a
    // step.
    Spell(unsigned seed, double hours) : m_random(seed), m_memory(std::exp(-1 / hours)) {}

    // Each call moves the series one step on, so it is to be called once per hour. The noise is
    // uniform from -√3 to √3, which has variance 1.
    double Next() {
        constexpr double kSmoothingHours = 4;
        // The standard fixes the output of its engines, but not that of its distributions.
        const double noise = (2.0 * static_cast<double>(m_random()) / std::mt19937::max() - 1) * std::numbers::sqrt3;
        // The squares of the two weights add up to 1, so the variance settles near 1 whatever the
        // memory.
        m_rough = m_memory * m_rough + std::sqrt(1 - m_memory * m_memory) * noise;
        m_smooth += (m_rough - m_smooth) / kSmoothingHours;
        return m_smooth;
    }

private:
    std::mt19937 m_random;
    double m_memory;
    double m_rough = 0;
    double m_smooth = 0;
};

/// The sine of the sun's altitude, averaged over an hour of solar time with its dark part.
double MeanSunHeight(int day, int hour, int daysInYear) {
    const double latitude = Radians(kLatitude);
    const double declination = Radians(23.45) * std::sin(2 * kPi * (day - 81) / daysInYear);
    // At this latitude the product stays below 0.74, so acos is defined and sunset comes at most
    // 137°, or 9.1 hours, after noon. Above about 66.5° the argument would leave its range at
    // midsummer and give NaN.
    const double sunset = std::acos(-std::tan(latitude) * std::tan(declination));
    // Hour 13 runs from 12 to 13, or from angle 0 to π/12. At night both ends clamp to the same
    // limit, so the integral is 0.
    const double from = std::clamp((hour - 13) * kPi / 12, -sunset, sunset);
    const double to = std::clamp((hour - 12) * kPi / 12, -sunset, sunset);
    return 12 / kPi *
           (std::cos(declination) * std::cos(latitude) * (std::sin(to) - std::sin(from)) +
            std::sin(declination) * std::sin(latitude) * (to - from));
}

/// 1 at `peak`, -1 half a period away.
double Wave(double time, double peak, double period) {
    return std::cos(2 * kPi * (time - peak) / period);
}

double Rounded(double value) {
    return std::round(value * 100) / 100 + 0.0;  // the sum turns -0 into 0
}

void BeginYear(Climate& climate, const char* name, Year year) {
    climate.m_climateName = name;
    climate.m_latitude = kLatitude;
    climate.m_leapYear = year == Year::Leap;
    climate.m_climateLoaded = true;
}

/// As 12-31.
std::string DateText(int day, bool leapYear) {
    // `day` counts from 1: day 60 is 03-01 in a common year and 02-29 in a leap year. A day past
    // the end of the year would run off this table.
    const int monthLengths[] = {31, leapYear ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    while (day > monthLengths[month]) day -= monthLengths[month++];
    const auto twoDigits = [](int number) { return FormatInt(100 + number).substr(1); };
    return twoDigits(month + 1) + '-' + twoDigits(day);
}

}  // namespace

void FillNordicYear(Climate& climate, Year year) {
    BeginYear(climate, "Synthetic Nordic year", year);
    const int days = climate.DaysInYear();
    Spell warmth(1, 96), sky(2, 30), wind(3, 18), veer(4, 40);

    for (int i = 0; i < climate.HoursInYear(); ++i) {
        const int day = i / kHoursPerDay + 1;
        const int hour = i % kHoursPerDay + 1;
        const double time = (i + 1.0) / kHoursPerDay;  // days
        const double warmSeason = Wave(time, 205, days);
        const double lightSeason = Wave(time, 165, days);
        const double afternoon = Wave(hour, 14.5, kHoursPerDay);
        const double clearness = std::clamp(0.45 + 0.15 * lightSeason + 0.4 * sky.Next(), 0.0, 1.0);

        // A clear sky widens the daily swing, and makes summers warmer and winters colder.
        const double swing = (0.5 + clearness) * (2.4 + 1.7 * lightSeason);  // K
        const double temperature = 6.8 + 10 * warmSeason + (3.2 - 0.8 * warmSeason) * warmth.Next() +
                                   4 * (clearness - 0.5) * lightSeason + swing * afternoon;
        const double humidity = 85 - 7 * lightSeason - 16 * clearness - 3.5 * swing * afternoon;

        const double sunHeight = MeanSunHeight(day, hour, days);
        // The max keeps a height rounded to just below 0 from making the root NaN.
        const double clearSkyShare = 0.5 + 0.28 * std::sqrt(std::max(sunHeight, 0.0));
        const double radiation = kSolarConstant * sunHeight * clearSkyShare * (0.2 + 0.8 * clearness);

        // The exponential keeps the speed above 0 however low the spell goes.
        const double windSpeed = (3.1 - 0.4 * warmSeason + 0.4 * afternoon) * std::exp(0.45 * wind.Next());
        const double windDirection = 235 + 85 * veer.Next();

        climate.m_outdoorTemperature[i] = Rounded(temperature);
        climate.m_relativeHumidity[i] = Rounded(std::clamp(humidity, 25.0, 99.0));
        climate.m_solarRadiation[i] = Rounded(radiation);
        climate.m_windSpeed[i] = Rounded(windSpeed);
        // Floor, as rounding would turn 359.7 into 360.
        climate.m_windDirection[i] = std::floor(WithinOneTurn(windDirection));
    }
}

void FillSteadyYear(Climate& climate, const SteadyWeather& weather, Year year) {
    BeginYear(climate, "Steady weather", year);
    climate.m_outdoorTemperature.fill(weather.temperature);
    climate.m_relativeHumidity.fill(weather.relativeHumidity);
    climate.m_windSpeed.fill(weather.windSpeed);
    climate.m_windDirection.fill(weather.windDirection);
    climate.m_solarRadiation.fill(weather.solarRadiation);
}

std::string ClimateFileText(const Climate& climate) {
    NumberBuffer buffer;
    std::string text = "QEL-Climate file rev 4.0\nDescriptionid:\t" + climate.m_climateName + "\nLatitude:\t";
    text += FormatDouble(climate.m_latitude, buffer);
    text += climate.m_leapYear ? "\nLeapyear:\tyes\n" : "\nLeapyear:\tno\n";
    text += "HoY\tDoY\tDate\tHoD\tT\tRH\tWS\tSR\tWD\n";

    for (int i = 0; i < climate.HoursInYear(); ++i) {
        const int day = i / kHoursPerDay + 1;
        text += FormatInt(i + 1) + '\t' + FormatInt(day) + '\t' + DateText(day, climate.m_leapYear) + '\t' +
                FormatInt(i % kHoursPerDay + 1);
        // The order must match the heading, T RH WS SR WD, so radiation comes before direction.
        for (const HourlySeries* column : {&climate.m_outdoorTemperature, &climate.m_relativeHumidity,
                                           &climate.m_windSpeed, &climate.m_solarRadiation, &climate.m_windDirection}) {
            text += '\t';
            text += FormatDouble((*column)[i], buffer);
        }
        text += '\n';
    }
    return text;
}

}  // namespace qel::synthetic

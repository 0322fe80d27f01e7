// Conversions between the units that files, model and results use.
#pragma once

namespace qel {

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86400;
constexpr double kWattsPerKilowatt = 1000;  // also turns the kWh of an hour into its mean power
constexpr double kGramsPerKilogram = 1000;
constexpr double kMilligramsPerGram = 1000;
constexpr double kLitresPerCubicMetre = 1000;
constexpr double kLitresPerSecond = 3.6;  // m³/h in 1 l/s
constexpr double kWholePercent = 100;

/// From Wh, or from the W of one hour.
constexpr double Kwh(double energy) {
    return energy * (1 / kWattsPerKilowatt);
}

constexpr double ShareFromPercent(double percent) {
    return percent / kWholePercent;
}

constexpr double PercentOf(double percent, double whole) {
    return percent * whole / kWholePercent;
}

}  // namespace qel

#pragma once

#include <string>

#include "projectfile/kli_file.h"

namespace qel::test {

/// At latitude 59.5: the radiation is twice the hour, the wind 3, the temperature day / 10 - 15, the humidity 60.
inline std::string KliText(int version, std::string name, int days = 365) {
    name.resize(36, ' ');
    std::string text = "  " + std::to_string(version) + " " + name + "59.5\r\n";
    for (int day = 1; day <= days; ++day) {
        text += std::to_string(day);
        for (int hour = 1; hour <= kHoursPerDay; ++hour) {
            for (const int value :
                 {2 * hour, ScrambleKliValue(3, hour, day), ScrambleKliValue(day / 10 - 15, hour, day)}) {
                text += " " + std::to_string(value);
            }
            if (version >= 3) text += " 60";
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace qel::test

// Texts for people, chosen by number. Only models outside the core mode use them.
#pragma once

#include <string_view>

namespace qel {

/// In the order of their numbers, which are also those of the country string libraries.
enum class Resource : int {
    WallWithoutOrientation = 11,
    ConductanceTooHigh = 21,
    HeatLayerMaterial = 22,
    InvalidOrientation = 23,
    AirBalanceFailed = 52,
    CalculationFailed = 53,
    NoAgreement = 196,
    ClimateNotOpened = 468,
};

/// The library's own wording, with "%s" or "%d" in the places of its arguments.
std::string_view BuiltInText(Resource resource);

}  // namespace qel

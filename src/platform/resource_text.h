// Texts for people, chosen by number. Only models outside the core mode use them.
#pragma once

#include <string_view>

namespace qel {

/// In the order of their numbers, which are also those of the country string libraries.
enum class Resource : int {
    Internal = 2,
    South = 3,
    West = 4,
    North = 5,
    East = 6,
    Roof = 7,
    Floor = 8,
    GivenTemperature = 9,
    GivenTemperatureInside = 10,
    WallWithoutOrientation = 11,
    BasementWall0To1m = 12,
    BasementWall1To2m = 13,
    BasementWallBelow2m = 14,
    Slab0To1m = 15,
    Slab1To6m = 16,
    SlabBeyond6m = 17,
    BasementFloor0To6m = 18,
    BasementFloorBeyond6m = 19,
    ConductanceTooHigh = 21,
    HeatLayerMaterial = 22,
    InvalidOrientation = 23,
    AirBalanceFailed = 52,
    CalculationFailed = 53,
    OutdoorTemperature = 163,
    NeighbourZone = 165,
    Metal = 170,
    NoAgreement = 196,
    SouthWest = 399,
    NorthWest = 400,
    NorthEast = 401,
    SouthEast = 402,
    ProjectNotWritten = 421,
    ProjectNotOpened = 423,
    NotAProjectFile = 424,
    ProjectTooNew = 425,
    NormFileNotOpened = 442,
    FaultyFormFactors = 460,
    ClimateNotOpened = 468,
    Gypsum = 541,
    Concrete = 552,
    ExpandedPlastic = 553,
    ExpandedClay = 554,
    AeratedConcrete = 555,
    MineralWool = 556,
    NaturalStone = 557,
    Plaster = 558,
    Brick = 559,
    Wood = 560,
    OtherMaterial = 561,
    ClimateMissing = 658,
    ReportValue50 = 730,
    ReportValue51 = 739,
    Monday = 806,
    Tuesday = 807,
    Wednesday = 808,
    Thursday = 809,
    Friday = 810,
    Saturday = 811,
    Sunday = 812,
    ReportValue1 = 1000,  ///< the names of values 2 to 49 follow it
};

/// The library's own wording, with "%s" or "%d" in the places of its arguments.
std::string_view BuiltInText(Resource resource);

}  // namespace qel

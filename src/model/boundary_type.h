#pragma once

namespace qel {

/// What lies on the far side of a placed building part.
enum class BoundaryType : int {
    SouthEast = -4,
    NorthEast = -3,
    NorthWest = -2,
    SouthWest = -1,
    Unknown = 0,
    South = 1,
    West = 2,
    North = 3,
    East = 4,
    Roof = 5,
    Floor = 6,  ///< over outdoor air
    Internal = 7,
    GivenTemperature = 8,
    GivenTemperatureInside = 9,  ///< not part of the climate shell
    BasementWall0To1m = 10,
    BasementWall1To2m = 11,
    BasementWallBelow2m = 12,
    Slab0To1m = 13,  ///< by distance from the edge
    Slab1To6m = 14,
    SlabBeyond6m = 15,
    BasementFloor0To6m = 16,
    BasementFloorBeyond6m = 17,
    OutdoorTemperature = 18,  ///< outdoor air without sun and sky; not part of the climate shell
    FirstNeighbour = 20,      ///< this and every higher value: a zone of the same coupled run
};

constexpr bool IsFacade(BoundaryType type) {
    return type >= BoundaryType::SouthEast && type <= BoundaryType::East && type != BoundaryType::Unknown;
}

/// Whether the far side is outdoor air with sun and sky.
constexpr bool FacesOpenAir(BoundaryType type) {
    return IsFacade(type) || type == BoundaryType::Roof || type == BoundaryType::Floor;
}

constexpr bool IsGround(BoundaryType type) {
    return type >= BoundaryType::BasementWall0To1m && type <= BoundaryType::BasementFloorBeyond6m;
}

constexpr bool HasGivenTemperature(BoundaryType type) {
    return type == BoundaryType::GivenTemperature || type == BoundaryType::GivenTemperatureInside;
}

constexpr bool IsNeighbour(BoundaryType type) {
    return type >= BoundaryType::FirstNeighbour;
}

constexpr BoundaryType NeighbourBoundary(int zone) {
    return static_cast<BoundaryType>(static_cast<int>(BoundaryType::FirstNeighbour) + zone);
}

constexpr int NeighbourZone(BoundaryType type) {
    return static_cast<int>(type) - static_cast<int>(BoundaryType::FirstNeighbour);
}

}  // namespace qel

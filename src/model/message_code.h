#pragma once

namespace qel {

/// The codes of the messages file, in the order of their numbers. The comments name the arguments.
enum class MessageCode : int {
    MissingElement = 1,     ///< element
    UnexpectedElement = 2,  ///< element, "ZUT"
    FileFailed = 3,         ///< path
    InvalidOrientation = 4,
    ConductanceTooHigh = 5,
    TimeConstantTooShort = 6,
    EnvelopeResistanceNotPositive = 7,
    AirBalanceFailed = 8,
    CalculationFailed = 9,
    ClimateNotOpened = 10,
    PartNotCalculated = 11,         ///< construction
    UnknownShading = 12,            ///< shading, window, placement
    UnknownConstruction = 13,       ///< construction, placement
    WallAnd2DPartShareName = 14,    ///< construction
    WallAndWindowShareName = 15,    ///< construction
    WindowAnd2DPartShareName = 16,  ///< construction
    UnknownMaterial = 17,           ///< material, wall
    InvalidMaterial = 18,           ///< material, wall

    SetPointsReversed = 23,     ///< operating case
    UnknownOperatingCase = 24,  ///< operating case, weekday

    HeatedAreaNotPositive = 30,
    RotationOutOfRange = 31,

    HorizontalDeviceAngles = 33,  ///< shading
    RightDeviceAngles = 34,       ///< shading
    LeftDeviceAngles = 35,        ///< shading
    DeviceAngleOutOfRange = 36,   ///< shading

    WallWithoutLayers = 39,      ///< wall
    LayerWithoutThickness = 40,  ///< wall
    ShareWithoutHeatLayer = 41,  ///< placement, wall
    ClimateMissing = 42,         ///< climate
    CoolingTemperaturesReversed = 43,
    CoolingCopZero = 44,
    MaxRelativeHumidityZero = 45,

    NegativeArea = 47,    ///< placement
    LevelsReversed = 48,  ///< placement

    TankTemperaturesReversed = 50,
    ReferenceClimateMissing = 51,

    UnknownActivity = 65,

    UnknownSolarCollector = 68,

    FormFactorCount = 80,  ///< text

    MissingVersion = 83,      ///< kind of file
    WrongVersion = 84,        ///< kind of file
    NoThermalBlock = 85,      ///< "ZUT"
    NoBorder = 86,            ///< "ZUT"
    BorderWithoutBlock = 87,  ///< "ZUT", second block
    HeatCapacityTooLow = 88,

    ScheduleGapOrOverlap = 91,

    HeatLayerAtSurface = 105,  ///< material, wall
    SeveralHeatLayers = 106,   ///< wall

    ClimateYearsDiffer = 118,

    ClimateRevision = 121,
    ClimateHourOutOfOrder = 122,
    ClimateHourCount = 123,

    UnknownTriggerSchedule = 134,  ///< schedule, shading
    ScheduledDeviceAngles = 135,   ///< schedule, shading, device
    DuplicateThermalBlock = 136,   ///< "ZUT", block

    DirectAboveTotalTransmittance = 138,  ///< window or shading
    NoAgreement = 139,
    NoSystemBlock = 140,         ///< "ZUT"
    UnknownSystemBlock = 141,    ///< "ZUT", block
    DuplicateSystemBlock = 142,  ///< "ZUT", block

    UnknownBorderConstruction = 144,

    AirSharesAbove100 = 146,       ///< project path
    TemperaturesOutOfRange = 147,  ///< refrigerant
    SystemBlocksWithoutBorders = 148,
    FreeText = 149,  ///< text
    RoomTooHot = 150,
    RoomTooCold = 151,
    DayOutOfRange = 152,
    Airtight = 153,
};

/// The code that belongs to the number of a resource text; FreeText for a number that has none.
MessageCode MessageCodeFromErrorNumber(int number);

}  // namespace qel

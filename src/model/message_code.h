#pragma once

namespace qel {

/// The codes of the messages file, in the order of their numbers. The comments name the arguments, and
/// docs/messages.md explains each. The input check raises most of its codes through the Resource of the same name.
enum class MessageCode : int {
    MissingElement = 1,      ///< element
    UnexpectedElement = 2,   ///< element, "ZUT"
    FileFailed = 3,          ///< path
    InvalidOrientation = 4,  ///< orientation, or none
    ConductanceTooHigh = 5,

    AirBalanceFailed = 8,
    CalculationFailed = 9,
    ClimateNotOpened = 10,
    PartNotCalculated = 11,         ///< construction
    UnknownShading = 12,            ///< shading, window, placement
    UnknownConstruction = 13,       ///< construction, placement
    WallAnd2DPartShareName = 14,    ///< construction
    WallAndWindowShareName = 15,    ///< construction
    WindowAnd2DPartShareName = 16,  ///< construction
    UnknownMaterial = 17,           ///< material, and wall when the input check finds it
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

    NoOrientationTable = 53,
    NoHeatPumpType = 54,
    UnknownHeatPumpType = 55,  ///< type
    BuildingHeightNotPositive = 56,
    FloorAreaNotPositive = 57,

    NoZone = 59,
    NoBuildingPeriod = 60,
    NoStructure = 61,
    NoPlacement = 62,
    NotInCatalogue = 63,         ///< building part, ventilation type or heat exchanger
    UnknownActivityOrCase = 64,  ///< activity or operating case
    UnknownActivity = 65,        ///< activity
    MaterialsNotRead = 66,
    ShadingsNotRead = 67,
    UnknownSolarCollector = 68,

    WallNotRead = 70,    ///< building part
    WindowNotRead = 71,  ///< building part
    VentilationIncomplete = 72,
    EmptyPartLabel = 73,
    UnknownPartType = 74,  ///< building part
    EmptyPartName = 75,
    NoHeatLayerMaterial = 76,
    SpecialLayerNotRead = 77,
    UnknownCoolerType = 78,       ///< type
    OrientationWithoutCode = 79,  ///< orientation
    FormFactorCount = 80,         ///< text, or none

    UnknownWindDirection = 82,
    MissingVersion = 83,      ///< "version", or the kind of file
    WrongVersion = 84,        ///< the version expected or found, or the kind of file
    NoThermalBlock = 85,      ///< "ZUT"
    NoBorder = 86,            ///< "ZUT"
    BorderWithoutBlock = 87,  ///< "ZUT", second block
    HeatCapacityTooLow = 88,

    ScheduleGapOrOverlap = 91,
    UnknownHeater = 92,          ///< heater
    UnknownCooler = 93,          ///< cooler
    UnknownDistrictCooler = 94,  ///< district cooler
    UnknownCoolingMachine = 95,  ///< cooling machine
    MachineAndDistrictCooler = 96,
    UnknownSolarPanel = 97,  ///< panel

    UnknownTemperatureVentilation = 99,  ///< system
    UnknownVentilationUnit = 100,        ///< unit
    UnknownUsageUnit = 101,              ///< usage unit

    UnknownPeriod = 103,       ///< period
    InvalidPartSize = 104,     ///< placement
    HeatLayerAtSurface = 105,  ///< material, wall
    SeveralHeatLayers = 106,   ///< wall
    UnknownSoilType = 107,     ///< type
    NoHeaterChosen = 108,
    NoCoolerChosen = 109,
    NoUsageUnitChosen = 110,
    NegativePumpSpeed = 111,      ///< heat pump
    UnknownEnergySource = 112,    ///< heat pump
    UnknownRatingStandard = 113,  ///< heat pump
    UnknownHeatPumpMedia = 114,   ///< refrigerant
    UnknownControlSensor = 115,   ///< heater
    PumpSharesNot100 = 116,       ///< sum
    TargetUnfitForSource = 117,   ///< heat pump
    ClimateYearsDiffer = 118,

    UnknownDxMedia = 120,  ///< refrigerant
    ClimateRevision = 121,
    ClimateHourOutOfOrder = 122,
    ClimateHourCount = 123,
    PeriodWeekdayOutOfRange = 124,  ///< period
    PeriodWeekOutOfRange = 125,     ///< period, or legacy case
    PeriodHourOutOfRange = 126,     ///< period, or legacy case
    NoShadingState = 127,
    VentilationUnitWithoutState = 128,  ///< unit
    ShadingUnitWithoutState = 129,      ///< unit
    UsageUnitWithoutState = 130,        ///< unit
    PeriodReversed = 131,               ///< period
    TargetTooHigh = 132,                ///< heat pump
    TargetTooLow = 133,                 ///< heat pump
    UnknownTriggerSchedule = 134,       ///< schedule, shading
    ScheduledDeviceAngles = 135,        ///< schedule, shading, device
    DuplicateThermalBlock = 136,        ///< "ZUT", block

    DirectAboveTotalTransmittance = 138,  ///< window or shading
    NoAgreement = 139,
    NoSystemBlock = 140,          ///< "ZUT"
    UnknownSystemBlock = 141,     ///< "ZUT", block
    DuplicateSystemBlock = 142,   ///< "ZUT", block
    DuplicateConstruction = 143,  ///< construction
    UnknownBorderConstruction = 144,
    UnknownFuelHeater = 145,       ///< fuel heater
    AirSharesAbove100 = 146,       ///< project path
    TemperaturesOutOfRange = 147,  ///< refrigerant
    SystemBlocksWithoutBorders = 148,
    FreeText = 149,  ///< text, a bare name, or none
    RoomTooHot = 150,
    RoomTooCold = 151,
    DayOutOfRange = 152,
    Airtight = 153,
};

/// The code that belongs to the number of a resource text; FreeText for a number that has none.
MessageCode MessageCodeFromErrorNumber(int number);

}  // namespace qel

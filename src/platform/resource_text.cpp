/*
 * Finds the built-in wording for a numbered message or label by searching a constant table from
 * the top. BuiltInText hands back a view of the text with the places for its arguments still open,
 * so filling them, as Substitute does, is a separate step. Nothing here changes at run time, so
 * calls need no particular order. A number without a row gives an empty view.
 */
#include "platform/resource_text.h"

namespace qel {
namespace {

// A row ties its text to an enumerator and not to a position, so rows can be added or moved
// without shifting the text of another number.
struct Entry {
    Resource resource;
    // A view of a string literal, which lives as long as the program: returning it copies no
    // characters and leaves the caller nothing to free.
    std::string_view text;
};

// Arguments fill the places from left to right: in UnknownShading the first %s takes the shading,
// the second the window and the third where that window is. A rewording that changes this order
// needs the same change where the arguments are listed. The texts are plain ASCII, so their bytes
// are the same in UTF-8 and code page 1252. Three report values share one wording, so a text
// cannot be traced back to its number. HeatLayerMaterial is a name more than a message:
// TransferLayer writes the settings' text for that number into project files.
constexpr Entry kTexts[] = {
    {Resource::Internal, "INNER"},
    {Resource::South, "SOUTH"},
    {Resource::West, "WEST"},
    {Resource::North, "NORTH"},
    {Resource::East, "EAST"},
    {Resource::Roof, "ROOF"},
    {Resource::Floor, "FLOOR"},
    {Resource::GivenTemperature, "TEMP"},
    {Resource::GivenTemperatureInside, "TEMP_I"},
    {Resource::BasementWall0To1m, "BW 0-1 m"},
    {Resource::BasementWall1To2m, "BW 1-2 m"},
    {Resource::BasementWallBelow2m, "BW >2 m"},
    {Resource::Slab0To1m, "SOG 0-1 m"},
    {Resource::Slab1To6m, "SOG 1-6 m"},
    {Resource::SlabBeyond6m, "SOG >6 m"},
    {Resource::BasementFloor0To6m, "BF 0-6 m"},
    {Resource::BasementFloorBeyond6m, "BF >6 m"},
    {Resource::ConductanceTooHigh, "A building part conducts heat too well."},
    {Resource::HeatLayerMaterial, "*HEATLAYER*"},
    {Resource::InvalidOrientation, "A building part has an invalid orientation."},
    {Resource::AirBalanceFailed, "The air flows through the envelope could not be balanced."},
    {Resource::CalculationFailed, "The calculation of an hour failed."},
    {Resource::OutdoorTemperature, "OUTDOOR"},
    {Resource::NeighbourZone, "ZONE"},
    {Resource::Metal, "METAL"},
    {Resource::Airtight, "The building has no air leakage."},
    {Resource::NoAgreement, "The zones do not agree after %d rounds."},
    {Resource::SouthWest, "SOUTHWEST"},
    {Resource::NorthWest, "NORTHWEST"},
    {Resource::NorthEast, "NORTHEAST"},
    {Resource::SouthEast, "SOUTHEAST"},
    {Resource::ProjectNotWritten, "cannot be written."},
    {Resource::ProjectNotOpened, "The project file %s cannot be opened."},
    {Resource::NotAProjectFile, "The file is no project file, or is too old to be read."},
    {Resource::ProjectTooNew, "The project file was written by a newer version."},
    {Resource::NormFileNotOpened, "The norm file %s cannot be opened."},
    {Resource::FaultyFormFactors, "The catalogue of wind form factors has a line without two numbers."},
    {Resource::ClimateNotOpened, "The climate file cannot be opened."},
    {Resource::Gypsum, "GYPSUM"},
    {Resource::Concrete, "CONCRETE"},
    {Resource::ExpandedPlastic, "EXP.PLASTIC"},
    {Resource::ExpandedClay, "LECA"},
    {Resource::AeratedConcrete, "AER.CONCRETE"},
    {Resource::MineralWool, "MINERALWOOL"},
    {Resource::NaturalStone, "NATURALSTONE"},
    {Resource::Plaster, "PLASTER"},
    {Resource::Brick, "BRICK"},
    {Resource::Wood, "WOODMATERIAL"},
    {Resource::OtherMaterial, "OTHER"},
    {Resource::UnknownShading, "The shading %s of the window %s in %s is not in the catalogue."},
    {Resource::UnknownConstruction, "The construction %s of %s is not in the catalogue."},
    {Resource::WallAnd2DPartShareName, "%s names both a wall and a two-dimensional part."},
    {Resource::WallAndWindowShareName, "%s names both a wall and a window."},
    {Resource::WindowAnd2DPartShareName, "%s names both a window and a two-dimensional part."},
    {Resource::UnknownOperatingCase, "The operating case %s of %s is not in the catalogue."},
    {Resource::PartNotCalculated, "The heat flow of %s has not been worked out."},
    {Resource::HeatedAreaNotPositive, "The heated area must be above 0."},
    {Resource::RotationOutOfRange, "The building may be turned by at most 45 degrees."},
    {Resource::HorizontalDeviceAngles, "Shading %s: thorn must be below eth for the upper and the lower device."},
    {Resource::RightDeviceAngles, "Shading %s: thorn must be below eth for the right device."},
    {Resource::LeftDeviceAngles, "Shading %s: thorn must be below eth for the left device."},
    {Resource::WallWithoutLayers, "%s has no layers."},
    {Resource::LayerWithoutThickness, "%s has a layer without thickness."},
    {Resource::ShareWithoutHeatLayer, "%s has a share of the heating, but %s has no heat layer."},
    {Resource::ClimateMissing, "The climate %s cannot be read."},
    {Resource::UnknownMaterial, "The material %s of %s is not in the catalogue."},
    {Resource::InvalidMaterial, "The material %s of %s needs a conductivity, a density and a heat capacity above 0."},
    {Resource::SetPointsReversed, "Operating case %s: the lowest temperature must be below the highest."},
    {Resource::CoolingTemperaturesReversed, "Cooling machine: the low temperature must be below the high one."},
    {Resource::CoolingCopZero, "Cooling machine: the COP must not be 0."},
    {Resource::MaxRelativeHumidityZero, "Cooling: the highest relative humidity must not be 0."},
    {Resource::DeviceAngleOutOfRange, "Shading %s: eth and thorn must lie between 0 and 180 degrees."},
    {Resource::ReportValue50, "Report value"},
    {Resource::UnknownVentilationControl, "The ventilation unit %s has no control."},
    {Resource::ScheduleGapOrOverlap, "The operating periods overlap or leave a gap."},
    {Resource::ReportValue51, "Report value"},
    {Resource::InvalidDetailOrientation, "A two-dimensional part has the invalid orientation %s."},
    {Resource::UnknownHeatPump, "There is no heat-pump type %s."},
    {Resource::Monday, "Monday"},
    {Resource::Tuesday, "Tuesday"},
    {Resource::Wednesday, "Wednesday"},
    {Resource::Thursday, "Thursday"},
    {Resource::Friday, "Friday"},
    {Resource::Saturday, "Saturday"},
    {Resource::Sunday, "Sunday"},
    {Resource::LevelsReversed, "The lowest level of building part %d lies above its highest."},
    {Resource::DirectAboveTotalTransmittance, "%s: the direct transmittance is above the total."},
    {Resource::HeatPumpNotDesigned, "The rating point of the heat-pump type %s cannot be worked out."},
    {Resource::TiltOutOfRange, "Building part %d is tilted by more than 90 degrees."},
    {Resource::NegativeArea, "Building part %d has a negative area."},
    {Resource::DeviceEndOutOfRange, "Shading %s: theta and zeta must lie between -90 and 90 degrees."},
    {Resource::ReportValue1, "Report value"},
};

}  // namespace

// Returns the text of the first row that matches: South fails against Internal, matches the second
// row and gives "SOUTH". If a resource had two rows, the later one would never be reached.
std::string_view BuiltInText(Resource resource) {
    // The numbers have wide gaps, from 812 to 1000 for instance, so a number cannot serve as an
    // index into the table. The search does not rely on the order of the rows either.
    for (const Entry& entry : kTexts) {
        if (entry.resource == resource) return entry.text;
    }
    // Any int can be cast to Resource, so numbers without a row do arrive here.
    // WallWithoutOrientation, 11, and 1001, the name of report value 2, both give an empty view
    // and no error; a caller that needs words must check for that.
    return {};
}

}  // namespace qel

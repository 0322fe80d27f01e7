#include "platform/resource_text.h"

namespace qel {
namespace {

struct Entry {
    Resource resource;
    std::string_view text;
};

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
    {Resource::WallWithoutOrientation, "A wall has the invalid orientation %s."},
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
    {Resource::ClimateMissing, "The climate %s cannot be read."},
    {Resource::ReportValue50, "Report value"},
    {Resource::ReportValue51, "Report value"},
    {Resource::Monday, "Monday"},
    {Resource::Tuesday, "Tuesday"},
    {Resource::Wednesday, "Wednesday"},
    {Resource::Thursday, "Thursday"},
    {Resource::Friday, "Friday"},
    {Resource::Saturday, "Saturday"},
    {Resource::Sunday, "Sunday"},
    {Resource::ReportValue1, "Report value"},
};

}  // namespace

std::string_view BuiltInText(Resource resource) {
    for (const Entry& entry : kTexts) {
        if (entry.resource == resource) return entry.text;
    }
    return {};
}

}  // namespace qel

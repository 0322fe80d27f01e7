/*
 * Turns keywords from a project file into the program's own values by looking them up in two
 * constant tables, one for boundary types and one for material categories. Both go through LookUp,
 * which compares whole words and capitals exactly. The heat layer keyword has no table and is
 * compared directly.
 */
#include "projectfile/keywords.h"

#include <algorithm>
#include <array>

namespace qel {
namespace {

// The octal escapes are Ä (304), Ö (326) and Ø (330).

template <class Meaning>
struct Keywords {
    Meaning meaning;
    // Rows with fewer than three spellings leave the rest as empty texts, which LookUp must not
    // match.
    std::array<std::string_view, 3> spellings;
};

// An octal escape ends after three digits at most, so the letter after it stays a letter. A
// hexadecimal escape would go on: in "S\xD6DER" it would swallow D and E as well.
constexpr Keywords<BoundaryType> kBoundaries[] = {
    {BoundaryType::Internal, {"INNER", "INNE"}},
    {BoundaryType::South, {"S\326DER", "SOUTH", "SYD"}},
    {BoundaryType::SouthWest, {"SYDV\304ST", "SOUTHWEST", "SYDVEST"}},
    {BoundaryType::West, {"V\304STER", "WEST", "VEST"}},
    {BoundaryType::NorthWest, {"NORDV\304ST", "NORTHWEST", "NORDVEST"}},
    {BoundaryType::North, {"NORR", "NORTH", "NORD"}},
    {BoundaryType::NorthEast, {"NORDOST", "NORTHEAST", "NORD\330ST"}},
    {BoundaryType::East, {"\326STER", "EAST", "\330ST"}},
    {BoundaryType::SouthEast, {"SYDOST", "SOUTHEAST", "SYD\330ST"}},
    {BoundaryType::Roof, {"TAK", "ROOF"}},
    {BoundaryType::Floor, {"GOLV", "FLOOR"}},
    {BoundaryType::GivenTemperature, {"TEMP"}},
    {BoundaryType::GivenTemperatureInside, {"TEMP_I"}},
    {BoundaryType::BasementWall0To1m, {"KV 0-1 m", "BW 0-1 m"}},
    {BoundaryType::BasementWall1To2m, {"KV 1-2 m", "BW 1-2 m"}},
    {BoundaryType::BasementWallBelow2m, {"KV >2 m", "BW >2 m"}},
    {BoundaryType::Slab0To1m, {"PPM 0-1 m", "SOG 0-1 m", "GPG 0-1 m"}},
    {BoundaryType::Slab1To6m, {"PPM 1-6 m", "SOG 1-6 m", "GPG 1-6 m"}},
    {BoundaryType::SlabBeyond6m, {"PPM >6 m", "SOG >6 m", "GPG >6 m"}},
    {BoundaryType::BasementFloor0To6m, {"KG 0-6 m", "BF 0-6 m"}},
    {BoundaryType::BasementFloorBeyond6m, {"KG >6 m", "BF >6 m"}},
};

constexpr Keywords<Resource> kCategories[] = {
    {Resource::Concrete, {"BETONG", "CONCRETE"}},
    {Resource::ExpandedPlastic, {"CELLPLAST", "EXP.PLASTIC", "CELLEPLAST"}},
    {Resource::ExpandedClay, {"LECA"}},
    {Resource::AeratedConcrete, {"L\304TTBETONG", "AER.CONCRETE", "LETTBETONG"}},
    {Resource::MineralWool, {"MINERALULL", "MINERALWOOL"}},
    {Resource::NaturalStone, {"NATURSTEN", "NATURALSTONE"}},
    {Resource::Plaster, {"PUTS", "PLASTER", "PUSS"}},
    {Resource::Brick, {"TEGEL", "BRICK", "TEGL"}},
    {Resource::Wood, {"TR\304MATERIAL", "WOODMATERIAL", "TREMATERIALE"}},
    {Resource::OtherMaterial, {"\326VRIGT", "OTHER", "ANNET"}},
    {Resource::Gypsum, {"GIPS", "GYPSUM"}},
    {Resource::Metal, {"METALL", "METAL"}},
};

template <class Meaning, size_t Size>
std::optional<Meaning> LookUp(const Keywords<Meaning> (&table)[Size], std::string_view keyword) {
    // Without this an empty keyword would equal an unused spelling and give the first row,
    // Internal or Concrete.
    if (keyword.empty()) return std::nullopt;
    for (const auto& [meaning, spellings] : table) {
        if (std::ranges::find(spellings, keyword) != spellings.end()) return meaning;
    }
    return std::nullopt;
}

}  // namespace

BoundaryType BoundaryFromKeyword(std::string_view keyword) {
    // The comparison is exact: "SYD" gives South, while "syd" gives Unknown.
    return LookUp(kBoundaries, keyword).value_or(BoundaryType::Unknown);
}

std::optional<Resource> CategoryFromKeyword(std::string_view keyword) {
    // A word outside the table gives nothing, as there is no fallback here like Unknown for
    // boundaries.
    return LookUp(kCategories, keyword);
}

bool IsHeatLayerKeyword(std::string_view keyword) {
    return keyword == "*V\304RMESKIKT*" || keyword == "*HEATLAYER*";
}

}  // namespace qel

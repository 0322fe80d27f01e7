// The catalogues of wind form factors, refrigerants and hour sets, and the default words for the boundary types.
#include <algorithm>
#include <functional>
#include <span>

#include "model/project_model.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "projectfile/catalogue_folder.h"

namespace qel {
namespace {

// Opens the refrigerant and hour set catalogues; a file whose first line starts otherwise adds no
// records. The wind form factors are read without it.
constexpr std::string_view kSignature = "FILTYP1";

/// The lines of a catalogue. The first fault sticks, and from then on every line reads as empty.
class CatalogueLines {
public:
    explicit CatalogueLines(std::string_view text) : m_lines(text) {}

    bool Good() const { return m_good; }
    int LineNumber() const { return m_lineNumber; }
    // Can only turn m_good off, so a later condition that holds does not hide an earlier fault.
    void Require(bool condition) { m_good = m_good && condition; }

    std::string_view Line() {
        if (!m_good) return {};
        ++m_lineNumber;
        const auto line = m_lines.Next();
        Require(line.has_value());
        return line.value_or("");
    }

    std::string Name() { return std::string(Trim(Line())); }
    int Int() { return TextToInt(Line()); }
    double Number() { return TextToDouble(Line()); }

    /// A line of the refrigerant catalogue that holds one value, wherever its tabs are.
    std::string SingleValue() {
        std::string value = Name();
        std::erase(value, '\t');
        return value;
    }

    /// A line of tab-separated numbers, of which the first `count` are taken.
    void Row(std::span<double, kMaxAxisPoints> values, int count) {
        std::string_view rest = TrimRight(Line());
        for (int i = 0; i < count && m_good; ++i) {
            Require(!rest.empty());
            const std::string_view field = rest.substr(0, rest.find('\t'));
            values[i] = TextToDouble(field);
            // Skips the field and its tab. The last field has no tab after it, so the step is
            // capped: "5\t7" loses two characters, then only the one that is left.
            rest.remove_prefix(std::min(field.size() + 1, rest.size()));
        }
    }

private:
    LineReader m_lines;
    int m_lineNumber = 0;
    bool m_good = true;
};

/// Appends up to `count` records. False when an unfinished one has been dropped.
template <class Record>
bool ReadRecords(CatalogueLines& lines, int count, std::vector<Record>& records, Record (*read)(CatalogueLines&)) {
    for (int i = 0; i < count; ++i) {
        Record record = read(lines);
        // The complete records before the fault stay in `records`; the callers report the fault
        // but do not take them out again.
        if (!lines.Good()) return false;
        records.push_back(std::move(record));
    }
    return true;
}

std::string ErrorAtLine(std::string_view fileName, const CatalogueLines& lines) {
    return Substitute("Error in file: %s, line %d", {std::string(fileName), FormatInt(lines.LineNumber())});
}

TemperatureAxis ReadAxis(CatalogueLines& lines) {
    TemperatureAxis axis{.m_count = ParseInt(lines.SingleValue())};
    // A count outside the table's size must fail here, before Row: with m_good off its loop does
    // not run, so nothing is written past the array.
    lines.Require(axis.m_count >= 0 && axis.m_count <= kMaxAxisPoints);
    lines.Row(axis.m_temperatures, axis.m_count);
    return axis;
}

// Needs both axes of the refrigerant, since they give the tables their shape: 3 evaporation and 4
// condenser temperatures make 3 lines of 4 numbers in each of the four tables, 12 lines in all.
CColdmediadata2 ReadRating(CatalogueLines& lines, const CColdmediadata1& refrigerant) {
    CColdmediadata2 rating{.m_rating = TextToDouble(lines.SingleValue())};
    for (PerformanceTable* table :
         {&rating.m_condenserQ, &rating.m_compressorQ, &rating.m_hotGasT, &rating.m_hotGasQ}) {
        for (int row = 0; row < refrigerant.m_evaporationAxis.m_count; ++row) {
            lines.Row((*table)[row], refrigerant.m_condenserAxis.m_count);
        }
    }
    return rating;
}

// Each read takes the next line or lines, so the statements stand in the order of the file, and
// the axes come before the ratings that are measured by them.
CColdmediadata1 ReadRefrigerant(CatalogueLines& lines) {
    CColdmediadata1 refrigerant{.m_name = lines.SingleValue()};
    refrigerant.m_condenserAxis = ReadAxis(lines);
    refrigerant.m_evaporationAxis = ReadAxis(lines);
    refrigerant.m_efficiencyCount = ParseInt(lines.SingleValue());
    // Good() keeps a huge count in a damaged file from adding ratings long after the lines have
    // run out.
    for (int i = 0; i < refrigerant.m_efficiencyCount && lines.Good(); ++i) {
        refrigerant.m_ratings.push_back(ReadRating(lines, refrigerant));
    }
    std::ranges::stable_sort(refrigerant.m_ratings, {}, &CColdmediadata2::m_rating);
    return refrigerant;
}

/// The refrigerant that comes with an old project's heat pump is the only one whose tables no file gave.
bool IsBuiltIn(const CColdmediadata1& refrigerant) {
    // A refrigerant from the catalogue gets as many ratings as its m_efficiencyCount says, so a
    // count of 0 leaves it with none. Ratings together with a count of 0 set the built-in one
    // apart.
    return refrigerant.m_efficiencyCount == 0 && !refrigerant.m_ratings.empty();
}

// Takes nine lines, in the order of the file: the end hour comes before the start hour, and the
// last week before the first.
CDrifttidsData ReadPeriod(CatalogueLines& lines) {
    CDrifttidsData period;
    period.m_wholeYear = lines.Int() != 0;
    period.m_exhaustFlow = lines.Number();
    period.m_supplyFlow = lines.Number();
    period.m_endHour = lines.Int();
    period.m_lastWeek = lines.Int();
    period.m_startHour = lines.Int();
    period.m_firstWeek = lines.Int();
    period.m_caseName = lines.Name();
    period.m_tariffName = lines.Name();
    return period;
}

// For each day come two values and a count, then nine lines for each of that many periods. A day
// with 2 periods takes 3 + 18 = 21 lines.
CDriftData ReadHourSet(CatalogueLines& lines) {
    CDriftData hourSet{.m_name = lines.Name()};
    for (int day = 0; day < kDaysPerWeek; ++day) {
        hourSet.m_dayValueA[day] = lines.Int();
        hourSet.m_dayValueB[day] = lines.Int();
        const int periodCount = lines.Int();
        for (int i = 0; i < periodCount && lines.Good(); ++i) hourSet.m_days[day].push_back(ReadPeriod(lines));
    }
    return hourSet;
}

struct TypeWord {
    BoundaryType type;
    Resource word;
};

constexpr TypeWord kTypeWords[] = {
    {BoundaryType::SouthWest, Resource::SouthWest},
    {BoundaryType::South, Resource::South},
    {BoundaryType::NorthWest, Resource::NorthWest},
    {BoundaryType::West, Resource::West},
    {BoundaryType::North, Resource::North},
    {BoundaryType::NorthEast, Resource::NorthEast},
    {BoundaryType::East, Resource::East},
    {BoundaryType::SouthEast, Resource::SouthEast},
    {BoundaryType::Roof, Resource::Roof},
    {BoundaryType::Floor, Resource::Floor},
    {BoundaryType::Internal, Resource::Internal},
    {BoundaryType::GivenTemperature, Resource::GivenTemperature},
    {BoundaryType::GivenTemperatureInside, Resource::GivenTemperatureInside},
    {BoundaryType::BasementWall0To1m, Resource::BasementWall0To1m},
    {BoundaryType::BasementWall1To2m, Resource::BasementWall1To2m},
    {BoundaryType::BasementWallBelow2m, Resource::BasementWallBelow2m},
    {BoundaryType::Slab0To1m, Resource::Slab0To1m},
    {BoundaryType::Slab1To6m, Resource::Slab1To6m},
    {BoundaryType::SlabBeyond6m, Resource::SlabBeyond6m},
    {BoundaryType::BasementFloor0To6m, Resource::BasementFloor0To6m},
    {BoundaryType::BasementFloorBeyond6m, Resource::BasementFloorBeyond6m},
    {BoundaryType::OutdoorTemperature, Resource::OutdoorTemperature},
};

/// The type table has words for this many neighbouring zones.
constexpr int kNamedNeighbours = 20;

}  // namespace

void CQEL02Data::ReadWindFormFactors() {
    const FileContents file = ReadCatalogueFile(m_catalogFolder, "VindFormfakt.qld");
    if (!file) return;
    // Cleared only once the file has been read, so a missing catalogue leaves the earlier factors
    // in place.
    m_windFormFactors.clear();

    CatalogueLines lines(file.bytes);
    for (int left = ParseInt(lines.Line()); left > 0; --left) {
        std::string_view line = lines.Line();
        const auto angle = TakeDouble(line);
        const auto factor = TakeDouble(line);
        // A file with fewer lines than its count ends up here too, since Line() then gives an
        // empty text.
        if (!angle || !factor) {
            FailWithText(ResourceText(Resource::FaultyFormFactors));
            return;
        }
        m_windFormFactors.push_back({.m_angle = *angle, .m_factor = *factor});
    }
}

void CQEL02Data::ReadColdMediaCatalogue() {
    constexpr std::string_view kFileName = "Coldmedia_ver3.qld";
    const FileContents file = ReadCatalogueFile(m_catalogFolder, kFileName);
    if (!file) return;
    // The refrigerants of an earlier read make way, but the built-in one belongs to the project
    // and stays, ahead of those from the file.
    std::erase_if(m_refrigerants, std::not_fn(IsBuiltIn));

    CatalogueLines lines(file.bytes);
    if (!lines.Line().starts_with(kSignature)) return;
    const int count = ParseInt(lines.SingleValue());
    if (!ReadRecords(lines, count, m_refrigerants, ReadRefrigerant)) FailWithText(ErrorAtLine(kFileName, lines));
}

void CQEL02Data::ReadHourSetCatalogue() {
    const CountryNames country = CoreSettings().GetCountryNames().value_or(CountryNames{});
    const std::string fileName = "HourSet" + std::string(country.fileSuffix) + ".qld";
    const FileContents file = ReadCatalogueFile(m_catalogFolder, fileName);
    if (!file) return;
    m_hourSets.clear();

    CatalogueLines lines(file.bytes);
    const std::string_view firstLine = lines.Line();
    if (!firstLine.starts_with(kSignature)) return;
    // The count stands on the same line as the signature: it is what follows the seven characters
    // of "FILTYP1". The refrigerant catalogue has its count on a line of its own.
    const int count = ParseInt(firstLine.substr(kSignature.size()));
    if (!ReadRecords(lines, count, m_hourSets, ReadHourSet)) FailWithText(ErrorAtLine(fileName, lines));
}

void CQEL02Data::CreateDefaultFormFactors() {
    m_typeTable.clear();
    for (const auto& [type, word] : kTypeWords) {
        m_typeTable.push_back({.m_name = ResourceText(word), .m_typeId = static_cast<int>(type)});
    }
    std::string text = ResourceText(Resource::NeighbourZone);
    for (int zone = 0; zone < kNamedNeighbours; ++zone) {
        // Zones count from 0 but are shown from 1: zone 0 gets the neighbour word and " 1".
        m_typeTable.push_back(
            {.m_name = text + " " + FormatInt(zone + 1), .m_typeId = static_cast<int>(NeighbourBoundary(zone))});
    }
    LoadResourceText(Resource::HeatLayerMaterial, m_heatLayerMaterialName);
    for (int day = 0; day < kDaysPerWeek; ++day) {
        // Needs the weekdays' resources to be numbered consecutively from Monday. `text` may be
        // overwritten, as the neighbour word is no longer needed.
        LoadResourceText(Resource::Monday + day, text);
        m_weekdayNames.push_back(text);
    }
}

}  // namespace qel

// Finding a project's climate, by its name, among the files of the catalogue folder.
#include <algorithm>
#include <memory>

#include "model/project_model.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "projectfile/catalogue_folder.h"
#include "projectfile/column_climate.h"
#include "projectfile/kli_file.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

/// A whole year, kept apart from the model until it is known to be whole.
struct FoundClimate : Climate {
    // Stays false for a ".kli" year, as that format has no wind directions; ReadClimateByName then
    // has the model use a fixed one.
    bool hasWindDirections = false;
};

/// Of a text in code page 1252, so that "Malmö" finds "MALMÖ".
std::string ToUpper(std::string_view text) {
    constexpr int kCaseDistance = 'a' - 'A';
    constexpr unsigned char kFirstAccented = 0xE0, kLastAccented = 0xFE, kDivisionSign = 0xF7;
    std::string upper(text);
    for (char& letter : upper) {
        const auto code = static_cast<unsigned char>(letter);
        // The letters from 0xE0 to 0xFE lie 32 above their capitals: ö, 0xF6, becomes Ö, 0xD6. The
        // division sign 0xF7 sits among them and would turn into the multiplication sign.
        const bool accented = code >= kFirstAccented && code <= kLastAccented && code != kDivisionSign;
        if (accented || (code >= 'a' && code <= 'z')) letter = static_cast<char>(code - kCaseDistance);
    }
    return upper;
}

bool IsWanted(const Climate& model, std::string_view name) {
    return NamesEqual(ToUpper(name), ToUpper(model.m_climateName));
}

std::string ErrorInFile(const fs::path& file, std::string_view fault) {
    return "Error in file: " + file.string() + "\n" + std::string(fault);
}

// A file that cannot be read leaves a message, but the searches pass on to the next file.
FileContents ReadCandidate(ErrorList& errors, const fs::path& file) {
    FileContents contents = ReadFile(file.native());
    if (!contents) errors.AddMessage(errors.ResourceText(Resource::ClimateMissing, {file.stem().string()}));
    return contents;
}

std::unique_ptr<FoundClimate> SearchKliFiles(CQEL02Data& model, std::string_view fileStem) {
    for (const fs::path& file : CatalogueFiles(model.m_catalogFolder, ".kli")) {
        // Compared before the file is opened, so files of another stem cost no reading and give no
        // messages.
        if (!fileStem.empty() && !EqualsIgnoringCase(file.stem().native(), fileStem)) continue;
        const FileContents contents = ReadCandidate(model, file);
        if (!contents || !IsWanted(model, KliName(contents.bytes)) || !IsKnownKliVersion(contents.bytes)) continue;

        // A new year for each file, so hours from one that broke off half way do not mix with the
        // next.
        auto year = std::make_unique<FoundClimate>();
        year->m_climateName = ToUpper(Trim(model.m_climateName));
        if (ReadKliYear(contents.bytes, *year)) return year;
        model.AddMessage(ErrorInFile(file, "Climate data is missing \n"));
    }
    return nullptr;
}

// `lines` must stand where ReadClimateHeader left it: the titles and then the hours are read on
// from there.
std::unique_ptr<FoundClimate> ReadMatchingFile(CQEL02Data& model, const fs::path& file, const ClimateHeader& header,
                                               LineReader& lines) {
    if (!header.latitude) {
        model.AddMessage(ErrorInFile(file, "Latitude: is missing \n"));
        return nullptr;
    }
    const auto columns = ReadColumnTitles(lines);
    if (!columns) {
        model.AddMessage("Error: Header missing in : " + file.string() + "\n");
        return nullptr;
    }
    auto year = std::make_unique<FoundClimate>();
    year->m_climateName = ToUpper(model.m_climateName);
    year->m_latitude = *header.latitude;
    // Set before ReadClimateHours, which takes from `year` how many hours to read.
    year->m_leapYear = columns->leapYear;
    year->hasWindDirections = columns->windDirection.has_value();
    const int hours = ReadClimateHours(lines, header, *columns, *year);
    // A file that stops early gives no climate at all, even if 8759 of 8760 hours were good.
    if (hours == year->HoursInYear()) return year;
    model.AddMessage("Only " + FormatInt(hours) + " lines with climate data");
    return nullptr;
}

/// The search ends at the first file of the right name, usable or not.
std::unique_ptr<FoundClimate> SearchColumnFiles(CQEL02Data& model) {
    const std::vector<fs::path> files = CatalogueFiles(model.m_catalogFolder, ".QELCLIMATE");
    for (const fs::path& file : files) {
        const FileContents contents = ReadCandidate(model, file);
        if (!contents) continue;
        LineReader lines(contents.bytes);
        const ClimateHeader header = ReadClimateHeader(lines);
        if (header.name && IsWanted(model, *header.name)) return ReadMatchingFile(model, file, header, lines);
        // `file` refers to an element of `files`, so the addresses tell whether it is the last
        // one, for which this message is left out.
        if (!header.name && !header.latitude && &file != &files.back()) {
            model.AddMessage(ErrorInFile(file, "Latitude: not found\nDescriptionID: not found\n"));
        }
    }
    model.AddMessage(ToUpper(model.m_climateName) + " not found \n");
    return nullptr;
}

/// The model's climate changes only when a whole year was found. A `fileStem` narrows the search among ".kli" files.
bool ReadClimateByName(CQEL02Data& model, std::string_view fileStem) {
    std::unique_ptr<FoundClimate> year = SearchKliFiles(model, fileStem);
    if (!year) year = SearchColumnFiles(model);
    if (!year) return false;

    // The assignment below replaces the whole Climate part, so what belongs to the project and not
    // to the file is carried over first.
    year->m_firstWeekday = model.m_firstWeekday;
    year->m_scheduleYear = model.m_scheduleYear;
    year->m_climateLoaded = true;
    // Derived before the copy, so the model gets these values along with the hours.
    year->DeriveClimateValues();
    static_cast<Climate&>(model) = *year;
    if (!year->hasWindDirections) model.m_useFixedWindDirection = true;
    return true;
}

}  // namespace

// Outside core mode `path` is the stem of a ".kli" file, or empty to search all of them, and
// failure leaves the model's climate as it was. In core mode it is the path of the file to read,
// and failure clears m_climateLoaded.
bool CQEL02Data::ReadClimate(std::string_view path) {
    if (!IsCoreMode()) return ReadClimateByName(*this, path);
    m_climateLoaded = ReadClimateFile(path);
    DeriveClimateValues();
    return m_climateLoaded;
}

bool CQEL02Data::HasReferenceClimate() const {
    return std::ranges::any_of(CatalogueFiles(m_catalogFolder, ".kli"), [](const fs::path& file) {
        // The name is a view into the text of the file just read, which lasts until the comparison
        // is done.
        return NamesEqual(KliName(ReadFile(file.native()).bytes), "REF_NS3031");
    });
}

}  // namespace qel

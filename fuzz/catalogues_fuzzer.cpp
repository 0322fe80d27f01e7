// The files of the catalogue folder, through one day of a house that is loaded with them.
#include "buildings.h"
#include "contract.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "projectfile/climate_files.h"
#include "target.h"

namespace qel::fuzz {
namespace {

constexpr const char* kClimateName = "Synthetic Nordic year";

// Writes the first `count` values, each with six decimals and a tab after it, so 0.5 becomes
// "0.500000".
std::string Row(const std::array<double, kMaxAxisPoints>& values, int count) {
    std::string row;
    for (int i = 0; i < count; ++i) row += std::to_string(values[i]) + "\t";
    return row + "\n";
}

std::string RefrigerantCatalogue(const CColdmediadata1& media) {
    std::string text = "FILTYP1\n1\n" + media.m_name + "\n";
    for (const TemperatureAxis& axis : {media.m_condenserAxis, media.m_evaporationAxis}) {
        text += FormatInt(axis.m_count) + "\n" + Row(axis.m_temperatures, axis.m_count);
    }
    text += std::to_string(media.m_ratings.size()) + "\n";
    for (const CColdmediadata2& rating : media.m_ratings) {
        text += std::to_string(rating.m_rating) + "\n";
        for (const auto& table : {rating.m_condenserQ, rating.m_compressorQ, rating.m_hotGasT, rating.m_hotGasQ}) {
            // Each table has a row per evaporation temperature and a column per condenser
            // temperature. With 3 and 5 of them, a rating takes four tables of 3 rows, each with 5
            // numbers.
            for (int row = 0; row < media.m_evaporationAxis.m_count; ++row) {
                text += Row(table[row], media.m_condenserAxis.m_count);
            }
        }
    }
    return text;
}

std::string HourSetCatalogue(const std::vector<CDriftData>& hourSets) {
    std::string text = "FILTYP1 " + std::to_string(hourSets.size()) + "\n";
    for (const CDriftData& hourSet : hourSets) {
        text += hourSet.m_name + "\n";
        for (const auto& periods : hourSet.m_days) {
            text += "0\n0\n" + std::to_string(periods.size()) + "\n";
            for (const CDrifttidsData& p : periods) {
                text += p.m_wholeYear ? "1\n" : "0\n";
                for (const double flow : {p.m_exhaustFlow, p.m_supplyFlow}) text += std::to_string(flow) + "\n";
                // The numbers carry no labels, so their order alone tells them apart: end hour and
                // last week stand before start hour and first week.
                for (const int i : {p.m_endHour, p.m_lastWeek, p.m_startHour, p.m_firstWeek})
                    text += FormatInt(i) + "\n";
                text += p.m_caseName + "\n" + p.m_tariffName + "\n";
            }
        }
    }
    return text;
}

std::string NormFile(const CQEL02Data& model) {
    std::string text;
    // One line is written for each element of the three vectors, so the last three values land
    // behind them whatever the sizes are.
    const size_t unused = model.m_normValues1.size() + model.m_normValues2.size() + model.m_normValues3.size();
    for (size_t i = 0; i < unused; ++i) text += "1\n";
    return text + "14\n30\n3\n";
}

// One object serves the whole process, so Run refills the folder and takes a new model for each
// input. The members initialise each other and depend on their order: m_scratch before m_house,
// and each year before the abbreviation cut from it.
class CataloguesTarget : public Target {
public:
    CataloguesTarget() {
        // The house asks for the climate by this name, which both climate seeds carry.
        m_house->m_climateName = "Testby";
        Require(m_house->WriteProjectFile(m_scratch.Path() + "/a.qel"), "a model can be written");
        m_packed = ReadFile(m_scratch.Path() + "/a.qel").bytes;
    }

    std::vector<std::string> Seeds() override {
        Files common{{"Ql_norm.std", NormFile(*m_house)},
                     {"VindFormfakt.qld", "6\n0 0.7\n45 0.5\n90 -0.6\n135 -0.5\n180 -0.5\n500 0\n"},
                     {"Coldmedia_ver3.qld", RefrigerantCatalogue(m_house->m_refrigerants.front())},
                     {"HourSet.qld", HourSetCatalogue(m_house->m_hourSets)}};
        Files withKli = common, withColumns = common;
        withKli["a.kli"] = m_laterKliDays.Shorten(m_kliYear);
        // Shorten puts the mark in place of the meaning, so here the climate's own name gives way
        // to the one that the house asks for.
        withColumns["a.QELCLIMATE"] = Abbreviation{"Testby", kClimateName}.Shorten(m_laterDays.Shorten(m_year));
        return {Pack(common), Pack(withKli), Pack(withColumns)};
    }

    void Mutate(std::string& input, Random& random) override {
        Files files = Unpack(input);
        // Now and then the packed input is changed as raw bytes, which can also hit file names and
        // separators. This is the way out too when nothing could be unpacked and there is no file
        // to pick.
        if (files.empty() || random.OneIn(50)) return MutateBytes(input);
        MutateText(random.Pick(files).second, random);
        input = Pack(files);
    }

    void Run(const std::string& input) override {
        Files files = Unpack(m_laterDays.Expand(m_laterKliDays.Expand(input)));
        // Set after unpacking, so that a file of this name in the input cannot take the place of
        // the packed house.
        files["a.qel"] = m_packed;
        m_scratch.Fill(files);
        const auto model = NewModel(m_scratch);
        if (!model->LoadProject(m_scratch.Path() + "/a.qel")) {
            // Damaged files may make the load fail, but not without an error text.
            return Require(!model->m_errorText.empty(), "a failed load says why");
        }
        model->CreateDefaultFormFactors();
        model->ReadWindFormFactors();
        model->ReadColdMediaCatalogue();
        model->ReadHourSetCatalogue();
        model->HasReferenceClimate();
        // Checked before CheckCalculation, which begins by clearing the error records. The
        // calculation follows even when no climate was found.
        Require(model->ReadClimate("") || !model->m_errorRecords.empty(), "a failed climate search has a record");
        // Day 1 is the day whose hours stay in the input as text, where mutations reach them.
        CheckCalculation(m_scratch, *model, 1);
    }

private:
    Scratch m_scratch;
    std::unique_ptr<CQEL02Data> m_house = ReadProject(m_scratch, CurrentProjects().front());
    std::string m_packed;
    std::string m_year = SourceFile("examples/climate/nordic.txt");
    std::string m_kliYear = test::KliText(3, "Testby");
    // Hour 25 opens the second day, so the mark stands for the rest of the file from there, and
    // the first 24 hours remain. substr throws if no such line exists.
    Abbreviation m_laterDays{"@", m_year.substr(m_year.find("\n25\t"))};
    Abbreviation m_laterKliDays{"#", m_kliYear.substr(m_kliYear.find("\r\n2 "))};
};

}  // namespace

std::unique_ptr<Target> MakeTarget() {
    return std::make_unique<CataloguesTarget>();
}

}  // namespace qel::fuzz

// Numbers of the examples are made absurd, one at a time. The run must succeed with finite results or fail with a
// message. The suite takes one number of each kind over one day; docs/safety.md tells how to take them all over a year.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/text.h"
#include "support/coupled_files.h"

namespace qel::test {
namespace {

namespace fs = std::filesystem;
using testing::Combine;
using testing::Values;
using testing::ValuesIn;

// Lies outside the example's folder, so listing that folder does not find it and FindNumbers adds
// it by itself.
constexpr const char* kClimate = "../climate/nordic.txt";

/// The cheapest first, since a kind of number is taken from the first that has it.
constexpr const char* kExamples[] = {
    "house", "office", "heat-pump-house", "legacy-house", "../tests/support/equipped-house", "apartment-block"};

/// A Monday in April, which needs both heating and cooling.
constexpr const char* kOneDay = R"(<options first_day="106" last_day="106" max_iterations="20"/>)";

// A place in the text of a file. It holds only for the text that was searched, so a file must be
// changed back before the next number is tried.
struct Number {
    std::string file;
    std::string kind;  ///< element/@attribute
    size_t offset, length;
};

void FindXmlNumbers(const std::string& file, std::string_view text, std::vector<Number>& numbers) {
    // Starts after the XML declaration, whose version is no input. Without a declaration `find`
    // gives npos, and npos + 1 wraps to 0, so the search covers the whole text.
    for (size_t equals = text.find("?>"); (equals = text.find("=\"", equals + 1)) != std::string_view::npos;) {
        const std::string_view value = text.substr(equals + 2, text.find('"', equals + 2) - equals - 2);
        if (value.empty() || value.find_first_not_of("0123456789-.,") != std::string_view::npos) continue;
        // The nearest '<' and blank before the equals sign start the two names. For `<data
        // area="12.5"/>` the kind is data/@area, the offset points at the 1 and the length is 4.
        const size_t element = text.rfind('<', equals) + 1, attribute = text.rfind(' ', equals) + 1;
        std::string kind = std::string(text.substr(element, text.find(' ', element) - element)) + "/@" +
                           std::string(text.substr(attribute, equals - attribute));
        std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });  // the cells of a table are of one kind
        numbers.push_back({file, kind, equals + 2, value.size()});
    }
}

/// Those of the header, and of noon on the one day.
void FindClimateNumbers(std::string_view text, std::vector<Number>& numbers) {
    // `field` is a view into `text`, so the difference of the two pointers is its offset. `rest`
    // must therefore be a view into the same text.
    const auto take = [&](std::string_view& rest, const std::string& kind) {
        const std::string_view field = TakeField(rest, " \t\n");
        numbers.push_back({kClimate, kind, static_cast<size_t>(field.data() - text.data()), field.size()});
    };
    for (const std::string label : {" rev", "Latitude:"}) {
        std::string_view rest = text.substr(text.find(label) + label.size());
        take(rest, label);
    }
    // Day 106 begins after 105 * 24 = 2520 hours, so its twelfth hour is number 2532. The columns
    // are named in the order of the row.
    std::string_view noon = text.substr(text.find("\n2532\t"));
    for (const char* column : {"HoY", "DoY", "Date", "HoD", "T", "RH", "WS", "SR", "WD"}) take(noon, column);
}

// A sorted set, as a directory is listed in no fixed order. This keeps the choice of the first
// number of a kind the same in each run.
std::set<std::string> FileNames(const ProjectFiles& files) {
    std::set<std::string> names;
    for (const fs::path& file : fs::directory_iterator(files.Path())) names.insert(file.filename());
    return names;
}

std::vector<Number> FindNumbers(const ProjectFiles& files) {
    std::vector<Number> numbers;
    for (const std::string& file : FileNames(files)) FindXmlNumbers(file, files.Read(file), numbers);
    FindClimateNumbers(files.Read(kClimate), numbers);
    return numbers;
}

void ShortenRun(ProjectFiles& files) {
    std::string run = files.Read("run.xml");
    files.Write("run.xml", run.insert(run.find("<version "), kOneDay));  // the first `options` counts
}

/// These are read before the path of the messages file is known.
bool PrecedesTheLog(const Number& number) {
    return number.kind.ends_with("version/@value") || number.kind.ends_with("_day");
}

class AbsurdValues : public testing::TestWithParam<std::tuple<const char*, const char*>> {
protected:
    // Puts the value in the place of one number, runs, and restores the file. The output is
    // removed as well, since a result left over from one number would be mistaken for that of the
    // next.
    void Try(const Number& number) {
        const std::string original = files.Read(number.file);
        const auto line = 1 + std::count(original.begin(), original.begin() + number.offset, '\n');
        SCOPED_TRACE(number.file + ":" + std::to_string(line) + " " + number.kind);
        files.Write(number.file, std::string(original).replace(number.offset, number.length, value));

        const int code = files.Run();
        if (code == QEL_OK) {
            EXPECT_TRUE(files.Exists("result.xml"));
        } else {
            EXPECT_TRUE(code == QEL_RUN_FAILED || code == QEL_INPUT_REJECTED) << code;
            EXPECT_FALSE(files.Exists("result.xml"));
            // A messages file that does exist must state a cause, even for a number that is read
            // before its path.
            if (files.Exists("messages.xml") || !PrecedesTheLog(number)) ExpectACause();
        }
        CheckAndRemoveOutput();
        files.Write(number.file, original);
    }

    // The general message with the code is not enough, and a missing file counts as no records.
    void ExpectACause() const {
        const std::string records = files.Exists("messages.xml") ? Describe(files.Messages()) : "";
        EXPECT_FALSE(records.empty() || Contains(records, "The run failed with code")) << records;
    }

    void CheckAndRemoveOutput() const {
        for (const std::string& file : FileNames(files)) {
            // Whatever was not there at the start is output. The names were collected beforehand,
            // so removing files does not disturb the loop.
            if (inputs.contains(file)) continue;
            const std::string text = files.Read(file);
            // The closing quote limits the search to the end of an attribute's value, so words
            // that merely contain these letters pass. Message files may quote such a value.
            const bool finite = !Contains(text, "nan\"") && !Contains(text, "inf\"");
            EXPECT_TRUE(finite || file.ends_with("messages.xml")) << file;
            fs::remove(files.Path(file));
        }
    }

    // The order of the members matters: `files` needs `example`, and `inputs` must list the folder
    // before a run adds output to it.
    const std::string example = std::get<0>(GetParam()), value = std::get<1>(GetParam());
    ProjectFiles files{example};
    const std::set<std::string> inputs = FileNames(files);
};

TEST_P(AbsurdValues, OneOfEachKindForADay) {
    std::set<std::string> tried;
    // Kinds found in the examples before this one are left to their own tests. The comparison is
    // by text, and it ends the loop because the parameter comes from the same list.
    for (const char* const* earlier = kExamples; *earlier != example; ++earlier) {
        for (const Number& number : FindNumbers(ProjectFiles(*earlier))) tried.insert(number.kind);
    }
    // Has to come before FindNumbers, since the inserted options shift the offsets in run.xml and
    // are tried themselves.
    ShortenRun(files);
    // The unchanged example must succeed, or a later failure could not be put down to the number.
    ASSERT_EQ(files.Run(), QEL_OK);
    CheckAndRemoveOutput();
    for (const Number& number : FindNumbers(files)) {
        if (tried.insert(number.kind).second) Try(number);
    }
}

// "nan" and an empty text read as 0, so they are left to the long form.
INSTANTIATE_TEST_SUITE_P(Examples, AbsurdValues, Combine(ValuesIn(kExamples), Values("0", "-1", "1e308", "1e999")));

using AllAbsurdValues = AbsurdValues;

// GoogleTest skips names with this prefix unless disabled tests are asked for. Here the run is not
// shortened, and kinds are not singled out.
TEST_P(AllAbsurdValues, DISABLED_AllForAYear) {
    for (const Number& number : FindNumbers(files)) Try(number);
}

// The second name for the fixture gives these tests a suite of their own, which can take two more
// values than the short form.
INSTANTIATE_TEST_SUITE_P(Examples, AllAbsurdValues,
                         Combine(ValuesIn(kExamples), Values("0", "-1", "1e308", "1e999", "nan", "")));

TEST(NonFiniteResult, FailsTheRunAndIsNamed) {
    const struct {
        const char *element, *attribute, *value, *place;
    } cases[] = {
        {"//horizontal_angle", "west", "1e999", "horizontal_angle/@west"},    // as it is read
        {"//building", "area", "1e-320", "key_values/@inner_heat_capacity"},  // as it is calculated
    };
    for (const auto& [element, attribute, value, place] : cases) {
        // The message has to name the project at fault and the place of the number. The two logs
        // are joined, so it may stand in either, and no project may leave a result, not even the
        // intact one of a pair.
        const auto expectFailure = [&](ProjectFiles& files, const std::string& project, const std::string& log) {
            files.Set(project, element, attribute, value);
            EXPECT_EQ(files.Run(), QEL_RUN_FAILED);
            EXPECT_FALSE(files.Exists("result.xml") || files.Exists("b-result.xml"));
            EXPECT_THAT(Describe(files.Messages()) + Describe(files.Messages(log)),
                        testing::HasSubstr(project + " or its files leaves no finite number for " + place));
        };
        ProjectFiles alone;
        expectFailure(alone, "project.xml", "messages.xml");
        CoupledFiles coupled, separate;
        expectFailure(coupled, "b.xml", "b-messages.xml");
        // Without the connections and the common output, the two projects no longer run as a
        // coupled pair. The first then needs a log of its own, under the name that is read above.
        separate.Remove("run.xml", "//io | //thermal_block_connections");
        separate.Set("a.xml", "//io", "log", "messages.xml");
        expectFailure(separate, "b.xml", "b-messages.xml");
    }
}

}  // namespace
}  // namespace qel::test

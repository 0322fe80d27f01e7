// The climate file, through the first day of a building in it.
#include "buildings.h"
#include "contract.h"
#include "target.h"

namespace qel::fuzz {
namespace {

class ClimateTarget : public Target {
public:
    ClimateTarget() {
        // The projects name the climate outside their folder. Shorten changes that to a file
        // inside it, which Run supplies from the input.
        const Abbreviation climatePath{"climate.txt", "../climate/nordic.txt"};
        for (Files& files : m_projects) {
            files["project.xml"] = climatePath.Shorten(files["project.xml"]);
            files["run.xml"] = RunFileForDay(1);
        }
    }

    std::vector<std::string> Seeds() override {
        const std::string common = m_laterDays.Shorten(m_year);
        std::string leap = Abbreviation{"Leapyear:\tyes", "Leapyear:\tno"}.Shorten(common);
        // An ordinary year ends at hour 365 * 24 = 8760, so the leap year needs rows from 8761 on.
        // They follow the mark, and so come after the later days once it is expanded.
        for (int hour = 8761; hour <= kMaxHoursPerYear; ++hour)
            leap += std::to_string(hour) + "\t-\t-\t-\t0,5\t80\t3\t0\n";
        return {common, leap, Abbreviation{"rev 3.0", "rev 4.0"}.Shorten(common)};
    }

    void Mutate(std::string& input, Random& random) override { MutateText(input, random); }

    void Run(const std::string& input) override {
        // The input's hash chooses the building, so a saved input meets the same one when it is
        // run again.
        Files files = m_projects[std::hash<std::string>()(input) % m_projects.size()];
        files["climate.txt"] = m_laterDays.Expand(input);
        CheckRun(m_scratch, files);
    }

private:
    Scratch m_scratch;
    std::vector<Files> m_projects = CurrentProjects();
    std::string m_year = SourceFile("examples/climate/nordic.txt");
    Abbreviation m_laterDays{"@", m_year.substr(m_year.find("\n25\t"))};
};

}  // namespace

std::unique_ptr<Target> MakeTarget() {
    return std::make_unique<ClimateTarget>();
}

}  // namespace qel::fuzz

// The run file, and now and then one of its blocks, through coupled and uncoupled runs.
#include "xml_target.h"
#include "xmlinput/attributes.h"

namespace qel::fuzz {
namespace {

constexpr int kMostDays = 3;
constexpr int kMostRounds = 30;

Files WithOptions(Files files, const std::string& options) {
    std::string& run = files["run.xml"];
    run.insert(run.find("<io "), options);  // the first one counts
    return files;
}

std::vector<Files> Runs() {
    Files uncoupled = SourceFolder("tests/support/house");
    uncoupled["run.xml"] = RunFileForDay(1);
    const Files block = SourceFolder("examples/apartment-block");
    return {uncoupled, WithOptions(block, R"(<options first_day="20" last_day="20" max_iterations="5"/>)"),
            WithOptions(block, R"(<options first_day="200" last_day="200"/>)"),
            WithOptions(SourceFolder("tests/support/equipped-house"), R"(<options first_day="365" last_day="365"/>)")};
}

class RunFileTarget : public XmlTarget {
public:
    RunFileTarget() : XmlTarget(Runs()) {}

    void Run(const std::string& input) override {
        const Files files = Unpack(input);
        if (!AsksForALongRun(files)) CheckRun(m_scratch, files);
    }

private:
    std::string& FileToMutate(Files& files, Random& random) override {
        return random.OneIn(4) ? random.Pick(files).second : files["run.xml"];
    }

    /// A run file may rightly ask for a whole year and a million rounds, but that would only be slow.
    bool AsksForALongRun(const Files& files) const {
        m_scratch.Fill(files);
        CXmlFile xml;
        if (!xml.Load(m_scratch.Path() + "/run.xml") || !xml.FindElement("thermal_block_connections")) return false;
        const CXmlNode options = xml.FindElement("options");
        const double lastDay = options.GetAttribute("last_day").empty() ? 365 : ReadInteger(options, "last_day");
        const double days = lastDay - ReadInteger(options, "first_day");
        return (days > kMostDays && days <= kMaxDaysPerYear) || ReadInteger(options, "max_iterations") > kMostRounds;
    }
};

}  // namespace

std::unique_ptr<Target> MakeTarget() {
    return std::make_unique<RunFileTarget>();
}

}  // namespace qel::fuzz

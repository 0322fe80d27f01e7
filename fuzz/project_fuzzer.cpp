// The project, parts, systems and activities files, through the input check and one day's calculation.
#include "buildings.h"
#include "xml_target.h"

namespace qel::fuzz {
namespace {

class ProjectTarget : public XmlTarget {
public:
    ProjectTarget() : XmlTarget(CurrentProjects()) {}

private:
    /// Most of the values are in the systems file.
    std::string& FileToMutate(Files& files, Random& random) override {
        return random.OneIn(3) ? files["systems.xml"] : random.Pick(files).second;
    }
};

}  // namespace

std::unique_ptr<Target> MakeTarget() {
    return std::make_unique<ProjectTarget>();
}

}  // namespace qel::fuzz

// The packed project file in all its versions: read, written again, checked and calculated for one day.
#include <cmath>
#include <cstring>

#include "buildings.h"
#include "contract.h"
#include "platform/files.h"
#include "projectfile/archive.h"
#include "support/packed_layout.h"
#include "target.h"

namespace qel::fuzz {
namespace {

constexpr int kOlderVersions[] = {210, 305, 412, 502, 514, 527, 529, 533};

template <class Number>
Number NumberAt(const std::string& bytes, size_t offset) {
    Number number{};
    std::memcpy(&number, &bytes[offset], sizeof number);
    return number;
}

template <class Number>
void Put(std::string& bytes, size_t offset, Number number) {
    std::memcpy(&bytes[offset], &number, sizeof number);
}

/// Fields have no marks and no alignment, but one that is in use can be told by its value, and a field that is 0 by
/// its distance from that one. Needs room for one number.
template <class Number>
size_t FindField(const std::string& bytes, Random& random, Number smallest, Number largest) {
    const size_t places = bytes.size() - sizeof(Number) + 1;
    size_t offset = random.Below(places);
    for (int attempt = 0; attempt < 1000; ++attempt, offset = random.Below(places)) {
        const auto value = NumberAt<Number>(bytes, offset);
        if (value >= smallest && value <= largest) break;
    }
    return random.OneIn(2) ? offset : (offset + sizeof(Number) * random.Below(8)) % places;
}

void MutateDouble(std::string& bytes, Random& random) {
    const size_t offset = FindField(bytes, random, 1e-3, 1e6);
    Put(bytes, offset, MutateNumber(NumberAt<double>(bytes, offset), random));
}

void MutateInt(std::string& bytes, Random& random) {
    const size_t offset = FindField(bytes, random, 1, 250);
    const double value = MutateNumber(NumberAt<int>(bytes, offset), random);
    Put(bytes, offset, static_cast<int>(std::fmax(std::fmin(value, INT32_MAX), INT32_MIN)));
}

/// Takes a count one up or down, and repeats or drops as many bytes behind it as a record might have.
void ResizeList(std::string& bytes, Random& random) {
    const size_t offset = FindField(bytes, random, 1, 30);
    const size_t first = offset + sizeof(int);
    const size_t next = bytes.find(bytes.substr(first, sizeof(int)), first + 1);
    const std::string record = bytes.substr(first, random.OneIn(2) ? next - first : random.Below(200));
    const bool grow = random.OneIn(2);
    const auto count = NumberAt<unsigned>(bytes, offset);
    Put(bytes, offset, grow ? count + 1 : count - 1);
    grow ? bytes.insert(first, record) : bytes.erase(first, record.size());
}

class PackedFileTarget : public Target {
public:
    PackedFileTarget() {
        // The file ends with a schedule, the climate and a trailer. The first day of both stays open to mutation.
        constexpr size_t kHours = 8760, kLaterHours = kHours - kHoursPerDay, kHourBytes = 40, kTrailerBytes = 20;
        constexpr size_t kClimateBytes = sizeof(int) + sizeof(double) + kHours * kHourBytes;
        const auto laterHours = [](const std::string& bytes, size_t following) {
            return bytes.substr(bytes.size() - following - kLaterHours * kHourBytes, kLaterHours * kHourBytes);
        };
        const std::string bytes = Write(*m_reference);
        m_climate.meaning = laterHours(bytes, kTrailerBytes);
        m_schedule.meaning = laterHours(bytes, kTrailerBytes + kClimateBytes);
    }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        const auto add = [&](const std::string& bytes) {
            seeds.push_back(m_schedule.Shorten(m_climate.Shorten(bytes)));
        };
        for (const auto& projects : {CurrentProjects(), LegacyProjects()}) {
            for (const Files& project : projects) add(Write(*ReadProject(m_scratch, project)));
        }
        const auto house = ReadProject(m_scratch, LegacyProjects().back());
        for (const int version : kOlderVersions) {
            add(test::LayOut(*house, version).bytes);
            const auto numbered = NewModel(m_scratch);
            test::OldFileExtras old;
            test::NumberFields(*numbered, version, old, 0);
            static_cast<Climate&>(*numbered) = *house;
            add(test::LayOut(*numbered, version, old).bytes);
        }
        return seeds;
    }

    void Mutate(std::string& input, Random& random) override {
        if (input.size() < sizeof(double) || random.OneIn(10)) return MutateBytes(input);
        if (random.OneIn(10)) return ResizeList(input, random);
        do random.OneIn(3) ? MutateInt(input, random) : MutateDouble(input, random);
        while (!random.OneIn(3));
    }

    void Run(const std::string& input) override {
        m_scratch.Fill({{"a.qel", m_schedule.Expand(m_climate.Expand(input))}});
        const auto model = NewModel(m_scratch);
        if (!model->ReadProjectFile(m_scratch.Path() + "/a.qel")) {
            return Require(!model->m_errorRecords.empty(), "a failed read has a record");
        }
        // What the catalogue folder would give.
        model->CreateDefaultFormFactors();
        model->m_refrigerants.push_back(m_reference->m_refrigerants.front());
        if (model->m_windFormFactors.empty()) model->m_windFormFactors = m_reference->m_windFormFactors;
        if (model->m_loadedFileVersion < kFirstVersionWithClimate) static_cast<Climate&>(*model) = *m_reference;
        model->m_climateLoaded = true;

        CheckCalculation(m_scratch, *model, DayFor(input));
        if (DayFor(input) != 1) return;  // writing is slow, so only some inputs go on
        Write(*model);
        Require(NewModel(m_scratch)->ReadProjectFile(m_scratch.Path() + "/a.qel"), "what is written can be read");
    }

private:
    std::string Write(CQEL02Data& model) const {
        const std::string path = m_scratch.Path() + "/a.qel";
        Require(model.WriteProjectFile(path), "a model can be written");
        return ReadFile(path).bytes;
    }

    Scratch m_scratch;
    std::unique_ptr<CQEL02Data> m_reference = ReadProject(m_scratch, CurrentProjects().front());
    Abbreviation m_climate{"<climate>"}, m_schedule{"<schedule>"};
};

}  // namespace

std::unique_ptr<Target> MakeTarget() {
    return std::make_unique<PackedFileTarget>();
}

}  // namespace qel::fuzz

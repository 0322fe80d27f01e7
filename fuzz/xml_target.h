/*
 * Carries a project through the fuzzer as one string: Mutate unpacks it, changes one file and
 * packs it again, and Run unpacks it to calculate. Subclasses can choose the file or replace Run.
 */
#pragma once

#include <utility>

#include "contract.h"
#include "target.h"
#include "xml_mutator.h"

namespace qel::fuzz {

/// Mutates the XML files of a project, and calculates project.xml for one day.
class XmlTarget : public Target {
public:
    explicit XmlTarget(std::vector<Files> seeds) : m_seeds(std::move(seeds)), m_mutator(m_seeds) {}

    std::vector<std::string> Seeds() override {
        std::vector<std::string> inputs;
        for (const Files& files : m_seeds) inputs.push_back(Pack(files));
        return inputs;
    }

    void Mutate(std::string& input, Random& random) override {
        Files files = Unpack(input);
        // An input that unpacks to nothing starts over from a seed.
        if (files.empty()) files = random.Pick(m_seeds);
        m_mutator.Mutate(FileToMutate(files, random), random);
        input = Pack(files);
    }

    void Run(const std::string& input) override {
        Files files = Unpack(input);
        files["run.xml"] = RunFileForDay(DayFor(input));
        CheckRun(m_scratch, files);
    }

protected:
    virtual std::string& FileToMutate(Files& files, Random& random) { return random.Pick(files).second; }

    Scratch m_scratch;

private:
    // Must stay before m_mutator, which is built from it: the constructor's parameter has been
    // moved from by then.
    std::vector<Files> m_seeds;
    XmlMutator m_mutator;
};

}  // namespace qel::fuzz

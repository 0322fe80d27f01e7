// What a fuzzer supplies. driver.cpp connects it to libFuzzer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mutation.h"

namespace qel::fuzz {

class Target {
public:
    virtual ~Target() = default;

    /// Valid inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;

    virtual void Mutate(std::string& input, Random& random) = 0;

    /// Ends the process when the library breaks its contract. An exception does that too.
    virtual void Run(const std::string& input) = 0;
};

/// Each fuzzer defines this.
std::unique_ptr<Target> MakeTarget();

}  // namespace qel::fuzz

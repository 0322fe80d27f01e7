#pragma once

#include <string_view>

#include "support/project_files.h"

namespace qel::test {

/// What the period of a result file gained or took from storage but did not emit, as a share of its gains.
inline double ImbalanceShare(const ProjectFiles& files, std::string_view file = "result.xml") {
    const auto sum = [&files, file](std::initializer_list<const char*> attributes) {
        double total = 0;
        for (const char* attribute : attributes) total += files.Period(attribute, file);
        return total;
    };
    const double gained = sum({"solar", "heat_exchange", "process_person", "process_room", "electricity_supply",
                               "heating", "passive_heating", "added_latent_energy"});
    const double emitted =
        sum({"transmission", "infiltration", "ventilation", "hot_water", "cond_cooling", "passive_cooling"});
    return (gained + sum({"heat_storage", "latent_storage"}) - emitted) / gained;
}

}  // namespace qel::test

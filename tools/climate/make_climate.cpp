// Writes the climate year of the examples: make_climate examples/climate/nordic.txt
#include <cstdio>
#include <memory>

#include "climate/synthetic_climate.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_climate FILE\n", stderr);
        return 2;
    }
    const auto climate = std::make_unique<qel::Climate>();
    qel::synthetic::FillNordicYear(*climate);

    qel::OutputFile file(argv[1]);
    file.Write(qel::synthetic::ClimateFileText(*climate));
    // Close alone decides the exit status, so it has to follow the write: 0 when it succeeds, 1
    // with a message otherwise. Status 2 is kept for wrong usage.
    if (file.Close()) return 0;
    std::fprintf(stderr, "make_climate: cannot write %s\n", argv[1]);
    return 1;
}

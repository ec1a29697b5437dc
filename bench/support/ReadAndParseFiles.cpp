// The baseline process of the start-up benchmark: reads and parses each JSON file named on its
// command line with the JSON library alone. Exits 1 when a file is missing or is no JSON.
#include <string>
#include <vector>

#include "ParseWithTheLibrary.h"

int main(int argc, char** argv) {
    std::vector<std::string> files(argv + 1, argv + argc);
    std::optional<std::size_t> members = bench::ParseWithTheLibrary(files);
    return members && *members > 0 ? 0 : 1;
}

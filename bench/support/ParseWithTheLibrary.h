#pragma once
// The start-up benchmarks' baseline: reads and parses each JSON file with the JSON library alone,
// ordered as the game keeps a table's rows and columns in file order, and nothing else.
#include <cstddef>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// The top-level members of all the files together; nothing when a file is missing or is no JSON,
// so a baseline that measured nothing shows.
inline std::optional<std::size_t> ParseWithTheLibrary(const std::vector<std::string>& files) {
    std::size_t members = 0;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (parsed.is_discarded()) return std::nullopt;
        members += parsed.size();
    }
    return members;
}

}  // namespace bench

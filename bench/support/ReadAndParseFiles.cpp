// The baseline process of the start-up benchmark: reads and parses each JSON file named on its
// command line, with the JSON library alone, and nothing else. Exits 1 when a file is missing or
// is no JSON, so a baseline that measured nothing shows.
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

int main(int argc, char** argv) {
    std::size_t members = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) return 1;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Ordered, as the game keeps a table's rows and columns in file order.
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (parsed.is_discarded()) return 1;
        members += parsed.size();
    }
    return members > 0 ? 0 : 1;
}

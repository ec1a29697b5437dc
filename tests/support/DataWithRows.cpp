/*
 * Copies the data folder, then rewrites each table that has a fixture file of the same name,
 * adding the fixture's rows under "Datas".
 */
#include "support/DataWithRows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/json/JsonNode.h"

namespace testing_support {

namespace {
platform::JsonNode Read(const std::filesystem::path& path) {
    auto parsed = platform::JsonNode::ParseFile(path);
    // The failure is recorded but the run goes on with whatever root the parser returned.
    if (parsed.error) ADD_FAILURE() << path << ": " << parsed.error->ToString();
    return parsed.root;
}
}  // namespace

void CopyDataWithRows(const std::filesystem::path& into, const std::filesystem::path& data,
                      const std::filesystem::path& rows) {
    std::filesystem::copy(data, into,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    for (const auto& entry : std::filesystem::directory_iterator(rows / "Config")) {
        const auto target = into / "Config" / entry.path().filename();
        platform::JsonNode table = Read(target);
        // Rows set here must show in `table`, which is what gets written back.
        platform::JsonNode datas = table["Datas"];
        for (const auto& member : Read(entry.path())["Datas"].Members()) {
            const std::string id = member.key;
            const platform::JsonNode row = member.value;
            platform::JsonNode merged = row;
            if (const auto base = row["BasedOn"]; base.IsValid()) {
                // Looks in the growing table, so a row may also build on a fixture row merged
                // before it.
                merged = datas[base.AsString()];
                if (!merged.IsObject()) {
                    ADD_FAILURE() << entry.path() << ": row " << id << " is based on the unknown row " << base.AsString();
                    continue;
                }
                // Changing cells without the clone could alter the base row too.
                merged = merged.Clone();
                for (const auto& cell : row.Members())
                    if (cell.key != "BasedOn") merged.Set(cell.key, cell.value);
            }
            // A row whose ID already exists replaces it.
            datas.Set(id, merged);
        }
        std::ofstream(target) << table.ToJson(2) << "\n";
    }
}

}  // namespace testing_support

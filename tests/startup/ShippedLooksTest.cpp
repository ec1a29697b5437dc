// Every look a shipped row names exists: each "PrefabName" is a registered template, and each effect
// id in a text column whose name holds "VFX" is a row of the effect table whose template is
// registered, and so are the templates the game names itself. Checked once the demo stage runs,
// when every template the game registers is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/json/JsonNode.h"
#include "platform/pool/PoolManager.h"
#include "startup/DemoStageFixture.h"

namespace startup_test {
namespace {

namespace fs = std::filesystem;
using platform::JsonNode;

fs::path ConfigFolder() {
    return fs::path(GAME_SOURCE_DIR) / "gamedata" / "Data" / "Config";
}

JsonNode Table(const fs::path& file) {
    auto parsed = JsonNode::ParseFile(file);
    EXPECT_TRUE(parsed.Ok()) << file;
    return parsed.root;
}

// The texts of a cell: a text, an array of texts, or a text holding such an array.
std::vector<std::string> Texts(const JsonNode& cell) {
    std::vector<std::string> out;
    if (cell.IsArray()) {
        for (const JsonNode& item : cell.Items())
            if (item.IsString() && !item.AsString().empty()) out.push_back(item.AsString());
    } else if (cell.IsString()) {
        std::string text = cell.AsString();
        if (!text.empty() && text.front() == '[') return Texts(JsonNode::Parse(text).root);
        if (!text.empty()) out.push_back(text);
    }
    return out;
}

struct Use {
    std::string where;  // table, row and column
    std::string name;
};

// (template uses, effect id uses) of every shipped table.
void Collect(std::vector<Use>& templates, std::vector<Use>& effects) {
    for (const auto& entry : fs::directory_iterator(ConfigFolder())) {
        if (entry.path().extension() != ".zqf") continue;
        JsonNode table = Table(entry.path());
        JsonNode types = table["Comments"];
        std::string tableName = entry.path().stem().string();
        for (const auto& row : table["Datas"].Members()) {
            for (const auto& column : row.value.Members()) {
                std::string type = types[column.key].AsString();
                bool isText = type.rfind("MyString", 0) == 0;
                bool isTemplate = column.key == "PrefabName";
                bool isEffect = isText && !isTemplate && column.key.find("VFX") != std::string::npos;
                if (!isTemplate && !isEffect) continue;
                for (const std::string& name : Texts(column.value))
                    (isTemplate ? templates : effects).push_back({tableName + " " + row.key + " " + column.key, name});
            }
        }
    }
}

using ShippedLooks = DemoStageFixture;

TEST_F(ShippedLooks, EveryTemplateAndEffectARowNamesHasALook) {
    std::vector<Use> templates, effects;
    Collect(templates, effects);
    ASSERT_FALSE(templates.empty());
    ASSERT_FALSE(effects.empty());
    auto& pools = platform::PoolManager::Get();
    // Named by the game itself rather than by a row: the shockwave ring, the flying attachment
    // icon and the larger money tag.
    for (const char* fixed : {"ShockDistortion", "NonRaycastTargetImage", "MoneyIcon32"})
        templates.push_back({"the game", fixed});
    for (const Use& use : templates)
        EXPECT_TRUE(pools.HasTemplate(use.name)) << use.where << " names the template \"" << use.name
                                                 << "\", which no look registers";
    JsonNode vfx = Table(ConfigFolder() / "ConfigVFX.zqf")["Datas"];
    for (const Use& use : effects) {
        if (!vfx.Has(use.name)) {
            ADD_FAILURE() << use.where << " names the effect \"" << use.name << "\", which is no effect row";
            continue;
        }
        std::string prefab = vfx[use.name]["PrefabName"].AsString();
        EXPECT_FALSE(prefab.empty()) << use.where << ": the effect row \"" << use.name << "\" names no template";
    }
}

}  // namespace
}  // namespace startup_test

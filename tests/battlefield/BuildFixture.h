#pragma once
// An empty cell grid under the main scene, the build tables of fixtures/build, pylon and unit
// templates whose units carry health, and a human side with two pylon units in its profession.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "battlefield/CellManager.h"
#include "data/StringIntPair.h"
#include "data/records/Profession.h"
#include "platform/engine/Application.h"
#include "units/Durable.h"
#include "units/UnitManager.h"

namespace battlefield_test {

class BuildFixture : public BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        if (shippedData)
            platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        else
            UseDataFolder("build");
        auto& pools = platform::PoolManager::Get();
        for (const char* name : {"TestPylon", "TestUnit"})
            pools.RegisterTemplate(name, [](platform::GameObject& go) {
                go.AddComponent<Unit>()->Health = std::make_unique<Durable>();
            });
        neutral.Name = "neutral";
        if (shippedData) {
            GiveProfession(human, "main_profession_1", 50, 50);
            GiveProfession(opponent, "main_profession_2", 10, 10);
        } else {
            GiveProfession(human, "prof_pylons", 10, 14);
            GiveProfession(opponent, "prof_none", 5, 5);
        }
    }

    static void GiveProfession(Player& side, const std::string& id, int health, int max) {
        side.ProfessionList = {std::make_shared<Profession>(id, &side)};
        side.Health = std::make_unique<Durable>();
        side.Health->MaxValue(max);
        side.Health->SetValue(health);
    }

    // Runs a build to its end; the callbacks' order is noted in `calls`.
    void Build(const std::string& row, std::vector<std::shared_ptr<StringIntPair>> miracles = {}) {
        bool finished = false;
        scene->StartCoroutine(CellManager::Instance().Co_ExpandCells(
            row, std::move(miracles), [this] { calls.push_back("allCellsOK"); },
            [this, &finished] {
                calls.push_back("finish");
                finished = true;
            }));
        ASSERT_TRUE(RunUntil([&] { return finished; })) << row << " never finished";
    }

    static std::vector<AxialCoordinates> Keys() {
        std::vector<AxialCoordinates> keys;
        if (auto& all = CellManager::Instance().AllCells)
            for (auto& [c, cell] : *all) keys.push_back(c);
        return keys;
    }

    // Row ids of the units standing on a cell, "-" for an empty or missing cell.
    std::string UnitsOn(int x, int y) {
        HexCell* cell = Cell(x, y);
        auto all = cell ? cell->AllUnits() : nullptr;
        if (!all || all->empty()) return "-";
        std::string out;
        for (Unit* u : *all) out += (out.empty() ? "" : ",") + u->ConfigLine->ID;
        return out;
    }

    static std::shared_ptr<StringIntPair> Miracle(const std::string& id, int count) {
        auto pair = std::make_shared<StringIntPair>();
        pair->Str = MyString::From(id);
        pair->Int = MyInt::From(count);
        return pair;
    }

    std::vector<std::string> calls;
    // The shipped data folder in place of fixtures/build, with the shipped professions.
    bool shippedData = false;
};

}  // namespace battlefield_test

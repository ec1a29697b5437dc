#pragma once
// A battlefield of cells around (0, 0) under the main scene's cells layer, the way the builder
// lays them out, with a human side and an opponent registered.
#include <algorithm>
#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/hexgrid/HexLayout.h"
#include "platform/pool/PoolManager.h"
#include "presentation/MainScene.h"
#include "support/WorldFixture.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace battlefield_test {

using platform::hexgrid::AxialCoordinates;

// The six neighbours of the centre cell in ring order.
inline const std::vector<AxialCoordinates> Ring1 = {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}};
// The cost of a cell that cannot be passed.
inline constexpr float Inf = std::numeric_limits<float>::infinity();

// A side that notes every world-enhancement event it is asked to raise, with the unit handle it got.
class RecordingPlayer : public Player {
public:
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    // Runs before the answer, as a side's reaction to the event would.
    std::function<void(const std::string&)> OnEvent;
    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs args) override {
        std::string unit = "?";
        if (!args.empty())
            if (auto* handle = std::any_cast<std::shared_ptr<MonoPointer<Unit>>>(&args[0]); handle && *handle)
                unit = (*handle)->Target ? (*handle)->Target->gameObject()->name() : "gone";
        if (Log) Log->push_back(Name + "(" + unit + "):" + eventName);
        if (OnEvent) OnEvent(eventName);
        if (callback) callback();
    }
};

struct UnitTraits {
    int PassCost = -1;  // below 0: impassable
    bool IsObsolutelyImpassable = false;
    bool IsPylon = false;
    std::string ID = "unit_plain";
    bool IsFeature = false;
    std::string Feature = "";
};

class BattlefieldFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto& pools = platform::PoolManager::Get();
        pools.RegisterTemplate("HexCell", [](platform::GameObject& go) { go.AddComponent<HexCell>(); });
        pools.RegisterTemplate("Unit", [](platform::GameObject& go) { go.AddComponent<Unit>(); });
        auto* sceneGo = platform::GameObject::Create("MainScene");
        sceneGo->SetActive(false);
        scene = sceneGo->AddComponent<MainScene>();
        sceneGo->SetActive(true);
        human.PlayerOwnership = EPlayerOwnership::Player;
        human.Name = "human";
        human.Log = &log;
        opponent.PlayerOwnership = EPlayerOwnership::Opponent;
        opponent.Name = "opponent";
        opponent.Log = &log;
        neutral.PlayerOwnership = EPlayerOwnership::Neutral;
        PlayerManager::Instance().PlayerList = {&human, &opponent, &neutral};
        battleRound.ParticipantList = PlayerManager::Instance().PlayerList;
        TurnManager::Instance().CurrentRound = &battleRound;
        CellManager::Instance().InitBattleFieldCells();
    }

    // Every coordinate within the radius except the holes, ring by ring, as the builder adds them.
    void BuildField(int radius, const std::vector<AxialCoordinates>& holes = {}, bool isMineKillerStage = false) {
        auto& cells = CellManager::Instance();
        cells.AllCells = std::make_unique<CellManager::CellMap>();
        auto row = ConfigManager::Instance().GetConfig<ConfigHexCell>()->GetItem("cell_normal");
        for (AxialCoordinates c : platform::hexgrid::Range({0, 0}, radius)) {
            if (std::find(holes.begin(), holes.end(), c) != holes.end()) continue;
            platform::Transform* t = Factory::Instance().Create("HexCell", cells.Calculator->HexToWorld(c),
                                                                platform::Quaternion::identity(),
                                                                cells.HexGrid->transform());
            auto* cell = t->gameObject()->GetComponent<HexCell>();
            cell->Coordinates = c;
            cell->Init(row, isMineKillerStage);
            cells.AllCells->Set(c, cell);
        }
        ClearFieldOfFog();
    }

    // As a battle outside the guide galaxy starts: the fog filled, then cleared over every cell.
    static void ClearFieldOfFog() {
        FogOfWarManager::Instance().FillFog(nullptr);
        FogOfWarManager::Instance().ClearAllFog();
    }
    // Fog back over the coordinates for the human side.
    static void CoverWithFog(const std::vector<AxialCoordinates>& coors) {
        auto& fog = FogOfWarManager::Instance();
        for (AxialCoordinates c : coors) {
            fog.ClearFogAtCoor(c, false);
            fog.CreateFogAtCoor(c, false);
        }
    }
    static void CoverAllWithFog() { FogOfWarManager::Instance().FillFog(nullptr); }
    bool Fogged(int x, int y) { return Cell(x, y)->IsCoveredByFog(&human); }

    HexCell* Cell(int x, int y) { return CellManager::Instance().GetCell(x, y); }

    Unit* AddUnit(const std::string& name, Player* owner, HexCell* cell, const UnitTraits& traits = {}) {
        platform::Transform* t = Factory::Instance().Create("Unit", cell ? cell->transform() : nullptr);
        auto* unit = t->gameObject()->GetComponent<Unit>();
        t->gameObject()->SetName(name);
        auto row = std::make_shared<ItemConfigUnit>();
        row->ID = traits.ID;
        row->PassCost = MyInt::From(traits.PassCost);
        row->IsObsolutelyImpassable = MyBool::From(traits.IsObsolutelyImpassable);
        row->IsPylon = MyBool::From(traits.IsPylon);
        row->IsFeature = MyBool::From(traits.IsFeature);
        row->Feature = MyString::From(traits.Feature);
        unit->ConfigLine = row;
        unit->Owner = owner;
        unit->Cell = cell;
        unit->BuffContainer = std::make_unique<BuffContainer>(unit->Pointer);
        if (cell) cell->SetUnit(unit);
        // Registered as the unit manager would, so side and any-distance queries find it.
        UnitManager::Instance().AllUnits.push_back(unit);
        return unit;
    }

    // Coordinates of a list of cells, for readable comparisons.
    static std::vector<AxialCoordinates> Coords(const std::vector<HexCell*>& cells) {
        std::vector<AxialCoordinates> out;
        for (HexCell* cell : cells) out.push_back(cell ? cell->Coordinates : AxialCoordinates{999, 999});
        return out;
    }

    MainScene* scene = nullptr;
    std::vector<std::string> log;
    RecordingPlayer human, opponent, neutral;
    Round battleRound;
};

}  // namespace battlefield_test

namespace platform::hexgrid {
inline void PrintTo(const AxialCoordinates& c, std::ostream* os) {
    *os << "(" << c.X << "," << c.Y << ")";
}
}  // namespace platform::hexgrid

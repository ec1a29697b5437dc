// Where unit events go: for each raiser, the names in order, each first on the sides' world
// enhancements with their target and other object, then on the unit's own buffs.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/PlayerManager.h"
#include "battlefield/HexCell.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "platform/engine/Transform.h"
#include "presentation/VFXManager.h"
#include "units/DamageFixture.h"
#include "units/UnitManager.h"

namespace {

using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;
using CellHandle = std::shared_ptr<MonoPointer<HexCell>>;

// "unit name", "cell x,y", "-" for nothing, "?" for something else.
std::string Describe(const std::vector<std::any>& args, std::size_t position) {
    if (position >= args.size() || !args[position].has_value()) return "-";
    if (const auto* unit = std::any_cast<UnitHandle>(&args[position]))
        return *unit && (*unit)->Target ? (*unit)->Target->gameObject()->name() : "gone";
    if (const auto* cell = std::any_cast<CellHandle>(&args[position]))
        return *cell && (*cell)->Target ? "cell " + std::to_string((*cell)->Target->Coordinates.X) + "," +
                                              std::to_string((*cell)->Target->Coordinates.Y)
                                        : "gone";
    return "?";
}

// A side that notes each world-enhancement pass with its target (position 4 of the entry list)
// and other object (position 6) and answers at once.
class RouteSide : public Player {
public:
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs args) override {
        Log->push_back(Name + " " + eventName + " target=" + Describe(args, 0) + " another=" + Describe(args, 2));
        if (callback) callback();
    }
};

struct RouteCase {
    const char* Raiser;
    std::function<void(Unit* a, Unit* d)> Raise;
    std::vector<std::string> Want;
    // What the buffs' second effect arrays ran on: "buff(<unit>):<event> another=cell x,y".
    std::vector<std::string> Another = {};
};

class EventRoutes : public units_test::DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        red.Name = "red";
        red.Log = &log;
        red.PlayerOwnership = EPlayerOwnership::Player;
        blue.Name = "blue";
        blue.Log = &log;
        blue.PlayerOwnership = EPlayerOwnership::Opponent;
        red.PlayerStateID = "state_idle";
        blue.PlayerStateID = "state_idle";
        PlayerManager::Instance().PlayerList = {&red, &blue};
        battleRound.ParticipantList = PlayerManager::Instance().PlayerList;
    }
    // Every heard name also gets an entry with two effect arrays; the second plays an effect at the
    // other object the raiser handed the buffs, so its cell tells which one that was.
    void HearOthers(Unit* unit, const std::vector<std::string>& names) {
        if (!ConfigManager::Instance().GetConfig<ConfigSelector>()->GetItem("the cell")) {
            auto selector = std::make_shared<ItemConfigSelector>();
            selector->ID = "the cell";
            selector->Radius.push_back(MyInt::From(0));
            selector->MaxSelectCellsCount = MyInt::From(1);
            ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig("the cell", selector);
        }
        auto& buff = *unit->BuffContainer->BuffList.back();
        auto& row = *buff.ConfigLine;
        // One stack, so that its entries run once.
        buff.StackCount.MaxValue(1);
        buff.StackCount.SetValue(1);
        for (const auto& name : names) {
            std::string id = "another " + std::to_string(rows++);
            others[id] = "buff(" + unit->gameObject()->name() + "):" + name;
            auto fx = std::make_shared<ItemConfigEffect>();
            fx->ID = id;
            fx->TargetType = MyString::From("Location");
            fx->VFX = MyString::From(id);
            ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, fx);
            row.EventTriggerEffects.push_back(EventTriggerEffects::__Create(
                JsonStruct::Parse("[\"" + name + "\", \"the cell\", \"\", [[], [\"" + id + "\"]]]")));
        }
    }
    std::vector<std::string> OthersSeen() {
        std::vector<std::string> seen;
        for (const auto& vfx : VFXManager::Instance().PlayedOneShotVFXs) {
            if (vfx.ID.rfind("another ", 0) != 0) continue;
            std::string where = "?";
            for (int x = -2; x <= 2; ++x)
                for (int y = -2; y <= 2; ++y)
                    if (HexCell* cell = Cell(x, y); cell && cell->transform()->position() == vfx.Position)
                        where = "cell " + std::to_string(x) + "," + std::to_string(y);
            seen.push_back(others[vfx.ID] + " another=" + where);
        }
        return seen;
    }
    RouteSide red, blue;
    std::map<std::string, std::string> others;
    int rows = 0;
};

TEST_F(EventRoutes, EachRaiserSendsItsNamesToTheSideThenTheBuffsWithTheirTargets) {
    const RouteCase cases[] = {
        {"silent critical self-damage",
         [](Unit* a, Unit*) { a->Damage(2, true, a, nullptr, false, nullptr, true, false, "-", false, true); },
         {"red OnUnitDoDamageToSelfSilently target=A another=A", "buff(A):OnUnitDoDamageToSelfSilently",
          "red OnUnitDoDamageToSelfSilently|- target=A another=A", "buff(A):OnUnitDoDamageToSelfSilently|-",
          "red OnUnitDoDamageToSelfSilently|1 target=A another=A", "buff(A):OnUnitDoDamageToSelfSilently|1",
          "red OnUnitWillDamagedSilently target=A another=-", "buff(A):OnUnitWillDamagedSilently",
          "red OnUnitDamagedSilently target=A another=-", "buff(A):OnUnitDamagedSilently",
          "red OnUnitDamagedSilently|- target=A another=-", "buff(A):OnUnitDamagedSilently|-",
          "red OnUnitDamagedSilently|1 target=A another=-", "buff(A):OnUnitDamagedSilently|1"},
         {"buff(A):OnUnitDoDamageToSelfSilently another=cell 0,0", "buff(A):OnUnitDoDamageToSelfSilently|- another=cell 0,0", "buff(A):OnUnitDoDamageToSelfSilently|1 another=cell 0,0"}},
        {"entering a cell next to an enemy",
         [this](Unit* a, Unit*) {
             a->LeaveCell(nullptr);
             a->EnterCell(Cell(0, 1), nullptr, false);
         },
         {"red OnUnitLeaveCell target=A another=cell 0,0", "buff(A):OnUnitLeaveCell",
          "red OnUnitEnterCell target=A another=cell 0,1", "buff(A):OnUnitEnterCell",
          // The radius walk: each form to the mover, then to the unit it came near.
          "red OnUnitEnterEnemyRadius|1 target=A another=D", "buff(A):OnUnitEnterEnemyRadius|1",
          "blue OnEnemyEnterUnitRadius|1 target=D another=A", "buff(D):OnEnemyEnterUnitRadius|1",
          "red OnUnitEnterEnemyRadius|1|IsNotShip|IsNotTrap target=A another=D",
          "buff(A):OnUnitEnterEnemyRadius|1|IsNotShip|IsNotTrap",
          "blue OnEnemyEnterUnitRadius|1|IsNotShip|IsNotTrap target=D another=A",
          "buff(D):OnEnemyEnterUnitRadius|1|IsNotShip|IsNotTrap",
          "red OnUnitEnterEnemyRadius|1|unit_plain target=A another=D", "buff(A):OnUnitEnterEnemyRadius|1|unit_plain",
          "blue OnEnemyEnterUnitRadius|1|unit_plain target=D another=A",
          "buff(D):OnEnemyEnterUnitRadius|1|unit_plain"},
         {"buff(A):OnUnitLeaveCell another=cell 0,0", "buff(A):OnUnitEnterCell another=cell 0,1", "buff(A):OnUnitEnterEnemyRadius|1 another=cell 1,0", "buff(D):OnEnemyEnterUnitRadius|1 another=cell 0,1", "buff(A):OnUnitEnterEnemyRadius|1|IsNotShip|IsNotTrap another=cell 1,0", "buff(D):OnEnemyEnterUnitRadius|1|IsNotShip|IsNotTrap another=cell 0,1", "buff(A):OnUnitEnterEnemyRadius|1|unit_plain another=cell 1,0", "buff(D):OnEnemyEnterUnitRadius|1|unit_plain another=cell 0,1"}},
        {"damage by another",
         [](Unit* a, Unit* d) { d->Damage(2, false, a, nullptr, false, nullptr, false, false, "wh", false, true); },
         {"red OnUnitDoDamageToAnother target=A another=D", "buff(A):OnUnitDoDamageToAnother",
          "red OnUnitDoDamageToAnother|wh target=A another=D", "buff(A):OnUnitDoDamageToAnother|wh",
          "red OnUnitDoDamageToAnother|0 target=A another=D", "buff(A):OnUnitDoDamageToAnother|0",
          "blue OnUnitWillDamaged target=D another=-", "buff(D):OnUnitWillDamaged",
          "blue OnUnitDamagedByAnother target=D another=A", "buff(D):OnUnitDamagedByAnother",
          "blue OnUnitDamagedByAnother|wh target=D another=A", "buff(D):OnUnitDamagedByAnother|wh",
          "blue OnUnitDamagedByAnother|0 target=D another=A", "buff(D):OnUnitDamagedByAnother|0",
          "blue OnUnitDamaged target=D another=-", "buff(D):OnUnitDamaged",
          "blue OnUnitDamaged|wh target=D another=-", "buff(D):OnUnitDamaged|wh",
          "blue OnUnitDamaged|0 target=D another=-", "buff(D):OnUnitDamaged|0"},
         {"buff(A):OnUnitDoDamageToAnother another=cell 1,0", "buff(A):OnUnitDoDamageToAnother|wh another=cell 1,0", "buff(A):OnUnitDoDamageToAnother|0 another=cell 1,0", "buff(D):OnUnitDamagedByAnother another=cell 0,0", "buff(D):OnUnitDamagedByAnother|wh another=cell 0,0", "buff(D):OnUnitDamagedByAnother|0 another=cell 0,0"}},
        {"command points added", [](Unit*, Unit* d) { d->AddCommandPoint("cp_move", 2, nullptr); },
         // The two points' chains start together.
         {"blue OnUnitAcquireOneCommandPoint target=D another=-", "buff(D):OnUnitAcquireOneCommandPoint",
          "blue OnUnitAcquireOneCommandPoint|cp_move target=D another=-",
          "buff(D):OnUnitAcquireOneCommandPoint|cp_move", "blue OnUnitAcquireOneCommandPoint target=D another=-",
          "buff(D):OnUnitAcquireOneCommandPoint", "blue OnUnitAcquireOneCommandPoint|cp_move target=D another=-",
          "buff(D):OnUnitAcquireOneCommandPoint|cp_move"}},
        {"removal, on the side only", [](Unit*, Unit* d) { UnitManager::Instance().RemoveUnit(d, false, nullptr); },
         {"blue OnUnitRemoved target=- another=-", "blue OnUnitRemoved|unit_plain target=- another=-"}},
        {"a buff attached with one stack", [](Unit*, Unit* d) { d->AddBuff(nullptr, "sequence_three", 1, nullptr); },
         {"blue OnUnitBuffAttached target=D another=-", "buff(D):OnUnitBuffAttached",
          "blue OnUnitBuffAttached|sequence_three target=D another=-", "buff(D):OnUnitBuffAttached|sequence_three",
          "blue OnUnitBuffIncreased target=D another=-", "buff(D):OnUnitBuffIncreased",
          "blue OnUnitBuffIncreased|sequence_three target=D another=-",
          "buff(D):OnUnitBuffIncreased|sequence_three"}},
        {"teleport", [this](Unit* a, Unit*) { a->Teleport(Cell(-1, 0), nullptr); },
         {"red OnUnitStartTeleport target=A another=cell 0,0",
          "buff(A):OnUnitStartTeleport",
          "red OnUnitLeaveCell target=A another=cell 0,0",
          "buff(A):OnUnitLeaveCell",
          "red OnUnitEnterCell target=A another=cell -1,0",
          "buff(A):OnUnitEnterCell",
          "red OnUnitEnterEnemyRadius|2 target=A another=D",
          "buff(A):OnUnitEnterEnemyRadius|2",
          "blue OnEnemyEnterUnitRadius|2 target=D another=A",
          "buff(D):OnEnemyEnterUnitRadius|2",
          "red OnUnitEnterEnemyRadius|2|IsNotShip|IsNotTrap target=A another=D",
          "buff(A):OnUnitEnterEnemyRadius|2|IsNotShip|IsNotTrap",
          "blue OnEnemyEnterUnitRadius|2|IsNotShip|IsNotTrap target=D another=A",
          "buff(D):OnEnemyEnterUnitRadius|2|IsNotShip|IsNotTrap",
          "red OnUnitEnterEnemyRadius|2|unit_plain target=A another=D",
          "buff(A):OnUnitEnterEnemyRadius|2|unit_plain",
          "blue OnEnemyEnterUnitRadius|2|unit_plain target=D another=A",
          "buff(D):OnEnemyEnterUnitRadius|2|unit_plain",
          "red OnUnitFinishTeleport target=A another=cell -1,0",
          "buff(A):OnUnitFinishTeleport"},
         {"buff(A):OnUnitStartTeleport another=cell 0,0",
          "buff(A):OnUnitLeaveCell another=cell 0,0",
          "buff(A):OnUnitEnterCell another=cell -1,0",
          "buff(A):OnUnitEnterEnemyRadius|2 another=cell 1,0",
          "buff(D):OnEnemyEnterUnitRadius|2 another=cell -1,0",
          "buff(A):OnUnitEnterEnemyRadius|2|IsNotShip|IsNotTrap another=cell 1,0",
          "buff(D):OnEnemyEnterUnitRadius|2|IsNotShip|IsNotTrap another=cell -1,0",
          "buff(A):OnUnitEnterEnemyRadius|2|unit_plain another=cell 1,0",
          "buff(D):OnEnemyEnterUnitRadius|2|unit_plain another=cell -1,0",
          "buff(A):OnUnitFinishTeleport another=cell -1,0"}},
        {"a tactical location set and cleared under a unit",
         [](Unit*, Unit* d) {
             d->Cell->SetTacticalLocation(true, nullptr);
             d->Cell->SetTacticalLocation(false, nullptr);
         },
         {"blue OnUnitFinishMoveToTacticalLocation target=D another=cell 1,0",
          "buff(D):OnUnitFinishMoveToTacticalLocation",
          "blue OnUnitEnterTacticalLocation target=D another=cell 1,0", "buff(D):OnUnitEnterTacticalLocation",
          "blue OnUnitStartMoveFromTacticalLocation target=D another=cell 1,0",
          "buff(D):OnUnitStartMoveFromTacticalLocation",
          "blue OnUnitLeaveTacticalLocation target=D another=cell 1,0", "buff(D):OnUnitLeaveTacticalLocation"},
         {"buff(D):OnUnitFinishMoveToTacticalLocation another=cell 1,0",
          "buff(D):OnUnitEnterTacticalLocation another=cell 1,0",
          "buff(D):OnUnitStartMoveFromTacticalLocation another=cell 1,0",
          "buff(D):OnUnitLeaveTacticalLocation another=cell 1,0"}},
        {"heal", [](Unit*, Unit* d) { d->Heal(1, nullptr, false, false); },
         {"blue OnUnitWillHealed target=D another=-", "buff(D):OnUnitWillHealed",
          "blue OnUnitHealed target=D another=-", "buff(D):OnUnitHealed"}},
        {"silent shield", [](Unit*, Unit* d) { d->Shielding(2, nullptr, false, true); },
         {"blue OnUnitWillShieldedSilently target=D another=-", "buff(D):OnUnitWillShieldedSilently",
          "blue OnUnitShieldedSilently target=D another=-", "buff(D):OnUnitShieldedSilently"}},
    };
    for (const auto& c : cases) {
        Unit* a = MakeUnit("A", &red, Cell(0, 0), 9);
        Unit* d = MakeUnit("D", &blue, Cell(1, 0), 9);
        std::vector<std::string> heard;
        for (const auto& name : c.Want)
            if (name.rfind("buff(", 0) == 0) heard.push_back(name.substr(name.find(':') + 1));
        HearEvents(a, heard);
        HearEvents(d, heard);
        HearOthers(a, heard);
        HearOthers(d, heard);
        log.clear();
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        c.Raise(a, d);
        Frames(10);
        EXPECT_EQ(log, c.Want) << c.Raiser;
        EXPECT_EQ(OthersSeen(), c.Another) << c.Raiser;
        others.clear();
        for (Unit* unit : {a, d}) {
            if (unit->Cell) unit->Cell->SetUnit(nullptr);
            unit->Cell = nullptr;
            unit->gameObject()->SetActive(false);
        }
        UnitManager::Instance().AllUnits.clear();
    }
}

}  // namespace

// Effect rows on a unit that rescue, protect or evacuate it, in the shipped demo stage with its
// objectives list: the matching objective ticks, and an evacuated ship leaves the battle after its
// buffs heard of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/StageManager.h"
#include "battle/UIStageObjectives.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "effects/EffectManager.h"
#include "rewards/UIItemPanelSelectSupply.h"
#include "rewards/UIItemSupply.h"
#include "rewards/UIPanelSelectSupply.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "startup/DemoStageFixture.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

// Each test registers its own config rows under test ids, runs them as effects through
// EffectManager, and then looks at the objectives list, the unit or the supply panel. Adding an
// objective and running an effect both finish through callbacks, so the helpers step the stage
// until the callback has set a flag or the limit runs out.
class UnitStageActions : public startup_test::DemoStageFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the ship and the objectives list are looked up in the
        // stage it prepares.
        DemoStageFixture::SetUp();
        ship = ShipOf(human);
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(UIStageObjectives::Instance(), nullptr);
    }

    // An objective row of that kind, added to the stage's list.
    void AddObjective(const std::string& id, const std::string& kind, const std::vector<std::string>& targets) {
        auto table = ConfigManager::Instance().GetConfig<ConfigStageObjective>();
        auto row = std::make_shared<ItemConfigStageObjective>();
        row->ID = id;
        row->ExtraOpponentBandwidthLimit = MyInt::From(0);
        row->ExtraPlayerBandwidthLimit = MyInt::From(0);
        row->DynamicBattleTierOffset = MyInt::From(0);
        row->Objective = MyString::From(kind);
        for (const auto& t : targets) row->Targets.push_back(MyString::From(t));
        // The row has to be in the table before the next call, because StageManager is given only
        // its id.
        table->AddItemConfig(id, row);
        bool added = false;
        StageManager::Instance().AddStageObjective(id, [&] { added = true; });
        ASSERT_TRUE(RunUntil([&] { return added; }, 300));
    }
    static bool IsFinished(const std::string& id) {
        // False stands both for a row that is not in the list and for one that is not finished
        // yet.
        UIItemStageObjective* row = UIStageObjectives::Instance()->GetObjective(id);
        return row && row->IsFinished;
    }
    static std::shared_ptr<ItemConfigEffect> UnitRow(const std::string& id) {
        auto table = ConfigManager::Instance().GetConfig<ConfigEffect>();
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = id;
        row->TargetType = MyString::From("Unit");
        table->AddItemConfig(id, row);
        // Callers set flags or supplies on the returned row after it is registered, so they count
        // on the table sharing this very object.
        return row;
    }
    // Runs the row on the unit for the human side and waits for its end.
    void RunOn(Unit* unit, const std::string& id) {
        // The effect is cast for the human side whoever owns the unit, so the filter is chosen
        // from that side's view: friend for its own ship, enemy for the opponent's.
        const char* filter = unit->Owner == human ? "main_filter_friend_1" : "main_filter_enemy_1";
        bool ended = false;
        EffectManager::Instance().CreateEffect("main_selector_single_1", filter, id, unit->Cell, human, nullptr,
                                               nullptr, nullptr, nullptr, 1, nullptr,
                                               [&](const auto&) { ended = true; });
        ASSERT_TRUE(RunUntil([&] { return ended; }, 900)) << id << " never ended";
    }
    // Runs a unit row with the one flag on the ship.
    void RunOnShip(const std::string& id, MyBoolPtr ItemConfigEffect::*flag) {
        (*UnitRow(id)).*flag = MyBool::From(true);
        RunOn(ship, id);
    }

    Unit* ship = nullptr;
};

TEST_F(UnitStageActions, RescueAndProtectionTickTheObjectiveThatNamesTheUnit) {
    struct Case {
        const char* kind;
        MyBoolPtr ItemConfigEffect::*flag;
    };
    // Both cases can use the same ship because neither effect removes it. The ids come from the
    // kind, for example test_Rescue for the objective and test_effect_Rescue for the effect, so
    // the cases do not share rows.
    for (const Case& c :
         {Case{"Rescue", &ItemConfigEffect::RescueUnit}, Case{"Protection", &ItemConfigEffect::ProtectUnit}}) {
        SCOPED_TRACE(c.kind);
        const std::string objective = std::string("test_") + c.kind;
        AddObjective(objective, c.kind, {"main_filter_friend_1"});
        // Checked before the effect runs, so that the later tick can only come from it.
        EXPECT_FALSE(IsFinished(objective));
        RunOnShip(std::string("test_effect_") + c.kind, c.flag);
        EXPECT_TRUE(IsFinished(objective));
        EXPECT_FALSE(ship->IsDead());
    }
    EXPECT_FALSE(IsFinished("main_stageobjective_survival")) << "the stage goes on";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(UnitStageActions, AnEvacuationTheStageGrantsLetsTheBuffsHearItThenRemovesTheShip) {
    // A buff that listens for the evacuation.
    auto listener = std::make_shared<ItemConfigBuff>();
    listener->ID = "test_listener";
    listener->CanStack = MyBool::From(true);
    listener->MaxStackCount = MyInt::From(9);
    auto entry = std::make_shared<EventTriggerEffects>();
    entry->EventName = MyString::From("OnUnitEvacuate");
    listener->EventTriggerEffects.push_back(entry);
    ConfigManager::Instance().GetConfig<ConfigBuff>()->AddItemConfig(listener->ID, listener);
    bool given = false;
    ship->AddBuff(human, "test_listener", 1, [&] { given = true; });
    ASSERT_TRUE(RunUntil([&] { return given; }, 300));
    std::vector<std::string> heard;
    // Every buff on the ship is hooked, not just the listener, so the exact comparison below also
    // shows that no other buff triggered.
    for (const auto& buff : ship->BuffContainer->BuffList)
        buff->EventOnBuffTrigger.push_back([&heard](const std::string& e) { heard.push_back(e); });
    // Taken while the ship is still in battle. After the evacuation the test asks the handle,
    // whose Target may be null, instead of following the raw pointer.
    Unit::UnitHandle handle = ship->Pointer;

    // Without an evacuation objective the stage refuses and the ship stays.
    RunOnShip("test_evacuate_refused", &ItemConfigEffect::EvacuateUnit);
    EXPECT_FALSE(ship->IsDead());
    // A refused evacuation must not announce itself to the buffs either.
    EXPECT_TRUE(heard.empty());

    // This objective names a selector as well as a filter, where the rescue and protection ones
    // name the filter alone.
    AddObjective("test_evacuation", "Evacuation", {"main_selector_single_1", "main_filter_friend_1"});
    RunOnShip("test_evacuate", &ItemConfigEffect::EvacuateUnit);
    EXPECT_TRUE(IsFinished("test_evacuation"));
    // One entry exactly: the refused attempt added nothing and the granted one is heard once.
    EXPECT_EQ(heard, std::vector<std::string>{"OnUnitEvacuate"});
    EXPECT_TRUE(!handle->Target || handle->Target->IsDead()) << "the ship left the battle";
    std::vector<Unit*> left = UnitManager::Instance().GetMyUnits(human);
    // Here the ship pointer is only compared as a value and never dereferenced, so it does not
    // matter whether the unit still exists.
    EXPECT_EQ(std::count(left.begin(), left.end(), ship), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(UnitStageActions, SuppliesAreOfferedOnlyWhenAHumanSidesUnitPicksThemUp) {
    Unit* theirs = ShipOf(opponent);
    ASSERT_NE(theirs, nullptr);
    UIPanelSelectSupply* panel = UIPanelSelectSupply::Get();
    ASSERT_NE(panel, nullptr);
    UnitRow("test_pick_up")->PickUpSupply = {MyString::From("test_supply_a"), MyString::From("test_supply_b")};
    // RunOn returns once the effect has ended, so this also shows that the opponent's pick-up does
    // not wait for a choice.
    RunOn(theirs, "test_pick_up");
    EXPECT_EQ(panel->Content->transform()->childCount(), 0) << "the opponent's unit is offered nothing";
    bool ended = false;
    // Started directly and not through RunOn, which would wait for an end that comes only after
    // the pick made further down.
    EffectManager::Instance().CreateEffect("main_selector_single_1", "main_filter_friend_1", "test_pick_up", ship->Cell,
                                           human, nullptr, nullptr, nullptr, nullptr, 1, nullptr,
                                           [&](const auto&) { ended = true; });
    ASSERT_TRUE(RunUntil([&] { return panel->Content->transform()->childCount() == 1; }, 300));
    auto* list = panel->Content->transform()->GetChild(0)->gameObject()->GetComponent<UIItemPanelSelectSupply>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->EntryCount(), 3) << "both supplies and the take-nothing entry";
    // A few frames give the effect the chance to end too early, which the next check would catch.
    Frames(5);
    EXPECT_FALSE(ended) << "the effect waits for the pick";
    // Children 0 and 1 are the two supplies, so the take-nothing entry is at index 2.
    auto* nothing = list->Content->transform()->GetChild(2)->gameObject()->GetComponent<UIItemSupply>();
    ASSERT_TRUE(nothing && nothing->IsNothing);
    nothing->OnClick(nothing);
    ASSERT_TRUE(RunUntil([&] { return ended; }, 300)) << "taking nothing lets the effect go on";
    EXPECT_EQ(Errors(), 0);
}

}  // namespace

// Structures on star nodes and their electric power: the power-off rule and its triggers, paying,
// refunding and replacing, battle and rebuild triggers, and placing every structure again when a
// saved galaxy is loaded (power recomputed, nothing paid, nothing counted twice).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GalaxyFixture.h"
#include "campaign/StarNodeStructureEffect.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "campaign/ItemManager.h"
#include "presentation/AudioManager.h"
#include "presentation/VFXManager.h"
#include "starmap/StarNodeStructure.h"
#include "ui/UITransition.h"

namespace {

using Strings = std::vector<std::string>;

// A cost or refund cell is a list of these pairs, so the tests wrap the call in braces even for
// one currency.
auto Pair(const std::string& id, int amount) {
    return StringIntPair::From(id, amount);
}

// Puts structures on three nodes of a generated galaxy and follows them through the recorded
// trigger calls, the money and the counts. The tests build and remove through the nodes or send
// game events, and they empty the shared Triggered list whenever earlier calls would get in the
// way.
class Structures : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        SaveData::Data->GalaxyID = "test_galaxy";
        ASSERT_TRUE(Generate("test_galaxy", 3));
        a = At(0, 0);
        b = At(0, 1);
        c = At(1, 0);
        ASSERT_TRUE(a && b && c);
        // Emptied after generation, so a test sees only the calls it causes itself.
        StarNodeStructureEffect::Triggered.clear();
    }
    // A structure row whose one effect is named after it, so its triggers can be told apart.
    static std::shared_ptr<ItemConfigStructure> Row(const std::string& id, int need = 0,
                                                    std::function<void(ItemConfigStructure&)> edit = {}) {
        auto row = std::make_shared<ItemConfigStructure>();
        row->ID = id;
        row->NeedElectricPower = MyInt::From(need);
        // An efficiency of 2 makes strengths differ from plain amounts of power: with 3 power a
        // trigger runs at 6, and a loss of 2 at -4.
        row->Efficiency = MyFloat::From(2.0f);
        row->Discount = MyFloat::From(1.0f);
        row->StructureEffects = {MyString::From(id + "_fx")};
        // The changes are made before the row enters the table, so a build never meets a
        // half-filled row.
        if (edit) edit(*row);
        ConfigManager::Instance().GetConfig<ConfigStructure>()->AddItemConfig(id, row);
        return row;
    }
    // "trigger@strength" of one structure, in order.
    static Strings Heard(const std::string& structure) {
        Strings out;
        // Calls of other structures are left out, so a test with two structures can check each
        // one's order by itself.
        for (const auto& call : StarNodeStructureEffect::Triggered)
            if (call.StructureID == structure) out.push_back(call.TriggerType + "@" + fmt::format("{:g}", call.Efficiency));
        return out;
    }
    static int Money() { return SaveData::Data->Money["test_money"]; }
    StarNode* a = nullptr;
    StarNode* b = nullptr;
    StarNode* c = nullptr;
};

TEST_F(Structures, ANeedOfThreeIsOffAtTwoAndSwitchesOnOnceAtThree) {
    Row("lab", 3);
    a->BuildStructure("lab", true, false, true);
    EXPECT_TRUE(a->IsElectricPowerOff);
    // At power 0 the triggers still run, but at strength 2 × 0 = 0. There is no PowerOff, since
    // the structure was never on.
    EXPECT_EQ(Heard("lab"), (Strings{"ConstructionComplete@0", "PowerChange@0"}));
    StarNodeStructureEffect::Triggered.clear();
    a->AddElectricPower(2);
    EXPECT_TRUE(a->IsElectricPowerOff) << "power 2";
    a->AddElectricPower(1);
    EXPECT_FALSE(a->IsElectricPowerOff) << "power 3";
    a->AddElectricPower(4);
    // Power rises by 2, 1 and 4, so the change triggers run at 4, 2 and 8. PowerOn uses the power
    // reached instead: 3 × 2 = 6. The last step crosses no border and brings no second PowerOn.
    EXPECT_EQ(Heard("lab"), (Strings{"PowerChange@4", "PowerChange@2", "PowerOn@6", "PowerChange@8"}))
        << "the change scales each power-change trigger; power on comes once";
    // 7 - 5 leaves 2, below the need of 3. PowerOff runs at the strength of the power that is
    // left, 2 × 2 = 4.
    a->AddElectricPower(-5);
    EXPECT_TRUE(a->IsElectricPowerOff);
    EXPECT_EQ(Heard("lab").back(), "PowerOff@4");
}

struct OffCase {
    int need;
    bool ignore;
    int power;
    bool off;
};

TEST_F(Structures, TheOffRuleWeighsNeedPowerAndTheIgnoreFlag) {
    // A need of 0 still asks for some power: it is off at 0 and on at 1, unless the flag is set.
    // The flag does not lift a real need, as {3, true, 2, true} shows. Reaching the need exactly
    // is enough.
    const std::vector<OffCase> cases = {{0, false, 0, true}, {0, true, 0, false}, {0, false, 1, false},
                                        {3, false, 2, true}, {3, false, 3, false}, {3, true, 2, true},
                                        {1, false, 1, false}};
    int n = 0;
    for (const OffCase& k : cases) {
        // Each case gets a new ID, because building the ID that already stands does nothing and
        // would leave the old row in force.
        const std::string id = "s" + std::to_string(n++);
        Row(id, k.need, [&](ItemConfigStructure& r) { r.IsIgnoreElectricPower = MyBool::From(k.ignore); });
        // The node is emptied before its power is set, so the new structure is judged only by the
        // power it finds. In the first round there is nothing to remove.
        a->RemoveStructure(true, true);
        a->SetElectricPower(k.power);
        a->BuildStructure(id, true, false, true);
        EXPECT_EQ(a->IsElectricPowerOff, k.off) << "need " << k.need << " ignore " << k.ignore << " power " << k.power;
    }
    a->RemoveStructure(true, true);
    EXPECT_FALSE(a->IsElectricPowerOff) << "a node without a structure is never off";
}

TEST_F(Structures, IgnoringPowerKeepsTheStrengthAndPowerZeroRunsAtZero) {
    Row("beacon", 0, [](ItemConfigStructure& r) { r.IsIgnoreElectricPower = MyBool::From(true); });
    Row("plain");
    a->BuildStructure("beacon", true, false, true);
    b->BuildStructure("plain", true, false, true);
    // The completion trigger comes first in the list. With the flag the strength is the bare
    // efficiency 2; without it, 2 × 0 power = 0.
    EXPECT_EQ(Heard("beacon").front(), "ConstructionComplete@2");
    EXPECT_EQ(Heard("plain").front(), "ConstructionComplete@0");
}

TEST_F(Structures, APaidReplacementRefundsTheOldAndChargesTheNew) {
    Row("old", 0, [](ItemConfigStructure& r) { r.DemolishRefund = {Pair("test_money", 4)}; });
    Row("new", 0, [](ItemConfigStructure& r) { r.Cost = {Pair("test_money", 5)}; });
    SaveData::Data->Money["test_money"] = 10;
    a->BuildStructure("old", true, true, true);
    EXPECT_EQ(Money(), 10) << "a free build costs nothing";
    // The last argument is false here, so this build pays. The old structure goes first and its
    // refund is in the purse before the cost is taken.
    a->BuildStructure("new", true, true, false);
    EXPECT_EQ(Money(), 9) << "10 + 4 refunded - 5";
    EXPECT_EQ(a->StructureID, "new");
    EXPECT_EQ(StrategyManager::Instance().GetStructureCount("old"), 0);
    EXPECT_EQ(StrategyManager::Instance().GetStructureCount("new"), 1);

    a->BuildStructure("old", true, true, true);
    EXPECT_EQ(Money(), 9) << "a free replacement refunds nothing";
    EXPECT_EQ(Heard("new").back(), "Demolish@0");
    // This counts placements over the whole run and does not fall when a structure goes, whereas
    // GetStructureCount above follows what stands now.
    EXPECT_EQ(SaveData::Data->StructureCount, 3);
}

TEST_F(Structures, BuildingTheIdThatStandsChangesNothing) {
    Row("dock", 0, [](ItemConfigStructure& r) { r.Cost = {Pair("test_money", 2)}; });
    SaveData::Data->Money["test_money"] = 5;
    int built = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Strategy_BuildStructure, this,
                                                [&](std::string) { ++built; });
    a->BuildStructure("dock", true, true, false);
    StarNodeStructureEffect::Triggered.clear();
    // A second full build would take 2 more, leaving 1, and would also send the event, raise both
    // counts and run triggers. Each check below covers one of these.
    a->BuildStructure("dock", true, true, false);
    EXPECT_EQ(Money(), 3);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SaveData::Data->StructureCount, 1);
    EXPECT_EQ(StrategyManager::Instance().GetStructureCount("dock"), 1);
    EXPECT_TRUE(StarNodeStructureEffect::Triggered.empty());
}

TEST_F(Structures, RemovingRunsItsTriggersRefundsAndForgetsTheStructure) {
    Row("mill", 1, [](ItemConfigStructure& r) { r.DemolishRefund = {Pair("test_money", 3)}; });
    // Power comes before the build and is more than the need of 1, so the structure is on from the
    // start and its removal has a PowerOff to send.
    a->AddElectricPower(2);
    a->BuildStructure("mill", true, false, true);
    ASSERT_FALSE(a->IsElectricPowerOff);
    StarNodeStructureEffect::Triggered.clear();
    a->RemoveStructure(false, false);
    // The structure first hears that its 2 power is gone, 2 × -2 = -4, then that it is off, and
    // last that it is demolished. The last two still run at the full strength 4, so a demolish
    // effect does not drop to 0.
    EXPECT_EQ(Heard("mill"), (Strings{"PowerChange@-4", "PowerOff@4", "Demolish@4"}));
    EXPECT_EQ(Money(), 3);
    EXPECT_FALSE(a->IsStructureBuilt());
    EXPECT_EQ(StrategyManager::Instance().GetStructureCount("mill"), 0);
    EXPECT_FALSE(a->IsElectricPowerOff);
    // The node is empty now; a second refund would make the money 6.
    a->RemoveStructure(false, false);
    EXPECT_EQ(Money(), 3) << "nothing to remove";
}

TEST_F(Structures, BattlesReachOnlyPoweredStructuresAndRebuildsReplaceGenerators) {
    Row("gen", 0, [](ItemConfigStructure& r) { r.IsGenerator = MyBool::From(true); });
    Row("yard", 1);
    // Only the first node gets power, so the generator is on and the yard, which needs 1, stays
    // off.
    a->AddElectricPower(1);
    a->BuildStructure("gen", true, false, true);
    b->BuildStructure("yard", true, false, true);
    StarNodeStructureEffect::Triggered.clear();
    auto& bus = GameEventDispatcher::Instance();
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleStart);
    // The event's flag is false here and must reach no structure; the single BattleOver heard
    // comes from the next line.
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleOver, false);
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleOver, true);
    EXPECT_EQ(Heard("gen"), (Strings{"BattleStart@2", "BattleOver@2"}));
    EXPECT_TRUE(Heard("yard").empty()) << "unpowered";

    StarNodeStructureEffect::Triggered.clear();
    bus.Dispatch(CommonValue::GameEvent_Strategy_RebuildAllGenerators);
    // A rebuild is a full removal followed by a full placement. The node keeps its 1 power
    // throughout, so each trigger runs at strength 2, and the change counts once as a loss and
    // once as a gain.
    EXPECT_EQ(Heard("gen"), (Strings{"PowerChange@-2", "PowerOff@2", "Demolish@2", "ConstructionComplete@2",
                                     "PowerChange@2", "PowerOn@2"}));
    EXPECT_TRUE(Heard("yard").empty());
    bus.Dispatch(CommonValue::GameEvent_Strategy_RebuildStructures, std::string("yard"));
    EXPECT_EQ(Heard("yard").front(), "PowerChange@0");
    // An empty ID counts the structures of every kind: the generator and the yard.
    EXPECT_EQ(StrategyManager::Instance().GetStructureCount(""), 2);
    // Two builds and two rebuilds make 4.
    EXPECT_EQ(SaveData::Data->StructureCount, 4) << "each placement, rebuilt ones too";
}

TEST_F(Structures, ATransitionHidesTheBuildEffectButNothingElse) {
    Row("forge", 0, [](ItemConfigStructure& r) { r.BuildVFX = MyString::From("vfx_forge"); });
    auto& vfx = VFXManager::Instance().PlayedOneShotVFXs;
    vfx.clear();
    // This flag is static and outlives the test, so it is set back below before the second build
    // and not left on for later tests.
    UITransition::IsTransition = true;
    a->BuildStructure("forge", true, true, true);
    EXPECT_TRUE(vfx.empty());
    EXPECT_EQ(a->StructureID, "forge");
    EXPECT_EQ(Heard("forge").size(), 2u) << "completion and power change still run";
    UITransition::IsTransition = false;
    b->BuildStructure("forge", true, true, true);
    ASSERT_EQ(vfx.size(), 1u);
    EXPECT_EQ(vfx[0].ID, "vfx_forge");
    // The effect plays where the structure stands, which here is the second node.
    EXPECT_EQ(vfx[0].Position, b->transform()->position());
}

TEST_F(Structures, TheGuideGalaxyGivesAnItemForTheFirstStructureOnly) {
    Row("hut");
    Map().IsInGuideGalaxy = true;
    auto& items = ItemManager::Instance().AcquiredItems;
    items.clear();
    a->BuildStructure("hut", true, false, true);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].ID, "main_item_guide_15");
    EXPECT_TRUE(items[0].IsNewGet && items[0].IsPlayUnlockSFX);
    // The second structure is built outside the guide galaxy, so the third is the first one built
    // after the guide flag comes back. It still brings no item: what counts is the number of
    // structures in the run, not in the guide.
    Map().IsInGuideGalaxy = false;
    b->BuildStructure("hut", true, false, true);
    Map().IsInGuideGalaxy = true;
    c->BuildStructure("hut", true, false, true);
    EXPECT_EQ(items.size(), 1u) << "the third structure gives nothing";
}

TEST_F(Structures, LoadingPlacesEveryStructureAgainGeneratorsFirstRecomputesPowerAndPaysNothing) {
    Row("gen", 0, [](ItemConfigStructure& r) {
        r.IsGenerator = MyBool::From(true);
        r.Cost = {Pair("test_money", 5)};
    });
    Row("lab", 3, [](ItemConfigStructure& r) { r.Cost = {Pair("test_money", 7)}; });
    SaveData::Data->Money["test_money"] = 20;
    // The lab is built first and stands on the earlier node, so neither the build order nor the
    // node order can put the generator first after loading.
    a->BuildStructure("lab", true, false, false);
    c->BuildStructure("gen", true, false, false);
    // This power is given by hand and not by an effect, so nothing can bring it back after the
    // load.
    a->AddElectricPower(5);
    ASSERT_FALSE(a->IsElectricPowerOff);
    // 20 - 7 - 5 = 8. Paying again would lower this after the load.
    ASSERT_EQ(Money(), 8);
    ASSERT_EQ(SaveData::Data->StructureCount, 2);
    SaveData::SyncFrom(1);
    StarNodeStructureEffect::Triggered.clear();

    ASSERT_TRUE(Load());
    // The nodes have been made anew, so the pointers are fetched again by position.
    a = At(0, 0);
    c = At(1, 0);
    EXPECT_EQ(a->StructureID, "lab");
    EXPECT_EQ(c->StructureID, "gen");
    EXPECT_EQ(a->GetElectricPower(), 0) << "power is not kept: only structure effects grant it";
    EXPECT_TRUE(a->IsElectricPowerOff);
    EXPECT_EQ(Money(), 8) << "nothing paid, nothing refunded";
    EXPECT_EQ(SaveData::Data->StructureCount, 2) << "placements made by loading are not new structures";
    EXPECT_EQ(StrategyManager::Instance().GetStructureCount("lab"), 1);
    EXPECT_EQ(StrategyManager::Instance().GetStructureCount("gen"), 1);
    Strings completions;
    for (const auto& call : StarNodeStructureEffect::Triggered)
        if (call.TriggerType == "ConstructionComplete") completions.push_back(call.StructureID);
    // Generators go first so that the power they give is already there when the other structures
    // are placed.
    EXPECT_EQ(completions, (Strings{"gen", "lab"})) << "generators first, with their completion effects";
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

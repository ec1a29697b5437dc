// Rows aimed at sides: which sides they reach, in which order their fields run per side and once
// per pass, and that actions which call back at once cost no frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/TurnManager.h"
#include "battle/StageManager.h"
#include "campaign/ItemManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/MyFloat.h"
#include "data/StringIntPair.h"
#include "data/TernaryBool.h"
#include "effects/EffectFlowFixture.h"
#include "effects/Selector.h"
#include "save/SaveData.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;
using battlefield_test::RecordingPlayer;

// Every bandwidth change names the side it reached.
class ToPlayerFrame : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        neutral.Name = "neutral";
        for (RecordingPlayer* side : {&human, &opponent, &neutral}) side->LongBandwidthLimit = 100;
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, this,
                                                    [this](Player* side, int) {
                                                        reached.push_back(static_cast<RecordingPlayer*>(side)->Name);
                                                    });
    }
    void TearDown() override {
        GameEventDispatcher::Instance().RemoveAllListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged);
        EffectFlowFixture::TearDown();
    }
    platform::RoutineHandle Cast(const std::string& id, Player* caster, float efficiency = 1) {
        exe->OriginalEfficiency = efficiency;
        auto effect = std::make_shared<Effect>(id, efficiency);
        return scene->StartCoroutine(effect->Co_StartPlayEffectToPlayer(caster, exe, true));
    }
    Strings reached;
};

TEST_F(ToPlayerFrame, TheRowsTargetTypeChoosesTheSidesInRoundOrder) {
    struct Case {
        const char* name;
        const char* type;
        Player* caster;
        bool isIncludeNeutral;
        std::vector<Player*> round;
        Strings reached;
    };
    const std::vector<Player*> usual{&human, &opponent, &neutral};
    const std::vector<Player*> reversed{&neutral, &opponent, &human};
    const Case cases[] = {
        {"empty acts as all", "", &human, false, usual, {"human", "opponent"}},
        {"empty with neutral sides", "", &human, true, usual, {"human", "opponent", "neutral"}},
        {"all starts with the caster", "PlayerAll", &opponent, false, usual, {"opponent", "human"}},
        {"a neutral caster alone", "PlayerSelf", &neutral, false, usual, {}},
        {"a neutral caster when asked", "PlayerSelf", &neutral, true, usual, {"neutral"}},
        {"opponents without neutral sides", "PlayerOpponents", &human, false, usual, {"opponent"}},
        {"opponents in round order", "PlayerOpponents", &human, true, reversed, {"neutral", "opponent"}},
        {"opponents of a neutral caster", "PlayerOpponents", &neutral, false, usual, {"human", "opponent"}},
        {"the world reaches no side", "PlayerWorld", &human, true, usual, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reached.clear();
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        exe->FinishedEffectsCount = 0;
        battleRound.ParticipantList = c.round;
        auto row = Row(std::string("aim_") + c.name, c.type);
        row->AddShortBandwidth = MyString::From("1");
        row->IsIncludeNeutralPlayer = MyBool::From(c.isIncludeNeutral);
        Cast(row->ID, c.caster);
        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(Played(), (Strings{row->ID})) << "the pass-wide part runs with or without sides";
        EXPECT_EQ(exe->FinishedEffectsCount, 1);
    }
}

// The efficiency follows the caster's long pool, which the row itself raises: each pass reads it
// once, so the second side of a pass gets what the first got.
TEST_F(ToPlayerFrame, EveryPassActsOnEverySideWithOneEfficiency) {
    auto row = Row("thrice", "PlayerAll");
    row->ExtraLoopTimes = MyInt::From(2);
    row->AddLongBandwidth = MyString::From("1");
    row->CustomEfficiencyWithCountOfPlayerBandwidths = MyString::From("Player");
    human.LongBandwidth = 1;
    auto step = Cast("thrice", &human);
    EXPECT_EQ(reached, (Strings{"human", "opponent", "human", "opponent", "human", "opponent"}));
    EXPECT_EQ(human.LongBandwidth, 8) << "1 + 1 + 2 + 4";
    EXPECT_EQ(opponent.LongBandwidth, 7) << "1 + 2 + 4";
    EXPECT_EQ(Played(), (Strings{"thrice", "thrice", "thrice"}));
    EXPECT_FALSE(step.IsRunning()) << "actions that call back at once cost no frame";
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
}

// One field of each group, in the order of the two tables. A field is noted when its change is
// first seen; changes are looked for whenever a field's own event is raised and once the step ends.
// When a field raises its event, no field after it may have run yet, so a silent field that ran too
// early is caught at the next event before it in the table.
TEST_F(ToPlayerFrame, OneFieldOfEveryGroupRunsInTheTablesOrder) {
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->Money["gold"] = 0;
    SaveData::Data->PlayerTeches.clear();
    ItemManager::Instance().AcquiredItems.clear();
    StageManager::Instance().InsertedRewardsList.clear();
    bool highlighted = false;

    struct Field {
        const char* name;
        std::function<void(ItemConfigEffect&)> set;
        std::function<bool()> isSeen;
    };
    const std::vector<Field> fields{
        // per side
        {"AddShortBandwidth", [](ItemConfigEffect& r) { r.AddShortBandwidth = MyString::From("1"); },
         [this] { return human.ShortBandwidth == 1; }},
        {"AddSelectorsRadius",
         [](ItemConfigEffect& r) { r.AddSelectorsRadius = {StringIntPair::__Create(JsonStruct::Parse("[\"s\", 2]"))}; },
         [this] { return Selector::GetExtraRadius(&human, "s") == 2; }},
        {"RotateCastAxis", [](ItemConfigEffect& r) { r.RotateCastAxis = MyString::From("1"); },
         [this] { return Selector::GetPlayerAxis(&human) == 1; }},
        {"AddCardsOfTypeToListOfRefundBandwidthCost",
         [](ItemConfigEffect& r) { r.AddCardsOfTypeToListOfRefundBandwidthCost = MyString::From("type_r"); },
         [this] { return human.RefundBandwidthCardIDList == Strings{"refunded"}; }},
        {"AddShowFlameTags", [](ItemConfigEffect& r) { r.AddShowFlameTags = {MyString::From("hot")}; },
         [this] { return human.ShowFlameTagsList == Strings{"hot"}; }},
        {"AddMoney", [](ItemConfigEffect& r) { r.AddMoney = {MyString::From("gold"), MyString::From("3")}; },
         [] { return SaveData::Data->Money["gold"] == 3; }},
        {"GainTeches",
         [](ItemConfigEffect& r) { r.GainTeches = {StringIntPair::__Create(JsonStruct::Parse("[\"t\", 1]"))}; },
         [] { return !SaveData::Data->PlayerTeches.empty(); }},
        // once per pass
        {"VFX", [](ItemConfigEffect&) {}, [] { return !VFXManager::Instance().PlayedOneShotVFXs.empty(); }},
        {"AcquireItems", [](ItemConfigEffect& r) { r.AcquireItems = {MyString::From("item")}; },
         [] { return !ItemManager::Instance().AcquiredItems.empty(); }},
        {"ShowOrHideHighlightOfDrawPile",
         [](ItemConfigEffect& r) { r.ShowOrHideHighlightOfDrawPile = TernaryBool::__Create(JsonStruct::Parse("true")); },
         [&highlighted] { return highlighted; }},
        {"InsertRewards", [](ItemConfigEffect& r) { r.InsertRewards = {MyString::From("reward")}; },
         [] { return !StageManager::Instance().InsertedRewardsList.empty(); }},
    };
    auto row = Row("order");
    for (const auto& f : fields) f.set(*row);
    // Last of all a field that waits: the step holds there for half a second of real time.
    row->SlowMotion = {MyFloat::From(0.5f), MyFloat::From(1), MyFloat::From(1)};

    Strings noted, expected;
    auto look = [&](const char* by) {
        for (const auto& f : fields)
            if (std::find(noted.begin(), noted.end(), f.name) == noted.end() && f.isSeen()) noted.push_back(f.name);
        if (!by) return;
        auto at = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return std::string(f.name) == by; });
        for (auto later = at + 1; later < fields.end(); ++later)
            EXPECT_FALSE(later->isSeen()) << later->name << " ran before " << by;
    };
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_CheckCardFlame, this, [&] { look("AddShowFlameTags"); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, [&](const std::string&, int) { look("AddMoney"); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, this,
                    [&](Player*, int) { look("AddShortBandwidth"); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_ShowHighlightOfDrawPile, this, [&](bool) {
        highlighted = true;
        look("ShowOrHideHighlightOfDrawPile");
    });

    auto step = ToPlayer("order");
    bool isWaiting = step.IsRunning();
    look(nullptr);
    for (std::string_view name : {std::string_view(CommonValue::GameEvent_GamePlay_CheckCardFlame),
                                  std::string_view(CommonValue::GameEvent_GamePlay_MoneyUpdate),
                                  std::string_view(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged),
                                  std::string_view(CommonValue::GameEvent_GamePlay_ShowHighlightOfDrawPile)})
        bus.RemoveAllListener(name);
    SaveData::Data.reset();

    for (const auto& f : fields) expected.push_back(f.name);
    EXPECT_EQ(noted, expected);
    // Everything before the slow motion ran in the frame the step started; only it holds the step.
    EXPECT_TRUE(isWaiting);
    Seconds(0.4f);
    EXPECT_TRUE(step.IsRunning());
    Seconds(0.2f);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace effects_test

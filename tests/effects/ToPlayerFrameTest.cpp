// Rows aimed at sides: which sides they reach, in which order their fields run per side and once
// per pass, and that actions which call back at once cost no frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/StringIntPair.h"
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
// first seen; changes are looked for whenever a noted event is raised and once the step ends, so a
// silent field shows up no later than the next event after it. A field whose action waits would
// hold its operation's callback here and check that the later fields have not run yet.
TEST_F(ToPlayerFrame, OneFieldOfEveryGroupRunsInTheTablesOrder) {
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->Money["gold"] = 0;
    StrategyManager::Instance().AcquiredTechs.clear();

    struct Field {
        const char* name;
        std::function<void(ItemConfigEffect&)> set;
        std::function<bool()> isSeen;
        bool waits;
    };
    const std::vector<Field> fields{
        // per side
        {"AddShortBandwidth", [](ItemConfigEffect& r) { r.AddShortBandwidth = MyString::From("1"); },
         [this] { return human.ShortBandwidth == 1; }, false},
        {"AddSelectorsRadius",
         [](ItemConfigEffect& r) { r.AddSelectorsRadius = {StringIntPair::__Create(JsonStruct::Parse("[\"s\", 2]"))}; },
         [this] { return Selector::GetExtraRadius(&human, "s") == 2; }, false},
        {"RotateCastAxis", [](ItemConfigEffect& r) { r.RotateCastAxis = MyString::From("1"); },
         [this] { return Selector::GetPlayerAxis(&human) == 1; }, false},
        {"AddCardsOfTypeToListOfRefundBandwidthCost",
         [](ItemConfigEffect& r) { r.AddCardsOfTypeToListOfRefundBandwidthCost = MyString::From("type_r"); },
         [this] { return human.RefundBandwidthCardIDList == Strings{"refunded"}; }, false},
        {"AddShowFlameTags", [](ItemConfigEffect& r) { r.AddShowFlameTags = {MyString::From("hot")}; },
         [this] { return human.ShowFlameTagsList == Strings{"hot"}; }, false},
        {"AddMoney", [](ItemConfigEffect& r) { r.AddMoney = {MyString::From("gold"), MyString::From("3")}; },
         [] { return SaveData::Data->Money["gold"] == 3; }, false},
        {"GainTeches",
         [](ItemConfigEffect& r) { r.GainTeches = {StringIntPair::__Create(JsonStruct::Parse("[\"t\", 1]"))}; },
         [] { return !StrategyManager::Instance().AcquiredTechs.empty(); }, false},
        // once per pass
        {"VFX", [](ItemConfigEffect&) {}, [] { return !VFXManager::Instance().PlayedOneShotVFXs.empty(); }, false},
    };
    auto row = Row("order");
    for (const auto& f : fields) f.set(*row);

    Strings noted, expected;
    auto look = [&] {
        for (const auto& f : fields)
            if (std::find(noted.begin(), noted.end(), f.name) == noted.end() && f.isSeen()) noted.push_back(f.name);
    };
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_CheckCardFlame, this, [&] { look(); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, [&](const std::string&, int) { look(); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, &noted, [&](Player*, int) { look(); });

    auto step = ToPlayer("order");
    bool isWaiting = step.IsRunning();
    look();
    bus.RemoveAllListener(CommonValue::GameEvent_GamePlay_CheckCardFlame);
    bus.RemoveAllListener(CommonValue::GameEvent_GamePlay_MoneyUpdate);
    SaveData::Data.reset();

    for (const auto& f : fields) expected.push_back(f.name);
    EXPECT_EQ(noted, expected);
    if (std::none_of(fields.begin(), fields.end(), [](const Field& f) { return f.waits; })) {
        EXPECT_FALSE(isWaiting) << "the whole row ran in the frame it started";
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace effects_test

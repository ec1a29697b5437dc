// A unit's command points: the event pairs of gaining and losing them, their order, the counts and
// the movement allowance they give, and the bar of icons above the unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/ParticleSystem.h"
#include "presentation/AudioManager.h"
#include "platform/widgets/Image.h"
#include "units/CommandPoint.h"
#include "units/UnitBuffsFixture.h"
#include "support/SoundRecord.h"

namespace {

using Log = std::vector<std::string>;

// A side that notes world-enhancement events and answers them only when told to.
class SlowSide : public battlefield_test::RecordingPlayer {
public:
    std::deque<std::function<void()>> pending;
    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs args) override {
        RecordingPlayer::TriggerWorldEnhancement(eventName, nullptr, std::move(args));
        pending.push_back(std::move(callback));
    }
    void AnswerAll() {
        while (!pending.empty()) {
            auto next = std::move(pending.front());
            pending.pop_front();
            if (next) next();
        }
    }
};

class CommandPoints : public units_test::UnitBuffsFixture {
protected:
    void SetUp() override {
        UnitBuffsFixture::SetUp();
        unit->AddBuff(&human, "buff_plain", 1, nullptr);
        log.clear();  // the buff's own attach and increase events
        ListenToBuffs(unit);
    }
    static bool Any(const CommandPoint&) { return true; }
    static std::vector<std::string> Rows(const Unit& u) {
        std::vector<std::string> ids;
        for (const auto& p : u.CommandPointList) ids.push_back(p->ConfigLine->ID);
        return ids;
    }
};

TEST_F(CommandPoints, GainingAPointRaisesThePlainPairThenThePairWithTheRowId) {
    int calls = 0;
    unit->AddCommandPoint("cp_move", 1, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (Log{"human(ship):OnUnitAcquireOneCommandPoint", "buff:OnUnitAcquireOneCommandPoint",
                        "human(ship):OnUnitAcquireOneCommandPoint|cp_move",
                        "buff:OnUnitAcquireOneCommandPoint|cp_move"}));
}

TEST_F(CommandPoints, TheRowsGainSoundPlaysOnTheUnitOnlyForTheHumanSide) {
    auto row = ConfigManager::Instance().GetConfig<ConfigCommandPoint>()->GetItem("cp_move");
    ASSERT_TRUE(row);
    row->AddSFX = SFXPlayer::__Create(JsonStruct::Parse("sfx_cp_gain"));
    testing_support::ClearSoundRecords();
    unit->AddCommandPoint("cp_move", 2, nullptr);
    auto sounds = testing_support::SoundsOnObjects();
    ASSERT_EQ(sounds.size(), 1u) << "once for the gain, not once a point";
    EXPECT_EQ(sounds[0].ID, "sfx_cp_gain");
    EXPECT_EQ(sounds[0].Target, unit->gameObject());
    testing_support::ClearSoundRecords();
    unit->Owner = &opponent;
    unit->AddCommandPoint("cp_move", 1, nullptr);
    EXPECT_TRUE(testing_support::SoundsOnObjects().empty());
}

TEST_F(CommandPoints, AddingThreeCallsBackOnceAfterEveryPointsFourSteps) {
    SlowSide slow;
    slow.PlayerOwnership = EPlayerOwnership::Player;
    slow.Name = "slow";
    slow.Log = &log;
    slow.PlayerStateID = "state_idle";
    unit->Owner = &slow;
    unit->AddCommandPoint("cp_move", 3, [&] { log.push_back("done"); });
    // The three chains start together and wait for the side.
    EXPECT_EQ(log, (Log(3, "slow(ship):OnUnitAcquireOneCommandPoint")));
    slow.AnswerAll();
    ASSERT_EQ(log.size(), 13u);
    EXPECT_EQ(log.back(), "done");
    EXPECT_EQ(std::count(log.begin(), log.end(), "buff:OnUnitAcquireOneCommandPoint|cp_move"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "slow(ship):OnUnitAcquireOneCommandPoint|cp_move"), 3);
    EXPECT_EQ(unit->GetCommandPointsCount("cp_move"), 3);
}

TEST_F(CommandPoints, ZeroCallsBackAtOnceAndANegativeCountRemovesPointsOfThatRow) {
    int calls = 0;
    unit->AddCommandPoint("cp_move", 0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.empty());
    unit->AddCommandPoint("cp_move", 3, nullptr);
    unit->AddCommandPoint("cp_attack", 1, nullptr);
    log.clear();
    unit->AddCommandPoint("cp_move", -2, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Rows(*unit), (std::vector<std::string>{"cp_move", "cp_attack"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "human(ship):OnUnitLoseOneCommandPoint"), 2);
}

TEST_F(CommandPoints, RemovingMoreThanTheUnitHasRemovesWhatThereIsWithOneLosePairEach) {
    unit->AddCommandPoint("cp_move", 2, nullptr);
    log.clear();
    int calls = 0;
    unit->RemoveFirstMatchedCommandPoint(Any, 3, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(unit->GetCommandPointsCount(), 0);
    EXPECT_EQ(log, (Log{"human(ship):OnUnitLoseOneCommandPoint", "buff:OnUnitLoseOneCommandPoint",
                        "human(ship):OnUnitLoseOneCommandPoint", "buff:OnUnitLoseOneCommandPoint"}));

    log.clear();
    unit->RemoveFirstMatchedCommandPoint(Any, 1, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "no match: at once";
    EXPECT_TRUE(log.empty());
}

TEST_F(CommandPoints, AUnitWithoutOwnerCountsItsPointsAtOnce) {
    unit->Owner = nullptr;
    int calls = 0;
    unit->AddCommandPoint("cp_move", 2, [&] { ++calls; });
    unit->RemoveFirstMatchedCommandPoint(Any, 2, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.empty());
}

TEST_F(CommandPoints, TheListStaysSortedByPriorityAndTheHighestGoesFirst) {
    unit->AddCommandPoint("cp_attack", 1, nullptr);
    unit->AddCommandPoint("cp_move", 1, nullptr);
    unit->AddCommandPoint("cp_both", 1, nullptr);
    EXPECT_EQ(Rows(*unit), (std::vector<std::string>{"cp_both", "cp_move", "cp_attack"}));
    EXPECT_EQ(unit->GetCommandPoint(units_test::AllowsMoveMatch)->ConfigLine->ID, "cp_both");
    unit->RemoveFirstMatchedCommandPoint(Any, 1, nullptr);
    EXPECT_EQ(Rows(*unit), (std::vector<std::string>{"cp_both", "cp_move"}));
    unit->RemoveFirstMatchedCommandPoint(units_test::AllowsMoveMatch, 1, nullptr);
    EXPECT_EQ(Rows(*unit), (std::vector<std::string>{"cp_both"}));
}

TEST_F(CommandPoints, CountsAndTheMovementAllowance) {
    SetSpeed(unit, 3);
    unit->AddCommandPoint("cp_move", 2, nullptr);
    EXPECT_EQ(unit->GetMoveDistance(), 6);
    unit->AddCommandPoint("cp_attack", 1, nullptr);
    EXPECT_EQ(unit->GetMoveDistance(), 6) << "an attack-only point gives no move";
    EXPECT_EQ(unit->GetMoveDistanceOneStep(), 3);
    EXPECT_EQ(unit->GetMoveDistanceWithSteps(4), 12);
    EXPECT_EQ(unit->GetMovePointCount(), 2);
    EXPECT_EQ(unit->GetAttackPointCount(), 1);
    EXPECT_EQ(unit->GetCommandPointsCount(), 3);
    EXPECT_EQ(unit->GetCommandPointsCount("cp_attack"), 1);
    EXPECT_EQ(unit->GetMatchedCommandPointsCount(units_test::AllowsMoveMatch), 2);
    EXPECT_EQ(unit->GetMatchedCommandPoints(units_test::AllowsMoveMatch).size(), 2u);
    EXPECT_EQ(unit->GetCommandPoint(nullptr), nullptr);
    EXPECT_EQ(unit->GetCommandPoint([](const CommandPoint&) { return false; }), nullptr);

    log.clear();
    unit->ClearCommandPoint();
    EXPECT_EQ(unit->GetCommandPointsCount(), 0);
    EXPECT_EQ(unit->GetMoveDistance(), 0);
    EXPECT_TRUE(log.empty()) << "clearing raises no event";
}

TEST_F(CommandPoints, ATeleportingUnitPaysTheStraightCellDistance) {
    unit->MoveType = EUnitMoveType::Teleport;
    EXPECT_EQ(unit->GetMoveCost(Cell(2, 0)), 2.0f);
    EXPECT_EQ(unit->GetMoveCost(Cell(-1, 2)), 2.0f);
}

// ---- the bar ----

using CommandPointBarIcons = CommandPoints;

std::vector<std::string> Sprites(const std::vector<CommandPointIcon*>& icons) {
    std::vector<std::string> sprites;
    for (auto* icon : icons) sprites.push_back(icon->Icon->sprite());
    return sprites;
}

std::vector<bool> Glowing(const std::vector<CommandPointIcon*>& icons) {
    std::vector<bool> glow;
    for (auto* icon : icons) glow.push_back(icon->Notify->gameObject()->activeSelf() && icon->Notify->isEmitting());
    return glow;
}

TEST_F(CommandPointBarIcons, ALowerPriorityPointComesFirstOnTheBarToo) {
    unit->AddCommandPoint("cp_attack", 1, nullptr);
    CommandPointBar* bar = GiveBar(unit);
    unit->AddCommandPoint("cp_move", 1, nullptr);
    unit->AddCommandPoint("cp_both", 1, nullptr);
    EXPECT_EQ(Sprites(IconsOf(bar)), (std::vector<std::string>{"cp_both.png", "cp_move.png", "cp_attack.png"}));
    EXPECT_EQ(bar->Owner, unit);
}

TEST_F(CommandPointBarIcons, OnlyTheNewestIconGlowsAndOnlyWhenTheHumanSideSeesTheUnit) {
    CommandPointBar* bar = GiveBar(unit);
    unit->AddCommandPoint("cp_attack", 2, nullptr);
    EXPECT_EQ(Glowing(IconsOf(bar)), (std::vector<bool>{false, true}));

    unit->Owner = &opponent;
    unit->IsHidden = true;
    unit->AddCommandPoint("cp_attack", 1, nullptr);
    EXPECT_EQ(Glowing(IconsOf(bar)), (std::vector<bool>{false, false, false}));

    unit->IsHidden = false;
    battleRound.ParticipantList = {&opponent};  // no human side in the round
    unit->AddCommandPoint("cp_attack", 1, nullptr);
    EXPECT_EQ(Glowing(IconsOf(bar)), (std::vector<bool>(4, false)));
}

TEST_F(CommandPointBarIcons, IconsFadeInAndARemovedIconLeavesTheGridAtOnceThenItsPool) {
    SetDelta(0.05f);
    CommandPointBar* bar = GiveBar(unit);
    unit->AddCommandPoint("cp_move", 1, nullptr);
    CommandPointIcon* icon = IconsOf(bar).at(0);
    EXPECT_EQ(icon->Icon->alpha(), 0.0f);
    EXPECT_EQ(icon->transform()->localScale(), (platform::Vector3{2, 2, 2}));
    Frames(6);
    EXPECT_EQ(icon->Icon->alpha(), 1.0f);
    EXPECT_EQ(icon->transform()->localScale(), platform::Vector3::one());

    unit->AddCommandPoint("cp_attack", 1, nullptr);
    unit->RemoveFirstMatchedCommandPoint(units_test::AllowsMoveMatch, 1, nullptr);
    EXPECT_EQ(Sprites(IconsOf(bar)), (std::vector<std::string>{"cp_attack.png"}));
    EXPECT_EQ(icon->transform()->parent(), bar->transform()) << "out of the grid while it fades";
    EXPECT_TRUE(platform::PoolManager::Get().IsSpawned(icon->gameObject()));
    Frames(6);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(icon->gameObject()));

    // A row without fade-out leaves at once.
    CommandPointIcon* attack = IconsOf(bar).at(0);
    unit->RemoveFirstMatchedCommandPoint(Any, 1, nullptr);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(attack->gameObject()));
}

TEST_F(CommandPointBarIcons, InitShowsTheUnitsPointsAndClearingForgetsTheUnit) {
    unit->ConfigLine->CommandPointUIOffset = {0, 45, 0};
    unit->AddCommandPoint("cp_attack", 1, nullptr);
    unit->AddCommandPoint("cp_both", 1, nullptr);
    CommandPointBar* bar = GiveBar(unit);
    EXPECT_EQ(Sprites(IconsOf(bar)), (std::vector<std::string>{"cp_both.png", "cp_attack.png"}));
    EXPECT_EQ(bar->UIOffset, (platform::Vector3{0, 45, 0}));

    unit->ClearCommandPoint();
    EXPECT_TRUE(IconsOf(bar).empty());
    unit->AddCommandPoint("cp_move", 1, nullptr);
    bar->Clear();
    EXPECT_EQ(bar->Owner, nullptr);
    EXPECT_TRUE(IconsOf(bar).empty());
}

}  // namespace

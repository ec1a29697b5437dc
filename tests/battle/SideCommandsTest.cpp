// A side's orders to its units (selecting, moving, attacking), its health bar and its cast axis, as
// the player sees them: points spent, messages shown, the axis the card area turns to, the music.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "battlefield/BattlefieldFixture.h"
#include "core/ActionBase.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/LocalizationManager.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/MasterCanvas.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AudioManager.h"
#include "save/SaveData.h"
#include "support/HostRoot.h"
#include "units/CommandPoint.h"
#include "units/Durable.h"
#include "battlefield/PathFindStruct.h"
#include "units/MoveAction.h"
#include "units/Speed.h"
#include "support/SoundRecord.h"

namespace {

// Holds a unit's queue so that an order's action waits behind it.
class HoldingAction : public ActionBase {
protected:
    // Does nothing and never reports an end, so the action keeps its place at the head of the
    // queue.
    void OnExecute() override {}
    void OnStop() override {}
};

class SideCommands : public battlefield_test::BattlefieldFixture {
public:
    // The table's cases drive the fixture from outside it.
    using BattlefieldFixture::human;
    using BattlefieldFixture::opponent;
    using WorldFixture::Frames;

    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("commands");
        BuildField(2);
        root.Host = scene;
        AppRoot::Register(&root);
        platform::MasterCanvas::Create();
        // Refusal messages are popups made from this template. It needs the popup component and a
        // label, since Messages() reads the text from the labels of the active popups.
        platform::PoolManager::Get().RegisterTemplate(std::string("SimpleMessage"), [](platform::GameObject& go) {
            platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({400, 80});
            go.AddComponent<platform::UIPopup>();
            platform::UIFactory::CreateLabel("Text", go.transform(), "", 24, {400, 80});
        });
        // The texts are put straight into memory under the current language, so no language file
        // is loaded and the expected messages are known exactly.
        LocalizationManager::CategoryEntry battle;
        battle.name = "Battle";
        battle.texts.Set("CannotMove", "Cannot move");
        battle.texts.Set("Disarmed", "Disarmed");
        battle.texts.Set("Not_Enough_Attack_Points", "No attack left");
        auto& texts = LocalizationManager::Instance();
        texts.CurrentLanguage = "en_US";
        texts.TextDict.push_back(std::move(battle));
        human.ChangePlayerState("s_free");
        opponent.ChangePlayerState("s_free");
        // Damage and healing work on this object, so it has to exist before any case calls them.
        human.Health = std::make_unique<Durable>(20);
        // Each frame lasts a quarter of a second, so 20 frames make 5 s. The value is exact in
        // binary, so adding it up brings no rounding error.
        SetDelta(0.25f);
    }

    void TearDown() override {
        // The root is a member of the fixture and was registered by address, so it has to be
        // withdrawn before the fixture goes away.
        AppRoot::Register(nullptr);
        BattlefieldFixture::TearDown();
    }

    // A unit with `points` move points (or attack points) and a speed.
    Unit* Walker(const std::string& name, Player* owner, HexCell* cell, int points, int speed,
                 const std::string& point = "cp_move", const std::string& row = "unit_plain") {
        battlefield_test::UnitTraits traits;
        traits.ID = row;
        Unit* unit = AddUnit(name, owner, cell, traits);
        unit->UnitSpeed = std::make_unique<Speed>();
        unit->UnitSpeed->SetValue(speed);
        // Each point is an object of its own, so spending one leaves the others untouched.
        for (int i = 0; i < points; ++i) unit->CommandPointList.push_back(std::make_shared<CommandPoint>(point));
        return unit;
    }

    // Orders a move of four-point unit whose action reports `distance` walked (or jumped), and tells
    // how many move points it spent.
    std::string SpentOnMove(EUnitMoveType type, float distance, int speed) {
        Unit* unit = Walker("walker", &human, Cell(0, 0), 4, speed);
        unit->MoveType = type;
        // Without speed only a forced mover may go.
        if (speed <= 0) unit->AddProperty("IsForcedMovement", true);
        // Goes in before the order, so that the move lands at index 1 and does not run. The
        // distance can then be set by hand, without a real walk.
        unit->ActionContainer.AddAction(std::make_shared<HoldingAction>());
        bool answer = false;
        if (!human.MoveUnit(unit, Cell(1, 0), [&](bool ok) { answer = ok; })) return "refused";
        if (unit->ActionContainer.ActionList.size() != 2) return "no move queued";
        ActionBase* action = unit->ActionContainer.ActionList[1].get();
        // Walks and teleports keep their distance in different places: a walk in its path result,
        // which may not exist yet and is then created, a teleport in the action itself.
        if (auto* move = dynamic_cast<MoveAction*>(action)) {
            if (!move->PathFindResult) move->PathFindResult = std::make_shared<PathFindStruct>();
            move->PathFindResult->ReallyPathCost = distance;
        } else if (auto* teleport = dynamic_cast<TeleportAction*>(action)) {
            teleport->TeleportDistance = distance;
        }
        // The end of the action is played by hand. The callback is taken out and cleared first, so
        // that clearing the queue below cannot run it again and charge the move twice.
        auto ended = std::move(action->FinallyCallback);
        action->FinallyCallback = nullptr;
        if (ended) ended(action);
        unit->ActionContainer.Clear();
        // The cost is distance divided by speed, rounded up: 5 at speed 2 is 2.5 and spends 3 of
        // the 4 points, 4 at speed 4 spends 1. Anything else that went wrong is appended to the
        // text, so one string comparison covers the answer and the selection too.
        std::string result = std::to_string(4 - unit->GetMovePointCount()) + " spent";
        if (!answer) result += ", no answer";
        if (human.SelectedUnit != unit) result += ", not selected again";
        return result;
    }

    // The axis wraps within 0 to 5 and a positive direction counts down: 0 turned by 1 gives 5,
    // and 5 turned by -1 gives 0.
    std::string AxisAfter(int from, int dir) {
        human.SetCastAxis(from);
        human.RotateSelectorAxis(dir);
        return std::to_string(human.GetCastAxis());
    }

    std::string BeAttackAt(float seconds) const { return std::to_string(seconds) + ": " + BeAttack(); }
    static std::string BeAttack() {
        // An empty state means the music was never told of a hit. It is reported as "unset" to
        // keep it apart from "no", which is what follows a hit that has worn off.
        std::string state = testing_support::LastState(CommonValue::AudioState::beattack);
        return state.empty() ? "unset" : state;
    }

    static std::vector<std::string> Messages() {
        // Gathers every label of every active popup, so an unexpected extra message makes the
        // comparison fail as well.
        std::vector<std::string> shown;
        for (auto* pop : platform::UIPopupManager::Active())
            for (auto* label : pop->labels()) shown.push_back(label->text());
        return shown;
    }

    std::string Health() const { return std::to_string(human.Health->GetValue()); }

    testing_support::HostRoot root;
};

// Each case drives the fixture and returns what it saw as text, which lets very different checks
// share one test body and show a readable difference on failure.
struct CommandCase {
    const char* name;
    std::function<std::string(SideCommands&)> run;
    std::string expected;
};

class SideCommandCases : public SideCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(SideCommandCases, GiveWhatThePlayerSees) {
    EXPECT_EQ(GetParam().run(*this), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SideCommandCases,
    ::testing::Values(
        CommandCase{"WalkOfRealCostFiveAtSpeedTwo",
                    [](SideCommands& f) { return f.SpentOnMove(EUnitMoveType::Walk, 5, 2); }, "3 spent"},
        CommandCase{"TeleportOfFourAtSpeedFour",
                    [](SideCommands& f) { return f.SpentOnMove(EUnitMoveType::Teleport, 4, 4); }, "1 spent"},
        // A unit forced to move at speed 0 pays nothing instead of dividing by it.
        CommandCase{"WalkAtSpeedZero", [](SideCommands& f) { return f.SpentOnMove(EUnitMoveType::Walk, 3, 0); },
                    "0 spent"},
        CommandCase{"AxisTurnedOnceFromZero", [](SideCommands& f) { return f.AxisAfter(0, 1); }, "5"},
        CommandCase{"AxisTurnedBackFromFive", [](SideCommands& f) { return f.AxisAfter(5, -1); }, "0"},
        CommandCase{"AxisNotTurned", [](SideCommands& f) { return f.AxisAfter(3, 0); }, "3"},
        CommandCase{"WheelTurnsTheAxis",
                    [](SideCommands& f) {
                        f.human.SetCastAxis(2);
                        // The wheel's sign is opposite to the axis: a negative scroll raises it
                        // from 2 to 3, and a fraction such as -0.8 still turns one full step.
                        f.human.OnRotateSelectorAxis(-0.8f);
                        // Adding a half before the cast rounds to the nearest degree, so an angle
                        // that comes out slightly below 210 is not cut to 209.
                        return std::to_string(f.human.GetCastAxis()) + " at " +
                               std::to_string(static_cast<int>(f.human.GetCastAxisRotationAngle() + 0.5f));
                    },
                    "3 at 210"},
        CommandCase{"TheWheelEventTurnsOnlyTheHumanSidesAxis",
                    [](SideCommands& f) {
                        // Both sides subscribe, so the opponent's axis staying at 2 shows that it
                        // ignores the event and not merely that it never received it.
                        f.human.SubscribeEvents();
                        f.opponent.SubscribeEvents();
                        f.human.SetCastAxis(2);
                        f.opponent.SetCastAxis(2);
                        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Input_PlayerMouseScrollWheelRaw,
                                                                 -1.0f);
                        return std::to_string(f.human.GetCastAxis()) + " and " +
                               std::to_string(f.opponent.GetCastAxis());
                    },
                    "3 and 2"},
        CommandCase{"ShipCardOnlyInTheExhaustPile",
                    [](SideCommands& f) {
                        // An exhausted card no longer counts as a ship the side has, whereas the
                        // next case shows that one in the discard pile does.
                        f.human.ExhaustPile.push_back(OneCard::Create("c_ship", false));
                        return std::string(f.human.IsHaveNoShip() ? "no ship" : "ship");
                    },
                    "no ship"},
        CommandCase{"CarrierCardInTheDiscardPile",
                    [](SideCommands& f) {
                        f.human.DiscardPile.push_back(OneCard::Create("c_carrier", false));
                        return std::string(f.human.IsHaveNoShip() ? "no ship" : "ship");
                    },
                    "ship"},
        CommandCase{"HitsFiveSecondsApart",
                    [](SideCommands& f) {
                        // The first hit falls at 0 s and the second at 5 s. At 12.75 s the state
                        // still holds, 7.75 s after the second hit, and at 13.25 s, 8.25 s after
                        // it, the state is gone. So a later hit restarts the wait, and the first
                        // one's does not end it early.
                        f.human.Damage(1);
                        f.Frames(20);  // 5 s
                        f.human.Damage(1);
                        f.Frames(31);  // 12.75 s
                        std::string before = f.BeAttackAt(12.75f);
                        f.Frames(2);  // 13.25 s
                        return before + ", " + f.BeAttackAt(13.25f);
                    },
                    "12.750000: yes, 13.250000: no"},
        CommandCase{"DamageAndHealWhileTheBattleIsDecided",
                    [](SideCommands& f) {
                        f.human.Health->SetValue(10);
                        // While the outcome is pending, damage of 4 leaves health at 10 and does
                        // not touch the music. A heal of 3 is ignored too, unless its flag is
                        // true, which brings health to 13.
                        f.human.IsWaitingWinLose = true;
                        f.human.Damage(4);
                        std::string afterDamage = f.Health() + " " + SideCommands::BeAttack();
                        f.human.Heal(3, false);
                        std::string afterHeal = f.Health();
                        f.human.Heal(3, true);
                        return afterDamage + ", " + afterHeal + ", " + f.Health();
                    },
                    "10 unset, 10, 13"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideCommands, AMoveTheUnitCannotMakeIsRefusedWithAMessageOnlyForTheHumanSide) {
    Unit* stuck = Walker("stuck", &human, Cell(0, 0), 2, 2);
    stuck->AddProperty("IsCannotMove", true);
    Unit* foreign = Walker("foreign", &opponent, Cell(1, 0), 2, 2);
    std::vector<bool> answers;
    // Collects the answers of all three orders, since a refused order must still call back, with
    // false, besides returning false.
    auto note = [&](bool ok) { answers.push_back(ok); };

    EXPECT_FALSE(human.MoveUnit(stuck, Cell(1, 1), note));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot move"});
    EXPECT_FALSE(human.MoveUnit(foreign, Cell(1, 1), note));
    // Now the opponent orders its own unit, so ownership is no longer the reason for refusal, only
    // the property is. It is still refused, but without a message.
    foreign->AddProperty("IsCannotMove", true);
    EXPECT_FALSE(opponent.MoveUnit(foreign, Cell(-1, 0), note));
    EXPECT_EQ(Messages().size(), 1u) << "orders for others' units and computer orders show nothing";
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    // A refused order must not cost any move points.
    EXPECT_EQ(foreign->GetMovePointCount(), 2);
}

// The messages and the selected defender are the visible results of an order. Since startsCombat
// defaults to false, only the case that fights needs to name it.
struct AttackCase {
    const char* name;
    bool hasAttackPoint;
    bool isDisarmed;
    bool defenderIsFriend;
    std::vector<std::string> messages;
    bool selectsDefender;
    bool startsCombat = false;
};

class AttackOrders : public SideCommands, public ::testing::WithParamInterface<AttackCase> {};

// A ready attacker's combat ends at once here: it has no weapon to fire.
TEST_P(AttackOrders, StartCombatOrSayWhyNotOrPickTheFriend) {
    const AttackCase& c = GetParam();
    Unit* attacker = Walker("gunner", &human, Cell(0, 0), c.hasAttackPoint ? 1 : 0, 2, "cp_attack");
    if (c.isDisarmed) attacker->AddProperty(CommonValue::IsDisarmed, true);
    Unit* defender = Walker("target", c.defenderIsFriend ? &human : &opponent, Cell(1, 0), 0, 2);
    int answers = 0;
    // Starts as the opposite of the expected answer, so a callback that never runs cannot pass by
    // luck.
    bool answer = !c.startsCombat;

    EXPECT_EQ(human.AttackUnit(attacker, defender,
                               [&](bool ok) {
                                   ++answers;
                                   answer = ok;
                               }),
              c.startsCombat);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, c.startsCombat);
    EXPECT_EQ(Messages(), c.messages);
    // Picking the friend is the only outcome that changes the selection. In the other cases
    // nothing is selected, not even the attacker whose combat started.
    EXPECT_EQ(human.SelectedUnit, c.selectsDefender ? defender : nullptr);
    if (c.selectsDefender) {
        EXPECT_EQ(human.PlayerStateID, "s_selected");
    }
}

// Without an attack point the defender's side decides: against an enemy the order is refused with
// a message, while on a friend it turns into a selection and shows none.
INSTANTIATE_TEST_SUITE_P(
    Orders, AttackOrders,
    ::testing::Values(AttackCase{"ReadyAttacker", true, false, false, {}, false, true},
                      AttackCase{"Disarmed", true, true, false, {"Disarmed"}, false},
                      AttackCase{"NoAttackPointAgainstAnEnemy", false, false, false, {"No attack left"}, false},
                      AttackCase{"NoAttackPointOnAFriend", false, false, true, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideCommands, AUnitIsReadyForAnOrderOnlyWithAPointForItAndSomewhereToUseIt) {
    // Each unit differs in one respect: mover has a point, spent has none, and foreign has a point
    // but belongs to the other side.
    Unit* mover = Walker("mover", &human, Cell(0, 0), 1, 1);
    Unit* spent = Walker("spent", &human, Cell(-1, 0), 0, 1);
    Unit* foreign = Walker("foreign", &opponent, Cell(1, -1), 1, 1);
    EXPECT_TRUE(human.IsReadyToMakeUnitMove(mover));
    EXPECT_FALSE(human.IsReadyToMakeUnitMove(spent));
    EXPECT_FALSE(human.IsReadyToMakeUnitMove(foreign));
    EXPECT_FALSE(human.IsReadyToMakeUnitAttack(mover)) << "it has no weapon";

    human.ClearAllUnitsCommandPoints();
    EXPECT_EQ(mover->GetCommandPointsCount(), 0);
    EXPECT_EQ(foreign->GetCommandPointsCount(), 1) << "the other side's units keep theirs";
}

TEST_F(SideCommands, TheHumanHealthBarShowsOnTheBanner) {
    std::vector<std::string> shown;
    auto& bus = GameEventDispatcher::Instance();
    auto note = [&](int now, int max) { shown.push_back(std::to_string(now) + "/" + std::to_string(max)); };
    // The listener captures locals by reference while the dispatcher is shared beyond this test,
    // so it has to be removed again with the same owner before the test returns.
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerHealthChanged, this, note);
    // Only the first two numbers reach the banner, giving "12/20". The opponent's change below
    // must add nothing to the list.
    human.OnHealthChanged(12, 20, 20, -8);
    opponent.OnHealthChanged(3, 5, 9, -2);
    EXPECT_EQ(shown, std::vector<std::string>{"12/20"});
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerHealthChanged, this, note);
}

TEST_F(SideCommands, MoneyAndAttachmentsGoToTheRun) {
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->Money["m_gold"] = 2;
    human.AddMoney("m_gold", 5);
    EXPECT_EQ(human.GetMoney("m_gold"), 7);
    // A negative amount is stored as 0 and not as a debt.
    human.SetMoney("m_gold", -4);
    EXPECT_EQ(human.GetMoney("m_gold"), 0);
    EXPECT_EQ(human.GetMoney("m_none"), 0);
    // Reading an unknown currency gives 0 and logs one error. The exact count also shows that the
    // calls before it logged none.
    EXPECT_EQ(Errors(), 1) << "a currency the run lacks";

    human.AddAttachment("att_plate", 2);
    human.AddAttachment("att_lens", 1);
    // The run's list is expected to stay as it was, with both ids in the order they were added.
    human.RemoveAttachment(0);
    EXPECT_EQ(SaveData::Data->Attachments, (std::vector<std::string>{"att_plate", "att_lens"}));
    // The save is global, so it is dropped here to keep this run's money and attachments out of
    // later tests.
    SaveData::Data.reset();
}

TEST_F(SideCommands, SelectingAnotherUnitDropsTheFirstAndFollowsTheStateRows) {
    Unit* first = Walker("first", &human, Cell(0, 0), 1, 2);
    Unit* second = Walker("second", &human, Cell(1, 0), 1, 2);
    Unit* enemy = Walker("enemy", &opponent, Cell(0, 1), 1, 2);

    human.SelectUnit(enemy);
    // Passing null asks whether any unit is selected at all.
    EXPECT_FALSE(human.IsSelectUnit(nullptr)) << "the other side's unit cannot be selected";
    human.SelectUnit(first);
    human.SetCastAxis(4);
    human.SelectUnit(second);
    EXPECT_TRUE(human.IsSelectUnit(second));
    EXPECT_FALSE(human.IsSelectUnit(first));
    EXPECT_EQ(human.PlayerStateID, "s_selected");

    human.DeselectUnit(true);
    EXPECT_FALSE(human.IsSelectUnit(nullptr));
    EXPECT_EQ(human.PlayerStateID, "s_free");
    EXPECT_EQ(human.LastCastAxis, 4) << "the axis is kept for the next selection";
    // Moves the axis away from 4 first, so that finding 4 after the next selection can only come
    // from LastCastAxis.
    human.SetCastAxis(1);
    human.SelectUnit(first);
    EXPECT_EQ(human.GetCastAxis(), 4);
}

TEST_F(SideCommands, LosingAUnitToProtectLosesTheBattleOnlyDuringAStageWithThatObjective) {
    auto& stage = StageManager::Instance();
    auto& battle = BattleManager::Instance();
    Unit* vip = Walker("vip", &opponent, Cell(0, 0), 0, 0, "cp_move", "unit_vip");
    Unit* plain = Walker("plain", &human, Cell(1, 0), 0, 0);

    human.OnUnitWillDestroy(&opponent, vip);
    EXPECT_FALSE(battle.IsWinLose) << "outside a stage";

    stage.IsInStage = true;
    // The protecting objective stands second, so the search has to go past one that does not
    // concern the unit.
    stage.StageObjectives = {ConfigManager::Instance().GetConfig<ConfigStageObjective>()->GetItem("obj_survive"),
                             ConfigManager::Instance().GetConfig<ConfigStageObjective>()->GetItem("obj_protect")};
    // Two near misses: the human side loses a unit the objective does not name, and the computer
    // side is told of the named one. Neither may end the battle.
    human.OnUnitWillDestroy(&human, plain);
    opponent.OnUnitWillDestroy(&opponent, vip);
    EXPECT_FALSE(battle.IsWinLose) << "a unit the objective does not name, or a computer side";

    // The same call as the first one, which had no effect outside a stage. Now it ends the battle,
    // with the human side losing although the opponent owns the unit.
    human.OnUnitWillDestroy(&opponent, vip);
    EXPECT_TRUE(battle.IsWinLose);
    EXPECT_EQ(battle.LosePlayer, &human) << "whoever owns the unit";
    // The stage manager is shared between tests, so the flag and the objectives are put back.
    stage.IsInStage = false;
    stage.StageObjectives.clear();
}

}  // namespace

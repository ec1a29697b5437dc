// A card's own event effects: what a drawn, hand-discarded, exhausted or phase-held card runs, with
// the world-enhancement events of drawing and exhausting, in the order the sides hear them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "presentation/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "presentation/MainScene.h"
#include "support/HostRoot.h"
#include "support/WorldFixture.h"
#include "support/SoundRecord.h"

namespace {

// A side that notes every one-side world-enhancement event it raises.
class LoggingSide : public Player {
public:
    // Points at the fixture's log, which the side does not own. It must be set before the side
    // raises an event, since it is used without a check.
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    // Replaces the base class's handling: the event is only written down and the callback runs at
    // once. The caller waits for that callback before it goes on, so leaving it out would stop the
    // chain at the first event.
    void TriggerWorldEnhancementToSelfOnly(const std::string& eventName, std::function<void()> callback,
                                           TriggerArgs) override {
        Log->push_back(Name + " " + eventName);
        if (callback) callback();
    }
};

// Says which of the card's trigger methods Run() calls.
enum class Trigger { Drawn, DiscardedManually, Exhausted, InPhase };

struct EventCase {
    std::string Name;
    Trigger Kind;
    bool HasOpponent;
    // The expected log: side events, "effects start" and "effects end" around the card's effects.
    std::vector<std::string> Log;
    // Sounds of the effects that ran.
    std::vector<std::string> Sounds;
};

// The two sides, the state listener and the finish callback all write to one log. The order of
// events across them can thus be compared as a single list.
class CardEventEffects : public testing_support::WorldFixture, public ::testing::WithParamInterface<EventCase> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("cardevents");
        auto* sceneGo = platform::GameObject::Create("MainScene");
        root = std::make_unique<testing_support::ScopedHostRoot>(sceneGo->AddComponent<MainScene>());
        human.PlayerOwnership = EPlayerOwnership::Player;
        human.Name = "human";
        human.Log = &log;
        opponent.PlayerOwnership = EPlayerOwnership::Opponent;
        opponent.Name = "opponent";
        opponent.Log = &log;
        // The state is set before the listener is added, so this change leaves no entry and the
        // log starts empty.
        human.ChangePlayerState("s_turn");
        GameEventDispatcher::Instance().AddListener(
            CommonValue::GameEvent_GamePlay_PlayerStateChanged, this, [this](Player* side, ItemConfigPlayerState*) {
                if (side != &human) return;
                // The owner waits in "s_wait" while its card's effects run and then goes back to
                // the state it had. The entry into that state marks the start, and a change to any
                // other state marks the end.
                log.push_back(side->PlayerStateID == "s_wait" ? "effects start" : "effects end");
            });
    }
    void TearDown() override {
        // The managers outlive the test but point at the round and the sides, which are members of
        // this fixture. They are cleared here, before those members are destroyed.
        TurnManager::Instance().CurrentRound = nullptr;
        PlayerManager::Instance().PlayerList.clear();
        // The scene root is released by hand because members are otherwise destroyed only after
        // TearDown, when the base fixture has already taken its world down.
        root.reset();
        WorldFixture::TearDown();
    }

    void Seat(bool hasOpponent) {
        PlayerManager::Instance().PlayerList = {&human};
        if (hasOpponent) PlayerManager::Instance().PlayerList.push_back(&opponent);
        // The round gets a copy of the same list, so the sides in play and the sides in the round
        // agree, with the human first.
        round.ParticipantList = PlayerManager::Instance().PlayerList;
        TurnManager::Instance().CurrentRound = &round;
    }

    Card* HandCard(const std::string& id) {
        return CardManager::Instance().CreateCardInHandUI(&human, OneCard::Create(id, false));
    }

    // The phase matters only for InPhase. Exactly one branch runs, so `done` is moved once.
    static void Run(Card* card, Trigger kind, const std::string& phase, std::function<void()> done) {
        switch (kind) {
        case Trigger::Drawn: card->TriggerCardIsDrawnEffects(1, std::move(done)); break;
        case Trigger::DiscardedManually: card->TriggerCardIsDiscardedManuallyEffects(1, std::move(done)); break;
        case Trigger::Exhausted: card->TriggerCardIsExhaustedEffects(1, std::move(done)); break;
        case Trigger::InPhase: card->TriggerCardIsInTurnPhaseEffect(phase, 1, std::move(done)); break;
        }
    }

    std::unique_ptr<testing_support::ScopedHostRoot> root;
    LoggingSide human;
    LoggingSide opponent;
    Round round;
    std::vector<std::string> log;
};

TEST_P(CardEventEffects, RunTheCardsOwnEffectsAndEventsInOrderThenFinishOnce) {
    const EventCase& c = GetParam();
    Seat(c.HasOpponent);
    Card* card = HandCard("card_busy");
    int finished = 0;

    // The callback adds its own entry to the log, so the comparison also shows that it comes after
    // the last event and after the effects.
    Run(card, c.Kind, "phase_main", [&] {
        ++finished;
        log.push_back("finished");
    });
    // The extra frames give a second call of the callback, or a late sound, the time to appear
    // before the counts are checked.
    Frames(3);

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log, c.Log);
    EXPECT_EQ(testing_support::PlayedSounds(), c.Sounds);
    EXPECT_EQ(human.PlayerStateID, "s_turn");
}

// A draw raises its event three times, plain, with the card's type and with its rank, and each
// time for the owner and then the opponent: 3 x 2 = 6, or 3 without an opponent. The effects
// follow. Exhausting goes the other way round, effects first and events after. The two effects
// held for one phase share a single start and end.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardEventEffects,
    ::testing::Values(
        EventCase{"DrawnRaisesSixDrawEventsThenItsEffects", Trigger::Drawn, true,
                  {"human OnPlayerDrawCard", "opponent OnOpponentDrawCard", "human OnPlayerDrawCard|type_tactic",
                   "opponent OnOpponentDrawCard|type_tactic", "human OnPlayerDrawCard|rank_2",
                   "opponent OnOpponentDrawCard|rank_2", "effects start", "effects end", "finished"},
                  {"sfx_e_draw"}},
        EventCase{"DrawnWithoutOpponentRaisesOnlyTheOwnEvents", Trigger::Drawn, false,
                  {"human OnPlayerDrawCard", "human OnPlayerDrawCard|type_tactic", "human OnPlayerDrawCard|rank_2",
                   "effects start", "effects end", "finished"},
                  {"sfx_e_draw"}},
        EventCase{"DiscardedByHandRunsItsEffectsAndRaisesNothing", Trigger::DiscardedManually, true,
                  {"effects start", "effects end", "finished"},
                  {"sfx_e_discard"}},
        EventCase{"ExhaustedRunsItsEffectsBeforeTheExhaustEvents", Trigger::Exhausted, true,
                  {"effects start", "effects end", "human OnPlayerCardExhausted",
                   "opponent OnOpponentCardExhausted", "finished"},
                  {"sfx_e_exhaust"}},
        EventCase{"ExhaustedWithoutOpponentFinishesAfterTheOwnEvent", Trigger::Exhausted, false,
                  {"effects start", "effects end", "human OnPlayerCardExhausted", "finished"},
                  {"sfx_e_exhaust"}},
        EventCase{"HeldThroughAPhaseRunsEveryPairOfThatPhaseTogether", Trigger::InPhase, true,
                  {"effects start", "effects end", "finished"},
                  {"sfx_e_phase_1", "sfx_e_phase_2"}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(CardEventEffects, EmptyListsFinishAtOnceWithoutTheSideWaiting) {
    Seat(true);
    Card* card = HandCard("card_plain");
    int finished = 0;
    card->TriggerCardIsDiscardedManuallyEffects(1, [&] { ++finished; });
    card->TriggerCardIsInTurnPhaseEffect("phase_main", 1, [&] { ++finished; });
    // This card does have phase effects, as the "phase_main" case shows, but none for this phase.
    // It must finish just like a card with an empty list.
    HandCard("card_busy")->TriggerCardIsInTurnPhaseEffect("phase_other", 1, [&] { ++finished; });

    // No frame has run since the calls, so all three callbacks came before their methods returned.
    EXPECT_EQ(finished, 3);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(testing_support::PlayedSounds().empty());
}

TEST_F(CardEventEffects, AnUnknownCardEffectStillLetsTheOthersRunAndFinishes) {
    Seat(true);
    Card* card = HandCard("card_plain");
    int finished = 0;
    // The unknown id comes first, so the test shows that it neither stops the one behind it nor is
    // waited for without end.
    card->TriggerCustomCardEffects({"ce_missing", "ce_draw"}, 1, [&] { ++finished; });
    Frames(2);
    EXPECT_EQ(finished, 1);
    // Only the known effect makes a sound, and it makes it once.
    EXPECT_EQ(testing_support::PlayedSounds(), std::vector<std::string>{"sfx_e_draw"});
    // The owner must not stay in the waiting state because of the id that could not be found.
    EXPECT_EQ(human.PlayerStateID, "s_turn");
}

}  // namespace

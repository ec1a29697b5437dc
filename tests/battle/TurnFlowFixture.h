/*
 * Tests built on this header drive rounds, turns and phases through the real managers and read the
 * result back as a list of short strings. SetUp creates the scene, a new save record and two
 * ready-made phases, then subscribes to the flow events, each of which adds a line through Note. A
 * test adds its sides with AddSide before it starts combat, moves the flow on, and compares
 * TakeEvents or Current with what it expects. When a side holds its work, the phase that waits for
 * it stays open until ReleaseHeld runs the stored completions.
 */
#pragma once
// A battle reduced to its turn structure: sides made from the fixture rows, turn phases built in
// code, the main scene hosting the phase steps, and a log of the flow's events as a player's
// interface would see them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Phase.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "support/WorldFixture.h"

namespace testing_support {

// A side whose asynchronous card work can be held open, to see where a phase waits.
class HeldSide : public Player {
public:
    using Player::Player;
    // Switching this off affects later calls only; completions already stored stay in Held until
    // ReleaseHeld.
    bool HoldWork = false;
    std::vector<std::function<void()>> Held;
    std::vector<std::string> Drawn;

    // The three overrides replace the card work entirely: no card is cleared or drawn, and just
    // the completion is run or held.
    void ClearAllNihilityCards(std::function<void()> finishCall) override { Run(std::move(finishCall)); }
    void ClearAllSacrificeCards(std::function<void()> finishCall) override { Run(std::move(finishCall)); }
    void DrawCardDirectlyIgnoringBandwidth(std::shared_ptr<OneCard> card, const std::string&,
                                           std::function<void()> finishCall) override {
        // The id is noted when the draw is asked for, so Drawn shows it even while the completion
        // is still held. The card must not be null.
        Drawn.push_back(card->ID);
        Run(std::move(finishCall));
    }
    void ReleaseHeld() {
        // The list is moved out before the calls, because a completion may lead to the next step,
        // which adds to Held while HoldWork is on. Looping over Held itself would then break the
        // iteration. What is added during the loop waits for the next ReleaseHeld, so a test can
        // step through a phase one wait at a time.
        auto held = std::move(Held);
        Held.clear();
        for (auto& call : held) call();
    }

private:
    // The completion must be callable, since calling an empty std::function throws
    // std::bad_function_call.
    void Run(std::function<void()> call) {
        if (HoldWork)
            Held.push_back(std::move(call));
        else
            call();
    }
};

class TurnFlowFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // DataFolder is virtual and is read here, not in the constructor, so a derived fixture's
        // override takes effect.
        platform::Application::SetDataPath(DataFolder());
        // The hook is in place before the scene is created, so errors raised while it is being
        // built are collected too.
        m_logHook = platform::Log::AddHandler(
            [this](const std::string& condition, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error || type == platform::LogType::Exception)
                    errorLines.push_back(condition);
            });
        auto* sceneGo = platform::GameObject::Create("MainScene");
        sceneGo->SetActive(false);
        sceneGo->AddComponent<MainScene>();
        sceneGo->SetActive(true);
        SaveData::Data = std::make_unique<SaveDataStruct>();
        // These two cover the basic flows: p_hold offers the button and has no automatic push,
        // while p_auto pushes itself on with a delay of 0.
        AddPhase("p_hold", {{"IsShowBtnToEndPhase", true}});
        AddPhase("p_auto", {{"IsAutoPush", true}});
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_GamePlay_RoundStart, this,
                        [this](Round*) { Note("RoundStart"); });
        bus.AddListener(CommonValue::GameEvent_GamePlay_RoundPush, this,
                        [this](Round*) { Note("RoundPush"); });
        bus.AddListener(CommonValue::GameEvent_GamePlay_RoundFinish, this,
                        [this](Round*) { Note("RoundFinish"); });
        bus.AddListener(CommonValue::GameEvent_GamePlay_TurnStart, this,
                        [this](Turn* t) { Note("TurnStart", t); });
        bus.AddListener(CommonValue::GameEvent_GamePlay_TurnFinish, this,
                        [this](Turn* t) { Note("TurnFinish", t); });
        bus.AddListener(CommonValue::GameEvent_GamePlay_PhaseWillChange, this, [this](Phase* a, Phase* b) {
            // Either phase may be null, for example when there is no phase before the first one,
            // and is then written as "none".
            Note("PhaseWillChange(" + Name(a) + "," + Name(b) + ")");
        });
        // An executed phase is logged as its bare id, so "p_auto" alone means that it ran, while
        // "PhaseChanged(p_auto)" is the separate change event.
        bus.AddListener(CommonValue::GameEvent_GamePlay_PhaseExecuted, this,
                        [this](Phase* p) { Note(Name(p)); });
        bus.AddListener(CommonValue::GameEvent_GamePlay_PhaseChanged, this,
                        [this](Phase* p) { Note("PhaseChanged(" + Name(p) + ")"); });
    }
    void TearDown() override {
        // PlayerList holds raw pointers to objects owned by sides, so it is emptied first. In the
        // other order it would briefly point to destroyed sides.
        PlayerManager::Instance().PlayerList.clear();
        sides.clear();
        platform::Log::RemoveHandler(m_logHook);
        WorldFixture::TearDown();
    }

    virtual std::string DataFolder() const { return std::string(TEST_FIXTURE_DIR) + "/Data"; }

    // A turn-phase row with the named switches set; AutoPushDelay is a float switch.
    static void AddPhase(const std::string& id, const std::map<std::string, bool>& switches,
                         float delay = 0) {
        auto row = std::make_shared<ItemConfigTurnPhase>();
        row->ID = id;
        // The table maps each switch name to a member pointer, so a row can be filled from plain
        // strings. A new switch has to be added here before tests can name it.
        const std::map<std::string, MyBoolPtr ItemConfigTurnPhase::*> fields = {
            {"IsAutoPush", &ItemConfigTurnPhase::IsAutoPush},
            {"IsShowBtnToEndPhase", &ItemConfigTurnPhase::IsShowBtnToEndPhase},
            {"IsClearNihilityCard", &ItemConfigTurnPhase::IsClearNihilityCard},
            {"IsClearSacrificeCard", &ItemConfigTurnPhase::IsClearSacrificeCard},
            {"IsProcessAutoDrawCard", &ItemConfigTurnPhase::IsProcessAutoDrawCard},
            {"IsCheckNoShip", &ItemConfigTurnPhase::IsCheckNoShip},
            {"IsClearOneTurnDamages", &ItemConfigTurnPhase::IsClearOneTurnDamages},
            {"IsRecyclePile", &ItemConfigTurnPhase::IsRecyclePile},
            {"IsClearShield", &ItemConfigTurnPhase::IsClearShield},
            {"IsCheckDiscard", &ItemConfigTurnPhase::IsCheckDiscard},
            {"IsCheckEmptyIntention", &ItemConfigTurnPhase::IsCheckEmptyIntention},
            {"IsWhiteHoleExplode", &ItemConfigTurnPhase::IsWhiteHoleExplode},
            {"IsFillLongBandwidth", &ItemConfigTurnPhase::IsFillLongBandwidth},
            {"IsClearShortBandwidth", &ItemConfigTurnPhase::IsClearShortBandwidth},
            {"IsPlayStartTurnSFX", &ItemConfigTurnPhase::IsPlayStartTurnSFX},
            {"IsReduceOneRoundCountdown", &ItemConfigTurnPhase::IsReduceOneRoundCountdown},
        };
        // A misspelt name throws std::out_of_range from at() instead of being ignored. Switches
        // that are not named keep the value a new row gives them.
        for (const auto& [name, on] : switches) row.get()->*fields.at(name) = MyBool::From(on);
        row->AutoPushDelay = std::make_shared<MyFloat>(delay);
        ConfigManager::Instance().GetConfig<ConfigTurnPhase>()->AddItemConfig(id, row);
    }

    // Registers a side of the row `rowId` with these phases; without phases, with the row's own.
    HeldSide* AddSide(const std::string& rowId, EPlayerOwnership ownership,
                      const std::vector<std::string>& phases = {}) {
        // The phases are written into the shared table row, not into a copy for this side. A later
        // AddSide for the same row without phases therefore gets the ones set here, and this has
        // to happen before the side is constructed from the row's id.
        auto row = ConfigManager::Instance().GetConfig<ConfigPlayer>()->GetItem(rowId);
        if (!phases.empty()) row->TurnPhases.clear();
        for (const auto& id : phases) row->TurnPhases.push_back(std::make_shared<MyString>(id));
        // Each side is held by its own unique_ptr, so the returned pointer stays valid when the
        // vector grows. The fixture keeps ownership and destroys the sides in TearDown.
        sides.push_back(std::make_unique<HeldSide>(rowId));
        HeldSide* side = sides.back().get();
        side->PlayerOwnership = ownership;
        side->PlayerTurn = std::make_unique<Turn>(side);
        // Sides are listed in the order of the AddSide calls.
        PlayerManager::Instance().PlayerList.push_back(side);
        return side;
    }

    static TurnManager& Turns() { return TurnManager::Instance(); }
    static std::string Name(const Phase* p) { return p ? p->ConfigLine->ID : "none"; }
    void Note(const std::string& what, const Turn* turn = nullptr) {
        // With a turn, the owner's row id is added, as in "TurnStart(human)"; without one the text
        // is logged as it is.
        events.push_back(turn ? what + "(" + turn->Owner->ConfigLine->ID + ")" : what);
    }
    std::vector<std::string> TakeEvents() {
        // A moved-from vector is valid but its content is not specified, so clear() makes it
        // surely empty. Each call thus returns just the events since the last one.
        auto taken = std::move(events);
        events.clear();
        return taken;
    }
    // The phase running now, named by its row.
    std::string Current() const {
        // Each step can be missing: no round yet, no current participant, no turn, or no phase.
        // All of these give "none", so Current can be called before combat starts and after it
        // ends.
        Round* round = TurnManager::Instance().CurrentRound;
        Player* side = round ? round->GetCurrentParticipant() : nullptr;
        return side && side->PlayerTurn ? Name(side->PlayerTurn->CurrentPhase) : "none";
    }

    std::vector<std::unique_ptr<HeldSide>> sides;
    std::vector<std::string> events;
    std::vector<std::string> errorLines;

private:
    int m_logHook = 0;
};

}  // namespace testing_support

/*
 * Runs one phase of a side's turn, with a config row switching its steps on or off. Execute starts
 * a coroutine on the main scene's host, and that coroutine goes through the steps in a fixed order
 * and calls finishCall at the end. Steps that end through a callback are awaited with Co_Wait,
 * which can hold a push block in TurnManager meanwhile. The white hole and no-ship steps are
 * chains of such callbacks, so each branch has to pass finishCall on or the phase would wait
 * forever.
 */
#include "battle/Phase.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "battle/UIRoundCountdown.h"
#include "battle/WhiteHoleInBattle.h"
#include "battlefield/FogOfWarManager.h"
#include "cards/Card.h"
#include "cards/UIBtnFlipMode.h"
#include "cards/UIOpponentIntention.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/GameHooks.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/SimpleMessageInfo.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Component.h"
#include "platform/views/UIViewButton.h"
#include "platform/views/UIViews.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Warhead.h"

namespace {
// An unset switch does nothing.

void PlaySound(const std::shared_ptr<SFXPlayer>& sfx) {
    if (sfx) sfx->Play(nullptr);
}

// A list holding a negative entry draws every round; otherwise only the rounds it lists.
bool IsDueToAutoDraw(const std::vector<MyIntPtr>& rounds, int roundIndex) {
    if (rounds.empty()) return false;
    if (std::any_of(rounds.begin(), rounds.end(), [](const MyIntPtr& r) { return r && r->Value() < 0; }))
        return true;
    // Null entries are skipped here as above. A list of 2 and 5 draws in rounds 2 and 5, while a
    // list of 3 and -1 has already returned true.
    return std::any_of(rounds.begin(), rounds.end(),
                       [&](const MyIntPtr& r) { return r && r->Value() == roundIndex; });
}
bool IsGuideGalaxy() {
    // The hook is tested before it is called, so with no hook set the answer is simply false.
    return GameHooks::IsInGuideGalaxy && GameHooks::IsInGuideGalaxy();
}

// An opponent with nothing to show says whether it still commands ships or rests.
void FillEmptyIntention(const Player* side) {
    auto& intentions = UIOpponentIntention::Instance();
    // Cleared before the count is read, so that entries this call removes cannot keep a new filler
    // from being added.
    intentions.ClearAllNullIntention();
    if (IsGuideGalaxy() || intentions.GetIntentionCount() > 0) return;
    auto settings = ConfigGlobalSetting::GetConfig();
    if (!settings) return;
    const bool commands = !UnitManager::Instance().GetMyNonPylonUnits(side).empty();
    const auto& icon = commands ? settings->ControlShipIntentionIcon : settings->RestIntentionIcon;
    const auto& info = commands ? settings->ControlShipIntentionInfo : settings->RestIntentionInfo;
    intentions.AddIntention(icon ? icon->Sprite() : nullptr, "", info ? info->ToString() : std::string());
}
}  // namespace

Phase::Phase(const std::string& id, Turn* owner)
    : ConfigLine(ConfigManager::Instance().GetConfig<ConfigTurnPhase>()->GetItem(id)), Owner(owner) {}

Phase::~Phase() {
    // The step must not outlive the phase it reads.
    if (auto* host = m_host.Get()) host->StopCoroutine(m_routine);
}

Player* Phase::GetPlayer() const {
    return Owner ? Owner->Owner : nullptr;
}

// Returns without waiting for the phase to end. With no host, finishCall still runs, so a caller
// waiting for it is not left hanging.
void Phase::Execute(Action finishCall) {
    platform::Component* host = GameHooks::MainSceneHost ? GameHooks::MainSceneHost() : nullptr;
    if (!host) {
        Logger::LogError("A turn phase needs the main scene to run on");
        if (finishCall) finishCall();
        return;
    }
    // Kept so that the destructor can stop the routine on the same component that started it.
    m_host = host;
    m_routine = host->StartCoroutine(Co_Execute(std::move(finishCall)));
}

// Finish and Stop just announce themselves on the event bus. Neither ends the running coroutine;
// the destructor does that.
void Phase::Finish() {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PhaseFinish, this);
}

void Phase::Stop() {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PhaseStop, this);
}

// Turns work that reports through a callback into something a coroutine can await, by checking a
// flag once per frame. The work must call its callback exactly once: without the call the wait
// never ends, and a second call would lower the push block twice. The flag is shared because the
// callback may outlive this coroutine.
platform::Routine Phase::Co_Wait(std::function<void(Action)> work, bool holdsBlock) {
    auto arrived = std::make_shared<bool>(false);
    // Raised before the work starts, because the work may finish at once and lower it again inside
    // the call.
    if (holdsBlock) TurnManager::Instance().AddOnePushBlock();
    work([arrived, holdsBlock] {
        if (holdsBlock) TurnManager::Instance().ReduceOnePushBlock();
        *arrived = true;
    });
    while (!*arrived) co_await platform::NextFrame{};
}

// The order of the steps is part of the behaviour: state and resources first, then cards, screen
// and AI, then the executed event and what follows from it. A missing row or side skips them all
// but still calls finishCall.
platform::Routine Phase::Co_Execute(Action finishCall) {
    // Copies: a listener may reset the side and drop this phase's turn while the step waits.
    const auto row = ConfigLine;
    Player* side = GetPlayer();
    if (!row || !side) {
        if (finishCall) finishCall();
        co_return;
    }
    auto& bus = GameEventDispatcher::Instance();
    const bool isHuman = side->PlayerOwnership == EPlayerOwnership::Player;
    const bool isOpponent = side->PlayerOwnership == EPlayerOwnership::Opponent;
    Round* round = TurnManager::Instance().CurrentRound;
    // Read once, so the auto draws and the message use the same round number even if the round
    // changes during a wait. Without a round it is 0.
    const int roundIndex = round ? round->Index : 0;

    // Changed before the event below, so its listeners already find the side in the new state.
    if (Util::IsValid(row->ChangePlayerState)) side->ChangePlayerState(row->ChangePlayerState->Value());
    bus.Dispatch(CommonValue::GameEvent_GamePlay_PhaseWillExecute, this);
    // Asks for a whole limit's worth, whatever is left. In a row that also clears long bandwidth,
    // the clearing comes second.
    if (MyBool::IsTrue(row->IsFillLongBandwidth)) side->AddLongBandwidth(side->LongBandwidthLimit, false);
    if (MyBool::IsTrue(row->IsClearShortBandwidth)) side->ClearShortBandwidth();
    if (MyBool::IsTrue(row->IsClearLongBandwidth)) side->ClearLongBandwidth();
    if (MyBool::IsTrue(row->IsClearUnitCommandPoint)) side->ClearAllUnitsCommandPoints();
    if (MyBool::IsTrue(row->IsClearNihilityCard)) {
        // The push block stays up and the next step waits until the clearing reports back.
        auto wait = Co_Wait([side](Action done) { side->ClearAllNihilityCards(std::move(done)); }, true);
        co_await wait;
    }
    if (MyBool::IsTrue(row->IsClearSacrificeCard)) {
        auto wait = Co_Wait([side](Action done) { side->ClearAllSacrificeCards(std::move(done)); }, true);
        co_await wait;
    }
    // Done before the draw pile is copied below, so the auto draws work on the pile as recycling
    // left it.
    if (MyBool::IsTrue(row->IsRecyclePile)) side->RecyclePile();
    if (MyBool::IsTrue(row->IsProcessAutoDrawCard)) {
        // A copy: a draw may reshuffle the pile.
        const Player::OneCardList pile = side->DrawPile;
        for (const auto& card : pile) {
            if (!card || !IsDueToAutoDraw(card->GetAutoDrawAtTurn(), roundIndex)) continue;
            {
                // Cards are drawn one at a time: the next one is not looked at until this draw has
                // reported back.
                auto wait = Co_Wait(
                    [side, card](Action done) {
                        side->DrawCardDirectlyIgnoringBandwidth(card, card->RankID(), std::move(done));
                    },
                    true);
                co_await wait;
            }
        }
    }
    // Sent with false as well as true, so a human phase without the switch turns the highlight
    // off.
    if (isHuman)
        bus.Dispatch(CommonValue::GameEvent_GamePlay_ShowHighlightOfDrawPile, MyBool::IsTrue(row->IsHighlightDrawPile));
    // Not awaited, so the steps below go on while the discard phase is still open.
    if (MyBool::IsTrue(row->IsCheckDiscard))
        side->StartDiscardPhase(true, ValueOr(row->AutoPushAfterDiscardFinishDelay, 0.0f));
    // Set in each phase, not just when allowed, so a computer side's phase disables the button.
    if (auto* flip = UIBtnFlipMode::Instance())
        flip->SetBtnInteractable(MyBool::IsTrue(row->IsShowBtnToEndPhase) && isHuman);
    // Looked up quietly: a battle screen without the button simply has no label to change.
    if (auto* endPhase = platform::UIViews::FindFirstButton("General", "BtnEndPhase");
        endPhase && row->EndPhaseBtnLabel)
        endPhase->SetText(row->EndPhaseBtnLabel->ToString());
    // The phase does not wait for a finish report from the AI; it carries on as soon as this call
    // returns.
    if (MyBool::IsTrue(row->IsTriggerAI)) side->TriggerAI();
    if (MyBool::IsTrue(row->IsClearSideMessages) && isHuman) UIManager::Instance().ClearSideMessages();
    // Three-valued: true and false are both passed to the camera, while an unset value leaves it
    // alone.
    if (const auto concentrate = row->IsConcentrateCamera ? row->IsConcentrateCamera->TBool() : std::nullopt;
        concentrate && isHuman)
        if (CameraController* camera = CameraController::Instance()) camera->Concentrate(*concentrate, false);
    const auto& message = isHuman ? row->ShowSimpleMessageIfCurrentPlayerIsMainPlayer
                                  : row->ShowSimpleMessageIfCurrentPlayerIsOpponentPlayer;
    // The choice above gives a neutral side the opponent's message, and this test then drops it,
    // so neutral phases show none.
    if ((isHuman || isOpponent) && message && message->Message && message->Message->IsValid())
        UIManager::Instance().ShowMessage(*message, {roundIndex});
    if (MyBool::IsTrue(row->IsPlayStartTurnSFX)) {
        if (isHuman) AudioManager::Instance().SetState("turn", "player");
        if (side->ConfigLine) PlaySound(side->ConfigLine->StartTurnSFX);
        if (isHuman) UIManager::Instance().ShowPlayerTurnTitle(true);
    }
    if (MyBool::IsTrue(row->IsPlayEndTurnSFX)) {
        // The state turns to "enemy" in the human side's own end phase; a computer side's phases
        // leave it alone.
        if (isHuman) AudioManager::Instance().SetState("turn", "enemy");
        if (side->ConfigLine) PlaySound(side->ConfigLine->EndTurnSFX);
    }
    // A computer side has no objectives to check here, so its event goes out at once.
    if (!isHuman) {
        bus.Dispatch(CommonValue::GameEvent_GamePlay_PhaseExecuted, this);
    } else {
        // Counted before the objectives are checked, so a check that reads the countdown sees the
        // new number.
        if (MyBool::IsTrue(row->IsReduceOneRoundCountdown))
            if (UIRoundCountdown* countdown = UIRoundCountdown::Instance()) countdown->CountOne();
        // The side's triggers for the phase run only once every objective has been looked at.
        {
            auto wait = Co_Wait(
                [this](Action done) {
                    StageManager::Instance().CheckAllStageObjectives([this, done] {
                        // Dispatched before done is called, so the listeners run while the push
                        // block is still held and the coroutine resumes after them.
                        GameEventDispatcher::Instance().Dispatch(
                            CommonValue::GameEvent_GamePlay_PhaseExecuted, this);
                        done();
                    });
                },
                true);
            co_await wait;
        }
    }
    // The order of the tests matters. IsWhiteHoleDue also proves that the save data and galaxy row
    // exist, which WhiteHoleChance reads without checking, and the random roll is made only when
    // the explosion is possible.
    if (MyBool::IsTrue(row->IsWhiteHoleExplode) && IsWhiteHoleDue() && Util::Probability(WhiteHoleChance())) {
        auto wait = Co_Wait([this](Action done) { WhiteHoleExplode(std::move(done)); }, true);
        co_await wait;
    }
    if (MyBool::IsTrue(row->IsClearShield)) {
        // Comes after the executed event and the white hole, so shields are still up during both.
        for (Unit* unit : UnitManager::Instance().GetMyUnits(side)) unit->ClearShieldAtStartOfTurn();
    }
    if (MyBool::IsTrue(row->IsCheckNoShip) && isHuman && !IsGuideGalaxy() && side->IsHaveNoShip()) {
        // The no-ship mode takes its own block while it damages; the question must not hold the flow.
        {
            auto wait = Co_Wait([this](Action done) { CheckNoShip(std::move(done)); }, false);
            co_await wait;
        }
    }
    if (MyBool::IsTrue(row->IsGradeBattle) && isHuman) BattleManager::Instance().OnGradeBattleInEndPhase();
    // Runs after the AI was triggered, so intentions it has already added count and keep the
    // filler away.
    if (MyBool::IsTrue(row->IsCheckEmptyIntention) && isOpponent) FillEmptyIntention(side);
    if (MyBool::IsTrue(row->IsClearEmptyIntention) && isOpponent) UIOpponentIntention::Instance().ClearAllNullIntention();
    // Reset after the grading step, so in a row with both switches the sum is still there when the
    // battle is graded.
    if (MyBool::IsTrue(row->IsClearOneTurnDamages) && isHuman) BattleManager::Instance().TempOneTurnDamages = 0;
    // A neutral side gets a null sound here, which PlaySound ignores.
    PlaySound(isHuman ? row->PlayerEnterPhaseSFX : isOpponent ? row->OpponentEnterPhaseSFX : nullptr);
    // Reached once the awaited steps are done. A discard phase started above may still be running.
    if (finishCall) finishCall();
}

bool Phase::IsWhiteHoleDue() const {
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    if (!SaveData::Data || !galaxy) return false;
    // With a threshold of 10, nine explored nodes are too few and the tenth makes it due. A
    // missing threshold counts as 0, so it is met from the start.
    if (SaveData::Data->ExploredStarNodeCount < ValueOr(galaxy->WhiteHoleExplodeAfter, 0)) return false;
    // A run that forbids it rolls nothing, so the random sequence stays as it was.
    return SaveData::Data->IsAllowWhiteHoleExplode;
}

// Blends two configured chances by the selected node's distance from the origin: the first at the
// origin, the second at 2500 units and beyond. With 0.1 and 0.5, a node 1250 units out gives t =
// 0.5 and a chance of 0.3. Call it only after IsWhiteHoleDue has returned true.
float Phase::WhiteHoleChance() {
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    const auto& chances = galaxy->WhiteHoleExplosionProbability;
    const float p0 = chances.size() > 0 ? ValueOr(chances[0], 0.0f) : 0.0f;
    // With a single chance listed, both ends are equal and distance makes no difference.
    const float p1 = chances.size() > 1 ? ValueOr(chances[1], 0.0f) : p0;
    const StarNode* node = StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected);
    // Without a selected node the chance is that of the origin. The clamp keeps far nodes from
    // going past the second chance.
    const float t =
        node ? platform::Mathf::Clamp01(node->transform()->position().Magnitude() / 2500.0f) : 0.0f;
    return p0 + t * (p1 - p0);
}

void Phase::WhiteHoleExplode(Action finishCall) {
    // Without the hole's scene object there is nothing to see explode, but what it leads to still comes.
    WhiteHoleInBattle* whiteHole = WhiteHoleInBattle::Instance();
    if (!whiteHole) {
        AskWhatTheWhiteHoleLeadsTo(std::move(finishCall));
        return;
    }
    // The question waits until the explosion has reported its end.
    whiteHole->Explode([finishCall] { AskWhatTheWhiteHoleLeadsTo(finishCall); });
}

// Picks a random outcome, tells the player and applies it once the question is answered.
// Co_Execute holds its push block through all of this, unlike during the no-ship question. With no
// outcome to pick, finishCall runs at once so the wait can end.
void Phase::AskWhatTheWhiteHoleLeadsTo(Action finishCall) {
    auto hole = ConfigWhiteHole::GetRandomItem();
    if (!hole) {
        if (finishCall) finishCall();
        return;
    }
    const std::string text = TranslatedString::Get("WhiteHole|White_Hole_Explosion_X_Will_Lead_To_Y")
                                 ->ToStringFormat(hole->Name ? hole->Name->ToString() : std::string(),
                                                  hole->Desc ? hole->Desc->ToString() : std::string());
    UIManager::Instance().PopQuestion("", text, hole->Icon ? hole->Icon->RelativePath : std::string(),
                                      [hole, finishCall] {
                                          // The explosion faded the fog overlay out; it comes back first.
                                          auto settings = ConfigGlobalSetting::GetConfig();
                                          if (MainScene* scene = MainScene::Instance())
                                              scene->ShowFOW(settings ? ValueOr(settings->ShowFOWFadeTimeWhenWhiteHoleExplode, 0.0f)
                                                                      : 0.0f);
                                          // The effect takes over finishCall, so the phase goes on
                                          // when the effect reports back.
                                          hole->CreateEffect(finishCall);
                                      });
}

// Asks before starting the no-ship mode, unless the player has turned the reminder off, in which
// case the mode starts directly.
void Phase::CheckNoShip(Action finishCall) {
    if (UserData::Data && UserData::Data->IsNeverRemindYouOpenNoShipMode) {
        TriggerNoShipMode(std::move(finishCall));
        return;
    }
    UIManager::Instance().PopQuestion(
        "", TranslatedString::Get("Battle|Open_No_Ship_Mode")->ToString(), "",
        [this, finishCall] { TriggerNoShipMode(finishCall); },
        TranslatedString::Get("Menu|Never_Remind_Again")->ToString(), false,
        [](bool isOn) {
            if (!UserData::Data) return;
            // Stores the toggle either way, so switching it back off brings the question back, and
            // the save below makes the choice last beyond this battle.
            UserData::Data->IsNeverRemindYouOpenNoShipMode = isOn;
            UserData::Save();
        });
}

// Damages each pylon of the side and calls finishCall after the last one has reported. This is
// where the push block is taken, because CheckNoShip is awaited without one.
void Phase::TriggerNoShipMode(Action finishCall) {
    Player* side = GetPlayer();
    std::vector<Unit*> pylons = side ? side->GetPylonList() : std::vector<Unit*>{};
    // Comes before the pylon check, so the map is revealed even when there is nothing to damage.
    FogOfWarManager::Instance().RevealAllMap(2);
    if (pylons.empty()) {
        if (finishCall) finishCall();
        return;
    }
    auto& turns = TurnManager::Instance();
    // One block covers all the pylons, and it is raised before the loop because done may already
    // run inside it.
    turns.AddOnePushBlock();
    auto settings = ConfigGlobalSetting::GetConfig();
    // Starts at the full count, so a pylon that reports at once cannot end the mode early. With
    // three pylons it goes 3, 2, 1, 0, and only the third report gets past the test below. Each
    // pylon must therefore report exactly once.
    auto left = std::make_shared<std::size_t>(pylons.size());
    auto done = [left, finishCall] {
        if (--*left > 0) return;
        TurnManager::Instance().ReduceOnePushBlock();
        if (finishCall) finishCall();
    };
    for (Unit* pylon : pylons) {
        if (settings && Util::IsValid(settings->NoShipPylonDamageVFX))
            VFXManager::Instance().PlayVFXAtPosOneShot(settings->NoShipPylonDamageVFX->Value(),
                                                       pylon->transform()->position());
        if (settings && settings->NoShipPylonDamageSFX)
            settings->NoShipPylonDamageSFX->Play(pylon->transform()->position());
        auto info = settings ? settings->NoShipPylonDamagePerTurn : nullptr;
        // Built anew for each pylon from its health at this moment, or from 0 when it has no
        // health part.
        auto warhead = Warhead::Get(info, static_cast<float>(pylon->Health ? pylon->Health->GetValue() : 0));
        if (!warhead) {
            // A pylon without a warhead still has to be counted, or the number would never reach
            // zero and the push block would stay.
            done();
            continue;
        }
        warhead->DoDamage(side, nullptr, nullptr, pylon->Owner, pylon, true, done, true, false);
    }
}

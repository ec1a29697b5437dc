/*
 * Turns a click or the end-turn key into the end of the acting side's phase. Player-state events
 * decide whether the button is interactable, and Update lets the key through only while it is.
 * OnClick settles the special stages first, then checks that the main player may end the phase by
 * hand, and either pushes the phase or goes through AskBeforeEndTurn, whose confirm action pushes
 * it later. The two reminder flags live in the saved user data, so a choice made in a question
 * outlasts the battle.
 */
#include "battle/UIBtnEndTurn.h"

#include <vector>

#include "battle/BattleManager.h"
#include "battle/Phase.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/MyBool.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "input/InputManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/Label.h"
#include "presentation/AudioManager.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

namespace {
// Whatever the bandwidth, a budget this large asks whether any card could still be drawn.
constexpr int AnyBandwidthBudget = 999;

std::string Text(const char* key) {
    return TranslatedString::Get(key)->ToString();
}

// Null when no round is running; OnClick tests for that before it uses the side.
Player* ActingSide() {
    Round* round = TurnManager::Instance().CurrentRound;
    return round ? round->GetCurrentParticipant() : nullptr;
}

// A missing side or state counts as not allowed.
bool CanEndPhaseManually(const Player* side) {
    auto state = side ? side->GetState() : nullptr;
    return state && ValueOr(state->CanEndPhaseManually);
}

// The pointer to member lets one helper serve both reminder flags. Without loaded user data it
// answers false, so the questions are still asked.
bool IsReminderOff(bool UserDataStruct::*flag) {
    return UserData::Data && UserData::Data.get()->*flag;
}
}  // namespace

void UIBtnEndTurn::Awake() {
    UIBtn::Awake();
    if (!Notify) {
        auto* go = platform::GameObject::Create("Notify", transform());
        Notify = go->AddComponent<platform::ParticleSystem>();
        Notify->playOnAwake = false;
    }
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerStateChanged, this, &UIBtnEndTurn::OnPlayerStateChanged);
    bus.AddListener(CommonValue::GameEvent_GamePlay_BattleOver, this, &UIBtnEndTurn::OnBattleOver);
    s_instance = platform::Weak<UIBtnEndTurn>(this);
}

void UIBtnEndTurn::OnDestroy() {
    auto& bus = GameEventDispatcher::Instance();
    // Same event, object and method as in Awake, so the dispatcher keeps no call to a destroyed
    // button.
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerStateChanged, this,
                       &UIBtnEndTurn::OnPlayerStateChanged);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_BattleOver, this, &UIBtnEndTurn::OnBattleOver);
    UIBtn::OnDestroy();
}

void UIBtnEndTurn::Update() {
    UIBtn::Update();
    // The key does not pass through the pointer's hit test, so overlap is tested here; otherwise
    // it could end the phase from behind an open panel.
    if (InputManager::Instance().IsEndTurnKeyCodeDown() && m_isInteractable && IsNoUIOverlap()) OnClick();
}

bool UIBtnEndTurn::IsNoUIOverlap() const {
    return Label && UIManager::Instance().IsNoOtherUIsOverlapUI(Label->rectTransform());
}

void UIBtnEndTurn::ShowNotify(bool isShow) {
    if (!Notify) return;
    // Play and Stop run only on a change, so repeated calls do not restart a running effect.
    if (isShow && !Notify->isPlaying()) Notify->Play(true);
    else if (!isShow && Notify->isPlaying()) Notify->Stop(true);
}

bool UIBtnEndTurn::IsNotifyPlaying() const {
    return Notify && Notify->isPlaying();
}

void UIBtnEndTurn::SetBtnInteractable(bool isOK) {
    // Kept here besides the base's own setting because Update reads it for the key.
    m_isInteractable = isOK;
    SetInteractable(isOK);
}

bool UIBtnEndTurn::IsBtnInteractable() const {
    return m_isInteractable;
}

void UIBtnEndTurn::OnPlayerStateChanged(Player* player, ItemConfigPlayerState* state) {
    if (!player || !player->IsMainPlayer()) return;
    Round* round = TurnManager::Instance().CurrentRound;
    Phase* phase = round && round->GetCurrentParticipant() == player && player->PlayerTurn
                       ? player->PlayerTurn->CurrentPhase
                       : nullptr;
    // Phase and state must agree: a phase that does not show the button keeps it disabled even if
    // the state could be ended. When another side is acting, phase is null and the button is
    // disabled too.
    if (phase && phase->ConfigLine && ValueOr(phase->ConfigLine->IsShowBtnToEndPhase))
        SetBtnInteractable(state && ValueOr(state->CanEndPhaseManually));
    else
        SetBtnInteractable(false);
}

void UIBtnEndTurn::OnBattleOver(bool) {
    ShowNotify(false);
}

void UIBtnEndTurn::OnClick() {
    UIBtn::OnClick();
    ShowNotify(false);
    UIManager::Instance().ClearItemIconTips();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_PlayerClickBtnEndTurn);
    Player* side = ActingSide();

    // Confirming here calls PlayerLose for the opponent and pushes no phase, so the checks below
    // do not apply.
    if (StageManager::Instance().IsMineKillerStage()) {
        UIManager::Instance().PopQuestion("", Text("Battle|End_Mine_Killer_Stage_Desc"), "",
                                          Text("Battle|End_Mine_Killer_Stage"), UIManager::Action([] {
                                              BattleManager::Instance().PlayerLose(
                                                  PlayerManager::Instance().GetOpponentPlayer());
                                          }));
        return;
    }
    // The guide galaxy pushes the phase at once, with neither the permission check nor the
    // reminders.
    if (StarNodeManager::Instance().IsInGuideGalaxy) {
        if (side) side->PushPhase();
        return;
    }
    if (!side || !side->IsMainPlayer() || !CanEndPhaseManually(side)) return;

    // Worked out before the hand check but asked after it, so one click raises at most one
    // question. Leftover bandwidth alone is not enough; there must also be a card that could still
    // be drawn.
    bool isRemindBandwidth = !IsReminderOff(&UserDataStruct::IsNeverRemindYouHaveRestOfBandwidthsToCost) &&
                             side->GetAllBandwidth() > 0 && side->GetCanDrawCardCount(AnyBandwidthBudget) > 0;
    if (!IsReminderOff(&UserDataStruct::IsNeverRemindYouHaveRestOfCardsToPlay)) {
        auto settings = ConfigGlobalSetting::GetConfig();
        // A limit of 0 means the whole hand is discarded. With a limit of 5 and 7 counted cards, 5
        // < 7 asks first and the message names 5; with exactly 5 counted cards there is no
        // question. Nihility and sacrifice cards are not counted.
        int limit = settings && ValueOr(settings->IsPlayerDiscardAllCardsInHandAfterEndTurn) ? 0 : side->GetHandLimit();
        int counted = 0;
        for (Card* card : side->Hand)
            if (card && !card->GetIsNihility() && !card->GetIsSacrifice()) ++counted;
        if (limit < counted) {
            std::string message =
                limit <= 0 ? Text("Menu|You_Have_Rest_Of_ALL_Cards_To_Discard")
                           : TranslatedString::Get("Menu|You_Have_Rest_Of_Cards_To_Discard_X")->ToStringFormat(limit);
            AskBeforeEndTurn(side, message, &UserDataStruct::IsNeverRemindYouHaveRestOfCardsToPlay);
            return;
        }
    }
    if (isRemindBandwidth) {
        AskBeforeEndTurn(side, Text("Menu|You_Have_Rest_Of_Bandwidths_To_Cost"),
                         &UserDataStruct::IsNeverRemindYouHaveRestOfBandwidthsToCost);
        return;
    }
    side->PushPhase();
}

void UIBtnEndTurn::AskBeforeEndTurn(Player* side, const std::string& message, bool UserDataStruct::*neverRemind) {
    // Actions pair with the button texts by position: thinking twice has a null action, and ending
    // the turn anyway pushes the phase. The toggle has its own callback, which stores the flag and
    // saves at once.
    UIManager::Instance().PopQuestion(
        "", message, "", std::vector<std::string>{Text("Menu|Think_Twice"), Text("Menu|Still_End_Turn")},
        std::vector<UIManager::Action>{nullptr, [side] { side->PushPhase(); }}, Text("Menu|Never_Remind_Again"), false,
        [neverRemind](bool isOn) {
            if (!UserData::Data) return;
            UserData::Data.get()->*neverRemind = isOn;
            UserData::Save();
        });
    auto settings = ConfigGlobalSetting::GetConfig();
    if (settings && settings->PopPanelToCheckIfEndTurnSFX)
        settings->PopPanelToCheckIfEndTurnSFX->Play(nullptr);
}

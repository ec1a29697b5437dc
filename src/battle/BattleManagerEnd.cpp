/*
 * Ends a battle once and leads the player to the closing screen that fits the outcome. Wins are
 * turned into the opponent's loss, so both outcomes pass through PlayerLose, where IsWinLose makes
 * later calls return at once. From there control takes one exit: the guide's finish, the ending
 * for a win in the centre area, a win or draw panel, or the lose panel. The centre-area ending
 * runs on through timer, camera and dialog callbacks, from StartBlackHoleSequence to
 * TransitionToFinishPanel, which gives back the camera and UI control locked at its start.
 */
#include "battle/BattleManager.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/EBattleResult.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "platform/engine/Log.h"
#include "platform/text/Format.h"
#include "campaign/StrategyManager.h"
#include "core/AppRoot.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIView.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "presentation/ECameraFilter.h"
#include "presentation/VFXManager.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "rewards/UIPanelBattleResult.h"
#include "save/AchievementManager.h"
#include "save/MissionRecord.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/DialogManager.h"
#include "ui/UIManager.h"

namespace {

// Takes a pointer to the setting's field so that callers needn't check the row themselves. Without
// a row the value is 0, which makes a delay no delay.
float Setting(const std::shared_ptr<MyFloat> ItemConfigGlobalSetting::*field) {
    auto settings = ConfigGlobalSetting::GetConfig();
    return settings ? MyFloat::ToFloat((*settings).*field) : 0.0f;
}

// A stage's audio state pair: its first entry names the group, its second the state.
void ApplyAudioState(const std::vector<MyStringPtr>& pair) {
    // A pair with a missing or empty half is ignored and the audio state stays as it was.
    if (pair.size() < 2) return;
    std::string group = MyString::ToText(pair[0]);
    std::string state = MyString::ToText(pair[1]);
    if (!group.empty() && !state.empty()) AudioManager::Instance().SetState(group, state);
}

void PlayIfSet(const std::shared_ptr<SFXPlayer>& sfx) {
    if (sfx && Util::IsValid(sfx->SFXID)) sfx->Play(nullptr);
}

// The id goes in as a std::string, which is the type a std::any_cast on the other end has to name.
void CheckStageAchievements(const std::string& stageID) {
    auto& achievements = AchievementManager::Instance();
    achievements.CheckAchievements(EAchievement::FinishStage, {std::any(stageID)});
    achievements.CheckAchievements(EAchievement::FinishOneOfStages, {std::any(stageID)});
}

// Null without save data, so callers check it before asking about the area.
StarNode* BattleNode() {
    return SaveData::Data ? StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected) : nullptr;
}

// One of the pack's completion dialogs for the chosen theme, over the result panel.
void StartCompleteStageDialog() {
    auto& stage = StageManager::Instance();
    auto pack = stage.StageMapPackConfigLine;
    const int theme = stage.StageThemeIndex;
    // The negative check has to come before the cast, which would turn -1 into a huge index. A
    // theme without an entry just gets no dialog.
    if (!pack || theme < 0 || static_cast<std::size_t>(theme) >= pack->CompleteStageDialog.size()) return;
    const auto& entry = pack->CompleteStageDialog[static_cast<std::size_t>(theme)];
    if (!entry || entry->Array.empty()) return;
    std::string id = MyString::ToText(ExtendFunc::GetRandom(entry->Array));
    platform::UIView* view = UIManager::Instance().GetPanel("PanelBattleResult");
    IPanelBase* panel = view ? view->gameObject()->GetComponent<UIPanelBattleResult>() : nullptr;
    // The panel can be null, and the dialog then starts without one.
    if (panel)
        DialogManager::Instance().StartDialog(id, nullptr, true, panel, 10);
    else
        DialogManager::Instance().StartDialog(id, nullptr, true, "", 10);
}

}  // namespace

// Without a current round there are no participants, and nothing happens.
void BattleManager::StopAllPlayersAI() {
    if (Round* round = TurnManager::Instance().CurrentRound)
        for (Player* side : round->ParticipantList)
            if (side) side->StopAI();
}

void BattleManager::MakeAllPlayersWaitWinLose() {
    if (Round* round = TurnManager::Instance().CurrentRound)
        for (Player* side : round->ParticipantList)
            if (side) side->WinLose();
}

// A null winner gives a null loser, which PlayerLose doesn't count as a human loss; outside the
// guide and the centre area that ends in a draw.
void BattleManager::PlayerWin(Player* winPlayer) {
    PlayerLose(winPlayer ? winPlayer->GetOpponentPlayer() : nullptr);
}

// Null is allowed and means that no side is named as the loser.
void BattleManager::PlayerLose(Player* losePlayer) {
    // Stands before any side effect, so a second call for the same battle can't raise DeathCount
    // again or open another panel.
    if (IsWinLose) return;
    // Both scales go back to 1: with BattleTimeScale left alone, the next
    // SyncTimeScaleAndBattleTimeScale would bring the faster speed back.
    TimeUtil::BattleTimeScale = 1;
    TimeUtil::SetTimeScale(1);
    // Set before the sides are told, so a WinLose call that leads back here stops at the guard.
    IsWinLose = true;
    LosePlayer = losePlayer;
    MakeAllPlayersWaitWinLose();
    const bool humanLost = losePlayer && losePlayer->IsMainPlayer();
    platform::Log::Info(fmt::format("battle over in round {}: the human side {}", TurnManager::Instance().RoundIndex(),
                                    humanLost ? "lost" : "won"));
    if (humanLost && SaveData::Data) ++SaveData::Data->DeathCount;
    auto& audio = AudioManager::Instance();
    audio.SetState("end", "yes");
    auto settings = ConfigGlobalSetting::GetConfig();
    auto& ui = UIManager::Instance();

    // Checked ahead of the outcome: this exit is the same for a win and a loss, and it skips the
    // achievements and the result panel.
    if (IsInGuideGalaxy() && SaveData::Data && SaveData::Data->StarNodeSelected == 2) {
        std::string text = settings && settings->GuideFinishText ? settings->GuideFinishText->ToString() : "";
        ui.StartTransition(
            text,
            [](UIManager::Action next) {
                // Each step of a transition gets next and calls it last, when its own work is
                // done.
                StageManager::Instance().EndStage(false);
                next();
            },
            [](UIManager::Action next) {
                // Sent before the save is deleted, so listeners can still read it.
                GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_FinishGuide);
                StrategyManager::Instance().ClearStrategy(true);
                SaveData::Delete();
                UIManager::Instance().ShowMainMenu();
                next();
            },
            false, false, -1, true);
        return;
    }

    auto stage = ConfigLine();
    const std::string stageID = stage ? stage->ID : std::string();
    if (!humanLost) {
        StarNode* node = BattleNode();
        // A win here goes to the ending instead of the result panel, and the combat-win
        // achievements further down aren't checked.
        if (node && node->IsInCenterArea()) {
            if (stage) ApplyAudioState(stage->WinAudioState);
            CheckStageAchievements(stageID);
            if (AppRoot* root = AppRoot::Get()) root->ChangeGameStatus(EGameStatus::ED);
            // Input is locked before the delay starts, so the player can't act between the win and
            // the sequence.
            UIPanelESC::AddBlock();
            if (CameraController* camera = CameraController::Instance()) camera->CanControl(false);
            ui.CanControlUI(false);
            // The lambda holds a bare this, so the manager has to outlive the delay.
            TimerManager::Instance().SetTimerAndForget(Setting(&ItemConfigGlobalSetting::EDDelay),
                                                       [this] { StartBlackHoleSequence(); });
            return;
        }
        StartCompleteStageDialog();
        CheckStageAchievements(stageID);
        auto& achievements = AchievementManager::Instance();
        achievements.CheckAchievements(EAchievement::WinInCombat);
        achievements.CheckAchievements(EAchievement::WinInCombatWithFullHP);
        Player* opponent = PlayerManager::Instance().GetOpponentPlayer();
        // Only the opponent's loss shows as a win. A null loser, or one that is neither the human
        // side nor the opponent, shows as a draw.
        if (losePlayer && losePlayer == opponent) {
            audio.SetState("battle_end", "victory");
            if (stage) ApplyAudioState(stage->WinAudioState);
            // Shown with delay 0 because the camera's fade takes up the wait; without a camera it
            // shows at once. Draw and loss use BattleResultDelay instead.
            auto showWin = [] { UIManager::Instance().ShowBattleResult(EBattleResult::Win, 0); };
            if (CameraController* camera = CameraController::Instance())
                camera->FadeOutBattleCamera(showWin);
            else
                showWin();
        } else {
            ui.ShowBattleResult(EBattleResult::Draw, Setting(&ItemConfigGlobalSetting::BattleResultDelay));
        }
        return;
    }

    ui.ShowBattleResult(EBattleResult::Lose, Setting(&ItemConfigGlobalSetting::BattleResultDelay));
    audio.SetState("battle_end", "lose");
    if (stage) ApplyAudioState(stage->LoseAudioState);
}

// Clears the field, starts the looping effect and the first camera move, then lets a timer start
// the rush. The rush leads to the closing dialog if there is one, and from there to
// TransitionToFinishPanel.
void BattleManager::StartBlackHoleSequence() {
    ClearBattlefield();
    auto& ui = UIManager::Instance();
    if (ui.GetPanel("PanelPlayerDiscard")) ui.HidePanel("PanelPlayerDiscard");
    if (ui.GetPanel("PanelShowCards")) ui.HidePopCardsToShowPanel();
    auto settings = ConfigGlobalSetting::GetConfig();
    const platform::Vector3 origin{0, 0, 0};
    std::string vfx = settings ? MyString::ToText(settings->BlackHoleVFX) : std::string();
    // Kept in a member because the loop runs on past this method, until TransitionToFinishPanel
    // removes it.
    if (Util::IsValid(vfx)) BlackHoleLoopVFX = VFXManager::Instance().PlayVFXAtPosLoop(vfx, origin);
    if (settings) PlayIfSet(settings->BlackHoleSFX);
    ui.OpenMovieUI(true, true, true);
    CameraController* camera = CameraController::Instance();
    // Runs after the wait, so it asks for the camera and settings again instead of holding on to
    // the ones found now.
    auto rush = [this, origin] {
        VFXManager::Instance().AddCameraFilterVFX(ECameraFilter::FocusBlur);
        auto s = ConfigGlobalSetting::GetConfig();
        if (s) PlayIfSet(s->RushIntoBlackHoleSFX);
        // With a dialog the transition waits for its end; without one it starts right away.
        auto toFinish = [this] {
            auto overlord = StarNodeManager::Instance().Overlord();
            std::string ed = overlord ? MyString::ToText(overlord->ED) : std::string();
            if (Util::IsValid(ed))
                DialogManager::Instance().StartDialog(ed, [this] { TransitionToFinishPanel(true); }, false, "", 10);
            else
                TransitionToFinishPanel(true);
        };
        // The move calls toFinish when it is done. With no camera it is called directly, or the
        // sequence would stop here with the controls still locked.
        if (CameraController* cam = CameraController::Instance())
            cam->FocusCamera(origin, Setting(&ItemConfigGlobalSetting::RushIntoBlackHoleTime),
                             Setting(&ItemConfigGlobalSetting::RushIntoBlackHoleCameraHeight), toFinish, false);
        else
            toFinish();
    };
    // Passes no callback: the timer below drives the sequence, so it goes on without a camera too.
    // The wait counts from the start of this move, so a 2 second move with a 3 second wait leaves
    // 1 second of rest.
    if (camera)
        camera->FocusCamera(origin, Setting(&ItemConfigGlobalSetting::FocusBlackHoleTime),
                            Setting(&ItemConfigGlobalSetting::FocusBlackHoleCameraHeight), nullptr, false);
    TimerManager::Instance().SetTimerAndForget(Setting(&ItemConfigGlobalSetting::BlackHoleWait), rush);
}

void BattleManager::TransitionToFinishPanel(bool blackHole) {
    (void)blackHole;
    UIManager::Instance().StartTransition(
        "",
        [this](UIManager::Action next) {
            // Undoes what the sequence set up. The pointer is cleared so that a later call doesn't
            // remove the same effect twice.
            if (BlackHoleLoopVFX) VFXManager::Instance().RemoveLoopVFX(BlackHoleLoopVFX, true);
            BlackHoleLoopVFX = nullptr;
            VFXManager::Instance().RemoveCameraFilterVFX(ECameraFilter::FocusBlur);
            auto& ui = UIManager::Instance();
            ui.OpenMovieUI(false);
            StageManager::Instance().EndStage(true);
            // Gives back the camera and UI control that PlayerLose took away for the ending.
            if (CameraController* camera = CameraController::Instance()) camera->CanControl(true);
            ui.CanControlUI(true);
            next();
        },
        [](UIManager::Action next) {
            // Belongs to the second step, so the record is created after EndStage has run.
            if (auto* summary = UIPanelAllMissionsAccomplished::Get()) summary->Init(MissionRecord::Create(), true);
            next();
        },
        true, false, -1, false);
}

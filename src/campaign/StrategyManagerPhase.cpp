// Entering and leaving the star map, the campaign step after an explored node and the start of a
// node's stage.
#include <algorithm>
#include <memory>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "campaign/ItemManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/Tech.h"
#include "campaign/TechEffect.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/records/Profession.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Transform.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIPanelBanner.h"
#include "ui/DialogManager.h"
#include "ui/EBillboardSide.h"
#include "ui/UIManager.h"

namespace {

// Accepts null, so callers can pass the result of GetNode without testing it.
void SetStatus(StarNode* node, EStarNodeStatus status) {
    if (node) node->SetStatus(status, true, true, true, false);
}

void StartDialog(const std::string& id, std::function<void()> callback) {
    DialogManager::Instance().StartDialog(id, std::move(callback), false, "", 10);
}

// The field is a pointer to a member of the settings row, such as
// &ItemConfigGlobalSetting::GuideStartDialog.
template <class Field>
std::string Setting(Field field) {
    return ConfigGlobalSetting::ValueOf(field);
}

// The profession rows that name a music state group: "yes" for the side's own profession, "no"
// for the others; with several professions the last one in the side's list decides.
void SetProfessionMusicStates(const Player& human) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigProfession>();
    if (!table || human.ProfessionList.empty()) return;
    auto& audio = AudioManager::Instance();
    for (const auto& [id, row] : table->GetAllItems()) {
        const std::string group = row ? MyString::ToText(row->AudioState) : std::string();
        if (group.empty()) continue;
        const std::string second = MyString::ToText(row->AudioState2);
        // There is no break on a match, so later professions overwrite the group. For the list [A,
        // B], A's group goes to "yes" and then "no", and B's group to "no" and then "yes".
        for (const auto& profession : human.ProfessionList) {
            if (profession && profession->ConfigLine && profession->ConfigLine->ID == row->ID) {
                audio.SetState(group, "yes");
                if (!second.empty()) audio.SetState("profession", second);
            } else {
                audio.SetState(group, "no");
            }
        }
    }
}

}  // namespace

// Replays the run's stored effects if that has not been done yet, switches scene and panels to the
// map, then builds the nodes. EnterStrategy waits for the nodes' ready callback because it looks
// at node 0.
void StrategyManager::InitStrategy(bool isCreateNewStarNodes, Action callback, bool isFromBattle, bool isFromMainMenu,
                                   const std::string& galaxy) {
    UIPanelBanner::ShowNode();
    auto& map = StarNodeManager::Instance();
    // Comes before the block below, which reads the galaxy row for the structure tier.
    map.PresetGalaxyConfigLine(galaxy, isCreateNewStarNodes);
    BattleManager::Instance().StopCheckSL();

    // While IsLoadTeches stays true, a return to the map skips this whole block. Running it again
    // would apply the techs, awake events, event effects and next-game gifts a second time.
    if (!IsLoadTeches) {
        IsLoadTeches = true;
        PlayerManager::Instance().ResetMainPlayerProfessions();
        // Without a galaxy row the tier falls back to 1.
        ActiveStructureTier = map.ConfigLine ? MyInt::ToIntOrZero(map.ConfigLine->InitBuildableStructureTier) : 1;
        if (Player* human = PlayerManager::Instance().GetMainPlayer()) SetProfessionMusicStates(*human);
        SaveDataStruct* run = SaveData::Data.get();
        if (run) {
            AddBonusCardsKeysForOpponent(run->OpponentBonusCardSetKeys);
            // Copies: an effect run here may add to the very list being walked.
            const std::vector<std::string> teches = run->PlayerTeches;
            for (const std::string& id : teches) {
                Tech tech;
                tech.Init(id);
                tech.TriggerEffect(true);
            }
            const std::vector<std::string> awakeEvents = run->CompletedAwakeEvent;
            // The arguments mean: do not record the id again, treat this as loading, erase
            // nothing.
            for (const std::string& id : awakeEvents) CompleteAwakeEvent(id, false, true, false);
            const std::vector<std::string> eventEffects = run->EventEffects;
            for (const std::string& id : eventEffects) TechEffect::Trigger(id, true);
            // Item effects take one of three paths: none in the guide galaxy, the first-time
            // trigger on a run's first entry, and the loading path on later entries. The guide
            // clears the flag as well, so the first-time trigger does not follow later.
            if (IsInGuideGalaxy()) {
                run->IsFirstEnterStrategy = false;
            } else if (run->IsFirstEnterStrategy) {
                run->IsFirstEnterStrategy = false;
                ItemManager::Instance().FirstTriggerItemEffects();
            } else {
                ItemManager::Instance().LoadItemsEffects();
            }
        }
        UserDataStruct* profile = UserData::Data.get();
        // Gifts from the profile need a newly created map outside the guide, and both a profile
        // and a run to move them between.
        if (isCreateNewStarNodes && !IsInGuideGalaxy() && profile && run) {
            // The profile keeps its gift for every later run: the deck gets a copy of its own.
            if (profile->NextGameCard) {
                std::shared_ptr<OneCard> gift = profile->NextGameCard->Clone();
                gift->HealthIfUnit = -1;
                AddCardsToPlayerDeck(gift, 1);
            }
            if (profile->NextGameBandwidthLimit != 0) run->ExtraPlayerBandwidthLimit += profile->NextGameBandwidthLimit;
            if (profile->NextGameMoney)
                for (const auto& pair : *profile->NextGameMoney)
                    if (pair) MoneyManager::Instance().AddMoney(MyString::ToText(pair->Str), MyInt::ToIntOrZero(pair->Int));
        }
    }

    if (MainScene* scene = MainScene::Instance()) {
        scene->SwitchCamera(1);
        scene->SwitchScene(1);
    }
    UIManager::Instance().SwitchPanels(1);
    // The lambda keeps its own copy of callback, since the nodes may become ready after this
    // method has returned. The caller's callback runs last, once the map has been entered and its
    // music requested.
    map.InitStarNodes(galaxy, isCreateNewStarNodes, [this, callback, isFromBattle, isFromMainMenu] {
        EnterStrategy();
        AudioManager::Instance().PlayBGM("Strategy", true, false, isFromBattle, isFromMainMenu, -1);
        if (callback) callback();
    });
}

// Runs the guide's scripted steps, then the overlord introduction, and finally the common set-up
// of sound states and background. EnterStrategy is dispatched at the very end, so its listeners
// find that set-up done.
void StrategyManager::EnterStrategy() {
    auto& map = StarNodeManager::Instance();
    auto& bus = GameEventDispatcher::Instance();
    // Without a save the count is 0, which can still pass as a first visit.
    const int explored = SaveData::Data ? SaveData::Data->ExploredStarNodeCount : 0;
    StarNode* node0 = map.GetNode(0);
    // Worked out once, before the guide below hides node 0. Testing the status again at the
    // overlord check would then give false.
    const bool firstVisit = node0 && node0->Status == EStarNodeStatus::Exposed && explored == 0;
    if (IsInGuideGalaxy()) {
        if (firstVisit) {
            // Node 0 stays hidden while the opening dialog runs. The dialog's callback exposes it
            // again and attaches the billboard that tells the player to click it.
            SetStatus(node0, EStarNodeStatus::Hidden);
            StartDialog(Setting(&ItemConfigGlobalSetting::GuideStartDialog), [] {
                StarNode* first = StarNodeManager::Instance().GetNode(0);
                if (!first) return;
                SetStatus(first, EStarNodeStatus::Exposed);
                UIManager::Instance().CreateBillboard(
                    "", TranslatedString::Get("Strategy|Guide_Click_Here_To_Investigate")->ToString(), "",
                    first->transform(), EBillboardSide::Left, platform::Vector2{0, 0}, 0);
            });
            UIPanelBanner::HideNode();
        } else if (explored == 1) {
            // The node is fetched by index when the timer fires, so no node pointer is held across
            // the delay.
            TimerManager::Instance().SetTimerAndForget(0.05f, [] {
                SetStatus(StarNodeManager::Instance().GetNode(1), EStarNodeStatus::Hidden);
                StartDialog(Setting(&ItemConfigGlobalSetting::GuideStage1FinishDialogBeforeGuideAttachment), [] {
                    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_ShowGuideOfInstallAttachment,
                                                             true);
                });
            });
        } else if (explored == 2) {
            TimerManager::Instance().SetTimerAndForget(0.05f, [] {
                SetStatus(StarNodeManager::Instance().GetNode(2), EStarNodeStatus::Hidden);
                StartDialog(Setting(&ItemConfigGlobalSetting::GuideStage2FinishBuildGenerator),
                            [] { ItemManager::Instance().AcquireItem("main_item_guide_14", true, true); });
            });
        }
    }
    // Both branches lead to OverlordConfirmed. With an introduction it is sent with true after the
    // mask and the dialog; otherwise it is sent at once with false. A listener can therefore tell
    // the two apart by the argument.
    if (map.IsHaveOverlord() && firstVisit) {
        bus.Dispatch(CommonValue::GameEvent_Strategy_OverlordWillConfirm);
        const std::string chapter =
            map.ConfigLine && map.ConfigLine->Chapter ? map.ConfigLine->Chapter->ToString() : std::string();
        UIManager::Instance().ShowMaskForAWhile(0, 1, 3, 1, chapter, [] {
            auto overlord = StarNodeManager::Instance().Overlord();
            const std::string op = overlord ? MyString::ToText(overlord->OP) : std::string();
            auto confirmed = [] {
                GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_OverlordConfirmed, true);
            };
            // An overlord without an opening dialog is confirmed directly, since no dialog would
            // be there to call back.
            if (!op.empty())
                StartDialog(op, confirmed);
            else
                confirmed();
        });
    } else {
        bus.Dispatch(CommonValue::GameEvent_Strategy_OverlordConfirmed, false);
    }
    StartDialogCountdownFirstTime();
    if (map.ConfigLine && map.ConfigLine->StrategyAmbSFX) map.ConfigLine->StrategyAmbSFX->Play(nullptr);
    auto& audio = AudioManager::Instance();
    // Puts these four state groups back to "no", whatever an earlier screen left in them.
    for (const char* group : {"end", "deck", "nomove", "shop"}) audio.SetState(group, "no");
    CheckExplorationRTPC();
    CheckStructureRTPC();
    CheckAwakenState();
    RefreshStarBackground();
    UIManager::Instance().ClearItemIconTips();
    bus.Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
}

// Counterpart of EnterStrategy: stops the ambience started there and clears the item tips again.
void StrategyManager::ExitStrategy() {
    auto& map = StarNodeManager::Instance();
    if (map.ConfigLine && map.ConfigLine->StrategyAmbSFX) map.ConfigLine->StrategyAmbSFX->Stop(nullptr);
    UIManager::Instance().ClearItemIconTips();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ExitStrategy);
}

// The campaign step after a node, in a fixed order. The explored count rises first because both
// rolls test it against their cadence. Old opportunities and awake events are settled before new
// ones are placed, otherwise the fresh ones would be cleared or completed at once. Opportunities
// come after awake events because they avoid nodes that hold one.
void StrategyManager::PrepareInitStrategy(bool isWin, bool isRefreshBlackMarket, bool isEraseOneAwakeEvent,
                                          bool isEventFinished) {
    if (SaveData::Data) {
        if (isRefreshBlackMarket) SaveData::Data->IsRefreshBlackMarket = true;
        ++SaveData::Data->ExploredStarNodeCount;
    }
    ClearOpportunities();
    CompleteAllAwakeEvents(isEraseOneAwakeEvent);
    TriggerAwakeEvent();
    TriggerOpportunity(isEventFinished);
    if (isWin) SaveData::SyncFrom(1);
}

// Adds the mine guide to the stage start where it is due; a guideIndex of -1 means no guide.
void StrategyManager::StartStarNodeStage(StarNode* node, Action callback) {
    if (!node) return;
    int guideIndex = -1;
    if (!IsInGuideGalaxy() && node->IsMineStarNode() && UserData::Data) {
        auto& shown = UserData::Data->ShowedGuide;
        // The list gains one entry of 2 per showing. With 0 or 1 entries the guide is shown, with
        // 2 it is not, so a profile sees it twice at most. Saving at once keeps the count even if
        // the stage is never finished.
        if (std::count(shown.begin(), shown.end(), 2) <= 1) {
            shown.push_back(2);
            UserData::Save();
            guideIndex = 2;
        }
    }
    StartStage(node->StageIDs, guideIndex, std::move(callback));
}

void StrategyManager::StartStage(const std::vector<std::string>& stageIDs, int guideIndex, Action callback) {
    const std::string name = ConfigStage::GetStageName(stageIDs);
    DialogCountdown = -1000;
    bool isHybrid = false;
    if (auto stage = ConfigStage::GetStage(stageIDs, isHybrid); stage && stage->StartBattleSFX)
        stage->StartBattleSFX->Play(nullptr);
    // stageIDs and callback are captured by copy because the transition may run the lambda after
    // this call has returned, when the caller's list could be gone.
    UIManager::Instance().StartTransition(
        name, nullptr,
        [this, stageIDs, callback](UIManager::Action next) {
            // The order matters: the caller's callback still runs on the map, then the map is left
            // and the run saved, and only then does the stage start. The transition's next step is
            // handed on to the stage manager.
            if (callback) callback();
            ExitStrategyThenStartStage();
            StageManager::Instance().StartStage(stageIDs, std::move(next));
        },
        true, false, guideIndex, guideIndex != -1, true);
}

// The sync comes before the save, and both come before StartStage begins the battle, so the
// written save dates from the moment of leaving the map.
void StrategyManager::ExitStrategyThenStartStage() {
    ExitStrategy();
    DialogManager::Instance().StopDialog();
    SaveData::SyncFrom(1);
    SaveData::Save();
}

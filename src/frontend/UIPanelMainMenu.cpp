/*
 * Runs the title menu as a screen: swaps the menu's galaxy, game status and ambience with those of
 * play, switches between the sub-menus of the button area, and starts or continues a run. Show
 * refreshes the menu before the base class makes it visible. A new run hands its galaxy and forced
 * difficulties to role creation through static fields of UIPanelCreateRole. The guide and Continue
 * go through a UIManager transition, whose steps each pass control on by calling `next`. LoadRun
 * checks a loaded save before the star map is set up, and hides the menu only when that set-up
 * calls back.
 */
#include "frontend/UIPanelMainMenu.h"

#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "campaign/ItemManager.h"
#include "campaign/StrategyManager.h"
#include "core/AppRoot.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/FrontendTexts.h"
#include "frontend/UIDifficultyMenu.h"
#include "frontend/UIItemNewItemIcon.h"
#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelQuestion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/store/TavoAuxsSDK.h"
#include "platform/text/Format.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "rewards/UIPanelItems.h"
#include "save/SaveCheck.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "ui/LoginAgeMenu.h"
#include "ui/LoginMenu.h"
#include "ui/RedDotManager.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"

namespace {

using frontend_text::Text;
using frontend_text::TextOf;
using frontend_text::PlaySound;
using frontend_text::Settings;

constexpr float kMessageSeconds = 4;

// The first row of a table other than its fallback row.
template <class Table>
std::string FirstRow() {
    // Which row counts as first is decided by the order GetAllItems yields. Null rows and the id
    // "default" are passed over; with no table, or nothing else in it, the result is an empty
    // string.
    auto* table = ConfigManager::Instance().GetConfig<Table>();
    if (!table) return {};
    for (const auto& [id, row] : table->GetAllItems())
        if (row && id != "default") return id;
    return {};
}

// Takes null because some targets can be absent: FindSavesLevelMenu, for one, returns null until
// the tools have added their sub-menu.
void SetActive(platform::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// A panel of another screen by its view name; its own class answers Show.
void ShowPanel(const std::string& viewName) {
    // Both a view that is not registered under the name and a view without a panel component end
    // in the warning, and the menu stays as it is.
    platform::UIView* view = UIManager::Instance().GetPanel(viewName);
    auto* panel = view ? view->gameObject()->GetComponent<UIPanelBaseCore>() : nullptr;
    if (panel)
        panel->Show();
    else
        platform::Log::Warning("the main menu cannot open " + viewName + ": the screen is not loaded");
}

}  // namespace

std::string UIPanelMainMenu::DefaultProfession() {
    return FirstRow<ConfigProfession>();
}

// Also false while no panel instance exists, so callers need no check of their own.
bool UIPanelMainMenu::IsPanelMainMenuOpen() {
    UIPanelMainMenu* panel = Get();
    return panel && panel->IsVisible();
}

// ---------------------------------------------------------------- showing and hiding

bool UIPanelMainMenu::Show() {
    if (AppRoot* app = AppRoot::Get()) app->ChangeGameStatus(EGameStatus::MainMenu);
    // At the first opening the title sequence starts the music itself, at the white flash in
    // ShowMainBG. Update clears IsFirstOpen on its first pass, so later showings start it from
    // here.
    if (!IsFirstOpen) PlayMainMenuBGM();
    Refresh();
    if (MainScene* scene = MainScene::Instance()) {
        scene->SwitchCamera(2);
        scene->SwitchScene(1);
    }
    return UIPanelBaseCore::Show();
}

// The strip is emptied whatever the base class answers; its answer is only passed on.
bool UIPanelMainMenu::Hide() {
    const bool hidden = UIPanelBaseCore::Hide();
    ClearNewUnlockItems();
    return hidden;
}

void UIPanelMainMenu::OnShowViewStart() {
    // Not the base hook: the main menu is never on the cancel stack, so escape cannot close it.
    UIPanelESC::AddBlock();
    // OnHideViewStart sets these three the other way round; a change here needs its mirror there.
    SetActive(StrategyGalaxy, false);
    SetActive(MainMenuGalaxy, true);
    SetActive(MainMenuGalaxyCamera, true);
    if (ChaptersContent) ChaptersContent->gameObject()->SetActive(false);
    if (auto settings = Settings()) PlaySound(settings->MainMenuAmbSFX);
    AudioManager::Instance().SetState("end", "no");
    UIManager::Instance().SwitchPanels(2);
    UIManager::Instance().ClearItemIconTips();
    // The buttons are built with empty texts. This fills them, and looks the texts up again at
    // each showing.
    SetButtonTexts();
    // Every side exists before a run starts.
    PlayerManager::Instance().PrecreatePlayers();
}

void UIPanelMainMenu::OnShowViewFinished() {
    if (UILoading* loading = UILoading::Instance()) loading->gameObject()->SetActive(false);
}

// Runs when the hiding begins, so the status is Play and the strategy galaxy is back while the
// panel is still on its way out.
void UIPanelMainMenu::OnHideViewStart() {
    if (AppRoot* app = AppRoot::Get()) app->ChangeGameStatus(EGameStatus::Play);
    SetActive(StrategyGalaxy, true);
    SetActive(MainMenuGalaxy, false);
    SetActive(MainMenuGalaxyCamera, false);
    if (auto settings = Settings(); settings && settings->MainMenuAmbSFX) settings->MainMenuAmbSFX->Stop(nullptr);
}

// Gives back the block taken in OnShowViewStart. It waits for the end of the hiding, so the pause
// panel stays shut until this panel has gone. The two hooks must stay paired, or the shared
// counter drifts.
void UIPanelMainMenu::OnHideViewFinished() {
    UIPanelESC::ReduceBlock();
}

platform::GameObject* UIPanelMainMenu::FindSavesLevelMenu() {
    // The developer tools put their sub-menu on this panel once the interface is built.
    if (!SavesLevelMenu)
        if (platform::Transform* t = transform()->Find("UISavesLevelMenu")) SavesLevelMenu = t->gameObject();
    // Null as long as the child is not there. The search is repeated at each call until it
    // succeeds, then the cached object is used.
    return SavesLevelMenu;
}

// The one place that puts the button area back to its main column: the other two sub-menus are
// switched off here, while their openers hide only MainMenu.
void UIPanelMainMenu::ShowMainMenu() {
    if (MainMenu) MainMenu->gameObject()->SetActive(true);
    if (DifficultyMenu) DifficultyMenu->gameObject()->SetActive(false);
    SetActive(FindSavesLevelMenu(), false);
}

void UIPanelMainMenu::Refresh() {
    if (BtnContinue) BtnContinue->SetInteractable(SaveData::IsSaveFileExist());
    // Must follow the line above: the star nodes copy their state from the buttons, so in the
    // other order Continue's node would show the state from before this refresh.
    RefreshStarNodes();
    ItemManager::Instance().SendNewUnlockItemEvent();
    ShowMainMenu();
}

void UIPanelMainMenu::HideDifficulty() {
    ShowMainMenu();
    // StartNewGame adds the entry with the same owner and name. Two std::function objects cannot
    // be compared, so the match cannot rest on the lambda: owner and name have to stay alike in
    // both places.
    CancelKeyManager::Instance().RemoveCancelAction(
        CancelAction{this, "HideDifficulty", [this] { HideDifficulty(); }});
}

void UIPanelMainMenu::ShowSavesLevelMenu() {
    if (MainMenu) MainMenu->gameObject()->SetActive(false);
    SetActive(FindSavesLevelMenu(), true);
}

void UIPanelMainMenu::HideSavesLevelMenu() {
    // A full refresh and not just ShowMainMenu, so that Continue is tested against the save file
    // again on the way back.
    Refresh();
}

void UIPanelMainMenu::PlayMainMenuBGM() {
    // The callback captures nothing and looks the panel up when it fires, so no pointer to this
    // panel is held across the delay.
    TimerManager::Instance().SetTimerAndForget(0.01f, [] {
        if (UIPanelMainMenu* panel = Get()) panel->PlayMainMenuBGMInstantly();
    });
}

void UIPanelMainMenu::PlayMainMenuBGMInstantly() {
    AudioManager::Instance().PlayBGM("MainMenu", false, false, false, false, -1);
}

// ---------------------------------------------------------------- new-unlock strip

void UIPanelMainMenu::ShowNewUnlockItem(const std::string& id) {
    // Adds one icon per call and filters nothing: the same id passed twice gives two icons. The
    // strip becomes active with the first one and stays so until ClearNewUnlockItems.
    if (!NewUnlockItemsTransform || !NewUnlockItemsContent) return;
    NewUnlockItemsTransform->gameObject()->SetActive(true);
    platform::Transform* t = Factory::Instance().Create("UIItemNewItemIcon", NewUnlockItemsContent->transform());
    if (auto* icon = t ? t->gameObject()->GetComponent<UIItemNewItemIcon>() : nullptr) icon->Init(id);
}

void UIPanelMainMenu::ClearNewUnlockItems() {
    if (!NewUnlockItemsTransform || !NewUnlockItemsContent) return;
    Factory::Instance().DestroyChildren(NewUnlockItemsContent->transform());
    NewUnlockItemsTransform->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- buttons

void UIPanelMainMenu::BindButtons() {
    BtnNewGame->onClick.AddListener([this] { OnClickBtnNewGame(); });
    BtnContinue->onClick.AddListener([this] { OnClickBtnContinue(); });
    BtnGuide->onClick.AddListener([this] { OnClickBtnGuide(); });
    BtnScenario->onClick.AddListener([this] { OnClickBtnScenario(); });
    // The codex is looked up at the click and not at binding, so it need not exist yet when this
    // menu is built.
    BtnItems->onClick.AddListener([] {
        if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowItems();
    });
    BtnKaoGu->onClick.AddListener([] {
        if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowKaoGu();
    });
    BtnWeapon->onClick.AddListener([] {
        if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowWeapon();
    });
    BtnAllCards->onClick.AddListener([] { UIManager::Instance().ShowAllCards(); });
    BtnOption->onClick.AddListener([] { ShowPanel("PanelOption"); });
    BtnMods->onClick.AddListener([] { ShowPanel("PanelMods"); });
    BtnSavesLevel->onClick.AddListener([this] { ShowSavesLevelMenu(); });
    BtnQuit->onClick.AddListener([] {
        if (AppRoot* app = AppRoot::Get()) app->QuitGame();
    });
    BtnAge->onClick.AddListener([this] { AgeMenu->Show(); });
    BtnAgeAtMainMenu->onClick.AddListener([this] { AgeMenuAtMainMenu->Show(); });
    BtnYuYue->onClick.AddListener([] { platform::store::TavoAuxsSDK::openPageDetail(1); });
    BtnLunTan->onClick.AddListener([] { platform::store::TavoAuxsSDK::openPageDetail(2); });
    BtnPingJia->onClick.AddListener([] { platform::store::TavoAuxsSDK::openPageDetail(3); });
    BtnChatGroup->onClick.AddListener([this] { OnClickBtnChatGroup(); });
    // The dot appears only for a profile whose guide flag is set; before that the event passes
    // without effect. Removing it, below, has no such condition.
    GameEventDispatcher::Instance().AddListener("GameEvent_UI_IsHaveRestOfNewUnlockItem", this, [this] {
        if (UserData::Data && UserData::Data->IsGuidePlayed && BtnItems)
            RedDotManager::Instance().CreateRedDot(BtnItems->transform());
    });
    GameEventDispatcher::Instance().AddListener("GameEvent_UI_IsNotHaveRestOfNewUnlockItem", this, [this] {
        if (BtnItems) RedDotManager::Instance().RemoveRedDot(BtnItems->transform());
    });
}

void UIPanelMainMenu::OnClickBtnChatGroup() {
    platform::store::TavoAuxsSDK::openChatGroup();
}

void UIPanelMainMenu::OnClickBtnScenario() {
    ShowPanel("PanelChapters");
}

void UIPanelMainMenu::OnClickBtnNewGame() {
    // Without a profile there is no flag to read or keep, so the question is skipped and the
    // difficulty menu opens directly.
    if (!UserData::Data || UserData::Data->IsGuidePlayed) {
        StartNewGame();
        return;
    }
    // Asked once: declining the guide here counts as having seen it.
    UserData::Data->IsGuidePlayed = true;
    // Saved before the question appears, so the next click on New Game goes straight on whatever
    // is answered now. Answers and callbacks pair by position: the first skips the guide, the
    // second plays it.
    UserData::Save();
    UIPanelQuestion::Question("", Text("Menu|Guide_Is_Not_Played"), "",
                              {Text("Menu|Skip_Guide"), Text("Menu|Play_Guide")},
                              {[this] { ShowGuideQuestion([this] { StartNewGame(); }); }, [this] { StartGuide(); }},
                              "", false, nullptr);
}

void UIPanelMainMenu::OnClickBtnGuide() {
    // Cancel has a null callback: it starts nothing.
    UIPanelQuestion::Question("", Text("Menu|Are_You_Sure_To_Start_Guide"), "",
                              {Text("Menu|Cancel"), Text("Menu|Sure")}, {nullptr, [this] { StartGuide(); }}, "",
                              false, nullptr);
}

// Asks nothing itself: it grants the guide's items to a player who skipped the guide, then goes on
// with `finishCall`, which may be empty.
void UIPanelMainMenu::ShowGuideQuestion(Action finishCall) {
    ItemManager::Instance().AcquireGuideItems();
    if (finishCall) finishCall();
}

void UIPanelMainMenu::StartNewGame() {
    ItemManager::Instance().SendNewUnlockItemEvent();
    if (MainMenu) MainMenu->gameObject()->SetActive(false);
    if (DifficultyMenu) {
        DifficultyMenu->gameObject()->SetActive(true);
        DifficultyMenu->Init();
    }
    // Gives the cancel key a way back to the main column; HideDifficulty takes the entry off
    // again.
    CancelKeyManager::Instance().AddCancelAction(CancelAction{this, "HideDifficulty", [this] { HideDifficulty(); }});
}

void UIPanelMainMenu::StartChapter(const std::string& galaxy) {
    // Set before role creation opens, so that the panel finds this chapter's galaxy and not the
    // one of an earlier choice.
    SetChapterHandOver(galaxy);
    UIManager::Instance().ShowCreateRole();
}

void UIPanelMainMenu::SetChapterHandOver(const std::string& galaxy) {
    // The list is static and outlives a visit to role creation. Without the clearing, the
    // difficulties forced by one chapter would add up with those of the next.
    UIPanelCreateRole::SelectedDifficultyList.clear();
    UIPanelCreateRole::ChapterGalaxy = galaxy;
    auto* galaxies = ConfigManager::Instance().GetConfig<ConfigGalaxy>();
    auto* difficulties = ConfigManager::Instance().GetConfig<ConfigDifficulty>();
    // An unknown galaxy still leaves its id in ChapterGalaxy, but the list stays empty.
    auto row = galaxies ? galaxies->GetItem(galaxy) : nullptr;
    if (row && difficulties)
        for (const auto& id : row->ForceUseDiffs)
            UIPanelCreateRole::SelectedDifficultyList.push_back(difficulties->GetItem(MyString::ToText(id)));
}

void UIPanelMainMenu::StartGuide() {
    if (UserData::Data) {
        UserData::Data->IsGuidePlayed = true;
        UserData::Save();
    }
    // The first step creates the run and calls `next` only from Create's callback, after the
    // guide's galaxy is written into it. The second step reads that galaxy back from the save
    // data, so it depends on the first being complete.
    UIManager::Instance().StartTransition(
        "", Text("Menu|Guide_Chapter"),
        [](UIManager::Action next) {
            auto settings = Settings();
            if (settings) PlaySound(settings->FadeInGuideStrategySFX);
            UIManager::Instance().HideMainMenuPanels();
            const std::string profession = settings ? MyString::ToText(settings->NoobProfession) : std::string();
            SaveData::Create({profession}, settings ? MyString::ToText(settings->NoobPortrait) : std::string(),
                             settings ? TextOf(settings->NoobName) : std::string(),
                             settings ? TextOf(settings->NoobTitle) : std::string(), [settings, next] {
                                 if (SaveDataStruct* run = SaveData::Data.get()) {
                                     run->ExtraPlayerBandwidthLimit = 0;
                                     run->GalaxyID = settings ? MyString::ToText(settings->GuideGalaxy) : std::string();
                                     run->GalaxyOverlordID = "";
                                 }
                                 if (next) next();
                             });
        },
        [](UIManager::Action next) {
            const std::string galaxy = SaveData::Data ? SaveData::Data->GalaxyID : std::string();
            StrategyManager::Instance().InitStrategy(true, [next] {
                if (next) next();
            }, false, true, galaxy);
        });
}

void UIPanelMainMenu::StartNewGameWithDefaultDiffAndRole(Action finishCall) {
    const std::string galaxy = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::Chapter1Galaxy);
    // Done before the role is looked up, so the hand-over stays set even when the role row is
    // missing and no journey starts. `finishCall` runs in that case too.
    SetChapterHandOver(galaxy);
    auto* roles = ConfigManager::Instance().GetConfig<ConfigRole>();
    auto role = roles ? roles->GetItem(ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::DefaultRole)) : nullptr;
    if (!role) {
        platform::Log::Warning("the main menu cannot start with the default role: no such role row");
        if (finishCall) finishCall();
        return;
    }
    // The order is the role's own profession, the common ones from the settings, then its
    // specializations: own A, common B and C, specialization D give A, B, C, D. Duplicates are not
    // removed.
    std::vector<std::string> professions{MyString::ToText(role->Profession)};
    if (auto settings = Settings())
        for (const auto& id : settings->CommonProfessions) professions.push_back(MyString::ToText(id));
    for (const auto& id : role->Specilizations) professions.push_back(MyString::ToText(id));
    std::vector<std::string> weapons;
    for (const auto& id : role->ChronoWeapons) weapons.push_back(MyString::ToText(id));
    UIPanelCreateRole::StartJourneyImmediately(professions, MyString::ToText(role->RolePortrait), TextOf(role->Name),
                                               TextOf(role->Title), weapons, std::move(finishCall));
}

void UIPanelMainMenu::OnClickBtnContinue() {
    if (auto settings = Settings()) PlaySound(settings->StartJourneySFX);
    // The window is read at the click: the transition and the load take their own time.
    const bool isReload = BattleManager::Instance().IsInSLTime();
    // The load runs in the transition's second step, so the menu is still open behind it and can
    // take the player back if the run is refused.
    UIManager::Instance().StartTransition(
        "",
        [](UIManager::Action next) {
            if (auto settings = Settings()) PlaySound(settings->FadeInStrategySFX);
            if (next) next();
        },
        [this, isReload](UIManager::Action next) {
            if (auto settings = Settings()) PlaySound(settings->FadeOutStrategySFX);
            LoadRun(isReload, std::move(next));
        },
        true);
}

void UIPanelMainMenu::LoadRun(bool isReload, Action next) {
    // Read before the load, which may move a damaged file aside. It selects the message: damaged
    // when there was a file, not loaded when there was none.
    const bool hadFile = SaveData::IsSaveFileExist();
    SaveData::Load([this, isReload, next, hadFile](bool isLoaded) {
        if (!isLoaded || !SaveData::Data) {
            // The transition ends over this menu; a damaged file was kept aside by the load.
            UIManager::Instance().ShowMessage(Text(hadFile ? "Menu|Save_Damaged" : "Menu|Run_Not_Loaded"),
                                              kMessageSeconds);
            Refresh();
            if (next) next();
            return;
        }
        // A run that cannot be played leaves its file where it is: nothing may write over it.
        auto refuse = [this, next](const std::string& message) {
            // The run has already been read into memory here. Dropping it and clearing IsLoaded
            // puts the menu back to having no run, and `next` still has to be called for the
            // transition to end.
            SaveData::Data.reset();
            SaveData::IsLoaded = false;
            UIManager::Instance().ShowMessage(message, kMessageSeconds);
            Refresh();
            if (next) next();
        };
        const std::string file = SaveData::FilePath();
        // An empty string means the records passed. This check precedes CheckRun, and both precede
        // InitStrategy, so no star map is built from a refused save.
        if (const std::string fault = StarNodeManager::CheckStarNodeRecords(SaveData::Data->StarNodeData);
            !fault.empty()) {
            platform::Log::Error(fmt::format("The run save {} holds a galaxy that cannot be loaded: {}; the run is not "
                                             "continued and the file is kept.",
                                             file, fault));
            refuse(Text("Menu|Save_Galaxy_Unplayable"));
            return;
        }
        if (auto refusal = SaveCheck::CheckRun(*SaveData::Data, file)) {
            platform::Log::Error(refusal->line);
            // Two messages: one for a field without a value, one that also quotes the unknown
            // value. The text is built before `refuse` drops the run.
            const std::string key = refusal->value.empty() ? "Menu|Save_Field_Empty" : "Menu|Save_Field_Unknown";
            refuse(TranslatedString::Get(key)->ToStringFormat({std::any(refusal->field), std::any(refusal->value)}));
            return;
        }
        StrategyManager::Instance().InitStrategy(false, [this, isReload, next] {
            // Counted only once the star map is set up, so a refused or failed load does not add
            // to SLCount.
            if (isReload && SaveData::Data) ++SaveData::Data->SLCount;
            Hide();
            if (next) next();
        }, false, true, SaveData::Data->GalaxyID);
    });
}

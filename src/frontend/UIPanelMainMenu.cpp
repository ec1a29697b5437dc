#include "frontend/UIPanelMainMenu.h"

#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "campaign/StrategyManager.h"
#include "core/AppRoot.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AudioManager.h"
#include "presentation/UISoundButton.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

namespace {

constexpr float kMessageSeconds = 4;

// The first row of a table other than its fallback row.
template <class Table>
std::string FirstRow() {
    auto* table = ConfigManager::Instance().GetConfig<Table>();
    if (!table) return {};
    for (const auto& [id, row] : table->GetAllItems())
        if (row && id != "default") return id;
    return {};
}

void Place(platform::UIViewButton* button, float y) {
    platform::RectTransform::Of(button->gameObject())->SetAnchoredPosition({0, y});
}

std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

}  // namespace

std::string UIPanelMainMenu::DefaultProfession() {
    return FirstRow<ConfigProfession>();
}

std::string UIPanelMainMenu::DefaultDifficulty() {
    return FirstRow<ConfigDifficulty>();
}

std::string UIPanelMainMenu::DefaultGalaxy() {
    // The shipped chapter's galaxy; a data folder without chapters plays its first galaxy.
    auto* chapters = ConfigManager::Instance().GetConfig<ConfigChapter>();
    const std::string chapter = FirstRow<ConfigChapter>();
    auto row = chapters && !chapter.empty() ? chapters->GetItem(chapter) : nullptr;
    const std::string galaxy = row ? MyString::ToText(row->Galaxy) : std::string();
    return galaxy.empty() ? FirstRow<ConfigGalaxy>() : galaxy;
}

void UIPanelMainMenu::BuildUI() {
    platform::UIFactory::CreateLabel("Title", transform(), "", 48, {800, 80});
    // Quit keeps the middle of the screen; the ways into a run stand above it.
    BtnNewGame = platform::UIViewButton::Create("General", "BtnNewGame", transform(), "New run");
    BtnNewGame->onClick.AddListener([this] { NewGame(); });
    Place(BtnNewGame, 110);
    BtnNewGame->gameObject()->AddComponent<UISoundButton>();
    BtnContinue = platform::UIViewButton::Create("General", "BtnContinue", transform(), "Continue");
    BtnContinue->onClick.AddListener([this] { Continue(); });
    Place(BtnContinue, 55);
    BtnContinue->gameObject()->AddComponent<UISoundButton>();
    auto* quit = platform::UIViewButton::Create("General", "BtnQuit", transform(), "Quit");
    quit->onClick.AddListener([] {
        if (AppRoot* app = AppRoot::Get()) app->QuitGame();
    });
    quit->gameObject()->AddComponent<UISoundButton>();
}

void UIPanelMainMenu::OnShowViewStart() {
    // Not the base hook: the title screen is never on the cancel stack, so escape cannot close it and
    // leave an empty screen; it opens the pause panel instead.
    if (AppRoot* app = AppRoot::Get()) app->ChangeGameStatus(EGameStatus::MainMenu);
    UIManager::Instance().SwitchPanels(2);
    // The title screen's own buttons in the language chosen now.
    BtnNewGame->SetText(Text("Menu|New_Game"));
    BtnContinue->SetText(Text("Menu|Continue_Game"));
    if (platform::Transform* quit = transform()->Find("BtnQuit"))
        if (auto* button = quit->gameObject()->GetComponent<platform::UIViewButton>())
            button->SetText(Text("Menu|Quit_Game"));
    Refresh();
    AudioManager::Instance().PlayBGM("MainMenu", false, false, false, false);
    // Every side exists before a run starts.
    PlayerManager::Instance().PrecreatePlayers();
}

void UIPanelMainMenu::OnHideViewStart() {
    UIPanelBase<UIPanelMainMenu>::OnHideViewStart();
    if (AppRoot* app = AppRoot::Get()) app->ChangeGameStatus(EGameStatus::Play);
}

void UIPanelMainMenu::Refresh() {
    if (BtnContinue) BtnContinue->SetInteractable(SaveData::IsSaveFileExist());
}

void UIPanelMainMenu::NewGame() {
    UIManager::Instance().StartTransition(
        "",
        [](UIManager::Action next) {
            if (next) next();
        },
        [this](UIManager::Action next) { CreateRun(std::move(next)); }, true);
}

void UIPanelMainMenu::CreateRun(std::function<void()> next) {
    const std::string profession = DefaultProfession();
    SaveData::Create({profession}, "", "", "", [this, next] {
        SaveDataStruct* run = SaveData::Data.get();
        if (!run) {
            if (next) next();
            return;
        }
        // What role creation writes for its default choice.
        run->GalaxyID = DefaultGalaxy();
        if (const std::string difficulty = DefaultDifficulty(); !difficulty.empty()) run->DifficultyList = {difficulty};
        StrategyManager::Instance().InitStrategy(true, [this, next] {
            Hide();
            if (next) next();
        }, false, true, run->GalaxyID);
    });
}

void UIPanelMainMenu::Continue() {
    // The window is read at the click: the transition and the load take their own time.
    const bool isReload = BattleManager::Instance().IsInSLTime();
    UIManager::Instance().StartTransition(
        "",
        [](UIManager::Action next) {
            if (next) next();
        },
        [this, isReload](UIManager::Action next) { LoadRun(isReload, std::move(next)); }, true);
}

void UIPanelMainMenu::LoadRun(bool isReload, std::function<void()> next) {
    const bool hadFile = SaveData::IsSaveFileExist();
    SaveData::Load([this, isReload, next, hadFile](bool isLoaded) {
        if (!isLoaded || !SaveData::Data) {
            if (hadFile) UIManager::Instance().ShowMessage(Text("Menu|Save_Damaged"), kMessageSeconds);
            Refresh();
            if (next) next();
            return;
        }
        // A galaxy that cannot be rebuilt leaves the run where it is: nothing may write over its file.
        if (!StarNodeManager::CheckStarNodeRecords(SaveData::Data->StarNodeData).empty()) {
            SaveData::Data.reset();
            SaveData::IsLoaded = false;
            UIManager::Instance().ShowMessage(Text("Menu|Save_Damaged"), kMessageSeconds);
            if (next) next();
            return;
        }
        StrategyManager::Instance().InitStrategy(false, [this, isReload, next] {
            if (isReload && SaveData::Data) ++SaveData::Data->SLCount;
            Hide();
            if (next) next();
        }, false, true, SaveData::Data->GalaxyID);
    });
}

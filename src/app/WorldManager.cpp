/*
 * Runs the start-up and drives the game's managers. Awake and Start prepare them, then StartGame
 * or LoadEditorScene hands one coroutine to the root, which loads the preload scene, sound banks,
 * tables, texts, mods and the target scene in turn. The table, text and mod loads report back
 * through a shared flag that the coroutine polls frame by frame, so a later stage starts after the
 * earlier one has called back. On the game path GameStatus goes from Run through Init to Op, and
 * listeners hear of it by event.
 */
#include "app/WorldManager.h"

#include "app/DeveloperStart.h"

#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "campaign/ItemManager.h"
#include "campaign/StrategyManager.h"
#include "core/AnalyticsAgent.h"
#include "input/CancelKeyManager.h"
#include "core/CommonValue.h"
#include "app/Driver.h"
#include "core/GameEventDispatcher.h"
#include "input/InputManager.h"
#include "input/MouseManager.h"
#include "core/QorviManager.h"
#include "data/ConfigManager.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/LocalizationManager.h"
#include "data/ModManager.h"
#include "data/ReferenceCheck.h"
#include "data/WWWManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "presentation/AudioManager.h"
#include "presentation/LogoSFX.h"
#include "presentation/PreloadSoundBank.h"
#include "save/AchievementManager.h"
#include "save/OptionManager.h"
#include "save/UserData.h"
#include "tools/InGameEditorManager.h"
#include "ui/UILoading.h"

#include "platform/text/Format.h"
#include <memory>

void WorldManager::ChangeGameStatus(EGameStatus status) {
    EGameStatus old = GameStatus;
    // Stored before the dispatch, so a listener that reads GameStatus already sees the new value;
    // the old one travels only as an argument.
    GameStatus = status;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_GameStatusChanged, old, status);
}

void WorldManager::Update() {
    // Mouse and input come first, so battle and strategy work with what was gathered in this same
    // frame.
    MouseManager::Instance().Update();
    InputManager::Instance().Update();
    BattleManager::Instance().Update();
    StrategyManager::Instance().Update();
}

void WorldManager::LateUpdate() {
    CancelKeyManager::Instance().LateUpdate();
    MouseManager::Instance().LateUpdate();
    PlayerManager::Instance().LateUpdate();
}

void WorldManager::QuitGame() {
    AnalyticsAgent::Instance().OnGameQuit();
    QorviManager::Instance().ReleaseSDK();
    platform::Application::Quit();
}

namespace {
// Without a loading screen the label is dropped. Awake appends each manager's label after its
// step, so the last one shown names the last step that finished.
void Report(const std::string& label) {
    if (UILoading* loading = UILoading::Instance()) loading->AppendText(label);
}

// A load that ends in an exception never calls back; the error panel shows the report, and the
// start-up ends instead of waiting for ever.
bool LoadFailed(int exceptionsBefore, const char* what) {
    // Compares totals, so an exception logged by anything during the wait counts: 2 before and 3
    // now means failure, whichever code logged the third.
    if (platform::Log::Count(platform::LogType::Exception) == exceptionsBefore) return false;
    platform::Log::Error(fmt::format("The start-up stopped: {} could not be loaded", what));
    return true;
}

// Replaces the loaded scenes; objects kept across loads survive.
std::shared_ptr<platform::AsyncOperation> LoadSceneReplacing(const std::string& name) {
    return platform::SceneManager::Get().LoadSceneAsync(name);
}
}  // namespace

void WorldManager::Awake() {
    // With the field still at its initial Run this announces Run to Run, so the event alone does
    // not prove a change.
    ChangeGameStatus(EGameStatus::Run);
    Report(fmt::format("\n\n\n\n========Launch Game At: {}========", NowText()));
    WWWManager::Instance();
    Report("WWWManager");
    ConfigManager::Instance().Awake();
    Report("ConfigManager");
    UserData::LoadOrCreate("TestPlayer");
    Report("UserData");
    OptionManager::Instance().Init();
    Report("OptionManager");
    LocalizationManager::Instance().Awake();
    Report("LocalizationManager");
    CancelKeyManager::Instance().Awake();
    Report("CancelKeyManager");
    StrategyManager::Instance().Awake();
    Report("StrategyManager");
    BattleManager::Instance().Awake();
    Report("BattleManager");
    ItemManager::Instance().Awake();
    Report("ItemManager");
    AchievementManager::Instance();
    Report("AchievementManager");
}

void WorldManager::Start() {
    OptionManager::Instance().Start();
    Report("OptionManager");
}

void WorldManager::StartGame() {
    ChangeGameStatus(EGameStatus::Init);
    AnalyticsAgent::Instance().Start();
    QorviManager::Instance().InitSDK();
    // The root hosts the routine; with no root nothing is loaded. The callback is the routine's
    // last step, when the main scene is in place.
    if (Driver* root = Driver::Instance())
        root->StartCoroutine(Co_PreloadAndLoadScene("MainScene", true, [] { DeveloperStart::RunIfAsked(); }));
}

void WorldManager::EnterEditor() {
    InGameEditorManager::Instance().Enter();
}

void WorldManager::LoadEditorScene(std::function<void()> callback) {
    if (Driver* root = Driver::Instance())
        root->StartCoroutine(Co_PreloadAndLoadScene("EditorScene", true, std::move(callback)));
}

void WorldManager::LoadConfigAsync(std::function<void()> finishCall) {
    // Every other table is read and its references checked here, so that bad data ends the start-up
    // instead of a battle that first asks for it.
    ConfigManager::Instance().LoadAllConfigAsync([finishCall = std::move(finishCall)] {
        // An exception in either check skips finishCall, so the caller's flag stays false and the
        // start-up does not go on with bad data.
        ReferenceCheck::Run();
        // The profile was read before the tables: its ids are judged now.
        UserData::CheckAgainstTables();
        if (finishCall) finishCall();
    });
}

void WorldManager::LoadLocalizationFileAsync(std::function<void()> finishCall) {
    LocalizationManager::Instance().LoadDefaultLanguageLocalizationFileAsync(std::move(finishCall));
}

void WorldManager::LoadModsAsync(std::function<void()> finishCall) {
    ModManager::Instance().LoadMods([finishCall] {
        // Cleared before finishCall, so whatever continues from there no longer finds a mod marked
        // as loading.
        FilePathAndExtensionManager::Instance().CurrentLoadingMod.reset();
        if (finishCall) finishCall();
    });
}

// The name and callback are taken by value because the routine outlives the call that made it: a
// reference to the caller's temporary string would dangle after the first suspension.
platform::Routine WorldManager::Co_PreloadAndLoadScene(std::string sceneName, bool isLoadMods,
                                                       std::function<void()> callback) {
    // Shared with the load callbacks, which may come after this routine has been stopped.
    auto done = std::make_shared<bool>(false);
    Report("PreparePreloadScene");
    auto preload = LoadSceneReplacing("PreloadScene");
    while (!preload->isDone) co_await platform::NextFrame{};
    Report("PreloadSceneOK");
    Report("WaitUntilAllSoundBanksAreLoaded");
    PreloadSoundBank::LoadBanks();
    while (!PreloadSoundBank::IsAllBanksLoaded) co_await platform::NextFrame{};
    if (LogoSFX* logo = LogoSFX::Instance()) logo->PlaySFX();
    Report("StartLoadAllConfig");
    co_await platform::WaitForSeconds{0.1f};

    *done = false;
    // Counted before the load is started, so an exception logged inside the call itself is noticed
    // too.
    int exceptions = platform::Log::Count(platform::LogType::Exception);
    LoadConfigAsync([done] { *done = true; });
    while (!*done) {
        if (LoadFailed(exceptions, "the start-up tables")) co_return;
        co_await platform::NextFrame{};
    }
    Report("FinishLoadAllConfig");
    Report("StartLoadLocalizationFile");
    co_await platform::WaitForSeconds{0.1f};

    *done = false;
    // Taken afresh, so only exceptions logged from here on are blamed on the localization file.
    exceptions = platform::Log::Count(platform::LogType::Exception);
    LoadLocalizationFileAsync([done] { *done = true; });
    while (!*done) {
        if (LoadFailed(exceptions, "the localization file")) co_return;
        co_await platform::NextFrame{};
    }
    Report("FinishLoadLocalizationFile");

    if (isLoadMods) {
        Report("StartLoadMods");
        co_await platform::WaitForSeconds{0.1f};
        *done = false;
        LoadModsAsync([done] { *done = true; });
        while (!*done) co_await platform::NextFrame{};
        Report("FinishLoadMods");
    }

    AudioManager::Instance().AddPlayListFirst();
    Report("AddPlayListFirst");
    OptionManager::Instance().StartAfterPreload();
    Report("StartAfterPreload");

    while (!LogoSFX::IsLogoSFXPlayFinish) co_await platform::NextFrame{};
    ChangeGameStatus(EGameStatus::Op);
    Report("StartLoadScene----" + sceneName);
    // An empty name keeps the current scene and only lets one frame pass before the closing steps.
    if (!sceneName.empty()) {
        auto scene = LoadSceneReplacing(sceneName);
        while (!scene->isDone) co_await platform::NextFrame{};
    } else {
        co_await platform::NextFrame{};
    }
    // The loading screen sits under the kept root, so the scene load does not take it away.
    if (UILoading* loading = UILoading::Instance()) loading->gameObject()->SetActive(false);
    Report("FinishLoadScene----" + sceneName);
    OptionManager::Instance().StartAfterMainScene();
    Report("StartAfterMainScene");
    // Failed tables or texts leave through co_return above, so neither this call nor the callback
    // happens after such a start-up.
    AnalyticsAgent::Instance().OnGameStart();
    if (callback) callback();
}

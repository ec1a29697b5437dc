#include "app/Driver.h"

#include "platform/text/Format.h"

#include "app/ExceptionDialogPanel.h"
#include "app/UiReport.h"
#include "campaign/ItemManager.h"
#include "core/Logger.h"
#include "core/PlatformManager.h"
#include "app/WorldManager.h"
#include "data/FilePathAndExtensionManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "presentation/AudioManager.h"
#include "presentation/NewStudioAnim.h"
#include "tools/InGameEditorManager.h"
#include "tools/Test.h"
#include "ui/UILoading.h"

std::string NowText() {
    platform::LocalDateTime t = platform::Application::Now();
    int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", t.month, t.day, t.year, hour12, t.minute, t.second,
                       t.hour < 12 ? "AM" : "PM");
}

void Driver::Awake() {
    SingletonMono<Driver>::Awake();
    // Number and date formatting goes through fmt everywhere, which is "en-US" whatever the machine;
    // the engine here has no usage analytics or performance reporting to switch off.
    m_isStudioAnimPlayed = false;
    if (auto* panel = ExceptionDialogPanel.Get()) panel->gameObject()->SetActive(false);
    // The path manager reads the application's data folder on every query; waking it is its set-up.
    FilePathAndExtensionManager::Instance();
    m_logHandler = platform::Log::AddHandler(
        [this](const std::string& condition, const std::string& stackTrace, platform::LogType type) {
            OnErrorReceived(condition, stackTrace, type);
        });
    ApplicationArgs = platform::Application::GetCommandLineArgs();
    std::string args = "ApplicationArgs: " + std::to_string(ApplicationArgs.size());
    for (auto& a : ApplicationArgs) args += a + "\n";
    Logger::PrintMsg(args);
    IsEditorMode = ForceEditorMode || IsContainArg("-EditorMode");
    if (auto* button = BtnGM.Get()) button->onClick.AddListener([this] { OnClickBtnGM(); });
}

void Driver::Start() {
    StartCoroutine(Co_Start());
}

platform::Routine Driver::Co_Start() {
    // The start-up belongs to the game's first scene, which carries the loading screen; a root made
    // on its own (tools, tests of the root) does not start the game.
    if (!UILoading::Instance()) {
        platform::Log::Warning("Driver: no loading screen in the first scene; the start-up does not run");
        co_return;
    }
    if (auto* console = Debugger.Get()) {
        console->gameObject()->transform()->root()->gameObject()->SetDontDestroyOnLoad(true);
        if (auto* text = console->Text.Get()) text->gameObject()->SetActive(DebugMode);
        if (auto* back = console->Background.Get()) back->SetActive(DebugMode);
        if (auto* input = console->Input.Get()) input->SetActive(DebugMode);
    }
    PlayStudioAnim();
    PlatformManager::Instance().Awake();
    WorldManager::Instance().Awake();
    co_await platform::WaitForSeconds{0.1f};

    PlatformManager::Instance().Start();
    // The store's start is where a profile, new or old, is given the items that need no unlocking:
    // without them a new profile could build no commander of its own.
    ItemManager::Instance().AcquireInitItems();
    WorldManager::Instance().Start();
    co_await platform::WaitForSeconds{0.1f};

    if (IsEditorMode) {
        // The editor is used at once: the show goes on out of sight, so its end still comes when due.
        if (auto* anim = StudioAnim.Get()) anim->gameObject()->SetActive(false);
        WorldManager::Instance().EnterEditor();
    } else
        WorldManager::Instance().StartGame();
}

void Driver::Update() {
    PlatformManager::Instance().Update();
    if (m_isStudioAnimPlayed && !InGameEditorManager::Instance().IsEditorShowing)
        WorldManager::Instance().Update();
}

void Driver::LateUpdate() {
    if (m_isStudioAnimPlayed && !InGameEditorManager::Instance().IsEditorShowing)
        WorldManager::Instance().LateUpdate();
    AudioManager::Instance().LateUpdate();
    UiReport::AfterFrame();
}

void Driver::OnDestroy() {
    if (m_logHandler) platform::Log::RemoveHandler(m_logHandler);
    m_logHandler = 0;
}

bool Driver::IsContainArg(const std::string& arg) const {
    for (auto& a : ApplicationArgs)
        if (a == arg) return true;
    return false;
}

std::string Driver::GetLangArg() const {
    for (auto& a : ApplicationArgs)
        if (a.starts_with("-lang-")) return a.substr(6);
    return {};
}

std::string Driver::FormatExceptionReport(const std::string& condition, const std::string& stackTrace) {
    return fmt::format("----------------\n{0}\n\nCondition: {1}\n\nStackTrace: {2}\n----------------",
                       NowText(), condition, stackTrace);
}

void Driver::OnErrorReceived(const std::string& condition, const std::string& stackTrace,
                             platform::LogType type) {
    if (type != platform::LogType::Exception) return;
    if (auto* panel = ExceptionDialogPanel.Get())
        panel->ShowMessage(FormatExceptionReport(condition, stackTrace));
}

void Driver::RecordMessageInLogFile(const std::string&) {}

void Driver::OnClickBtnGM() {
    if (auto* panel = PanelGM.Get()) panel->SetActive(true);
}

void Driver::PlayStudioAnim() {
    m_isStudioAnimPlayed = false;
    if (auto* anim = StudioAnim.Get()) anim->StartAnim([this] { OnStudioAnimFinished(); });
}

void Driver::OnStudioAnimFinished() {
    m_isStudioAnimPlayed = true;
}

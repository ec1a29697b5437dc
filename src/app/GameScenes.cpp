/*
 * Builds the engine's scenes in code: each builder creates objects, adds components and wires the
 * pointers between them, and the scene manager keeps the builders by name. The first scene makes
 * the Driver root and the canvas it works on; switching the root on at the end hands control to
 * Driver::Awake and the start-up. The main scene makes its scene object and camera controller,
 * then the interface, and ends on the main menu. The pointers Driver::Awake reads must be set
 * before the root is activated.
 */
#include "app/GameScenes.h"

#include "app/Driver.h"
#include "app/ExceptionDialogPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/vfx/CameraShake.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AutoCrossScenes.h"
#include "presentation/AutoDontDestroy.h"
#include "presentation/CameraController.h"
#include "presentation/LogoSFX.h"
#include "presentation/MainScene.h"
#include "presentation/NewStudioAnim.h"
#include "presentation/PlaySoundOnDriver.h"
#include "presentation/StudioAnim.h"
#include "frontend/UIPanelMainMenu.h"
#include "tools/GMScreens.h"
#include "tools/InGameEditorScene.h"
#include "tools/PanelGM.h"
#include "tools/Test.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UITemplates.h"

using platform::GameObject;
using platform::UIFactory;

namespace {
std::string AudioFile(const std::string& name) {
    return platform::Application::dataPath() + "/Assets/Audio/" + name + ".wav";
}

// The ambience under the start-up, with its two accents.
// Its own root: the ambience plays on into the main scene.
void BuildBootAmbience() {
    auto* go = GameObject::Create("BootAmbience");
    go->AddComponent<AutoDontDestroy>();
    auto* player = go->AddComponent<PlaySoundOnDriver>();
    // Each source gets its own child object, so the three can loop and overlap independently and
    // stay alive with their root. The player holds them weakly; the child objects own them.
    auto source = [go](const char* name, const char* file, bool loop) {
        auto* s = GameObject::Create(name, go->transform())->AddComponent<platform::AudioSource>();
        s->SetClip(platform::AudioClip::Load(AudioFile(file)));
        s->SetLoop(loop);
        return platform::Weak<platform::AudioSource>(s);
    };
    player->Ambience = source("Ambience", "boot_ambience", true);
    player->Sun = source("Sun", "boot_sun", false);
    player->Ring = source("Ring", "boot_ring", false);
    player->DelaySun = 1;
    player->DelayRing = 2.5f;
    player->DelayAmbience = 6;
}
// The richer studio show, kept beside the plain one; nothing starts it.
void BuildStudioShow(platform::Transform* canvas) {
    auto* rect = UIFactory::CreateObject("StudioShow", canvas);
    rect->StretchToParent();
    auto* go = rect->gameObject();
    go->SetActive(false);
    auto* show = go->AddComponent<StudioAnim>();
    show->CanvasGroup = go->AddComponent<platform::CanvasGroup>();
    UIFactory::CreateImage("Black", go->transform(), {1920, 1080}, platform::Color(0, 0, 0, 1))
        ->rectTransform()
        ->StretchToParent();
    auto* node = UIFactory::CreateObject("Node", go->transform());
    show->Node = node;
    show->S1 = UIFactory::CreateImage("S1", node->transform(), {256, 256});
    show->S2 = UIFactory::CreateImage("S2", node->transform(), {256, 256});
    show->SS = UIFactory::CreateImage("SS", node->transform(), {320, 320});
    auto* name = UIFactory::CreateImage("ST", node->transform(), {600, 80});
    name->rectTransform()->SetAnchoredPosition({0, -200});
    name->SetType(platform::Image::Type::Filled);
    name->SetFillMethod(platform::Image::FillMethod::Horizontal);
    show->ST = name;
}
}  // namespace

// Only stores the builders; each runs when its scene is loaded. The check before each name also
// leaves in place a builder registered earlier under that name.
void GameScenes::Register() {
    auto& scenes = platform::SceneManager::Get();
    if (!scenes.IsRegistered(FirstScene)) scenes.Register(FirstScene, &BuildFirstScene);
    if (!scenes.IsRegistered("PreloadScene")) scenes.Register("PreloadScene", [] {});
    if (!scenes.IsRegistered("MainScene")) scenes.Register("MainScene", &BuildMainScene);
    if (!scenes.IsRegistered("EditorScene")) scenes.Register("EditorScene", &BuildEditorScene);
}

void GameScenes::BuildFirstScene() {
    // Built inactive and wired before activation, so the root's creation hook sees its wiring.
    auto* rootGo = GameObject::Create("Driver");
    rootGo->SetActive(false);
    auto* root = rootGo->AddComponent<Driver>();

    // The loading text, the studio shows, the error panel and the console stay for the whole run.
    auto* canvas = UIFactory::CreateCanvas("StartCanvas", platform::RenderMode::ScreenSpaceOverlay, 1000);
    canvas->gameObject()->AddComponent<AutoCrossScenes>();

    // Driver::Co_Start gives up with a warning when UILoading has no instance, so the loading
    // screen has to exist before the root is activated.
    auto* loadingGo = UIFactory::CreateObject("Loading", canvas->transform());
    auto* loading = loadingGo->gameObject()->AddComponent<UILoading>();
    auto* loadingText = UIFactory::CreateLabel("LoadingText", loadingGo->transform(), "", 24, {400, 40});
    loadingText->rectTransform()->SetAnchoredPosition({700, -480});
    loading->LoadingText = loadingText;

    auto* logo = rootGo->AddComponent<LogoSFX>();
    logo->AL = rootGo->AddComponent<platform::AudioListener>();
    logo->AC = platform::AudioClip::Load(AudioFile("logo_jingle"));
    BuildBootAmbience();

    auto* animRect = UIFactory::CreateObject("StudioAnim", canvas->transform());
    animRect->StretchToParent();
    auto* animGo = animRect->gameObject();
    auto* anim = animGo->AddComponent<NewStudioAnim>();
    anim->CanvasGroup = animGo->AddComponent<platform::CanvasGroup>();
    anim->Node = animGo;
    UIFactory::CreateImage("Black", animGo->transform(), {1920, 1080}, platform::Color(0, 0, 0, 1))
        ->rectTransform()
        ->StretchToParent();
    anim->Logo = UIFactory::CreateImage("Logo", animGo->transform(), {256, 256})->gameObject();
    anim->Name = UIFactory::CreateLabel("Name", animGo->transform(), "", 36, {600, 50})->gameObject();
    anim->HealthyGameTip = UIFactory::CreateLabel("HealthyGameTip", animGo->transform(), "", 20, {1200, 120});
    // Driver::PlayStudioAnim starts the show through this pointer, and the show's end callback
    // sets m_isStudioAnimPlayed. Until that flag is set, Driver hands WorldManager neither frame
    // nor after-frame steps, so an unwired show would leave the game standing still.
    root->StudioAnim = anim;
    BuildStudioShow(canvas->transform());

    // The error panel covers the window, whatever its size, less a margin; its text fits inside.
    auto* panelRect = UIFactory::CreateObject("ExceptionDialogPanel", canvas->transform());
    // Stretching makes the offsets plain margins. On a canvas of 1920 by 1080 units the panel is
    // 1840 by 1000, and the message, inset by a further 24 on each side, is 1792 by 952.
    // ExceptionDialogPanel measures that message rectangle when it shrinks a long report to fit.
    panelRect->StretchToParent();
    panelRect->SetOffsetMin({40, 40});
    panelRect->SetOffsetMax({-40, -40});
    auto* panel = panelRect->gameObject()->AddComponent<ExceptionDialogPanel>();
    panel->BG =
        UIFactory::CreateImage("BG", panelRect->transform(), {1200, 700}, platform::Color(0.2f, 0, 0, 0.9f));
    panel->BG.Get()->rectTransform()->StretchToParent();
    panel->Message = UIFactory::CreateLabel("Message", panelRect->transform(), "", 20, {1150, 600});
    auto* messageRect = panel->Message.Get()->rectTransform();
    messageRect->StretchToParent();
    messageRect->SetOffsetMin({24, 24});
    messageRect->SetOffsetMax({-24, -24});
    // The panel is still active here; Driver::Awake hides it through this pointer, and ShowMessage
    // switches it on again for a report.
    root->ExceptionDialogPanel = panel;

    // The console along the bottom of the window: the log above its input line, on a dark band.
    auto* consoleRect = UIFactory::CreateObject("Debugger", canvas->transform());
    consoleRect->SetAnchors({0, 0}, {1, 0.4f});
    consoleRect->SetOffsetMin({8, 8});
    consoleRect->SetOffsetMax({-8, 0});
    auto* console = consoleRect->gameObject()->AddComponent<Test>();
    auto* back = UIFactory::CreateImage("Background", consoleRect->transform(), {900, 400},
                                        platform::Color(0.02f, 0.03f, 0.05f, 0.85f));
    back->rectTransform()->StretchToParent();
    back->SetRaycastTarget(false);
    console->Background = back->gameObject();
    auto* log = UIFactory::CreateLabel("Text", consoleRect->transform(), "", 16, {900, 400});
    log->rectTransform()->StretchToParent();
    // The bottom inset of 48 keeps the log clear of the input line, which spans 6 to 40 units
    // above the same edge: 34 high, with a gap of 8. Change these numbers together.
    log->rectTransform()->SetOffsetMin({8, 48});
    log->rectTransform()->SetOffsetMax({-8, -6});
    log->SetAlignment(platform::TextAlignment::BottomLeft);
    log->SetOverflow(platform::TextOverflow::Truncate);
    log->SetColor(platform::Color(0.9f, 0.95f, 0.9f, 1));
    // The log only reads: the screen under it keeps taking clicks, only the input line takes them.
    log->SetRaycastTarget(false);
    console->Text = log;
    auto* input = UIFactory::CreateInputField("Input", consoleRect->transform(), "Command", {900, 34});
    if (auto* hint = input->placeholder()) hint->SetColor(platform::Color(0.38f, 0.38f, 0.4f, 1));
    auto* inputRect = platform::RectTransform::Of(input->gameObject());
    inputRect->SetAnchors({0, 0}, {1, 0});
    inputRect->SetPivot({0.5f, 0});
    inputRect->SetOffsetMin({0, 6});
    inputRect->SetOffsetMax({0, 40});
    console->Input = input->gameObject();
    // Driver::Co_Start shows or hides the console's three parts by DebugMode through this pointer.
    // It also marks the console's topmost object, which is StartCanvas, to survive scene loads, so
    // the console's place under that canvas matters.
    root->Debugger = console;

    // The GM overlay and its button, which shows in debug mode only.
    root->PanelGM = GMScreens::BuildPanelGM(canvas->transform())->gameObject();
    auto* gm = UIFactory::CreateButton("BtnGM", canvas->transform(), "GM", {60, 32});
    auto* gmRect = platform::RectTransform::Of(gm->gameObject());
    // Anchors and pivot all sit at the top right corner, so the position is an inset from it: the
    // 60 by 32 button spans 8 to 68 units from the right edge and 8 to 40 from the top.
    gmRect->SetAnchors({1, 1}, {1, 1});
    gmRect->SetPivot({1, 1});
    gmRect->SetAnchoredPosition({-8, -8});
    // DebugMode is read once, here; changing it later does not show or hide the button.
    gm->gameObject()->SetActive(root->DebugMode);
    root->BtnGM = gm;

    // Must stay last: Driver::Awake hides the error panel and adds the GM button's click listener
    // only if those pointers are already set, and it does not look for them again.
    rootGo->SetActive(true);
}

void GameScenes::BuildMainScene() {
    auto* sceneGo = GameObject::Create("MainScene");
    sceneGo->SetActive(false);
    auto* scene = sceneGo->AddComponent<MainScene>();
    // Set while the object is inactive, so the flag and the materials are in place before
    // activation runs the scene's creation hook. The camera controller below follows the same
    // order.
    scene->DontDestroyCrossScenes = false;
    scene->AddShippedCustomMaterials();
    sceneGo->SetActive(true);
    auto* cameraGo = GameObject::Create("CameraController");
    cameraGo->SetActive(false);
    cameraGo->AddComponent<CameraController>()->DontDestroyCrossScenes = false;
    cameraGo->SetActive(true);
    UITemplates::BuildInterface();
    // The interface camera hears the engine's own sounds in the interface mode.
    if (platform::Camera* ui = UIManager::Instance().GetUICamera()) {
        // An existing listener on the camera is reused, so the object does not end up with two.
        ui->gameObject()->GetOrAddComponent<platform::AudioListener>();
        scene->MainUICamera = ui;
    }
    scene->CameraController = CameraController::Instance();
    // Applies the scene's current camera index, and comes after the interface camera and the
    // controller are wired so that the switch can find both.
    scene->SwitchCamera(scene->CameraIndex);
    // The content-preset sub-menu lives on the main menu, hidden until its button shows it.
    if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) GMScreens::BuildSavesLevelMenu(menu->transform());
    // Runs after the interface and the preset sub-menu are built, so the menu is complete when it
    // appears.
    UIManager::Instance().ShowMainMenu();
}

void GameScenes::BuildEditorScene() {
    InGameEditorScene::Build();
}

/*
 * Builds the main scene's object tree in code when the component awakes: layer nodes first, then
 * the camera rigs, then the fog and the other parts that hang from them. Later calls switch what
 * was built: one picks the active camera rig and what the sound listener follows, another the
 * battle or star-map half, and the fog calls drive a single factor by tween. Fog passes from tiles
 * on a layer of their own through a blur camera into a mask texture, which an overlay lays over
 * the battle view. Nodes are kept as weak handles, so the switching code tests them before use.
 */
#include "presentation/MainScene.h"
#include "starmap/StrategyCamera.h"

#include <string>

#include "core/CommonValue.h"
#include "core/GameHooks.h"
#include "core/Util.h"
#include "platform/audio/SoundListener.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics.h"
#include "platform/engine/PrimitiveColliders.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/vfx/CameraShake.h"
#include "presentation/AutoFollowTarget.h"
#include "presentation/FollowCamera.h"
#include "ui/UIManager.h"
#include "battlefield/FOWMap.h"
#include "battlefield/FOWViewMask.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/hexgrid/HexLayout.h"
#include "presentation/BattleStarField.h"
#include "presentation/ScreenEffects.h"

namespace {
// Static initialisation installs the hooks; the flag exists only to give that code a place to run.
// Each call looks the scene up anew, so a call made without a scene yields an empty material name
// instead of using a stale pointer.
const bool g_hooked = [] {
    GameHooks::MainSceneHost = []() -> platform::Component* { return MainScene::Instance(); };
    GameHooks::UIGrayMaterial = [] {
        MainScene* scene = MainScene::Instance();
        return scene ? scene->UIGrayMat : std::string();
    };
    return true;
}();
}  // namespace

void MainScene::RegisterTemplates() {
    // A name that already has a template is skipped, so a repeated call keeps the first
    // registration.
    auto& pools = platform::PoolManager::Get();
    // Neither needs anything but a place: the middleware posts on the emitter's object.
    for (const char* name : {"TempEmitterObj", "EmptyObject"})
        if (!pools.HasTemplate(name)) pools.RegisterTemplate(name, platform::PoolFiller([](platform::GameObject&) {}));
}

void MainScene::BuildNodes() {
    auto node = [](const char* name, platform::Transform* parent) {
        return Node(platform::GameObject::Create(name, parent));
    };
    // Parents come before children, since each call needs the transform of a node made earlier.
    RootNode = node("__Root", transform());
    platform::Transform* root = RootNode->transform();
    BackgroundNode = node("__Background", root);
    MainNode = node("__Main", root);
    StrategyLayer = node("__StrategyLayer", root);
    PopNode = node("__Pop", root);
    TopNode = node("__Top", root);
    CameraNode = node("__Camera", root);
    for (auto [name, field] : {std::pair{"__UIBackground", &UIBackground}, std::pair{"__UIMain", &UIMain},
                               std::pair{"__UIPop", &UIPop}, std::pair{"__UITop", &UITop}})
        *field = node(name, root);
    HorizonPlane = node("HorizonPlane", BackgroundNode->transform());
    HorizonPlane->SetLayer(CommonValue::Layer_HorizonPlane);
    // A thin slab whose top face is the ground, wider than any battlefield.
    auto* ground = HorizonPlane->AddComponent<platform::BoxCollider>();
    ground->SetSize({HorizonPlaneSize, 1, HorizonPlaneSize});
    // One unit high and centred at y = -0.5, the slab runs from -1 to 0 in its own space, so its
    // top face is the y = 0 ground that ScreenToHorizonPlane hits. At 2000 wide it reaches 1000
    // from the centre each way.
    ground->SetCenter({0, -0.5f, 0});
    BackgroundRoot = node("BackgroundRoot", BackgroundNode->transform());
    BattleStarField::Build(BackgroundRoot->transform());
    platform::Transform* strategy = StrategyLayer->transform();
    // Outside the star-map half until the star map's set-up switches the halves itself: a battle
    // switches them and nothing switches back yet.
    StarNodeLayer = node("StarNodeLayer", root);
    StarLinkLayer = node("StarLinkLayer", root);
    StrategyVFXLayer = node("StrategyVFXLayer", strategy);
    BtnContent = node("BtnContent", strategy);
    NormalGalaxy = node("NormalGalaxy", strategy);
    InsaneGalaxy = node("InsaneGalaxy", strategy);
    StrategyStarNodeAppearVFX =
        platform::GameObject::Create("StrategyStarNodeAppearVFX", strategy)->AddComponent<platform::ParticleSystem>();
    // A burst where the strategy camera arrives, never a running effect of its own.
    StrategyStarNodeAppearVFX->playOnAwake = false;
    StrategyStarNodeAppearVFX->loop = false;
    auto* ray = platform::GameObject::Create("StrategyOrbitalViewRay", strategy);
    // The leading :: is needed because the member of the same name hides the type inside the
    // class; StrategyCamera, FOWBlurCamera and FOWMap are written that way for the same reason.
    StrategyOrbitalViewRay = ray->AddComponent<::StrategyOrbitalViewRay>();
    StrategyOrbitalViewRay->Orbital = platform::GameObject::Create("Orbital", ray->transform())->transform();
    FocusCameraNode = node("FocusCameraNode", MainNode->transform());
    FocusCameraNode->SetActive(false);
    auto* listener = platform::GameObject::Create("SoundListener", transform());
    listener->AddComponent<platform::audio::SoundListener>();
    listener->AddComponent<AutoFollowTarget>();
    // It hangs from the scene object itself, outside the nodes SwitchScene turns off, so switching
    // halves does not take the listener away. SwitchCamera gives its follower a target.
    SoundListener = Node(listener);
}

void MainScene::BuildCameraRigs() {
    // Each rig shakes; its camera sits at the rig's origin, off until its mode shows it.
    auto rig = [this](const char* rigName, const char* cameraName, platform::CameraShake*& shake,
                      platform::Camera*& camera) {
        // Fills the caller's shake and camera pointers through the references and returns the rig.
        // The camera is a child of the rig, so turning the rig off in SwitchCamera also takes the
        // camera out, whatever the camera's own enabled flag says.
        auto* go = platform::GameObject::Create(rigName, CameraNode->transform());
        shake = go->AddComponent<platform::CameraShake>();
        camera = platform::GameObject::Create(cameraName, go->transform())->AddComponent<platform::Camera>();
        camera->SetEnabled(false);
        shake->cameras.emplace_back(camera);
        return Node(go);
    };
    BattleCameraGO = rig("BattleCamera", "MainBattleCamera", BattleCameraShake, MainBattleCamera);
    // The fog tiles reach the battle view only through the fog cameras' mask.
    MainBattleCamera->SetCullingMask(~(1 << Layer_FOW));
    StrategyCameraGO = rig("StrategyCamera", "MainStrategyCamera", StrategyCameraShake, MainStrategyCamera);
    StrategyCamera = ::StrategyCamera::Build(StrategyCameraGO->transform(), MainStrategyCamera->transform());
    // The galaxy spans thousands of units and the overview sees it from far above.
    MainStrategyCamera->SetNearClipPlane(10);
    MainStrategyCamera->SetFarClipPlane(40000);
    MainStrategyCamera->SetClearFlags(platform::CameraClearFlags::SolidColor);
    MainStrategyCamera->SetBackgroundColor(platform::Color(0.02f, 0.02f, 0.06f, 1));
    // Turned off once its camera and controls are in place; SwitchCamera(1) turns the rig on.
    StrategyCameraGO->SetActive(false);
    CameraFilterCamera = MainBattleCamera;
    // The quality option sets these once the scene has loaded.
    for (platform::Camera* camera : {MainBattleCamera, MainStrategyCamera})
        PostEffectCameras.push_back(camera->gameObject()->AddComponent<PostEffectCamera>());
}

void MainScene::Awake() {
    SingletonMono<MainScene>::Awake();
    RegisterTemplates();
    // The order matters: the rigs hang from CameraNode, and the layers and the fog below hang from
    // MainNode, both made here. A step moved ahead of this one would go through an empty handle.
    BuildNodes();
    BuildCameraRigs();
    platform::Transform* main = MainNode->transform();
    VFXLayer = Node(platform::GameObject::Create("VFXLayer", main));
    DamageNumberBarLayer = Node(platform::GameObject::Create("DamageNumberBarLayer", main));
    auto* cells = platform::GameObject::Create("CellsLayer", main);
    // Cells are one unit wide: the corner distance of a pointy-top hex of width 1.
    cells->AddComponent<platform::hexgrid::HexGrid>()->SetCellSize(0.57735f);
    CellsLayer = platform::Weak<platform::GameObject>(cells);
    UnitsLayer = Node(platform::GameObject::Create("UnitsLayer", main));
    ProjectileLayer = Node(platform::GameObject::Create("ProjectileLayer", main));
    MoveLineLayer = Node(platform::GameObject::Create("MoveLineLayer", main));
    WhiteHoleLayer = Node(platform::GameObject::Create("WhiteHoleLayer", main));
    AILayer = Node(platform::GameObject::Create("__AILayer", RootNode->transform()));
    BuildFogOfWar();
    BuildFocusMarker();
    BuildStarMapBelt();
    BuildGrabCopy();
    for (auto [name, title] : {std::pair{"EnemyTurnTitle", &EnemyTurnTitle}, std::pair{"PlayerTurnTitle", &PlayerTurnTitle}}) {
        auto* go = platform::GameObject::Create(name, transform());
        go->SetActive(false);
        go->AddComponent<platform::CanvasGroup>();
        *title = platform::Weak<platform::GameObject>(go);
    }
    // The player banner's echoes copy this picture.
    platform::GameObject::Create("Picture", PlayerTurnTitle->transform())->AddComponent<platform::Image>();
    // The mine counts and the mine mark, drawn on the cell about half its width across.
    BlueNumbers.assign(8, platform::Sprite{});
    // Entry 0 stays blank so that the index is the mine count itself: 3 gives BlueNumber_3 with
    // blue_number_3.png, while 7 gives BlueNumber_Mine with blue_number_mine.png.
    for (size_t i = 1; i < BlueNumbers.size(); ++i) {
        platform::Sprite& number = BlueNumbers[i];
        const std::string n = i == 7 ? "mine" : std::to_string(i);
        number.name = i == 7 ? "BlueNumber_Mine" : "BlueNumber_" + n;
        number.imagePath = "battlefield/blue_number_" + n + ".png";
        number.size = {64, 64};
        // 64 pixels at 128 per unit make a sprite 0.5 units wide on a cell one unit wide.
        number.pixelsPerUnit = 128;
    }
}

// Modes 0 and 1 turn the other rig off before turning their own on; mode 2 turns both off and lets
// the interface camera stand in. The interface camera may be absent, which leaves its listener
// null as well.
void MainScene::SwitchCamera(int index) {
    platform::Camera* ui = UIManager::Instance().GetUICamera();
    platform::AudioListener* uiListener = ui ? ui->gameObject()->GetComponent<platform::AudioListener>() : nullptr;
    platform::Camera* followed = nullptr;
    auto setActive = [](Node& rig, bool active) {
        if (platform::GameObject* go = rig.Get()) go->SetActive(active);
    };
    switch (index) {
        case 0:
            setActive(StrategyCameraGO, false);
            setActive(BattleCameraGO, true);
            followed = MainBattleCamera;
            break;
        case 1:
            setActive(BattleCameraGO, false);
            setActive(StrategyCameraGO, true);
            // The pointer reaches the star nodes and their icons follow them through the main camera.
            if (MainStrategyCamera) {
                MainStrategyCamera->gameObject()->SetTag("MainCamera");
                MainStrategyCamera->SetEnabled(true);
            }
            followed = MainStrategyCamera;
            break;
        case 2:
            setActive(BattleCameraGO, false);
            setActive(StrategyCameraGO, false);
            followed = ui;
            break;
        default:
            break;
    }
    if (index >= 0 && index <= 2) {
        // The interface camera's own listener is on in mode 2 and off in modes 0 and 1.
        if (uiListener) uiListener->SetEnabled(index == 2);
        AutoFollowTarget* follow = SoundListener ? SoundListener->GetComponent<AutoFollowTarget>() : nullptr;
        // In mode 2 without an interface camera there is nothing to follow, and the listener keeps
        // its earlier target.
        if (follow && followed) follow->SetTarget(followed->gameObject(), true, true, false, {});
    }
    CameraIndex = index;
}

// Switches the node halves only; the camera and CameraIndex change through SwitchCamera, so a full
// change of mode needs both calls.
void MainScene::SwitchScene(int index) {
    bool battle = index == 0;
    for (Node* node : {&BackgroundNode, &MainNode})
        if (platform::GameObject* go = node->Get()) go->SetActive(battle);
    if (platform::GameObject* go = StrategyLayer.Get()) go->SetActive(!battle);
    // The belt is switched on here but not off again: a switch to battle leaves its own active
    // flag as it was.
    if (platform::GameObject* belt = StarMapBelt.Get(); belt && !battle) belt->SetActive(true);
}

void MainScene::ShowFocusCamera(bool isShow, platform::Vector3 position) {
    platform::GameObject* node = FocusCameraNode.Get();
    if (!node) return;
    node->SetActive(isShow);
    // Hiding ignores the position, so the node stays where it was last shown.
    if (isShow) node->transform()->SetPosition(position);
}

platform::Vector3 MainScene::ScreenToHorizonPlane(platform::Vector3 screenPosition) const {
    std::optional<platform::RaycastHit> hit = Util::RaycastFromCamera(screenPosition, CommonValue::LayerMask_HorizonPlane);
    // A miss gives the same value as a hit exactly at the origin, so a caller cannot tell the two
    // apart from the result.
    return hit ? hit->point : platform::Vector3{};
}

void MainScene::BuildFogOfWar() {
    auto* fog = platform::GameObject::Create("FogOfWarLayer", MainNode->transform());
    fog->SetLayer(Layer_FOW);
    // The same corner distance as the cells' grid: 0.57735 times the square root of 3 is about 1,
    // so one fog tile is as wide as one cell. Change both sizes together or the fog drifts off the
    // cells.
    fog->AddComponent<platform::hexgrid::HexGrid>()->SetCellSize(0.57735f);
    FogOfWarLayer = platform::Weak<platform::GameObject>(fog);
    auto* outline = platform::GameObject::Create("FOWViewMask", fog->transform());
    outline->SetLayer(Layer_FOW);
    // Its mesh is kept up to date, but it stays undrawn until a material for it is chosen.
    if (auto* renderer = outline->AddComponent<FOWViewMask>()->m_meshRenderer) renderer->SetEnabled(false);

    // Owned by the scene and handed out as a raw pointer, to the blur camera as its target and to
    // the overlay as its source. It must outlive both uses, and replacing it means setting both
    // again.
    FOWMask = std::make_unique<platform::RenderTexture>(512, 512, "FOWMask");
    if (!FOWBlurCamera) {
        // Draws only the fog tiles, into the mask.
        auto* go = platform::GameObject::Create("FOWBlurCamera", CameraNode->transform());
        auto* camera = go->AddComponent<platform::Camera>();
        // The exact complement of the battle camera's mask: 1 << 27 keeps only the fog layer,
        // which the battle camera leaves out.
        camera->SetCullingMask(1 << Layer_FOW);
        camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
        camera->SetTargetTexture(FOWMask.get());
        FOWBlurCamera = go->AddComponent<::FOWBlurCamera>();
        // The mask must cover what the battle view sees, whatever its field of view.
        go->AddComponent<FollowCamera>()->CameraComponent = camera;
    }
    // Drawn after the battle camera; it draws nothing of its own, its overlay takes the view so far.
    auto* mapGo = platform::GameObject::Create("FOWMapCamera", CameraNode->transform());
    auto* mapCamera = mapGo->AddComponent<platform::Camera>();
    mapCamera->SetCullingMask(0);
    // Clearing here would wipe the battle view that the overlay is laid on.
    mapCamera->SetClearFlags(platform::CameraClearFlags::Nothing);
    mapCamera->SetDepth(1);
    FOWMap = mapGo->AddComponent<::FOWMap>();
    FOWMap->MaskTexture = FOWMask.get();
    FOWMapCamera = platform::Weak<platform::GameObject>(mapGo);
}

void MainScene::SetFOWFactor(float factor) {
    // The member and the overlay's copy are set together so that they stay equal; before the
    // overlay exists only the member changes.
    FOWFactor = factor;
    if (FOWMap) FOWMap->Factor = factor;
}

void MainScene::FadeFOW(float from, float to, float duration) {
    // The address of FOWFactor serves as the tween's key. Killing by it first keeps an earlier
    // fade from writing the factor against the new one, and it also stops a running fade when the
    // new value lands at once.
    platform::Tween::Kill(&FOWFactor);
    // Without a duration the start value is not used: ShowFOW() passes 0, 0, 0 and lands on 0.
    if (duration <= 0) return SetFOWFactor(to);
    // Applied now, so the overlay holds the start value without waiting for the tween's first
    // step.
    SetFOWFactor(from);
    // The step captures this as a raw pointer, so the tween is linked to the scene and must not
    // run on after it.
    platform::Tween::Value(from, to, duration, [this](float v) { SetFOWFactor(v); })
        .SetUnscaled()
        .SetEase(platform::Ease::Linear)
        .SetTarget(&FOWFactor)
        .SetLink(this);
}

void MainScene::ShowFOW() {
    FOWFadeTime = 0;
    FadeFOW(0, 0, 0);
}

void MainScene::ShowFOW(float fadeTime) {
    FOWFadeTime = fadeTime;
    // FOWFadeTime keeps the time asked for, without the extra: asked for 0.5 with an extra of 0.3,
    // the factor goes from 1 to 0 in 0.8 seconds while the field holds 0.5.
    FadeFOW(1, 0, fadeTime + ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::ExtraFOWRecoverDuration));
}

void MainScene::HideFOW(float fadeTime) {
    FOWFadeTime = fadeTime;
    // Starts from fully shown whatever the factor is at the moment, and adds no extra time; a fade
    // time of 0 lands on 1 at once.
    FadeFOW(0, 1, fadeTime);
}

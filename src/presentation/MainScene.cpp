#include "presentation/MainScene.h"

#include <string>

#include "core/GameHooks.h"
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
#include "presentation/ScreenEffects.h"

namespace {
const bool g_hooked = [] {
    GameHooks::MainSceneHost = []() -> platform::Component* { return MainScene::Instance(); };
    GameHooks::UIGrayMaterial = [] {
        MainScene* scene = MainScene::Instance();
        return scene ? scene->UIGrayMat : std::string();
    };
    return true;
}();
}  // namespace

void MainScene::Awake() {
    SingletonMono<MainScene>::Awake();
    auto* cells = platform::GameObject::Create("CellsLayer", transform());
    // Cells are one unit wide: the corner distance of a pointy-top hex of width 1.
    cells->AddComponent<platform::hexgrid::HexGrid>()->SetCellSize(0.57735f);
    CellsLayer = platform::Weak<platform::GameObject>(cells);
    UnitsLayer = platform::Weak<platform::GameObject>(platform::GameObject::Create("UnitsLayer", transform()));
    ProjectileLayer =
        platform::Weak<platform::GameObject>(platform::GameObject::Create("ProjectileLayer", transform()));
    MoveLineLayer = platform::Weak<platform::GameObject>(platform::GameObject::Create("MoveLineLayer", transform()));
    WhiteHoleLayer = platform::Weak<platform::GameObject>(platform::GameObject::Create("WhiteHoleLayer", transform()));
    AILayer = platform::Weak<platform::GameObject>(platform::GameObject::Create("__AILayer", transform()));
    StarNodeLayer = platform::Weak<platform::GameObject>(platform::GameObject::Create("StarNodeLayer", transform()));
    StarLinkLayer = platform::Weak<platform::GameObject>(platform::GameObject::Create("StarLinkLayer", transform()));
    BuildFogOfWar();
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
    for (size_t i = 1; i < BlueNumbers.size(); ++i) {
        platform::Sprite& number = BlueNumbers[i];
        const std::string n = i == 7 ? "mine" : std::to_string(i);
        number.name = i == 7 ? "BlueNumber_Mine" : "BlueNumber_" + n;
        number.imagePath = "battlefield/blue_number_" + n + ".png";
        number.size = {64, 64};
        number.pixelsPerUnit = 128;
    }
}

void MainScene::BuildFogOfWar() {
    auto* fog = platform::GameObject::Create("FogOfWarLayer", transform());
    fog->SetLayer(Layer_FOW);
    fog->AddComponent<platform::hexgrid::HexGrid>()->SetCellSize(0.57735f);
    FogOfWarLayer = platform::Weak<platform::GameObject>(fog);
    auto* outline = platform::GameObject::Create("FOWViewMask", fog->transform());
    outline->SetLayer(Layer_FOW);
    // Its mesh is kept up to date, but it stays undrawn until a material for it is chosen.
    if (auto* renderer = outline->AddComponent<FOWViewMask>()->m_meshRenderer) renderer->SetEnabled(false);

    FOWMask = std::make_unique<platform::RenderTexture>(512, 512, "FOWMask");
    if (!FOWBlurCamera) {
        // Draws only the fog tiles, into the mask.
        auto* go = platform::GameObject::Create("FOWBlurCamera", transform());
        auto* camera = go->AddComponent<platform::Camera>();
        camera->SetCullingMask(1 << Layer_FOW);
        camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
        camera->SetTargetTexture(FOWMask.get());
        FOWBlurCamera = go->AddComponent<::FOWBlurCamera>();
    }
    // Drawn after the battle camera; it draws nothing of its own, its overlay takes the view so far.
    auto* mapGo = platform::GameObject::Create("FOWMapCamera", transform());
    auto* mapCamera = mapGo->AddComponent<platform::Camera>();
    mapCamera->SetCullingMask(0);
    mapCamera->SetClearFlags(platform::CameraClearFlags::Nothing);
    mapCamera->SetDepth(1);
    FOWMap = mapGo->AddComponent<::FOWMap>();
    FOWMap->MaskTexture = FOWMask.get();
    FOWMapCamera = platform::Weak<platform::GameObject>(mapGo);
}

void MainScene::SetFOWFactor(float factor) {
    FOWFactor = factor;
    if (FOWMap) FOWMap->Factor = factor;
}

void MainScene::FadeFOW(float from, float to, float duration) {
    platform::Tween::Kill(&FOWFactor);
    if (duration <= 0) return SetFOWFactor(to);
    SetFOWFactor(from);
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
    FadeFOW(1, 0, fadeTime + ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::ExtraFOWRecoverDuration));
}

void MainScene::HideFOW(float fadeTime) {
    FOWFadeTime = fadeTime;
    FadeFOW(0, 1, fadeTime);
}

#include "presentation/MainScene.h"

#include <string>

#include "core/GameHooks.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/engine/GameObject.h"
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
    WhiteHoleLayer = platform::Weak<platform::GameObject>(platform::GameObject::Create("WhiteHoleLayer", transform()));
    FOWMapCamera = platform::Weak<platform::GameObject>(platform::GameObject::Create("FOWMapCamera", transform()));
    if (!FOWBlurCamera)
        FOWBlurCamera = platform::GameObject::Create("FOWBlurCamera", transform())->AddComponent<::FOWBlurCamera>();
    for (auto [name, title] : {std::pair{"EnemyTurnTitle", &EnemyTurnTitle}, std::pair{"PlayerTurnTitle", &PlayerTurnTitle}}) {
        auto* go = platform::GameObject::Create(name, transform());
        go->SetActive(false);
        go->AddComponent<platform::CanvasGroup>();
        *title = platform::Weak<platform::GameObject>(go);
    }
    // The player banner's echoes copy this picture.
    platform::GameObject::Create("Picture", PlayerTurnTitle->transform())->AddComponent<platform::Image>();
    BlueNumbers.assign(8, platform::Sprite{});
    for (int i = 1; i <= 6; ++i) BlueNumbers[static_cast<size_t>(i)].name = "BlueNumber_" + std::to_string(i);
    BlueNumbers[7].name = "BlueNumber_Mine";
}

void MainScene::ShowFOW(float fadeTime) {
    FOWFadeTime = fadeTime;
    FOWFactor = 0;
}

void MainScene::HideFOW(float fadeTime) {
    FOWFadeTime = fadeTime;
    FOWFactor = 1;
}

#pragma once
// A clean world holding what the main scene holds: a root (without a loading screen, so the game's
// start-up stays out of the way), the main scene's component and the whole interface with its
// pop-ups, side messages, billboards, red dots and guides, plus the interface driver. The managers
// get their frame work as after the studio animation. Frames are 0.05 s.
#include <string>
#include <utility>
#include <vector>

#include "input/CancelKeyManager.h"
#include "app/Driver.h"
#include "core/GameEventDispatcher.h"
#include "data/LocalizationManager.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/views/UIView.h"
#include "platform/views/MasterCanvas.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/MainScene.h"
#include "support/LocalTexts.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UITemplates.h"

namespace testing_support {

class UiFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* rootGo = platform::GameObject::Create("Driver");
        root = rootGo->AddComponent<Driver>();
        root->m_isStudioAnimPlayed = true;
        auto* sceneGo = platform::GameObject::Create("MainScene");
        sceneGo->SetActive(false);
        scene = sceneGo->AddComponent<MainScene>();
        scene->DontDestroyCrossScenes = false;
        sceneGo->SetActive(true);
        UITemplates::BuildInterface();
        SetDelta(0.05f);
        Frame();  // the root starts
    }

    // Adds texts to the localization store as if its file had been read.
    static void AddTexts(const std::string& category,
                         const std::vector<std::pair<std::string, std::string>>& texts) {
        AddLocalTexts(category, texts);
    }

    // A battle camera looking straight down from 10 above the origin, and the interface drawn through
    // its own camera, so world positions map onto the canvas.
    static void AddCameras() {
        auto* cam = platform::GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 10, 0});
        cam->transform()->SetEulerAngles({90, 0, 0});
        cam->AddComponent<platform::Camera>();
        auto* uiCam = platform::GameObject::Create("UICamera")->AddComponent<platform::Camera>();
        uiCam->transform()->SetPosition({0, 0, -500});
        platform::Canvas* canvas = platform::MasterCanvas::Get();
        canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCam);
    }

    static UIManager& UI() { return UIManager::Instance(); }
    static CancelKeyManager& Cancel() { return CancelKeyManager::Instance(); }
    static platform::UIView* View(const std::string& name) { return UIManager::Instance().GetPanel(name); }
    static platform::Rect ScreenRectOf(const platform::Component* c) {
        return platform::RectTransform::Of(c->gameObject())->GetScreenRect();
    }

    Driver* root = nullptr;
    MainScene* scene = nullptr;
    UiDriver ui;
};

}  // namespace testing_support

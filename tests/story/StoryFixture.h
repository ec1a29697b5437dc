#pragma once
// A world with the interface layers, the dialog panel and the event panel, on the story fixture tables.
#include <memory>
#include <string>

#include "app/Driver.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPanelDialog.h"
#include "ui/UIPanelEvent.h"
#include "ui/UITransition.h"

class StoryFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.1f);
        SaveData::Data = std::make_unique<SaveDataStruct>();
        UserData::Data = std::make_unique<UserDataStruct>();
        // The hosts of game-time timers: the root for lasting ones, the main scene for the others.
        platform::GameObject::Create("Driver")->AddComponent<Driver>();
        platform::GameObject::Create("MainScene")->AddComponent<MainScene>();
        auto* canvas = platform::UIFactory::CreateCanvas("Root");
        platform::UIFactory::EnsureEventSystem();
        for (const char* layer : {"MainLayer", "StrategyLayer", "ForeLayer", "MovieLayer"})
            platform::UIView::Create("UILayer", layer, canvas->transform(),
                                     std::string(layer) != "MovieLayer");
        platform::Transform* strategy = UIManager::Instance().GetLayer("StrategyLayer")->transform();
        dialog = UIPanelDialog::Create(strategy);
        event = UIPanelEvent::Create(strategy);
        // The stage start's transition, under the name the panel manager finds it by.
        platform::UIView::Create("Panel", "PanelTransition",
                                 UIManager::Instance().GetLayer("ForeLayer")->transform())
            ->gameObject()
            ->AddComponent<UITransition>();
        Frame();
    }
    // A left click anywhere: press in one frame, release in the next.
    void ClickAnywhere() {
        platform::Input::PressMouse(0);
        Frame();
        platform::Input::ReleaseMouse(0);
        Frame();
    }
    void PressCancel() { ui.PressKey(platform::KeyCode::Escape); }
    // Frames until the condition holds, as seconds of game time (-1 when it never does).
    float SecondsUntil(const std::function<bool()>& cond, int maxFrames = 300) {
        for (int i = 0; i <= maxFrames; ++i) {
            if (cond()) return static_cast<float>(i) * 0.1f;
            Frame();
        }
        return -1;
    }
    int Locks() const { return UIManager::Instance().CanControlUICount; }

public:
    UIPanelDialog* dialog = nullptr;
    UIPanelEvent* event = nullptr;
    testing_support::UiDriver ui;
};

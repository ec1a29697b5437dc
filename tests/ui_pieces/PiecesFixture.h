/*
 * Builds the world a test starts in and adds two helpers, for texts and for screen rectangles.
 * SetUp goes from the base world to the driver, the main scene, the interface, the templates and
 * the panels, then fixes the frame step and runs one frame. A fixture that overrides SetUp must
 * call this one before it looks up a panel.
 */
#pragma once
// A clean world with the main scene's interface, the pieces' templates and host panels, the
// fixture tables, and the interface driver. The managers get their frame work as after the studio
// animation.
#include <string>
#include <utility>
#include <vector>

#include "app/Driver.h"
#include "data/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/views/UIView.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/MainScene.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UITemplates.h"

class PiecesFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* rootGo = platform::GameObject::Create("Driver");
        root = rootGo->AddComponent<Driver>();
        root->m_isStudioAnimPlayed = true;
        auto* sceneGo = platform::GameObject::Create("MainScene");
        // The object stays inactive while the component is added, so DontDestroyCrossScenes is
        // already false when it is switched on.
        sceneGo->SetActive(false);
        sceneGo->AddComponent<MainScene>()->DontDestroyCrossScenes = false;
        sceneGo->SetActive(true);
        UITemplates::BuildInterface();
        UIPieces::RegisterTemplates();
        UIPieces::CreatePanels(platform::UIViews::FindFirst("UILayer", "ForeLayer")->transform());
        // With 0.05 s a frame, 20 frames make one second.
        SetDelta(0.05f);
        Frame();
    }

    static void AddTexts(const std::string& category,
                         const std::vector<std::pair<std::string, std::string>>& texts) {
        auto& store = LocalizationManager::Instance();
        store.CurrentLanguage = "en_US";
        LocalizationManager::CategoryEntry entry;
        entry.name = category;
        for (auto& [k, v] : texts) entry.texts.Set(k, v);
        // Each call appends a new entry, even for a category that is already there.
        store.TextDict.push_back(std::move(entry));
    }

    static platform::Rect ScreenRectOf(const platform::Component* c) {
        return platform::RectTransform::Of(c->gameObject())->GetScreenRect();
    }

    Driver* root = nullptr;
    testing_support::UiDriver ui;
};

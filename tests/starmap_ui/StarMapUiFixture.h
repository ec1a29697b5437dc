#pragma once
// The star map on screen: the whole interface over a generated 5 x 5 galaxy of the fixture tables,
// seen from above by an orthographic main camera, with a run record holding money and a profile.
#include <memory>
#include <string>
#include <vector>

#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/TranslatedString.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIPanelStarNodeDetail.h"
#include "starmap/UIStarNodeDetailedInfo.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/UiFixture.h"

class StarMapUiFixture : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::IsLoaded = true;
        for (const char* id : {"main_money_1", "main_money_2", "main_money_3", "main_money_5"})
            SaveData::Data->Money[id] = 0;
        UserData::CurrentUserName = "tester";
        UserData::Data = std::make_unique<UserDataStruct>();
        StrategyManager::Instance().ActiveStructureTier = 2;
        auto* eye = platform::GameObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(2900);
        camera->SetNearClipPlane(1);
        camera->SetFarClipPlane(20000);
        eye->transform()->SetPosition({0, 5000, 0});
        eye->transform()->SetEulerAngles({90, 0, 0});
        UI().SwitchPanels(1);
        platform::Random::InitState(7);
        bool done = false;
        Map().InitStarNodes("test_galaxy", true, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }, 2000));
        Frames(2);
    }

    static StarNodeManager& Map() { return StarNodeManager::Instance(); }
    static MoneyManager& Money() { return MoneyManager::Instance(); }
    static UIStarNodeDetailedInfo* Info() {
        auto* panel = UIPanelStarNodeDetail::Get();
        return panel ? panel->Info : nullptr;
    }
    static std::shared_ptr<ItemConfigStructure> Row(const std::string& id) {
        return ConfigManager::Instance().GetConfig<ConfigStructure>()->GetItem(id);
    }
    // The first node other than `except` in that status, away from the hidden centre.
    static StarNode* NodeIn(EStarNodeStatus status, const StarNode* except = nullptr) {
        StarNode* found = nullptr;
        Map().Foreach([&](StarNode* n) {
            if (!found && n != except && n->Status == status && !n->IsInCenterArea()) found = n;
        });
        return found;
    }
    // Another node away from the centre put in that status where it stands, its neighbours untouched.
    static StarNode* NodeSetTo(EStarNodeStatus status, const StarNode* except = nullptr) {
        StarNode* found = nullptr;
        Map().Foreach([&](StarNode* n) {
            if (!found && n != except && !n->IsInCenterArea() && !n->IsHaveEvent()) found = n;
        });
        if (found) found->SetStatus(status, false, false, false, true);
        return found;
    }
    static StarNode* ExploredNode(const StarNode* except = nullptr) {
        return NodeSetTo(EStarNodeStatus::Explored, except);
    }
    static StarNode* ExposedNode(const StarNode* except = nullptr) {
        return NodeSetTo(EStarNodeStatus::Exposed, except);
    }
    // What the player reads for a text key.
    static std::string T(const std::string& key) { return TranslatedString::Get(key)->ToString(); }
    // A player's click on the node's icon.
    bool ClickNode(StarNode* node) {
        return node && node->Icon && ui.Click(node->Icon->Btn->gameObject());
    }
    // The panel open on the node once it has slid in.
    bool OpenPanel(StarNode* node) {
        if (!ClickNode(node)) return false;
        Frames(8);
        return Info() && Info()->IsShown() && Info()->Node == node;
    }
    // Labels showing text under a widget, visible ones only.
    static std::vector<std::string> VisibleTexts(platform::GameObject* root) {
        std::vector<std::string> out;
        for (auto* label : root->GetComponentsInChildren<platform::Label>())
            if (testing_support::UiDriver::IsVisible(label->gameObject()) && !label->text().empty())
                out.push_back(label->text());
        return out;
    }

    platform::Camera* camera = nullptr;
};

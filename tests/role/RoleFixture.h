#pragma once
// Role creation on the interface of the main scene, over the shipped tables, with a profile that
// holds every initial item (both chrono weapons among them) and has seen its first start.
#include <string>
#include <vector>

#include "campaign/ItemManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/MyString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/TranslatedString.h"
#include "frontend/UIItemIconBox.h"
#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIPanelQuestion.h"
#include "platform/engine/Application.h"
#include "platform/widgets/InputField.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "support/UiFixture.h"

namespace role_test {

using Strings = std::vector<std::string>;

inline std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

class RoleFixture : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        UserData::Data = std::make_unique<UserDataStruct>();
        UserData::Data->IsPolicyAgree = true;
        UserData::Data->IsBottomPolicyAgree = true;
        UserData::Data->IsGuidePlayed = true;
        ItemManager::Instance().AcquireInitItems();
        UIPanelCreateRole::SelectedDifficultyList.clear();
        UIPanelCreateRole::ChapterGalaxy.clear();
    }
    void TearDown() override {
        SaveData::Data.reset();
        UserData::Data.reset();
        UiFixture::TearDown();
    }

    static UIPanelCreateRole* Panel() { return UIPanelCreateRole::Get(); }
    // Opens role creation as the difficulty menu's OK does.
    void Open() {
        UI().ShowCreateRole();
        ASSERT_TRUE(ui.WaitVisible("PanelCreateRole/CustomArea/DetailArea", 60));
    }
    static void Pick(const std::string& itemID) {
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectCertainItem, itemID);
    }
    // The item ids the specialization boxes show, in order ("" for an empty box).
    static Strings SpecItems() {
        Strings out;
        for (UIItemIconBox* box : Panel()->SpecializationBoxes()) out.push_back(box->GetItemID());
        return out;
    }
    // The question box shows this message.
    bool Asked(const std::string& message) {
        return ui.WaitUntil([&] { return ui.FindByText(message) != nullptr; }, message, 60);
    }
    void CloseQuestion() {
        ui.Click("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn0");
        ui.WaitHidden("PanelQuestion/Content/UIQuestion", 60);
    }
};

}  // namespace role_test

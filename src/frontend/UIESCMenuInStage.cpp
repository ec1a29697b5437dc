#include "frontend/UIESCMenuInStage.h"

#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "data/MyFloat.h"
#include "data/MyValue.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"

namespace {
std::string Text(const char* key) {
    return TranslatedString::Get(key)->ToString();
}
}  // namespace

UIESCMenuInStage* UIESCMenuInStage::Build(platform::Transform* parent) {
    auto* go = platform::GameObject::Create("MenuInStage", parent);
    platform::RectTransform::GetOrAdd(go);
    auto* menu = go->AddComponent<UIESCMenuInStage>();
    menu->BtnMainMenu = platform::UIViewButton::Create("General", "BtnMainMenu", go->transform(), "Main menu");
    platform::RectTransform::GetOrAdd(menu->BtnMainMenu->gameObject())->SetAnchoredPosition({0, 60});
    menu->BtnMainMenu->onClick.AddListener([menu] { menu->OnClickMainMenu(); });
    return menu;
}

void UIESCMenuInStage::OnClickMainMenu() {
    UIManager::Instance().PopQuestion("", Text("Menu|Are_You_Sure_To_Back_To_Main_Menu"), "",
                                      std::vector<std::string>{Text("Menu|Cancel"), Text("Menu|Sure")},
                                      std::vector<UIManager::Action>{nullptr, [] { BackToMainMenu(); }});
}

void UIESCMenuInStage::BackToMainMenu() {
    // The run is not saved on this path: its file keeps the last save point.
    UIManager::Instance().StartTransition(
        "",
        [](UIManager::Action next) {
            if (UIPanelESC* pause = UIPanelESC::Get()) pause->Hide();
            StageManager::Instance().EndStage(false);
            BattleManager::Instance().SLTimeTimer =
                ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::SLCheckTime);
            if (next) next();
        },
        [](UIManager::Action next) {
            StrategyManager::Instance().ClearStrategy(true);
            UIManager::Instance().ShowMainMenu();
            if (next) next();
        },
        true);
}

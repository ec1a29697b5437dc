#include "frontend/UIPanelESC.h"

#include "battle/StageManager.h"
#include "core/AppRoot.h"
#include "frontend/UIESCMenuInStage.h"
#include "ui/FrostedGlass.h"
#include "ui/UIManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/UIFactory.h"
#include "data/TranslatedString.h"
#include "platform/engine/Transform.h"

bool UIPanelESC::TryShow() {
    // Outside a battle there is no side whose turn could forbid the pause.
    return Show();
}

platform::Camera* UIPanelESC::CameraBehind() {
    // An interface drawn straight over the screen has no camera of its own: the battle camera then
    // draws what lies behind the panel.
    platform::Camera* ui = UIManager::Instance().GetUICamera();
    return ui ? ui : platform::Camera::main();
}

void UIPanelESC::OnShowViewStart() {
    UIPanelBase<UIPanelESC>::OnShowViewStart();
    // The cameras of a scene loaded since the panel was built.
    if (Glass && !Glass->UICamera) {
        Glass->UICamera = CameraBehind();
        Glass->RefreshBackground();
    }
    if (MenuInStage) MenuInStage->gameObject()->SetActive(StageManager::Instance().IsInStage);
    // In the language chosen now, which the options may have changed since the panel was built.
    if (platform::Transform* quit = transform()->Find("BtnQuit"))
        if (auto* button = quit->gameObject()->GetComponent<platform::UIViewButton>())
            button->SetText(TranslatedString::Get("Menu|Quit_Game")->ToString());
    if (MenuInStage && MenuInStage->BtnMainMenu)
        MenuInStage->BtnMainMenu->SetText(TranslatedString::Get("Menu|Main_Menu")->ToString());
}

void UIPanelESC::BuildUI() {
    // What lies behind the panel, blurred, under its dark veil.
    auto* glass = platform::UIFactory::CreateImage("FrostedGlass", transform(), {1920, 1080}, platform::Color::white());
    glass->SetRaycastTarget(false);
    glass->gameObject()->SetActive(false);
    Glass = glass->gameObject()->AddComponent<FrostedGlass>();
    Glass->UICamera = CameraBehind();
    glass->gameObject()->SetActive(true);
    platform::UIFactory::CreateImage("BG", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.6f));
    MenuInStage = UIESCMenuInStage::Build(transform());
    auto* quit = platform::UIViewButton::Create("General", "BtnQuit", transform(), "Quit");
    quit->onClick.AddListener([] {
        if (AppRoot* app = AppRoot::Get()) app->QuitGame();
    });
}

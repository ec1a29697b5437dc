#include "frontend/UIPanelESC.h"

#include "core/AppRoot.h"
#include "platform/engine/Engine.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/UIFactory.h"

bool UIPanelESC::TryShow() {
    // Outside a battle there is no side whose turn could forbid the pause.
    return Show();
}

void UIPanelESC::BuildUI() {
    platform::UIFactory::CreateImage("BG", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.6f));
    auto* quit = platform::UIViewButton::Create("General", "BtnQuit", transform(), "Quit");
    quit->onClick.AddListener([] {
        if (AppRoot* app = AppRoot::Get()) app->QuitGame();
    });
}

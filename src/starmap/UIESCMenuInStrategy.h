#pragma once
// The pause menu's star-map half: back to the map, options, the codex, the main menu and quit.
// Leaving and quitting write the run first (outside the guide galaxy), so Continue finds the map as
// the player left it.
#include "platform/engine/Component.h"

namespace platform {
class Transform;
class UIViewButton;
}  // namespace platform

class UIESCMenuInStrategy : public platform::Component {
public:
    static UIESCMenuInStrategy* Build(platform::Transform* parent);

    platform::UIViewButton* BtnBack = nullptr;
    platform::UIViewButton* BtnOption = nullptr;
    platform::UIViewButton* BtnMainMenu = nullptr;
    platform::UIViewButton* BtnQuit = nullptr;
    platform::UIViewButton* BtnItems = nullptr;

    void RefreshTexts();
    void OnClickBtnBack();
    void OnClickBtnOption();
    void OnClickBtnItems();
    void OnClickBtnMainMenu();
    void OnClickBtnQuit();

private:
    // The star nodes into the run record, and the record to disk; nothing in the guide galaxy.
    static void SaveRun();
};

#pragma once
// Shows pop-ups by template name. Templates are pool templates (PoolManager::RegisterTemplate) whose
// object carries a UIPopup; a pop-up is spawned under the pop-up parent (the master canvas unless
// set), shown animated, and either shown at once or queued behind the queued pop-up on screen.
#include <string_view>
#include <vector>

namespace platform {

class Transform;
class UIPopup;

class UIPopupManager {
public:
    // Null when the template is unknown or does not make a UIPopup (an error is logged).
    static UIPopup* Show(std::string_view templateName, bool addToQueue = false);
    // Where pop-ups are put; null goes back to the master canvas.
    static void SetParent(Transform* parent);
    static Transform* parent();
    // Pop-ups shown and not yet hidden, oldest first.
    static std::vector<UIPopup*> Active();
    static void HideAll(bool instant = false);

    static void OnPopupHidden(UIPopup* popup);
    static void Reset();
};

}  // namespace platform

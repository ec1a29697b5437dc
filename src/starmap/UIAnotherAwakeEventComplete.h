#pragma once
// The awake-event completion panel: presents the completed techs, with the bonus techs of an erased
// awake event above them; a second completion joins the open panel. Closing flies it into the list.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {
class Button;
class GameObject;
class PointerEventData;
class RectTransform;
class Transform;
}  // namespace platform

class UIAnotherAwakeEventComplete : public platform::Component {
public:
    platform::GameObject* Mask = nullptr;
    platform::RectTransform* Title = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::Button* BtnClose = nullptr;

    void Show(const std::vector<std::string>& ids, int bonusTechCount);
    void AddItems(const std::vector<std::string>& ids) { Init(ids, 0); }
    void Init(const std::vector<std::string>& ids, int bonusTechCount);
    void CreateOneItemAwakeEventTechArea(const std::string& id, bool isBonusTech);
    void OnClickBtnClose();
    void OnClickMask(platform::GameObject* object, platform::PointerEventData* pointer);
    void Hide();
    bool IsOpen() const;

    static UIAnotherAwakeEventComplete* Build(platform::Transform* layer);

protected:
    void Awake() override;
};

#pragma once
// A small interface card (icon, name, description) that follows a unit, a cell or a star node on
// screen, and parks off screen while a fogged or unseen target hides it.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/EBillboardSide.h"

class HexCell;
class Unit;
namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace platform

class UIBillboard : public BaseUI {
public:
    platform::CanvasGroup* Group = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::RectTransform* HeadContent = nullptr;
    // Carried by each template; a repeated request with this side reuses the element.
    EBillboardSide Side = EBillboardSide::Right;
    platform::Weak<platform::Transform> Target;
    platform::Vector2 Offset;
    platform::Weak<Unit> FollowUnit;
    platform::Weak<HexCell> FollowCell;

    // `icon` is a sprite path; empty for none.
    void Init(const std::string& name, const std::string& desc, const std::string& icon,
              platform::Transform* followTarget, platform::Vector2 offset, float fadeInTime);
    void Refresh();
    void FollowTarget();

    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go, EBillboardSide side);

protected:
    void Update() override;
};

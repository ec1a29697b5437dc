#pragma once
// The base of every bar that follows a unit on screen: fades in, shows for a time or for good, fades
// out.
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenHandle.h"
#include "ui/BaseUI.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform
class ImagePath;
class ItemConfigUnit;
class Unit;

class BaseUnitBar : public BaseUI {
public:
    platform::CanvasGroup* CanvasGroup = nullptr;
    // Made on first use and kept for the next show or hide.
    platform::TweenHandle FadeInTweener;
    platform::TweenHandle FadeOutTweener;
    // 0 hidden, 1 fading in, 2 shown with a countdown, 3 fading out, 4 shown for good.
    int Status = 0;
    // Seconds of display left in status 2.
    float ShowTimer = 0;
    Unit* Owner = nullptr;
    // Screen offset from the unit's projected position.
    platform::Vector3 UIOffset;
    // Alpha of the shown bar.
    float MaxAlpha = 1;

    virtual void OnCanvasGroupFadeOut() {}
    // Follows the owner; a bar over a unit hidden by fog is pushed off screen.
    virtual void RefreshPos();

    void Show(float time);
    void Show(bool isForever, float time);
    void ShowForever();
    // A bar shown for good stays.
    void Hide();
    void ForceHideInstantly();
    void SetAlpha(float alpha);
    // Ends running fades at once without their completion steps.
    void CompleteAllAnimInstantly();
    float Alpha() const;
    // The colours of the owner's side; the health and property bars have them.
    virtual void SetBarColor() {}
    // Selected colours while the owner's side has the unit selected; the side colours otherwise.
    virtual void SetSelectedColor(bool) {}
    // The property bar's weapon icon and values.
    virtual void RefreshWeaponIcon() {}
    virtual void Refresh() {}

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void Update() override;

    // Enemy colours serve every unit not of the human side.
    bool IsOwnerHumanSide() const;
    const std::vector<platform::Color>* SideColors(bool isSelected) const;
    static platform::Color ColorAt(const std::vector<platform::Color>* colors, std::size_t index,
                                   platform::Color fallback);
    // The components T of the children of `parent`, in child order.
    template <class T>
    static std::vector<T*> ChildComponents(const platform::Component* parent) {
        std::vector<T*> found;
        if (!parent) return found;
        const platform::Transform* t = parent->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* c = t->GetChild(i)->gameObject()->template GetComponent<T>()) found.push_back(c);
        return found;
    }
    // A picture that cannot be read shows nothing; the image path reports it once.
    static void SetSprite(platform::Image* image, const std::shared_ptr<ImagePath>& path);

private:
    void SetGroupAlpha(float alpha);
};

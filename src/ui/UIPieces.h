#pragma once
// Shared set-up of the interface pieces of pop-ups, keywords, side messages, billboards, red dots
// and guides: their object templates, the host panels they are placed under, and the few widget
// builders their templates use.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

class MyFloat;
namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
class TweenHandle;
}  // namespace platform

class UIPieces {
public:
    // Registers every template these pieces spawn ("PopDescBox", "SideMessage", "UIRedDot"...).
    static void RegisterTemplates();
    // Makes the host panels under `parent` (normally the master canvas): "PanelPopDescBox",
    // "PanelPopDescBoxStrategy", "PanelStarNodePop", "PanelBuffDesc", "PanelKeyword",
    // "PanelSideMessage" with its stack "Content", "PanelDamageNumber", "PanelStarNode" and the
    // guide panel. A panel that already exists is left alone.
    static void CreatePanels(platform::Transform* parent);

    // ---- builders for templates ----
    static platform::RectTransform* Child(platform::Transform* parent, std::string_view name,
                                          platform::Vector2 size = {100, 100});
    static platform::Label* AddLabel(platform::Transform* parent, std::string_view name, float fontSize = 24);
    static platform::Image* AddImage(platform::Transform* parent, std::string_view name,
                                     platform::Vector2 size = {32, 32});
    // Places a widget laid out around the centre of the 1920 x 1080 reference screen so that it keeps
    // its distance to the screen edge or corner of `anchor` ((0, 0) bottom left, (1, 1) top right):
    // the same place at 16:9, pulled in with the edges on narrower screens.
    static void PinTo(platform::RectTransform* rect, platform::Vector2 anchor, platform::Vector2 centredPos);
    // Gives a panel's close button its round face with the cross drawn on it, in place of a label.
    static void CloseButtonLook(platform::GameObject* button);
    // A global setting in seconds; 0 when unset.
    static float Seconds(const std::shared_ptr<MyFloat>& value);
    // Fades the group in from transparent. The tween is kept in `tweener` and restarted by later
    // calls, so a box shown again fades in again.
    static void FadeIn(platform::CanvasGroup* group, platform::TweenHandle& tweener, float seconds);
    // The number badges of the battle interface: they pop in from 1.3 times their size while turning
    // white, and grow back out while turning clear; `onDone` runs once the fade-out is over.
    static void PopBadgeIn(platform::Image* frame, platform::Label* count, float seconds);
    static void FadeBadgeOut(platform::Image* frame, platform::Label* count, float seconds,
                             std::function<void()> onDone);
};

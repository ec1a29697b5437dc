/*
 * Holds the shared building blocks of the UI: pool templates, the panels set up under a common
 * parent, and small helpers that create, place and animate widgets. RegisterTemplates ties names
 * to filler functions that the pool manager uses to build objects, while CreatePanels makes its
 * objects directly. AddLabel, AddImage and the containers in CreatePanels are built on Child, so a
 * change there reaches them all.
 */
#include "ui/UIPieces.h"

#include "data/MyFloat.h"
#include "data/MyValue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/EBillboardSide.h"
#include "ui/UIBillboard.h"
#include "ui/UIBuffDescBox.h"
#include "ui/UIGuideInfo.h"
#include "ui/UIIconText.h"
#include "ui/UIIconTipsContent.h"
#include "ui/UIItemEmojiIcon.h"
#include "ui/UIItemIconTips.h"
#include "ui/UIKeywordBox.h"
#include "ui/UIKeywordContent.h"
#include "ui/UIManager.h"
#include "ui/UINonRaycastTargetImage.h"
#include "ui/UIPanelGuide.h"
#include "ui/UIPopDescBox.h"
#include "ui/UIRedDot.h"
#include "ui/UISideMessage.h"
#include "ui/UISideMessageContent.h"

using platform::GameObject;
using platform::PoolManager;

void UIPieces::RegisterTemplates() {
    auto& pools = PoolManager::Get();
    pools.RegisterTemplate("PopDescBox", platform::PoolFiller(UIPopDescBox::BuildTemplate));
    pools.RegisterTemplate("SideMessage", platform::PoolFiller(UISideMessage::BuildTemplate));
    pools.RegisterTemplate("UIRedDot", platform::PoolFiller(UIRedDot::BuildTemplate));
    pools.RegisterTemplate("NonRaycastTargetImage", platform::PoolFiller(UINonRaycastTargetImage::BuildTemplate));
    pools.RegisterTemplate("BuffDescBox", platform::PoolFiller(UIBuffDescBox::BuildTemplate));
    pools.RegisterTemplate("UIItemIconTips", platform::PoolFiller(UIItemIconTips::BuildTemplate));
    pools.RegisterTemplate("KeywordBox", platform::PoolFiller(UIKeywordBox::BuildTemplate));
    pools.RegisterTemplate("KeywordContent", platform::PoolFiller(UIKeywordContent::BuildTemplate));
    pools.RegisterTemplate("ItemIconText",
                           platform::PoolFiller([](GameObject& go) { UIIconText::BuildTemplate(go, true); }));
    pools.RegisterTemplate(
        "ItemTextIcon", platform::PoolFiller([](GameObject& go) { UIIconText::BuildTemplate(go, false); }));
    const std::pair<const char*, EBillboardSide> billboards[] = {
        {"UIBillboardLT", EBillboardSide::Left},
        {"UIBillboardRT", EBillboardSide::Right},
        {"UIBillboardLB", EBillboardSide::LeftDown},
        {"UIBillboardRB", EBillboardSide::RightDown}};
    // The side is captured by value, because the filler outlives this loop and its local array.
    for (auto [name, side] : billboards)
        pools.RegisterTemplate(
            name, platform::PoolFiller([side](GameObject& go) { UIBillboard::BuildTemplate(go, side); }));
    const std::pair<const char*, const char*> guides[] = {
        {"GuideAttackInfo", "OnPlayerReadGuideAttackInfo"},
        {"GuideRankInfo", "OnPlayerReadGuideRankInfo"},
        {"GuideCommandPointInfo", "OnPlayerReadGuideCPInfo"},
        {"GuideBuffInfo", "OnPlayerReadGuideBuffInfo"}};
    for (auto [name, eventName] : guides) {
        // The filler needs its own copy of the event name, so the lambda captures a string and not
        // the loop variable.
        std::string event = eventName;
        pools.RegisterTemplate(
            name, platform::PoolFiller([event](GameObject& go) { UIGuideInfo::BuildTemplate(go, event); }));
    }
    pools.RegisterTemplate("EmojiIcon", platform::PoolFiller(UIItemEmojiIcon::BuildTemplate));
    pools.RegisterTemplate("MouseLineUI", platform::PoolFiller([](GameObject& go) {
                               platform::RectTransform::GetOrAdd(&go);
                               go.AddComponent<platform::Image>()->SetRaycastTarget(false);
                           }));
}

// Can be called again: each panel is looked up first and created only if it is not there yet, so
// existing ones keep their state and their parent.
void UIPieces::CreatePanels(platform::Transform* parent) {
    auto& ui = UIManager::Instance();
    for (const char* name : {"PanelPopDescBox", "PanelPopDescBoxStrategy", "PanelStarNodePop",
                             "PanelBuffDesc", "PanelKeyword", "PanelDamageNumber", "PanelStarNode"}) {
        if (ui.GetPanel(name)) continue;
        platform::UIView* view = platform::UIView::Create("Panel", name, parent, true);
        if (auto* rect = platform::RectTransform::Of(view->gameObject())) rect->StretchToParent();
    }
    if (!ui.GetPanel("PanelSideMessage")) {
        platform::UIView* view = platform::UIView::Create("Panel", "PanelSideMessage", parent, true);
        if (auto* rect = platform::RectTransform::Of(view->gameObject())) rect->StretchToParent();
        platform::RectTransform* content = Child(view->transform(), "Content", {400, 600});
        // Anchor and pivot are both the bottom left corner, so the 400 by 600 box covers x 20 to
        // 420 and y 200 to 800, measured from that corner of the panel.
        content->SetAnchors({0, 0}, {0, 0});
        content->SetPivot({0, 0});
        content->SetAnchoredPosition({20, 200});
        content->gameObject()->AddComponent<UISideMessageContent>();
    }
    if (!UIPanelGuide::Get()) UIPanelGuide::Create(parent);
    if (!UIIconTipsContent::Instance()) {
        platform::RectTransform* tips = Child(parent, "IconTipsContent", {600, 80});
        // The object is switched off while the component is added, so DontDestroyCrossScenes is
        // already false when the object becomes active.
        tips->gameObject()->SetActive(false);
        tips->gameObject()->AddComponent<UIIconTipsContent>()->DontDestroyCrossScenes = false;
        tips->gameObject()->SetActive(true);
    }
}

// Creates a new object on each call and does not look for an existing child of that name, so a
// caller that may run twice has to check first, as CreatePanels does.
platform::RectTransform* UIPieces::Child(platform::Transform* parent, std::string_view name,
                                         platform::Vector2 size) {
    GameObject* go = GameObject::Create(std::string(name), parent);
    auto* rect = platform::RectTransform::GetOrAdd(go);
    rect->SetSizeDelta(size);
    return rect;
}

// The box height follows the font: size 36 gives 200 by 50.4. Wrapping is off, so a text wider
// than 200 stays on one line. The label takes no raycasts, which leaves clicks to what lies
// beneath it.
platform::Label* UIPieces::AddLabel(platform::Transform* parent, std::string_view name, float fontSize) {
    platform::RectTransform* rect = Child(parent, name, {200, fontSize * 1.4f});
    auto* label = rect->gameObject()->AddComponent<platform::Label>();
    label->SetFontSize(fontSize);
    label->SetWrapping(false);
    label->SetRaycastTarget(false);
    return label;
}

platform::Image* UIPieces::AddImage(platform::Transform* parent, std::string_view name,
                                    platform::Vector2 size) {
    platform::RectTransform* rect = Child(parent, name, size);
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->SetRaycastTarget(false);
    return image;
}

// Converts a position measured from the centre of a 1920 by 1080 layout into an offset from the
// given anchor. For anchor {1, 0} and position {700, -450} the offset is {700 - 960, -450 + 540},
// that is {-260, 90}. At the reference size the place is unchanged; at other sizes the widget
// keeps its distance from the anchor. A centre anchor leaves the position as given.
void UIPieces::PinTo(platform::RectTransform* rect, platform::Vector2 anchor, platform::Vector2 centredPos) {
    if (!rect) return;
    constexpr platform::Vector2 reference{1920, 1080};
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition({centredPos.x - (anchor.x - 0.5f) * reference.x,
                               centredPos.y - (anchor.y - 0.5f) * reference.y});
}

void UIPieces::CloseButtonLook(platform::GameObject* button) {
    if (!button) return;
    if (auto* face = button->GetComponent<platform::Image>()) {
        face->SetSprite("ui/button_close.png");
        face->SetColor(platform::Color::white());
        face->SetPreserveAspect(true);
    }
    if (auto* label = button->GetComponentInChildren<platform::Label>(true)) label->SetText("");
}

float UIPieces::Seconds(const std::shared_ptr<MyFloat>& value) {
    return ValueOr(value);
}

namespace {
// Frame and count get separate tweens, each with its own widget as target, so each can be killed
// by that widget. Only the frame's tween carries onDone, so one fade reports its end once and not
// twice.
void TweenColour(platform::Image* frame, platform::Label* count, platform::Color to, float seconds,
                 std::function<void()> onDone) {
    platform::Tween::To([count] { return count->color(); }, [count](platform::Color c) { count->SetColor(c); }, to,
                        seconds)
        .SetTarget(count);
    auto tween = platform::Tween::To([frame] { return frame->color(); },
                                     [frame](platform::Color c) { frame->SetColor(c); }, to, seconds)
                     .SetTarget(frame);
    if (onDone) tween.OnComplete(std::move(onDone));
}
}  // namespace

void UIPieces::PopBadgeIn(platform::Image* frame, platform::Label* count, float seconds) {
    // A fade-out still running would otherwise finish by hiding the badge just shown.
    platform::Tween::Kill(frame);
    platform::Tween::Kill(count);
    // The scale tween belongs to the transform and not to the image, so it needs a kill of its
    // own.
    platform::Tween::Kill(frame->transform());
    // White with alpha 0: on the way to opaque white only the alpha changes, so the badge shows no
    // tint while it fades in.
    const platform::Color clear{1, 1, 1, 0};
    frame->SetColor(clear);
    count->SetColor(clear);
    frame->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
    platform::Tween::Scale(frame->transform(), 1.0f, seconds);
    TweenColour(frame, count, platform::Color::white(), seconds, nullptr);
}

// Mirrors PopBadgeIn: the scale grows back to the 1.3 that the pop starts from while both colours
// go to clear white. Hiding or releasing the badge is left to onDone.
void UIPieces::FadeBadgeOut(platform::Image* frame, platform::Label* count, float seconds,
                            std::function<void()> onDone) {
    platform::Tween::Scale(frame->transform(), 1.3f, seconds);
    TweenColour(frame, count, platform::Color{1, 1, 1, 0}, seconds, std::move(onDone));
}

// The caller owns the handle and passes the same one each time. The first call creates the tween
// and keeps it alive after it completes, so later calls find it active and restart it. A restart
// keeps the duration of the first call: after FadeIn with 0.5, a call with 1 still takes 0.5.
void UIPieces::FadeIn(platform::CanvasGroup* group, platform::TweenHandle& tweener, float seconds) {
    group->SetAlpha(0);
    if (tweener.IsActive()) {
        tweener.Restart();
        return;
    }
    tweener = platform::Tween::Fade(group, 1.0f, seconds).SetTarget(group).SetKeepAlive(true);
}

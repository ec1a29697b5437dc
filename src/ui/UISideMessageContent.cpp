/*
 * Keeps side messages in a vertical stack where child order is both age and slot number. Showing
 * one creates it as the last child, fills it, places it in its slot and may push out an older one.
 * Refresh runs every frame and glides each notice towards the slot of its current index, so the
 * rest close up once a notice has left.
 */
#include "ui/UISideMessageContent.h"

#include "core/Factory.h"
#include "core/TimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UISideMessage.h"

using platform::Vector2;

// Ordered oldest first. Notices that are fading out are included and hold their slot until they
// are destroyed.
std::vector<UISideMessage*> UISideMessageContent::Notices() const {
    std::vector<UISideMessage*> notices;
    platform::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* notice = t->GetChild(i)->gameObject()->GetComponent<UISideMessage>())
            notices.push_back(notice);
    return notices;
}

UISideMessage* UISideMessageContent::CreateOne() {
    platform::Transform* t = Factory::Instance().Create(SideMessagePrefabName, platform::Vector3::zero(),
                                                        platform::Quaternion::identity(), transform());
    if (!t) return nullptr;
    // Slots follow sibling order, so the newest has to be last.
    t->SetAsLastSibling();
    return t->gameObject()->GetComponent<UISideMessage>();
}

UISideMessage* UISideMessageContent::ShowSideMessage(const std::string& icon, const std::string& msg,
                                                     bool isShowDescBoxWhenMouseHover,
                                                     const std::string& hoverIcon,
                                                     const std::string& hoverName,
                                                     const std::string& hoverDesc,
                                                     const std::string& hoverCard) {
    UISideMessage* notice = CreateOne();
    if (!notice) return nullptr;
    notice->Init(icon, msg, isShowDescBoxWhenMouseHover, hoverIcon, hoverName, hoverDesc, hoverCard);
    auto* rect = platform::RectTransform::Of(notice->gameObject());
    // Only the first measured notice sets the slot height. This must precede CalculatePos, which
    // caches positions based on it.
    if (SideMessageObjSize == Vector2{0, 0} && rect) SideMessageObjSize = rect->rect().size();
    auto notices = Notices();
    int n = static_cast<int>(notices.size());
    // The new notice is already counted, so its slot is n - 1; it starts there instead of gliding
    // in.
    if (rect) rect->SetAnchoredPosition(CalculatePos(n - 1));
    if (n > MaxCount) {
        for (UISideMessage* oldest : notices) {
            // One already leaving is passed over, so each call pushes out at most one more.
            if (oldest->IsFadingOut) continue;
            oldest->FadeOut();
            break;
        }
    }
    return notice;
}

void UISideMessageContent::HideSideMessage(UISideMessage* msg) {
    if (msg && !msg->IsFadingOut) msg->FadeOut();
}

void UISideMessageContent::ClearSideMessage() {
    for (UISideMessage* notice : Notices())
        if (!notice->IsFadingOut) notice->FadeOut();
}

// Fills the cache up to childIdx, which must not be negative. With height 48 and spacing 8 the
// slots lie at 0, 56 and 112.
Vector2 UISideMessageContent::CalculatePos(int childIdx) {
    while (static_cast<int>(CatchedPosList.size()) <= childIdx) {
        int k = static_cast<int>(CatchedPosList.size());
        CatchedPosList.push_back({0, (SideMessageObjSize.y + Spacing) * static_cast<float>(k)});
    }
    return CatchedPosList[static_cast<size_t>(childIdx)];
}

void UISideMessageContent::Refresh() {
    // Covers a share of the remaining distance: about 0.22 for a 1/60 s frame. The cap at 1 stops
    // long frames from overshooting the slot.
    float factor = TimeUtil::UIDeltaTime() * 13;
    if (factor > 1) factor = 1;
    auto notices = Notices();
    for (size_t i = 0; i < notices.size(); ++i) {
        auto* rect = platform::RectTransform::Of(notices[i]->gameObject());
        if (!rect) continue;
        Vector2 from = rect->anchoredPosition();
        Vector2 to = CalculatePos(static_cast<int>(i));
        rect->SetAnchoredPosition(from + (to - from) * factor);
    }
}

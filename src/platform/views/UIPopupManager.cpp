/*
 * Spawns pop-ups from the pool and tracks them in two lists of weak references: those shown and
 * those waiting. Show puts a queued pop-up in the waiting list while another queued one is on
 * screen. When a pop-up has hidden, UIPopup calls OnPopupHidden, which drops it and, if it was
 * queued, shows the next one waiting.
 */
#include "platform/views/UIPopupManager.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/MasterCanvas.h"
#include "platform/views/UIPopup.h"
#include "platform/widgets/Canvas.h"

namespace platform {
namespace {
constexpr std::string_view kPool = "UIPopups";

struct PopupState {
    Weak<GameObject> parent;
    std::vector<Weak<UIPopup>> active;
    std::vector<Weak<UIPopup>> queue;  // waiting, first in front
    bool hooked = false;
};
PopupState& S() {
    static PopupState s;
    if (!s.hooked) {
        s.hooked = true;
        Engine::Get().AddResetHook([] { UIPopupManager::Reset(); });
    }
    return s;
}

// A pop-up that is still animating out counts as on screen, so the next one waits until the hide
// has finished.
bool QueuedOnScreen() {
    for (auto& w : S().active)
        if (UIPopup* p = w.Get(); p && p->queued() && !p->IsHidden()) return true;
    return false;
}
}  // namespace

void UIPopupManager::SetParent(Transform* parent) {
    S().parent = Weak<GameObject>(parent ? parent->gameObject() : nullptr);
}

Transform* UIPopupManager::parent() {
    // A parent that has been destroyed reads as null here, and pop-ups go to the master canvas
    // again.
    if (GameObject* p = S().parent.Get()) return p->transform();
    if (Canvas* master = MasterCanvas::Get()) return master->transform();
    return nullptr;
}

UIPopup* UIPopupManager::Show(std::string_view templateName, bool addToQueue) {
    Transform* p = parent();
    if (!p) {
        Log::Error("UIPopupManager: no master canvas to show pop-up '" + std::string(templateName) + "' on");
        return nullptr;
    }
    GameObject* go = PoolManager::Get().Spawn(kPool, templateName, p->position(), p->rotation(), p);
    UIPopup* popup = go ? go->GetComponent<UIPopup>() : nullptr;
    if (!popup) {
        if (go) {
            Log::Error("UIPopupManager: template '" + std::string(templateName) + "' makes no UIPopup");
            PoolManager::Get().Despawn(go);
        }
        return nullptr;
    }
    popup->m_template = std::string(templateName);
    // Set on each spawn, since a pooled pop-up may carry the value of its last use, and
    // OnPopupHidden reads it later.
    popup->m_queued = addToQueue;
    if (popup->viewName().empty()) popup->SetViewName(std::string(templateName));
    // Last among its siblings, so it is drawn over them.
    go->transform()->SetAsLastSibling();
    if (addToQueue && QueuedOnScreen()) {
        // Example: A and B are both shown with addToQueue. A appears at once; B is spawned but
        // sits hidden here until A has hidden. Pop-ups shown without addToQueue neither wait nor
        // hold others back.
        popup->ResetTo(ViewState::Hidden);
        S().queue.emplace_back(popup);
        return popup;
    }
    // Listed before Show, whose listeners may ask for the active pop-ups or hide this one at once.
    S().active.emplace_back(popup);
    popup->Show();
    return popup;
}

std::vector<UIPopup*> UIPopupManager::Active() {
    std::vector<UIPopup*> out;
    for (auto& w : S().active)
        if (UIPopup* p = w.Get(); p && !p->IsHidden()) out.push_back(p);
    return out;
}

void UIPopupManager::HideAll(bool instant) {
    // Emptied first, or a queued pop-up that hides instantly would bring up the next one. The loop
    // then runs over the copy made by Active, because such a hide erases from the real list.
    S().queue.clear();
    for (UIPopup* p : Active()) p->Hide(instant);
}

void UIPopupManager::OnPopupHidden(UIPopup* popup) {
    auto& s = S();
    std::erase_if(s.active, [popup](const Weak<UIPopup>& w) { return !w || w.Get() == popup; });
    // A pop-up from outside the queue does not move it on.
    if (!popup->m_queued) return;
    // Passes over waiting pop-ups that have been destroyed and stops after showing one that is
    // alive.
    while (!s.queue.empty()) {
        Weak<UIPopup> next = s.queue.front();
        s.queue.erase(s.queue.begin());
        if (UIPopup* n = next.Get()) {
            s.active.push_back(next);
            n->Show();
            return;
        }
    }
}

void UIPopupManager::Reset() {
    auto& s = S();
    s.parent.Reset();
    s.active.clear();
    s.queue.clear();
}

}  // namespace platform

#include "platform/widgets/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/LayoutInterfaces.h"
#include "platform/widgets/RectTransform.h"

namespace platform {
namespace {
struct RebuildState {
    std::vector<Weak<RectTransform>> queued;
    std::vector<RectTransform*> current;  // roots being rebuilt now, innermost last
    bool hooked = false;
};
RebuildState& State() {
    static RebuildState& s = *new RebuildState;  // outlives rectangles destroyed at exit
    if (!s.hooked) {
        s.hooked = true;
        Engine::Get().AddResetHook([] { LayoutRebuilder::Reset(); });
    }
    return s;
}

bool HasLiveGroup(const RectTransform* rect) {
    if (!rect || !rect->uiComponents().hasLayoutGroup) return false;
    for (const auto& c : rect->uiComponents().layoutControllers)
        if (c.live() && dynamic_cast<ILayoutGroup*>(c.item)) return true;
    return false;
}

bool HasLiveController(const RectTransform* rect) {
    for (const auto& c : rect->uiComponents().layoutControllers)
        if (c.live()) return true;
    return false;
}

// Children first, then the elements of this object; a subtree without layout components is skipped,
// since a controller deeper down is a root of its own.
void Calculate(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    const UINodeComponents& ui = rect->uiComponents();
    bool anyElement = false;
    for (const auto& e : ui.layoutElements) anyElement = anyElement || e.live();
    if (!anyElement && !HasLiveGroup(rect)) return;
    for (const auto& child : rect->children()) Calculate(child.rect, horizontal);
    auto elements = rect->uiComponents().layoutElements;  // copied: a calculation may add components
    for (const auto& e : elements) {
        if (!e.live()) continue;
        if (horizontal)
            e.item->CalculateLayoutInputHorizontal();
        else
            e.item->CalculateLayoutInputVertical();
    }
}

// Self-controllers first, then the groups, then the children.
void Control(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    auto controllers = rect->uiComponents().layoutControllers;
    bool any = false;
    for (const auto& c : controllers) {
        if (!c.live()) continue;
        any = true;
        if (horizontal)
            c.item->SetLayoutHorizontal();
        else
            c.item->SetLayoutVertical();
    }
    if (!any) return;
    for (const auto& child : rect->children()) Control(child.rect, horizontal);
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || root->IsDestroyed()) return;
    auto& s = State();
    s.current.push_back(root);
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
    s.current.pop_back();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || rect->IsDestroyed()) return;
    auto& s = State();
    RectTransform* root = rect;
    for (;;) {
        RectTransform* parent = root->parentRect();
        if (!HasLiveGroup(parent)) break;
        root = parent;
    }
    if (root == rect && !HasLiveController(rect)) return;
    // The root being rebuilt takes its own size changes into account as it goes.
    if (std::find(s.current.begin(), s.current.end(), root) != s.current.end()) return;
    for (auto& q : s.queued)
        if (q.Get() == root) return;
    s.queued.emplace_back(root);
}

bool LayoutRebuilder::IsRebuilding() {
    return !State().current.empty();
}

void LayoutRebuilder::RebuildQueued() {
    auto& s = State();
    // A rebuild may queue others (a rectangle resized by one root that belongs to another).
    for (int round = 0; round < 4 && !s.queued.empty(); ++round) {
        auto queued = std::move(s.queued);
        s.queued.clear();
        std::vector<RectTransform*> roots;
        for (auto& q : queued)
            if (RectTransform* r = q.Get()) roots.push_back(r);
        std::stable_sort(roots.begin(), roots.end(), [](RectTransform* a, RectTransform* b) {
            return Depth(a->transform()) < Depth(b->transform());
        });
        for (RectTransform* r : roots)
            if (!r->IsDestroyed()) ForceRebuildLayoutImmediate(r);
    }
}

void LayoutRebuilder::Reset() {
    auto& s = State();
    s.queued.clear();
    s.current.clear();
}

}  // namespace platform

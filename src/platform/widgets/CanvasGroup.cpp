/*
 * Works out the alpha, interactivity and ray-cast blocking in force on an object by climbing
 * through its enabled groups on each query. WalkGroups does the climb, and each query passes it a
 * visitor that gathers a result or ends the walk. Setters return early when nothing changes,
 * otherwise they touch UIGraph. Changes that can affect interactivity also advance a shared
 * counter.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"

namespace platform {
namespace {
// Only a difference from an earlier reading carries meaning; being unsigned, the counter wraps on
// overflow without undefined behaviour.
unsigned g_interactionVersion = 0;

// Visits the enabled groups from the object upwards, stopping after one that ignores its parents;
// the visitor returns false to stop early.
template <class F>
void WalkGroups(const GameObject* go, F visit) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        // Interface objects answer from their rectangle's component table; others are searched.
        CanvasGroup* g = nullptr;
        if (const RectTransform* r = RectTransform::Of(t))
            g = r->uiComponents().group;
        else
            g = t->gameObject()->GetComponent<CanvasGroup>();
        // A disabled group is passed over before its ignoreParentGroups is read, so it cannot cut
        // off the groups above it.
        if (!g || g->IsDestroyed() || !g->enabled()) continue;
        if (!visit(g)) return;
        // Tested after the visit, so a group that ignores its parents still counts itself.
        if (g->ignoreParentGroups()) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Mathf01(alpha);
    if (m_alpha == alpha) return;
    m_alpha = alpha;
    UIGraph::Touch();
}
void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (m_blocksRaycasts == on) return;
    m_blocksRaycasts = on;
    UIGraph::Touch();
}
void CanvasGroup::SetInteractable(bool on) {
    if (m_interactable == on) return;
    m_interactable = on;
    ++g_interactionVersion;
    UIGraph::Touch();
}
void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (m_ignoreParentGroups == on) return;
    m_ignoreParentGroups = on;
    // This flag decides which parents are consulted, so flipping it can change interactivity
    // although no group's own interactable flag moved.
    ++g_interactionVersion;
    UIGraph::Touch();
}
void CanvasGroup::OnEnable() {
    ++g_interactionVersion;
    UIGraph::Touch();
}
void CanvasGroup::OnDisable() {
    ++g_interactionVersion;
    UIGraph::Touch();
}
unsigned CanvasGroup::InteractionVersion() {
    return g_interactionVersion;
}

CanvasGroup* CanvasGroup::FindInParents(const GameObject* go) {
    CanvasGroup* found = nullptr;
    WalkGroups(go, [&](CanvasGroup* g) {
        found = g;
        return false;
    });
    return found;
}

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    // Starts at 1, the result without any group. Two nested groups at 0.5 give 0.25, but if the
    // inner one ignores its parents the result stays 0.5.
    float a = 1;
    WalkGroups(go, [&](CanvasGroup* g) {
        a *= g->alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](CanvasGroup* g) {
        // One refusing group settles the answer and ends the climb; without groups interaction is
        // allowed.
        ok = g->interactable();
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](CanvasGroup* g) {
        ok = g->blocksRaycasts();
        return ok;
    });
    return ok;
}

}  // namespace platform

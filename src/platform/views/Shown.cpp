/*
 * Decides whether a widget can be seen by checking its own object and graphic, then walking from
 * it up to the root. On the way any disabled canvas or hidden view ends the walk with false, while
 * the alphas of canvas groups multiply.
 */
#include "platform/views/Shown.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"

namespace platform {

bool IsShown(const GameObject* go) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    if (auto* g = go->GetComponent<Graphic>(); g && !g->enabled()) return false;  // drawn by nothing
    float alpha = 1;
    bool groupsDone = false, underCanvas = false;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        if (auto* c = o->GetComponent<Canvas>()) {
            if (!c->enabled()) return false;
            underCanvas = true;
        }
        if (auto* v = o->GetComponent<UIView>(); v && v->IsHidden()) return false;
        if (!groupsDone)
            for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
                // A disabled group counts for nothing: neither its alpha nor its ignore flag.
                if (!g->enabled()) continue;
                alpha *= g->alpha();
                // Groups further up no longer count, but canvases and views there still do.
                if (g->ignoreParentGroups()) groupsDone = true;
            }
    }
    // Two groups at 0.5 give 0.25, which still shows; a single 0 hides. With no canvas on the way
    // up, nothing shows.
    return underCanvas && alpha > 0;
}

}  // namespace platform

/*
 * Stores the sizes, priority and ignore flag reported to the layout pass, and asks for a rebuild
 * only when a value really changes.
 */
#include "platform/widgets/LayoutElement.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

void LayoutElement::Set(float& field, float v) {
    if (field == v) return;
    field = v;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int p) {
    if (m_priority == p) return;
    m_priority = p;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (m_ignoreLayout == ignore) return;
    m_ignoreLayout = ignore;
    SetDirty();
}

// Does nothing while there is no game object. Active state is not tested, so the call from
// OnDisable still reaches the rebuilder.
void LayoutElement::SetDirty() {
    if (!gameObject()) return;
    RectTransform* r = rectTransform();
    LayoutRebuilder::MarkLayoutForRebuild(r);
    // Leaving or joining the parent's layout changes the parent's, too.
    if (RectTransform* p = r->parentRect()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

}  // namespace platform

/*
 * Finds the object's rectangle on first use and caches it, fetching again once it is destroyed.
 */
#include "platform/widgets/UIBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

RectTransform* UIBehaviour::rectTransform() const {
    if (!m_rect || m_rect->IsDestroyed()) m_rect = RectTransform::GetOrAdd(gameObject());
    return m_rect;
}

}  // namespace platform

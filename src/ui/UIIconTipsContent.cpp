/*
 * Creates icon tips as children of this transform and later hands the spawned ones back through
 * the factory.
 */
#include "ui/UIIconTipsContent.h"

#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "ui/UIItemIconTips.h"

UIItemIconTips* UIIconTipsContent::ShowTips(const std::string& id) {
    platform::Transform* t = Factory::Instance().Create("UIItemIconTips", transform());
    // Null when creation fails or the object has no tip component.
    auto* tip = t ? t->gameObject()->GetComponent<UIItemIconTips>() : nullptr;
    if (tip) tip->Init(id);
    return tip;
}

void UIIconTipsContent::ClearTips() {
    platform::Transform* t = transform();
    // Counts down because Destroy may take a child out of this transform, which would shift the
    // later indices.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        platform::GameObject* child = t->GetChild(i)->gameObject();
        if (child->GetComponent<UIItemIconTips>() && platform::PoolManager::Get().IsSpawned(child))
            Factory::Instance().Destroy(child->transform());
    }
}

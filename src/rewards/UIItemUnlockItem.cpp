/*
 * Registers the pooled template once, builds its look with the inherited BuildLook, and overrides
 * the click handler with an empty body.
 */
#include "rewards/UIItemUnlockItem.h"

#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"

void UIItemUnlockItem::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(PrefabName)) return;
    pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
        BuildLook(go, go.AddComponent<UIItemUnlockItem>());
    }));
}

void UIItemUnlockItem::OnClick() {}

/*
 * Keeps a map from interface element to its pooled red dot and lends or takes back dots through
 * the factory. The map holds weak references, so a dot destroyed elsewhere reads as empty and is
 * replaced on the next request. A despawn hook, registered during static initialisation, drops the
 * dot of an element that goes back to the pool.
 */
#include "ui/RedDotManager.h"

#include "core/GameHooks.h"

#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIRedDot.h"

namespace {
// The spawned check keeps a dot that is already back in the pool from being returned twice.
void ReturnDot(UIRedDot* dot) {
    if (dot && platform::PoolManager::Get().IsSpawned(dot->gameObject()))
        Factory::Instance().Destroy(dot->transform());
}
}  // namespace

UIRedDot* RedDotManager::CreateRedDot(platform::Transform* tran) {
    return CreateRedDot(tran, {0, 0});
}

UIRedDot* RedDotManager::CreateRedDot(platform::Transform* tran, platform::Vector2 offset) {
    if (!tran) return nullptr;
    if (auto it = AllRedDots.find(tran); it != AllRedDots.end()) {
        if (UIRedDot* dot = it->second.Get()) return dot;
        AllRedDots.erase(it);
    }
    platform::Transform* t = Factory::Instance().Create("UIRedDot", tran);
    if (!t) return nullptr;
    auto* dot = t->gameObject()->GetComponent<UIRedDot>();
    if (!dot) return nullptr;
    AllRedDots[tran] = platform::Weak<UIRedDot>(dot);
    if (auto* rect = platform::RectTransform::Of(t)) rect->SetAnchoredPosition(offset);
    return dot;
}

void RedDotManager::RemoveRedDot(const platform::Transform* tran) {
    if (!tran) return;
    auto it = AllRedDots.find(tran);
    if (it == AllRedDots.end()) return;
    UIRedDot* dot = it->second.Get();
    AllRedDots.erase(it);
    ReturnDot(dot);
}

void RedDotManager::ClearRedDots() {
    // The map is emptied before dots are returned, because a despawn can run the hook below, and
    // RemoveRedDot must not erase entries from the map being looped over.
    auto all = std::move(AllRedDots);
    AllRedDots.clear();
    for (auto& [tran, dot] : all) ReturnDot(dot.Get());
}

namespace {
const bool g_hooked = [] {
    // Dots themselves are skipped, as they are values in the map and not keys. HasInstance keeps a
    // despawn from creating the manager just to find nothing.
    GameHooks::AddDespawnHook([](platform::Transform* tran) {
        if (!tran->gameObject()->GetComponent<UIRedDot>() && RedDotManager::HasInstance())
            RedDotManager::Instance().RemoveRedDot(tran);
    });
    return true;
}();
}  // namespace

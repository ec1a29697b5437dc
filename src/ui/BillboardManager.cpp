/*
 * Creates, reuses and removes the billboards that follow scene objects. CreateBillboard looks the
 * target up in AllBillboards, refreshes a live billboard already on the wanted side, or spawns a
 * new one from the template named by GetPrefabNameBySide. The map holds weak references under raw
 * target pointers, so the billboards belong to the factory and the pool. Removal drops the entry
 * first and then destroys the object if the pool still counts it as spawned. A despawn hook
 * registered at load time removes the billboard of a followed object that goes back to the pool.
 */
#include "ui/BillboardManager.h"

#include "core/GameHooks.h"

#include <algorithm>

#include "battle/StageManager.h"
#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIView.h"
#include "ui/UIBillboard.h"
#include "ui/UIManager.h"

UIBillboard* BillboardManager::CreateBillboard(const std::string& name, const std::string& desc,
                                               const std::string& icon, platform::Transform* followTarget,
                                               EBillboardSide side, platform::Vector2 offset,
                                               float fadeInTime) {
    // A billboard cannot itself be followed by another billboard; that case and a null target give
    // nullptr.
    if (!followTarget || followTarget->gameObject()->GetComponent<UIBillboard>()) return nullptr;
    if (auto it = AllBillboards.find(followTarget); it != AllBillboards.end()) {
        UIBillboard* existing = it->second.Get();
        // The template depends on the side, so only a billboard on the requested side can be
        // refilled in place. Another side, or a weak reference that has expired, drops the old
        // entry and falls through to a new spawn.
        if (existing && existing->Side == side) {
            existing->Init(name, desc, icon, followTarget, offset, fadeInTime);
            return existing;
        }
        RemoveBillboard(followTarget);
    }
    auto& ui = UIManager::Instance();
    platform::Transform* parent = nullptr;
    // In a stage the parent is a child of the battle panel, elsewhere the star node panel itself.
    // If the panel isn't found, parent stays null and is passed on like that.
    if (StageManager::Instance().IsInStage) {
        if (platform::UIView* battleInfo = ui.GetPanel("PanelBattleInfo"))
            parent = battleInfo->transform()->Find("BillboardLayer");
    } else if (platform::UIView* starNode = ui.GetPanel("PanelStarNode")) {
        parent = starNode->transform();
    }
    platform::Transform* t = Factory::Instance().Create(GetPrefabNameBySide(followTarget, side), parent);
    if (!t) return nullptr;
    auto* billboard = t->gameObject()->GetComponent<UIBillboard>();
    if (!billboard) return nullptr;
    billboard->Init(name, desc, icon, followTarget, offset, fadeInTime);
    // Recorded only after Init, so the failed spawns above leave no entry behind.
    AllBillboards[followTarget] = platform::Weak<UIBillboard>(billboard);
    return billboard;
}

std::string BillboardManager::GetPrefabNameBySide(const platform::Transform* target,
                                                  EBillboardSide side) const {
    // Auto is settled by the sign of the target's x: -3 gives Left and so the LT template, while 0
    // or 5 gives Right and RT. A null target counts as Right.
    if (side == EBillboardSide::Auto)
        side = target && target->position().x < 0 ? EBillboardSide::Left : EBillboardSide::Right;
    switch (side) {
        case EBillboardSide::Left:
        case EBillboardSide::LeftTop:
            return UIBillboardPrefabNameLT;
        case EBillboardSide::Right:
        case EBillboardSide::RightTop:
            return UIBillboardPrefabNameRT;
        case EBillboardSide::LeftDown:
            return UIBillboardPrefabNameLB;
        // With Auto already replaced, RightDown is the one value left for this branch.
        default:
            return UIBillboardPrefabNameRB;
    }
}

void BillboardManager::RemoveBillboard(const platform::Transform* followTarget) {
    auto it = AllBillboards.find(followTarget);
    if (it == AllBillboards.end()) return;
    // Read before the erase, which invalidates the iterator. Erasing before Destroy also means
    // that a call coming back here during the destroy finds no entry.
    UIBillboard* billboard = it->second.Get();
    AllBillboards.erase(it);
    if (billboard && platform::PoolManager::Get().IsSpawned(billboard->gameObject()))
        Factory::Instance().Destroy(billboard->transform());
}

void BillboardManager::RemoveBillboard(UIBillboard* billboard) {
    if (!billboard) return;
    // A living target leads straight to its map key, so the overload for transforms does the whole
    // job.
    if (platform::Transform* target = billboard->Target.Get()) {
        RemoveBillboard(target);
        return;
    }
    // A target already gone leaves its entry behind; find it by the element.
    for (auto it = AllBillboards.begin(); it != AllBillboards.end(); ++it)
        if (it->second.Get() == billboard) {
            AllBillboards.erase(it);
            break;
        }
    if (platform::PoolManager::Get().IsSpawned(billboard->gameObject()))
        Factory::Instance().Destroy(billboard->transform());
}

void BillboardManager::ClearBillboards() {
    // The entries move to a local map, so a removal triggered by Destroy cannot disturb this loop.
    // The clear is needed because a moved-from map has no guaranteed content.
    auto all = std::move(AllBillboards);
    AllBillboards.clear();
    for (auto& [target, weak] : all)
        if (UIBillboard* billboard = weak.Get();
            billboard && platform::PoolManager::Get().IsSpawned(billboard->gameObject()))
            Factory::Instance().Destroy(billboard->transform());
    UIManager::Instance().PredictBillboardList.clear();
}

bool BillboardManager::IsTargetBindedWithBillboard(const platform::Transform* target) const {
    return AllBillboards.count(target) != 0;
}

namespace {
// The initialiser runs the lambda once during static initialisation, which registers the hook
// without any explicit call.
const bool g_hooked = [] {
    GameHooks::AddDespawnHook([](platform::Transform* tran) {
        // A despawning billboard is not a followed object, so it is skipped. HasInstance keeps a
        // despawn from creating the manager just to find it empty.
        if (!tran->gameObject()->GetComponent<UIBillboard>() && BillboardManager::HasInstance())
            BillboardManager::Instance().RemoveBillboard(static_cast<const platform::Transform*>(tran));
    });
    return true;
}();
}  // namespace

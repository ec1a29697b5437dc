#include "core/Factory.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

Transform* Factory::Create(std::string_view poolName, std::string_view name, Vector3 pos, Quaternion rot,
                           Transform* parent) {
    platform::GameObject* go = platform::PoolManager::Get().Spawn(poolName, name, pos, rot, parent);
    return go ? go->transform() : nullptr;
}

Transform* Factory::Create(std::string_view name, Vector3 pos, Quaternion rot, Transform* parent) {
    return Create(MainPool, name, pos, rot, parent);
}

Transform* Factory::Create(std::string_view name, Transform* parent) {
    return Create(MainPool, name, Vector3::zero(), Quaternion::identity(), parent);
}

Transform* Factory::CreateEmpty(Vector3 pos, Quaternion rot, Transform* parent) {
    return Create(MainPool, "EmptyObject", pos, rot, parent);
}

Transform* Factory::CreateAI(std::string_view name, Vector3 pos, Quaternion rot, Transform* parent) {
    return Create(AIPool, name, pos, rot, parent);
}

Transform* Factory::CreateInGameEditor(std::string_view name, Transform* parent) {
    return Create(InGameEditorPool, name, Vector3::zero(), Quaternion::identity(), parent);
}

void Factory::Destroy(std::string_view, Transform* tran, float delay) {
    if (!tran) return;
    platform::GameObject* go = tran->gameObject();
    go->SetActive(true);
    // The pool parks the object under its own holder in both cases.
    if (delay > 0)
        platform::PoolManager::Get().Despawn(go, delay);
    else
        platform::PoolManager::Get().Despawn(go);
}

void Factory::Destroy(Transform* tran, float delay) {
    Destroy(MainPool, tran, delay);
}
void Factory::DestroyAI(Transform* tran, float delay) {
    Destroy(AIPool, tran, delay);
}
void Factory::DestroyInGameEditor(Transform* tran, float delay) {
    Destroy(InGameEditorPool, tran, delay);
}

void Factory::DestroyChildrenIn(std::string_view poolName, Transform* tran, float delay) {
    if (!tran) return;
    for (int i = tran->childCount() - 1; i >= 0; --i) Destroy(poolName, tran->GetChild(i), delay);
}

void Factory::DestroyChildren(Transform* tran, float delay) {
    DestroyChildrenIn(MainPool, tran, delay);
}
void Factory::DestroyChildrenInGameEditor(Transform* tran, float delay) {
    DestroyChildrenIn(InGameEditorPool, tran, delay);
}

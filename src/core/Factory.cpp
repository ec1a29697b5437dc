/*
 * Spawns scene objects and particle effects from named pools and sends them back. The Create
 * variants end in the one that takes a pool name, which asks the PoolManager and passes on the
 * object's transform; the Destroy variants likewise end in one method, which runs the despawn
 * hooks before the object leaves. No list of spawned objects is kept here, so the caller holds on
 * to the returned pointer and ends a looping effect with HideParticleLoop.
 */
#include "core/Factory.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

// Gives null when the pool manager returns no object. The other Create variants pass that null on,
// so callers check the result.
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

// A null transform is ignored, so the result of a failed Create can be passed in. The hooks run
// during the call even when the despawn is delayed: with a delay of 3 they run now and the object
// follows 3 seconds later.
void Factory::Destroy(std::string_view, Transform* tran, float delay) {
    if (!tran) return;
    platform::GameObject* go = tran->gameObject();
    go->SetActive(true);
    // A red dot or a billboard never outlives the element or object it belongs to.
    GameHooks::RunDespawnHooks(tran);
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
    // Each child goes through Destroy by itself, so the hooks run for each one, while tran itself
    // stays. Three children are taken as 2, 1, 0; with none the loop starts at -1 and does
    // nothing.
    for (int i = tran->childCount() - 1; i >= 0; --i) Destroy(poolName, tran->GetChild(i), delay);
}

void Factory::DestroyChildren(Transform* tran, float delay) {
    DestroyChildrenIn(MainPool, tran, delay);
}
void Factory::DestroyChildrenInGameEditor(Transform* tran, float delay) {
    DestroyChildrenIn(InGameEditorPool, tran, delay);
}

namespace {
// Size and count are checked separately, each on the root's own component. A root with 100
// maxParticles brings the systems below it to 30 as well, while a root already at 30 skips that
// pass.
void CapParticles(platform::ParticleSystem* ps) {
    platform::GameObject* go = ps->gameObject();
    auto* renderer = go->GetComponent<platform::ParticleSystemRenderer>();
    if (renderer && renderer->maxParticleSize != Factory::MaxParticleSize)
        for (auto* r : go->GetComponentsInChildren<platform::ParticleSystemRenderer>(true))
            r->maxParticleSize = Factory::MaxParticleSize;
    if (ps->maxParticles != Factory::MaxParticleCount)
        for (auto* p : go->GetComponentsInChildren<platform::ParticleSystem>(true))
            p->maxParticles = Factory::MaxParticleCount;
}
}  // namespace

platform::ParticleSystem* Factory::ShowParticleOneShot(std::string_view name, Vector3 pos, Quaternion rot,
                                                       Transform* parent) {
    platform::ParticleSystem* ps = platform::PoolManager::Get().SpawnParticle(ParticlePool, name, pos, rot, parent);
    if (ps) CapParticles(ps);
    return ps;
}

platform::ParticleSystem* Factory::ShowParticleLoop(std::string_view name, Vector3 pos, Quaternion rot,
                                                    Transform* parent) {
    Transform* t = Create(LoopParticlePool, name, pos, rot, parent);
    if (!t) return nullptr;
    auto* ps = t->gameObject()->GetComponent<platform::ParticleSystem>();
    if (!ps) return nullptr;
    CapParticles(ps);
    // Playback starts after the caps are set, so the first particles already obey them.
    ps->Play(true);
    return ps;
}

void Factory::HideParticleLoop(platform::ParticleSystem* particle, bool isInstantly) {
    if (!platform::IsAlive(particle)) return;
    particle->Stop(true, platform::ParticleSystemStopBehavior::StopEmitting);
    float delay = 0;
    if (!isInstantly) {
        // The wait is the longest duration among systems with an enabled renderer: visible ones of
        // 2 and 5 seconds and an unrendered one of 8 give a delay of 5. With no enabled renderer
        // the delay stays 0 and the effect leaves at once.
        for (auto* p : particle->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true)) {
            auto* r = p->gameObject()->GetComponent<platform::ParticleSystemRenderer>();
            if (r && r->enabled()) delay = std::max(delay, p->duration);
        }
    }
    Destroy(LoopParticlePool, particle->transform(), delay);
}

// The play entry points: when each spawns, from which pool, under which parent, turned how, and
// which entry point its sub-effects take.
#include "presentation/VFXManager.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "battle/StageManager.h"
#include "core/Factory.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/pool/SpawnRef.h"
#include "presentation/AutoFollowTarget.h"
#include "presentation/MainScene.h"

using platform::Quaternion;
using platform::Vector3;

namespace {
constexpr const char* kEffectTable = "ConfigVFX";

// Null when there is no main scene or its layer is not set; the effect is then spawned with a null
// parent.
platform::Transform* UIVFXLayer() {
    MainScene* scene = MainScene::Instance();
    platform::GameObject* layer = scene ? scene->UIVFXLayer.Get() : nullptr;
    return layer ? layer->transform() : nullptr;
}
}  // namespace

std::shared_ptr<ItemConfigVFX> VFXManager::Row(const std::string& id) const {
    // A data folder without an effect table (a tool's, a test's) shows no effects rather than
    // failing every call that names one.
    auto& configs = ConfigManager::Instance();
    // A table already registered counts even without a file on disk, and a file counts before it
    // is registered. Only when both are missing does this return before GetConfig.
    if (!configs.IsRegistered(kEffectTable) && !std::filesystem::exists(configs.GetConfigSavePath(kEffectTable)))
        return nullptr;
    return configs.GetConfig<ConfigVFX>()->GetItem(id);
}

bool VFXManager::HasTemplate(const std::string& prefab) {
    if (platform::PoolManager::Get().HasTemplate(prefab)) return true;
    // The insert succeeds only the first time a name is missing, which limits the log to one line
    // per name. The pool is still asked first on every call, so a template added later is found.
    if (m_unknownTemplates.insert(prefab).second)
        Logger::LogError(fmt::format("ConfigVFX: no particle template \"{}\"", prefab));
    return false;
}

// Chosen at the moment of the call. A delayed one-shot asks when its timer fires, so it lands in
// the layer that is current then, not in the one from when it was requested.
platform::Transform* VFXManager::GetParent() const {
    MainScene* scene = MainScene::Instance();
    if (!scene) return nullptr;
    platform::GameObject* layer =
        StageManager::Instance().IsInStage ? scene->VFXLayer.Get() : scene->StrategyVFXLayer.Get();
    return layer ? layer->transform() : nullptr;
}

void VFXManager::PlayVFXAtPosOneShot(const std::string& id, Vector3 pos, Quaternion rotation) {
    if (id.empty()) return;
    // Recorded before the row is looked up, so the list also holds plays that show nothing, as
    // well as sub-effects, which come back through this method.
    PlayedOneShotVFXs.push_back(LoopVFX{id, pos, rotation});
    std::shared_ptr<ItemConfigVFX> row = Row(id);
    if (!row) return;
    TimerManager::Instance().SetTimerAndForget(MyFloat::ToFloat(row->Delay), [this, row, pos, rotation] {
        std::string prefab = MyString::ToText(row->PrefabName);
        if (prefab.empty() || !HasTemplate(prefab)) return;
        platform::ParticleSystem* effect = Factory::Instance().ShowParticleOneShot(prefab, pos, rotation, GetParent());
        if (!effect) return;
        HandleFog(*row, *effect, nullptr);
        TurnLikeRow(*row, *effect);
        SetVFX(*row, *effect);
        // Subs get the position but not the rotation, and their own delay starts now: a delay of
        // 0.5 s here and 0.3 s on the sub shows the sub 0.8 s after the request. A row whose
        // template is missing returned above, so its subs do not play either.
        for (const auto& sub : row->SubVFX) PlayVFXAtPosOneShot(MyString::ToText(sub), pos);
    });
}

LoopVFX* VFXManager::PlayVFXAtPosLoop(const std::string& id, Vector3 pos) {
    return PlayNow(Entry::PosLoop, id, pos, nullptr);
}

// The target's present position is only the starting point; AutoFollowTarget is attached in
// PlayNow to follow it from there.
LoopVFX* VFXManager::PlayVFXFollowTargetLoop(const std::string& id, platform::GameObject* target) {
    if (!target) return nullptr;
    return PlayNow(Entry::FollowTargetLoop, id, target->transform()->position(), target);
}

void VFXManager::PlayVFXAtUILayerOneShot(const std::string& id, Vector3 pos) {
    PlayNow(Entry::UILayerOneShot, id, pos, nullptr);
}

LoopVFX* VFXManager::PlayVFXAtUILayerLoop(const std::string& id, Vector3 pos) {
    return PlayNow(Entry::UILayerLoop, id, pos, nullptr);
}

LoopVFX* VFXManager::PlayVFXAtUIFollowTargetLoop(const std::string& id, platform::GameObject* target) {
    if (!target) return nullptr;
    return PlayNow(Entry::UIFollowTargetLoop, id, target->transform()->position(), target);
}

// Spawns the effect right away and lets a timer apply the row's options and sub-effects after the
// delay. This way a loop's caller gets its handle at once and can remove the effect before it has
// shown. Null comes back for one-shots, an empty id, a missing template or a failed spawn. The two
// follow entries need a non-null target, which their public methods check.
LoopVFX* VFXManager::PlayNow(Entry entry, const std::string& id, Vector3 pos, platform::GameObject* target) {
    if (id.empty()) return nullptr;
    const bool isWorld = entry == Entry::PosLoop || entry == Entry::FollowTargetLoop;
    const bool isOneShot = entry == Entry::UILayerOneShot;
    std::shared_ptr<ItemConfigVFX> row = Row(id);
    auto keep = [&](platform::ParticleSystem* effect) -> LoopVFX* {
        if (isOneShot) return nullptr;
        // Each loop has its own allocation, so the pointer given to the caller stays valid while
        // the vector grows or other loops are erased.
        PlayingLoopVFXs.push_back(std::make_unique<LoopVFX>(LoopVFX{id, pos}));
        LoopVFX* loop = PlayingLoopVFXs.back().get();
        loop->FollowTarget = target;
        loop->Effect = platform::Weak<platform::ParticleSystem>(effect);
        return loop;
    };
    // Without a table the caller's slot still stands for the state; nothing shows it.
    if (!row) return keep(nullptr);
    std::string prefab = MyString::ToText(row->PrefabName);
    if (prefab.empty() || !HasTemplate(prefab)) return nullptr;

    Quaternion rotation = entry == Entry::FollowTargetLoop ? target->transform()->rotation() : Quaternion::identity();
    platform::Transform* parent = isWorld ? GetParent() : UIVFXLayer();
    platform::ParticleSystem* effect = isOneShot ? Factory::Instance().ShowParticleOneShot(prefab, pos, rotation, parent)
                                                 : Factory::Instance().ShowParticleLoop(prefab, pos, rotation, parent);
    if (!effect) return nullptr;
    if (isWorld) HandleFog(*row, *effect, target);
    TurnLikeRow(*row, *effect);
    // The component is reused if the effect already carries one. The row's two IsDontKeep flags
    // are negated, so a flag that is false passes true to SetTarget.
    if (target)
        effect->gameObject()->GetOrAddComponent<AutoFollowTarget>()->SetTarget(
            target, !MyBool::ToBool(row->IsDontKeepRotationIfBindToUnit), !MyBool::ToBool(row->IsDontKeepScaleIfBindToUnit),
            MyBool::ToBool(row->IsRotationSyncWithPlayerCastAxis), row->FixedRotationIfBindToUnit);

    float delay = MyFloat::ToFloat(row->Delay);
    // Hidden before the timer is set, so nothing shows during the delay. With a delay of 0 the
    // effect stays active, and the callback skips the reactivation.
    if (delay > 0) effect->gameObject()->SetActive(false);
    platform::SpawnRef<platform::ParticleSystem> spawned(effect);
    // Held weakly, because the target may be destroyed while the delay runs; the sub-effects then
    // fall back to the position given at the start.
    platform::Weak<platform::GameObject> followed(target);
    TimerManager::Instance().SetTimerAndForget(delay, [this, row, spawned, followed, pos, isWorld, entry] {
        // Removed (or spawned again for another use) while the delay ran: nothing of this play is left.
        platform::ParticleSystem* ps = spawned.Get();
        if (!ps) return;
        if (!ps->gameObject()->activeSelf()) {
            ps->gameObject()->SetActive(true);
            if (entry != Entry::UILayerOneShot) ps->Play(true);
        }
        // The row's options wait for the delay, while fog, turn and following were already set at
        // the spawn.
        SetVFX(*row, *ps);
        Vector3 at = pos;
        if (entry == Entry::FollowTargetLoop || entry == Entry::UIFollowTargetLoop)
            if (platform::GameObject* t = followed.Get()) at = t->transform()->position();
        // Subs are one-shots even under a loop: they stay where the target was at this moment and
        // are not tied to the loop's handle, so removing the loop does not stop them.
        for (const auto& sub : row->SubVFX) {
            if (isWorld) PlayVFXAtPosOneShot(MyString::ToText(sub), at);
            else PlayVFXAtUILayerOneShot(MyString::ToText(sub), at);
        }
    });
    return keep(effect);
}

// Looks the handle up by address without reading through it, so null or a handle no longer in the
// list does nothing.
void VFXManager::RemoveLoopVFX(LoopVFX* effect, bool isInstantly) {
    if (!effect) return;
    auto it = std::find_if(PlayingLoopVFXs.begin(), PlayingLoopVFXs.end(),
                           [effect](const auto& playing) { return playing.get() == effect; });
    if (it == PlayingLoopVFXs.end()) return;
    // Keeps the flag as the caller gave it, even where an inactive effect is hidden instantly
    // below.
    RemovedLoopVFXs.push_back({(*it)->ID, isInstantly});
    if (platform::ParticleSystem* ps = (*it)->Effect.Get()) {
        // Still waiting for its delay: nothing shows, so it goes at once.
        Factory::Instance().HideParticleLoop(ps, isInstantly || !ps->gameObject()->activeSelf());
    }
    // Frees the LoopVFX, so the caller must drop its pointer after this call.
    PlayingLoopVFXs.erase(it);
}

// What an effect row shows so far: its template from the pools, for one-shot, looping and following
// effects, and a one-shot's screen-distortion shockwave.
#include "presentation/VFXManager.h"

#include <filesystem>

#include "battlefield/FOWObject.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "core/TimerManager.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Ease.h"
#include "presentation/AutoFollowTarget.h"
#include "units/MyDistortion.h"

using platform::Vector3;

namespace {
constexpr const char* kEffectTable = "ConfigVFX";

// A data folder without an effect table (a tool's, a test's) shows no effects rather than failing
// every shot that names one.
bool HasEffectTable() {
    auto& configs = ConfigManager::Instance();
    return configs.IsRegistered(kEffectTable) || std::filesystem::exists(configs.GetConfigSavePath(kEffectTable));
}

// World effects show where the human side sees the cell under them; "UI" ones always, "Fore" ones
// on the front layer.
void HandleFog(const ItemConfigVFX& row, platform::ParticleSystem& effect, platform::GameObject* target) {
    std::string layer = MyString::ToText(row.Layer);
    platform::GameObject* go = effect.gameObject();
    if (layer == "UI") {
        if (auto* fog = go->GetComponent<FOWObject>()) go->RemoveComponent(fog);
        return;
    }
    auto* fog = go->GetOrAddComponent<FOWObject>();
    if (layer == "Fore") fog->AfterFOWLayer = CommonValue::Layer_AfterFOWFore;
    if (target) fog->SetFollowTarget(target);
    else fog->UpdateLayer();
}

float Draw(const std::shared_ptr<RandomFloat>& value) {
    return value ? value->GetValue() : 0;
}
}  // namespace

void VFXManager::PlayRowOneShot(const std::string& id, Vector3 pos, platform::Quaternion rotation) {
    if (!HasEffectTable()) return;
    std::shared_ptr<ItemConfigVFX> row = ConfigManager::Instance().GetConfig<ConfigVFX>()->GetItem(id);
    if (!row) return;
    TimerManager::Instance().SetTimerAndForget(MyFloat::ToFloat(row->Delay), [this, row, pos, rotation] {
        std::string prefab = MyString::ToText(row->PrefabName);
        if (prefab.empty()) return;
        // Rows naming a template that is not registered (a test's tables) show nothing.
        if (platform::PoolManager::Get().HasTemplate(prefab))
            if (auto* effect = Factory::Instance().ShowParticleOneShot(prefab, pos, rotation, nullptr))
                HandleFog(*row, *effect, nullptr);
        PlayShockwave(*row, pos);
    });
}

platform::ParticleSystem* VFXManager::SpawnRowLoop(const std::string& id, Vector3 pos, platform::GameObject* target,
                                                   platform::Transform* parent, bool isInWorld) {
    if (!HasEffectTable()) return nullptr;
    std::shared_ptr<ItemConfigVFX> row = ConfigManager::Instance().GetConfig<ConfigVFX>()->GetItem(id);
    std::string prefab = row ? MyString::ToText(row->PrefabName) : std::string();
    if (prefab.empty() || !platform::PoolManager::Get().HasTemplate(prefab)) return nullptr;
    // On the interface layer an effect starts unturned; in the world it takes its target's turn.
    platform::Quaternion rotation =
        target && isInWorld ? target->transform()->rotation() : platform::Quaternion::identity();
    platform::ParticleSystem* effect = Factory::Instance().ShowParticleLoop(prefab, pos, rotation, parent);
    if (!effect) return nullptr;
    if (isInWorld) HandleFog(*row, *effect, target);
    if (row->FixedRotationIfBindToUnit.SqrMagnitude() > 1e-10f)
        effect->transform()->SetRotation(platform::Quaternion::Euler(row->FixedRotationIfBindToUnit));
    if (target)
        effect->gameObject()->GetOrAddComponent<AutoFollowTarget>()->SetTarget(
            target, !MyBool::ToBool(row->IsDontKeepRotationIfBindToUnit), !MyBool::ToBool(row->IsDontKeepScaleIfBindToUnit),
            MyBool::ToBool(row->IsRotationSyncWithPlayerCastAxis), row->FixedRotationIfBindToUnit);
    return effect;
}

platform::Transform* VFXManager::PlayShockwave(const ItemConfigVFX& row, Vector3 pos) {
    if (!MyBool::ToBool(row.IsShockwave)) return nullptr;
    platform::Transform* ring =
        Factory::Instance().Create("ShockDistortion", pos, platform::Quaternion::Euler(90, 0, 0), nullptr);
    auto* distortion = ring ? ring->gameObject()->GetComponent<MyDistortion>() : nullptr;
    if (!distortion) {
        if (ring) Factory::Instance().Destroy(ring, 0.1f);
        return ring;
    }
    float radius = Draw(row.ShockwaveRadius);
    ring->SetLocalScale({radius, radius, radius});
    distortion->Time = Draw(row.ShockwaveTime);
    distortion->StartStrength = Draw(row.ShockwaveStartStrength);
    distortion->FinalStrength = Draw(row.ShockwaveEndStrength);
    std::string ease = MyString::ToText(row.ShockwaveEaseType);
    distortion->EaseType = ease.empty() ? platform::Ease::Linear : platform::Easing::FromName(ease);
    distortion->StartAnim();
    Factory::Instance().Destroy(ring, distortion->Time + 0.1f);
    return ring;
}

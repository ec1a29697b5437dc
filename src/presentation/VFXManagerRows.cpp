// What a one-shot effect row shows so far: its template, where the pools have one, and its
// screen-distortion shockwave.
#include "presentation/VFXManager.h"

#include <filesystem>

#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "core/TimerManager.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Ease.h"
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
        // Effect templates arrive with the presentation's art; rows naming one not made yet show nothing.
        if (platform::PoolManager::Get().HasTemplate(prefab))
            Factory::Instance().ShowParticleOneShot(prefab, pos, rotation, nullptr);
        PlayShockwave(*row, pos);
    });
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

/*
 * Carries a shot through its life: set up from a config row, flight along a curve, arrival and end
 * effects. Init must run before StartMove, which reads the row and the owner it stores. The
 * flight's completion leads to Arrive, which passes the caller's callback on and then calls Kill.
 * A shot without a row or without path points skips the flight and arrives at once, so the
 * callback still runs.
 */
#include "units/Projectile.h"

#include <utility>
#include <vector>

#include "platform/text/Format.h"

#include "battlefield/HexCell.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/CustomPos.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/cells/RandomColor.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "presentation/ColorfulParticle.h"
#include "presentation/VFXManager.h"
#include "units/CarrierWeapon.h"
#include "units/CurveControlPoints.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

using platform::Quaternion;
using platform::Vector3;

namespace {

constexpr float kEmissionFactor = 0.53f;

void PlayAt(const std::shared_ptr<SFXPlayer>& sfx, Vector3 pos) {
    if (sfx) sfx->Play(pos);
}

// Turns world forward onto the direction; about the up axis when the two are parallel, where their
// cross product has no direction.
Quaternion StartMoveRotation(Vector3 direction) {
    float angle = Vector3::Angle(Vector3::forward(), direction);
    // Straight ahead gives 0, where the axis makes no difference; straight back gives 180, a half
    // turn about up.
    bool parallel = platform::Mathf::Approximately(angle, 0) || platform::Mathf::Approximately(angle, 180);
    Vector3 axis = parallel ? Vector3::up() : Vector3::Cross(Vector3::forward(), direction);
    return Quaternion::AngleAxis(angle, axis);
}

}  // namespace

void Projectile::Init(const std::string& id, Weapon* owner) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigProjectile>()->GetItem(id);
    Owner = owner;
    // The owner is already stored here, so a shot with an unknown id can still be started and will
    // arrive at once.
    if (!ConfigLine) return;
    // The creation effects play where the object stands now, so it has to be placed before Init.
    Vector3 pos = transform()->position();
    VFXManager::Instance().PlayVFXAtPosOneShot(MyString::ToText(ConfigLine->CreateVFX), pos);
    PlayAt(ConfigLine->CreateSFX, pos);
    if (const auto& color = ConfigLine->MainColor) {
        gameObject()->GetOrAddComponent<ColorfulParticle>()->ChangeColor(*color);
        for (platform::Renderer* renderer : gameObject()->GetComponentsInChildren<platform::Renderer>(true)) {
            // Particle renderers are left out, as the ColorfulParticle component above was handed
            // the same colour record.
            if (dynamic_cast<platform::ParticleSystemRenderer*>(renderer)) continue;
            // Read once per renderer and used for both settings, so a renderer's emission always
            // matches its own colour.
            platform::Color c = color->GetValue();
            platform::Color emission = c * kEmissionFactor;
            renderer->material()->SetColor(c);
            renderer->material()->SetVector("_EmissionColor", {emission.r, emission.g, emission.b, emission.a});
        }
    }
}

void Projectile::StartMove(Vector3 source, Vector3 target, HexCell* targetCell, std::function<void()> callback,
                           bool isAutoRemove) {
    if (!ConfigLine) {
        Arrive(targetCell, std::move(callback), isAutoRemove);
        return;
    }
    const ItemConfigProjectile& row = *ConfigLine;
    // Aims at the cell's position when there is a cell, though the path itself is built from
    // target. Only the start effect uses this rotation.
    Quaternion rotation = StartMoveRotation((targetCell ? targetCell->Position() : target) - source);

    std::vector<Vector3> points =
        CurveControlPoints::GetRowPathPoints(row, Owner ? Owner->GetWeaponMaster() : nullptr, source, target);
    if (points.empty()) {
        // Nothing to fly along: the shot lands at once rather than holding up its weapon for good.
        Logger::LogError(fmt::format("ConfigProjectile row \"{}\" gives its path no point", row.ID));
        Arrive(targetCell, std::move(callback), isAutoRemove);
        return;
    }
    platform::PathType type =
        CurveControlPoints::ReadPathType("ConfigProjectile", row.ID, MyString::ToText(row.PathType));
    // The first and last points are read only after this step, which may change the list.
    CurveControlPoints::ArrangeForPathType(points, type);

    transform()->SetPosition(points.front());
    Util::SetLayerWithTwoPosition(gameObject(), points.front(), points.back(),
                                  Owner ? Owner->GetWeaponCell() : nullptr, targetCell);
    Vector3 pos = transform()->position();
    VFXManager::Instance().PlayVFXAtPosOneShot(MyString::ToText(row.StartMoveVFX), pos, rotation);
    PlayAt(row.StartMoveSFX, pos);
    Trail = VFXManager::Instance().PlayVFXFollowTargetLoop(MyString::ToText(row.TrailVFX), gameObject());

    // One number with two meanings: the row's IsVelocityBase flag, passed on below, tells whether
    // it is a speed or a duration.
    float durationOrSpeed = row.VelocityOrDuration ? row.VelocityOrDuration->GetValue() : 0;
    CurveControlPoints::FlyPath(transform(), std::move(points), type, MyInt::ToInt(row.PathResolution), durationOrSpeed,
                                MyBool::ToBool(row.IsVelocityBase), MyString::ToText(row.EaseType))
        .OnComplete([this, targetCell, callback = std::move(callback), isAutoRemove]() mutable {
            // Uses the raw this pointer, so the flight must not outlive the shot's stay on the
            // battlefield; OnDespawned sees to that.
            Arrive(targetCell, std::move(callback), isAutoRemove);
        });
}

void Projectile::Arrive(HexCell* targetCell, std::function<void()> callback, bool isAutoRemove) {
    if (ConfigLine && ConfigLine->ImpactSFX) {
        Unit* hit = targetCell ? targetCell->GetUnit() : nullptr;
        if (hit)
            ConfigLine->ImpactSFX->Play(hit->gameObject());
        else
            ConfigLine->ImpactSFX->Play(transform()->position());
    }
    // The callback goes down one branch only, which is why it runs once: the death weapon takes it
    // over as its completion, or it is called here.
    if (ConfigLine && !MyString::ToText(ConfigLine->DeathWeapon).empty())
        TriggerDeathWeapon(targetCell, std::move(callback));
    else if (callback)
        callback();
    // Comes last because the death weapon may launch from this shot's position. It does not wait
    // for that weapon to complete, so the callback can run after the shot is gone.
    Kill(isAutoRemove);
}

void Projectile::TriggerDeathWeapon(HexCell* triggerCell, std::function<void()> completion) {
    std::string id = ConfigLine ? MyString::ToText(ConfigLine->DeathWeapon) : std::string();
    // Checked again although Arrive has done so, since this method is public and must complete its
    // caller without a death weapon too.
    if (id.empty()) {
        if (completion) completion();
        return;
    }
    Vector3 pos = CarrierWeapon::LaunchPos(Owner, MyBool::ToBool(ConfigLine->IsDeathWeaponInheritLauncherPos),
                                           transform()->position());
    CarrierWeapon::Fire(id, Owner, triggerCell, triggerCell, pos, std::move(completion));
}

void Projectile::Kill(bool isRemove) {
    if (ConfigLine) {
        Vector3 pos = transform()->position();
        VFXManager::Instance().PlayVFXAtPosOneShot(MyString::ToText(ConfigLine->DeathVFX), pos);
        PlayAt(ConfigLine->DeathSFX, pos);
    }
    if (Trail) {
        VFXManager::Instance().RemoveLoopVFX(Trail, false);
        // Cleared so that a second Kill does not remove the same trail twice.
        Trail = nullptr;
    }
    // Must stay the last step: the shot goes back to its pool here and may be reused.
    if (isRemove) UnitManager::Instance().RemoveProjectile(this);
}

void Projectile::OnDespawned() {
    // Stops the flight before the object is pooled; otherwise the old tween would go on moving it
    // and call Arrive on a shot already reused.
    platform::Tween::Kill(transform());
    BaseGO<Projectile>::OnDespawned();
}

/*
 * Flies a configured craft along a path and fires its weapons on timers that start with the
 * flight. Init must come first, since it loads the row and the owner, card, unit and efficiency
 * that StartMove and FireWeapon use later. The caller's callback is tied to the weapons, not to
 * the landing: it runs when enough of them have reported completion, or straight after launch if
 * the row lists none. The end of the path leads to Kill, which plays the death effects and, if
 * asked, hands the craft back to UnitManager.
 */
#include "units/AirDrop.h"

#include <utility>
#include <vector>

#include "platform/text/Format.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/FOWAutoClear.h"
#include "battlefield/FOWObject.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/CustomPos.h"
#include "data/HDRColor.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/cells/SFXPlayer.h"
#include "data/StringFloatPair.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "presentation/VFXManager.h"
#include "units/CurveControlPoints.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

using platform::Vector3;

void AirDrop::Init(const std::string& id, HexCell* castCell, Player* owner, Unit* unit, Card* card,
                   float efficiency) {
    Efficiency = efficiency;
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigAirDrop>()->GetItem(id);
    Owner = owner;
    CastCard = card;
    CastUnit = unit;
    CastCell = castCell;
    // An unknown id leaves the craft without a row. The fields above are already set, and
    // StartMove then skips the flight and still runs its callback.
    if (!ConfigLine) return;
    const ItemConfigAirDrop& row = *ConfigLine;

    auto* clear = gameObject()->GetOrAddComponent<FOWAutoClear>();
    clear->IsActive = MyBool::ToBool(row.IsHaveViewRadius);
    clear->Radius = MyInt::ToInt(row.ViewRadius);
    // Over a cell the human side cannot see, the craft is drawn in the fog rather than above it.
    Player* human = PlayerManager::Instance().GetMainPlayer();
    // Without a cast cell the craft counts as uncovered and is drawn above the fog.
    bool isCovered = castCell && castCell->IsCoveredByFog(human);
    gameObject()->GetOrAddComponent<FOWObject>()->ForceSetToLayer(isCovered ? CommonValue::Layer_Default
                                                                            : CommonValue::Layer_AfterFOW);

    ResetMaterialColor();
    Vector3 pos = transform()->position();
    VFXManager::Instance().PlayVFXAtPosOneShot(MyString::ToText(row.CreateVFX), pos);
    if (row.CreateSFX) row.CreateSFX->Play(gameObject());
}

// A craft without an owner gets the opponent's colour.
void AirDrop::ResetMaterialColor() {
    if (!ConfigLine) return;
    bool isHuman = Owner && Owner->PlayerOwnership == EPlayerOwnership::Player;
    SetAllMaterialColor(isHuman ? ConfigLine->PlayerMaterialColor : ConfigLine->OpponentMaterialColor);
}

void AirDrop::SetAllMaterialColor(const std::shared_ptr<HDRColor>& hdrColor) {
    if (!hdrColor) return;
    platform::Vector4 value = hdrColor->GetValue();
    for (auto* renderer : gameObject()->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        // A part drawn with several materials keeps the colours of its own materials.
        if (renderer->materialCount() > 1) continue;
        renderer->material()->SetVector("_MainColor", value);
    }
}

// The weapon count starts again from 0 with each move, because OnWeaponCompleted compares it with
// the length of the row's weapon list.
void AirDrop::StartMove(HexCell* targetCell, std::function<void()> callback, bool isAutoRemove) {
    TargetCell = targetCell;
    Callback = std::move(callback);
    WeaponCounter = 0;
    if (!ConfigLine || !targetCell) {
        // Nothing to fly: the effect waiting on the craft goes on.
        auto done = std::move(Callback);
        if (done) done();
        Kill(isAutoRemove);
        return;
    }
    const ItemConfigAirDrop& row = *ConfigLine;
    Vector3 cellPos = targetCell->Position();
    Vector3 start = row.SourcePos ? row.SourcePos->GetValue(cellPos, Vector3::forward(), Owner) : cellPos;
    Vector3 end = row.TargetPos ? row.TargetPos->GetValue(cellPos, Vector3::forward(), Owner) : cellPos;
    // Turns the start half a circle around the cell's vertical axis, so the craft passes from one
    // side to the opposite one and any TargetPos is overridden. With the cell at (0, 0, 0), a
    // start of (2, 5, 0) gives an end of (-2, 5, 0): the height stays.
    if (MyBool::ToBool(row.IsSymmetric)) end = Util::RotateAround(start, cellPos, Vector3::up(), 180);

    std::vector<Vector3> points = CurveControlPoints::GetPathPoints(
        start, end, row.ControlPoints, MyBool::ToBool(row.IsUseSourcePos), MyBool::ToBool(row.IsUseTargetPos));
    platform::PathType type =
        CurveControlPoints::ReadPathType("ConfigAirDrop", row.ID, MyString::ToText(row.PathType));
    if (points.empty()) {
        Logger::LogError(fmt::format("ConfigAirDrop row \"{}\" gives its path no point", row.ID));
        // Keeps the list non-empty, which the front() call below relies on.
        points.push_back(start);
    }
    CurveControlPoints::ArrangeForPathType(points, type);

    // The craft is put at the first point before the effects play, since they take their position
    // from it. This also has to come before the points are moved into FlyPath.
    transform()->SetPosition(points.front());
    Vector3 pos = transform()->position();
    auto& vfx = VFXManager::Instance();
    vfx.PlayVFXAtPosOneShot(MyString::ToText(row.StartMoveVFX), pos);
    if (row.StartMoveSFX) row.StartMoveSFX->Play(gameObject());
    Trail = vfx.PlayVFXFollowTargetLoop(MyString::ToText(row.TrailVFX), gameObject());
    if (row.TrailSFX) row.TrailSFX->Play(gameObject());

    float durationOrSpeed = row.VelocityOrDuration ? row.VelocityOrDuration->GetValue() : 0;
    CurveControlPoints::FlyPath(transform(), std::move(points), type, MyInt::ToInt(row.PathResolution), durationOrSpeed,
                                MyBool::ToBool(row.IsVelocityBase), MyString::ToText(row.EaseType))
        .OnComplete([this, isAutoRemove] { Kill(isAutoRemove); });

    // With no weapon to report back, nothing would call OnWeaponCompleted, so the callback runs
    // now, while the craft is still flying.
    if (row.Weapons.empty()) {
        auto done = std::move(Callback);
        if (done) done();
        return;
    }
    // The pooled craft outlives its flight, so a weapon due after the end still fires from where
    // the craft was left; only a destroyed craft drops it.
    platform::Weak<AirDrop> self(this);
    for (const auto& weapon : row.Weapons) {
        if (!weapon) continue;
        std::string id = MyString::ToText(weapon->Str);
        float delay = MyFloat::ToFloat(weapon->Float);
        // All timers are set together, so a delay counts from launch and not from the previous
        // weapon: delays of 1 and 1.5 fire half a second apart.
        TimerManager::Instance().SetTimer(delay, [self, id] {
            if (AirDrop* craft = self.Get()) craft->FireWeapon(id);
        });
    }
}

// The weapon starts from where the craft is at this moment, so the delay in the row also decides
// the point on the path from which it fires.
void AirDrop::FireWeapon(const std::string& id) {
    auto weapon = Weapon::Get(id, CastUnit, TargetCell, transform()->position(), Owner, CastCard, Efficiency,
                              EWeaponBindType::BindToWeaponSelf, false);
    weapon->BindToAirDrop(this);
    // The one-shot weapon lives until its last callback and is let go a frame later, once its own
    // launch can no longer be on the stack.
    auto keep = std::make_shared<std::shared_ptr<Weapon>>(weapon);
    platform::Weak<AirDrop> self(this);
    // The callback owns keep, and keep owns the weapon, so a weapon that stores its callback would
    // hold itself alive. Moving the pointer out of keep breaks that ring and leaves the last hold
    // to the next-frame timer.
    weapon->TryAttackTargetCell(TargetCell, {}, {}, [self, keep] {
        if (AirDrop* craft = self.Get()) craft->OnWeaponCompleted();
        TimerManager::Instance().SetNextFrameAndForget([held = std::move(*keep)] {});
    });
}

// Runs the callback at the report that brings the count to the list's length: with three entries,
// the first two reports only count and the third one runs it.
void AirDrop::OnWeaponCompleted() {
    ++WeaponCounter;
    if (!ConfigLine || WeaponCounter != static_cast<int>(ConfigLine->Weapons.size())) return;
    // Moved out and cleared before the call, so a callback that starts another move can store a
    // new one without losing it.
    auto done = std::move(Callback);
    Callback = nullptr;
    if (done) done();
}

// With isRemove false the craft plays its death effects and loses its trail but stays where it is,
// and weapons still due can fire from there.
void AirDrop::Kill(bool isRemove) {
    if (ConfigLine) {
        Vector3 pos = transform()->position();
        VFXManager::Instance().PlayVFXAtPosOneShot(MyString::ToText(ConfigLine->DeathVFX), pos);
        if (ConfigLine->DeathSFX) ConfigLine->DeathSFX->Play(gameObject());
    }
    if (Trail) {
        VFXManager::Instance().RemoveLoopVFX(Trail, false);
        // Forgotten after removal, so a second Kill does not remove the same effect again.
        Trail = nullptr;
    }
    // Comes last because the steps above still need the craft's position, object and trail.
    if (isRemove) UnitManager::Instance().RemoveAirDrop(this);
}

// Stops the movement before the craft goes back to its pool, so an old tween does not move it in
// its next use. The trail sound ends here and not in Kill, so it plays on for a craft left in
// place.
void AirDrop::OnDespawned() {
    platform::Tween::Kill(transform());
    if (ConfigLine && ConfigLine->TrailSFX) ConfigLine->TrailSFX->Stop(gameObject());
    BaseGO<AirDrop>::OnDespawned();
}

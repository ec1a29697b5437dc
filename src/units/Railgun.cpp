/*
 * Sets up one streak from a ConfigLaser row and runs its shot. Init has to come before
 * StartCreate: it loads the row and draws the width and Duration that the shot uses. StartCreate
 * places the streak, starts the controller's progress and arms two timers, one for the hit and one
 * for the removal. The route, end effects, impact and hit weapon come from Laser's static
 * functions, so both kinds of beam follow the same rules.
 */
#include "units/Railgun.h"

#include <utility>

#include "platform/text/Format.h"

#include "core/ExtendFunc.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/HDRColor.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/RandomFloat.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "units/Laser.h"
#include "units/RailgunController.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

using platform::Vector3;

// The factor is read from BaseGO<Laser>, not from this class's own base, and multiplied by the
// global scale: 0.5 and 2 give 1.
float Railgun::TimeScale() const {
    return platform::Time::timeScale() * BaseGO<Laser>::BaseGoTimeScale;
}

void Railgun::Awake() {
    // The member has the same name as its type, so the type needs the leading "::" here.
    RailgunController = gameObject()->GetComponentInChildren<::RailgunController>(true);
}

// Guards the drawing calls only: without a controller, StartCreate still arms its timers and the
// hit still lands.
bool Railgun::HasController() {
    if (RailgunController) return true;
    m_log.Error(fmt::format("Railgun \"{}\" has no railgun controller: nothing is drawn", gameObject()->name()));
    return false;
}

// When the id gives no row, the look and Duration stay as they were, and StartCreate then only
// runs its completion.
void Railgun::Init(const std::string& id, Weapon* owner) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigLaser>()->GetItem(id);
    Owner = owner;
    // A streak put on an object after the pool handed it out still needs a handle for this life.
    if (!Pointer) Pointer = std::make_shared<MonoPointer<Railgun>>(this);
    if (!ConfigLine) return;
    const ItemConfigLaser& row = *ConfigLine;
    SetWidths(Laser::WidthsOf(row));
    SetColor(row.MainColor);
    if (row.EmissionColor) SetEmissionColor(*row.EmissionColor);
    SetSortingLayer(MyInt::ToInt(row.SortingOrder));
    // Drawn once per Init, so the controller's progress and the removal timer use the same length
    // of time.
    Duration = row.Duration ? row.Duration->GetValue() : 0;
}

// Replaces only x of the controller's local scale. Lines below it that scale with size read their
// world x scale as particle size, so this width also sets their spacing, and 0 leaves them without
// particles.
void Railgun::SetWidths(const std::vector<float>& widths) {
    if (!HasController()) return;
    platform::Transform* t = RailgunController->transform();
    Vector3 scale = t->localScale();
    scale.x = widths.empty() ? 0 : ExtendFunc::GetRandom(widths);
    t->SetLocalScale(scale);
}

void Railgun::SetColor(platform::Color color) {
    // The streak's shader reads its own colour; the main colour is what the window draws it in.
    for (platform::Renderer* r : gameObject()->GetComponentsInChildren<platform::Renderer>(true)) {
        r->material()->SetColor("_FinalColor", color);
        r->material()->SetColor(color);
    }
}

// Only the intensity is used here; the colour itself is set by SetColor.
void Railgun::SetEmissionColor(const HDRColor& color) {
    float power = MyFloat::ToFloat(color.Intensity);
    for (platform::Renderer* r : gameObject()->GetComponentsInChildren<platform::Renderer>(true))
        r->material()->SetFloat("_FinalPower", power);
}

void Railgun::SetSortingLayer(int order) {
    for (auto* r : gameObject()->GetComponentsInChildren<platform::ParticleSystemRenderer>(true))
        r->SetSortingOrder(order);
}

// Only the first and last route points count: the streak is one straight line between them. Ends
// at z 0 and z 8 give a length of 8. Without points both ends fall on the target and the length is
// 0.
void Railgun::SetPositions(Vector3 source, Vector3 target) {
    std::vector<Vector3> points = ConfigLine ? Laser::GetPoints(*ConfigLine, Owner, source, target) : std::vector<Vector3>{};
    Vector3 first = points.empty() ? target : points.front();
    Vector3 last = points.empty() ? target : points.back();
    transform()->SetPosition(first);
    if (HasController()) RailgunController->SetLength(Vector3::Distance(first, last));
    // Coinciding ends give no direction to face, so the rotation is kept.
    if (last != first) transform()->LookAt(last);
    TargetPos = last;
}

void Railgun::StartCreate(Vector3 source, Vector3 target, HexCell* targetCell, std::function<void()> completion) {
    if (!ConfigLine) {
        if (completion) completion();
        return;
    }
    const ItemConfigLaser& row = *ConfigLine;
    // Must come first: the code below reads the position and TargetPos it sets, and these may
    // differ from the arguments.
    SetPositions(source, target);
    Vector3 pos = transform()->position();
    Util::SetLayerWithTwoPosition(gameObject(), pos, TargetPos, Owner ? Owner->GetWeaponCell() : nullptr, targetCell);
    Laser::PlayEnds(row, pos, TargetPos);
    if (HasController()) RailgunController->Init(Duration, platform::Ease::Linear);

    float fadeIn = MyFloat::ToFloat(row.FadeInDuration);
    auto& timers = TimerManager::Instance();
    // The callback holds copies and a shared row and never touches the streak, so the hit lands
    // even if the streak is removed early.
    timers.SetTimer(fadeIn, [row = ConfigLine, owner = Owner, pos, end = TargetPos, targetCell,
                             completion = std::move(completion)]() mutable {
        Laser::PlayImpact(*row, targetCell, end);
        Laser::FireHitWeapon(*row, owner, pos, targetCell, targetCell, std::move(completion));
    });
    // Only this life's streak is removed: a streak cleared early may be out again for another shot.
    std::weak_ptr<MonoPointer<Railgun>> life = Pointer;
    // With a fade-in of 0.2 and a Duration of 1, the hit comes at 0.2 and the removal at 1.4
    // seconds.
    timers.SetTimer(fadeIn + Duration + fadeIn, [life] {
        auto handle = life.lock();
        Railgun* railgun = handle ? handle->Target : nullptr;
        if (railgun && railgun->gameObject()->activeInHierarchy()) railgun->Kill(true);
    });
}

// Fires the row's hit weapon at once from the streak's present position, with a source cell chosen
// by the caller; the timed hit passes the target cell as both.
void Railgun::UseHitWeapon(HexCell* sourceCell, HexCell* targetCell, std::function<void()> completion) {
    if (!ConfigLine) {
        if (completion) completion();
        return;
    }
    Laser::FireHitWeapon(*ConfigLine, Owner, transform()->position(), sourceCell, targetCell, std::move(completion));
}

// The tween is stopped before the object is handed back, so it cannot go on driving the lines.
// With isRemove false the streak stays where it is.
void Railgun::Kill(bool isRemove) {
    if (RailgunController) RailgunController->Stop();
    if (isRemove) UnitManager::Instance().RemoveLaser(gameObject());
}

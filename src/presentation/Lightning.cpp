/*
 * Dresses a bolt component with a laser row and runs one shot of it on timers. Init must come
 * first, as it fetches the row and fills the settings; StartCreate then lays the path, triggers
 * the bolts and sets two timers, one for the impact and one for the removal. Path, targeting and
 * hit effects are shared with Laser. Since the object is used again and again, deferred steps
 * remember the m_use they began with and give up once Kill or OnDespawned has raised it.
 */
#include "presentation/Lightning.h"

#include <algorithm>
#include <utility>

#include "core/Factory.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/HDRColor.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/RandomFloat.h"
#include "data/RandomInt.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/Laser.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

using platform::LightningBoltSettings;
using platform::Vector3;

namespace {
// An empty cell reads as 0.
float FloatOf(const std::shared_ptr<MyFloat>& v) {
    return v ? v->Value() : 0.0f;
}
float MinOf(const std::shared_ptr<RandomFloat>& r) {
    return r ? FloatOf(r->Min) : 0.0f;
}
// A range's largest value; a range written the wrong way round has its Min as its only value.
float MaxOf(const std::shared_ptr<RandomFloat>& r) {
    // A range with Min 3 and Max 1 gives 3 here and 3 from MinOf, so the upper bound never falls
    // below the lower.
    return r ? std::max(FloatOf(r->Min), FloatOf(r->Max)) : 0.0f;
}
}  // namespace

void Lightning::Awake() {
    LightningBolt = gameObject()->GetComponent<platform::LightningBoltPath>();
    // This copy is what Init goes back to, because the live settings are overwritten by each row.
    if (LightningBolt) m_templateSettings = LightningBolt->Settings;
    IsFirstCreate = true;
}

void Lightning::Init(const std::string& id, Weapon* owner) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigLaser>()->GetItem(id);
    Owner = owner;
    if (!ConfigLine || !LightningBolt) return;
    const ItemConfigLaser& row = *ConfigLine;
    LightningBolt->Stop();
    LightningBoltSettings& s = LightningBolt->Settings;
    // Starting from the template keeps values of an earlier row from showing through where this
    // row has empty cells.
    s = m_templateSettings;
    s.DrawCamera = platform::Camera::main();
    std::vector<float> widths = Laser::WidthsOf(row);
    if (!widths.empty()) s.TrunkWidthMin = widths[0];
    // One width of 0.2 sets both bounds to 0.2; widths 0.2 and 0.5 set the range 0.2 to 0.5. With
    // none, the maximum drops to the template's minimum.
    s.TrunkWidthMax = widths.size() > 1 ? widths[1] : s.TrunkWidthMin;
    SetColor(row.MainColor);
    if (row.EmissionColor) SetEmissionColor(*row.EmissionColor);
    if (row.LightningJitterAndTurbulence.size() > 0) s.JitterMultiplier = FloatOf(row.LightningJitterAndTurbulence[0]);
    if (row.LightningJitterAndTurbulence.size() > 1) s.Turbulence = FloatOf(row.LightningJitterAndTurbulence[1]);
    s.IntervalMin = MinOf(row.LightningInterval);
    s.IntervalMax = MaxOf(row.LightningInterval);
    // Without this cell the template's counts stay, unlike the intervals and durations, which
    // become 0. A count of 4 to 2 is raised to 4 to 4.
    if (row.LightningCount) {
        s.CountMin = MyInt::ToIntOrZero(row.LightningCount->Min);
        s.CountMax = std::max(s.CountMin, MyInt::ToIntOrZero(row.LightningCount->Max));
    }
    s.DurationMin = MinOf(row.LightningDuration);
    s.DurationMax = MaxOf(row.LightningDuration);
    s.SortOrder = MyInt::ToIntOrZero(row.SortingOrder);
    LightningBolt->SetSortingOrder(s.SortOrder);
    // Values beyond ParamCount are ignored, and a shorter list leaves the remaining parameters as
    // the template has them. Generations is turned into a whole number through Float2Int.
    size_t given = std::min<size_t>(row.LightningParams.size(), LightningBoltSettings::ParamCount);
    for (size_t i = 0; i < given; ++i) {
        float value = FloatOf(row.LightningParams[i]);
        s.Params[i] = i == LightningBoltSettings::Generations ? static_cast<float>(Util::Float2Int(value)) : value;
    }
}

void Lightning::SetColor(platform::Color color) {
    if (LightningBolt) LightningBolt->Settings.TintColor = color;
}

void Lightning::SetEmissionColor(const HDRColor& color) {
    if (LightningBolt) LightningBolt->Settings.GlowTintColor = color.Color;
}

void Lightning::SetPositions(Vector3 source, Vector3 target) {
    if (!ConfigLine) return;
    SetLightningPath(Laser::GetPoints(*ConfigLine, Owner, source, target));
}

void Lightning::SetLightningPath(const std::vector<Vector3>& points) {
    // The old points go back first, so calling this again on a live beam doesn't pile up point
    // objects.
    ReturnPoints();
    for (Vector3 p : points) {
        platform::Transform* t = Factory::Instance().CreateEmpty(p, platform::Quaternion::identity(), transform());
        if (!t) continue;
        t->SetPosition(p);
        m_points.push_back(t);
    }
    // A loop is closed by a second object at the first point: A, B, C becomes A, B, C, A.
    // LastPoint then gives A's position.
    if (!m_points.empty() && ConfigLine && MyBool::IsTrue(ConfigLine->IsLoop)) {
        if (auto* t = Factory::Instance().CreateEmpty(points.front(), platform::Quaternion::identity(), transform())) {
            t->SetPosition(points.front());
            m_points.push_back(t);
        }
    }
    if (LightningBolt) LightningBolt->LightningPath = m_points;
}

void Lightning::ReturnPoints() {
    for (platform::Transform* t : m_points) Factory::Instance().Destroy(t);
    m_points.clear();
    // The component's path holds the same pointers, so it is emptied too and keeps none to objects
    // already handed back.
    if (LightningBolt) LightningBolt->LightningPath.clear();
}

Vector3 Lightning::FirstPoint() const {
    // Without points the beam's own position stands in, so layers, end effects and the impact
    // still have a place.
    return m_points.empty() ? transform()->position() : m_points.front()->position();
}

Vector3 Lightning::LastPoint() const {
    return m_points.empty() ? transform()->position() : m_points.back()->position();
}

void Lightning::StartCreate(Vector3 source, Vector3 target, HexCell* targetCell, std::function<void()> callback) {
    if (!IsFirstCreate || !LightningBolt) {
        DelayStartCreate(source, target, targetCell, std::move(callback));
        return;
    }
    IsFirstCreate = false;
    LightningBoltSettings& s = LightningBolt->Settings;
    // The warm-up triggers the bolts once with zero duration. The real durations are kept aside
    // and put back a frame later, before the proper start reads them to work out the beam's life.
    float keptMin = s.DurationMin, keptMax = s.DurationMax;
    s.DurationMin = s.DurationMax = 0;
    LightningBolt->Trigger();
    int use = m_use;
    TimerManager::Instance().SetNextFrameAndForget(
        [this, use, keptMin, keptMax, source, target, targetCell, callback = std::move(callback)]() mutable {
            if (use != m_use) return;  // killed before the warm-up ended
            LightningBolt->Settings.DurationMin = keptMin;
            LightningBolt->Settings.DurationMax = keptMax;
            DelayStartCreate(source, target, targetCell, std::move(callback));
        });
}

void Lightning::DelayStartCreate(Vector3 source, Vector3 target, HexCell* targetCell, std::function<void()> callback) {
    if (!ConfigLine) {
        if (callback) callback();
        return;
    }
    const ItemConfigLaser& row = *ConfigLine;
    // The path has to be laid first: the layer choice and the end effects below read FirstPoint
    // and LastPoint.
    SetPositions(source, target);
    Util::SetLayerWithTwoPosition(gameObject(), FirstPoint(), LastPoint(), Owner ? Owner->GetWeaponCell() : nullptr,
                                  targetCell);
    Laser::PlayEnds(row, FirstPoint(), LastPoint());

    float seconds = row.Duration ? row.Duration->GetValue() : 0;
    float life = seconds;
    if (LightningBolt) {
        if (seconds > 0)
            LightningBolt->Trigger(seconds);
        else
            LightningBolt->Trigger();
        // A bolt may begin up to one interval late and then live its full duration. With Duration
        // 2, IntervalMax 0.5 and DurationMax 0.3 the beam is removed after 2.8 seconds.
        life += LightningBolt->Settings.IntervalMax + LightningBolt->Settings.DurationMax;
    }
    auto& timers = TimerManager::Instance();
    int use = m_use;
    if (uint32_t h = timers.SetTimer(life, [this, use] {
            if (use == m_use) Kill(true);
        }))
        m_timers.push_back(h);
    // If setting the timer already ran Kill, this use is over and must not schedule an impact.
    if (use != m_use) return;
    uint32_t impact = timers.SetTimer(FloatOf(row.FadeInDuration),
                                      [this, use, targetCell, callback = std::move(callback)]() mutable {
                                          if (use != m_use) return;
                                          Laser::PlayImpact(*ConfigLine, targetCell, LastPoint());
                                          // The target cell is passed as the source too, so the
                                          // hit weapon starts from where the bolt struck.
                                          UseHitWeapon(targetCell, targetCell, std::move(callback));
                                      });
    // A zero handle means there is no timer to stop later. If the impact ran at once and ended
    // this use, its handle must not land in the next use's list.
    if (impact && use == m_use) m_timers.push_back(impact);
}

// Without a row the callback runs straight away, so the caller isn't left waiting.
void Lightning::UseHitWeapon(HexCell* sourceCell, HexCell* targetCell, std::function<void()> callback) {
    if (!ConfigLine) {
        if (callback) callback();
        return;
    }
    Laser::FireHitWeapon(*ConfigLine, Owner, LastPoint(), sourceCell, targetCell, std::move(callback));
}

void Lightning::Kill(bool isRemove) {
    // Timers of this use end with it, so nothing acts on the object once the pool hands it out again.
    ++m_use;
    for (uint32_t h : m_timers) TimerManager::Instance().StopTimer(h);
    m_timers.clear();
    ReturnPoints();
    if (LightningBolt) LightningBolt->Stop();
    // Comes last, after timers and points are let go, because the object is handed over here.
    if (isRemove) UnitManager::Instance().RemoveLaser(gameObject());
}

// Ends timers for a despawn that doesn't come through Kill. After a Kill the list is empty and the
// extra count does no harm, as m_use is compared just for equality.
void Lightning::OnDespawned() {
    ++m_use;
    for (uint32_t h : m_timers) TimerManager::Instance().StopTimer(h);
    m_timers.clear();
    BaseGO<Lightning>::OnDespawned();
}

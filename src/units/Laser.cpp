/*
 * Runs one beam from launch to removal. Init loads the row and styles the line, and StartCreate
 * needs that row to draw anything. StartCreate then sets two tween chains going side by side: the
 * fade-in that ends in Hit, and the stay and fade-out that end in Kill. Both act through m_alpha,
 * which scales the row's colour, and both carry the beam as tween target so that Kill and
 * OnDespawned can cancel them. The static helpers work from the row they are given and keep no
 * state.
 */
#include "units/Laser.h"

#include <algorithm>
#include <utility>

#include "platform/text/Format.h"

#include "battlefield/HexCell.h"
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
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "presentation/VFXManager.h"
#include "units/CarrierWeapon.h"
#include "units/CurveControlPoints.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

using platform::Vector3;

// ---- shared by both beam kinds ----

std::vector<Vector3> Laser::GetPoints(const ItemConfigLaser& row, Weapon* owner, Vector3 source, Vector3 target) {
    std::vector<Vector3> points =
        CurveControlPoints::GetRowPathPoints(row, owner ? owner->GetWeaponMaster() : nullptr, source, target);
    if (points.empty())
        Logger::LogError(fmt::format("ConfigLaser row \"{}\" gives its beam no point: nothing is drawn", row.ID));
    return points;
}

std::vector<float> Laser::WidthsOf(const ItemConfigLaser& row) {
    std::vector<float> widths;
    for (const auto& w : row.Widths) widths.push_back(MyFloat::ToFloat(w));
    return widths;
}

void Laser::PlayEnds(const ItemConfigLaser& row, Vector3 first, Vector3 last) {
    auto& vfx = VFXManager::Instance();
    vfx.PlayVFXAtPosOneShot(MyString::ToText(row.SourcePosVFX), first);
    if (row.SourcePosSFX) row.SourcePosSFX->Play(first);
    vfx.PlayVFXAtPosOneShot(MyString::ToText(row.TargetPosVFX), last);
    if (row.TargetPosSFX) row.TargetPosSFX->Play(last);
}

void Laser::PlayImpact(const ItemConfigLaser& row, HexCell* targetCell, Vector3 pos) {
    if (!row.ImpactSFX) return;
    // The cell is asked at the moment of the hit, so the sound goes to the unit standing there
    // then, not to one that left during the fade-in.
    if (Unit* hit = targetCell ? targetCell->GetUnit() : nullptr)
        row.ImpactSFX->Play(hit->gameObject());
    else
        row.ImpactSFX->Play(pos);
}

void Laser::FireHitWeapon(const ItemConfigLaser& row, Weapon* owner, Vector3 pos, HexCell* sourceCell,
                          HexCell* targetCell, std::function<void()> completion) {
    std::string id = MyString::ToText(row.HitWeapon);
    // The completion must run on this path too, or whoever waits for the shot would wait for good.
    if (id.empty()) {
        if (completion) completion();
        return;
    }
    pos = CarrierWeapon::LaunchPos(owner, MyBool::ToBool(row.IsHitWeaponInheritLauncherPos), pos);
    CarrierWeapon::Fire(id, owner, sourceCell, targetCell, pos, std::move(completion));
}

// ---- the laser ----

void Laser::Awake() {
    LaserLineRenderer = gameObject()->GetComponent<platform::LineRenderer>();
}

bool Laser::HasLine() {
    if (LaserLineRenderer) return true;
    m_log.Error(fmt::format("Laser \"{}\" has no line renderer: nothing is drawn", gameObject()->name()));
    return false;
}

void Laser::Init(const std::string& id, Weapon* owner) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigLaser>()->GetItem(id);
    Owner = owner;
    // A reused beam still holds alpha 0 from its last fade-out, and SetColor below multiplies by
    // it.
    m_alpha = 1;
    if (!ConfigLine) return;
    const ItemConfigLaser& row = *ConfigLine;
    SetWidths(WidthsOf(row));
    SetColor(row.MainColor);
    if (row.EmissionColor) SetEmissionColor(*row.EmissionColor);
    if (!HasLine()) return;
    LaserLineRenderer->SetLoop(MyBool::ToBool(row.IsLoop));
    LaserLineRenderer->SetNumCornerVertices(MyInt::ToInt(row.CornerVertices));
    LaserLineRenderer->SetNumCapVertices(MyInt::ToInt(row.EndCapVertices));
    LaserLineRenderer->SetSortingOrder(MyInt::ToInt(row.SortingOrder));
}

void Laser::SetWidths(const std::vector<float>& widths) {
    if (!HasLine()) return;
    int n = static_cast<int>(widths.size());
    // Widths 1, 4 and 2 give keys 0.25, 1 and 0.5 at times 0, 0.5 and 1, with multiplier 4.
    float largest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    std::vector<platform::Keyframe> keys;
    for (int j = 0; j < n; ++j) {
        // Evenly spread along the beam; a single key holds the whole width.
        float time = n == 1 ? 1 : static_cast<float>(j) / static_cast<float>(n - 1);
        // With all widths 0 the keys become 1 to avoid dividing by zero; the multiplier 0 still
        // keeps the beam without width.
        keys.push_back({time, largest == 0 ? 1 : widths[static_cast<size_t>(j)] / largest});
    }
    platform::AnimationCurve curve;
    curve.SetKeys(std::move(keys));
    LaserLineRenderer->SetWidthCurve(std::move(curve));
    LaserLineRenderer->SetWidthMultiplier(largest);
}

void Laser::SetColor(platform::Color color) {
    if (!HasLine()) return;
    // The fade scales the colour's own alpha: 0.8 at half fade draws at 0.4. SetAlpha therefore
    // starts from the row's main colour each time, so the factors do not pile up, and a colour set
    // by another caller lasts only until the next fade step.
    color.a *= m_alpha;
    LaserLineRenderer->material()->SetColor(color);
}

void Laser::SetEmissionColor(const HDRColor& color) {
    if (HasLine()) LaserLineRenderer->material()->SetVector("_EmissionColor", color.GetValue());
}

void Laser::SetAlpha(float alpha) {
    m_alpha = alpha;
    if (ConfigLine) SetColor(ConfigLine->MainColor);
}

void Laser::SetPositions(Vector3 source, Vector3 target) {
    if (!ConfigLine || !HasLine()) return;
    LaserLineRenderer->SetPositions(GetPoints(*ConfigLine, Owner, source, target));
}

void Laser::StartCreate(Vector3 source, Vector3 target, HexCell* targetCell, std::function<void()> completion) {
    if (!ConfigLine) {
        if (completion) completion();
        return;
    }
    const ItemConfigLaser& row = *ConfigLine;
    SetPositions(source, target);
    // Without a line both ends fall back to the target, so effects, layer and hit still have a
    // place.
    Vector3 first = target, last = target;
    if (LaserLineRenderer && LaserLineRenderer->positionCount() > 0) {
        first = LaserLineRenderer->GetPosition(0);
        last = LaserLineRenderer->GetPosition(LaserLineRenderer->positionCount() - 1);
    }
    Util::SetLayerWithTwoPosition(gameObject(), first, last, Owner ? Owner->GetWeaponCell() : nullptr, targetCell);
    PlayEnds(row, first, last);

    float fadeIn = MyFloat::ToFloat(row.FadeInDuration);
    if (fadeIn > 0) {
        SetAlpha(0);
        platform::Tween::To([this] { return m_alpha; }, [this](float a) { SetAlpha(a); }, 1.0f, fadeIn)
            .SetEase(platform::Ease::Linear)
            .SetTarget(this)
            .OnComplete([this, targetCell, last, completion = std::move(completion)]() mutable {
                Hit(targetCell, last, std::move(completion));
            });
    } else {
        SetAlpha(1);
        // Without a fade-in the hit happens inside this call, so the completion can run before
        // StartCreate returns.
        Hit(targetCell, last, std::move(completion));
    }

    float stay = row.Duration ? row.Duration->GetValue() : 0;
    float fadeOut = MyFloat::ToFloat(row.FadeOutDuration);
    // The stay counts from creation and includes the fade-in: with fade-in 0.2, duration 1 and
    // fade-out 0.3 the hit comes at 0.2 and the removal at 1.3. The callbacks hold a bare pointer
    // to the beam, which is why the delayed call needs the tween target as well.
    platform::Tween::DelayedCall(stay, [this, fadeOut] {
        platform::Tween::To([this] { return m_alpha; }, [this](float a) { SetAlpha(a); }, 0.0f, fadeOut)
            .SetEase(platform::Ease::Linear)
            .SetTarget(this)
            .OnComplete([this] { Kill(true); });
    }).SetTarget(this);
}

// Relies on the ConfigLine check in StartCreate, its only caller. The target cell also serves as
// the source, so the hit weapon fires from where the beam struck.
void Laser::Hit(HexCell* targetCell, Vector3 last, std::function<void()> completion) {
    PlayImpact(*ConfigLine, targetCell, last);
    UseHitWeapon(targetCell, targetCell, std::move(completion));
}

void Laser::UseHitWeapon(HexCell* sourceCell, HexCell* targetCell, std::function<void()> completion) {
    if (!ConfigLine) {
        if (completion) completion();
        return;
    }
    Vector3 pos = transform()->position();
    if (LaserLineRenderer && LaserLineRenderer->positionCount() > 0)
        pos = LaserLineRenderer->GetPosition(LaserLineRenderer->positionCount() - 1);
    FireHitWeapon(*ConfigLine, Owner, pos, sourceCell, targetCell, std::move(completion));
}

void Laser::Kill(bool isRemove) {
    // Tweens go first, so no fade step or hit reaches an object already handed back. Without
    // isRemove the beam stays in place, frozen at its present alpha.
    platform::Tween::Kill(this);
    if (isRemove) UnitManager::Instance().RemoveLaser(gameObject());
}

void Laser::OnDespawned() {
    // A beam cleared early stops fading and never hits.
    platform::Tween::Kill(this);
    BaseGO<Laser>::OnDespawned();
}

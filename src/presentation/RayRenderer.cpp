/*
 * Shows one shot as a set of Bezier rays that light up, stay and go dark. Init reads the config
 * row, then StartCreate lays out the path and sets up the tweens that lead to Impact and, at the
 * end, to Kill. m_isLaidOut tells whether there is anything to draw. The beam's tweens all carry
 * this object as their target, so that Kill and OnDespawned can cancel whatever is pending before
 * the object is used again.
 */
#include "presentation/RayRenderer.h"

#include <utility>

#include "platform/text/Format.h"

#include "battlefield/HexCell.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/vfx/BezierRayMesh.h"
#include "units/Laser.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

using platform::BezierRayMesh;
using platform::Color;
using platform::Vector3;

namespace {
// An empty cell reads as 0.
float FloatOf(const std::shared_ptr<MyFloat>& v) {
    return v ? v->Value() : 0.0f;
}
// Stands for a ray gone dark: fades start from it, end in it, and fall back on it when a colour is
// lacking.
constexpr Color Black{0, 0, 0, 1};
constexpr float CoincidentLift = 0.05f;

float Drawn(const std::shared_ptr<RandomFloat>& value) {
    return value ? value->GetValue() : 0.0f;
}
}  // namespace

// ---- shared with the links' beams ----

bool RayRenderer::LayOut(BezierRayMesh& ray, std::vector<Vector3> path) {
    // Fits the path to four control points. Two points a and b become a, a, b, b, a straight ray;
    // of four or more the first four count. With 0, 1 or 3 points the ray is left as it was and
    // the result is false.
    const Vector3 lift{0, CoincidentLift, 0};
    if (path.size() == 2) {
        // Equal ends would give a ray without length, so the start is raised by 0.05.
        if (path[0] == path[1]) path[0] += lift;
        ray.SetPoints(path[0], path[0], path[1], path[1]);
    } else if (path.size() >= 4) {
        if (path[0] == path[3]) {
            // The second point rises with the first, which keeps the direction in which the curve
            // sets out.
            path[0] += lift;
            path[1] += lift;
        }
        ray.SetPoints(path[0], path[1], path[2], path[3]);
    } else {
        return false;
    }
    ray.Rebuild();
    return true;
}

void RayRenderer::CopyRayMaterials(BezierRayMesh& ray) {
    // With materials of its own a beam can change tint and amplitude without touching others that
    // use the same ones.
    for (auto& r : ray.Rays) r.CopyMaterial();
}

// Colours go to rays by index. A ray beyond the end of "from" starts at its present tint, and one
// beyond the end of "to" goes to Black: with two rays and one target colour, the second goes dark.
// With no rays at all, onLast is called at once.
void RayRenderer::FadeRays(BezierRayMesh& ray, const void* owner, const std::vector<Color>& from,
                           const std::vector<Color>& to, float duration, std::function<void()> onLast) {
    size_t count = ray.Rays.size();
    if (count == 0) {
        if (onLast) onLast();
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        platform::Material* material = ray.Rays[i].material();
        if (!material) continue;
        if (i < from.size()) material->SetColor(BezierRayMesh::TintColorProperty, from[i]);
        // Both closures hold the bare material pointer, so the owner's tweens must be killed
        // before the rays go away.
        auto tween = platform::Tween::To([material] { return material->GetColor(BezierRayMesh::TintColorProperty); },
                                         [material](Color c) { material->SetColor(BezierRayMesh::TintColorProperty, c); },
                                         i < to.size() ? to[i] : Black, duration)
                         .SetEase(platform::Ease::Linear)
                         .SetTarget(owner);
        // Tied to the last ray alone, so that it does not run once per ray.
        if (i + 1 == count && onLast) tween.OnComplete(std::move(onLast));
    }
}

// ---- the ray beam ----

void RayRenderer::Awake() {
    Ray = gameObject()->GetComponent<BezierRayMesh>();
    if (Ray) CopyRayMaterials(*Ray);
}

void RayRenderer::Init(const std::string& id, Weapon* owner) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigLaser>()->GetItem(id);
    Owner = owner;
    // A pooled object may still carry the layout of its previous use.
    m_isLaidOut = false;
    if (!ConfigLine || !Ray) return;
    const ItemConfigLaser& row = *ConfigLine;
    std::vector<float> widths = Laser::WidthsOf(row);
    // No widths give 1, a single one is fixed, and two form a range: 2 and 5 draw a value between
    // them for each ray, while 5 and 2 are no range and give 5.
    float low = widths.size() > 0 ? widths[0] : 1, high = widths.size() > 1 ? widths[1] : low;
    for (auto& r : Ray->Rays) {
        r.WidthAmplitude = low < high ? platform::Random::Range(low, high) : low;
        r.TextureScrollSpeed = Drawn(row.RayTextureScrollSpeed);
        r.DistortionSpeed = Drawn(row.RayDistortionSpeed);
        if (platform::Material* m = r.material()) m->SetFloat(BezierRayMesh::AmplitudeProperty, Drawn(row.RayAmplify));
        if (r.Renderer) r.Renderer->SetSortingOrder(MyInt::ToIntOrZero(row.SortingOrder));
    }
    SetColor(row.MainColor);
}

// The colour is kept as well as applied, since Colors takes it as the full tint.
void RayRenderer::SetColor(Color color) {
    m_color = color;
    if (!Ray) return;
    for (auto& r : Ray->Rays)
        if (platform::Material* m = r.material()) m->SetColor(BezierRayMesh::TintColorProperty, color);
}

// Gives one entry per ray, as FadeRays matches by index. A share of 0 is Black, 1 the full colour,
// 0.5 halfway.
std::vector<Color> RayRenderer::Colors(float share) const {
    std::vector<Color> colors;
    if (!Ray) return colors;
    for (size_t i = 0; i < Ray->Rays.size(); ++i) colors.push_back(Color::Lerp(Black, m_color, share));
    return colors;
}

void RayRenderer::SetPositions(Vector3 source, Vector3 target) {
    // Cleared first, so that an early return cannot leave an older layout counting as the present
    // one.
    m_isLaidOut = false;
    if (!ConfigLine || !Ray) return;
    std::vector<Vector3> path = Laser::GetPoints(*ConfigLine, Owner, source, target);
    if (path.empty()) return;  // said by GetPoints
    m_isLaidOut = LayOut(*Ray, path);
    if (!m_isLaidOut)
        Logger::LogError(fmt::format("ConfigLaser row \"{}\": a ray needs a path of 2 or at least 4 points, not {}; "
                                     "nothing is drawn",
                                     ConfigLine->ID, path.size()));
}

// Needs Init first. The callback goes on to the hit through Impact, or is called right here when
// there is nothing to draw.
void RayRenderer::StartCreate(Vector3 source, Vector3 target, HexCell* targetCell, std::function<void()> callback) {
    if (ConfigLine && Ray) SetPositions(source, target);
    if (!m_isLaidOut) {
        // Nothing to draw: the creator still hears of its shot, and the object goes back at once.
        if (Ray)
            for (auto& r : Ray->Rays)
                if (r.Renderer) r.Renderer->SetEnabled(false);
        if (callback) callback();
        Kill(true);
        return;
    }
    for (auto& r : Ray->Rays)
        if (r.Renderer) r.Renderer->SetEnabled(true);
    const ItemConfigLaser& row = *ConfigLine;
    // Read back from the ray instead of using source and target, because GetPoints and LayOut may
    // have set the ends elsewhere.
    Vector3 first = Ray->StartPoint()->position(), last = Ray->EndPoint()->position();
    Util::SetLayerWithTwoPosition(gameObject(), first, last, Owner ? Owner->GetWeaponCell() : nullptr, targetCell);
    Laser::PlayEnds(row, first, last);

    float fadeIn = FloatOf(row.FadeInDuration);
    float stay = row.Duration ? row.Duration->GetValue() : 0;
    float fadeOut = FloatOf(row.FadeOutDuration);
    if (fadeIn > 0)
        FadeRays(*Ray, this, Colors(0), Colors(1), fadeIn,
                 [this, targetCell, callback = std::move(callback)]() mutable { Impact(targetCell, std::move(callback)); });
    // The fade-out is set up before an at-once impact, whose callback may already kill the beam.
    for (size_t i = 0; i < Ray->Rays.size(); ++i) {
        platform::Material* material = Ray->Rays[i].material();
        if (!material) continue;
        // The delay counts from the shot, not from the end of the fade-in: with a stay of 1 and a
        // fade-out of 0.3, the beam starts to darken at 1 second and is handed back at 1.3.
        auto tween = platform::Tween::To([material] { return material->GetColor(BezierRayMesh::TintColorProperty); },
                                         [material](Color c) { material->SetColor(BezierRayMesh::TintColorProperty, c); },
                                         Black, fadeOut)
                         .SetDelay(stay)
                         .SetEase(platform::Ease::Linear)
                         .SetTarget(this);
        // One ray speaks for all, so that the object is returned once.
        if (i + 1 == Ray->Rays.size()) tween.OnComplete([this] { Kill(true); });
    }
    // The counterpart of the fade-in branch above: the hit comes either at the end of the fade-in
    // or right now, and the callback is moved in just one of the two cases.
    if (fadeIn <= 0) Impact(targetCell, std::move(callback));
}

// Uses ConfigLine and Ray unchecked: StartCreate gets here only with a laid-out ray, which needs
// both.
void RayRenderer::Impact(HexCell* targetCell, std::function<void()> callback) {
    Laser::PlayImpact(*ConfigLine, targetCell, Ray->EndPoint()->position());
    // The hit weapon sets out from where the beam ends, so the target cell is its source cell too.
    UseHitWeapon(targetCell, targetCell, std::move(callback));
}

void RayRenderer::UseHitWeapon(HexCell* sourceCell, HexCell* targetCell, std::function<void()> callback) {
    // No hit weapon can be fired without the row or the ray, but whoever waits for the callback
    // still hears of it.
    if (!ConfigLine || !Ray) {
        if (callback) callback();
        return;
    }
    Laser::FireHitWeapon(*ConfigLine, Owner, Ray->EndPoint()->position(), sourceCell, targetCell, std::move(callback));
}

// With isRemove false the tweens stop, the rays stay as they are at that moment and the object is
// not handed back.
void RayRenderer::Kill(bool isRemove) {
    // What was still to come belongs to this use only: a pooled object must not fade or hit again.
    platform::Tween::Kill(this);
    if (isRemove) UnitManager::Instance().RemoveLaser(gameObject());
}

// Also covers a return to the pool that did not come through Kill; the tweens go before the base
// class does its part.
void RayRenderer::OnDespawned() {
    platform::Tween::Kill(this);
    BaseGO<RayRenderer>::OnDespawned();
}

/*
 * Draws a ray between a source unit and a unit, cell or point, and runs the link row's effect
 * groups when the link is established and when it is destroyed. Init loads the row and must
 * precede Create, which fixes the kind of target, lays the path and starts the fade-in; Update
 * then lays the path anew while IsOK holds. Destroy runs the closing groups before Kill, whereas
 * Remove skips them and may fade out. Fades and effects finish later, so their callbacks compare
 * m_use, which Kill raises, before touching the link.
 */
#include "presentation/LinkRayRenderer.h"

#include <utility>

#include "platform/text/Format.h"

#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/cells/EffectArray.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/PresentationTables.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/vfx/BezierRayMesh.h"
#include "presentation/RayRenderer.h"
#include "presentation/VFXManager.h"
#include "units/CurveControlPoints.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

using platform::BezierRayMesh;
using platform::Color;
using platform::Vector3;

namespace {
// An empty cell reads as 0.
float FloatOf(const std::shared_ptr<MyFloat>& v) {
    return v ? v->Value() : 0.0f;
}
constexpr Color Black{0, 0, 0, 1};

float Drawn(const std::shared_ptr<RandomFloat>& value) {
    return value ? value->GetValue() : 0.0f;
}

// The stored position is updated even when the effect object is gone, so the record stays right
// without it.
void MoveLoop(LoopVFX* loop, Vector3 pos) {
    if (!loop) return;
    loop->Position = pos;
    if (auto* effect = loop->Effect.Get()) effect->transform()->SetPosition(pos);
}
}  // namespace

// ---- ends ----

Vector3 LinkRayRenderer::SourcePos() const {
    return Source ? Source->transform()->position() : Vector3::zero();
}

// Null when the target is of another kind as well as when the unit itself is null, so callers need
// one test.
Unit* LinkRayRenderer::TargetAsUnit() const {
    const auto* unit = std::get_if<Unit*>(&LinkTarget);
    return unit ? *unit : nullptr;
}

HexCell* LinkRayRenderer::TargetAsCell() const {
    const auto* cell = std::get_if<HexCell*>(&LinkTarget);
    return cell ? *cell : nullptr;
}

Vector3 LinkRayRenderer::TargetAsPos() const {
    const auto* pos = std::get_if<Vector3>(&LinkTarget);
    return pos ? *pos : Vector3::zero();
}

// A missing unit or cell gives the origin rather than failing, as SourcePos does for a missing
// source.
Vector3 LinkRayRenderer::TargetPos() const {
    switch (LinkType) {
        case ELinkType::U2U:
            return TargetAsUnit() ? TargetAsUnit()->transform()->position() : Vector3::zero();
        case ELinkType::U2C:
            return TargetAsCell() ? TargetAsCell()->transform()->position() : Vector3::zero();
        case ELinkType::U2P:
            break;
    }
    return TargetAsPos();
}

// For a unit this is the cell it stands on now, not the one it had when the link was made. A point
// target has no cell and gives null.
HexCell* LinkRayRenderer::TargetCell() const {
    if (Unit* unit = TargetAsUnit()) return unit->Cell;
    return TargetAsCell();
}

// ---- set-up ----

void LinkRayRenderer::Awake() {
    Ray = gameObject()->GetComponent<BezierRayMesh>();
    // The materials are copied before Init and SetColor write amplitude and colour into them.
    if (Ray) RayRenderer::CopyRayMaterials(*Ray);
    IsOK = IsDestroyNow = false;
}

void LinkRayRenderer::Init(const std::string& id, Unit* owner, Player* master) {
    transform()->SetPosition(Vector3::zero());
    ID = id;
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigLink>()->GetItem(id);
    Owner = owner;
    Master = master;
    // Stays false until StartCreate, so Update and Destroy leave a link alone that is set up but
    // not yet created.
    IsOK = false;
    IsDestroyNow = false;
    if (!ConfigLine || !Ray) return;
    const ItemConfigLink& row = *ConfigLine;
    // The values are asked for again for each ray, so a range in the row can give the rays of one
    // link different widths and speeds.
    for (auto& r : Ray->Rays) {
        r.WidthAmplitude = Drawn(row.Width);
        r.TextureScrollSpeed = Drawn(row.RayTextureScrollSpeed);
        r.DistortionSpeed = Drawn(row.RayDistortionSpeed);
        if (platform::Material* m = r.material()) m->SetFloat(BezierRayMesh::AmplitudeProperty, Drawn(row.RayAmplify));
        if (r.Renderer) r.Renderer->SetSortingOrder(MyInt::ToIntOrZero(row.SortingOrder));
    }
    SetColor(row.MainColor);
}

void LinkRayRenderer::SetColor(Color color) {
    if (!Ray) return;
    for (auto& r : Ray->Rays)
        if (platform::Material* m = r.material()) m->SetColor(BezierRayMesh::TintColorProperty, color);
}

void LinkRayRenderer::Create(Unit* source, Target target, std::function<void()> callback) {
    Source = source;
    if (std::holds_alternative<Unit*>(target)) {
        LinkType = ELinkType::U2U;
        LinkTarget = std::move(target);
    } else if (std::holds_alternative<HexCell*>(target)) {
        LinkType = ELinkType::U2C;
        LinkTarget = std::move(target);
    } else {
        // An empty target ends up here as well and counts as the point zero.
        Vector3 point = std::holds_alternative<Vector3>(target) ? std::get<Vector3>(target) : Vector3::zero();
        // The point is then an offset in the source's own frame. With the source at (10, 0, 0) and
        // unrotated, (2, 0, 0) becomes (12, 0, 0); after a half turn about the vertical axis it
        // becomes (8, 0, 0).
        if (ConfigLine && MyBool::IsTrue(ConfigLine->IsSetCenterOfPositionToSourceUnit) && source)
            point = SourcePos() + source->transform()->rotation() * point;
        LinkType = ELinkType::U2P;
        LinkTarget = point;
        // Both starting positions are kept so that Update can shift the point by as much as the
        // source has moved since.
        OriginalSourcePosition = SourcePos();
        OriginalTargetPosition = point;
    }
    // One control point gives no curve: such a row draws nothing, though the link lives and runs its groups.
    bool isDrawn = !ConfigLine || ConfigLine->ControlPoints.size() != 1;
    if (!isDrawn)
        Logger::LogError(fmt::format("ConfigLink row \"{}\" has one control point: a link needs none or at least two; "
                                     "nothing is drawn",
                                     ID));
    // Switches the renderers on as well as off, because a reused object may have been hidden by an
    // earlier row.
    if (Ray)
        for (auto& r : Ray->Rays)
            if (r.Renderer) r.Renderer->SetEnabled(isDrawn);
    // Has to come before StartCreate, which reads the ray's start and end points for the layer and
    // the end effects.
    SetPositions();
    StartCreate(std::move(callback));
}

void LinkRayRenderer::SetPositions() {
    Path.clear();
    if (!ConfigLine || !Ray) return;
    const ItemConfigLink& row = *ConfigLine;
    Path = CurveControlPoints::GetPathPoints(SourcePos(), TargetPos(), row.ControlPoints, true, true);
    if (!RayRenderer::LayOut(*Ray, Path)) {
        // Without a curve the end points still follow the ends, for the loops that sit there.
        Ray->SetPoints(Path.front(), Path.front(), Path.back(), Path.back());
    }
}

// ---- life ----

void LinkRayRenderer::StartCreate(std::function<void()> callback) {
    // With nothing to show, the creator is answered at once and IsOK stays false, so Update never
    // works on this link.
    if (!ConfigLine || !Ray) {
        if (callback) callback();
        return;
    }
    const ItemConfigLink& row = *ConfigLine;
    platform::GameObject* go = gameObject();
    // A link shown above the fog keeps its foreground or normal standing: Layer_Fore goes to
    // Layer_AfterFOWFore, any other layer to Layer_AfterFOW. Otherwise the layer follows from the
    // two ends and their cells.
    if (MyBool::IsTrue(row.IsLinkAboveFOW))
        go->SetLayerRecursively(go->layer() == CommonValue::Layer_Fore ? CommonValue::Layer_AfterFOWFore
                                                                        : CommonValue::Layer_AfterFOW);
    else
        Util::SetLayerWithTwoPosition(go, Ray->StartPoint()->position(), Ray->EndPoint()->position(),
                                      Source ? Source->Cell : nullptr, TargetCell());
    PlayEnds();
    // Set before the fade-in, so the ray follows its ends during the fade and Destroy is accepted
    // meanwhile.
    IsOK = true;
    float fadeIn = FloatOf(row.FadeInDuration);
    if (fadeIn > 0) {
        // The fade needs one start and one end colour for each ray, hence lists as long as Rays.
        std::vector<Color> from(Ray->Rays.size(), Black), to(Ray->Rays.size(), row.MainColor);
        int use = m_use;
        // Shared between the fade and a removal that comes first: the creator hears back once.
        auto pending = std::make_shared<std::function<void()>>(std::move(callback));
        RayRenderer::FadeRays(*Ray, this, from, to, fadeIn, [this, use, pending] {
            if (use != m_use) return;
            m_pendingEstablish.reset();
            // The function is taken out and emptied before it runs, so a Kill set off by the
            // groups finds nothing left to call.
            auto call = std::move(*pending);
            *pending = nullptr;
            Established(std::move(call));
        });
        // If the fade has already ended by now, this points to an emptied function, which is why
        // Kill tests the function and not just the pointer.
        m_pendingEstablish = pending;
    } else {
        Established(std::move(callback));
    }
}

// Needs the row and the ray, which StartCreate has checked. The loop effects are kept in fields
// because Update moves them; the loop sounds play on the ray's end objects, the same ones StopEnds
// passes to stop them.
void LinkRayRenderer::PlayEnds() {
    const ItemConfigLink& row = *ConfigLine;
    Vector3 start = Ray->StartPoint()->position(), end = Ray->EndPoint()->position();
    auto& vfx = VFXManager::Instance();
    vfx.PlayVFXAtPosOneShot(MyString::ToText(row.SourceOneShotVFX), start);
    if (row.SourceOneShotSFX) row.SourceOneShotSFX->Play(start);
    vfx.PlayVFXAtPosOneShot(MyString::ToText(row.TargetOneShotVFX), end);
    if (row.TargetOneShotSFX) row.TargetOneShotSFX->Play(end);
    if (std::string id = MyString::ToText(row.SourceLoopVFX); !id.empty()) SourceLoopVFX = vfx.PlayVFXAtPosLoop(id, start);
    if (std::string id = MyString::ToText(row.TargetLoopVFX); !id.empty()) TargetLoopVFX = vfx.PlayVFXAtPosLoop(id, end);
    if (row.SourceLoopSFX) row.SourceLoopSFX->Play(Ray->StartPoint()->gameObject());
    if (row.TargetLoopSFX) row.TargetLoopSFX->Play(Ray->EndPoint()->gameObject());
}

void LinkRayRenderer::StopEnds() {
    auto& vfx = VFXManager::Instance();
    if (SourceLoopVFX) vfx.RemoveLoopVFX(SourceLoopVFX, true);
    if (TargetLoopVFX) vfx.RemoveLoopVFX(TargetLoopVFX, true);
    // Cleared so that a second stop, or a MoveLoop after it, doesn't reach effects already
    // removed.
    SourceLoopVFX = TargetLoopVFX = nullptr;
    if (ConfigLine && Ray) {
        if (ConfigLine->SourceLoopSFX) ConfigLine->SourceLoopSFX->Stop(Ray->StartPoint()->gameObject());
        if (ConfigLine->TargetLoopSFX) ConfigLine->TargetLoopSFX->Stop(Ray->EndPoint()->gameObject());
    }
}

void LinkRayRenderer::Established(std::function<void()> callback) {
    if (!ConfigLine) {
        if (callback) callback();
        return;
    }
    const ItemConfigLink& r = *ConfigLine;
    // The order matters: RunGroups casts the index straight to Group, so cells and names must
    // stand in the order of its values. The cells are pointers into the row, which ConfigLine
    // keeps alive.
    GroupCells cells{{&r.MasterEstablishedSFE, &r.OwnerEstablishedSFE, &r.SourceEstablishedSFE, &r.TargetEstablishedSFE},
                     {"MasterEstablishedSFE", "OwnerEstablishedSFE", "SourceEstablishedSFE", "TargetEstablishedSFE"}};
    RunGroups(cells, 0, std::move(callback));
}

void LinkRayRenderer::WillDestroy(std::function<void()> callback) {
    if (!ConfigLine) {
        if (callback) callback();
        return;
    }
    const ItemConfigLink& r = *ConfigLine;
    GroupCells cells{{&r.MasterWillDestroySFE, &r.OwnerWillDestroySFE, &r.SourceWillDestroySFE, &r.TargetWillDestroySFE},
                     {"MasterWillDestroySFE", "OwnerWillDestroySFE", "SourceWillDestroySFE", "TargetWillDestroySFE"}};
    // The callback comes after the last group has finished, which lets Destroy hold back the
    // removal until then.
    RunGroups(cells, 0, std::move(callback));
}

// Decides whether a group has anything to run. An empty cell is skipped silently; three effects
// with two filters are logged and skipped, since effects, selectors and filters are matched by
// index. The master's group needs no living unit, the others do, and the target's group also needs
// a unit-to-unit link.
bool LinkRayRenderer::IsGroupRunning(Group group, const std::shared_ptr<EffectArray>& cell, const char* column) const {
    if (!cell || cell->Effects.empty()) return false;
    if (cell->Selectors.size() != cell->Effects.size() || cell->Filters.size() != cell->Effects.size()) {
        Logger::LogError(fmt::format("ConfigLink row \"{}\": {} lists effects without their selector and filter; "
                                     "the group is skipped",
                                     ID, column));
        return false;
    }
    switch (group) {
        case Group::Master:
            return true;
        case Group::Owner:
            return Owner && !Owner->IsDead();
        case Group::SourceUnit:
            return Source && !Source->IsDead();
        case Group::TargetUnit:
            return LinkType == ELinkType::U2U && TargetAsUnit() && !TargetAsUnit()->IsDead();
    }
    return false;
}

void LinkRayRenderer::RunGroups(const GroupCells& cells, int group, std::function<void()> callback) {
    // A link removed while its groups wait runs no further group: its ends are gone.
    if (group >= 4 || !ConfigLine) {
        if (callback) callback();
        return;
    }
    auto kind = static_cast<Group>(group);
    const std::shared_ptr<EffectArray>& cell = *cells.Cells[group];
    // Tested when the group's turn comes and not up front, so a unit that died through an earlier
    // group's effects no longer runs its own.
    if (!IsGroupRunning(kind, cell, cells.Names[group])) return RunGroups(cells, group + 1, std::move(callback));
    int use = m_use;
    RunTriples(kind, *cell, 0, [this, use, cells, group, callback = std::move(callback)]() mutable {
        // If the link was killed while the effects ran, the remaining groups are dropped but the
        // callback still runs, so the one who waits isn't left hanging.
        if (use != m_use) {
            if (callback) callback();
            return;
        }
        RunGroups(cells, group + 1, std::move(callback));
    });
}

// Runs the effects of one group strictly one after another: the next index starts from the
// callback of the one before, and next follows the last. With two effects the order is index 0,
// index 1, then next.
void LinkRayRenderer::RunTriples(Group group, const EffectArray& cell, size_t index, std::function<void()> next) {
    if (index >= cell.Effects.size()) {
        next();
        return;
    }
    const std::string selector = MyString::ToText(cell.Selectors[index]);
    const std::string filter = MyString::ToText(cell.Filters[index]);
    const std::vector<std::string> ids{MyString::ToText(cell.Effects[index])};
    int use = m_use;
    // The generic parameters take whatever arguments the effect manager passes. The cell is held
    // by reference into the row, so the use is compared before it is read again.
    auto then = [this, use, group, &cell, index, next = std::move(next)](auto&&...) mutable {
        if (use != m_use) return next();
        RunTriples(group, cell, index + 1, std::move(next));
    };
    auto& effects = EffectManager::Instance();
    // The master is a player and not a unit, so these effects go to the battlefield and carry no
    // unit.
    if (group == Group::Master) {
        effects.CreateEffectsToBattleField(selector, filter, ids, Master, nullptr, nullptr, 1, nullptr, std::move(then));
        return;
    }
    Unit* unit = group == Group::Owner ? Owner : group == Group::SourceUnit ? Source : TargetAsUnit();
    if (!unit) return then();
    Unit* attacker = unit;
    // By default a unit counts as its own attacker. With this flag, on a link from A to B, the
    // effects on A name B as attacker and those on B name A. The owner's group keeps the owner,
    // and a source linked to a cell or point keeps itself.
    if (MyBool::IsTrue(ConfigLine->IsSetSFEAttackerToAnother)) {
        if (group == Group::SourceUnit && LinkType == ELinkType::U2U && TargetAsUnit()) attacker = TargetAsUnit();
        if (group == Group::TargetUnit && Source) attacker = Source;
    }
    effects.CreateEffectsToSelf(selector, filter, unit->Pointer, attacker ? attacker->Pointer : nullptr, Master, ids,
                                nullptr, nullptr, 1, nullptr, std::move(then));
}

void LinkRayRenderer::Destroy(std::function<void()> callback) {
    // A link not running, or already being destroyed, answers at once. The closing groups
    // therefore run a single time even if one of their effects asks for the destruction again.
    if (!IsOK || IsDestroyNow) {
        if (callback) callback();
        return;
    }
    IsDestroyNow = true;
    int use = m_use;
    // The callback is called in either case, but Kill runs just for the use that asked for it; by
    // now the object may already serve another link.
    WillDestroy([this, use, callback = std::move(callback)]() mutable {
        // Removed while the groups ran: that removal already returned the link to its pool.
        if (use == m_use) {
            IsOK = false;
            Kill(true);
        }
        if (callback) callback();
    });
}

void LinkRayRenderer::Remove(bool isInstantly) {
    // From here Update no longer moves the ray, so it fades where it last lay, and a later Destroy
    // returns at once.
    IsOK = false;
    if (isInstantly)
        Kill(true);
    else
        FadeOut();
}

void LinkRayRenderer::FadeOut() {
    // Without a ray or row there is nothing to fade, so the link goes at once.
    if (!Ray || !ConfigLine) return Kill(true);
    int use = m_use;
    RayRenderer::FadeRays(*Ray, this, {}, std::vector<Color>(Ray->Rays.size(), Black),
                          FloatOf(ConfigLine->FadeOutDuration), [this, use] {
                              if (use == m_use) Kill(true);
                          });
}

// Ends this use of the object. The end effects stop first, while the row and ray are at hand;
// killing the tweens under this link's key and raising m_use then silence the fades and effect
// callbacks still under way.
void LinkRayRenderer::Kill(bool isRemove) {
    StopEnds();
    platform::Tween::Kill(this);
    ++m_use;
    // Moved to a local before RemoveLink, because the creator's callback may only run once the
    // link is fully let go, and by then the object's fields may belong to a new use.
    auto pending = std::move(m_pendingEstablish);
    m_pendingEstablish.reset();
    Owner = nullptr;
    Master = nullptr;
    Source = nullptr;
    LinkTarget = std::monostate{};
    Path.clear();
    IsDestroyNow = false;
    if (isRemove) UnitManager::Instance().RemoveLink(this);
    // A creator still waiting for the fade-in hears back now, without the groups.
    if (pending && *pending) {
        auto call = std::move(*pending);
        *pending = nullptr;
        call();
    }
}

void LinkRayRenderer::OnDespawned() {
    // Covers a return to the pool that doesn't come through Kill, so no fade keeps running on a
    // pooled object.
    platform::Tween::Kill(this);
    BaseGO<LinkRayRenderer>::OnDespawned();
}

void LinkRayRenderer::Update() {
    if (!IsOK || !Ray) return;
    // The path is laid first, as the loop effects take their places from the ray's end points.
    SetPositions();
    MoveLoop(SourceLoopVFX, Ray->StartPoint()->position());
    MoveLoop(TargetLoopVFX, Ray->EndPoint()->position());
    // The shift is measured from the positions kept by Create and not added up frame by frame. If
    // the source went from (0, 0, 0) to (1, 2, 0), a point first at (5, 0, 0) is now (6, 2, 0).
    if (LinkType == ELinkType::U2P && ConfigLine && MyBool::IsTrue(ConfigLine->IsPositionMoveAlongWithSourceUnit))
        LinkTarget = OriginalTargetPosition + (SourcePos() - OriginalSourcePosition);
}

// Gives the end opposite to the one passed in, or an empty target when that one isn't part of this
// link. From the source the answer may be a unit, a cell or a point; from the target it is the
// source.
LinkRayRenderer::Target LinkRayRenderer::GetAnother(End end) const {
    if (auto* unit = std::get_if<Unit*>(&end)) {
        // A null unit is turned away first, since it would otherwise match a Source that Kill has
        // cleared. The cell below is tested for null for the same reason.
        if (!*unit) return std::monostate{};
        if (*unit == Source) return LinkTarget;
        if (*unit == TargetAsUnit()) return Source;
        return std::monostate{};
    }
    HexCell* cell = std::get<HexCell*>(end);
    if (cell && cell == TargetAsCell()) return Source;
    return std::monostate{};
}

/*
 * Builds the on-location actions for weapons, cell marks, fog, attacks, links, facing and the cast
 * axis. Weapons, marks and fog are shared ShotActions that are told through TheCell to work on the
 * step's cell. The others check their row field and the objects they need, then pass done on to
 * the call that does the work, or call it themselves when there is nothing to do or to wait for.
 */
#include "effects/OnLocationActions.h"

#include <string>
#include <utility>
#include <vector>

#include "battlefield/HexCell.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "effects/RowCheck.h"
#include "effects/Selector.h"
#include "effects/ShotActions.h"
#include "effects/ToPlayerActions.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace OnLocation {

namespace {
using EffectActions::ActionContext;
using Done = std::function<void()>;

// ShotActions takes its target as functions of the context; these two give it the step's cell and
// that cell's position.
HexCell* TheCell(const ActionContext& c) { return c.Cell; }
platform::Vector3 CellPosition(const ActionContext&, HexCell* cell) { return cell->Position(); }

// The first cell a selector of that id picks around the step's cell, or none.
HexCell* FirstSelected(const ActionContext& c, const std::string& id) {
    Selector selector(id);
    std::vector<HexCell*> cells = selector.SelectCells(c.Caster, c.Cell, EffectActions::AttackerOf(c));
    // Callers must expect null, as a selector may pick no cell at all.
    return cells.empty() ? nullptr : cells.front();
}

void SetAxis(const ActionContext& c, HexCell* from, HexCell* to) {
    // A missing end or caster leaves the axis as it was, so callers may pass null cells.
    if (from && to && c.Caster) Selector::SetPlayerAxis(c.Caster, from->GetDirection(to));
}
}  // namespace

Actions Weapons() {
    using namespace ShotActions;
    return {ProjectileAt(TheCell, CellPosition), LaserAt(TheCell, CellPosition), AirDropAt(TheCell), TemporaryWeaponAt(TheCell)};
}

Actions CellMarks() {
    using namespace ShotActions;
    return {TacticalLocation(TheCell), PlayerBaseLine(TheCell), OpponentBaseLine(TheCell), CasterBaseLine(TheCell)};
}

Actions Fog() {
    using namespace ShotActions;
    return {FogInRadius(TheCell), FogInCustomShape(TheCell), FogInRay(TheCell)};
}

Actions AttackerAttacksUnit() {
    return {EffectActions::Reads(&ItemConfigEffect::MakeAttackerAttackUnit, [](const ActionContext& c, Done done) {
        // A flag that is not true and the lack of a living attacker both give null, so the one
        // test below covers both.
        Unit* attacker = MyBool::IsTrue(c.Row->MakeAttackerAttackUnit) ? EffectActions::LivingAttackerOf(c) : nullptr;
        if (!attacker || !c.Cell) return done();
        // The flag is negated: a row that does not ask for an attack point passes true here.
        ShotActions::AttackCell(attacker, c.Cell, !MyBool::IsTrue(c.Row->IsAttackNeedAttackPoint), std::move(done));
    })};
}

Actions Links() {
    return {
        EffectActions::Reads(&ItemConfigEffect::EstablishLinkBetweenAttackerAndCell, [](const ActionContext& c, Done done) {
            const std::string id = MyString::ToText(c.Row->EstablishLinkBetweenAttackerAndCell);
            // The id is checked before the attacker, so an unknown link is reported even when
            // nobody is there to be linked.
            if (id.empty() || !EffectActions::IsKnownLink(c, "EstablishLinkBetweenAttackerAndCell", id)) return done();
            Unit* attacker = EffectActions::LivingAttackerOf(c);
            if (!attacker || !c.Cell) return done();
            UnitManager::Instance().CreateLink(id, attacker, c.Caster, attacker, c.Cell, std::move(done));
        }),
        // The link to a point is the to-player family's; only its id is checked here first.
        EffectActions::Reads(&ItemConfigEffect::EstablishLinkBetweenAttackerAndPosition,
                             [toPosition = ToPlayerActions::EstablishLinkBetweenAttackerAndPosition().front()](
                                 const ActionContext& c, Done done) {
            // toPosition was taken from the to-player list when this vector was built, and the
            // lambda keeps its own copy for later calls.
            const auto& link = c.Row->EstablishLinkBetweenAttackerAndPosition;
            if (!link) return done();
            if (!EffectActions::IsKnownLink(c, "EstablishLinkBetweenAttackerAndPosition", MyString::ToText(link->Str)))
                return done();
            toPosition(c, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::DestroyAllLinksLinkedWithCell, [](const ActionContext& c, Done done) {
            const std::string id = MyString::ToText(c.Row->DestroyAllLinksLinkedWithCell);
            if (id.empty() || !c.Cell) return done();
            // "-" names every link.
            if (id != "-" && !EffectActions::IsKnownLink(c, "DestroyAllLinksLinkedWithCell", id)) return done();
            // No attacker is needed here, unlike for the links above; the cell alone decides which
            // links go.
            UnitManager::Instance().DestroyAllLinksLinkedWithCell(id, c.Cell, std::move(done));
        }),
    };
}

Actions AttackerFacesCell() {
    return {EffectActions::Reads(&ItemConfigEffect::MakeAttackerFaceToCell, [](const ActionContext& c, Done done) {
        Unit* attacker = MyBool::IsTrue(c.Row->MakeAttackerFaceToCell) ? EffectActions::LivingAttackerOf(c) : nullptr;
        if (!attacker || !c.Cell) return done();
        attacker->TurnAround(c.Cell, std::move(done));
    })};
}

Actions CastAxis() {
    return {
        EffectActions::Reads(&ItemConfigEffect::RotateCastAxisByLocation, [](const ActionContext& c, Done done) {
            Unit* attacker = MyBool::IsTrue(c.Row->RotateCastAxisByLocation) ? EffectActions::LivingAttackerOf(c) : nullptr;
            // The axis runs from the attacker's own cell to the step's cell. An attacker without a
            // cell changes nothing.
            if (attacker) SetAxis(c, attacker->Cell, c.Cell);
            done();
        }),
        EffectActions::Reads(&ItemConfigEffect::RotateCastAxisBySelectors, [](const ActionContext& c, Done done) {
            const auto& ids = c.Row->RotateCastAxisBySelectors;
            if (ids.empty()) return done();
            const std::string fromID = MyString::ToText(ids[0]);
            const std::string toID = ids.size() > 1 ? MyString::ToText(ids[1]) : std::string();
            // The start defaults to the execution's target cell. With ids "-" and "S" the axis
            // runs from that cell to the first cell S picks; with "A" alone there is no end cell,
            // so the axis stays unchanged.
            HexCell* from = c.Exe ? c.Exe->TargetCell : nullptr;
            // An empty id, "-", an unknown selector or one that picks nothing all keep the default
            // start.
            if (!fromID.empty() && fromID != "-" && EffectActions::IsKnownSelector(c, "RotateCastAxisBySelectors", fromID))
                if (HexCell* picked = FirstSelected(c, fromID)) from = picked;
            // The end has no such default: when no cell is found, to is null and SetAxis does
            // nothing. Here "-" has no special meaning and is looked up like any other id.
            HexCell* to = !toID.empty() && EffectActions::IsKnownSelector(c, "RotateCastAxisBySelectors", toID)
                              ? FirstSelected(c, toID)
                              : nullptr;
            SetAxis(c, from, to);
            done();
        }),
    };
}

}  // namespace OnLocation

/*
 * Turns the movement, push and control fields of an effect row into lists of actions, handed out
 * by `MovementRules`, `Push` and `Control`. An entry couples a test on the row with a body that
 * works on the target unit; small wrappers do the shared checks, so a body starts with its field
 * set and its unit alive. `done` is the continuation: instant bodies leave it to their wrapper,
 * while waiting ones must call it or pass it on at each way out, or whatever waits on it would not
 * go on. Push callbacks run later, so they hold the unit's handle and test it again.
 */
#include "effects/OnUnitActions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battlefield/HexCell.h"
#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EBuffEventsName.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/Selector.h"
#include "platform/engine/Routine.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"
#include "units/MoveAction.h"
#include "units/Speed.h"
#include "units/Unit.h"
#include "units/ViewRadius.h"

namespace OnUnit {

namespace {
using EffectActions::Action;
using EffectActions::ActionContext;
using EffectActions::EfficiencyOf;
using EffectActions::LogBadField;
using Done = std::function<void()>;
using Row = ItemConfigEffect;

// Both the prefix by which the stored property is found again and the first part of its text: the
// full property reads "MakeUnitMoveAlongCells|" plus the selector id.
constexpr const char* MoveAlongMarker = "MakeUnitMoveAlongCells";

// A text field counts as set when it is not empty, so the bodies behind this test need not handle
// empty text.
bool IsText(const MyStringPtr& s) {
    return !MyString::ToText(s).empty();
}


// An action that runs only when its field is set and the unit is alive, and may wait.
Action OnLiving(bool (*isSet)(const Row&), std::function<void(const ActionContext&, Unit&, Done)> body) {
    // The test goes in twice: once for the `Action` itself and once inside the body, so running
    // the action without asking first does no harm.
    return Action(isSet, [isSet, body = std::move(body)](const ActionContext& c, Done done) {
        // The dead check has to come before `*c.Target->Target` is dereferenced below.
        if (!isSet(*c.Row) || Effect::IsUnitDead(c.Target)) return done();
        body(c, *c.Target->Target, std::move(done));
    });
}
// The same for an action that never waits.
Action AtOnce(bool (*isSet)(const Row&), std::function<void(const ActionContext&, Unit&)> body) {
    // `body` gets no `done`, so it must finish its work before it returns.
    return OnLiving(isSet, [body = std::move(body)](const ActionContext& c, Unit& unit, Done done) {
        body(c, unit);
        done();
    });
}

// A three-state field: true or false runs the body, unset does nothing.
Action OnTernary(std::shared_ptr<TernaryBool> Row::*field,
                 std::function<void(const ActionContext&, Unit&, bool, Done)> body) {
    return EffectActions::Reads(field, [field, body = std::move(body)](const ActionContext& c, Done done) {
        // An optional keeps false apart from unset: false is an order of its own and runs the
        // body.
        std::optional<bool> value = TernaryBool::ValueOf((*c.Row).*field);
        if (!value || Effect::IsUnitDead(c.Target)) return done();
        body(c, *c.Target->Target, *value, std::move(done));
    });
}
Action TernaryAtOnce(std::shared_ptr<TernaryBool> Row::*field,
                     std::function<void(const ActionContext&, Unit&, bool)> body) {
    // The wrapper calls `done` itself, right after the body returns.
    return OnTernary(field,
                     [body = std::move(body)](const ActionContext& c, Unit& unit, bool value, Done done) {
                         body(c, unit, value);
                         done();
                     });
}
// A capability flag grants (or removes) one count of a property.
Action Capability(std::shared_ptr<TernaryBool> Row::*field, const char* property, bool grantOn) {
    return TernaryAtOnce(field, [property, grantOn](const ActionContext&, Unit& unit, bool value) {
        // The comparison lets a "can" field drive a "cannot" property. `IsCanTeleport` has
        // `grantOn` false: a row value of true takes a count of `IsCannotTeleport` away, and false
        // adds one. `IsCanBeAttackedAtAnyDistance` has `grantOn` true, so there true adds the
        // count.
        unit.AddProperty(property, value == grantOn);
    });
}

// The cells of the selector centred on the unit's cell; none when the tables lack the selector
// (reported against the field).
std::optional<std::vector<HexCell*>> CellsSelectedAtUnit(const ActionContext& c, Unit& unit, const char* field,
                                                         const std::string& id) {
    Selector selector(id);
    // An unknown id gives nullopt and not an empty list. `PushBack` relies on the difference: an
    // empty list can mean the map border, a missing selector must not.
    if (!ConfigManager::Instance().GetConfig<ConfigSelector>()->IsIDExist(id)) {
        LogBadField(c, field, fmt::format("no selector \"{}\"", id));
        return std::nullopt;
    }
    return selector.SelectCells(c.Caster, unit.Cell, EffectActions::LivingAttackerOf(c));
}

// The same without the unit's own cell, for steps that move the unit away from it.
std::optional<std::vector<HexCell*>> CellsAroundUnit(const ActionContext& c, Unit& unit, const char* field,
                                                     const std::string& id) {
    auto cells = CellsSelectedAtUnit(c, unit, field, id);
    // Erasing keeps the order of the remaining cells, which matters because the callers take
    // `back()` as the destination and the list as the path.
    if (cells) std::erase(*cells, unit.Cell);
    return cells;
}

// Checked once a frame until the condition holds, then `done`.
platform::Routine Co_WaitThen(std::function<bool()> condition, Done done) {
    // A named awaiter: a braced temporary in the co_await is destroyed twice by this compiler.
    platform::WaitUntil until{std::move(condition)};
    co_await until;
    done();
}
// Calls `done` within this call if the condition already holds; otherwise a coroutine polls for
// it. Both arguments outlive the caller, so they must not capture its locals by reference.
void WaitThen(const ActionContext& c, std::function<bool()> condition, Done done) {
    if (condition()) return done();
    // The effect's own binder hosts the coroutine when there is one, else the main scene does.
    // With neither, nothing could poll, so `done` runs without the condition being met.
    MainScene* host = c.Exe && c.Exe->Binder ? c.Exe->Binder : MainScene::Instance();
    if (!host) return done();
    host->StartCoroutine(Co_WaitThen(std::move(condition), std::move(done)));
}

// The owner's world enhancements hear the border collision, then the unit's buffs; then `done`.
void RaiseMapBorder(Unit::UnitHandle unit, Done done) {
    // Needed before the owner is reached through the handle; a dead unit hears nothing, and the
    // chain simply goes on.
    if (Effect::IsUnitDead(unit)) return done();
    unit->Target->Owner->TriggerWorldEnhancement(
        EBuffEventsName::OnUnitCollideWithMapBorder,
        [unit, done] {
            // Tested again because the enhancements run first and may have killed the unit.
            if (Effect::IsUnitDead(unit)) return done();
            unit->Target->TriggerBuff(ToString(EBuffEventsName::OnUnitCollideWithMapBorder), done);
        },
        {std::any(unit), std::any()});
}

// The same for a cell the pushed unit runs into; the move goes on when both have heard it.
void RaiseCellCollision(Unit::UnitHandle unit, HexCell* cell, Done resume) {
    if (Effect::IsUnitDead(unit)) return resume();
    // A null cell is passed on as an empty `std::any`, so listeners still get their argument in
    // the same position.
    std::any cellHandle = cell ? std::any(cell->Pointer) : std::any();
    unit->Target->Owner->TriggerWorldEnhancement(EBuffEventsName::OnUnitCollideWithCell,
                                                 [unit, cellHandle, resume] {
                                                     // `resume` must be called for a unit that died
                                                     // during the enhancements too, since the push waits
                                                     // on it.
                                                     if (Effect::IsUnitDead(unit)) return resume();
                                                     unit->Target->TriggerBuff(
                                                         ToString(EBuffEventsName::OnUnitCollideWithCell),
                                                         resume, {cellHandle, std::any()});
                                                 },
                                                 {std::any(unit), std::any(), cellHandle, std::any()});
}

// Counts held for the length of a push. Adding and removing both loop over this one list, so a
// name put in here is also given back.
constexpr const char* PushCounts[] = {"IsFixedRotationWhenMove", "IsForcedMovement", "IsDisarmed"};

// Moves the unit along the selected cells and raises the border event if the path came out too
// short. With an expected count of 3 and two cells found besides the unit's own, the unit moves to
// the second cell and hits the border there. With none found it hits the border at once, without a
// move.
void PushBack(const ActionContext& c, Unit& unit, Done done) {
    const auto& push = c.Row->PushBack;
    int expected = 0;
    // The size test comes first, as it guards the reads of `push[1]` here and `push[0]` and
    // `push[2]` below.
    if (push.size() < 3 || !CellConvert::TryReadInt(MyString::ToText(push[1]), expected)) {
        LogBadField(c, "PushBack", "needs [cell selector, expected cell count, collision selector]");
        return done();
    }
    std::optional<std::vector<HexCell*>> cells =
        CellsAroundUnit(c, unit, "PushBack", MyString::ToText(push[0]));
    // Fewer cells than the push should cross: the unit hits the map border.
    const bool collided = cells && static_cast<int>(cells->size()) < expected;
    // The callbacks below run after this function has returned, so they capture this handle and
    // not the `unit` reference.
    Unit::UnitHandle handle = c.Target;
    if (!cells || cells->empty()) {
        // Reached with a missing selector, or with an empty list and an expected count of 0 or
        // less; neither is a collision.
        if (!collided) return done();
        return RaiseMapBorder(handle, std::move(done));
    }

    unit.StopMoveAction();
    for (const char* name : PushCounts) unit.AddProperty(name, true);
    // Takes the `IsCannotMove` counts off for the push and remembers how many there were. A unit
    // with 2 gets 2 back in `finish`, on top of any count added while it was under way.
    const int saved = unit.RemoveAllSpecificProperties("IsCannotMove");
    // Shared between `finish` and the wait at the end, since both outlive this call.
    auto finished = std::make_shared<bool>(false);
    HexCell* last = cells->back();
    // Sets the flag before looking at the unit, so the wait below can also end when the unit died.
    auto finish = [handle, finished, saved] {
        *finished = true;
        // A unit that died under way keeps its counts.
        if (Effect::IsUnitDead(handle)) return;
        for (const char* name : PushCounts) handle->Target->RemoveProperty(name);
        handle->Target->AddProperties("IsCannotMove", saved);
    };
    // Being short of cells is not enough for a border hit: the unit must also have reached the
    // last one. A push that ended earlier goes straight to `finish`. In the border case `finish`
    // is passed on as the continuation, so the counts stay until the reactions are over.
    auto onFinish = [handle, collided, last, finish](ActionBase*) {
        if (collided && !Effect::IsUnitDead(handle) && handle->Target->Cell == last)
            return RaiseMapBorder(handle, finish);
        finish();
    };
    // The move hands over `resume` and goes on when it is called, after enhancements and buffs
    // have reacted.
    auto onCollide = [handle](HexCell* cell, Done resume) {
        RaiseCellCollision(handle, cell, std::move(resume));
    };
    // The third entry of the field is the collision selector. The path is passed along with its
    // last cell, so the unit follows the selected cells.
    unit.Move(last, onFinish, MyString::ToText(push[2]), onCollide, *cells);

    // Only a push that is the unit's one queued action is waited for; any other finishes on its own.
    if (!handle->Target || unit.ActionContainer.ActionList.size() != 1) return done();
    // The flag alone does not end the wait: the unit's queue must be empty too, so an action
    // queued during the push prolongs it.
    WaitThen(
        c,
        [handle, finished] {
            if (!*finished) return false;
            // The dead check shields the access behind it; without it a unit that died would also
            // keep the wait from ending.
            return Effect::IsUnitDead(handle) || handle->Target->ActionContainer.ActionList.empty();
        },
        std::move(done));
}

// Sends the unit along the cells of a selector, where "-" stands for the selector used last. The
// id is kept as a property on the unit itself, so a later effect can pick it up.
void MoveAlongCells(const ActionContext& c, Unit& unit, Done done) {
    std::string id = MyString::ToText(c.Row->MakeUnitMoveAlongCells);
    if (id == "-") {
        // The marker of the last move along cells names its selector.
        const std::string marker = unit.GetPropertyStartWith(MoveAlongMarker);
        if (marker.empty()) return done();
        // The old marker is taken off before the same one is added again below, so repeating with
        // "-" does not pile up counts.
        unit.RemoveProperty(marker);
        const auto bar = marker.find('|');
        // Cuts out the text between the first and second bar. For "MakeUnitMoveAlongCells|S1" the
        // first bar is at 22 and there is no second, so the length comes out huge and `substr`
        // stops at the end: "S1". With "|x" behind it, the second bar is at 25 and the length is
        // 25 - 22 - 1 = 2.
        id = bar == std::string::npos ? std::string()
                                      : marker.substr(bar + 1, marker.find('|', bar + 1) - bar - 1);
        if (id.empty()) return done();
    }
    // Written before the cells are looked up, so a selector that yields no path here is remembered
    // as well.
    unit.AddProperty(fmt::format("{}|{}", MoveAlongMarker, id), true);
    std::optional<std::vector<HexCell*>> cells = CellsAroundUnit(c, unit, "MakeUnitMoveAlongCells", id);
    if (!cells || cells->empty()) return done();
    // A unit already under way gets a new path within its current move. That move keeps its own
    // finish callback, so `done` is called here without waiting.
    if (unit.IsNowMoving()) {
        unit.ChangeMovingPathNow(*cells);
        return done();
    }
    unit.Move(
        cells->back(), [done](ActionBase*) { done(); }, {}, nullptr, *cells);
}

// The unit's own cell stays in the list here, unlike for the moves; the last selected cell is the
// one faced.
void FaceToCell(const ActionContext& c, Unit& unit, Done done) {
    auto cells = CellsSelectedAtUnit(c, unit, "MakeUnitFaceToCell", MyString::ToText(c.Row->MakeUnitFaceToCell));
    if (!cells || cells->empty()) return done();
    unit.TurnAround(cells->back(), std::move(done));
}

void ChangeMoveType(const ActionContext& c, Unit& unit) {
    // The two names are matched exactly, including case; anything else is reported and the unit
    // keeps its move type.
    const std::string name = MyString::ToText(c.Row->ChangeMoveType);
    if (name != "Walk" && name != "Teleport")
        return LogBadField(c, "ChangeMoveType", fmt::format("no move type \"{}\"", name));
    unit.ChangeMoveType(name);
}

// The change of the current value the operator string asks for, scaled by the pass efficiency.
int ScaledDelta(const ActionContext& c, const MyStringPtr& text, int current) {
    // Efficiency scales the change and not the resulting value: a change of 4 at efficiency 0.5
    // adds 2, whatever the current value is.
    return ExtendFunc::ToInt(EfficiencyOf(c) *
                             static_cast<float>(Util::GetDeltaNumber(MyString::ToText(text), current)));
}
}  // namespace

Actions MovementRules() {
    return {
        AtOnce([](const Row& r) { return IsText(r.AddSpeed); },
               [](const ActionContext& c, Unit& unit) {
                   // A unit without a speed record is skipped, whereas the view range below starts
                   // from 0 when there is no record.
                   if (unit.UnitSpeed)
                       unit.UnitSpeed->AddValue(ScaledDelta(c, c.Row->AddSpeed, unit.UnitSpeed->GetValue()));
               }),
        AtOnce([](const Row& r) { return IsText(r.AddViewRange); },
               [](const ActionContext& c, Unit& unit) {
                   int current = unit.UnitViewRadius ? unit.UnitViewRadius->GetValue() : 0;
                   unit.AddViewRadius(ScaledDelta(c, c.Row->AddViewRange, current));
               }),
        AtOnce([](const Row& r) { return MyBool::IsTrue(r.StopUnitMoveAction); },
               [](const ActionContext&, Unit& unit) { unit.StopMoveAction(); }),
        AtOnce([](const Row& r) { return IsText(r.ChangeMoveType); }, ChangeMoveType),
        TernaryAtOnce(&Row::IsUnitCanMove,
                      [](const ActionContext&, Unit& unit, bool can) { unit.SetCanMove(can); }),
        Capability(&Row::IsCanTeleport, "IsCannotTeleport", false),
        Capability(&Row::IsCanBeAttackedAtAnyDistance, "IsCanBeAttackedAtAnyDistance", true),
        Capability(&Row::IsCanTriggerDeathWeapon, "IsCannotTriggerDeathWeapon", false),
        Capability(&Row::IsCanSelectUnitAsTarget, "IsCannotSelectAsTarget", false),
    };
}

Actions Push() {
    return {
        OnLiving([](const Row& r) { return !r.PushBack.empty(); }, PushBack),
        AtOnce([](const Row& r) { return IsText(r.AddUnitAngleVelocity); },
               [](const ActionContext& c, Unit& unit) {
                   // The operator works on the extra part alone, and the result is not scaled by
                   // efficiency as speed and view range are.
                   unit.ExtraAngleVelocity += Util::GetDeltaNumber(
                       MyString::ToText(c.Row->AddUnitAngleVelocity), unit.ExtraAngleVelocity);
               }),
        AtOnce([](const Row& r) { return IsText(r.AddUnitMoveVelocity); },
               [](const ActionContext& c, Unit& unit) {
                   unit.ExtraMoveVelocity += Util::GetDeltaNumber(
                       MyString::ToText(c.Row->AddUnitMoveVelocity), unit.ExtraMoveVelocity);
               }),
    };
}

Actions Control() {
    return {
        AtOnce([](const Row& r) { return IsText(r.ChangeUnitLayer); },
               [](const ActionContext& c, Unit& unit) {
                   unit.ChangeUnitLayer(MyString::ToText(c.Row->ChangeUnitLayer));
               }),
        // The unit stays where it is in the scene; without a cell it counts as dead.
        AtOnce([](const Row& r) { return MyBool::IsTrue(r.UnbindUnitToCell); },
               [](const ActionContext&, Unit& unit) { unit.ChangeCellInstantly(nullptr); }),
        TernaryAtOnce(&Row::PlayerSelectUnit,
                      [](const ActionContext& c, Unit& unit, bool select) {
                          // Selection belongs to the caster, so without one there is nothing to
                          // change.
                          if (!c.Caster) return;
                          if (select)
                              c.Caster->SelectUnit(&unit);
                          else
                              c.Caster->DeselectUnit(true);
                      }),
        TernaryAtOnce(&Row::PlayerTrySelectUnit,
                      [](const ActionContext& c, Unit& unit, bool set) {
                          // False clears the pointer whichever unit it held, not just when it held
                          // this one.
                          if (c.Caster) c.Caster->TrySelectUnit = set ? &unit : nullptr;
                      }),
        TernaryAtOnce(&Row::PlayerNextSelectUnit,
                      [](const ActionContext& c, Unit& unit, bool set) {
                          if (c.Caster) c.Caster->NextSelectUnit = set ? &unit : nullptr;
                      }),
        TernaryAtOnce(&Row::MakeUnitStealth,
                      [](const ActionContext&, Unit& unit, bool v) { unit.SetStealth(v); }),
        TernaryAtOnce(&Row::MakeUnitExposed,
                      [](const ActionContext&, Unit& unit, bool v) { unit.SetExposed(v); }),
        OnTernary(&Row::MindControlUnit,
                  [](const ActionContext& c, Unit& unit, bool take, Done done) {
                      // `done` goes to the unit in both directions, so the action lasts as long as
                      // the unit takes over the change.
                      if (!take) return unit.DispelMindControl(std::move(done));
                      if (!c.Caster) return done();
                      unit.MindControl(c.Caster, std::move(done));
                  }),
        OnTernary(&Row::MakeUnitBetray,
                  [](const ActionContext& c, Unit& unit, bool betray, Done done) {
                      // False does the same as for `MindControlUnit`; true gives the unit to the
                      // caster's opponent instead of the caster.
                      if (!betray) return unit.DispelMindControl(std::move(done));
                      Player* opponent = c.Caster ? c.Caster->GetOpponentPlayer() : nullptr;
                      if (!opponent) return done();
                      unit.MindControl(opponent, std::move(done));
                  }),
        OnLiving([](const Row& r) { return IsText(r.MakeUnitMoveAlongCells); }, MoveAlongCells),
        OnLiving([](const Row& r) { return IsText(r.MakeUnitFaceToCell); }, FaceToCell),
        OnLiving([](const Row& r) { return MyBool::IsTrue(r.MakeAttackerFaceToUnit); },
                 [](const ActionContext& c, Unit& unit, Done done) {
                     // Here the attacker is the one that turns, and its turn is what `done` waits
                     // for; the target just has to be alive.
                     Unit* attacker = EffectActions::LivingAttackerOf(c);
                     if (!attacker) return done();
                     attacker->TurnAround(&unit, std::move(done));
                 }),
        AtOnce([](const Row& r) { return MyBool::IsTrue(r.StopCurrentActionOfUnit); },
               [](const ActionContext&, Unit& unit) { unit.ActionContainer.StopAction(0); }),
        AtOnce([](const Row& r) { return MyBool::IsTrue(r.ClearActionsOfUnit); },
               [](const ActionContext&, Unit& unit) { unit.ActionContainer.Clear(); }),
    };
}

}  // namespace OnUnit

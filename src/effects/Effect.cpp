/*
 * Plays one effect row on one target, which is a player side, a cell or a unit. Each start method
 * packs its target into a Step, and Co_Passes runs Co_Pass on it as often as PassCount asks. A
 * pass goes through its gates, computes Efficiency, waits the delay, runs the row's actions and
 * then its sub-effects. Gate effects and sub-effects are new Effect objects made by MakeSub and
 * started on the execution's Binder. The execution record is shared by all of them, and
 * Efficiency, Caster and Target carry over from pass to pass.
 */
#include "effects/Effect.h"

#include "core/SaturatingInt.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/HexCell.h"
#include "core/ExtendFunc.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/DataError.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringFloatPair.h"
#include "data/TernaryBool.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/StarMapTables.h"
#include "effects/Checker.h"
#include "effects/EffectActions.h"
#include "effects/EffectManager.h"
#include "effects/Filter.h"
#include "platform/engine/SmallBlocks.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "starmap/StarNodeManager.h"
#include "units/Durable.h"
#include "units/Unit.h"

namespace {
bool IsSet(const MyStringPtr& v) { return !MyString::ToText(v).empty(); }
float FloatOf(const MyFloatPtr& v) { return v ? MyFloat::ToFloat(v) : 0.0f; }

std::string TypeOf(const std::shared_ptr<ItemConfigEffect>& row) {
    return row ? MyString::ToText(row->TargetType) : std::string();
}

std::vector<std::string> Texts(const std::vector<MyStringPtr>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const auto& v : values) out.push_back(MyString::ToText(v));
    return out;
}

// The row of an id, or the table's default row for an id it lacks.
std::shared_ptr<ItemConfigEffect> RowOf(const std::string& id) {
    auto& configs = ConfigManager::Instance();
    if (!configs.IsRegistered("ConfigEffect")) return nullptr;
    auto* table = configs.GetConfig<ConfigEffect>();
    return table ? table->GetItem(id) : nullptr;
}

// A handle that is set but has lost its unit counts as no attacker. Death is not tested here.
Unit* AttackerOf(const EffectExecuteStruct& exe) {
    return exe.Attacker && exe.Attacker->Target ? exe.Attacker->Target : nullptr;
}

Player* OpponentOf(Player* side) { return side ? side->GetOpponentPlayer() : nullptr; }

bool IsNeutral(const Player* side) { return side->PlayerOwnership == EPlayerOwnership::Neutral; }

// The participants of the current round in round order, without one side and, unless neutral sides
// are wanted, without the neutral ones.
std::vector<Player*> OtherParticipants(const Player* except, bool isIncludeNeutral) {
    std::vector<Player*> sides;
    Round* round = TurnManager::Instance().CurrentRound;
    if (!round) return sides;
    for (Player* p : round->ParticipantList)
        if (p && p != except && (isIncludeNeutral || !IsNeutral(p))) sides.push_back(p);
    return sides;
}


// Stopping the execution stops the joined steps with it.
void Join(EffectExecuteStruct& exe, const platform::RoutineHandle& step) {
    if (!exe.EffectsProgress) exe.EffectsProgress = std::make_shared<std::vector<platform::RoutineHandle>>();
    exe.EffectsProgress->push_back(step);
}

// The handle is captured by copy, so the test stays valid while the caller is suspended.
platform::WaitUntil Finished(const platform::RoutineHandle& step) {
    return platform::WaitUntil{[step] { return !step.IsRunning(); }};
}

// Whether the action that got a done has called it back. A done holds only its slot and the
// generation of its action, so it fits inside the callback without a block of its own; a done called
// late (its list stopped or went on) finds another generation and changes nothing.
class Arrival {
public:
    Arrival() {
        auto& pool = Pool();
        if (pool.free.empty()) {
            m_slot = static_cast<std::uint32_t>(pool.slots.size());
            pool.slots.emplace_back();
        } else {
            // A reused slot keeps its generation number, so dones handed out by its former owner
            // still do not match.
            m_slot = pool.free.back();
            pool.free.pop_back();
        }
    }
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;
    ~Arrival() {
        auto& pool = Pool();
        // Outdates the last done at once, so a call that comes while the slot is free changes
        // nothing.
        ++pool.slots[m_slot].generation;
        pool.free.push_back(m_slot);
    }

    // The done of the next action.
    std::function<void()> Next() {
        // From generation 4, a first done gets 5 and a second 6, and a call of the first then no
        // longer matches. The flag is cleared here, so Next must come before the action starts and
        // Arrived after it.
        Slot& slot = Pool().slots[m_slot];
        ++slot.generation;
        slot.arrived = false;
        return Done{m_slot, slot.generation};
    }
    bool Arrived() const { return Pool().slots[m_slot].arrived; }

private:
    struct Slot {
        std::uint32_t generation = 0;
        bool arrived = false;
    };
    struct Slots {
        // Slots are looked up by index on each use because growing the vector can move them while
        // other lists still wait.
        std::vector<Slot> slots;
        std::vector<std::uint32_t> free;
    };
    struct Done {
        std::uint32_t slot, generation;
        void operator()() const {
            Slot& s = Pool().slots[slot];
            if (s.generation == generation) s.arrived = true;
        }
    };
    static Slots& Pool() {
        // Never destroyed: a done may still be called while the program's statics go.
        static auto* pool = new Slots();
        return *pool;
    }
    std::uint32_t m_slot = 0;
};

// Each action of the table in order, the next once the last has called back. Most actions call
// back before they return, and then there is nothing to wait for. The context is the pass's own,
// which waits for this table.
platform::Routine RunActions(const EffectActions::ActionTable& actions, const EffectActions::ActionContext& context) {
    Arrival arrival;
    for (const EffectActions::Action* action : actions) {
        (*action)(context, arrival.Next());
        if (arrival.Arrived()) continue;
        // A named awaiter: a braced temporary in the co_await is destroyed twice by this compiler.
        platform::WaitUntil until{[&arrival] { return arrival.Arrived(); }};
        co_await until;
    }
}

// Each list takes the hand offset afresh; a row that asks nothing of a list waits for nothing.
platform::Routine RunList(EffectActions::ActionList list, const EffectActions::ActionContext& context) {
    // This is a plain function, so the offset is cleared and the table chosen at the call. The
    // coroutine it returns keeps only references to the table and the context, which must both
    // outlive the wait.
    context.HandOffset.reset();
    const auto& actions = EffectActions::ActionsFor(context.Row, list);
    return actions.empty() ? platform::Routine() : RunActions(actions, context);
}
}  // namespace

Effect::Effect(const std::string& effectID, float efficiency) : ConfigLine(RowOf(effectID)), Efficiency(efficiency) {}

Effect::Effect(std::shared_ptr<ItemConfigEffect> row, float efficiency)
    : ConfigLine(std::move(row)), Efficiency(efficiency) {}

// An empty type matches whatever is asked, so such a row runs on players, cells and units alike. A
// missing row reads as an empty type too.
bool Effect::CompareTargetType(std::string_view type) const {
    std::string t = TypeOf(ConfigLine);
    return t.empty() || t == type;
}

bool Effect::CompareTargetTypeStartWith(std::string_view prefix) const {
    return ConfigLine && TypeOf(ConfigLine).starts_with(prefix);
}

bool Effect::IsToPlayer() const {
    std::string t = TypeOf(ConfigLine);
    return t.empty() || t.starts_with("Player");
}

// A false result means that the handle and its Target can both be dereferenced.
bool Effect::IsUnitDead(const UnitHandle& handle) { return !handle || !handle->Target || handle->Target->IsDead(); }

// ---- the step of one target ----

platform::Routine Effect::Co_StartPlayEffectToPlayer(Player* caster, ExePtr exe, bool addCount) {
    // The three start methods differ just in the Step they fill. addCount tells whether this
    // target counts towards the execution's FinishedEffectsCount; sub-effects pass false, so that
    // one target is not counted several times.
    return Co_Passes(Step{Family::ToPlayer, caster, nullptr, nullptr, nullptr, std::move(exe)}, addCount);
}

platform::Routine Effect::Co_StartPlayEffectOnLocation(Player* caster, HexCell* cell, ExePtr exe, bool addCount) {
    return Co_Passes(Step{Family::OnLocation, caster, cell, nullptr, nullptr, std::move(exe)}, addCount);
}

platform::Routine Effect::Co_StartPlayEffectOnUnit(Player* caster, UnitHandle unit, ExePtr exe, bool addCount) {
    return Co_Passes(Step{Family::OnUnit, caster, nullptr, std::move(unit), nullptr, std::move(exe)}, addCount);
}

int Effect::PassCount() const {
    const ItemConfigEffect& row = *ConfigLine;
    // With efficiency 4 and ExtraLoopTimes 2 there are 3 passes as such, 7 with
    // IsLoopTimesPlusEfficiency, and 4 with IsSetLoopTimesToEfficiency, which wins over both. A
    // result of 0 or less means no pass at all.
    int passes = MyInt::ToIntOrZero(row.ExtraLoopTimes) + 1;
    if (MyBool::IsTrue(row.IsLoopTimesPlusEfficiency)) passes = SaturatingInt::Add(passes, ExtendFunc::ToInt(Efficiency));
    if (MyBool::IsTrue(row.IsSetLoopTimesToEfficiency)) passes = ExtendFunc::ToInt(Efficiency);
    return passes;
}

platform::Routine Effect::Co_Passes(Step step, bool addCount) {
    // Holds the effect while the coroutine is suspended, so the effect must be owned by a
    // shared_ptr. The Step is taken by value for the same reason: Co_Pass gets a reference to this
    // frame's copy.
    auto keep = shared_from_this();
    if (ConfigLine && step.Exe) {
        // A failing action must not leave its execution waiting for this target for ever: the
        // step reports it and ends as if its passes were over.
        try {
            // PassCount is read once, so passes that change Efficiency do not change how many
            // follow.
            for (int left = PassCount(); left > 0; --left) co_await Co_Pass(step);
        } catch (const TableLoadError&) {
            throw;  // an unreadable table ends the game, not just these passes
        } catch (const std::exception& e) {
            Logger::LogError(fmt::format("Effect \"{}\" failed and ends its passes: {}", ConfigLine->ID, e.what()));
        } catch (...) {
            Logger::LogError(fmt::format("Effect \"{}\" failed and ends its passes", ConfigLine->ID));
        }
    }
    // Reached for a missing row, a refused target and a failed pass as well, so a counted target
    // adds one in those cases too. The rethrown table error skips it.
    if (addCount && step.Exe) step.Exe->FinishedEffectsCount += 1;
}

// One pass over the target. A co_return here ends this pass alone, and Co_Passes goes on with the
// next, which tests everything anew: a unit killed in pass 1 makes pass 2 end early.
platform::Routine Effect::Co_Pass(Step& s) {
    const ItemConfigEffect& row = *ConfigLine;
    EffectExecuteStruct& exe = *s.Exe;
    const bool onUnit = s.Kind == Family::OnUnit;

    // Both replacements are written into the Step, so gate effects, sub-effects and later passes
    // see them. They come first because the tests below judge the new target.
    s.Caster = EffectManager::ResolveCaster(MyString::ToText(row.SetCasterPlayer), s.Caster);
    if (onUnit && MyBool::IsTrue(row.SetTargetUnitToAttacker) && exe.Attacker) s.Target = exe.Attacker;

    bool isSuccess = s.Kind == Family::ToPlayer     ? IsToPlayer()
                     : s.Kind == Family::OnLocation ? CompareTargetType("Location")
                                                    : !IsUnitDead(s.Target) && CompareTargetType("Unit");
    if (!isSuccess) co_return;

    if (MyBool::IsTrue(row.IsNotContinueIfGalaxyIsCanCustom)) {
        const auto& galaxy = StarNodeManager::Instance().ConfigLine;
        if (galaxy && MyBool::IsTrue(galaxy->IsCanCustomize)) isSuccess = false;
    }
    if (float chance = FloatOf(row.ExecuteProbability); chance > 0) isSuccess = Util::Probability(chance);
    if (!isSuccess && IsSet(row.EffectWhenProbabilityFail))
        co_await Co_GateEffect(s, MyString::ToText(row.EffectWhenProbabilityFail));

    Unit* attacker = AttackerOf(exe);
    if (isSuccess && !row.ContinueIfCheckerIsPass.empty()) {
        // For a unit the checker gets the unit's owner as its side, unless the row asks for the
        // caster. With the attacker chosen, the unit and its cell are the attacker's, or null
        // without one.
        Player* side = s.Caster;
        Unit* unit = nullptr;
        HexCell* cell = s.Kind == Family::OnLocation ? s.Cell : nullptr;
        if (onUnit) {
            unit = MyBool::IsTrue(row.IsCheckerApplyToAttackerInsteadOfTargetUnit) ? attacker : s.Target->Target;
            if (!MyBool::IsTrue(row.IsCheckerApplyToCasterInsteadOfOwnerOfUnit)) side = unit ? unit->Owner : nullptr;
            cell = unit ? unit->Cell : nullptr;
        }
        // Comes last, so it turns whichever side was chosen above: the opponent of the caster or
        // of the owner is checked.
        if (MyBool::IsTrue(row.IsCheckerApplyToOpponentOfCasterInsteadOfCaster)) side = OpponentOf(side);
        isSuccess = Checker::Check(MyString::ToText(row.ContinueIfCheckerIsPass[0]), side, unit, exe.SourceCard, cell,
                                   s.Caster, attacker);
        if (!isSuccess && row.ContinueIfCheckerIsPass.size() > 1)
            co_await Co_GateEffect(s, MyString::ToText(row.ContinueIfCheckerIsPass[1]));
    }
    // Tested whatever the gates before decided, so that its another-effect still runs.
    if (onUnit && !row.ContinueAfterFilterUnitPassOrAnother.empty()) {
        Filter filter(MyString::ToText(row.ContinueAfterFilterUnitPassOrAnother[0]));
        // Read again, since the unit may have gone while a gate effect above was awaited; a
        // missing unit counts as filtered out.
        Unit* unit = s.Target ? s.Target->Target : nullptr;
        if (!unit || !filter.FilterUnit(unit, attacker, s.Caster, true)) {
            isSuccess = false;
            if (row.ContinueAfterFilterUnitPassOrAnother.size() > 1)
                co_await Co_GateEffect(s, MyString::ToText(row.ContinueAfterFilterUnitPassOrAnother[1]));
        }
    }
    if (!isSuccess) co_return;

    // Remembered before the actions run, so that sub-effects still have a place to act on when the
    // actions kill or remove the unit.
    if (onUnit) s.UnitCell = s.Target && s.Target->Target ? s.Target->Target->Cell : exe.TargetCell;

    attacker = AttackerOf(exe);
    // The result replaces Efficiency on the effect itself: the tests below, the sub-effects and
    // the next pass all start from it, while exe.OriginalEfficiency is handed in beside it.
    switch (s.Kind) {
    case Family::ToPlayer:
        Efficiency = row.GetEfficiencyToPlayer(Efficiency, exe.OriginalEfficiency, s.Caster, exe.TargetCell, attacker);
        break;
    case Family::OnLocation:
        Efficiency = row.GetEfficiencyToLocation(Efficiency, exe.OriginalEfficiency, s.Caster, s.Cell, attacker);
        break;
    case Family::OnUnit: {
        bool toAttacker = MyBool::IsTrue(row.IsSetCustomEfficiencyTargetToAttacker) && !IsUnitDead(exe.Attacker);
        Efficiency = row.GetEfficiencyToUnit(Efficiency, exe.OriginalEfficiency, s.Caster, s.Target,
                                             toAttacker ? exe.Attacker : s.Target, attacker);
        break;
    }
    }

    // The thresholds are strict: with a limit of 5, efficiency 5 passes and 6 runs the other
    // effect. That effect replaces this pass, which ends at the common return below.
    bool isExeAnother = false;
    if (const auto& greater = row.ExecuteAnotherIfEfficiencyGreaterThan;
        greater && Efficiency > FloatOf(greater->Float) && IsSet(greater->Str)) {
        isExeAnother = true;
        // "-" only stops the pass.
        if (std::string id = MyString::ToText(greater->Str); id != "-") co_await Co_GateEffect(s, id);
    }
    if (const auto& less = row.ExecuteAnotherIfEfficiencyLessThan;
        less && Efficiency < FloatOf(less->Float) && IsSet(less->Str)) {
        isExeAnother = true;
        co_await Co_GateEffect(s, MyString::ToText(less->Str));
    }

    if (MyBool::IsTrue(row.IsContinueIfHandEqualsToBandwidth) &&
        (!s.Caster || s.Caster->GetHandCount(std::string()) != s.Caster->LongBandwidth))
        isSuccess = false;
    // True asks for a prime, false for a number that is not prime, and unset asks nothing. With
    // efficiency 7, a flag of false ends the pass.
    if (std::optional<bool> prime = row.IsContinueIfEfficiencyIsPrimeNumber
                                        ? row.IsContinueIfEfficiencyIsPrimeNumber->TBool()
                                        : std::nullopt;
        prime && *prime != Util::IsPrimeNumber(ExtendFunc::ToInt(Efficiency)))
        isSuccess = false;
    if (onUnit && MyBool::IsTrue(row.IsStopIfUnitHPEqualToZero) && !IsUnitDead(s.Target) && s.Target->Target->Health &&
        s.Target->Target->Health->GetValue() == 0)
        isSuccess = false;
    // Zero efficiency ends the pass unless the row allows it, so the sub-effects do not run
    // either.
    if (!MyBool::IsTrue(row.IsContinueIfEfficiencyEqualToZero) && ExtendFunc::IsEqualTo(Efficiency, 0)) isSuccess = false;
    if (isExeAnother || !isSuccess) co_return;

    // Just the wait is skipped for a dead unit; Co_Actions still runs and makes its own test, as
    // the unit may also die during the delay.
    if (float delay = FloatOf(row.Delay); delay > 0 && (!onUnit || !IsUnitDead(s.Target)))
        co_await platform::WaitForSeconds{delay};

    co_await Co_Actions(s);

    if (float wait = FloatOf(row.Wait); wait > 0 && (!onUnit || !IsUnitDead(s.Target)))
        co_await platform::WaitForSeconds{wait};

    // After a unit's death the sub-effects need the row's permission; those on a location can then
    // use the remembered UnitCell.
    if (!row.SubEffectsGroup.empty() &&
        (!onUnit || !IsUnitDead(s.Target) || MyBool::IsTrue(row.IsContinueExecuteSubEffectsWhenUnitIsDead)))
        co_await Co_RunSubEffects(s);

    s.UnitCell = nullptr;
}

platform::Routine Effect::Co_Actions(Step& s) {
    const ItemConfigEffect& row = *ConfigLine;
    // The context lives in this frame and is lent to the action lists by reference. Each list is
    // awaited here, so Side can be changed between them.
    EffectActions::ActionContext context;
    context.Row = ConfigLine;
    context.Exe = s.Exe;
    context.Self = this;
    context.Caster = s.Caster;
    const std::string vfx = MyString::ToText(row.VFX);
    const bool isIncludeNeutral = MyBool::IsTrue(row.IsIncludeNeutralPlayer);
    switch (s.Kind) {
    case Family::ToPlayer: {
        std::vector<Player*> sides;
        // An empty type matches all three names, so it acts like PlayerAll; the joined condition
        // keeps the caster from being added twice.
        if (CompareTargetType("PlayerSelf") || CompareTargetType("PlayerAll"))
            if (s.Caster && (isIncludeNeutral || !IsNeutral(s.Caster))) sides.push_back(s.Caster);
        if (CompareTargetType("PlayerOpponents") || CompareTargetType("PlayerAll"))
            for (Player* p : OtherParticipants(s.Caster, isIncludeNeutral)) sides.push_back(p);
        for (Player* side : sides) {
            context.Side = side;
            co_await RunList(EffectActions::ActionList::ToPlayerSide, context);
        }
        context.Side = nullptr;
        if (!vfx.empty()) VFXManager::Instance().PlayVFXAtPosOneShot(vfx, platform::Vector3{});
        if (row.SFX) row.SFX->Play(platform::Vector3{});
        // Runs once per pass and not per side, even when no side was found.
        co_await RunList(EffectActions::ActionList::ToPlayerBattle, context);
        break;
    }
    case Family::OnLocation:
        context.Cell = s.Cell;
        if (s.Cell) {
            if (!vfx.empty()) VFXManager::Instance().PlayVFXAtPosOneShot(vfx, s.Cell->transform()->position());
            if (row.SFX) row.SFX->Play(s.Cell->gameObject());
        }
        co_await RunList(EffectActions::ActionList::Location, context);
        break;
    case Family::OnUnit: {
        context.Cell = s.UnitCell;
        context.Target = s.Target;
        if (!IsUnitDead(s.Target)) {
            Unit* unit = s.Target->Target;
            Round* round = TurnManager::Instance().CurrentRound;
            if (!vfx.empty() && round && unit->IsPlayerSeeMe(round->GetPlayerPlayer()))
                VFXManager::Instance().PlayVFXAtPosOneShot(vfx, unit->transform()->position());
            if (row.SFX) row.SFX->Play(unit->gameObject());
            EffectActions::ChangeAudioState(row);
        }
        // The side list serves only the actions; a row that asks for none needs no list.
        if (EffectActions::ActionsFor(context.Row, EffectActions::ActionList::UnitSide).empty() &&
            EffectActions::ActionsFor(context.Row, EffectActions::ActionList::Unit).empty())
            break;
        std::vector<Player*> sides;
        // A dead target leaves the side list empty: the UnitSide actions then run for nobody,
        // while the Unit list still runs once.
        if (!IsUnitDead(s.Target)) {
            Player* owner = s.Target->Target->Owner;
            if (MyBool::IsTrue(row.IsExecuteEffectToOpponentViaUnit))
                sides = OtherParticipants(owner, isIncludeNeutral);
            else if (owner)
                sides.push_back(owner);
        }
        for (Player* side : sides) {
            context.Side = side;
            co_await RunList(EffectActions::ActionList::UnitSide, context);
        }
        context.Side = nullptr;
        context.Sides = std::move(sides);
        co_await RunList(EffectActions::ActionList::Unit, context);
        break;
    }
    }
}

// ---- gate effects and sub-effects ----

platform::Routine Effect::Co_GateEffect(Step& s, std::string id) {
    // The effect starts with the Efficiency of the moment: gates before the computation pass on
    // the incoming value, those after it the new one. It is joined to the execution and awaited,
    // so the pass does not go on beside it. For a player target, a row of another type does
    // nothing.
    auto row = RowOf(id);
    if (!row) co_return;
    StepHandle step;
    switch (s.Kind) {
    case Family::ToPlayer:
        if (TypeOf(row).starts_with("Player")) step = Co_PlayerSubOnce(s.Exe, s.Caster, row, true);
        break;
    case Family::OnLocation: step = Co_LocationOrCreateUnitSubOnce(s.Exe, s.Caster, s.Cell, row, true); break;
    case Family::OnUnit: step = Co_UnitSubOnce(s.Exe, s.Caster, s.Target, row, true); break;
    }
    if (step) co_await Finished(*step);
}

platform::Routine Effect::Co_RunSubEffects(Step& s) {
    std::vector<std::string> ids = Texts(ConfigLine->SubEffectsGroup);
    std::string exeType = MyString::ToText(ConfigLine->SubEffectsExecuteType);
    switch (s.Kind) {
    case Family::ToPlayer: co_await Co_PlayerSub(s.Exe, s.Caster, std::move(ids), std::move(exeType)); break;
    case Family::OnLocation:
        co_await Co_LocationSub(s.Exe, s.Caster, s.Cell, std::move(ids), std::move(exeType));
        break;
    case Family::OnUnit:
        co_await Co_UnitSub(s.Exe, s.Caster, s.Target, s.UnitCell, std::move(ids), std::move(exeType));
        break;
    }
}

platform::Routine Effect::Co_PlayerSub(ExePtr exe, Player* caster, std::vector<std::string> subEffects,
                                       std::string exeType) {
    // The lambda captures this as a raw pointer, which Co_Sub covers by holding the effect until
    // its sub-effects are done.
    return Co_Sub(exe, std::move(subEffects), std::move(exeType), true, [this, exe, caster](const RowPtr& row, bool join) {
        return Co_PlayerSubOnce(exe, caster, row, join);
    });
}

platform::Routine Effect::Co_LocationSub(ExePtr exe, Player* caster, HexCell* cell,
                                         std::vector<std::string> subEffects, std::string exeType) {
    return Co_Sub(exe, std::move(subEffects), std::move(exeType), false,
                  [this, exe, caster, cell](const RowPtr& row, bool join) {
                      return Co_LocationOrCreateUnitSubOnce(exe, caster, cell, row, join);
                  });
}

platform::Routine Effect::Co_UnitSub(ExePtr exe, Player* caster, UnitHandle unit, HexCell* unitCell,
                                     std::vector<std::string> subEffects, std::string exeType) {
    // unitCell travels along as the place to use once the unit no longer has a cell.
    return Co_Sub(exe, std::move(subEffects), std::move(exeType), false,
                  [this, exe, caster, unit, unitCell](const RowPtr& row, bool join) {
                      return Co_UnitReallyAliveSubOnce(exe, caster, unit, unitCell, row, join);
                  });
}

platform::Routine Effect::Co_Sub(ExePtr exe, std::vector<std::string> subEffects, std::string exeType, bool isPlayerOnly,
                                 std::function<StepHandle(const RowPtr& row, bool join)> once) {
    auto keep = shared_from_this();
    const std::string ownID = ConfigLine ? ConfigLine->ID : std::string();
    // An empty type or "Sequence" starts each sub-effect after the one before has finished; any
    // other text starts all of them and then waits for all.
    const bool isSequence = exeType.empty() || exeType == "Sequence";
    std::vector<platform::RoutineHandle> started;
    for (const std::string& id : subEffects) {
        // Catches a row that names itself. Longer circles, such as A to B to A, are stopped by the
        // depth limit in MakeSub.
        if (id == ownID) {
            Logger::LogError("检测到子效果死循环，id：" + id);
            continue;
        }
        auto row = RowOf(id);
        if (!row || (isPlayerOnly && !TypeOf(row).starts_with("Player"))) continue;
        StepHandle step = once(row, isSequence);
        if (!step) continue;
        if (isSequence)
            co_await Finished(*step);
        else
            started.push_back(*step);
    }
    if (isSequence || started.empty()) co_return;
    // All run at once; joined only now, after every one has started.
    if (exe)
        for (const auto& step : started) Join(*exe, step);
    // Waiting one after another costs about the time of the longest step, because the steps
    // already run side by side.
    for (const auto& step : started) co_await Finished(step);
}

std::shared_ptr<Effect> Effect::MakeSub(const RowPtr& subConfig) const {
    if (!subConfig) return nullptr;
    // The depth grows by one from parent to sub-effect, so an effect at the limit gets no children
    // and a circle of rows ends there.
    if (SubEffectDepth >= MaxSubEffectDepth) {
        Logger::LogError("检测到子效果死循环，id：" + subConfig->ID);
        return nullptr;
    }
    // The sub-effect starts from the current Efficiency; what it changes later does not reach its
    // parent or siblings.
    auto sub = std::make_shared<Effect>(subConfig, Efficiency);
    sub->SubEffectDepth = SubEffectDepth + 1;
    return sub;
}

Effect::StepHandle Effect::Start(const ExePtr& exe, platform::Routine step, bool join) {
    // Without a Binder nothing can run the step; the empty handle tells callers not to wait.
    if (!exe || !exe->Binder) return std::nullopt;
    platform::RoutineHandle handle = exe->Binder->StartCoroutine(std::move(step));
    if (join) Join(*exe, handle);
    return handle;
}

Effect::StepHandle Effect::Co_PlayerSubOnce(const ExePtr& exe, Player* caster, const RowPtr& subConfig,
                                            bool isAddToEXEEffectsProgress) {
    auto sub = MakeSub(subConfig);
    if (!sub) return std::nullopt;
    return Start(exe, sub->Co_StartPlayEffectToPlayer(caster, exe, false), isAddToEXEEffectsProgress);
}

Effect::StepHandle Effect::Co_LocationSubOnce(const ExePtr& exe, Player* caster, HexCell* cell,
                                              const RowPtr& subConfig, bool isAddToEXEEffectsProgress) {
    auto sub = MakeSub(subConfig);
    if (!sub) return std::nullopt;
    // The order decides: an empty or Player type goes to the player step, Unit to whoever stands
    // on the cell, and the rest to the cell itself. A cell with no unit starts no Unit effect.
    if (sub->IsToPlayer()) return Start(exe, sub->Co_StartPlayEffectToPlayer(caster, exe, false), isAddToEXEEffectsProgress);
    if (TypeOf(subConfig) == "Unit") {
        Unit* unit = cell ? cell->GetUnit() : nullptr;
        if (!unit) return std::nullopt;
        return Start(exe, sub->Co_StartPlayEffectOnUnit(caster, unit->Pointer, exe, false), isAddToEXEEffectsProgress);
    }
    return Start(exe, sub->Co_StartPlayEffectOnLocation(caster, cell, exe, false), isAddToEXEEffectsProgress);
}

Effect::StepHandle Effect::Co_LocationOrCreateUnitSubOnce(const ExePtr& exe, Player* caster, HexCell* cell,
                                                          const RowPtr& subConfig, bool isAddToEXEEffectsProgress) {
    // A unit held in CreatedUnit comes before the one standing on the cell, which
    // Co_LocationSubOnce would look up.
    if (TypeOf(subConfig) == "Unit" && CreatedUnit) {
        auto sub = MakeSub(subConfig);
        if (!sub) return std::nullopt;
        return Start(exe, sub->Co_StartPlayEffectOnUnit(caster, CreatedUnit, exe, false), isAddToEXEEffectsProgress);
    }
    return Co_LocationSubOnce(exe, caster, cell, subConfig, isAddToEXEEffectsProgress);
}

Effect::StepHandle Effect::Co_UnitSubOnce(const ExePtr& exe, Player* caster, const UnitHandle& unit,
                                          const RowPtr& subConfig, bool isAddToEXEEffectsProgress) {
    return Co_UnitReallyAliveSubOnce(exe, caster, unit, unit && unit->Target ? unit->Target->Cell : nullptr,
                                     subConfig, isAddToEXEEffectsProgress);
}

Effect::StepHandle Effect::Co_UnitReallyAliveSubOnce(const ExePtr& exe, Player* caster, const UnitHandle& unit,
                                                     HexCell* unitCell, const RowPtr& subConfig,
                                                     bool isAddToEXEEffectsProgress) {
    auto sub = MakeSub(subConfig);
    if (!sub) return std::nullopt;
    if (sub->IsToPlayer()) return Start(exe, sub->Co_StartPlayEffectToPlayer(caster, exe, false), isAddToEXEEffectsProgress);
    // The unit is passed on even when dead; the sub-effect's own pass then refuses it unless its
    // row turns to a living attacker.
    if (TypeOf(subConfig) == "Unit")
        return Start(exe, sub->Co_StartPlayEffectOnUnit(caster, unit, exe, false), isAddToEXEEffectsProgress);
    // A unit that has moved is followed to its present cell, and the remembered cell serves when
    // it has none.
    HexCell* cell = unit && unit->Target && unit->Target->Cell ? unit->Target->Cell : unitCell;
    return Start(exe, sub->Co_StartPlayEffectOnLocation(caster, cell, exe, false), isAddToEXEEffectsProgress);
}

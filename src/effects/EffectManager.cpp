/*
 * Runs one effect execution per effect id, from the lookup of its row to its removal. CreateEffect
 * fills a record, lists it in Effects and starts Co_StartEffect, which selects cells, filters
 * units, starts a step for each target of the row's type and waits until the finished count
 * reaches the expected one. One callback comes after selection and one at the end; a refused call
 * gets both at once with null. Callbacks and steps may stop the execution they belong to, so the
 * coroutine checks IsStopped after handing control to them.
 */
#include "effects/EffectManager.h"

#include <algorithm>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/ConfigManager.h"
#include "data/DataError.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SmallBlocks.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"
#include "units/Unit.h"

namespace {
void MissingRow(std::string_view table, const std::string& id) {
    platform::Log::Error(fmt::format("{} has no row \"{}\" and no \"default\" row", table, id));
}

// The row of the id, or the table's default row; none (with an error line) without either.
std::shared_ptr<ItemConfigEffect> EffectRow(const std::string& id) {
    std::shared_ptr<ItemConfigEffect> row;
    // TableLoadError goes on to the caller, while another DataError about this id becomes a log
    // line and a null row. Its handler has to stand first to keep the two apart.
    try {
        row = ConfigManager::Instance().GetConfig<ConfigEffect>()->GetItem(id);
    } catch (const TableLoadError&) {
        throw;
    } catch (const DataError& e) {
        platform::Log::Error(e.what());
    }
    if (!row) MissingRow("ConfigEffect", id);
    return row;
}

std::string TargetTypeOf(const std::shared_ptr<ItemConfigEffect>& row) {
    return row ? MyString::ToText(row->TargetType) : std::string();
}

// Selector or filter of a non-empty id; an id the table cannot answer is skipped.
template <class T>
std::shared_ptr<T> Build(std::string_view table, const std::string& id) {
    // An empty id is a normal case, not an error: the execution goes without a selector or filter,
    // and nothing is logged.
    if (id.empty()) return nullptr;
    std::shared_ptr<T> built;
    try {
        built = std::make_shared<T>(id);
    } catch (const TableLoadError&) {
        throw;
    } catch (const DataError& e) {
        platform::Log::Error(e.what());
    }
    if (built && built->ConfigLine) return built;
    MissingRow(table, id);
    return nullptr;
}
std::shared_ptr<Selector> MakeSelector(const std::string& id) { return Build<Selector>("ConfigSelector", id); }
std::shared_ptr<Filter> MakeFilter(const std::string& id) { return Build<Filter>("ConfigFilter", id); }

Unit* HeldUnit(const std::shared_ptr<MonoPointer<Unit>>& handle) { return handle ? handle->Target : nullptr; }

void StopStep(const platform::RoutineHandle& handle) {
    if (auto state = handle.State()) platform::Engine::Get().StopRoutine(state);
}
}  // namespace

void EffectExecuteStruct::Stop() {
    if (m_isStopped) return;
    // Set before anything is stopped, so a nested call returns at once and the coroutine sees it
    // at its next IsStopped check.
    m_isStopped = true;
    if (auto steps = std::move(EffectsProgress)) {
        EffectsProgress = nullptr;
        for (const auto& step : *steps) StopStep(step);
    }
    StopStep(Progress);
    Progress = {};
    SelectedCells.clear();
    FilteredUnits.clear();
    CardBindUnits.clear();
    // SourceCard is a plain pointer, so it is used just while the card's own handle still has its
    // target.
    Card* card = m_sourceCardPointer && m_sourceCardPointer->Target ? SourceCard : nullptr;
    m_sourceCardPointer.reset();
    // Takes back the plain pointer to this record that CreateEffect gave the card; otherwise the
    // card would keep it after the record is freed.
    if (card) card->RemoveJoinedEffect(this);
}

// An empty setting keeps the caster and two keywords are worked out from the battle; other text
// goes to PlayerManager as an ownership. The result can be null, for example when no round is
// running.
Player* EffectManager::ResolveCaster(const std::string& setCasterPlayer, Player* caster) {
    if (setCasterPlayer.empty()) return caster;
    if (setCasterPlayer == "CurrentRoundPlayer") {
        Round* round = TurnManager::Instance().CurrentRound;
        return round ? round->GetCurrentParticipant() : nullptr;
    }
    if (setCasterPlayer == "OpponentOfCurrentCaster") return caster ? caster->GetOpponentPlayer() : nullptr;
    return PlayerManager::Instance().GetPlayerWithOwnership(setCasterPlayer);
}

void EffectManager::StopEffect(const ExePtr& effect) {
    if (!effect) return;
    effect->Stop();
    std::erase(Effects, effect);
}

void EffectManager::ClearAllEffects() {
    // Stopping may let a card go back to its pool, which must not touch the list being walked.
    auto effects = std::move(Effects);
    // A moved-from vector is valid but its content is not specified, so it is emptied explicitly.
    Effects.clear();
    for (const auto& e : effects) e->Stop();
}

void EffectManager::ClearVoidEffect() {
    MainScene* scene = MainScene::Instance();
    for (std::size_t i = Effects.size(); i-- > 0;) {
        // Stopping one execution may remove others. If the list shrinks from 5 to 2 at i = 4,
        // indices 3 and 2 no longer exist and are skipped.
        if (i >= Effects.size()) continue;
        // A copy, because StopEffect erases from Effects and a reference into the list would not
        // survive that.
        ExePtr e = Effects[i];
        if (e->Binder == scene || HeldUnit(e->Attacker)) continue;
        StopEffect(e);
    }
}

EffectManager::ExePtr EffectManager::CreateEffect(const std::string& selectorID, const std::string& filterID,
                                                  const std::string& effectID, HexCell* targetCell, Player* caster,
                                                  Card* source, Unit* attacker, Unit* unitSelf, Weapon* launcher,
                                                  float efficiency, ExeCallback afterSelectNFilterCallback,
                                                  ExeCallback finishCallback) {
    // A refusal makes the same two callbacks in the same order as a run, so a caller that counts
    // finished executions, such as Batch, still gets its count.
    auto refuse = [&]() -> ExePtr {
        if (afterSelectNFilterCallback) afterSelectNFilterCallback(nullptr);
        if (finishCallback) finishCallback(nullptr);
        return nullptr;
    };
    if (effectID.empty() || !caster) return refuse();
    auto row = EffectRow(effectID);
    if (!row) return refuse();
    MainScene* host = MainScene::Instance();
    if (!host) {
        platform::Log::Error(fmt::format("EffectManager: no main scene to run effect \"{}\" on", effectID));
        return refuse();
    }
    auto e = std::make_shared<EffectExecuteStruct>();
    e->TargetCell = targetCell;
    e->OriginalCaster = caster;
    // The resolved player serves selection and filtering; the steps are played for OriginalCaster.
    Player* resolved = ResolveCaster(MyString::ToText(row->SetCasterPlayer), caster);
    e->OriginalEfficiency = efficiency;
    if (attacker) e->Attacker = attacker->Pointer;
    if (unitSelf) e->UnitSelf = unitSelf->Pointer;
    if (source) {
        e->SourceCard = source;
        e->m_sourceCardPointer = source->Pointer;
        e->SourceCardConfig = source->ConfigLine;
        source->AddJoinedEffect(e.get());
    }
    e->Launcher = launcher;
    e->Selector = MakeSelector(selectorID);
    e->Filter = MakeFilter(filterID);
    e->EffectID = effectID;
    e->Binder = host;
    // Listed before its first run, so executions started from its callbacks come after it.
    Effects.push_back(e);
    // The coroutine runs up to its first wait inside this call, so the callbacks may come before
    // CreateEffect returns.
    e->Progress = host->StartCoroutine(
        Co_StartEffect(resolved, e, row, std::move(afterSelectNFilterCallback), std::move(finishCallback)));
    return e;
}

platform::Routine EffectManager::Co_StartEffect(Player* caster, ExePtr exe, std::shared_ptr<ItemConfigEffect> row,
                                                ExeCallback afterSelectNFilterCallback, ExeCallback finishCallback) {
    std::vector<HexCell*> cells;
    std::vector<UnitHandle> units;
    const std::string targetType = TargetTypeOf(row);
    const bool isToPlayer = targetType.starts_with("Player");
    exe->ToPlayerEffectsCount = isToPlayer ? 1 : 0;
    // UnitSelf decides as soon as it is set, even if its unit is gone; the attacker stands in just
    // when no UnitSelf was given.
    Unit* self = exe->UnitSelf ? HeldUnit(exe->UnitSelf) : exe->Attacker ? HeldUnit(exe->Attacker) : nullptr;
    if (exe->Selector) cells = exe->Selector->SelectCells(caster, exe->TargetCell, self);
    // Without a filter the unit list stays empty, so an effect of type Unit then has no target
    // even if cells were selected.
    if (exe->Filter) {
        const std::vector<Unit*> kept = exe->Filter->FilterCells(cells, self, caster);
        units.reserve(kept.size());
        for (Unit* unit : kept) units.push_back(unit->Pointer);
    }
    // The record gets copies. Stop clears those, while the loops below go on walking the local
    // lists.
    exe->SelectedCells = cells;
    exe->FilteredUnits = units;
    // Cells and units are both counted, whatever the target type. A Unit effect on 5 cells with 3
    // units expects 8: the loop below ticks off the 5 cells at once, and the 3 units are left to
    // their steps.
    exe->AllEffectsCount = exe->ToPlayerEffectsCount + static_cast<int>(cells.size() + units.size());
    exe->WillCreateAtLeastOneEffect = exe->AllEffectsCount > 0;
    if (afterSelectNFilterCallback) afterSelectNFilterCallback(exe);
    // The callback may have stopped the execution; finishCallback is then not called.
    if (exe->IsStopped()) co_return;

    if (!exe->EffectID.empty()) {
        const bool isLocation = targetType == "Location", isUnit = targetType == "Unit";
        auto steps = std::make_shared<std::vector<platform::RoutineHandle>>();
        steps->reserve(static_cast<std::size_t>(exe->ToPlayerEffectsCount) + (isLocation ? cells.size() : 0) +
                       (isUnit ? units.size() : 0));
        // Set before the first step starts, so a Stop from inside a step reaches the steps listed
        // before it.
        exe->EffectsProgress = steps;
        exe->FinishedEffectsCount = 0;
        // Each step runs its first part at once and may stop this execution.
        auto start = [&](auto play) {
            if (exe->IsStopped()) return;
            // One step per target: the row is the one read above, and the blocks are reused.
            auto effect = std::allocate_shared<Effect>(platform::SmallBlockAllocator<Effect>{}, row,
                                                       exe->OriginalEfficiency);
            // A step over in its first run has nothing to stop: an empty handle stands for it, so
            // its state's block goes back for the next step.
            auto step = exe->Binder->StartCoroutine(play(*effect));
            steps->push_back(step.IsRunning() ? std::move(step) : platform::RoutineHandle());
        };
        if (exe->ToPlayerEffectsCount > 0 && isToPlayer)
            start([&](Effect& fx) { return fx.Co_StartPlayEffectToPlayer(exe->OriginalCaster, exe, true); });
        for (HexCell* cell : cells) {
            if (isLocation)
                start([&](Effect& fx) { return fx.Co_StartPlayEffectOnLocation(exe->OriginalCaster, cell, exe, true); });
            else
                exe->FinishedEffectsCount += 1;
        }
        for (const auto& handle : units) {
            // An earlier step may have removed this unit. It is then counted as finished here,
            // since no step will start for it and the wait below would not end.
            if (isUnit && HeldUnit(handle))
                start([&](Effect& fx) { return fx.Co_StartPlayEffectOnUnit(exe->OriginalCaster, handle, exe, true); });
            else
                exe->FinishedEffectsCount += 1;
        }
        if (exe->IsStopped()) co_return;
    }

    while (exe->FinishedEffectsCount < exe->AllEffectsCount) co_await platform::NextFrame{};

    // Success means a target of the row's type was found, not that a step achieved anything: a
    // Unit effect that selected cells but kept no units is a Fail.
    const bool isSuccessful = (exe->ToPlayerEffectsCount > 0 && isToPlayer) ||
                              (!exe->SelectedCells.empty() && targetType == "Location") ||
                              (!exe->FilteredUnits.empty() && targetType == "Unit");
    exe->Result = isSuccessful ? EEffectExecuteResult::Successful : EEffectExecuteResult::Fail;
    if (finishCallback) finishCallback(exe);
    if (exe->IsStopped()) co_return;
    // The finished execution stays listed for one more frame before StopEffect unlinks it from its
    // card and from Effects.
    co_await platform::NextFrame{};
    StopEffect(exe);
}

EffectManager::ExePtr EffectManager::CreateEffectToSelf(const std::string& selectorID, const std::string& filterID,
                                                        HexCell* targetCell, const UnitHandle& unit,
                                                        const UnitHandle& attacker, Player* caster,
                                                        const std::string& effectID, Card* source, Weapon* launcher,
                                                        float efficiency, ExeCallback afterSelectNFilterCallback,
                                                        ExeCallback finishCallback) {
    return CreateEffect(selectorID, filterID, effectID, targetCell, caster, source, HeldUnit(attacker),
                        HeldUnit(unit), launcher, efficiency, std::move(afterSelectNFilterCallback),
                        std::move(finishCallback));
}

EffectManager::ExePtr EffectManager::CreateEffectToHexCell(const std::string& selectorID, const std::string& filterID,
                                                           const CellHandle& cell, Player* caster, Unit* attacker,
                                                           const std::string& effectID, Card* source,
                                                           Weapon* launcher, float efficiency,
                                                           ExeCallback afterSelectNFilterCallback,
                                                           ExeCallback finishCallback) {
    // The attacker also serves as the unit itself, and a missing cell is passed on as null.
    return CreateEffect(selectorID, filterID, effectID, cell ? cell->Target : nullptr, caster, source, attacker,
                        attacker, launcher, efficiency, std::move(afterSelectNFilterCallback),
                        std::move(finishCallback));
}

// Repeats the row lookup, selection and filtering of an execution without starting one or calling
// back.
bool EffectManager::PredictIfEffectIsSuccessfulToCreate(const std::string& selectorID, const std::string& filterID,
                                                        const std::string& effectID, HexCell* targetCell, Unit* self,
                                                        Player* player) const {
    if (effectID.empty()) return false;
    auto row = EffectRow(effectID);
    if (!row) return false;
    const std::string targetType = TargetTypeOf(row);
    // Player effects need no cells or units, so the answer is known before anything is selected.
    if (targetType.starts_with("Player")) return true;
    player = ResolveCaster(MyString::ToText(row->SetCasterPlayer), player);
    auto selector = MakeSelector(selectorID);
    auto filter = MakeFilter(filterID);
    std::vector<HexCell*> cells;
    if (selector) cells = selector->SelectCells(player, targetCell, self);
    std::vector<Unit*> units;
    if (filter) units = filter->FilterCells(cells, self, player);
    if (cells.empty()) return false;
    if (targetType.empty() || targetType == "Location") return true;
    if (units.empty()) return false;
    return targetType == "Unit";
}

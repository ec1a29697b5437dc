// Batches of executions for buffs, world enhancements, links, unit ranks and the alert level. Each
// execution is one item of the trigger queue, so nested reactions keep their depth-first order.
#include <cstddef>

#include "data/MyString.h"
#include "data/cells/EffectArray.h"
#include "effects/Buff.h"
#include "effects/EffectManager.h"
#include "units/Unit.h"

namespace {
using ExePtr = EffectManager::ExePtr;
using Ids = EffectManager::Ids;

// The slots of one batch; its callback fires once, when the last execution finished or was refused.
class Batch {
public:
    // The slots start as null pointers, so an index that never yields a record reads as null in
    // the callback, which receives this same shared vector.
    Batch(std::size_t total, EffectManager::BatchCallback done)
        : m_results(std::make_shared<std::vector<ExePtr>>(total)), m_total(total), m_done(std::move(done)) {}

    // Fills the slot with what the item returned, without counting it, because the execution may
    // still be running then.
    void Store(std::size_t i, ExePtr record) { (*m_results)[i] = std::move(record); }
    void Count(std::size_t i, ExePtr record) {
        // Stored before counting, so the callback finds this last slot filled even if the
        // finishing item has not yet returned to Store.
        Store(i, std::move(record));
        // With three slots the third call fires the callback. The test is for equality, so a
        // further call would only raise the counter past the total.
        if (++m_counter == m_total && m_done) m_done(m_results);
    }
private:
    std::shared_ptr<std::vector<ExePtr>> m_results;
    std::size_t m_counter = 0;
    std::size_t m_total;
    EffectManager::BatchCallback m_done;
};

// A list shorter than the effect ids reads as empty text past its end: with one selector and three
// ids, the second and third executions run without a selector. The static string keeps the
// returned reference valid after the call.
const std::string& At(const Ids& ids, std::size_t i) {
    static const std::string none;
    return i < ids.size() ? ids[i] : none;
}

Ids Texts(const std::vector<MyStringPtr>& values) {
    Ids ids;
    ids.reserve(values.size());
    for (const auto& v : values) ids.push_back(MyString::ToText(v));
    return ids;
}

// The one selector and filter id for every execution of the batch.
Ids Repeated(const std::string& id, std::size_t count) { return Ids(count, id); }

// Hands each index to the trigger queue; `isGone` (may be empty) refuses an index before queueing.
template <class Create>
void Queue(const Ids& ids, EffectManager::BatchCallback finishCallback, const std::function<bool()>& isGone,
           Create create) {
    // Shared by the callbacks and the queued items, so it lives until the last of them is gone.
    // The ids must not be empty: with no index nothing would count, and the callback would stay
    // silent.
    auto batch = std::make_shared<Batch>(ids.size(), std::move(finishCallback));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Asked again for each index, because the unit may be lost while the batch is being
        // queued. A refused index counts at once with a null record; otherwise the total would
        // never be reached.
        if (isGone && isGone()) {
            batch->Count(i, nullptr);
            continue;
        }
        auto itemDone = [batch, i](ExePtr record) { batch->Count(i, std::move(record)); };
        // create runs here, during queueing, and item() runs when the queue gets to it. Whatever
        // create reads is therefore fixed now, while a handle the item carries is resolved at its
        // run.
        Buff::TryTrigger([batch, i, item = create(i, itemDone)] { batch->Store(i, item()); });
    }
}

// The array's triples, or its effect ids with the given selector and filter.
template <class Triples>
void ForArray(const std::string& selectorID, const std::string& filterID, const std::shared_ptr<EffectArray>& effects,
              Triples triples) {
    // No array gives no ids, and the batch then ends at once in the empty check of the overload
    // that receives the triples.
    Ids ids = effects ? Texts(effects->Effects) : Ids();
    // The selectors alone decide: with at least one, the filters also come from the array, and
    // missing ones read as empty through At. Without selectors the given pair serves each effect,
    // even if the array lists filters.
    if (effects && !effects->Selectors.empty())
        triples(Texts(effects->Selectors), Texts(effects->Filters), ids);
    else
        triples(Repeated(selectorID, ids.size()), Repeated(filterID, ids.size()), ids);
}
}  // namespace

// The two overloads that follow end in this one. Entry i of the selectors, the filters and the ids
// describes one execution.
void EffectManager::CreateEffectsToSelf(const Ids& selectorIDs, const Ids& filterIDs, const UnitHandle& unit,
                                        const UnitHandle& attacker, Player* caster, const Ids& ids, Card* source,
                                        Weapon* launcher, float efficiency, ExeCallback afterSelectNFilterCallback,
                                        BatchCallback finishCallback) {
    auto isGone = [unit] { return !unit || !unit->Target || unit->Target->IsDead(); };
    // Nothing is queued here and the callback gets a null list. That differs from a list with null
    // slots, which means the batch was started and had executions refused.
    if (isGone() || ids.empty()) {
        if (finishCallback) finishCallback(nullptr);
        return;
    }
    // Capturing by reference is enough here, since Queue calls this before it returns. The closure
    // handed back outlives the call and so copies what it needs.
    Queue(ids, std::move(finishCallback), isGone, [&](std::size_t i, ExeCallback itemDone) {
        // The centre is where the unit stands when its item is queued.
        return [this, selectorID = At(selectorIDs, i), filterID = At(filterIDs, i), cell = unit->Target->Cell, unit,
                attacker, caster, id = ids[i], source, launcher, efficiency, after = afterSelectNFilterCallback,
                itemDone] {
            return CreateEffectToSelf(selectorID, filterID, cell, unit, attacker, caster, id, source, launcher,
                                      efficiency, after, itemDone);
        };
    });
}

void EffectManager::CreateEffectsToSelf(const std::string& selectorID, const std::string& filterID,
                                        const UnitHandle& unit, const UnitHandle& attacker, Player* caster,
                                        const std::shared_ptr<EffectArray>& effects, Card* source, Weapon* launcher,
                                        float efficiency, ExeCallback afterSelectNFilterCallback,
                                        BatchCallback finishCallback) {
    ForArray(selectorID, filterID, effects, [&](const Ids& selectors, const Ids& filters, const Ids& ids) {
        CreateEffectsToSelf(selectors, filters, unit, attacker, caster, ids, source, launcher, efficiency,
                            afterSelectNFilterCallback, finishCallback);
    });
}

void EffectManager::CreateEffectsToSelf(const std::string& selectorID, const std::string& filterID,
                                        const UnitHandle& unit, const UnitHandle& attacker, Player* caster,
                                        const Ids& ids, Card* source, Weapon* launcher, float efficiency,
                                        ExeCallback afterSelectNFilterCallback, BatchCallback finishCallback) {
    // For ids {a, b} and selector s this passes the selectors {s, s}, so both ids find an entry at
    // their index.
    CreateEffectsToSelf(Repeated(selectorID, ids.size()), Repeated(filterID, ids.size()), unit, attacker, caster,
                        ids, source, launcher, efficiency, std::move(afterSelectNFilterCallback),
                        std::move(finishCallback));
}

void EffectManager::CreateEffectsToHexCell(const Ids& selectorIDs, const Ids& filterIDs, const CellHandle& cell,
                                           Player* caster, Unit* attacker, const Ids& ids, Card* source,
                                           Weapon* launcher, float efficiency, ExeCallback afterSelectNFilterCallback,
                                           BatchCallback finishCallback) {
    // The cell must exist when the batch begins; otherwise, as with no ids, the callback gets a
    // null list at once.
    if (!cell || !cell->Target || ids.empty()) {
        if (finishCallback) finishCallback(nullptr);
        return;
    }
    // No index is refused before queueing. The cell travels as a handle and is resolved when the
    // item runs, while caster, attacker, source and launcher travel as plain pointers and must
    // still exist by then.
    Queue(ids, std::move(finishCallback), nullptr, [&](std::size_t i, ExeCallback itemDone) {
        return [this, selectorID = At(selectorIDs, i), filterID = At(filterIDs, i), cell, caster, attacker,
                id = ids[i], source, launcher, efficiency, after = afterSelectNFilterCallback, itemDone] {
            return CreateEffectToHexCell(selectorID, filterID, cell, caster, attacker, id, source, launcher,
                                         efficiency, after, itemDone);
        };
    });
}

void EffectManager::CreateEffectsToHexCell(const std::string& selectorID, const std::string& filterID,
                                           const CellHandle& cell, Player* caster, Unit* attacker,
                                           const std::shared_ptr<EffectArray>& effects, Card* source,
                                           Weapon* launcher, float efficiency, ExeCallback afterSelectNFilterCallback,
                                           BatchCallback finishCallback) {
    ForArray(selectorID, filterID, effects, [&](const Ids& selectors, const Ids& filters, const Ids& ids) {
        CreateEffectsToHexCell(selectors, filters, cell, caster, attacker, ids, source, launcher, efficiency,
                               afterSelectNFilterCallback, finishCallback);
    });
}

void EffectManager::CreateEffectsToHexCell(const std::string& selectorID, const std::string& filterID,
                                           const CellHandle& cell, Player* caster, Unit* attacker, const Ids& ids,
                                           Card* source, Weapon* launcher, float efficiency,
                                           ExeCallback afterSelectNFilterCallback, BatchCallback finishCallback) {
    CreateEffectsToHexCell(Repeated(selectorID, ids.size()), Repeated(filterID, ids.size()), cell, caster, attacker,
                           ids, source, launcher, efficiency, std::move(afterSelectNFilterCallback),
                           std::move(finishCallback));
}

void EffectManager::CreateEffectsToBattleField(const Ids& selectorIDs, const Ids& filterIDs, const Ids& ids,
                                               Player* caster, Card* source, Weapon* launcher, float efficiency,
                                               ExeCallback afterSelectNFilterCallback, BatchCallback finishCallback) {
    // A null caster is not caught here: CreateEffect refuses each item, so the callback still
    // comes, with null slots.
    if (ids.empty()) {
        if (finishCallback) finishCallback(nullptr);
        return;
    }
    Queue(ids, std::move(finishCallback), nullptr, [&](std::size_t i, ExeCallback itemDone) {
        return [this, selectorID = At(selectorIDs, i), filterID = At(filterIDs, i), caster, id = ids[i], source,
                launcher, efficiency, after = afterSelectNFilterCallback, itemDone] {
            // The three nulls are the target cell, the attacker and the unit itself, so selector
            // and filter have no centre or unit to go by.
            return CreateEffect(selectorID, filterID, id, nullptr, caster, source, nullptr, nullptr, launcher,
                                efficiency, after, itemDone);
        };
    });
}

void EffectManager::CreateEffectsToBattleField(const std::string& selectorID, const std::string& filterID,
                                               const std::shared_ptr<EffectArray>& effects, Player* caster,
                                               Card* source, Weapon* launcher, float efficiency,
                                               ExeCallback afterSelectNFilterCallback, BatchCallback finishCallback) {
    ForArray(selectorID, filterID, effects, [&](const Ids& selectors, const Ids& filters, const Ids& ids) {
        CreateEffectsToBattleField(selectors, filters, ids, caster, source, launcher, efficiency,
                                   afterSelectNFilterCallback, finishCallback);
    });
}

void EffectManager::CreateEffectsToBattleField(const std::string& selectorID, const std::string& filterID,
                                               const Ids& ids, Player* caster, Card* source, Weapon* launcher,
                                               float efficiency, ExeCallback afterSelectNFilterCallback,
                                               BatchCallback finishCallback) {
    CreateEffectsToBattleField(Repeated(selectorID, ids.size()), Repeated(filterID, ids.size()), ids, caster, source,
                               launcher, efficiency, std::move(afterSelectNFilterCallback),
                               std::move(finishCallback));
}

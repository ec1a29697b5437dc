/*
 * Runs the effect fields that move or relate whole groups of units: teleporting, pairwise swapping
 * and parentage. UnitGroups ties each field to a coroutine that picks its units through
 * SubEffectRuns, starts effects on them by id and calls done at its end. Teleport and swap also
 * share a counter between their callbacks and the coroutine, which waits until the expected number
 * of arrivals is reached.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include "battlefield/HexCell.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "effects/OnLocationActions.h"
#include "effects/SubEffectRuns.h"

namespace OnLocation {
namespace {
using SubEffectRuns::Context;
using SubEffectRuns::Done;
using SubEffectRuns::Entry;
using SubEffectRuns::UnitHandles;

// The id run on every unit of the range, one after another.
platform::Routine Co_EachInTurn(const Context& c, std::string id, const UnitHandles& units, std::size_t from,
                                std::size_t to) {
    // The range is half open, so from 3 to 3 runs nothing. c and units are references and must
    // stay alive until the last run has ended, which holds while callers await this directly.
    for (std::size_t i = from; i < to; ++i) co_await SubEffectRuns::Ended(SubEffectRuns::StartGroupEffect(c, id, units[i]));
}

// Started on every unit of the range at once; the handle of the one started on the last unit.
Effect::StepHandle StartAll(const Context& c, const std::string& id, const UnitHandles& units, std::size_t count) {
    Effect::StepHandle last;
    for (std::size_t i = 0; i < count; ++i) last = SubEffectRuns::StartGroupEffect(c, id, units[i]);
    return last;
}

// The predicate copies the shared_ptr, so the counter lives as long as the wait or a callback
// needs it. An expected count of zero is met at once.
platform::WaitUntil Counted(const std::shared_ptr<std::size_t>& count, std::size_t expected) {
    return platform::WaitUntil{[count, expected] { return *count >= expected; }};
}

Unit* UnitOf(const Unit::UnitHandle& h) { return h ? h->Target : nullptr; }

platform::Routine Co_TeleportUnits(Context c, Done done) {
    const auto& entries = c.Row->TeleportUnits;
    UnitHandles units = SubEffectRuns::PickUnits(c, "TeleportUnits", Entry(entries, 0), Entry(entries, 1));
    auto cells = SubEffectRuns::PickCells(c, "TeleportTargetCellSelector",
                                          MyString::ToText(c.Row->TeleportTargetCellSelector));
    // Units and cells pair up by index. With 5 units and 3 cells going is 3: units 0 to 2 run
    // entry 2 and teleport, while units 3 and 4 run entry 4 and get no teleport.
    const std::size_t going = std::min(units.size(), cells.size());
    co_await Co_EachInTurn(c, Entry(entries, 2), units, 0, going);
    co_await Co_EachInTurn(c, Entry(entries, 4), units, going, units.size());

    auto arrived = std::make_shared<std::size_t>(0);
    for (std::size_t i = 0; i < going; ++i) {
        Unit* unit = UnitOf(units[i]);
        // A unit that is gone never calls back.
        if (!unit) {
            ++*arrived;
            continue;
        }
        unit->Teleport(cells[i], [arrived](ActionBase*) { ++*arrived; });
    }
    co_await Counted(arrived, going);

    if (std::string after = Entry(entries, 3); !after.empty()) co_await Co_EachInTurn(c, after, units, 0, going);
    done();
}

// a goes to b's cell and b to a's; both callbacks of the pair raise the count.
void SwapPair(const Unit::UnitHandle& a, const Unit::UnitHandle& b, const std::shared_ptr<std::size_t>& count) {
    Unit* ua = UnitOf(a);
    Unit* ub = UnitOf(b);
    // A pair with a missing unit makes no move yet counts for two, so the wait for 2 * pairs can
    // still end.
    if (!ua || !ub) {
        *count += 2;
        return;
    }
    // Both cells are noted before either unit moves, since the callbacks need the starting
    // positions.
    HexCell* ca = ua->Cell;
    HexCell* cb = ub->Cell;
    // b leaves its cell so that a can enter it.
    ub->ChangeCellInstantly(nullptr);
    ua->Teleport(cb, [a, b, ca, cb, count](ActionBase*) {
        ++*count;
        // b is looked up again because it may be gone by the time a arrives. Its arrival is then
        // counted here as well, or the wait would never end.
        Unit* ub = UnitOf(b);
        if (!ub) {
            ++*count;
            return;
        }
        ub->ChangeCellInstantly(cb);
        ub->Teleport(ca, [a, cb, count](ActionBase*) {
            ++*count;
            if (Unit* ua = UnitOf(a)) ua->ChangeCellInstantly(cb);
        });
    });
}

platform::Routine Co_SwitchGroups(Context c, Done done) {
    const auto& e = c.Row->SwitchPositionOfTwoGroupsOfUnits;
    UnitHandles groupA = SubEffectRuns::PickUnits(c, "SwitchPositionOfTwoGroupsOfUnits", Entry(e, 0), Entry(e, 1));
    UnitHandles groupB = SubEffectRuns::PickUnits(c, "SwitchPositionOfTwoGroupsOfUnits", Entry(e, 5), Entry(e, 6));
    // Entries 0 to 4 serve group A and 5 to 9 group B: two to pick, one before the swap, one after
    // it, one for units without a partner. Groups of 4 and 2 give 2 pairs, so A's units 2 and 3
    // run entry 4 and the wait expects 4 arrivals.
    const std::size_t pairs = std::min(groupA.size(), groupB.size());
    co_await Co_EachInTurn(c, Entry(e, 2), groupA, 0, pairs);
    co_await Co_EachInTurn(c, Entry(e, 7), groupB, 0, pairs);
    co_await Co_EachInTurn(c, Entry(e, 4), groupA, pairs, groupA.size());
    co_await Co_EachInTurn(c, Entry(e, 9), groupB, pairs, groupB.size());

    auto swapped = std::make_shared<std::size_t>(0);
    for (std::size_t i = 0; i < pairs; ++i) SwapPair(groupA[i], groupB[i], swapped);
    co_await Counted(swapped, 2 * pairs);

    // Group A's closing runs are started but not awaited; the step waits for the run started last
    // on group B.
    StartAll(c, Entry(e, 3), groupA, pairs);
    co_await SubEffectRuns::Ended(StartAll(c, Entry(e, 8), groupB, pairs));
    done();
}

platform::Routine Co_SetParentage(Context c, Done done) {
    const auto& e = c.Row->SetParentageBetweenTwoGroupsOfUnits;
    UnitHandles fathers = SubEffectRuns::PickUnits(c, "SetParentageBetweenTwoGroupsOfUnits", Entry(e, 0), Entry(e, 1));
    UnitHandles children = SubEffectRuns::PickUnits(c, "SetParentageBetweenTwoGroupsOfUnits", Entry(e, 3), Entry(e, 4));
    // Each father still present is given the whole list of children, so 2 fathers and 3 children
    // make 6 AddChild calls.
    for (const auto& father : fathers)
        for (const auto& child : children)
            if (Unit* f = UnitOf(father)) f->AddChild(UnitOf(child));
    StartAll(c, Entry(e, 2), fathers, fathers.size());
    co_await SubEffectRuns::Ended(StartAll(c, Entry(e, 5), children, children.size()));
    done();
}

}  // namespace

Actions UnitGroups() {
    return {
        EffectActions::Reads(&ItemConfigEffect::TeleportUnits, [](const Context& c, Done done) {
            // Entries 0 and 1 pick the units, so a shorter list ends the step before anything
            // starts.
            if (c.Row->TeleportUnits.size() < 2) return done();
            SubEffectRuns::RunJoined(c, Co_TeleportUnits, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::SwitchPositionOfTwoGroupsOfUnits, [](const Context& c, Done done) {
            if (c.Row->SwitchPositionOfTwoGroupsOfUnits.empty()) return done();
            SubEffectRuns::RunJoined(c, Co_SwitchGroups, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::SetParentageBetweenTwoGroupsOfUnits, [](const Context& c, Done done) {
            if (c.Row->SetParentageBetweenTwoGroupsOfUnits.empty()) return done();
            SubEffectRuns::RunJoined(c, Co_SetParentage, std::move(done));
        }),
    };
}

}  // namespace OnLocation

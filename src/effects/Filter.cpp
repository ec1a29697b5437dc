/*
 * Decides which units pass a filter row, whose unset tests are skipped. Cells are walked into
 * units, each unit goes through FilterUnit, and for a list of cells the survivors are
 * deduplicated, ordered and cut to a count. FilterUnit first lets the row's sub-filters accept the
 * unit, each through CheckSingleUnit and a fresh filter, and falls back to the row's own tests
 * when none does. That recursion shares one static chain of ids, which bounds its depth.
 */
#include "effects/Filter.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "battlefield/HexCell.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/cells/BuffAndStacks.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/NestingGuard.h"
#include "battle/Player.h"
#include "platform/text/Format.h"
#include "units/CommandPoint.h"
#include "units/Durable.h"
#include "units/Unit.h"

namespace {

// The ids of the sub-filters being checked, outermost first.
std::vector<std::string>& SubFilterChain() {
    static std::vector<std::string> chain;
    return chain;
}

// An unset test is skipped: true when the flag is unset or equals `actual`, which is asked for only
// when the flag is set.
template <class Actual>
bool Holds(const std::shared_ptr<TernaryBool>& flag, Actual actual) {
    // A missing flag and a flag without a value both come out as nullopt, so a row can leave a
    // test open either way.
    std::optional<bool> wanted = flag ? flag->TBool() : std::nullopt;
    return !wanted || *wanted == actual();
}

// The whole text has to be the number: "12" parses, while "12x", " 12" and an empty text give
// nullopt.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

enum class Compare { Below, BelowOrEqual, Above, AboveOrEqual };

// The unit's health against a text: "n%" compares the percentage of max health, "n" the value.
// A text that is no number is reported and fails the test.
bool HealthHolds(const MyStringPtr& cell, const Unit& unit, Compare how, const char* field) {
    // A missing or empty limit leaves the test open, unlike an unreadable one, which rejects the
    // unit.
    if (!cell) return true;
    std::string text = MyString::ToText(cell);
    if (text.empty()) return true;
    const bool isPercent = text.back() == '%';
    std::optional<float> limit = ParseNumber(isPercent ? std::string_view(text).substr(0, text.size() - 1) : text);
    if (!limit) {
        Logger::LogError(fmt::format("Filter {} \"{}\" is not a number", field, text));
        return false;
    }
    // A unit without health is compared as 0, so it passes the "below" tests for a positive limit.
    // With 30 of 80 health, "50%" compares 37.5 against 50, while "50" compares 30 against 50.
    float health = 0;
    if (unit.Health) {
        health = static_cast<float>(unit.Health->GetValue());
        if (isPercent) {
            // A maximum of zero or less would make the division meaningless, so the percentage is
            // taken as 0.
            int max = unit.Health->MaxValue();
            health = max > 0 ? health / static_cast<float>(max) * 100.0f : 0.0f;
        }
    }
    switch (how) {
        case Compare::Below: return health < *limit;
        case Compare::BelowOrEqual: return health <= *limit;
        case Compare::Above: return health > *limit;
        case Compare::AboveOrEqual: return health >= *limit;
    }
    return false;
}

// Each entry's stacks on the unit against its count; a count that is no number fails the test.
bool StacksHold(const std::vector<std::shared_ptr<BuffAndStacks>>& entries, const Unit& unit, bool isAtLeast) {
    // All entries have to hold. For a count of 3, the at-least form passes 3 stacks and rejects 2;
    // the other form passes 2 and rejects 3.
    for (const auto& entry : entries) {
        if (!entry) continue;
        std::string text = MyString::ToText(entry->Stacks);
        int wanted = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wanted);
        if (error != std::errc() || end != text.data() + text.size()) {
            Logger::LogError(fmt::format("Filter buff stacks \"{}\" of \"{}\" is not a number", text,
                                         MyString::ToText(entry->BuffID)));
            return false;
        }
        int stacks = unit.GetBuffStacks(MyString::ToText(entry->BuffID));
        if (isAtLeast ? stacks < wanted : stacks >= wanted) return false;
    }
    return true;
}

// An empty list matches nothing, so callers that treat an empty list as "no restriction" have to
// check for that first.
bool IsListed(const std::vector<MyStringPtr>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(), [&](const MyStringPtr& s) { return MyString::ToText(s) == id; });
}

// The spellings are compared exactly, case included, with the key in the row's
// OwnerPlayerOwnership; changing one here stops matching rows that use it.
const char* OwnershipName(EPlayerOwnership ownership) {
    switch (ownership) {
        case EPlayerOwnership::Player: return "Player";
        case EPlayerOwnership::Opponent: return "Opponent";
        case EPlayerOwnership::Neutral: return "Neutral";
    }
    return "";
}

const char* MoveTypeName(EUnitMoveType type) {
    return type == EUnitMoveType::Teleport ? "Teleport" : "Walk";
}

}  // namespace

Filter::Filter(std::string id) : ID(std::move(id)) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigFilter>()->GetItem(ID);
}

// Dead or null units never pass, whatever the row says. Without a row, each living unit passes.
// Sub-filters are alternatives: the first that accepts the unit settles it and the row's own tests
// are not run. Passing false for isWithSubFilter leaves just those own tests.
Unit* Filter::FilterUnit(Unit* unit, Unit* self, Player* player, bool isWithSubFilter) const {
    if (!unit || unit->IsDead()) return nullptr;
    if (!ConfigLine) return unit;
    if (isWithSubFilter)
        for (const auto& sub : ConfigLine->SubFilters)
            if (CheckSingleUnit(MyString::ToText(sub), unit, self, player)) return unit;
    return PassesTests(unit, self, player) ? unit : nullptr;
}

bool Filter::PassesTests(Unit* unit, Unit* self, Player* player) const {
    const ItemConfigFilter& row = *ConfigLine;
    const ItemConfigUnit* unitRow = unit->ConfigLine.get();
    // A unit without a config row reads as false for these flags, so it passes a test that wants
    // false and fails one that wants true.
    auto rowFlag = [&](MyBoolPtr ItemConfigUnit::*field) { return unitRow && MyBool::IsTrue(unitRow->*field); };

    // Wraps the read in a callable so Holds does it only for a set flag; field is copied because
    // the parameter is gone by the time the callable runs.
    auto flagOf = [&](MyBoolPtr ItemConfigUnit::*field) { return [&, field] { return rowFlag(field); }; };
    // Sides are compared by pointer, so a friend is a unit of exactly this player.
    if (!Holds(row.IsFriend, [&] { return unit->Owner == player; })) return false;
    if (!Holds(row.IsSelf, [&] { return unit == self; })) return false;
    if (!Holds(row.IsShip, flagOf(&ItemConfigUnit::IsShip))) return false;
    if (!Holds(row.IsTrap, flagOf(&ItemConfigUnit::IsTrap))) return false;
    if (!Holds(row.IsPylon, flagOf(&ItemConfigUnit::IsPylon))) return false;
    if (!Holds(row.IsMiracle, flagOf(&ItemConfigUnit::IsMiracle))) return false;
    if (!Holds(row.IsInvincible, flagOf(&ItemConfigUnit::IsInvincible))) return false;
    if (!Holds(row.IsRuin, flagOf(&ItemConfigUnit::IsRuin))) return false;
    if (!Holds(row.IsFeature, flagOf(&ItemConfigUnit::IsFeature))) return false;
    // Asking a unit for a property lists the property on it, so these are asked whatever the row.
    static const std::string cannotSelect = "IsCannotSelectAsTarget", disarmed = "IsDisarmed",
                             cannotTeleport = "IsCannotTeleport";
    const bool canSelect = !unit->IsPropertyExist(cannotSelect);
    if (!Holds(row.IsCanSelectAsTarget, [=] { return canSelect; })) return false;
    const bool isDisarmed = unit->IsPropertyExist(disarmed);
    if (!Holds(row.IsDisarmed, [=] { return isDisarmed; })) return false;
    const bool canMove = unit->GetCanMove();
    if (!Holds(row.IsCanMove, [=] { return canMove; })) return false;
    const bool canTeleport = !unit->IsPropertyExist(cannotTeleport);
    if (!Holds(row.IsCanTeleport, [=] { return canTeleport; })) return false;
    if (!Holds(row.IsStealth, [&] { return !unit->IsPlayerSeeMe(player); })) return false;
    if (!Holds(row.IsAcceptCommandPoint, flagOf(&ItemConfigUnit::IsHaveCommandPoint))) return false;
    // The key itself: its translation in the player's language is no side name.
    if (row.OwnerPlayerOwnership && !row.OwnerPlayerOwnership->TString.empty() &&
        (!unit->Owner || row.OwnerPlayerOwnership->TString != OwnershipName(unit->Owner->PlayerOwnership)))
        return false;
    // A count of zero or less skips the test. With 2, the unit needs at least two command points
    // whose row allows attacking.
    if (int n = MyInt::ToIntOrZero(row.IsHaveRestOfCanAttackCP); n > 0) {
        auto canAttack = [](const CommandPoint& p) { return p.ConfigLine && MyBool::IsTrue(p.ConfigLine->CanAttack); };
        if (unit->GetMatchedCommandPointsCount(canAttack) < n) return false;
    }
    if (int n = MyInt::ToIntOrZero(row.IsHaveRestOfCanMoveCP); n > 0) {
        auto canMove = [](const CommandPoint& p) { return p.ConfigLine && MyBool::IsTrue(p.ConfigLine->CanMove); };
        if (unit->GetMatchedCommandPointsCount(canMove) < n) return false;
    }
    if (!Holds(row.IsHaveShield, [&] { return unit->Shield && !unit->Shield->IsExhausted(); })) return false;
    if (!Holds(row.IsMaxMilitaryRank, [&] { return unit->IsMaxMilitaryRank(); })) return false;
    if (row.IsMoveType)
        if (std::string type = MyString::ToText(row.IsMoveType); !type.empty() && type != MoveTypeName(unit->MoveType))
            return false;
    static const std::string noID;
    const std::string& unitID = unitRow ? unitRow->ID : noID;
    // An empty list of wanted ids admits every id; the excluded ids are checked afterwards, so an
    // id on both lists is rejected.
    if (!row.IsSpecificUnit.empty() && !IsListed(row.IsSpecificUnit, unitID)) return false;
    if (IsListed(row.IsNotSpecificUnit, unitID)) return false;
    if (!StacksHold(row.IsHaveBuffStacks, *unit, true)) return false;
    if (!StacksHold(row.IsNotHaveBuffStacks, *unit, false)) return false;
    for (const auto& name : row.IsPropertiesExist)
        if (!unit->IsPropertyExist(MyString::ToText(name))) return false;
    for (const auto& name : row.IsPropertiesNotExist)
        if (unit->IsPropertyExist(MyString::ToText(name))) return false;
    // Both relations are asked of self, so without one they are skipped even when the row sets
    // them.
    if (self) {
        if (!Holds(row.IsFatherUnit, [&] { return self->IsMyFather(unit->Pointer); })) return false;
        if (!Holds(row.IsChildUnit, [&] { return self->IsMyChild(unit->Pointer); })) return false;
    }
    if (!Holds(row.IsDead, [&] { return unit->IsDead(); })) return false;
    // The limits are joined, so two of them make a range: above "20%" and below or equal to "50%"
    // keeps a unit at 50 percent and drops one at 20.
    return HealthHolds(row.IsHealthBelowValue, *unit, Compare::Below, "IsHealthBelowValue") &&
           HealthHolds(row.IsHealthBelowOrEqualToValue, *unit, Compare::BelowOrEqual, "IsHealthBelowOrEqualToValue") &&
           HealthHolds(row.IsHealthAboveValue, *unit, Compare::Above, "IsHealthAboveValue") &&
           HealthHolds(row.IsHealthAboveOrEqualToValue, *unit, Compare::AboveOrEqual, "IsHealthAboveOrEqualToValue");
}

namespace {
// The passing units of one cell in turn, its impassable unit first, up to the row's count for a cell.
template <class Keep>
void EachPassing(const Filter& filter, HexCell* cell, Unit* self, Player* player, Keep keep) {
    // A negative count means practically no limit, while zero, an unset count or a missing row
    // means one unit per cell. The negative case has to be handled before the zero case.
    int limit = filter.ConfigLine ? MyInt::ToIntOrZero(filter.ConfigLine->MaxFilterUnitsCountInOneSingleCell) : 0;
    if (limit < 0) limit = 999999;
    if (limit == 0) limit = 1;
    int passed = 0;
    // Returns false only when the limit was already used up, which ends the walk; a rejected unit
    // returns true and uses none of it. With a limit of 2, the offer after the second passing unit
    // stops.
    auto offer = [&](Unit* unit) {
        if (passed >= limit) return false;
        if (Unit* kept = filter.FilterUnit(unit, self, player, true)) {
            ++passed;
            keep(kept);
        }
        return true;
    };
    // The impassable unit stands for the cell, so it is taken before the passable ones.
    if (!cell->IsPassable() && !offer(cell->ImpassableUnit)) return;
    // Goes from the back of the list, so with a limit of 1 the last passable unit that passes
    // wins. The callback must not change the cell's list during the walk.
    for (auto it = cell->PassableUnits.rbegin(); it != cell->PassableUnits.rend(); ++it)
        if (!offer(*it)) return;
}
}  // namespace

// A returned list is never empty: a null cell and a cell where no unit passes both give nullopt.
std::optional<std::vector<Unit*>> Filter::FilterSingleCell(HexCell* cell, Unit* self, Player* player) const {
    if (!cell) return std::nullopt;
    std::vector<Unit*> passed;
    EachPassing(*this, cell, self, player, [&](Unit* unit) { passed.push_back(unit); });
    if (passed.empty()) return std::nullopt;
    return passed;
}

std::vector<Unit*> Filter::FilterCells(const std::vector<HexCell*>& cells, Unit* self, Player* player) const {
    std::vector<Unit*> result;
    // Most cells hold at most one unit; one block for them saves the regrowth.
    result.reserve(cells.size());
    for (HexCell* cell : cells) {
        if (!cell || cell->IsEmpty()) continue;
        // A unit met again in a later cell keeps its first position. It still counts towards that
        // cell's limit, since the duplicate check runs after the unit has passed.
        EachPassing(*this, cell, self, player, [&](Unit* unit) {
            if (std::find(result.begin(), result.end(), unit) == result.end()) result.push_back(unit);
        });
    }
    if (!ConfigLine) return result;
    // True sorts the lowest health first, false the highest first, and unset keeps the cell order.
    // Units without health sort as 0, and units with equal health may end up in any order.
    if (std::optional<bool> ascending = ConfigLine->IsSortByLessHealth ? ConfigLine->IsSortByLessHealth->TBool()
                                                                         : std::nullopt) {
        auto health = [](const Unit* u) { return u->Health ? u->Health->GetValue() : 0; };
        std::sort(result.begin(), result.end(), [&](const Unit* a, const Unit* b) {
            return *ascending ? health(a) < health(b) : health(a) > health(b);
        });
    }
    // Shuffling follows the sort and so replaces its order; reversing works on whatever order is
    // there by then.
    if (result.size() > 1 && MyBool::IsTrue(ConfigLine->IsShuffle)) Util::Shuffle(result);
    if (result.size() > 1 && MyBool::IsTrue(ConfigLine->IsReverse)) std::reverse(result.begin(), result.end());
    // The cut comes last, so the ordering decides who stays. Healths 30, 10, 20 sorted ascending
    // with a maximum of 2 keep 10 and 20; with IsReverse they keep 30 and 20. Zero or less means
    // no cut.
    int max = MyInt::ToIntOrZero(ConfigLine->MaxFilterUnitsCount);
    if (max > 0 && static_cast<int>(result.size()) > max) result.resize(static_cast<std::size_t>(max));
    return result;
}

bool Filter::CheckSingleUnit(const std::string& id, Unit* unit, Unit* self, Player* player) {
    // The guard has to live until the return, because FilterUnit can come back here for deeper
    // sub-filters that are counted on the same chain. Rows that name each other are thereby
    // refused at the depth limit instead of recursing without end.
    NestingGuard guard(SubFilterChain(), id, MaxSubFilterDepth);
    if (guard.IsRefused()) {
        Logger::LogError(fmt::format("Sub-filters nest deeper than {}, \"{}\" is refused: {}", MaxSubFilterDepth, id,
                                     guard.Path()));
        // A refused sub-filter counts as not accepting the unit, so the filter that named it goes
        // on to its next sub-filter or its own tests.
        return false;
    }
    return Filter(id).FilterUnit(unit, self, player, true) != nullptr;
}

/*
 * Evaluates checker rows against a player, unit, card, cell, caster and attacker. The static Check
 * is the entry point: it guards the nesting, takes the cached instance from Get, runs the member
 * Check on it and applies Invert. The member Check walks the row's tests from top to bottom,
 * returns false at the first that fails, and sends the row's sub-checkers back through the static
 * Check. The instance cache and the chain of running ids are shared by all calls without a lock
 * here, so calls must not overlap on several threads.
 */
#include "effects/Checker.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "battle/Player.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/TernaryBool.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/StarMapTables.h"
#include "effects/Filter.h"
#include "effects/NestingGuard.h"
#include "effects/Selector.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"
#include "save/SaveData.h"
#include "units/Durable.h"
#include "units/Unit.h"

std::map<std::string, std::unique_ptr<Checker>>& Checker::CheckerDict =
    platform::WorldState::Static<std::map<std::string, std::unique_ptr<Checker>>>();

namespace {

// The ids of the sub-checkers being checked, outermost first.
std::vector<std::string>& SubCheckerChain() {
    static std::vector<std::string> chain;
    return chain;
}

std::shared_ptr<ItemConfigChecker> Row(const std::string& id) {
    return ConfigManager::Instance().GetConfig<ConfigChecker>()->GetItem(id);
}

// A result of 0 switches off the tests guarded by x > 0, so a row cannot use them to ask for round
// 0 or for a negative bound.
int Number(const MyIntPtr& value) {
    return MyInt::ToIntOrZero(value);
}

std::optional<bool> Wanted(const std::shared_ptr<TernaryBool>& flag) {
    return flag ? flag->TBool() : std::nullopt;
}

bool IsSet(const std::shared_ptr<StringIntPair>& pair) {
    return pair && !MyString::ToText(pair->Str).empty();
}

// [selector] gives the selected cells, [selector, filter] the units the filter keeps on them.
std::size_t CountSelected(const std::vector<MyStringPtr>& ids, Player* caster, HexCell* centre, Unit* self) {
    // Without a filter the selected cells count whether or not a unit stands on them; with one the
    // result is a number of units, so the same selector can give 7 cells but 2 units.
    std::vector<HexCell*> cells = Selector(MyString::ToText(ids[0])).SelectCells(caster, centre, self);
    if (ids.size() < 2) return cells.size();
    return Filter(MyString::ToText(ids[1])).FilterCells(cells, self, caster).size();
}

bool HasTech(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool StageKindHolds(const std::shared_ptr<TernaryBool>& flag, bool (ItemConfigStage::*kind)() const) {
    std::optional<bool> wanted = Wanted(flag);
    if (!wanted) return true;
    const StageManager& stage = StageManager::Instance();
    // Outside a stage the actual answer is false for each kind, so a flag set to false holds there
    // and one set to true fails.
    bool actual = stage.IsInStage && stage.ConfigLine && ((*stage.ConfigLine).*kind)();
    return actual == *wanted;
}

}  // namespace

Checker::Checker(std::string id) : ID(std::move(id)) {
    ConfigLine = Row(ID);
    // Checkers are kept by id, so this is said once.
    if (!ConfigLine) Logger::LogError(fmt::format("ConfigChecker has no row \"{}\" and no \"default\" row", ID));
}

Checker& Checker::Get(const std::string& id) {
    // std::map keeps references to its elements valid, so a returned Checker survives later
    // insertions.
    auto& slot = CheckerDict[id];
    if (!slot) slot = std::make_unique<Checker>(id);
    return *slot;
}

bool Checker::Check(const std::string& checkerID, Player* p, Unit* u, Card* c, HexCell* cell, Player* caster,
                    Unit* attacker) {
    NestingGuard guard(SubCheckerChain(), checkerID, MaxSubCheckerDepth);
    if (guard.IsRefused()) {
        Logger::LogError(fmt::format("Sub-checkers nest deeper than {}, \"{}\" is refused: {}", MaxSubCheckerDepth,
                                     checkerID, guard.Path()));
        // A refusal answers false directly, without the row's Invert, so an inverted checker is
        // not made true by it.
        return false;
    }
    bool holds = Get(checkerID).Check(p, u, c, cell, caster, attacker);
    // The row is fetched again because the cached ConfigLine may be older than the table. Tests
    // that hold give true with Invert off and false with it on; failing tests give the opposite.
    auto row = Row(checkerID);
    return holds != (row && MyBool::IsTrue(row->Invert));
}

bool Checker::Check(Player* p, Unit* u, Card* c, HexCell* cell, Player* caster, Unit* attacker) const {
    // An id without any row passes, and when the static Check finds no row either, nothing inverts
    // that answer.
    if (!ConfigLine) return true;
    const ItemConfigChecker& row = *ConfigLine;

    if (MyBool::IsTrue(row.SetPlayerAsOpponent) && p) p = p->GetOpponentPlayer();
    if (float chance = row.Probability ? row.Probability->Value() : 0.0f; chance > 0 && !Util::Probability(chance)) return false;

    const int round = TurnManager::Instance().RoundIndex();
    // The bounds are strict: AfterRoundX 2 with BeforeRoundX 5 leaves rounds 3 and 4.
    if (int x = Number(row.BeforeRoundX); x > 0 && !(round < x)) return false;
    if (int x = Number(row.AfterRoundX); x > 0 && !(round > x)) return false;
    if (int x = Number(row.InRoundX); x > 0 && round != x) return false;

    // Tests of a side or unit that was not given fail.
    if (IsSet(row.EnoughWorldEnhancementStacks) &&
        (!p || p->GetWorldEnhancementStacks(MyString::ToText(row.EnoughWorldEnhancementStacks->Str)) <
                   Number(row.EnoughWorldEnhancementStacks->Int)))
        return false;
    if (IsSet(row.EnoughBuffStacks) &&
        (!u || u->GetBuffStacks(MyString::ToText(row.EnoughBuffStacks->Str)) < Number(row.EnoughBuffStacks->Int)))
        return false;
    if (std::string id = MyString::ToText(row.WorldEnhancementStacksIsPrimeNumber);
        !id.empty() && (!p || !Util::IsPrimeNumber(p->GetWorldEnhancementStacks(id))))
        return false;
    if (std::string id = MyString::ToText(row.BuffStacksIsPrimeNumber);
        !id.empty() && (!u || !Util::IsPrimeNumber(u->GetBuffStacks(id))))
        return false;
    // Reads the cell the unit stands on; IsTacticalLocation further down reads the cell that was
    // passed in.
    if (auto wanted = Wanted(row.IsAtTacticalLocation);
        wanted && (!u || !u->Cell || u->Cell->IsTacticalLocation != *wanted))
        return false;

    HexCell* centre = cell ? cell : (u ? u->Cell : nullptr);
    if (!row.IsSFAtLeastOne.empty() && CountSelected(row.IsSFAtLeastOne, caster, centre, u) == 0) return false;
    if (row.IsSFAtLeastX && !row.IsSFAtLeastX->Array.empty()) {
        std::string text = MyString::ToText(row.IsSFAtLeastX->Str);
        int x = 0;
        // The whole text must be a number: "3" is read as 3, while "3x", " 3" and an empty text
        // log the error and fail the checker.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
        if (error != std::errc() || end != text.data() + text.size()) {
            Logger::LogError(fmt::format("Checker \"{}\" IsSFAtLeastX count \"{}\" is not a number", ID, text));
            return false;
        }
        // A negative count is raised to 0 before the cast, because -1 as std::size_t would be a
        // huge number that no selection reaches. With 0 the test holds even for an empty
        // selection.
        if (CountSelected(row.IsSFAtLeastX->Array, caster, centre, u) < static_cast<std::size_t>(std::max(x, 0)))
            return false;
    }
    if (row.IsCanAttackOneOfOtherUnitsWithSF.size() >= 2) {
        if (!u) return false;
        const auto& ids = row.IsCanAttackOneOfOtherUnitsWithSF;
        // Selects around the unit's own cell, not around centre. An empty result fails too, since
        // none_of is true for no units; fewer than two ids skip the test.
        std::vector<HexCell*> cells = Selector(MyString::ToText(ids[0])).SelectCells(caster, u->Cell, u);
        std::vector<Unit*> units = Filter(MyString::ToText(ids[1])).FilterCells(cells, u, caster);
        if (std::none_of(units.begin(), units.end(), [&](Unit* other) { return u->CanAttack(other, true, false); }))
            return false;
    }
    if (std::string id = MyString::ToText(row.IsFilterPass); !id.empty() && !Filter::CheckSingleUnit(id, u, u, caster))
        return false;
    // Without an attacker both distance tests are skipped; with an attacker but no unit a set one
    // fails. GreaterThan 2 with LessOrEqualTo 4 accepts distances 3 and 4.
    if (attacker) {
        const int distance = u ? CellManager::GetDirectDistance(u->Cell, attacker->Cell) : 0;
        if (int x = Number(row.IsDistanceBetweenAttackerGreaterThan); x > 0 && (!u || !(distance > x))) return false;
        if (int x = Number(row.IsDistanceBetweenAttackerLessOrEqualTo); x > 0 && (!u || !(distance <= x)))
            return false;
    }
    if (auto wanted = Wanted(row.IsTacticalLocation); wanted && (!cell || cell->IsTacticalLocation != *wanted))
        return false;
    if (std::string id = MyString::ToText(row.IsSelectorPass); !id.empty() && !Selector::CheckCell(id, cell, caster))
        return false;

    const SaveDataStruct* run = SaveData::Data.get();
    // A human p asking for its own tech, or another p asking for its opponent's, reads
    // PlayerTeches; the two remaining cases read CompletedAwakeEvent. An unset id holds, and a set
    // one fails without p or a save.
    auto techHolds = [&](const std::string& id, bool isOwnSide) {
        if (id.empty()) return true;
        if (!p || !run) return false;
        const bool isHuman = p->PlayerOwnership == EPlayerOwnership::Player;
        return HasTech(isHuman == isOwnSide ? run->PlayerTeches : run->CompletedAwakeEvent, id);
    };
    if (!techHolds(MyString::ToText(row.IsPlayerHaveTech), true)) return false;
    if (!techHolds(MyString::ToText(row.IsOpponentHaveTech), false)) return false;

    // Takes the first side found: p, the unit's owner, the card's owner, the caster. With none of
    // them the whole block below is skipped, not failed.
    Player* side = p ? p : (u && u->Owner ? u->Owner : (c && c->Owner ? c->Owner : caster));
    const bool isInStage = StageManager::Instance().IsInStage;
    if (side) {
        if (int x = Number(row.IsBandwidthEnough); x > 0 && isInStage && side->LongBandwidth < x) return false;
        if (IsSet(row.IsMoneyEnough) &&
            side->GetMoney(MyString::ToText(row.IsMoneyEnough->Str)) < Number(row.IsMoneyEnough->Int))
            return false;
        if (IsSet(row.IsStructureBuilt) &&
            StrategyManager::Instance().GetStructureCount(MyString::ToText(row.IsStructureBuilt->Str)) <
                Number(row.IsStructureBuilt->Int))
            return false;

        int health = isInStage ? (side->Health ? side->Health->GetValue() : 0) : (run ? run->PlayerHealth : 0);
        int maxHealth = run ? run->PlayerMaxHealth : 0;
        // Without a maximum there is no share to compare, so the percentage tests fail.
        std::optional<float> percent;
        // Kept as a float so that fractions count: 30 of 80 is 37.5, which is greater than 37 and
        // less than 38.
        if (maxHealth > 0) percent = static_cast<float>(health) * 100.0f / static_cast<float>(maxHealth);
        if (int x = Number(row.IsPlayerHealthGreaterThan); x > 0 && !(health > x)) return false;
        if (int x = Number(row.IsPlayerHealthLessThan); x > 0 && !(health < x)) return false;
        if (int x = Number(row.IsPlayerHealthGreaterThanPercentage);
            x > 0 && !(percent && *percent > static_cast<float>(x)))
            return false;
        if (int x = Number(row.IsPlayerHealthLessThanPercentage);
            x > 0 && !(percent && *percent < static_cast<float>(x)))
            return false;
    }

    if (auto wanted = Wanted(row.IsAtLeastOneAttachmentOnCard);
        wanted && (!c || !c->ThisOneCard || c->ThisOneCard->IsHaveAtLeastOneAttachment() != *wanted))
        return false;
    if (!StageKindHolds(row.IsInBossStage, &ItemConfigStage::IsBossStage)) return false;
    if (!StageKindHolds(row.IsInKingStage, &ItemConfigStage::IsKingStage)) return false;
    if (!StageKindHolds(row.IsInStargateStage, &ItemConfigStage::IsStargateStage)) return false;
    // The count in the save is taken one higher: with 2 explored nodes stored, x must be 3.
    if (int x = Number(row.ExploredStarsCount); x > 0 && (!run || run->ExploredStarNodeCount + 1 != x)) return false;

    // Goes through the static Check, so each sub-checker applies its own Invert and adds to the
    // nesting depth. p is passed as changed above, so a sub-checker with SetPlayerAsOpponent
    // starts from the side already swapped.
    for (const auto& sub : row.SubCheckers)
        if (!Check(MyString::ToText(sub), p, u, c, cell, caster, attacker)) return false;
    return true;
}

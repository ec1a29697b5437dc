// How an effect row turns the efficiency of an execution into the efficiency of one pass.
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "cards/ECardInPosition.h"
#include "core/Logger.h"
#include "core/MonoPointer.h"
#include "core/Util.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "platform/text/Format.h"
#include "units/CommandPoint.h"
#include "units/Unit.h"

namespace {
std::string Text(const MyStringPtr& v) { return MyString::ToText(v); }
std::string Text(const std::vector<MyStringPtr>& list, size_t index) {
    return index < list.size() ? Text(list[index]) : std::string();
}
std::vector<std::string> Texts(const std::vector<MyStringPtr>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const auto& item : list) out.push_back(Text(item));
    return out;
}

// Only "Player" names the caster; every other side text is its opponent.
Player* SideOf(const std::string& text, Player* caster) {
    // Without a caster there is no side; the side columns turn that into a count of 0.
    if (!caster) return nullptr;
    return text == "Player" ? caster : caster->GetOpponentPlayer();
}

// A missing side or an unknown place counts as 0, and that 0 still replaces the efficiency in
// ApplySideSources.
int CardsInPlace(Player* side, const std::string& place) {
    if (!side) return 0;
    if (place == "DrawPile") return static_cast<int>(side->DrawPile.size());
    if (place == "Hand") return static_cast<int>(side->Hand.size());
    if (place == "DiscardPile") return static_cast<int>(side->DiscardPile.size());
    if (place == "ExhaustPile") return static_cast<int>(side->ExhaustPile.size());
    if (place == "Deck") return static_cast<int>(side->Deck().size());
    return 0;
}

// Adds up stacks instead of counting buffs: two buffs with 2 and 3 stacks give 5.
int StackSum(const std::vector<std::shared_ptr<Buff>>& buffs) {
    int sum = 0;
    for (const auto& buff : buffs)
        if (buff) sum += buff->StackCount.GetValue();
    return sum;
}

Unit* Alive(const ItemConfigEffect::UnitHandle& handle) {
    return ItemConfigEffect::IsUnitDead(handle) ? nullptr : handle->Target;
}

Player* OwnerSide(Unit* unit, bool viaOpponent) {
    if (!unit || !unit->Owner) return nullptr;
    return viaOpponent ? unit->Owner->GetOpponentPlayer() : unit->Owner;
}
}  // namespace

bool ItemConfigEffect::IsToPlayer() const {
    std::string type = Text(TargetType);
    // An empty type counts as player-directed. rfind with position 0 can match just at the start,
    // so the type needs the prefix and may have more text after it.
    return type.empty() || type.rfind("Player", 0) == 0;
}

// A null handle and a handle whose unit is gone both count as dead; the order of the tests keeps
// the last one from reading through a null pointer.
bool ItemConfigEffect::IsUnitDead(const UnitHandle& handle) {
    return !handle || !handle->Target || handle->Target->IsDead();
}

// Entry 0 is the selector and entry 1 the filter. A selector alone counts the cells; with a filter
// the units it keeps are counted: 7 cells with 3 matching units give 7 in the first case and 3 in
// the second.
float ItemConfigEffect::CountOfSelected(Player* side, HexCell* center, Unit* attacker) const {
    Selector selector(Text(CustomEfficiencyWithSF, 0));
    std::vector<HexCell*> cells = selector.SelectCells(side, center, attacker);
    if (CustomEfficiencyWithSF.size() < 2) return static_cast<float>(cells.size());
    Filter filter(Text(CustomEfficiencyWithSF, 1));
    return static_cast<float>(filter.FilterCells(cells, attacker, side).size());
}

// A source column that applies replaces v instead of adding to it, so the order of the tests is
// their precedence: with 4 cards in hand and round index 6 both asked for, v ends as 6. The
// multipliers and the final operation then work on that one value.
float ItemConfigEffect::ApplySideSources(float v, float originalEff, Player* caster) const {
    if (!Text(CustomEfficiencyWithWorldEnhancement).empty() && caster)
        v = static_cast<float>(caster->GetWorldEnhancementStacks(Text(CustomEfficiencyWithWorldEnhancement)));
    if (!CustomEfficiencyWithCountOfPlayerCards.empty())
        v = static_cast<float>(CardsInPlace(SideOf(Text(CustomEfficiencyWithCountOfPlayerCards, 0), caster),
                                            Text(CustomEfficiencyWithCountOfPlayerCards, 1)));
    if (!Text(CustomEfficiencyWithCountOfPlayerBandwidthLimits).empty()) {
        Player* side = SideOf(Text(CustomEfficiencyWithCountOfPlayerBandwidthLimits), caster);
        v = side ? static_cast<float>(side->LongBandwidthLimit) : 0.0f;
    }
    if (!Text(CustomEfficiencyWithCountOfPlayerBandwidths).empty()) {
        Player* side = SideOf(Text(CustomEfficiencyWithCountOfPlayerBandwidths), caster);
        v = side ? static_cast<float>(side->LongBandwidth) : 0.0f;
    }
    if (!Text(CustomEfficiencyWithCountOfPlayerHands).empty()) {
        Player* side = SideOf(Text(CustomEfficiencyWithCountOfPlayerHands), caster);
        v = side ? static_cast<float>(side->GetHandCount(std::string())) : 0.0f;
    }
    if (!CustomEfficiencyWithCountOfSpecificCardsOfTypeInPlayerHands.empty()) {
        const auto& pair = CustomEfficiencyWithCountOfSpecificCardsOfTypeInPlayerHands;
        Player* side = SideOf(Text(pair, 0), caster);
        v = side ? static_cast<float>(side->GetHandCountByType(Text(pair, 1))) : 0.0f;
    }
    if (!CustomEfficiencyWithCountOfSpecificCardsOfRankInPlayerHands.empty()) {
        const auto& pair = CustomEfficiencyWithCountOfSpecificCardsOfRankInPlayerHands;
        Player* side = SideOf(Text(pair, 0), caster);
        v = side ? static_cast<float>(side->GetHandCount(Text(pair, 1))) : 0.0f;
    }
    if (MyBool::IsTrue(CustomEfficiencyWithRoundIndex)) {
        Round* round = TurnManager::Instance().CurrentRound;
        v = round ? static_cast<float>(round->Index) : 0.0f;
    }
    if (MyBool::IsTrue(CustomEfficiencyWithStructureCount))
        v = static_cast<float>(StrategyManager::Instance().GetStructureCount(std::string()));
    // Multiplies by the original efficiency n times: v = 3, originalEff = 2 and n = 2 give 12.
    // Zero or a negative number leaves v as it is.
    for (int n = MyInt::ToIntOrZero(CustomEfficiencyMultipleOriginalEfficiency); n > 0; --n) v *= originalEff;
    // Frozen before the loop, so each turn multiplies by the same number: 3 with m = 2 gives 27.
    // Multiplying by the running v would give 81.
    const float base = v;
    for (int m = MyInt::ToIntOrZero(CustomEfficiencyMultipleCurrentEfficiency); m > 0; --m) v *= base;
    std::string op = Text(CustomEfficiency);
    // GetDeltaNumber yields the change for the current v, which is why its result is added to v.
    return op.empty() ? v : v + Util::GetDeltaNumber(op, v);
}

float ItemConfigEffect::GetEfficiencyToPlayer(float nowEff, float originalEff, Player* caster,
                                              HexCell* targetCell, Unit* attacker) const {
    return GetEfficiencyToLocation(nowEff, originalEff, caster, targetCell, attacker);
}

float ItemConfigEffect::GetEfficiencyToLocation(float nowEff, float originalEff, Player* caster, HexCell* cell,
                                                Unit* attacker) const {
    float v = nowEff;
    // The count replaces the incoming efficiency, also when it is 0.
    if (!CustomEfficiencyWithSF.empty()) v = CountOfSelected(caster, cell, attacker);
    return ApplySideSources(v, originalEff, caster);
}

float ItemConfigEffect::GetEfficiencyToUnit(float nowEff, float originalEff, Player* caster, const UnitHandle& unit,
                                            const UnitHandle& effTarget, Unit* attacker) const {
    float v = nowEff;
    const bool alive = !IsUnitDead(unit);
    // The unit handle only gates the reading; the target itself comes from effTarget. If either is
    // dead, the columns that need a target are passed over, but ApplySideSources still runs.
    Unit* target = alive ? Alive(effTarget) : nullptr;
    const bool viaOpponent = MyBool::IsTrue(IsExecuteEffectToOpponentViaUnit);
    // A dead or missing attacker makes the attacker columns leave v as it was instead of turning
    // it into 0.
    const bool attackerAlive = attacker && !attacker->IsDead();
    if (target) {
        // Counts from the target's cell and for its owner, or the owner's opponent when the row
        // asks for it, not for the caster.
        if (!CustomEfficiencyWithSF.empty())
            v = CountOfSelected(OwnerSide(target, viaOpponent), target->Cell, attacker);
    }
    if (std::string id = Text(CustomEfficiencyWithWorldEnhancement); !id.empty()) {
        Player* side = MyBool::IsTrue(IsBindToPlayerInsteadOfOwnerOfUnit) ? caster : OwnerSide(target, viaOpponent);
        if (side && (target || MyBool::IsTrue(IsBindToPlayerInsteadOfOwnerOfUnit)))
            v = static_cast<float>(side->GetWorldEnhancementStacks(id));
    }
    // The last column that applies wins here too: a unit buff with 2 stacks and an attack damage
    // of 5, both asked for, give 5.
    if (target) {
        if (std::string id = Text(CustomEfficiencyWithAttackerBuff); !id.empty() && attackerAlive)
            v = static_cast<float>(attacker->GetBuffStacks(id));
        if (std::string id = Text(CustomEfficiencyWithUnitBuff); !id.empty())
            v = static_cast<float>(target->GetBuffStacks(id));
        if (!CustomEfficiencyWithAttackerBuffsContainTags.empty() && attackerAlive)
            v = static_cast<float>(
                StackSum(attacker->GetBuffsContainAllTags(Texts(CustomEfficiencyWithAttackerBuffsContainTags), target)));
        if (!CustomEfficiencyWithUnitBuffsContainTags.empty())
            v = static_cast<float>(
                StackSum(target->GetBuffsContainAllTags(Texts(CustomEfficiencyWithUnitBuffsContainTags), nullptr)));
        if (std::string id = Text(CustomEfficiencyWithUnitCommandPointCount); !id.empty())
            v = static_cast<float>(target->GetMatchedCommandPointsCount([&id](const CommandPoint& point) {
                // The id "-" counts every command point; another id needs a point whose config row
                // carries it, so a point without a row is left out.
                return id == "-" || (point.ConfigLine && point.ConfigLine->ID == id);
            }));
        if (std::string path = Text(CustomEfficiencyWithUnit); !path.empty()) {
            float read = 0;
            bool ok = false;
            // An unreadable path costs one error line and leaves v as the earlier columns set it,
            // whether the lookup throws or just reports failure.
            try {
                ok = Util::GetValueWithFullStr(target, path, read);
            } catch (const std::exception&) {
                ok = false;
            }
            if (ok)
                v = read;
            else
                Logger::LogError(fmt::format("Effect \"{}\" reads unit member \"{}\", which is not a readable number",
                                             ID, path));
        }
        if (MyBool::IsTrue(CustomEfficiencyWithUnitAttackDamage)) v = static_cast<float>(target->GetDamagePerAttack());
    }
    // Runs last, so a side column that applies replaces the value read from the unit, and the
    // multipliers work on the final choice.
    return ApplySideSources(v, originalEff, caster);
}

/*
 * Picks a cell for one card at a time and plays the first card that gets one. Co_Thinking walks
 * the stored hand grade, and Co_GradeCardTarget leaves cell, score and axis in the three public
 * fields, from which Co_Play and LogPlay take their input. The cell grades must be refreshed
 * before the first card, and the fields cleared before each one. Co_Play grades again between the
 * effects of a card that takes its targets one by one. Its refusal flag decides whether the run
 * fails or succeeds.
 */
#include "ai/ActionPlayOneCard.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "ai/AIActing.h"
#include "ai/AIProfile.h"
#include "ai/ActionGradeCells.h"
#include "ai/ActionGradeHand.h"
#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindingDistances.h"
#include "cards/Card.h"
#include "cards/ECardEffectsExecuteType.h"
#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/StringFloatPair.h"
#include "data/TranslatedString.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Selector.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {
std::string CardName(Card* card) {
    return card && card->ConfigLine && card->ConfigLine->Name ? card->ConfigLine->Name->ToString() : std::string();
}

// Looked up at each grading, not kept, so the row follows the effect the card reports at that
// moment. Null without a card or an effect id.
std::shared_ptr<ItemConfigCardEffect> CurrentEffectRow(Card* card) {
    const std::string id = card ? card->GetCurrentCardEffect() : std::string();
    if (id.empty()) return nullptr;
    return ConfigManager::Instance().GetConfig<ConfigCardEffect>()->GetItem(id);
}

// Cards that heal, buff or place count the side's own units under their shape.
bool CountsFriends(const ItemConfigCard& row) {
    for (const auto& tag : row.Tags)
        if (const std::string t = MyString::ToText(tag); t == "Heal" || t == "Buff") return true;
    // Only the name of a preference counts; a "Buff" pair of weight 0 still makes the card count
    // friends. A null pair reads as empty text and matches nothing.
    for (const auto& pair : row.PreferWeights) {
        const std::string p = pair ? MyString::ToText(pair->Str) : std::string();
        if (p == "Defence" || p == "Buff" || p == "Agile" || p == "Deploy" || p == "Support") return true;
    }
    return false;
}

// A unit without a config line counts as no pylon. The unit itself must not be null.
bool IsPylon(Unit* unit) {
    return unit->ConfigLine && MyBool::IsTrue(unit->ConfigLine->IsPylon);
}
}  // namespace

// CanPlayCard reads this note too, but passes over a card only when the flip note holds it as
// well.
void ActionPlayOneCard::AddDontWantToPlayCard(Card* card) {
    AIActing::AddCardToNote(Side(), DontWantToPlay, card);
}

platform::Routine ActionPlayOneCard::Co_Thinking() {
    Player* side = Side();
    // Co_GradeCardTarget reads the cell grades from the owner's variables, so the cells are graded
    // before any card.
    co_await ActionGradeCells::Co_StartGrade(Profile(), Owner(), side);
    auto* variable = Owner()->GetVariableAs<SharedHandGrade>(ActionGradeHand::HandGrade);
    // A copy of the list object's entries: a later grading replaces the object, not these.
    const HandGrade grade = variable && variable->Value ? *variable->Value : HandGrade{};
    for (const CardScore& entry : grade) {
        Card* card = entry.Card;
        // Cards that left the hand since the grading (paid as a cost, played) are not there to play.
        if (!AIActing::IsInHand(side, card)) continue;
        // Selected before its cells are tested; each later way out of this loop body deselects it
        // again.
        side->SelectCard(card);
        // Grading writes nothing when no cell qualifies, so a cell left by an earlier card or run
        // would otherwise pass for this card's target.
        MaxScoreTargetCelllForCurrentCard = nullptr;
        MaxScore = 0;
        co_await Co_GradeCardTarget(card);
        // Checked after grading: such a card is given up even when a target was found.
        const bool isDeadShip = card->ConfigLine && MyString::ToText(card->ConfigLine->Type) == "main_cardtype_2" &&
                                card->ThisOneCard && card->ThisOneCard->IsDeadLastTurnIfShip;
        if (isDeadShip || !MaxScoreTargetCelllForCurrentCard) {
            side->DeselectCard(true);
            AddDontWantToPlayCard(card);
            continue;
        }
        // The axis must be in the Selector before the play starts; LogPlay reads it back from
        // there.
        Selector::SetPlayerAxis(side, MaxSelectorRotateAxis);
        LogPlay(card);
        bool isRefused = false;
        co_await Co_Play(card, isRefused);
        side->DeselectCard(true);
        // A refused card would be chosen again by the next run: it is noted and the run fails.
        if (isRefused) {
            AddDontWantToPlayCard(card);
            co_await Co_Answer(false);
            co_return;
        }
        // Also reached when the card left the hand but its play reported failure. The other cards
        // wait for another run.
        co_await Co_Answer(true);
        co_return;
    }
    // Reached when the grade is missing or empty, or when each of its cards had left the hand or
    // was given up.
    co_await Co_Answer(false);
}

platform::Routine ActionPlayOneCard::Co_Play(Card* card, bool& isRefused) {
    Player* side = Side();
    // The callbacks share ownership of these flags, so a late call still writes to live memory if
    // this routine is gone by then.
    auto over = std::make_shared<bool>(false);
    auto reported = std::make_shared<bool>(false);
    auto finish = [over, reported](bool isOK) {
        *over = true;
        *reported = isOK;
    };
    const int effects = static_cast<int>(card->GetCardEffects().size());
    // Only an Individual card with two or more effects takes a target per effect; the others are
    // played in one call.
    if (card->GetCardEffectExecuteType() != ECardEffectsExecuteType::Individual || effects <= 1) {
        side->PlayCard(card, MaxScoreTargetCelllForCurrentCard, finish, nullptr);
    } else {
        auto waiting = std::make_shared<bool>(false);
        const std::string name = CardName(card);
        // With three effects, PlayCard runs for i = 0, 1 and 2, and the target is graded again
        // after 0 and 1. An early end of the play stops the loop.
        for (int i = 0; i < effects && !*over; ++i) {
            *waiting = true;
            Logger::LogGreen("准备打牌：" + std::to_string(i));
            side->PlayCard(card, MaxScoreTargetCelllForCurrentCard, finish, [waiting, name](HexCell*) {
                Logger::LogGreen("AI打出来了牌：" + name);
                *waiting = false;
            });
            // A refused later target reports only the end of the play.
            while (*waiting && !*over) co_await platform::NextFrame{};
            Logger::LogGreen("重新评估高分点" + std::to_string(i));
            if (*over || i >= effects - 1) continue;
            // The board may have changed since the last effect. If no cell qualifies now, the
            // previous cell and axis stay in the fields and are used again.
            co_await Co_GradeCardTarget(card);
            Selector::SetPlayerAxis(side, MaxSelectorRotateAxis);
        }
    }
    while (!*over) co_await platform::NextFrame{};
    // A card let go whose effects all failed reports false too; only one still held was refused.
    isRefused = !*reported && AIActing::IsInHand(side, card);
}

// The cost and target check comes first. A command card aimed at one of the side's own units must
// also give that unit something to do; the cell must not be null.
bool ActionPlayOneCard::IsCandidate(Card* card, HexCell* cell) const {
    Player* side = Side();
    if (!card->CheckCardCostAndCanPlayAtTargetCell(cell, false, nullptr, nullptr, true)) return false;
    const bool attack = AIActing::IsCommandAttackCard(card->ConfigLine);
    const bool move = AIActing::IsCommandMoveCard(card->ConfigLine);
    Unit* unit = cell->GetUnit();
    if ((!attack && !move) || !unit || unit->Owner != side) return true;
    // Evaluated only when a case below asks for it, which spares the reach search for pure move
    // cards. No reach list means no foe.
    auto foeInReach = [&] {
        auto reach = CellManager::Instance().GetPossibleAttackCells(unit, true, false);
        return reach && std::any_of(reach->begin(), reach->end(), [side](HexCell* c) {
                   Unit* target = c ? c->GetUnit() : nullptr;
                   return target && target->Owner != side;
               });
    };
    auto canMove = [&] { return side->CanCommandThisUnitMove(unit) && !unit->IsAllAdjacentCellsAreImpassable(); };
    if (side->CanCommandThisUnitAttack(unit)) {
        if (move && !attack) return canMove();
        if (move && attack) return foeInReach() || canMove();
        return foeInReach();
    }
    // The unit cannot be ordered to attack here, so only a pure move card can still use it.
    return move && !attack && canMove();
}

// Adds up a score per candidate cell, picks one by the effect's priority, then turns the selector.
// Tag points of 3, distance points of 1.5 and 0.5 for two opponents, a cell grade of 2 and a
// baseline share of 1 make 8.
platform::Routine ActionPlayOneCard::Co_GradeCardTarget(Card* card) {
    Player* side = Side();
    const auto& profile = Profile();
    std::string priority = "Highest";
    std::string castSide;
    if (auto effect = CurrentEffectRow(card)) {
        priority = MyString::ToText(effect->AICastAtPriority);
        castSide = MyString::ToText(effect->WhoAICastAt);
        if (priority.empty()) priority = "Highest";
    }

    std::vector<HexCell*> candidates;
    const int factor = std::max(1, CellManager::Instance().WaitingFactor());
    int counter = 0;
    for (HexCell* cell : AIActing::AllCellsInOrder()) {
        if (cell && IsCandidate(card, cell)) candidates.push_back(cell);
        // Counts each cell, accepted or not: with a factor of 50 the routine yields after every
        // 50th cell. A factor below 1 is raised to 1.
        if (++counter >= factor) {
            counter = 0;
            co_await platform::NextFrame{};
        }
    }
    co_await platform::NextFrame{};
    if (candidates.empty()) co_return;

    // Narrows the list only when some candidate holds a unit of the wanted side; otherwise all
    // stay. For "Friend" with an own unit, a foe and an empty cell, the foe is dropped and the
    // empty cell stays. Any other non-empty text means the other side.
    if (!castSide.empty()) {
        const bool friend_ = castSide == "Friend";
        auto isMine = [side](HexCell* c) { return c->GetUnit() && c->GetUnit()->Owner == side; };
        auto isOther = [side](HexCell* c) { return c->GetUnit() && c->GetUnit()->Owner != side; };
        const bool keep = friend_ ? std::any_of(candidates.begin(), candidates.end(), isMine)
                                  : std::any_of(candidates.begin(), candidates.end(), isOther);
        // The two lambdas have different types, so one is wrapped to give the conditional a common
        // type.
        if (keep) std::erase_if(candidates, friend_ ? std::function<bool(HexCell*)>(isOther) : isMine);
    }

    std::vector<std::pair<HexCell*, float>> scores;
    for (HexCell* c : candidates)
        scores.emplace_back(c, static_cast<float>(AIActing::TagPoints(c->GetUnit(), card->ConfigLine->AddAIPriorityIfTagsExists)));
    co_await platform::NextFrame{};

    auto* mineVar = Owner()->GetVariableAs<SharedCellsGrade>(ActionGradeCells::MyCellsGrade);
    auto* foeVar = Owner()->GetVariableAs<SharedCellsGrade>(ActionGradeCells::FoeCellsGrade);
    const auto mine = mineVar ? mineVar->Value : nullptr;
    const auto foe = foeVar ? foeVar->Value : nullptr;
    const std::vector<Unit*> seen = UnitManager::Instance().GetOpponentUnits(side, false);
    for (auto& [c, score] : scores) {
        float p = 0;
        for (Unit* other : seen)
            p += AIProfile::DrawAt(profile->DistanceBetweenOpponentUnitPriority, CellManager::GetDirectDistance(other->Cell, c));
        Unit* unit = c->GetUnit();
        // Empty cells are graded from the side's own list, like cells with its own units.
        const float g = unit && unit->Owner != side ? AIActing::GradeOf(foe, c) : AIActing::GradeOf(mine, c);
        score += p + g;
    }
    // Each baseline's distances from one sweep per baseline cell rather than two searches per pair.
    PathDistanceCache paths(side, true, false);
    // Empty cells get no baseline share. An own unit is measured to the opponent's baseline, any
    // other unit to the side's own.
    for (auto& [c, score] : scores) {
        Unit* unit = c->GetUnit();
        if (!unit) continue;
        if (unit->Owner == side)
            score += AIProfile::DrawAt(profile->DistanceBetweenMyUnitNOpponentBaselinePriority,
                                       paths.DistanceTo(PathGoal::OpponentBaseline, c));
        else
            score += AIProfile::DrawAt(profile->DistanceBetweenEnemyUnitNSelfBaselinePriority,
                                       paths.DistanceTo(PathGoal::MyBaseline, c));
    }
    co_await platform::NextFrame{};

    std::size_t chosen = 0;
    // Strict comparison keeps the first of equal scores: for 4, 7, 7 "Highest" takes index 1 and
    // "Lowest" index 0.
    if (priority == "Highest" || priority == "Lowest") {
        const bool highest = priority == "Highest";
        float best = highest ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (highest ? scores[i].second > best : scores[i].second < best) {
                best = scores[i].second;
                chosen = i;
            }
    } else {
        // Any other priority text picks without regard to the scores; MaxScore still gets the
        // score of the picked cell.
        chosen = static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(scores.size())));
    }
    MaxScore = scores[chosen].second;
    // Stays 0 when the effect has no rotatable selector.
    MaxSelectorRotateAxis = 0;
    MaxScoreTargetCelllForCurrentCard = scores[chosen].first;

    auto effect = CurrentEffectRow(card);
    auto row = effect ? AIActing::RotatableSelector(MyString::ToText(effect->Selector)) : nullptr;
    if (!row) co_return;
    if (CountsFriends(*card->ConfigLine))
        MaxSelectorRotateAxis = AIActing::BestAxis(*row, MaxScoreTargetCelllForCurrentCard,
                                                   [side](Unit* u) { return u->Owner == side && !IsPylon(u); });
    else
        MaxSelectorRotateAxis = AIActing::BestAxis(*row, MaxScoreTargetCelllForCurrentCard, [side](Unit* u) {
            // Foes the side cannot see are left out, so the axis does not depend on hidden units.
            return u->Owner != side && !IsPylon(u) && u->IsPlayerSeeMe(side);
        });
}

// Reads the cell without a null check, so call it only once a target is chosen and the axis is
// set.
void ActionPlayOneCard::LogPlay(Card* card) const {
    HexCell* cell = MaxScoreTargetCelllForCurrentCard;
    Logger::LogOrange(fmt::format("对格子【{},{}】打出牌【{}】得分【{}】，方向【{}】", cell->Coordinates.X,
                                  cell->Coordinates.Y, CardName(card), MaxScore, Selector::GetPlayerAxis(Side())));
}

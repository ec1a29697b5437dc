/*
 * Walks the stored hand grade from its weak end and tries each card as the card on its other side.
 * A candidate is selected, flipped, matched against the cells it can then target, and scored
 * through the units on those cells, with one scoring routine for attack commands and one for move
 * commands. The first card whose flipped use wins is played and ends the run; the others are put
 * back and noted. The grading pauses for frames, so hand membership and the chosen unit's life are
 * checked again along the way. ActionGradeHand has to have stored its grade on the same tree
 * beforehand.
 */
#include "ai/ActionFlipOneCard.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "ai/AIActing.h"
#include "ai/AIProfile.h"
#include "ai/ActionGradeCells.h"
#include "ai/ActionGradeHand.h"
#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindingDistances.h"
#include "cards/Card.h"
#include "cards/ECardFace.h"
#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/text/Format.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {
// Matches the ID of the card's type row against the profile's list. With an empty list no card is
// considered, and each graded card still in hand is just noted.
bool IsConsidered(const ItemConfigAI& profile, Card* card) {
    const std::string type = card->TypeConfigLine ? card->TypeConfigLine->ID : std::string();
    return std::any_of(profile.ConsiderFlipCardTypes.begin(), profile.ConsiderFlipCardTypes.end(),
                       [&](const auto& id) { return MyString::ToText(id) == type; });
}

// Asks for the card as it lies at that moment, so the same call can answer differently before and
// after a flip.
bool CanPlayAnywhere(Card* card, const std::vector<HexCell*>& all) {
    return std::any_of(all.begin(), all.end(), [card](HexCell* cell) {
        return cell && card->CheckCardCostAndCanPlayAtTargetCell(cell, false, nullptr, nullptr, true);
    });
}

std::string UnitName(Unit* unit) {
    return unit && unit->gameObject() ? unit->gameObject()->name() : std::string();
}

// The first entry with the greatest value.
const UnitScore* Best(const std::vector<UnitScore>& scores, float& bestValue,
                      const std::function<float(const UnitScore&)>& value) {
    // The first entry is taken whatever its value, and later ones must be strictly greater: values
    // 4, 7, 7 give the second entry. The result is null just for an empty list, which the caller
    // rules out first.
    const UnitScore* best = nullptr;
    bestValue = std::numeric_limits<float>::lowest();
    for (const UnitScore& s : scores)
        if (const float v = value(s); !best || v > bestValue) {
            bestValue = v;
            best = &s;
        }
    return best;
}
}  // namespace

void ActionFlipOneCard::AddDontWantToFlipCard(Card* card) {
    AIActing::AddCardToNote(Side(), DontWantToFlip, card);
}

// The flag must tell whether FlipCard has succeeded, since it decides if the card is turned back
// before it is released.
void ActionFlipOneCard::GiveUp(Card* card, bool isFlipped) {
    if (isFlipped) card->FlipCardBack(true, nullptr);
    Side()->DeselectCard(true);
    AddDontWantToFlipCard(card);
}

platform::Routine ActionFlipOneCard::Co_Thinking() {
    Player* side = Side();
    const auto profile = Profile();
    co_await ActionGradeCells::Co_StartGrade(profile, Owner(), side);
    auto* variable = Owner()->GetVariableAs<SharedHandGrade>(ActionGradeHand::HandGrade);
    // Works on a copy, so a grade stored anew during the pauses cannot disturb the walk. With no
    // stored grade the loop does not run and the action fails.
    const HandGrade grade = variable && variable->Value ? *variable->Value : HandGrade{};
    // The grade is sorted best first, so the reverse walk offers the least valuable cards for
    // flipping before the good ones.
    for (auto it = grade.rbegin(); it != grade.rend(); ++it) {
        Card* card = it->Card;
        if (!AIActing::IsInHand(side, card)) continue;
        if (!IsConsidered(*profile, card)) {
            AddDontWantToFlipCard(card);
            continue;
        }
        side->SelectCard(card);
        const std::string flipTo = card->GetFlipToCard();
        if (flipTo.empty()) {
            GiveUp(card, false);
            continue;
        }
        float faceUp = it->Score;
        const auto flipRow = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(flipTo);
        const std::vector<HexCell*> all = AIActing::AllCellsInOrder();
        // Has to be asked before FlipCard, because afterwards the check answers for the flipped
        // side.
        const bool isFaceUpPlayable = CanPlayAnywhere(card, all);
        if (!card->FlipCard()) {
            GiveUp(card, false);
            continue;
        }
        std::vector<HexCell*> targets;
        for (HexCell* cell : all)
            if (cell && card->CheckCardCostAndCanPlayAtTargetCell(cell, false, nullptr, nullptr, true)) targets.push_back(cell);
        co_await platform::NextFrame{};
        if (targets.empty()) {
            GiveUp(card, true);
            continue;
        }
        std::vector<UnitScore> scores;
        // A flipped card that is neither an attack nor a move command gets no scores and is given
        // up below.
        const bool isAttack = AIActing::IsCommandAttackCard(flipRow);
        if (isAttack)
            co_await Co_GradeAttackFlip(targets, scores);
        else if (AIActing::IsCommandMoveCard(flipRow))
            co_await Co_GradeMoveFlip(targets, scores);
        if (scores.empty()) {
            GiveUp(card, true);
            continue;
        }
        float bestValue = 0;
        const UnitScore* best = nullptr;
        if (isAttack) {
            // The cells are graded again because frames have passed since the first grading and
            // units may have moved; the grade of each unit's cell is then added to its score.
            co_await ActionGradeCells::Co_StartGrade(profile, Owner(), side);
            auto* mineVar = Owner()->GetVariableAs<SharedCellsGrade>(ActionGradeCells::MyCellsGrade);
            const auto mine = mineVar ? mineVar->Value : nullptr;
            best = Best(scores, bestValue,
                        [&](const UnitScore& s) { return s.Score + AIActing::GradeOf(mine, s.Unit->Cell); });
            Logger::LogGreen(fmt::format("最高得分单位【{}】得分【{}】", UnitName(best->Unit), bestValue));
            co_await platform::NextFrame{};
            // Just the attack case adds this draw to the face-up value; a move is compared with
            // the plain hand score.
            faceUp += AIProfile::Draw(profile->PlayCardInsteadOfFlippingPriority);
            Logger::LogOrange(fmt::format("卡牌原始分{}，翻面分{}", faceUp, bestValue));
        } else {
            best = Best(scores, bestValue, [](const UnitScore& s) { return s.Score; });
        }
        // The unit may have died while the grading paused.
        if (!AIActing::IsAlive(best->Unit)) {
            GiveUp(card, true);
            continue;
        }
        // A tie keeps the card face up. With a hand score of 5 and a draw of 2 the face-up value
        // is 7, so a flipped value of 7 loses and 8 wins. A card without a face-up target skips
        // the comparison, even if its flipped value is low.
        if (!isFaceUpPlayable || bestValue > faceUp) {
            if (isAttack) Logger::LogOrange(fmt::format("翻面打出牌{}", card->ConfigLine && card->ConfigLine->Name
                                                                              ? card->ConfigLine->Name->ToString()
                                                                              : std::string()));
            co_await Co_PlayFlipped(card, best->Unit->Cell);
            co_return;
        }
        GiveUp(card, true);
    }
    co_await Co_Answer(false);
}

// Scores a unit by its own cell, the pylons it could strike and its distance to the opponent's
// units. The two base priorities are drawn once, so units on the same kind of cell start level.
platform::Routine ActionFlipOneCard::Co_GradeAttackFlip(const std::vector<HexCell*>& targets,
                                                       std::vector<UnitScore>& scores) {
    Player* side = Side();
    const auto& profile = Profile();
    const float onLocation = AIProfile::Draw(profile->ControlSelfUnitInTacticsLocationAttackPriority);
    const float elsewhere = AIProfile::Draw(profile->ControlSelfUnitAttackPriority);
    for (HexCell* c : targets) {
        Unit* unit = c->GetUnit();
        // The unit must be open to both an attack and a move command, although the card gives just
        // one of them; the move grading asks the same.
        if (!unit || !side->CanCommandThisUnitAttack(unit) || !side->CanCommandThisUnitMove(unit)) continue;
        UnitScore score{unit, c->IsTacticalLocation ? onLocation : elsewhere};
        // Each pylon within reach adds a draw of its own, so two pylons count twice.
        if (auto reach = CellManager::Instance().GetPossibleAttackCells(unit, true, false))
            for (HexCell* r : *reach)
                if (Unit* target = r ? r->GetUnit() : nullptr;
                    target && target->ConfigLine && MyBool::IsTrue(target->ConfigLine->IsPylon))
                    score.Score += AIProfile::Draw(profile->DirectAttackPriority);
        scores.push_back(score);
    }
    co_await platform::NextFrame{};
    if (scores.empty()) co_return;
    const std::vector<Unit*> seen = UnitManager::Instance().GetOpponentUnits(side, false);
    // Leaves the scores as they are. The loop below relies on at least one opponent, or the lowest
    // float value would be added to each score.
    if (seen.empty()) co_return;
    for (UnitScore& s : scores) {
        float tactical = std::numeric_limits<float>::lowest();
        float other = std::numeric_limits<float>::lowest();
        for (Unit* o : seen) {
            if (o->Cell && o->Cell->IsTacticalLocation)
                tactical = AIProfile::Draw(profile->AttackUnitInTacticsLocationPriority);
            else
                other = AIProfile::Draw(profile->AttackUnitPriority);
            // Added per opponent: units at distances 2 and 3 contribute the entries for 2 and for
            // 3.
            s.Score += AIProfile::DrawAt(profile->DistanceBetweenOpponentUnitPriority,
                                         CellManager::GetDirectDistance(o->Cell, s.Unit->Cell));
        }
        // This bonus is added once, however many opponents there are.
        s.Score += std::max(tactical, other);
    }
    co_await platform::NextFrame{};
}

platform::Routine ActionFlipOneCard::Co_GradeMoveFlip(const std::vector<HexCell*>& targets,
                                                     std::vector<UnitScore>& scores) {
    Player* side = Side();
    const auto& profile = Profile();
    const float onLocation = AIProfile::Draw(profile->ControlSelfUnitInTacticsLocationMovePriority);
    const float elsewhere = AIProfile::Draw(profile->ControlSelfUnitMovePriority);
    for (HexCell* c : targets) {
        Unit* unit = c->GetUnit();
        if (!unit || !side->CanCommandThisUnitAttack(unit) || !side->CanCommandThisUnitMove(unit)) continue;
        scores.push_back({unit, c->IsTacticalLocation ? onLocation : elsewhere});
    }
    if (scores.empty()) co_return;
    // The distance terms below change the scores without a new sort, so this order just settles
    // ties: of two equal totals, the unit with the higher base priority wins.
    std::stable_sort(scores.begin(), scores.end(), [](const UnitScore& a, const UnitScore& b) { return a.Score > b.Score; });
    auto& cells = CellManager::Instance();
    // One cache serves all the units. The loop does not pause, so its distances need no refresh.
    PathDistanceCache paths(side, true, false);
    for (UnitScore& s : scores) {
        // Filled in by the search and used just when a location is found; the baseline term is
        // added either way.
        int t = 0;
        if (cells.GetNearestTacticsLocation(s.Unit->Cell, true, t, true))
            s.Score += AIProfile::DrawAt(profile->DistanceBetweenMoveUnitNTacticsLocationPriority, t);
        s.Score += AIProfile::DrawAt(profile->DistanceBetweenMoveUnitNOpponentBaselinePriority,
                                     paths.DistanceTo(PathGoal::OpponentBaseline, s.Unit->Cell));
    }
    co_await platform::NextFrame{};
}

// Plays the flipped card and waits for the callback. The selection is released whether or not the
// play was accepted.
platform::Routine ActionFlipOneCard::Co_PlayFlipped(Card* card, HexCell* target) {
    Player* side = Side();
    auto arrived = std::make_shared<bool>(false);
    auto reported = std::make_shared<bool>(false);
    side->PlayCard(card, target, [arrived, reported](bool isOK) {
        *reported = isOK;
        *arrived = true;
    }, nullptr);
    while (!*arrived) co_await platform::NextFrame{};
    side->DeselectCard(true);
    // A refused flipped card would be flipped and refused again by the next run.
    if (!*reported && AIActing::IsInHand(side, card)) {
        // The card may already be face up by now, so its face is checked before turning it back.
        if (card->CardFace != ECardFace::Front) card->FlipCardBack(true, nullptr);
        AddDontWantToFlipCard(card);
        co_await Co_Answer(false);
        co_return;
    }
    co_await Co_Answer(true);
}

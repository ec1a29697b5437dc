/*
 * Looks for the first hand card that some cell accepts and stops there. Each card is selected
 * while AcceptsAt tests it cell by cell, and deselected before the search moves on or ends. The
 * result goes into Status directly, followed by one last frame of waiting.
 */
#include "ai/CanPlayCard.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ai/AIActing.h"
#include "ai/ActionFlipOneCard.h"
#include "ai/ActionPlayOneCard.h"
#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/MyBool.h"
#include "data/tables/CardTables.h"
#include "units/Unit.h"

namespace {
using CardList = ActionPlayOneCard::CardList;

bool Holds(const CardList& list, Card* card) {
    return list && std::find(list->begin(), list->end(), card) != list->end();
}
}  // namespace

platform::Routine CanPlayCard::Co_Thinking() {
    Player* side = Side();
    bool isOK = false;
    // Both notes are null when nothing was noted, which Holds treats as an empty list.
    const CardList flip = side->GetAIVariable<CardList>(ActionFlipOneCard::DontWantToFlip, nullptr);
    const CardList play = side->GetAIVariable<CardList>(ActionPlayOneCard::DontWantToPlay, nullptr);
    auto& cells = CellManager::Instance();
    const int factor = cells.WaitingFactor();
    // The size is read again for each card, because the hand may change while the routine waits
    // for a frame.
    for (std::size_t i = 0; i < side->Hand.size(); ++i) {
        Card* card = side->Hand[i];
        // A card in only one of the notes can still be used the other way, so it is tested.
        if (Holds(flip, card) && Holds(play, card)) continue;
        side->SelectCard(card);
        bool accepted = false;
        int counter = 0;
        for (HexCell* cell : AIActing::AllCellsInOrder()) {
            if (AcceptsAt(side, card, cell)) {
                accepted = true;
                break;
            }
            if (++counter == factor) {
                counter = 0;
                co_await platform::NextFrame{};
            }
        }
        side->DeselectCard(true);
        if (accepted) {
            isOK = true;
            break;
        }
        co_await platform::NextFrame{};
    }
    Status = isOK ? TaskStatus::Success : TaskStatus::Failure;
    co_await platform::NextFrame{};
}

// After the cost check, only a command card over an own unit is tested further. A pure move card
// needs a unit that may move. The others need one that may attack, with a foe in reach or, for a
// card that does both, leave to move instead.
bool CanPlayCard::AcceptsAt(Player* side, Card* card, HexCell* cell) const {
    if (!card || !cell || !card->CheckCardCostAndCanPlayAtTargetCell(cell, false, nullptr, nullptr, true)) return false;
    const bool attack = card->ConfigLine && ValueOr(card->ConfigLine->IsCommandAttackCard, false);
    const bool move = card->ConfigLine && ValueOr(card->ConfigLine->IsCommandMoveCard, false);
    if (!attack && !move) return true;
    Unit* unit = cell->GetUnit();
    if (!unit || unit->Owner != side) return true;
    if (move && !attack) return side->CanCommandThisUnitMove(unit);
    if (!side->CanCommandThisUnitAttack(unit)) return false;
    bool foeInReach = false;
    if (auto reach = CellManager::Instance().GetPossibleAttackCells(unit, true, false))
        foeInReach = std::any_of(reach->begin(), reach->end(), [side](HexCell* c) {
            Unit* target = c ? c->GetUnit() : nullptr;
            return target && target->Owner != side;
        });
    if (attack && !move) return foeInReach;
    return foeInReach || side->CanCommandThisUnitMove(unit);
}

#pragma once
// Considers playing a hand card face down, as the card its flip side names, when that side commands
// the side's own units: graded by the units it could command, the flipped card is played on the best
// unit's cell when that beats the card's face-up value or the card has no face-up target. At most one
// card per run, walked from the lowest graded up; every card looked at and not played face down
// joins the side's "DontWantToFlip" note for the current trigger, face up again.
#include <memory>
#include <vector>

#include "ai/AIActionBase.h"
#include "ai/AIScores.h"

class Card;
class HexCell;
class ItemConfigCard;

class ActionFlipOneCard : public AIActionBase {
public:
    static constexpr const char* DontWantToFlip = "DontWantToFlip";
    using CardList = std::shared_ptr<std::vector<Card*>>;

    platform::Routine Co_Thinking() override;
    void AddDontWantToFlipCard(Card* card);

private:
    // Turns the card face up again, lets it go and notes it.
    void GiveUp(Card* card, bool isFlipped);
    // The units the flipped card could command on its targets, scored; empty when none qualifies.
    platform::Routine Co_GradeAttackFlip(const std::vector<HexCell*>& targets, std::vector<UnitScore>& scores);
    platform::Routine Co_GradeMoveFlip(const std::vector<HexCell*>& targets, std::vector<UnitScore>& scores);
    platform::Routine Co_PlayFlipped(Card* card, HexCell* target);
};

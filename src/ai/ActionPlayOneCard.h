#pragma once
// Plays at most one card of the side's hand per run: the cards in hand-grade order, each graded on
// every cell it can be played at, the best card with a target played there with the chosen cast
// axis, effect by effect for a card that takes one target per effect. A card it gives up, or whose
// play is refused, joins the side's "DontWantToPlay" note for the current trigger.
#include <memory>
#include <vector>

#include "ai/AIActionBase.h"

class Card;
class HexCell;

enum class EAICastAtPriorityType { Highest = 0, Lowest = 1, Random = 2 };

class ActionPlayOneCard : public AIActionBase {
public:
    static constexpr const char* DontWantToPlay = "DontWantToPlay";
    using CardList = std::shared_ptr<std::vector<Card*>>;

    // The target chosen for the card under consideration; none when no cell qualified.
    HexCell* MaxScoreTargetCelllForCurrentCard = nullptr;
    float MaxScore = 0;
    int MaxSelectorRotateAxis = 0;

    platform::Routine Co_Thinking() override;
    // Leaves the result in the three fields; writes nothing when no cell qualifies.
    platform::Routine Co_GradeCardTarget(Card* card);
    void AddDontWantToPlayCard(Card* card);

private:
    bool IsCandidate(Card* card, HexCell* cell) const;
    platform::Routine Co_Play(Card* card, bool& isRefused);
    void LogPlay(Card* card) const;
};

#pragma once
// Whether some hand card can be played at some cell. Walks the cells over several frames, at most
// the cell manager's waiting factor of refused cells per frame.
#include "ai/AIConditionalBase.h"

class Card;
class HexCell;

class CanPlayCard : public AIConditionalBase {
public:
    platform::Routine Co_Thinking() override;

private:
    bool AcceptsAt(Player* side, Card* card, HexCell* cell) const;
};

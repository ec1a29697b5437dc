#pragma once
// The overlay that turns the cast axis of a card before it is played; its controls come with the
// battle interface.
#include <functional>

#include "platform/engine/WorldState.h"

class Card;
class HexCell;

class UIRotateAxisArea {
public:
    static inline UIRotateAxisArea*& Instance = platform::WorldState::Static<UIRotateAxisArea*>(nullptr);
    // The cell the overlay follows, or none.
    HexCell* Center = nullptr;
    Card* NowCard = nullptr;
    // The answer the open overlay owes: true for OK, false for Cancel.
    std::function<void(bool)> FinishCall;
    // Opens the overlay for a card at a cell.
    void Show(HexCell* focusOnCell, Card* card, std::function<void(bool)> callback);
};

#pragma once
// The flip action's note in the side's AI variables: the in-hand cards the AI gave up flipping
// during the current trigger, as a shared list.
#include <memory>
#include <vector>

class Card;

class ActionFlipOneCard {
public:
    static constexpr const char* DontWantToFlip = "DontWantToFlip";
    using CardList = std::shared_ptr<std::vector<Card*>>;
};

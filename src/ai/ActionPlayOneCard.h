#pragma once
// The play action's note in the side's AI variables: the in-hand cards the AI gave up playing
// during the current trigger, as a shared list.
#include <memory>
#include <vector>

class Card;

class ActionPlayOneCard {
public:
    static constexpr const char* DontWantToPlay = "DontWantToPlay";
    using CardList = std::shared_ptr<std::vector<Card*>>;
};

#pragma once
// The turn of one side: the phases it runs each round. The turn structure fills it in.
class Player;

class Turn {
public:
    explicit Turn(Player* owner) : Owner(owner) {}
    virtual ~Turn() = default;

    Player* Owner = nullptr;
};

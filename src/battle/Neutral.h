#pragma once
// The third side, nobody's opponent. It behaves like the opponent where input and panels are
// concerned, shows none of its card moves and keeps the human side's check-in and money.
#include <string>

#include "battle/ComputerSide.h"

class Neutral : public ComputerSide {
public:
    explicit Neutral(const std::string& id = {});

#include "battle/ComputerSideOverrides.inc"
};

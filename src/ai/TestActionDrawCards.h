#pragma once
// Asks the side to draw cards of one rank, without waiting for the draws.
#include <string>

#include "ai/AIActionBase.h"
#include "platform/bt/Parameter.h"

class TestActionDrawCards : public AIActionBase {
public:
    platform::bt::SharedParam<int> DrawCardsCount;
    platform::bt::SharedParam<std::string> Rank;
    void DeclareParameters(platform::bt::ParameterSet& params) override;
    platform::Routine Co_Thinking() override;
};

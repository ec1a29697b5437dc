/*
 * Reads both parameters once, then requests the draws in a row. A count of 0 or less draws nothing
 * and still succeeds.
 */
#include "ai/TestActionDrawCards.h"

#include "battle/Player.h"

void TestActionDrawCards::DeclareParameters(platform::bt::ParameterSet& params) {
    params.Add("DrawCardsCount", DrawCardsCount);
    params.Add("Rank", Rank);
}

platform::Routine TestActionDrawCards::Co_Thinking() {
    const int count = DrawCardsCount.Get(Owner());
    const std::string rank = Rank.Get(Owner());
    for (int i = 0; i < count; ++i) Side()->DrawCard(rank, nullptr);
    return Co_Answer(true);
}

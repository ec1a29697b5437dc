#pragma once
// Scores every card of the side's hand and stores the hand best first under "__HandGrade". A card
// starts from its AI priority, gains with the tags on the battlefield, in the hand and in the side's
// situation, gets the profile's tag bonuses and random bonus, and is split by its preferences, each
// share weighted by the profile's factor. Fails for an empty hand.
#include <map>
#include <string>
#include <vector>

#include "ai/AIActionBase.h"
#include "platform/bt/Parameter.h"

class ActionGradeHand : public AIActionBase {
public:
    static constexpr const char* HandGrade = "__HandGrade";
    // Set in the tree: succeed at once, keeping the earlier grade.
    platform::bt::SharedParam<bool> IsSkip{false};

    void DeclareParameters(platform::bt::ParameterSet& params) override;
    platform::Routine Co_Thinking() override;

private:
    using TagCount = std::map<std::string, int>;
    static void CountBattlefieldTags(TagCount& tags);
    static void CountSituationTags(Player* side, const ItemConfigAI& profile, TagCount& tags);
};

#pragma once
// Whether the draw pile holds a card whose rank's bandwidth cost the side can pay now. Also gives
// the profile's draw-cost cap for the side's long-bandwidth limit.
#include <memory>

#include "ai/AIConditionalBase.h"

class CanDrawCard : public AIConditionalBase {
public:
    platform::Routine Co_Thinking() override;
    // The cap of the last pair whose first value equals the side's long-bandwidth limit; -1 for none.
    static int GetMaxBandwidthCostAtNowBandwidthCount(const Player* player, const ItemConfigAI& config);
};

#pragma once
// Keeps the bandwidth pips of every side and brings them in step with the side's pools: the human
// side's in its own two lists, every other side's in the opponent's two lists.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/tween/TweenHandle.h"

class Bandwidth;
class Player;
namespace platform {
class Transform;
}

class BandwidthManager : public Singleton<BandwidthManager> {
public:
    std::vector<Bandwidth*> PlayerShortBandwidthList;
    std::vector<Bandwidth*> PlayerLongBandwidthLimitList;
    std::vector<Bandwidth*> OpponentShortBandwidthList;
    std::vector<Bandwidth*> OpponentLongBandwidthLimitList;

    std::vector<Bandwidth*>& GetShortBandwidthList(const Player* side);
    std::vector<Bandwidth*>& GetLongBandwidthLimitList(const Player* side);
    // Filled long pips, and empty ones, in list order.
    std::vector<Bandwidth*> GetLongBandwidthList(const Player* side);
    std::vector<Bandwidth*> GetEmptyLongBandwidthList(const Player* side);
    // The child "BandwidthContent" of the side's panel; none while the side has no panel.
    platform::Transform* BandwidthContent(const Player* side);
    // None while the side has no panel.
    Bandwidth* CreateBandwidth(Player* side, const std::string& id, bool isShort, bool isEmpty);
    void RemoveBandwidth(Player* side, Bandwidth* pip);

    void RefreshLongBandwidthLimit(Player* side);
    void RefreshLongBandwidth(Player* side);
    void RefreshShortBandwidth(Player* side);
    void RefreshBandwidth(Player* side);

    void BlinkBandwidth(Player* side, int shortCount, int longCount);
    void StopBlinkBandwidth(Player* side);

private:
    friend class Singleton<BandwidthManager>;
    BandwidthManager() = default;
    // The short pips still to appear, one sequence per side at a time.
    std::map<const Player*, platform::SequenceHandle> m_appendSequences;
};

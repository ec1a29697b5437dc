#pragma once
// Lays out the bandwidth pips of one panel in a zig-zag row, shows the optional "now/max" count
// and explains bandwidth on hover. The human side's panel is "PanelBandwidth"; every other side
// shares "PanelOpponentBandwidth".
#include <string>

#include "platform/engine/Math.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class Bandwidth;
class Player;
class UIPopDescBox;
namespace platform {
class Label;
class RectTransform;
class Transform;
}  // namespace platform

class UIPlayerBandwidth : public BaseUI {
public:
    platform::RectTransform* Content = nullptr;
    platform::Vector2 Offset{28, 12};
    int MaxShowCount = 10;
    platform::Label* CountText = nullptr;
    platform::RectTransform* BandwidthCenter = nullptr;
    bool IsShowNumber = true;
    bool IsShowNumberOnlyOfOverflow = true;
    UIPopDescBox* DescBox = nullptr;

    Bandwidth* CreateOneBandwidth(Player* player, const std::string& id, bool isShort, bool isEmpty);
    void RemoveOneBandwidth(Player* player, Bandwidth* bandwidth);
    void Refresh(int nowCount);
    void RefreshCount(int nowCount, int maxCount);
    void OnPlayerBandwidthChanged(Player* player, int count);

    void OnPointerEnterCenter();
    void OnPointerExitCenter();

    // Builds the panel's "BandwidthContent" with its pip row, count and hover area under `panel`,
    // placed at `pos` on the screen.
    // `pos` is around the reference screen's centre, kept at its distance from the `anchor` edge.
    static UIPlayerBandwidth* Build(platform::Transform* panel, platform::Vector2 pos,
                                    platform::Vector2 anchor = {0.5f, 0.5f});

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// The computer sides' bandwidth pips live on the opponent's panel.
#include "battle/Neutral.h"
#include "battle/Opponent.h"
#include "core/ExtendFunc.h"
#include "platform/views/UIView.h"
#include "ui/UIManager.h"

namespace {
// Null when the panel is not found, and both callers then store that null.
platform::RectTransform* OpponentBandwidthPanel() {
    platform::UIView* view = UIManager::Instance().GetPanel("PanelOpponentBandwidth");
    return view ? ExtendFunc::GetRectTran(view->transform()) : nullptr;
}
}  // namespace

// Opponent and Neutral point at the same transform, so their pips share one place on screen.
void Opponent::FindBandwidthTran() {
    BandwidthContent = OpponentBandwidthPanel();
}

void Neutral::FindBandwidthTran() {
    BandwidthContent = OpponentBandwidthPanel();
}

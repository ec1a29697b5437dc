/*
 * Subscribes to the star map's click event and hands the clicked node to a detail widget that
 * BuildUI creates under this panel. A click that arrives before the widget exists is dropped, and
 * the hide event is received without further work.
 */
#include "starmap/UIPanelStarNodeDetail.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/UIStarNodeDetailedInfo.h"

void UIPanelStarNodeDetail::Awake() {
    UIPanelBaseCore::Awake();
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_Strategy_ClickStarNode, this, &UIPanelStarNodeDetail::OnClickStarNode);
    bus.AddListener(CommonValue::GameEvent_Strategy_HideStarNodeDetail, this,
                    &UIPanelStarNodeDetail::OnHideStarNodeDetail);
}

void UIPanelStarNodeDetail::BuildUI() {
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->StretchToParent();
    Info = UIStarNodeDetailedInfo::Build(transform());
}

void UIPanelStarNodeDetail::OnClickStarNode(StarNode* node) {
    if (Info) Info->Init(node);
}

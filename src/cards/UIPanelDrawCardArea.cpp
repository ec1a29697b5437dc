/*
 * Builds the round banner and rewrites its text whenever the round-start event arrives. BuildUI
 * creates the nodes and subscribes, OnRoundStart fills the label, and OnDestroy unsubscribes
 * before the base class tears down.
 */
#include "cards/UIPanelDrawCardArea.h"

#include "battle/Round.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/TranslatedString.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"

UIPanelDrawCardArea* UIPanelDrawCardArea::Build(platform::Transform* layer) {
    UIPanelDrawCardArea* panel = Create(layer);
    panel->GetUIView()->ResetTo(platform::ViewState::Visible);
    return panel;
}

void UIPanelDrawCardArea::BuildUI() {
    platform::Transform* root = transform();
    AlertProgressArea = UIPieces::Child(root, "AlertProgressArea", {400, 40});
    AlertProgressArea->SetAnchoredPosition({0, 500});
    RoundBox = UIPieces::Child(root, "RoundBox", {240, 48});
    RoundBox->SetAnchoredPosition({0, 450});
    platform::Label* info = UIPieces::AddLabel(RoundBox->transform(), "RoundInfo", 28);
    info->rectTransform()->SetSizeDelta({240, 48});
    // The label is for reading only, so it lets pointer input through to what lies beneath.
    info->SetRaycastTarget(false);
    RoundInfo = info;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_RoundStart, this,
                                                &UIPanelDrawCardArea::OnRoundStart);
}

void UIPanelDrawCardArea::OnDestroy() {
    // At shutdown the dispatcher may already be gone, and then there is no subscription left to
    // remove.
    if (GameEventDispatcher::HasInstance())
        GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_RoundStart, this,
                                                       &UIPanelDrawCardArea::OnRoundStart);
    UIPanelBase::OnDestroy();
}

void UIPanelDrawCardArea::OnRoundStart(Round* round) {
    // Without a label or a round the old text stays. A round whose Index is 3 puts 3 into the
    // translated pattern.
    if (auto* info = RoundInfo.Get(); info && round)
        info->SetText(TranslatedString("Battle|Round_X").ToStringFormat(round->Index));
}

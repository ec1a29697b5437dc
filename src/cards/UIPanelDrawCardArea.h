#pragma once
// The round banner of the battle interface: "Round X" at every round start. Its show and hide
// hooks do nothing, so it never enters the cancel-key stack.
#include "platform/engine/Object.h"
#include "ui/UIPanelBase.h"

class Round;
namespace platform {
class Label;
class RectTransform;
}  // namespace platform

class UIPanelDrawCardArea : public UIPanelBase<UIPanelDrawCardArea> {
public:
    platform::Weak<platform::RectTransform> AlertProgressArea;
    platform::Weak<platform::Label> RoundInfo;
    platform::Weak<platform::RectTransform> RoundBox;

    // Made visible: it is part of the battle's layer.
    static UIPanelDrawCardArea* Build(platform::Transform* layer);
    void OnRoundStart(Round* round);

    void OnShowViewStart() override {}
    void OnHideViewStart() override {}

protected:
    void BuildUI() override;
    void OnDestroy() override;
};

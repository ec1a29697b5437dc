#pragma once
// The portrait choice of role creation, "PanelPortrait": one entry per active portrait row.
#include "ui/UIPanelBase.h"

namespace platform {
class RectTransform;
}

class UIPanelPortrait : public UIPanelBase<UIPanelPortrait> {
public:
    platform::RectTransform* Content = nullptr;

    // Rebuilds the entries from the portrait table.
    void Refresh();
    void OnShowViewStart() override;

protected:
    void BuildUI() override;
};

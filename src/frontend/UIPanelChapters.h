#pragma once
// The chapter list of the main menu, "PanelChapters": one entry per chapter row, locked, playable or
// cleared by the profile.
#include "ui/UIPanelBase.h"

namespace platform {
class RectTransform;
}

class UIPanelChapters : public UIPanelBase<UIPanelChapters> {
public:
    platform::RectTransform* Content = nullptr;
    bool IsFirstOpen = true;

    bool Show() override;
    // The entries, made from the chapter table on the first call and refreshed on every later one.
    void Refresh();
    // Some entry is neither locked nor cleared by the profile, after a refresh.
    bool IsAtLeastOneChapterToPlay();

protected:
    void BuildUI() override;
};

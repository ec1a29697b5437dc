#pragma once
// The tutorial's full-screen guide pages (move the camera, move it with the right button, zoom):
// one page at a time, holding the pause-panel block while it shows.
#include <vector>

#include "ui/UIPanelBase.h"

class UIPanelGuide : public UIPanelBase<UIPanelGuide> {
public:
    // The pages, numbered from 1 in list order.
    std::vector<platform::Transform*> GuideArea;
    bool IsGuideShowing = false;

    void ShowGuide(int index);
    void HideGuide();

protected:
    void BuildUI() override;
};

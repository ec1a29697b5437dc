#pragma once
// The star map's click catcher: a click on it tells the star map that empty space was clicked.
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class UIStrategyMask : public BaseUI, public platform::IPointerClickHandler {
public:
    virtual void OnPointerClick(platform::PointerEventData* eventData);
    void OnPointerClick(platform::PointerEventData& eventData) override { OnPointerClick(&eventData); }
};

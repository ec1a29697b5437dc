#pragma once
// A control that runs its click listeners when pressed and released on it with the left button
// (or submitted with the keyboard while selected), as long as it is interactable.
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace platform

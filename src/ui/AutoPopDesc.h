#pragma once
// Opens a description box with a text beside its object while the pointer is over it.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/widgets/EventHandlers.h"

class TranslatedString;
class UIPopDescBox;

class AutoPopDesc : public platform::Component,
                    public platform::IPointerEnterHandler,
                    public platform::IPointerExitHandler {
public:
    std::shared_ptr<TranslatedString> TranslatedText;
    platform::Vector2 Pivot{0, 0};
    UIPopDescBox* DescBox = nullptr;

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

protected:
    void OnDisable() override { Close(); }
    bool WantsFrameCalls() const override { return false; }

private:
    void Close();
};

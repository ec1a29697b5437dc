#pragma once
// The star map's two buttons that open the run's deck in the card list; cards flying into the deck
// go to `UIBtnCheckDeck::Instance`.
#include <string>

#include "platform/engine/Math.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/UIBtnWithPopDescBox.h"

namespace platform {
class Transform;
}

// Hover box and visibility shared by both deck buttons.
template <class T>
class UIBtnDeckBase : public UIBtnWithPopDescBox<T>,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerExitHandler {
public:
    // Reference pixels between the button and its hover box.
    static constexpr float kDescBoxGap = 8;
    platform::Vector3 GetDescBoxOffset() override;
    std::string GetDescBoxSprite() override { return {}; }
    std::string GetDescBoxName() override { return {}; }
    std::string GetDescBoxDesc() override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData* eventData) override;
    void OnPointerExit(platform::PointerEventData* eventData) override;
    // Hidden in the guide galaxy until a star node has been explored.
    static bool IsHiddenByGuide();
    void SetShown(bool isShown);
};

class UIBtnCheckDeck : public UIBtnDeckBase<UIBtnCheckDeck> {
public:
    std::string GetBtnSprite() override { return "ui/deck_check.png"; }
    void OnClick() override;
    void OnEnterStrategy() override;
    void OnExitStrategy() override;
};

class UIBtnCheckCompleteDeck : public UIBtnDeckBase<UIBtnCheckCompleteDeck> {
public:
    std::string GetBtnSprite() override { return "ui/deck_complete.png"; }
    void OnClick() override;
    void OnEnterStrategy() override;
    void OnExitStrategy() override;
};

// Makes both buttons on the star map's layer.
void BuildDeckButtons(platform::Transform* parent);

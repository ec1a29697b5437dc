#pragma once
// One widget of the opponent's intention list: the card type's icon, colour and optional text for
// a card in the opponent's hand, or an icon with an explanation when it holds no card; hovering
// opens a box telling what it will do.
#include <string>

#include "cards/Card.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
class Label;
}
class UIPopDescBox;

class UIItemIntention : public BaseUI, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
public:
    static constexpr float NoPulse = -1000;

    platform::Weak<platform::Image> Icon;
    platform::Weak<platform::Label> Text;
    platform::Weak<platform::Image> Box;
    platform::Weak<platform::GameObject> Symbols;
    UIPopDescBox* DescBox = nullptr;
    platform::Weak<Card> Owner;
    float IconAnimTimer = NoPulse;
    std::string CustomInfoIfOwnerIsNull;
    platform::Vector3 TempPos;

    void Init(Card* card);
    void Init(const std::string& icon, const std::string& text, const std::string& customInfo);
    // The owner card's type priority; 0 without an owner.
    int GetPriority() const;
    void ShowSymbols(bool isShow);
    void SetSymbolsColor(platform::Color color);
    void SlideIn();
    // What the hover box says; empty opens none.
    std::string Description() const;

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

    void OnDespawned() override;
    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Pulse();
    void CloseDescBox();
    void OnShowMovieUI();
    void OnHideMovieUI();
};

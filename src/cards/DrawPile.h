#pragma once
// A draw-pile widget of the battle card panels (under "PanelPlayerDraw"); the cards subsystem fills
// it. It is told each time the battle card panels are shown and hidden.
#include <memory>

#include "platform/engine/Component.h"

class ItemConfigCardRank;

class DrawPile : public platform::Component {
public:
    virtual void OnShowCardPanel() {}
    virtual void OnHideCardPanel() {}
    // The pile's button: whether it takes clicks, and a click on it (the draw-pile keys use both).
    virtual bool IsBtnInteractable() const { return false; }
    virtual void OnPointerClick() {}
    // ---- read by the card moves: a drawn card starts at the widget of its rank ----
    std::shared_ptr<ItemConfigCardRank> ConfigLine;
};

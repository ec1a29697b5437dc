#pragma once
// The opponent-intention panel: one widget per card the opponent means to play, or a widget
// without a card saying what the opponent does instead.
#include <string>
#include <vector>

#include "cards/Card.h"
#include "core/Singleton.h"
#include "platform/engine/Object.h"

namespace platform {
class RectTransform;
struct Sprite;
}
class UIItemIntention;

class UIOpponentIntention : public Singleton<UIOpponentIntention> {
public:
    struct Intention {
        // Turns empty when the card object goes; HasCard tells such a widget from one made without a card.
        platform::Weak<Card> ForCard;
        bool HasCard = false;
        const platform::Sprite* Icon = nullptr;
        std::string Text;
        std::string Info;
    };
    std::vector<Intention> Intentions;
    // Where the opponent's drawn cards fly to; none without its content element.
    platform::RectTransform* CenterNode = nullptr;

    void AddIntention(const platform::Sprite* sprite, const std::string& text, const std::string& info) {
        Intentions.push_back({{}, false, sprite, text, info});
    }
    // A widget for a card that entered the opponent's hand, unless its row asks for none.
    void AddIntention(Card* card);
    // Widgets whose card is gone.
    void ClearAllNullIntention() {
        std::erase_if(Intentions, [](const Intention& i) { return i.HasCard && !i.ForCard.Get(); });
    }
    int GetIntentionCount() const { return static_cast<int>(Intentions.size()); }
    void RemoveIntention(Card* card) {
        std::erase_if(Intentions, [card](const Intention& i) { return i.HasCard && i.ForCard.Get() == card; });
    }
    // ---- asked by the card moves (UIOpponentIntentionCallsFromMoves34.cpp) ----
    // Where the intention widget stands, in the UI camera's world space.
    platform::Vector3 GetIntentionPosition(const UIItemIntention* intention) const;
    // A card's widget needs the content element, which the battle interface does not build yet.
    UIItemIntention* GetCardIntention(Card*) const { return nullptr; }

private:
    friend class Singleton<UIOpponentIntention>;
    UIOpponentIntention() = default;
};

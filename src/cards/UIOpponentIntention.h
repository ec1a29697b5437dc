#pragma once
// The opponent's intention list in "PanelPlayerOpponentHand": one widget per card in the
// opponent's hand, in ascending type priority (equal ones in order of arrival), or widgets without
// a card saying what the opponent does instead; also the opponent's centre node, where cards going
// to or from the opponent fly. Without its content element every operation does nothing.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class RectTransform;
class Transform;
struct Sprite;
}
class Card;
class Player;
class UIItemIntention;
class UIPopDescBox;

class UIOpponentIntention : public Singleton<UIOpponentIntention> {
public:
    Player* Owner = nullptr;
    // Where the opponent's drawn cards fly to; none without the panel.
    platform::RectTransform* CenterNode = nullptr;
    platform::Weak<platform::RectTransform> IntentionIconContainer;
    platform::Weak<platform::RectTransform> IntentionContent;
    platform::Weak<platform::GameObject> IntentionTitleBG;
    platform::Weak<platform::GameObject> GuideIntention;
    // Hover boxes of the list itself; the widgets open their own.
    UIPopDescBox* DescBox = nullptr;
    UIPopDescBox* PortraitDescBox = nullptr;

    // A widget for a card that entered the opponent's hand, unless its row asks for none.
    void AddIntention(Card* card);
    // A widget without a card, put last.
    void AddIntention(const platform::Sprite* icon, const std::string& text, const std::string& customInfo);
    void RemoveIntention(Card* card);
    // Despawns every widget without a card, last first.
    void ClearAllNullIntention();
    UIItemIntention* GetCardIntention(Card* card) const;
    // Where a widget stands, in the UI camera's world space; the centre node without one.
    platform::Vector3 GetIntentionPosition(const UIItemIntention* intention) const;
    int GetIntentionCount() const;
    // The widgets in display order.
    std::vector<UIItemIntention*> GetIntentions() const;
    void Init() { ClearIntention(); }
    void ClearIntention();
    void OnShowGuideOfIntention(bool isShow);
    void OnClickBtnEndTurn();
    // The list's title shows exactly while a widget does.
    void Update();

    // Builds the panel with its hand container and the list under `layer`.
    static void Build(platform::Transform* layer);

private:
    friend class Singleton<UIOpponentIntention>;
    UIOpponentIntention() = default;
    UIItemIntention* Spawn();
    void Despawn(UIItemIntention* item);
};

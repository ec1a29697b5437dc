#pragma once
// Makes, moves and removes card objects on screen. A move changes no pile: it flies the card's face
// and runs its finish step (trail off, rest state, callback, despawn) when the flight ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenPath.h"

class Card;
class DrawPile;
class HexCell;
class OneCard;
class Player;
class UIItemIntention;
class Unit;
class WorldEnhancementIcon;
namespace platform {
class RectTransform;
class Transform;
}

class CardManager : public Singleton<CardManager> {
public:
    using CardCallback = std::function<void(Card*)>;

    // Registers the pooled card template.
    static void RegisterTemplates();

    // ---- card objects ----
    Card* CreateCardAt(std::shared_ptr<OneCard> oneCard, platform::Transform* parent, Player* owner);
    Card* CreateCardInHandUI(Player* player, std::shared_ptr<OneCard> oneCard);
    Card* CreateCardInOpponentHandUI(Player* player, std::shared_ptr<OneCard> oneCard);
    // Without a callback the card object is despawned after the show.
    Card* CreateCardInCardShower(Player* player, std::shared_ptr<OneCard> oneCard, CardCallback callback);
    // Marks the card ready to despawn; it goes once no effect it started still runs.
    void RemoveCard(Card* card);
    void RemoveCard(platform::Transform* cardTran);
    void ForceRemoveCard(Card* card);

    // ---- moves ----
    Card* CreateCardAboveHandAndMoveToHand(Player* player, std::shared_ptr<OneCard> oneCard, CardCallback callback);
    Card* CreateCardFromDrawPileToHand(Player* player, std::shared_ptr<OneCard> oneCard, const std::string& rank,
                                       CardCallback callback);
    void MoveCardInHandToDiscardPile(Player* player, Card* card);
    void MoveCardInHandToDrawPile(Player* player, Card* card);
    void MoveCardInHandToCell(Player* player, Card* card, HexCell* cell);
    void MoveCardInHandToUnit(Player* player, Card* card, Unit* unit);
    void MoveCardInHandToWorldEnhancementIcon(Player* player, Card* card, WorldEnhancementIcon* icon);
    void MoveCardInHandToOutOfWorld(Player* player, Card* card);
    void MoveCardFromIntentionToCell(Player* opponent, std::shared_ptr<OneCard> oneCard, UIItemIntention* intention,
                                     HexCell* cell);
    void MoveCardFromIntentionToWorldEnhancementIcon(Player* opponent, std::shared_ptr<OneCard> oneCard,
                                                     UIItemIntention* intention, WorldEnhancementIcon* icon);
    Card* CreateCardInOpponentHandCountToPlayerHand(Player* player, Player* opponent, std::shared_ptr<OneCard> oneCard,
                                                    CardCallback callback);
    void MoveCardInPlayerHandToOpponentHandCount(Player* opponent, Card* card);
    void MoveCardToDiscardPile(Player* player, Card* card, float delay);
    Card* CreateCardInCenterOfScreenAndMoveToDrawPile(Player* player, std::shared_ptr<OneCard> oneCard);
    Card* CreateCardInCenterOfScreenAndMoveToPortrait(Player* opponent, std::shared_ptr<OneCard> oneCard);
    Card* CreateCardInCenterOfScreenAndExhaust(Player* player, std::shared_ptr<OneCard> oneCard);
    // A card that flies from `a` to `b` and goes (the opponent's draws).
    Card* CreateAtAAndMoveToB(Player* player, std::shared_ptr<OneCard> oneCard, platform::RectTransform* a,
                              platform::RectTransform* b);
    // One card object per card the unit carries, last first.
    void MoveCardFromUnitToDiscardPile(Player* player, Unit* unit);
    // The discard pile in pile order, or none when it is empty.
    std::shared_ptr<std::vector<std::shared_ptr<OneCard>>> RecyclePile(Player* player);
    void ExhaustCard(Player* player, Card* card, platform::Transform* tempParent);

    // ---- card moves ----
    // Flies the card's face to `toTran` (its position read once, now) or to a position in the UI
    // camera's world space. A rectangle other than the all-zero one bends the flight through a random
    // middle point; `isFromAnim` plays the move backwards, from the end state to the present one.
    void StartCardMoveAnimation(Card* card, std::optional<platform::Vector3> customStartPos,
                                platform::Transform* toTran, platform::PathType pathType,
                                platform::Transform* tempParent, platform::Rect randomMidPoint, bool isRemoveAfterAnim,
                                bool isShowTrail, bool isRotate, int toAngle, bool isScale, platform::Vector3 toScale,
                                bool isRefreshAfterFinish, float durtaion, bool isFromAnim, CardCallback callback,
                                float delay = 0);
    void StartCardMoveAnimation(Card* card, std::optional<platform::Vector3> customStartPos,
                                platform::Vector3 targetUIWorldPos, platform::PathType pathType,
                                platform::Transform* tempParent, platform::Rect randomMidPoint, bool isRemoveAfterAnim,
                                bool isShowTrail, bool isRotate, int toAngle, bool isScale, platform::Vector3 toScale,
                                bool isRefreshAfterFinish, float durtaion, bool isFromAnim, CardCallback callback,
                                float delay = 0);
    // No sound here: the screens that call it play their own.
    void PlayClickCardSFXAndMoveCardToTran(Card* card, platform::Transform* tran, platform::Transform* tempParent,
                                           CardCallback finish);
    Card* CreateCardInCenterOfScreenAndMoveToTran(Player* player, std::shared_ptr<OneCard> oneCard,
                                                  platform::Transform* tran);
    void MoveCardToCenterOfScreen(Player* player, Card* card, std::optional<platform::Vector3> toScale,
                                  std::optional<int> rotation, platform::Rect randomMidPoint, float duration,
                                  CardCallback callback);
    void MoveCardFromHandCountToCell(Player* opponent, std::shared_ptr<OneCard> oneCard,
                                     platform::Transform* countTran, HexCell* cell);
    void MoveCardFromHandCountToWorldEnhancementIcon(Player* player, std::shared_ptr<OneCard> oneCard,
                                                     platform::Transform* countTran, WorldEnhancementIcon* icon);

    // ---- flipping ----
    // Turns the card over: `asideCameraCallback` gets the turning angle while the face is edge-on,
    // `finishCallback` runs when it faces the camera again.
    void FlipCardAnim(Player* player, Card* card, std::function<void(float)> asideCameraCallback,
                      std::function<void()> finishCallback);
    // ---- card-cost panel moves (card cost) ----
    void MoveCardInHandToPanelCardCost(Player* player, Card* card);
    void MoveCardBackToHand(Player* player, Card* card, float time);

    // ---- card lists ----
    // The human side's discard pile in the discard-and-exhaust list.
    void PopCardsToShow(Player* player);

    // ---- pile widgets (CardManagerPiles.cpp) ----
    // One widget per rank of the side's draw pile, cheapest first.
    void RefreshDrawPile(Player* player);
    void SetDiscardCount(Player* player, int count);
    // The i-th draw-pile widget in display order, or none; the draw move starts at a widget's place.
    DrawPile* GetDrawPileByIndex(int index);
    std::vector<DrawPile*> GetAllDrawPiles(Player* player);

private:
    friend class Singleton<CardManager>;
    CardManager() = default;
};

// Every visible card move. The root of a card object stays in its container; the face (BG) turns,
// scales and flies, and the finish step puts it back when the flight ends.
#include <algorithm>

#include "battle/Player.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/DrawPile.h"
#include "cards/UIOpponentIntention.h"
#include "cards/UIPanelCardCost.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/DissolveManager.h"
#include "presentation/VFXManager.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"
#include "units/BuffIcon.h"
#include "units/Unit.h"
#include "effects/WorldEnhancementBar.h"

using platform::PathType;
using platform::Rect;
using platform::Transform;
using platform::Vector3;

namespace {
using Settings = ItemConfigGlobalSetting;

float Seconds(MyFloatPtr ItemConfigGlobalSettingColumns::*field) { return ConfigGlobalSetting::ValueOf(field); }
// A missing value counts as zero seconds, which StartCardMoveAnimation takes as "finish at once"
// when there is no delay either.
float Seconds(const MyFloatPtr& value) { return value ? MyFloat::ToFloat(value) : 0.0f; }

// Read at each call, so a reload of the tables shows at the next move.
template <class T>
T Setting(T ItemConfigGlobalSettingColumns::*field) {
    // Without a config the result is a value-initialised T. For a Rect that equals Rect(), so the
    // flight becomes a straight line; for a Vector3 it is a zero offset or scale.
    auto config = ConfigGlobalSetting::GetConfig();
    return config ? (*config).*field : T{};
}

float MoveDuration() { return Seconds(&Settings::CardMoveAnimationDuraion); }
int DiscardTurn() { return ConfigGlobalSetting::ValueOf(&Settings::HandMoveToDiscardRotation); }

// A null path asks for the panel's own transform. The result is null while the panel is missing,
// so callers go through PositionOr or ParentOf, or test it themselves.
Transform* PanelChild(const char* panelName, const char* path) {
    platform::UIView* panel = UIManager::Instance().GetPanel(panelName);
    if (!panel) return nullptr;
    return path ? panel->transform()->Find(path) : panel->transform();
}
Transform* DiscardPile() { return PanelChild("PanelPlayerDiscard", "DiscardPile"); }
// The draw-pile widgets' container, or the panel itself while the widgets are not built.
Transform* DrawPileContent() {
    if (Transform* content = PanelChild("PanelPlayerDraw", "DrawPileContent")) return content;
    return PanelChild("PanelPlayerDraw", nullptr);
}
Transform* HandPanel() { return PanelChild("PanelPlayerHand", nullptr); }
// Passing null through lets callers write ParentOf(pile) without a test. A null temporary parent
// then simply leaves the card in its present container.
Transform* ParentOf(Transform* t) { return t ? t->parent() : nullptr; }
Transform* CenterNode() {
    auto* node = UIOpponentIntention::Instance().CenterNode;
    return node ? node->transform() : nullptr;
}

// A card without a BG is animated by its root, so every move can rely on getting a transform back
// for a valid card.
Transform* Face(Card* card) { return card->BG ? card->BG->transform() : card->transform(); }

// Cells and units stand in the battlefield, while the face flies among the UI, so their positions
// are converted before they can serve as a start or a target.
Vector3 OnUICameraPlane(Vector3 world) { return UIManager::Instance().WorldPosToUICameraWorldPos(world); }
// Without a cell the target is the face's own position: the card still turns, shrinks and
// finishes, it just doesn't travel to another place.
Vector3 CellTarget(HexCell* cell, Card* card) {
    return cell ? OnUICameraPlane(cell->transform()->position()) : Face(card)->position();
}
// The icon's position is used as it stands, without the conversion that cells and units get.
Vector3 IconTarget(WorldEnhancementIcon* icon, Card* card) {
    return icon ? icon->transform()->position() : Face(card)->position();
}
// A transform target that is missing leaves the face where it is.
Vector3 PositionOr(Transform* t, Card* card) { return t ? t->position() : Face(card)->position(); }

// The rect is read as a corner plus a signed size. Rect(-5, -10, -10, -5) asks for x between -5
// and -15 and y between -10 and -15. The result is an offset, which callers add to a midpoint or a
// centre.
Vector3 RandomPointIn(const Rect& r) {
    return {platform::Random::Range(r.x, r.x + r.width), platform::Random::Range(r.y, r.y + r.height), 0};
}

// What a move keeps until its finish step.
struct CardMove {
    // Held weakly because the card may be destroyed while its face is still in the air; FinishMove
    // then finds null and leaves the card steps out.
    platform::Weak<Card> card;
    // Stays null when no trail was asked for or the card has no rank row.
    LoopVFX* trail = nullptr;
    bool isRefreshAfterFinish = false;
    bool isRemoveAfterAnim = false;
    CardManager::CardCallback callback;
};

// The one end point of a move, reached from the flight's completion or directly for a move without
// duration. The order matters: the trail goes first, even if the card no longer exists; the
// refresh comes before the callback, so the callback sees the card at rest; the despawn comes
// last, so the callback can still use the card.
void FinishMove(const std::shared_ptr<CardMove>& move) {
    VFXManager::Instance().RemoveLoopVFX(move->trail, false);
    move->trail = nullptr;
    Card* card = move->card.Get();
    if (!card) return;
    if (move->isRefreshAfterFinish) card->RefreshToOrigin();
    if (move->callback) move->callback(card);
    if (move->isRemoveAfterAnim) {
        card->IsReadyToDespawn = true;
        card->TryDespawn();
    }
}

// The hand moves that send the card away: turned, shrunk to nothing, trailing, back at rest and
// despawned at the end.
void SendAway(Card* card, Vector3 target, PathType path, Transform* tempParent, const Rect& rect, float duration) {
    // No start position is given, so the card leaves from where its face stands now. The zero
    // scale is the end value. Refreshing is switched on together with removal, and since
    // FinishMove refreshes first, the face is restored before the card is handed to TryDespawn.
    CardManager::Instance().StartCardMoveAnimation(card, std::nullopt, target, path, tempParent, rect, true, true, true,
                                                   DiscardTurn(), true, Vector3(), true, duration, false, nullptr);
}

// A new card object under `parent` at its position (or at `rootAt`), its face at a tenth of its size.
Card* SmallCardAt(std::shared_ptr<OneCard> oneCard, Transform* parent, Player* owner,
                  std::optional<Vector3> rootAt = std::nullopt) {
    Card* card = CardManager::Instance().CreateCardAt(std::move(oneCard), parent, owner);
    if (!card) return nullptr;
    // Applied after the card was created under its parent, so this position wins over the
    // parent's.
    if (rootAt) card->transform()->SetPosition(*rootAt);
    // The following move starts from this size: SendAway shrinks it on to nothing, while
    // CreateAtAAndMoveToB names the same tenth as its end scale and so keeps it constant.
    Face(card)->SetLocalScale(Vector3::one() * 0.1f);
    return card;
}
}  // namespace

// ---- the move itself ----

void CardManager::StartCardMoveAnimation(Card* card, std::optional<Vector3> customStartPos, Transform* toTran,
                                         PathType pathType, Transform* tempParent, Rect randomMidPoint,
                                         bool isRemoveAfterAnim, bool isShowTrail, bool isRotate, int toAngle,
                                         bool isScale, Vector3 toScale, bool isRefreshAfterFinish, float durtaion,
                                         bool isFromAnim, CardCallback callback, float delay) {
    // Tested here as well as in the other overload, because PositionOr reads the card's face when
    // the target transform is missing.
    if (!card) return;
    // The target's position is read once, before any change of parent. A target that moves later
    // is not followed, and the card's own root is a valid target: the face then flies back to its
    // root.
    StartCardMoveAnimation(card, customStartPos, PositionOr(toTran, card), pathType, tempParent, randomMidPoint,
                           isRemoveAfterAnim, isShowTrail, isRotate, toAngle, isScale, toScale, isRefreshAfterFinish,
                           durtaion, isFromAnim, std::move(callback), delay);
}

// Turns, scales and flies the face with up to three tweens that share one duration and one delay,
// then lets FinishMove close the move. With isFromAnim the roles are reversed: targetUIWorldPos,
// toAngle and toScale describe the start, and the pose the face has now is where it ends. That
// suits a card already created in its final place, such as one drawn into the hand.
void CardManager::StartCardMoveAnimation(Card* card, std::optional<Vector3> customStartPos, Vector3 targetUIWorldPos,
                                         PathType pathType, Transform* tempParent, Rect randomMidPoint,
                                         bool isRemoveAfterAnim, bool isShowTrail, bool isRotate, int toAngle,
                                         bool isScale, Vector3 toScale, bool isRefreshAfterFinish, float durtaion,
                                         bool isFromAnim, CardCallback callback, float delay) {
    if (!card) return;
    // Switched off for the whole flight. Nothing in this method switches it back on, so a card
    // that stays in play depends on its refresh or its caller for that.
    card->SetCardInteractable(false);
    Transform* root = card->transform();
    // The root changes its container before any position of the face is read for the flight below.
    if (tempParent && root->parent() != tempParent) root->SetParent(tempParent, true);
    Transform* face = Face(card);
    using platform::Ease;
    using platform::Tween;
    // Both must be zero or less. A move with no duration but a positive delay still takes the
    // tween route, so that its delay is waited out.
    if (durtaion <= 0 && delay <= 0) {
        // Nothing to watch: the face takes its end state and the move ends here.
        if (isRotate && !isFromAnim) face->SetLocalEulerAngles(Vector3(0, 0, static_cast<float>(toAngle)));
        // In a from-move the present pose is already the end state, so nothing is set; the same
        // holds for the rotation and the position. The custom start position plays no part in this
        // branch.
        if (isScale && !isFromAnim) face->SetLocalScale(toScale);
        if (!isFromAnim) face->SetPosition(targetUIWorldPos);
        auto move = std::make_shared<CardMove>(CardMove{card, nullptr, isRefreshAfterFinish, isRemoveAfterAnim,
                                                        std::move(callback)});
        // This runs inside the call: the callback has been called, and a card marked for removal
        // has been through TryDespawn, before the caller gets control back. Creating methods that
        // return the card therefore may run the callback before their caller holds the pointer.
        FinishMove(move);
        return;
    }
    if (isRotate) {
        // Read before the tween is made, because a from-turn needs the present angle as its end.
        // With a z of 10 and a toAngle of 90, it turns from 90 to 10, while an ordinary turn goes
        // from 10 to 90. The from-turn also brings x and y to zero.
        const Vector3 now = face->localEulerAngles();
        const Vector3 turned(0, 0, static_cast<float>(toAngle));
        auto turn = isFromAnim ? Tween::LocalRotate(face, Vector3(0, 0, now.z), durtaion,
                                                    platform::RotateMode::FastBeyond360)
                                     .From(Vector3(now.x, now.y, static_cast<float>(toAngle)))
                               : Tween::LocalRotate(face, turned, durtaion, platform::RotateMode::FastBeyond360);
        // FastBeyond360 lets an angle above 360 be turned through in full instead of by the
        // shortest way. The shared delay keeps the turn in step with the flight.
        turn.SetEase(Ease::Linear).SetDelay(delay);
    }
    if (isScale) {
        // ScaleFrom starts at toScale and ends at the present scale, so passing zero makes the
        // card grow out of nothing.
        auto grow = isFromAnim ? Tween::ScaleFrom(face, toScale, durtaion) : Tween::Scale(face, toScale, durtaion);
        grow.SetEase(Ease::OutQuad).SetDelay(delay);
    }
    // Shared because the completion callback of the flight keeps it alive after this method has
    // returned.
    auto move = std::make_shared<CardMove>();
    move->card = card;
    move->isRefreshAfterFinish = isRefreshAfterFinish;
    move->isRemoveAfterAnim = isRemoveAfterAnim;
    move->callback = std::move(callback);
    // The effect's name comes from the card's rank row, so a card without one flies without a
    // trail. The handle is kept in the move for FinishMove to remove.
    if (isShowTrail && card->RankConfigLine)
        move->trail = VFXManager::Instance().PlayVFXAtUIFollowTargetLoop(
            MyString::ToText(card->RankConfigLine->HandMoveToDiscardTrailVFX), face->gameObject());
    // Must come before the flight is built, since the midpoint below and the start of the flight
    // are both taken from the face's position.
    if (customStartPos) face->SetPosition(*customStartPos);

    platform::TweenHandle flight;
    // An empty rect means a straight flight. Any other bends the flight through one random middle
    // point.
    if (randomMidPoint != Rect()) {
        Vector3 p0 = face->position();
        Vector3 p2 = targetUIWorldPos;
        // The offset is added to the middle of the straight line. From (0, 0) to (10, 0) with a
        // random offset of (2, 3), the path runs through (7, 3).
        const Vector3 p1 = (p0 + p2) / 2 + RandomPointIn(randomMidPoint);
        // Swapping the ends makes the flight run from the target back to the face's old place, so
        // the face has to be put at the new start first. The middle point was worked out before
        // and serves both directions.
        if (isFromAnim) {
            std::swap(p0, p2);
            face->SetPosition(p0);
        }
        platform::PathOptions options;
        options.type = pathType;
        options.resolution = 5;
        // Only the middle and the end are listed, because the face already stands at the start.
        flight = Tween::Path(face, {p1, p2}, durtaion, options);
    } else if (isFromAnim) {
        // The end is the face's present position, read here before the From call supplies the
        // target as the start.
        flight = Tween::Move(face, face->position(), durtaion).From(targetUIWorldPos);
    } else {
        flight = Tween::Move(face, targetUIWorldPos, durtaion);
    }
    // The flight alone reports the end. A turn or scale tween has no completion step of its own,
    // and needs none as it has the same duration and delay.
    flight.SetEase(Ease::InQuad).SetDelay(delay).OnComplete([move] { FinishMove(move); });
}

// ---- into the hand ----

Card* CardManager::CreateCardAboveHandAndMoveToHand(Player* player, std::shared_ptr<OneCard> oneCard,
                                                    CardCallback callback) {
    // The card is created in the hand first, so its root already marks the final place and only
    // the face has to travel.
    Card* card = CreateCardInHandUI(player, std::move(oneCard));
    if (!card) return nullptr;
    // The start is the resting place plus the configured offset. With no config the offset is zero
    // and the card does not visibly travel.
    const Vector3 start = Face(card)->position() + Setting(&Settings::AddCardToHandAnimStartOffset);
    // The target is the card's own root, so the face settles back onto it. Scaling is off, which
    // leaves the given scale unused; the refresh at the end puts the face at rest before the
    // callback runs.
    StartCardMoveAnimation(card, start, card->transform(), PathType::Linear, nullptr, Rect(), false, false, false, 0,
                           false, Vector3::one(), true, Seconds(&Settings::AddCardToHandAnimDuration), false,
                           std::move(callback));
    return card;
}

// The card is built in the hand and animated backwards: the pile's position is the start and the
// face's present place the end, growing from nothing on the way.
Card* CardManager::CreateCardFromDrawPileToHand(Player* player, std::shared_ptr<OneCard> oneCard,
                                                const std::string& rank, CardCallback callback) {
    Card* card = CreateCardInHandUI(player, std::move(oneCard));
    if (!card) return nullptr;
    // No widget of the rank: the card comes from the widgets' container.
    Transform* from = DrawPileContent();
    // The first widget whose rank row has the wanted ID gives the start; the panel itself may be
    // missing.
    if (platform::UIView* panel = UIManager::Instance().GetPanel("PanelPlayerDraw"))
        for (DrawPile* pile : panel->gameObject()->GetComponentsInChildren<DrawPile>(true))
            if (pile->ConfigLine && pile->ConfigLine->ID == rank) {
                from = pile->transform();
                break;
            }
    // The time depends on the card's rank. Without a rank row it is zero: the card stands in the
    // hand at once, and the callback runs before this method returns.
    const float duration = card->RankConfigLine ? Seconds(card->RankConfigLine->DrawPileToHandTime) : 0.0f;
    StartCardMoveAnimation(card, std::nullopt, PositionOr(from, card), PathType::Linear, nullptr, Rect(), false, false,
                           false, 0, true, Vector3(), true, duration, true, std::move(callback));
    return card;
}

// The card belongs to the player's hand from the start; only its face comes from the centre node.
// Without that node it grows in place. The flight takes half the usual move time.
Card* CardManager::CreateCardInOpponentHandCountToPlayerHand(Player* player, Player*, std::shared_ptr<OneCard> oneCard,
                                                             CardCallback callback) {
    Card* card = CreateCardInHandUI(player, std::move(oneCard));
    if (!card) return nullptr;
    // Set before the flight, which scales from the present size up to one.
    Face(card)->SetLocalScale(Vector3::one() * 0.1f);
    StartCardMoveAnimation(card, PositionOr(CenterNode(), card), card->transform(), PathType::Linear, nullptr, Rect(),
                           false, true, false, 0, true, Vector3::one(), true, MoveDuration() / 2, false,
                           std::move(callback));
    return card;
}

// The face flies from wherever it is back onto its root and returns to full size. A time of zero
// puts it there at once, refresh included.
void CardManager::MoveCardBackToHand(Player*, Card* card, float time) {
    if (!card) return;
    StartCardMoveAnimation(card, std::nullopt, card->transform(), PathType::Linear, nullptr, Rect(), false, false,
                           false, 0, true, Vector3::one(), true, time, false, nullptr);
}

// ---- out of the hand ----

void CardManager::MoveCardInHandToDiscardPile(Player*, Card* card) {
    if (!card) return;
    // The pile is both the target and, through its parent, the temporary container. If it is
    // missing, the card stays in its container and vanishes around its own place.
    Transform* pile = DiscardPile();
    SendAway(card, PositionOr(pile, card), PathType::CatmullRom, ParentOf(pile),
             Setting(&Settings::HandMoveToDiscardRandomPathRect), MoveDuration());
}

void CardManager::MoveCardInHandToDrawPile(Player*, Card* card) {
    if (!card) return;
    // While the widgets are not built, DrawPileContent gives the panel itself, and the panel's
    // parent becomes the container. The path rect is the one used for discarding.
    Transform* content = DrawPileContent();
    SendAway(card, PositionOr(content, card), PathType::CatmullRom, ParentOf(content),
             Setting(&Settings::HandMoveToDiscardRandomPathRect), MoveDuration());
}

void CardManager::MoveCardInHandToCell(Player*, Card* card, HexCell* cell) {
    if (!card) return;
    // The card is moved under the hand panel for its flight and bends by the rect for cells, which
    // the unit and icon moves share.
    SendAway(card, CellTarget(cell, card), PathType::CatmullRom, HandPanel(),
             Setting(&Settings::HandMoveToCellRandomPathRect), MoveDuration());
}

void CardManager::MoveCardInHandToUnit(Player*, Card* card, Unit* unit) {
    if (!card) return;
    // Same rule as for a cell: the unit's place is converted to the UI plane, and a missing unit
    // leaves the card where it is.
    const Vector3 target = unit ? OnUICameraPlane(unit->transform()->position()) : Face(card)->position();
    SendAway(card, target, PathType::CatmullRom, HandPanel(), Setting(&Settings::HandMoveToCellRandomPathRect),
             MoveDuration());
}

void CardManager::MoveCardInHandToWorldEnhancementIcon(Player*, Card* card, WorldEnhancementIcon* icon) {
    if (!card) return;
    // Differs from the cell move only in its target, which needs no conversion.
    SendAway(card, IconTarget(icon, card), PathType::CatmullRom, HandPanel(),
             Setting(&Settings::HandMoveToCellRandomPathRect), MoveDuration());
}

void CardManager::MoveCardInHandToOutOfWorld(Player*, Card* card) {
    if (!card) return;
    // A tenth of the screen's height is added to the face's y, so a height of 1080 lifts it by
    // 108. The flight is straight, as the rect is empty.
    const Vector3 up = Face(card)->position() + Vector3::up() * (static_cast<float>(platform::Screen::height()) / 10);
    SendAway(card, up, PathType::Linear, HandPanel(), Rect(), MoveDuration());
}

void CardManager::MoveCardInPlayerHandToOpponentHandCount(Player*, Card* card) {
    if (!card) return;
    Transform* node = CenterNode();
    // The centre node is target and container in one. The straight flight takes half the usual
    // time, like the one in the opposite direction.
    SendAway(card, PositionOr(node, card), PathType::Linear, node, Rect(), MoveDuration() / 2);
}

void CardManager::MoveCardToDiscardPile(Player*, Card* card, float delay) {
    if (!card) return;
    // Unlike the moves out of the hand, this one keeps the card's parent and does not refresh it
    // at the end: the card is handed over for despawning still turned and shrunk. The delay holds
    // back the turn, the shrinking and the flight alike.
    StartCardMoveAnimation(card, std::nullopt, DiscardPile(), PathType::CatmullRom, nullptr,
                           Setting(&Settings::CardShowerMoveRandomMidPos), true, true, true, DiscardTurn(), true,
                           Vector3(), false, MoveDuration(), false, nullptr, delay);
}

void CardManager::PlayClickCardSFXAndMoveCardToTran(Card* card, Transform* tran, Transform* tempParent,
                                                    CardCallback finish) {
    // A null card is caught in the called overload, and then finish is not called. Otherwise
    // finish receives the card before it is despawned and must not count on it afterwards.
    StartCardMoveAnimation(card, std::nullopt, tran, PathType::Linear, tempParent, Rect(), false, true, true,
                           DiscardTurn(), true, Vector3(), false, MoveDuration(), false, std::move(finish));
}

// ---- the opponent's cards ----

Card* CardManager::CreateAtAAndMoveToB(Player* player, std::shared_ptr<OneCard> oneCard, platform::RectTransform* a,
                                       platform::RectTransform* b) {
    // The returned card is removed by its own move after 0.6 seconds, so the pointer is only good
    // for as long as the flight lasts. A missing target b makes the face end where it started.
    Card* card = SmallCardAt(std::move(oneCard), a ? a->transform() : nullptr, player);
    if (!card) return nullptr;
    // Negative width and height: the middle point lies below and left of the straight line.
    StartCardMoveAnimation(card, std::nullopt, b ? b->transform() : nullptr, PathType::CatmullRom, nullptr,
                           Rect(-5, -10, -10, -5), true, true, true, DiscardTurn(), true, Vector3::one() * 0.1f, true,
                           0.6f, false, nullptr);
    return card;
}

void CardManager::MoveCardFromIntentionToCell(Player* opponent, std::shared_ptr<OneCard> oneCard,
                                              UIItemIntention* intention, HexCell* cell) {
    // The card is created under the centre node, but its root is then placed at the intention's
    // position, so the flight starts from there.
    Card* card = SmallCardAt(std::move(oneCard), CenterNode(), opponent,
                             UIOpponentIntention::Instance().GetIntentionPosition(intention));
    if (card)
        SendAway(card, CellTarget(cell, card), PathType::CatmullRom, nullptr,
                 Setting(&Settings::HandMoveToCellRandomPathRect), MoveDuration());
}

void CardManager::MoveCardFromIntentionToWorldEnhancementIcon(Player* opponent, std::shared_ptr<OneCard> oneCard,
                                                              UIItemIntention* intention, WorldEnhancementIcon* icon) {
    // The same start as the move to a cell; the icon only changes the target.
    Card* card = SmallCardAt(std::move(oneCard), CenterNode(), opponent,
                             UIOpponentIntention::Instance().GetIntentionPosition(intention));
    if (card)
        SendAway(card, IconTarget(icon, card), PathType::CatmullRom, nullptr,
                 Setting(&Settings::HandMoveToCellRandomPathRect), MoveDuration());
}

void CardManager::MoveCardFromHandCountToCell(Player* opponent, std::shared_ptr<OneCard> oneCard, Transform* countTran,
                                              HexCell* cell) {
    // With no separate root position, the card starts at the count's own place.
    if (Card* card = SmallCardAt(std::move(oneCard), countTran, opponent))
        SendAway(card, CellTarget(cell, card), PathType::CatmullRom, nullptr,
                 Setting(&Settings::HandMoveToCellRandomPathRect), MoveDuration());
}

void CardManager::MoveCardFromHandCountToWorldEnhancementIcon(Player* player, std::shared_ptr<OneCard> oneCard,
                                                              Transform* countTran, WorldEnhancementIcon* icon) {
    if (Card* card = SmallCardAt(std::move(oneCard), countTran, player))
        SendAway(card, IconTarget(icon, card), PathType::CatmullRom, nullptr,
                 Setting(&Settings::HandMoveToCellRandomPathRect), MoveDuration());
}

// ---- the card shower ----

Card* CardManager::CreateCardInCardShower(Player* player, std::shared_ptr<OneCard> oneCard, CardCallback callback) {
    // The card grows in the middle of the shower panel, waits out the shower time and is then
    // given to the callback. Whoever passes a callback takes over the card's removal; without one
    // it is removed here.
    Transform* area = PanelChild("PanelCardShower", nullptr);
    Card* card = CreateCardAt(std::move(oneCard), area, player);
    if (!card) return nullptr;
    const float time = Seconds(&Settings::CardShowerTime);
    // Without the panel, the card's own position serves as the centre.
    const Vector3 centre = area ? area->position() : card->transform()->position();
    // The face grows while the root travels, so here, unlike in the other moves, the root itself
    // changes its place.
    platform::Tween::ScaleFrom(Face(card), Vector3(), time);
    // The card may be destroyed before the shower time is over. In that case neither the callback
    // nor the removal takes place.
    platform::Weak<Card> shown = card;
    platform::Tween::Move(card->transform(), centre + RandomPointIn(Setting(&Settings::CardShowerRandomPos)), time)
        .OnComplete([this, shown, callback = std::move(callback)] {
            Card* c = shown.Get();
            if (!c) return;
            if (callback)
                callback(c);
            else
                RemoveCard(c);
        });
    return card;
}

namespace {
// Out of the card shower along a bent path, turned and shrunk, despawned at the end.
void LeaveCardShower(Card* card, Transform* target, Transform* tempParent) {
    // No start position is given, so the card leaves from the random place where the shower put
    // it. It is not refreshed before its despawn.
    CardManager::Instance().StartCardMoveAnimation(card, std::nullopt, target, PathType::CatmullRom, tempParent,
                                                   Setting(&Settings::CardShowerMoveRandomMidPos), true, true, true,
                                                   DiscardTurn(), true, Vector3(), false, MoveDuration(), false,
                                                   nullptr);
}
}  // namespace

Card* CardManager::CreateCardInCenterOfScreenAndMoveToTran(Player* player, std::shared_ptr<OneCard> oneCard,
                                                           Transform* tran) {
    // The flight begins only after the shower time, and the transform may be gone by then. A weak
    // reference turns that into a null target, and the card then shrinks in place.
    platform::Weak<Transform> target = tran;
    return CreateCardInCardShower(player, std::move(oneCard),
                                  [target](Card* card) { LeaveCardShower(card, target.Get(), nullptr); });
}

Card* CardManager::CreateCardInCenterOfScreenAndMoveToDrawPile(Player* player, std::shared_ptr<OneCard> oneCard) {
    return CreateCardInCardShower(player, std::move(oneCard), [](Card* card) {
        // Looked up when the shower ends, not when the card is created, so widgets built in the
        // meantime are found.
        Transform* content = DrawPileContent();
        LeaveCardShower(card, content, ParentOf(content));
    });
}

Card* CardManager::CreateCardInCenterOfScreenAndMoveToPortrait(Player* opponent, std::shared_ptr<OneCard> oneCard) {
    return CreateCardInCardShower(opponent, std::move(oneCard), [](Card* card) {
        Transform* node = CenterNode();
        LeaveCardShower(card, node, ParentOf(ParentOf(node)));
    });
}

Card* CardManager::CreateCardInCenterOfScreenAndExhaust(Player* player, std::shared_ptr<OneCard> oneCard) {
    // The card dissolves where the shower left it instead of flying off. The player is kept as a
    // plain pointer and has to live until the shower has ended.
    return CreateCardInCardShower(player, std::move(oneCard),
                                  [this, player](Card* card) { ExhaustCard(player, card, nullptr); });
}

// An absent rotation or scale switches that tween off, so the values filled in for them are not
// used. The card is neither refreshed nor removed at the end: it stays in the centre until the
// callback or the caller deals with it.
void CardManager::MoveCardToCenterOfScreen(Player*, Card* card, std::optional<Vector3> toScale,
                                           std::optional<int> rotation, Rect randomMidPoint, float duration,
                                           CardCallback callback) {
    if (!card) return;
    Transform* area = PanelChild("PanelCardShower", nullptr);
    // The panel is also the temporary container. Without it the card keeps its parent and only
    // shifts by the random offset.
    const Vector3 centre = area ? area->position() : Face(card)->position();
    StartCardMoveAnimation(card, std::nullopt, centre + RandomPointIn(Setting(&Settings::CardShowerRandomPos)),
                           PathType::Linear, area, randomMidPoint, false, false, rotation.has_value(),
                           rotation.value_or(0), toScale.has_value(), toScale.value_or(Vector3::one()), false,
                           duration, false, std::move(callback));
}

// ---- exhaust, units and recycling ----

void CardManager::ExhaustCard(Player* player, Card* card, Transform* tempParent) {
    if (!card) return;
    if (tempParent) card->transform()->SetParent(tempParent, true);
    // A null player counts as not human.
    const bool isHuman = player && player->PlayerOwnership == EPlayerOwnership::Player;
    platform::Weak<Card> dissolving = card;
    // The card has to survive until the dissolve is over, so it is removed only in the completion
    // step. It is refreshed first, so that it is handed to RemoveCard in its resting state.
    DissolveManager::Instance().DissolveCard(card, Seconds(&Settings::CardExhaustDissolveDuration), isHuman,
                                             [this, dissolving] {
                                                 Card* c = dissolving.Get();
                                                 if (!c) return;
                                                 c->RefreshToOrigin();
                                                 RemoveCard(c);
                                             });
}

// Creates one card for each of the unit's source cards and sends them from the unit to the discard
// pile. All get the same delay, the shower time, so they fly together and not one after another.
void CardManager::MoveCardFromUnitToDiscardPile(Player* player, Unit* unit) {
    if (!unit) return;
    const Vector3 at = OnUICameraPlane(unit->transform()->position());
    const float delay = Seconds(&Settings::CardShowerTime);
    // Walks the source cards backwards: a, b, c are created as c, b, a.
    for (auto it = unit->SourceCards.rbegin(); it != unit->SourceCards.rend(); ++it) {
        Card* card = CreateCardAt(*it, DiscardPile(), player);
        if (!card) continue;
        Face(card)->SetLocalScale(Vector3());
        // The root stands in the discard pile, so the face must be put at the unit for the flight
        // to start there.
        Face(card)->SetPosition(at);
        MoveCardToDiscardPile(player, card, delay);
    }
}

// Plays the flight from the discard pile to the draw pile and returns the cards concerned. The
// player's own piles are left as they are; moving the records is up to the caller. The return does
// not wait for the flights.
std::shared_ptr<std::vector<std::shared_ptr<OneCard>>> CardManager::RecyclePile(Player* player) {
    // Null means that there was nothing to recycle, so a returned list has at least one entry.
    if (!player || player->DiscardPile.empty()) return nullptr;
    // A copy of the list, so it stays valid when the player's pile changes later. The card records
    // themselves are shared, not copied.
    auto cards = std::make_shared<std::vector<std::shared_ptr<OneCard>>>(player->DiscardPile);
    Transform* pile = DiscardPile();
    Transform* content = DrawPileContent();
    const Vector3 startScale = Setting(&Settings::RecyclePileAnimStartScale);
    const Vector3 endScale = Setting(&Settings::RecyclePileAnimEndScale);
    const int turn = ConfigGlobalSetting::ValueOf(&Settings::RecyclePileAnimRotation);
    const Rect rect = Setting(&Settings::RecyclePileAnimRandomPathMidPointRect);
    const float duration = Seconds(&Settings::RecyclePileAnimDuration);
    for (const auto& oneCard : *cards) {
        Card* card = CreateCardAt(oneCard, pile, player);
        if (!card) continue;
        // The start scale goes on the root, while the flight scales the face below it, and the two
        // multiply: a root at 0.5 with an end scale of 0.4 shows the face at 0.2 of its size on
        // arrival.
        card->transform()->SetLocalScale(startScale);
        StartCardMoveAnimation(card, std::nullopt, content, PathType::CatmullRom, ParentOf(pile), rect, true, true,
                               true, turn, true, endScale, false, duration, false, nullptr);
    }
    return cards;
}

// ---- the card-cost panel ----

void CardManager::MoveCardInHandToPanelCardCost(Player*, Card* card) {
    UIPanelCardCost* panel = UIPanelCardCost::Get();
    // A container is reserved before the card moves. With no panel, no card or no container to
    // give, the card is left untouched.
    UIBtn* container = panel && card ? panel->OccupyContainer(card) : nullptr;
    if (!container) return;
    card->SetCardInteractable(false);
    // Only done here, not by the move itself. The move ends without a refresh, so the face stays
    // over its container.
    card->SetCardRayCaster(false);
    // Every arrival is reported: the panel asks only once the filling is complete and nothing is
    // still in the air, since a click may free a container meanwhile.
    StartCardMoveAnimation(card, std::nullopt, container->transform(), PathType::Linear, nullptr, Rect(), false, false,
                           false, 0, true, Vector3::one(), false, Seconds(&Settings::HandMoveToPanelCardCostDuration),
                           false, [](Card* arrived) {
                               if (UIPanelCardCost* costPanel = UIPanelCardCost::Get()) costPanel->AllCardsArrival(arrived);
                           });
}

// ---- flipping ----

void CardManager::FlipCardAnim(Player*, Card* card, std::function<void(float)> asideCameraCallback,
                               std::function<void()> finishCallback) {
    // Neither callback runs for a null card, so a caller must not wait for one.
    if (!card) return;
    Transform* root = card->transform();
    Transform* face = Face(card);
    platform::Camera* camera = UIManager::Instance().GetUICamera();
    // The direction from the card to the camera. With no camera, a viewer one step back along the
    // forward axis is assumed. The height is dropped, as the turn is about the upright axis only.
    Vector3 d = (camera ? camera->transform()->position() : root->position() - Vector3::forward()) - root->position();
    d.y = 0;
    // The turn that points the card's right side at the viewer, which is when it is seen edge-on.
    // An unturned card seen straight from the front gives 90; with the camera off to the right it
    // is less.
    const float angle = Vector3::SignedAngle(root->right(), d, root->up());
    const float whole = card->RankConfigLine ? Seconds(card->RankConfigLine->FlipCardDuraion) : 0.0f;
    // A camera behind the card would give a negative share; no half lasts less than nothing.
    const float firstHalf = std::clamp(whole * angle / 180, 0.0f, whole);
    // The time is shared in proportion to the angle. With 0.6 seconds in all, 90 degrees give 0.3
    // and 0.3, while 60 degrees give 0.2 and 0.4. A negative angle gives 0 and 0.6.
    const float secondHalf = whole - firstHalf;
    // With no time to spend, both callbacks still run, in the usual order and before the method
    // returns.
    if (whole <= 0) {
        if (asideCameraCallback) asideCameraCallback(angle);
        face->SetLocalRotation(platform::Quaternion::identity());
        if (finishCallback) finishCallback();
        return;
    }
    platform::Weak<Transform> flipping = face;
    // At the edge the face jumps by half a turn, for example from 90 to -90, which is also edge-on
    // and so goes unnoticed. The first callback runs right after that jump, the moment to change
    // what the card shows.
    platform::Tween::LocalRotate(face, Vector3(0, angle, 0), firstHalf)
        .SetEase(platform::Ease::Linear)
        .OnComplete([flipping, angle, aside = std::move(asideCameraCallback)] {
            if (Transform* f = flipping.Get()) f->SetLocalEulerAngles(Vector3(0, angle - 180, 0));
            if (aside) aside(angle);
        });
    // Both tweens are created now; the delay equal to the first half makes this one follow the
    // other. The finish callback marks the end of the whole flip.
    platform::Tween::LocalRotate(face, Vector3(), secondHalf)
        .SetEase(platform::Ease::Linear)
        .SetDelay(firstHalf)
        .OnComplete([finish = std::move(finishCallback)] {
            if (finish) finish();
        });
}

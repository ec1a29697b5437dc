// Card moves as the player sees them: when a flight ends and what it leaves behind (the card back
// at rest, gone, a callback, the trail), the path it takes, the flip's turning point, recycling the
// discard pile, the card shower and the exhaust dissolve. Settings and rank of fixtures/moves: most
// moves last 1 s, the hand-to-discard rectangle is (10, 20, 0, 0), the trail row is "v_trail".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cards/CardObjectFixture.h"
#include "cards/UIPanelCardCost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/VFXManager.h"

using platform::Vector3;
using testing_support::CardObjectFixture;

namespace {
constexpr float kDelta = 0.25f;

// The public wrappers exist because the lambdas of the case table and LargestStray are not members
// and cannot reach the protected helpers of the fixture.
class CardMoves : public CardObjectFixture {
public:
    Player* Human() { return human.get(); }
    Player* Opponent() { return opponent.get(); }
    Card* HandCardOf(const std::string& id) { return HandCard(id); }
    void Step() { Frame(); }
    static platform::Transform* Face(Card* card) { return card->BG->transform(); }
    static Vector3 FacePosition(Card* card) { return Face(card)->position(); }
    // Gives null for a panel that is not there. The helpers below use the result directly, so
    // their panels must exist in the test scene.
    static platform::Transform* PanelOf(const char* panel) {
        platform::UIView* view = UIManager::Instance().GetPanel(panel);
        return view ? view->transform() : nullptr;
    }
    static platform::Transform* DiscardPileTransform() { return PanelOf("PanelPlayerDiscard")->Find("DiscardPile"); }
    static platform::Transform* PanelParentOf(const char* panel) { return PanelOf(panel); }
    // Live card objects directly under the transform.
    static int CardsUnder(platform::Transform* t) {
        int n = 0;
        // The card's own active flag is read, not the one of the hierarchy, so a hidden panel does
        // not bring the count to zero. Children without a Card component are passed over.
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->activeSelf() && t->GetChild(i)->gameObject()->GetComponent<Card>()) ++n;
        return n;
    }
    // The loops count with this member instead of a local, so a callback that fires inside Frame()
    // can note the number of the running frame.
    int frame = 0;

protected:
    std::string DataFolder() const override { return "moves"; }
    void SetUp() override {
        CardObjectFixture::SetUp();
        SetDelta(kDelta);
    }
    // Read after the despawn as well, so it relies on a removed card being switched off and its
    // object staying in memory.
    static bool Gone(Card* card) { return !card->gameObject()->activeInHierarchy(); }
    // Both the row ID and the follow target must match, otherwise the trail of another card still
    // in flight would count for this one.
    static bool TrailFollows(Card* card) {
        for (const auto& loop : VFXManager::Instance().PlayingLoopVFXs)
            if (loop->ID == "v_trail" && loop->FollowTarget == Face(card)->gameObject()) return true;
        return false;
    }
};

using Start = std::function<Card*(CardMoves&, CardManager::CardCallback)>;
// One row of the shared test. A start function returns the card to watch, and rows without a
// callback simply drop the one they are given.
struct MoveCase {
    const char* name;
    Start start;
    // Must be a whole number of kDelta steps: a delay of 0.5 s and a flight of 1 s give 1.5, which
    // is frame 6.
    float endsAt;        // seconds: delay plus duration
    bool hasCallback;    // else the end shows as the despawn
    bool despawns;
    bool trail;
    // Looked at only in rows that do not despawn, since a card that has gone has no rest position
    // to check.
    bool refreshes;      // back at rest: face on the root, clickable
};

Card* Hand(CardMoves& f) { return f.HandCardOf("k_plain"); }

// The table is static and its lambdas outlive this call. Since cm is itself a reference, capturing
// it by reference binds the manager and not the local name.
const std::vector<MoveCase>& MoveCases() {
    auto& cm = CardManager::Instance();
    static const std::vector<MoveCase> cases = {
        {"hand to discard pile",
         [&cm](CardMoves& f, auto) { Card* c = Hand(f); cm.MoveCardInHandToDiscardPile(f.Human(), c); return c; }, 1,
         false, true, true, true},
        {"hand to draw pile",
         [&cm](CardMoves& f, auto) { Card* c = Hand(f); cm.MoveCardInHandToDrawPile(f.Human(), c); return c; }, 1,
         false, true, true, true},
        {"hand out of the world",
         [&cm](CardMoves& f, auto) { Card* c = Hand(f); cm.MoveCardInHandToOutOfWorld(f.Human(), c); return c; }, 1,
         false, true, true, true},
        {"to the discard pile after a delay",
         [&cm](CardMoves& f, auto) { Card* c = Hand(f); cm.MoveCardToDiscardPile(f.Human(), c, 0.5f); return c; },
         1.5f, false, true, true, false},
        {"stolen by the opponent",
         [&cm](CardMoves& f, auto) {
             // The card lies in the human hand, but the side passed to the move is the opponent,
             // the one who receives it.
             Card* c = Hand(f);
             cm.MoveCardInPlayerHandToOpponentHandCount(f.Opponent(), c);
             return c;
         },
         0.5f, false, true, true, true},
        {"added above the hand",
         [&cm](CardMoves& f, auto cb) {
             // No hand card is needed here: the call makes the card from a fresh record and
             // returns it, and that new object is the one the test follows.
             return cm.CreateCardAboveHandAndMoveToHand(f.Human(), OneCard::Create("k_plain"), std::move(cb));
         },
         0.5f, true, false, false, true},
        {"drawn from the draw pile",
         [&cm](CardMoves& f, auto cb) {
             return cm.CreateCardFromDrawPileToHand(f.Human(), OneCard::Create("k_plain"), "r1", std::move(cb));
         },
         0.5f, true, false, false, true},
        {"stolen from the opponent",
         [&cm](CardMoves& f, auto cb) {
             return cm.CreateCardInOpponentHandCountToPlayerHand(f.Human(), f.Opponent(), OneCard::Create("k_plain"),
                                                                 std::move(cb));
         },
         0.5f, true, false, true, true},
        {"clicked and sent to a transform",
         [&cm](CardMoves& f, auto cb) {
             Card* c = Hand(f);
             // The card flies to the pile's transform and stays alive for the callback, so the row
             // does not ask for the face to be back on the root.
             cm.PlayClickCardSFXAndMoveCardToTran(c, f.DiscardPileTransform(), nullptr, std::move(cb));
             return c;
         },
         1, true, false, true, false},
    };
    return cases;
}

// The rows run one after another in the same scene, each with a new card. The value -1 stands for
// "never happened" in both calledAt and goneAt.
TEST_F(CardMoves, EachMoveEndsAfterDelayAndDurationWithItsCallbackBeforeTheDespawn) {
    for (const MoveCase& c : MoveCases()) {
        int calledAt = -1;
        bool aliveInCallback = false;
        // Declared before the start so the callback can compare against it. A callback that fired
        // inside the start call would still see null here and leave aliveInCallback false.
        Card* card = nullptr;
        card = c.start(*this, [&](Card* arrived) {
            calledAt = frame;
            aliveInCallback = arrived == card && !Gone(arrived) && !arrived->IsReadyToDespawn;
        });
        ASSERT_NE(card, nullptr) << c.name;
        EXPECT_EQ(TrailFollows(card), c.trail) << c.name << ": the trail shows from the start";
        // Rounding instead of truncating keeps a quotient such as 5.9999 from losing a frame.
        const int endFrame = static_cast<int>(std::lround(c.endsAt / kDelta));
        int goneAt = -1;
        // Two frames past the end are run so that a callback or despawn that comes late, or one
        // that should not come, is still noticed.
        for (frame = 1; frame <= endFrame + 2; ++frame) {
            Frame();
            // Keeps the first frame in which the card is gone, as it stays gone in the frames
            // after.
            if (goneAt < 0 && Gone(card)) goneAt = frame;
            // The end frame is left out because the trail is taken away during it.
            if (frame < endFrame) {
                EXPECT_EQ(TrailFollows(card), c.trail) << c.name << " frame " << frame;
            }
        }
        if (c.hasCallback) {
            EXPECT_EQ(calledAt, endFrame) << c.name;
            EXPECT_TRUE(aliveInCallback) << c.name << ": the callback sees the card before it goes";
        }
        EXPECT_EQ(goneAt, c.despawns ? endFrame : -1) << c.name;
        EXPECT_FALSE(TrailFollows(card)) << c.name << ": the trail goes with the flight";
        if (c.refreshes && !c.despawns) {
            EXPECT_LT(Face(card)->localPosition().Magnitude(), 1e-3f) << c.name << ": the face is back on the root";
            EXPECT_NEAR(Face(card)->localScale().x, 1, 1e-4f) << c.name;
        }
        // Empties the list of looping effects so that nothing left by this row can be found in the
        // next one.
        VFXManager::Instance().PlayingLoopVFXs.clear();
    }
}

// How far the face strays from the straight line between where it started and where it ends.
float LargestStray(CardMoves& f, Card* card, Vector3 from, Vector3 to, int frames) {
    float largest = 0;
    // The two points must differ, since a line of zero length has no direction to measure against.
    const Vector3 along = (to - from).Normalized();
    for (int i = 0; i < frames; ++i) {
        f.Step();
        const Vector3 d = CardMoves::FacePosition(card) - from;
        // Takes away the part of the offset that lies along the line and measures the rest. With a
        // line along x, an offset of (200, 30, 0) leaves 30, and (200, 0, 0) leaves 0, so speed
        // along the line does not matter.
        largest = std::max(largest, (d - along * Vector3::Dot(d, along)).Magnitude());
    }
    return largest;
}

TEST_F(CardMoves, OnlyTheAllZeroRectangleFliesStraight) {
    struct PathCase {
        platform::Rect rect;
        bool bends;
    };
    // The third rectangle has zeros in its first and third places and still bends, so a check of
    // the first number alone would not be enough to tell the paths apart.
    for (const PathCase& c : {PathCase{{0, 0, 0, 0}, false}, PathCase{{10, 20, 0, 0}, true},
                              PathCase{{0, 30, 0, 10}, true}}) {
        Card* card = HandCardOf("k_plain");
        const Vector3 from = FacePosition(card);
        const Vector3 to = from + Vector3(400, 0, 0);
        CardManager::Instance().StartCardMoveAnimation(card, std::nullopt, to, platform::PathType::CatmullRom,
                                                       nullptr, c.rect, false, false, false, 0, false, Vector3::one(),
                                                       false, 1, false, nullptr);
        // Three frames bring the 1 s flight to 0.75 s, so the face is sampled while it is still on
        // its way.
        const float stray = LargestStray(*this, card, from, to, 3);
        if (c.bends)
            EXPECT_GT(stray, 5) << c.rect.x << "," << c.rect.height << " takes the three-point path";
        else
            EXPECT_LT(stray, 1e-3f) << "an all-zero rectangle flies straight";
        // Makes five frames in all, one more than the flight needs, so both kinds of path have
        // settled.
        Frames(2);
        EXPECT_LT((FacePosition(card) - to).Magnitude(), 1e-3f) << "every path ends on the target";
    }
}

// The call describes the far end state, and the animation runs from there back to where the card
// was. No frame passes before the first two checks, so the jump has to happen inside the call
// itself.
TEST_F(CardMoves, APlayedBackwardsMoveStartsAtTheTargetSmallAndEndsAtRest) {
    Card* card = HandCardOf("k_plain");
    const Vector3 rest = FacePosition(card);
    const Vector3 far = rest + Vector3(0, 300, 0);
    CardManager::Instance().StartCardMoveAnimation(card, std::nullopt, far, platform::PathType::Linear, nullptr,
                                                   platform::Rect(), false, false, true, 360, true, Vector3(), true,
                                                   1, true, nullptr);
    EXPECT_LT((FacePosition(card) - far).Magnitude(), 1e-3f) << "the face jumps to the end state";
    EXPECT_NEAR(Face(card)->localScale().x, 0, 1e-4f);
    Frames(2);
    // Half of 360 degrees is 180, which reads the same whichever way the card turns.
    EXPECT_NEAR(Face(card)->localEulerAngles().z, 180, 0.5f) << "a whole turn back, half done";
    Frames(2);
    EXPECT_LT((FacePosition(card) - rest).Magnitude(), 1e-3f);
    EXPECT_NEAR(Face(card)->localScale().x, 1, 1e-4f);
}

TEST_F(CardMoves, AFlipInFrontOfTheCameraSwapsAtHalfTimeAndEndsFacingIt) {
    Card* card = HandCardOf("k_plain");
    std::vector<std::string> seen;
    // Both callbacks write into one list, so the final comparison checks their order, their frames
    // and that neither fires twice.
    CardManager::Instance().FlipCardAnim(
        Human(), card,
        [&](float angle) { seen.push_back("aside " + std::to_string(std::lround(angle)) + " at " + std::to_string(frame)); },
        [&] { seen.push_back("done at " + std::to_string(frame)); });
    // The fifth frame lies past the end and would show a second call.
    for (frame = 1; frame <= 5; ++frame) Frame();
    // FlipCardDuraion 1 s: four frames.
    EXPECT_EQ(seen, (std::vector<std::string>{"aside 90 at 2", "done at 4"}));
    EXPECT_LT(platform::Quaternion::Angle(Face(card)->localRotation(), platform::Quaternion::identity()), 0.01f);
}

TEST_F(CardMoves, RecyclingReturnsThePileInOrderAndFliesOneCardEach) {
    EXPECT_EQ(CardManager::Instance().RecyclePile(Human()), nullptr) << "an empty pile gives none";
    human->DiscardPile = Records({"k_plain", "k_exhaust", "k_block"});
    // Only the difference to this count is used, so cards that already hang under the panel do no
    // harm.
    const auto before = CardsUnder(PanelParentOf("PanelPlayerDiscard"));
    auto cards = CardManager::Instance().RecyclePile(Human());
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(Ids(*cards), (std::vector<std::string>{"k_plain", "k_exhaust", "k_block"}));
    // The three records are still in the pile after the call, so whoever recycles must update the
    // piles separately.
    EXPECT_EQ(human->DiscardPile.size(), 3u) << "the move changes no pile";
    EXPECT_EQ(CardsUnder(PanelParentOf("PanelPlayerDiscard")) - before, 3) << "three cards in flight";
    Frames(4);
    EXPECT_EQ(CardsUnder(PanelParentOf("PanelPlayerDiscard")) - before, 0) << "all land together and go";
}

TEST_F(CardMoves, TheCardShowerHandsTheCardOnOrLetsItGo) {
    Card* kept = nullptr;
    // Two showers start in the same frame and differ only in the callback, so the different
    // endings can come from nothing else.
    Card* shown = CardManager::Instance().CreateCardInCardShower(Human(), OneCard::Create("k_plain"),
                                                                 [&](Card* c) { kept = c; });
    Card* alone = CardManager::Instance().CreateCardInCardShower(Human(), OneCard::Create("k_plain"), nullptr);
    EXPECT_EQ(shown->transform()->parent(), UIManager::Instance().GetPanel("PanelCardShower")->transform());
    EXPECT_NEAR(Face(shown)->localScale().x, 0, 1e-4f) << "it grows from nothing";
    Frame();
    // One frame is 0.25 s, half of the shower time, so the card must not have been handed on yet.
    EXPECT_EQ(kept, nullptr);
    Frame();  // CardShowerTime 0.5 s
    EXPECT_EQ(kept, shown);
    // With a callback the card outlives the shower, and the receiver decides what becomes of it.
    EXPECT_FALSE(Gone(shown));
    EXPECT_TRUE(Gone(alone)) << "without a callback the shown card goes";
}

TEST_F(CardMoves, AnExhaustedCardDissolvesForItsTimeThenGoes) {
    Card* card = HandCardOf("k_plain");
    CardManager::Instance().ExhaustCard(Human(), card, DiscardPileTransform());
    // The move to the new parent happens in the call, before the first frame.
    EXPECT_EQ(card->transform()->parent(), DiscardPileTransform());
    EXPECT_FALSE(card->NameBG->gameObject()->activeSelf()) << "the name plate hides while it dissolves";
    Frame();
    EXPECT_FALSE(Gone(card));
    // Three frames make 0.75 s, past the 0.5 s of the dissolve. The first frame alone, at 0.25 s,
    // must leave the card in place.
    Frames(2);  // CardExhaustDissolveDuration 0.5 s
    EXPECT_TRUE(Gone(card));
}

TEST_F(CardMoves, APickWithNoFreeCostContainerMovesNothing) {
    Card* card = HandCardOf("k_plain");
    const Vector3 at = FacePosition(card);
    // With no container to go to, the call must leave the face where it is and not start a flight,
    // which three frames would reveal.
    CardManager::Instance().MoveCardInHandToPanelCardCost(Human(), card);
    Frames(3);
    EXPECT_LT((FacePosition(card) - at).Magnitude(), 1e-3f);
}

TEST_F(CardMoves, ADrawnCardStartsSmallAtTheDrawPileAndGrowsIntoItsHeldSlot) {
    // No widget shows rank r1, so the card comes from the widgets' row.
    platform::Transform* drawPiles = PanelOf("PanelPlayerDraw")->Find("DrawPileContent");
    ASSERT_NE(drawPiles, nullptr);
    Card* card = CardManager::Instance().CreateCardFromDrawPileToHand(Human(), OneCard::Create("k_plain"), "r1", nullptr);
    // The root already stands in the hand slot when the call returns, while the face is shown
    // elsewhere. This is where the face has to arrive.
    const Vector3 slot = card->transform()->position();
    EXPECT_LT((FacePosition(card) - drawPiles->position()).Magnitude(), 1e-3f) << "it shows at the draw piles";
    EXPECT_NEAR(Face(card)->localScale().x, 0, 1e-4f);
    Frame();
    // After 0.25 of 0.5 s an even growth would give exactly 0.5, so a larger value shows that the
    // growth slows towards the end.
    EXPECT_GT(Face(card)->localScale().x, 0.5f) << "it grows quickly at first";
    EXPECT_EQ(card->transform()->position(), slot) << "the hand keeps its slot while it flies";
    Frame();  // DrawPileToHandTime 0.5 s
    EXPECT_LT((FacePosition(card) - slot).Magnitude(), 1e-3f);
    EXPECT_NEAR(Face(card)->localScale().x, 1, 1e-4f);
}

TEST_F(CardMoves, AStolenCardShowsAtTheOpponentsCentreAtATenthOfItsSize) {
    Card* card = CardManager::Instance().CreateCardInOpponentHandCountToPlayerHand(Human(), Opponent(),
                                                                                   OneCard::Create("k_plain"), nullptr);
    // Unlike a drawn card, which starts at scale 0, this one is visible from its first moment.
    EXPECT_NEAR(Face(card)->localScale().x, 0.1f, 1e-4f);
    Frames(2);  // half of CardMoveAnimationDuraion
    EXPECT_NEAR(Face(card)->localScale().x, 1, 1e-4f);
    EXPECT_LT(Face(card)->localPosition().Magnitude(), 1e-3f) << "it lands on its slot";
}
}  // namespace

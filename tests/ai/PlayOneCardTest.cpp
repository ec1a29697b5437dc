// A computer side picks its card and target: ties, the cast side, the cast axis, the cards it
// declines, one target per effect for an each-target card, and refused plays that end the task.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIActingFixture.h"
#include "ai/ActionGradeHand.h"
#include "ai/ActionPlayOneCard.h"
#include "data/records/OneCard.h"
#include "platform/engine/Math.h"

using ai_test::AIActingFixture;
using battlefield_test::AxialCoordinates;

namespace {

// Grades one card's targets and stops.
class GradeTargetOnly : public ActionPlayOneCard {
public:
    // Must be set after Run and before Finish, because the routine reads it once it starts
    // thinking.
    Card* Target = nullptr;
    // The search leaves the best cell, its score and the cast axis in the task's Max fields for
    // the test to read; the answer then ends the task without a play.
    platform::Routine Co_Thinking() override {
        co_await Co_GradeCardTarget(Target);
        co_await Co_Answer(true);
    }
};

// Offers two ways into the acting task: Grade runs only the target search and hands back the
// finished task with its results, while PlayFromTree starts the whole choice over a graded hand.
// Both act for the computer side, and tests that grade more than once reset ends to 0 before the
// next run.
class PlayOneCard : public AIActingFixture {
protected:
    GradeTargetOnly* Grade(Card* card) {
        auto* task = Run<GradeTargetOnly>(&computer);
        task->Target = card;
        EXPECT_TRUE(Finish());
        return task;
    }
    // The hand graded in hand order, the first card best.
    void GradeHandInOrder() {
        auto grade = std::make_shared<HandGrade>();
        float score = 100;
        // Scores fall 100, 99, 98, so the order in which a test adds its cards is their order of
        // preference, without ties.
        for (Card* card : computer.Hand) grade->push_back({card, score--});
        StoreTreeVariable<SharedHandGrade>(tree, ActionGradeHand::HandGrade, grade);
    }
    // The list is built from the hand as it stands, so add the cards before the call. It is stored
    // on both sides of Run, and the caller still has to drive the frames.
    ActionPlayOneCard* PlayFromTree() {
        GradeHandInOrder();
        auto* task = Run<ActionPlayOneCard>(&computer);
        GradeHandInOrder();
        return task;
    }
    // The first cell in the battlefield's order among these.
    static AxialCoordinates FirstInOrder(std::vector<HexCell*> cells) {
        // Walking the real cell container makes the expected cell follow its order instead of a
        // coordinate written into the test.
        for (auto& [coordinates, cell] : *CellManager::Instance().AllCells)
            for (HexCell* c : cells)
                if (c == cell) return coordinates;
        return {99, 99};
    }
};

TEST_F(PlayOneCard, EqualScoresGoToTheFirstCellOfTheBattlefieldForHighestAndLowest) {
    for (const char* priority : {"Highest", "Lowest", ""}) {
        ends = 0;
        CardEffect(std::string("hit_") + priority, "", priority);
        Card* card = Card_(std::string("c_") + priority, {std::string("hit_") + priority});
        std::vector<HexCell*> cells{Cell(1, 0), Cell(-1, 1), Cell(0, -2)};
        // Card_ adds to the hand, so the size is 1 only in the first round and the foes are placed
        // once for all three priorities.
        if (computer.Hand.size() == 1)
            for (HexCell* cell : cells) AddUnit("foe", &human, cell);
        auto* task = Grade(card);
        ASSERT_NE(task->MaxScoreTargetCelllForCurrentCard, nullptr) << priority;
        EXPECT_EQ(task->MaxScoreTargetCelllForCurrentCard->Coordinates, FirstInOrder(cells)) << priority;
        EXPECT_EQ(task->MaxScore, 0) << priority;
    }
}

TEST_F(PlayOneCard, FriendDropsHostileCellsOnlyWhenAFriendlyOneIsThere) {
    CardEffect("mend", "Friend");
    Card* card = Card_("mend", {"mend"});
    // The hostile cell would win on its tags if it stayed a candidate.
    card->ConfigLine->AddAIPriorityIfTagsExists = {ai_test::TagInt("big", 5)};
    Unit* foe = AddUnit("foe", &human, Cell(1, 0));
    foe->ConfigLine->Tags = {MyString::From("big")};
    auto* task = Grade(card);
    ASSERT_NE(task->MaxScoreTargetCelllForCurrentCard, nullptr);
    EXPECT_EQ(task->MaxScoreTargetCelllForCurrentCard, Cell(1, 0)) << "no friend: the hostile cell stays";
    EXPECT_EQ(task->MaxScore, 5);

    // The friendly unit is given no big tag, so it can win only if the hostile cell with its 5 has
    // left the candidates.
    AddUnit("friend", &computer, Cell(-1, 0));
    ends = 0;
    task = Grade(card);
    EXPECT_EQ(task->MaxScoreTargetCelllForCurrentCard, Cell(-1, 0)) << "a friend is there: hostile cells go";
}

TEST_F(PlayOneCard, ARotatableShapeTurnsToTheMostFoesAndAFixedOneCastsAtAxisZero) {
    auto& selectors = *ConfigManager::Instance().GetConfig<ConfigSelector>();
    for (bool rotatable : {true, false}) {
        const std::string id = rotatable ? "turn" : "fixed";
        auto shape = std::make_shared<ItemConfigSelector>();
        shape->ID = "shape_" + id;
        shape->CustomShape = {platform::Vector2(1, 0), platform::Vector2(2, 0)};
        shape->IsCanRotate = MyBool::From(rotatable);
        selectors.AddItemConfig(shape->ID, shape);
        auto pick = std::make_shared<ItemConfigSelector>();
        pick->ID = "pick_" + id;
        // The pick chooses a single target cell; the area that is then cast is the shape, whose
        // offsets do not include the centre.
        pick->IsSingleCell = MyBool::From(true);
        pick->CastAreaSelector = MyString::From(shape->ID);
        selectors.AddItemConfig(pick->ID, pick);
        CardEffect("blast_" + id, "", "", pick->ID);
    }
    AddUnit("centre", &human, Cell(0, 0));
    // Two foes along axis 3 of the shape, one along axis 1.
    for (HexCell* c : CellManager::Instance().GetCustomShape(Cell(0, 0), {platform::Vector2(1, 0), platform::Vector2(2, 0)}, 3, false))
        AddUnit("foe", &human, c);
    // One foe on axis 1 against two on axis 3 makes the choice depend on the count: an answer of 1
    // would mean that a lesser axis was taken.
    HexCell* lone = CellManager::Instance().GetCustomShape(Cell(0, 0), {platform::Vector2(1, 0)}, 1, false).front();
    AddUnit("foe", &human, lone);
    // Both cards face the same board, so the axis can differ only through IsCanRotate.
    for (bool rotatable : {true, false}) {
        ends = 0;
        const std::string id = rotatable ? "turn" : "fixed";
        Card* card = Card_("card_" + id, {"blast_" + id});
        auto* task = Grade(card);
        ASSERT_NE(task->MaxScoreTargetCelllForCurrentCard, nullptr);
        // Every score ties: the centre comes first in the battlefield's order.
        ASSERT_EQ(task->MaxScoreTargetCelllForCurrentCard, Cell(0, 0));
        EXPECT_EQ(task->MaxSelectorRotateAxis, rotatable ? 3 : 0) << id;
    }
}

TEST_F(PlayOneCard, AShipWhoseShipDiedLastTurnIsDeclinedAndNoted) {
    CardEffect("deploy");
    Card* card = Card_("ship", {"deploy"});
    card->ConfigLine->Type = MyString::From("main_cardtype_2");
    card->ThisOneCard = std::make_shared<OneCard>();
    card->ThisOneCard->IsDeadLastTurnIfShip = true;
    // There is a foe to aim at, so the card is declined for its ship flag and not for lack of a
    // target.
    AddUnit("foe", &human, Cell(1, 0));
    auto* task = PlayFromTree();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Failure);
    EXPECT_TRUE(computer.Plays.empty());
    auto note = Note(ActionPlayOneCard::DontWantToPlay);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(*note, std::vector<Card*>{card});
}

TEST_F(PlayOneCard, ARefusedPlayEndsTheTaskWithFailureAndNotesTheCard) {
    CardEffect("hit");
    Card* refused = Card_("refused", {"hit"});
    // This card could hit the same foe, so a single recorded play shows that the task stopped
    // instead of trying the next best.
    Card_("next", {"hit"});
    AddUnit("foe", &human, Cell(1, 0));
    computer.OnPlay = [](Card*, HexCell*, std::function<void(bool)> done, std::function<void(HexCell*)>) { done(false); };
    auto* task = PlayFromTree();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Failure);
    ASSERT_EQ(computer.Plays.size(), 1u) << "the refused card ends the run";
    EXPECT_EQ(computer.Plays[0].card, refused);
    EXPECT_EQ(computer.Plays[0].target, Cell(1, 0));
    auto note = Note(ActionPlayOneCard::DontWantToPlay);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(*note, std::vector<Card*>{refused});
    EXPECT_TRUE(computer.SelectedCardInHand.empty());
}

TEST_F(PlayOneCard, TheBestCardWithATargetIsPlayedAndCardsWithoutOneAreNoted) {
    CardEffect("hit");
    CardEffect("nowhere", "", "", "sel_no_area");
    // First in hand means the top score of 100, so the task has to try this card, find no target
    // and move on to good with its 99.
    Card* useless = Card_("useless", {"nowhere"});
    Card* good = Card_("good", {"hit"});
    AddUnit("foe", &human, Cell(1, 0));
    auto* task = PlayFromTree();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
    ASSERT_EQ(computer.Plays.size(), 1u);
    EXPECT_EQ(computer.Plays[0].card, good);
    auto note = Note(ActionPlayOneCard::DontWantToPlay);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(*note, std::vector<Card*>{useless});
}

// The side takes each target and tells so a few frames later; the card leaves after the last.
struct EachTargetCase {
    const char* name;
    bool refuseSecond;
};
class EachTarget : public PlayOneCard, public ::testing::WithParamInterface<EachTargetCase> {};

// The card has two shot effects and so two targets to take. OnPlay queues each answer in pending
// and the test releases it when it chooses, which shows what the task does while it waits. A taken
// target moves the card's index from 0 to 1, then to 2; only the last one lets the card go and
// ends the play.
TEST_P(EachTarget, TakesItsTargetsOneAtATimeAndEndsWhenTheSideEndsThePlay) {
    CardEffect("shot");
    Card* card = Card_("volley", {"shot", "shot"}, "Individual");
    AddUnit("foe", &human, Cell(1, 0));
    std::vector<std::function<void()>> pending;
    computer.OnPlay = [&, card](Card*, HexCell*, std::function<void(bool)> done, std::function<void(HexCell*)> each) {
        const int index = card->IndividualCardEffectsIndex;
        if (GetParam().refuseSecond && index == 1) {
            // A refused later target ends the play without the per-target answer.
            done(false);
            return;
        }
        // The queued answer copies done, each and index because they belong to this call and are
        // gone by the time it runs.
        pending.push_back([&, card, done, each, index] {
            // The index goes up before each is called, so it already points to the next effect
            // when the task hears the answer.
            card->IndividualCardEffectsIndex = index + 1;
            each(nullptr);
            if (index == 1) {
                // The card is let go before done, so the task learns of the end only afterwards.
                computer.LetGo(card);
                done(true);
            }
        });
    };
    auto* task = PlayFromTree();
    // No answer comes during these 300 frames, so a task that did not wait would have had ample
    // time to play again.
    Frames(300);
    ASSERT_EQ(computer.Plays.size(), 1u) << "the second target waits for the first to be taken";
    ASSERT_EQ(pending.size(), 1u);
    pending[0]();
    ASSERT_TRUE(RunUntil([&] { return computer.Plays.size() == 2u; }, 300));
    // In the refused case done(false) was already given inside OnPlay, so pending has no second
    // entry to release.
    if (!GetParam().refuseSecond) {
        Frames(5);
        EXPECT_EQ(task->Status, platform::bt::TaskStatus::Running) << "the play is not over yet";
        ASSERT_EQ(pending.size(), 2u);
        pending[1]();
    }
    ASSERT_TRUE(Finish()) << "the task waits for ever";
    EXPECT_EQ(task->Status, GetParam().refuseSecond ? platform::bt::TaskStatus::Failure : platform::bt::TaskStatus::Success);
}
// The case name becomes part of the test name, so it must be unique and made of plain letters or
// digits.
INSTANTIATE_TEST_SUITE_P(AI, EachTarget,
                         ::testing::Values(EachTargetCase{"BothTaken", false}, EachTargetCase{"SecondRefused", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

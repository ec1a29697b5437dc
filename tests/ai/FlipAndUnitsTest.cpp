// Which cards a computer side looks at for flipping and in which order, and how its units are left
// when a command spends nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIActingFixture.h"
#include "ai/ActionControlAllUnit.h"
#include "ai/ActionFlipOneCard.h"
#include "ai/ActionGradeHand.h"
#include "units/CommandPoint.h"
#include "units/Speed.h"

using ai_test::AIActingFixture;

namespace {

class FlipOneCard : public AIActingFixture {
protected:
    void SetUp() override {
        AIActingFixture::SetUp();
        type = std::make_shared<ItemConfigCardType>();
        type->ID = "type_flippable";
        for (const char* id : {"best", "middle", "worst"}) {
            Card* card = Card_(id, {});
            card->TypeConfigLine = type;
        }
        auto grade = std::make_shared<HandGrade>();
        float score = 10;
        for (Card* card : computer.Hand) grade->push_back({card, score--});
        StoreTreeVariable<SharedHandGrade>(tree, ActionGradeHand::HandGrade, grade);
    }
    std::shared_ptr<ItemConfigCardType> type;
};

TEST_F(FlipOneCard, TheWalkStartsAtTheLowestGradedCard) {
    profile->ConsiderFlipCardTypes = {MyString::From("type_flippable")};
    auto* task = Run<ActionFlipOneCard>(&computer);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Failure) << "no card has a flip side";
    const std::vector<Card*> reversed(computer.Hand.rbegin(), computer.Hand.rend());
    EXPECT_EQ(computer.SelectionOrder, reversed);
    auto note = Note(ActionFlipOneCard::DontWantToFlip);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(*note, reversed);
    EXPECT_TRUE(computer.SelectedCardInHand.empty());
}

TEST_F(FlipOneCard, AnEmptyListOfTypesToConsiderFailsWithEveryCardNoted) {
    auto* task = Run<ActionFlipOneCard>(&computer);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Failure);
    EXPECT_TRUE(computer.SelectionOrder.empty()) << "no card is even looked at";
    auto note = Note(ActionFlipOneCard::DontWantToFlip);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->size(), 3u);
}

class ControlAllUnit : public AIActingFixture {
protected:
    void SetUp() override {
        AIActingFixture::SetUp();
        auto point = std::make_shared<ItemConfigCommandPoint>();
        point->ID = "cp_move";
        point->CanMove = MyBool::From(true);
        point->Priority = MyInt::From(1);
        ConfigManager::Instance().GetConfig<ConfigCommandPoint>()->AddItemConfig(point->ID, point);
    }
    Unit* Mover(const std::string& name, HexCell* cell) {
        Unit* unit = AddUnit(name, &computer, cell);
        unit->UnitSpeed = std::make_unique<Speed>();
        unit->UnitSpeed->SetValue(1);
        unit->AddCommandPoint("cp_move", 1, nullptr);
        return unit;
    }
};

TEST_F(ControlAllUnit, ARefusedMoveThatSpendsNothingLeavesTheUnitAndTheNextOneFollows) {
    Unit* first = Mover("first", Cell(0, 0));
    Unit* second = Mover("second", Cell(2, -2));
    auto* task = Run<ActionControlAllUnit>(&computer);
    ASSERT_TRUE(Finish(600)) << "the same refused move was chosen again and again";
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
    ASSERT_EQ(computer.Moves.size(), 2u);
    EXPECT_EQ(computer.Moves[0].unit, first);
    EXPECT_EQ(computer.Moves[1].unit, second);
}

TEST_F(ControlAllUnit, AMoveThatSpendsItsPointEndsTheUnitsPassesWhenNoPointIsLeft) {
    Unit* unit = Mover("walker", Cell(0, 0));
    unit->AddCommandPoint("cp_move", 1, nullptr);
    computer.OnMove = [](Unit* u, HexCell* target, std::function<void(bool)> done) {
        u->ChangeCellInstantly(target);
        u->RemoveFirstMatchedCommandPoint([](const CommandPoint&) { return true; }, 1, [done] { done(true); });
    };
    auto* task = Run<ActionControlAllUnit>(&computer);
    ASSERT_TRUE(Finish(600));
    EXPECT_EQ(task->Status, platform::bt::TaskStatus::Success);
    EXPECT_EQ(computer.Moves.size(), 2u) << "one move per point";
    EXPECT_EQ(unit->GetCommandPointsCount(), 0);
}

}  // namespace

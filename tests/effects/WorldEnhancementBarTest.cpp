// The battle bar and the star-map bar of world enhancements: which icon an instance's change
// touches, where a side's icons sit, and what hovering shows.
#include <gtest/gtest.h>

#include "campaign/StrategyManager.h"
#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "effects/WorldEnhancementBar.h"
#include "effects/WorldEnhancementBarStrategy.h"
#include "effects/WorldEnhancementFixture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIBuffDescBox.h"
#include "ui/UIPieces.h"

namespace effects_test {
namespace {

// Lists a side's icons in the order they sit as "id:stacks", so one comparison covers order,
// number and text. Children that are not enhancement icons are skipped.
std::vector<std::string> Shown(const platform::GridLayoutGroup* group) {
    std::vector<std::string> shown;
    platform::Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* icon = t->GetChild(i)->gameObject()->GetComponent<WorldEnhancementIcon>())
            shown.push_back(icon->ConfigLine->ID + ":" + icon->Stacks->text());
    return shown;
}

// Builds a battle bar under its own root and one row, "we", whose instances hold up to 5 stacks.
class WorldEnhancementBars : public WorldEnhancementFixture {
protected:
    void SetUp() override {
        WorldEnhancementFixture::SetUp();
        UIPieces::RegisterTemplates();
        root = platform::GameObject::Create("BattleInfo");
        bar = WorldEnhancementBar::Build(root->transform());
        auto row = WE("we", 5);
        // The four pictures have different names, so a test can tell from the sprite alone which
        // one was picked.
        row->Icon = std::make_shared<ImagePath>("we.png", false, platform::Vector4());
        row->MinusIcon = std::make_shared<ImagePath>("we_minus.png", false, platform::Vector4());
        row->PlayerIconFrame = std::make_shared<ImagePath>("frame_player.png", false, platform::Vector4());
        row->OpponentIconFrame = std::make_shared<ImagePath>("frame_opponent.png", false, platform::Vector4());
    }
    platform::GameObject* root = nullptr;
    WorldEnhancementBar* bar = nullptr;
};

// Seven stacks over instances of 5 make two icons for the same row, 5 and 2. A change to the
// second instance must therefore find its icon by instance, not by id.
TEST_F(WorldEnhancementBars, AStackAddedToOneInstanceChangesOnlyItsIcon) {
    Add(human, "we", 7);
    ASSERT_EQ(Shown(bar->PlayerContent), (std::vector<std::string>{"we:5", "we:2"}));
    Of(human).WorldEnhancementList[1]->AddStacks(1, nullptr);
    EXPECT_EQ(Shown(bar->PlayerContent), (std::vector<std::string>{"we:5", "we:3"}));
    Of(human).WorldEnhancementList[1]->Detach(nullptr);
    // Time is given for the icon to go, since the list is expected to be short only after that.
    Seconds(1);
    EXPECT_EQ(Shown(bar->PlayerContent), (std::vector<std::string>{"we:5"}));
}

TEST_F(WorldEnhancementBars, AnIconHearsOnlyRunsWithAMatchingEntry) {
    // The row gets its entry before the instance is added; "E|World" is then the one event the
    // icon should react to.
    On(*ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->GetItem("we"), "E|World", "fx_e");
    Add(human, "we", 1);
    WorldEnhancementIcon* icon = bar->GetIcon("we", &human);
    ASSERT_NE(icon, nullptr);
    Of(human).WorldEnhancementList[0]->Trigger("Other|World", nullptr);
    EXPECT_FALSE(icon->TriggerSeq.IsActive());
    Of(human).WorldEnhancementList[0]->Trigger("E|World", nullptr);
    EXPECT_TRUE(icon->TriggerSeq.IsActive()) << "the buff icon's pulse plays";
    // Lets the pulse run out before the instance is detached.
    Seconds(1);
    Of(human).WorldEnhancementList[0]->Detach(nullptr);
    Seconds(1);
    EXPECT_EQ(bar->GetIcon("we", &human), nullptr);
}

// The bar has two groups, and a side that is not the player's goes to the opponent group. The
// icon's Master still tells neutral and opponent apart there.
TEST_F(WorldEnhancementBars, OtherSidesShareTheOpponentGroupWithItsFrame) {
    Add(neutral, "we", 1);
    Add(opponent, "we", 2);
    EXPECT_TRUE(Shown(bar->PlayerContent).empty());
    EXPECT_EQ(Shown(bar->OpponentContent), (std::vector<std::string>{"we:1", "we:2"}));
    EXPECT_EQ(bar->GetIcon("we", &neutral)->IconFrame->sprite(), "frame_opponent.png");
    EXPECT_EQ(bar->GetIcon("we", &opponent)->Master, &opponent);
}

TEST_F(WorldEnhancementBars, ANegativeCountShowsTheMinusPicture) {
    // A minimum below zero is what allows a negative count. Removing 2 from a side that has none
    // then leaves an instance at -2.
    ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->GetItem("we")->MinStackCount = MyInt::From(-3);
    Remove(human, "we", 2);
    WorldEnhancementIcon* icon = bar->GetIcon("we", &human);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Stacks->text(), "-2");
    EXPECT_EQ(icon->Icon->sprite(), "we_minus.png");
    // The frame follows the side and not the sign of the count.
    EXPECT_EQ(icon->IconFrame->sprite(), "frame_player.png");
}

TEST_F(WorldEnhancementBars, HoveringShowsTheDescriptionWithTheOwnerLine) {
    auto row = ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->GetItem("we");
    row->Name = TranslatedString::Get("Relay");
    row->Desc = TranslatedString::Get("Overloads.");
    // The name is set so that the line about the owner can be recognised in the description.
    human.PlayerName = "Commander";
    Add(human, "we", 1);
    WorldEnhancementIcon* icon = bar->GetIcon("we", &human);
    platform::PointerEventData pointer;
    icon->OnPointerEnter(pointer);
    ASSERT_NE(icon->DescBox, nullptr);
    Frames(2);
    EXPECT_EQ(icon->DescBox->Name->text(), "Relay");
    const std::string& desc = icon->DescBox->Desc->text();
    // Searching backwards from position 0 matches only at the start, so this checks that the row's
    // own text comes first and a line break follows it.
    EXPECT_EQ(desc.rfind("Overloads.\n", 0), 0u) << desc;
    EXPECT_NE(desc.find("Commander"), std::string::npos) << desc;
    icon->OnPointerExit(pointer);
    // Leaving the icon must also clear its pointer to the box, so that the next hover starts
    // afresh.
    EXPECT_EQ(icon->DescBox, nullptr);
}

// Runs the star-map bar on the same root and row as the battle bar. Sides are given as a bool
// here, where true means the player.
class WorldEnhancementStrategyBar : public WorldEnhancementBars {
protected:
    void SetUp() override {
        WorldEnhancementBars::SetUp();
        Strategy().Build(root->transform());
    }
    void TearDown() override {
        // Icons are cleared while Content is still set. The pointer is then dropped before the
        // base class tears down, so that the singleton does not carry it into the next test.
        Strategy().Clear();
        Strategy().Content = nullptr;
        WorldEnhancementBars::TearDown();
    }
    // Both sides' icons sit under one Content, so this counts them together.
    int IconCount() const { return Strategy().Content->transform()->childCount(); }
    // The singleton belongs to the world the fixture makes, so it is looked up after SetUp.
    static WorldEnhancementBarStrategy& Strategy() { return WorldEnhancementBarStrategy::Instance(); }
};

// Three stacks minus three leave an entry at 0: its icon goes, but both entries remain listed.
// Adding 2 later brings the icon back with the text "2".
TEST_F(WorldEnhancementStrategyBar, AnEntryAtZeroLosesItsIconButStays) {
    Strategy().AddWorldEnhancementStacks("we", 3, true);
    Strategy().AddWorldEnhancementStacks("we", 1, false);
    ASSERT_EQ(IconCount(), 2);
    Strategy().AddWorldEnhancementStacks("we", -3, true);
    EXPECT_EQ(IconCount(), 1);
    EXPECT_EQ(Strategy().GetWorldEnhancementStacks("we", true), 0);
    EXPECT_EQ(Strategy().GetAllWorldEnhancement().size(), 2u);
    Strategy().AddWorldEnhancementStacks("we", 2, true);
    ASSERT_NE(Strategy().GetIcon("we", true), nullptr);
    EXPECT_EQ(Strategy().GetIcon("we", true)->Stacks->text(), "2");
    EXPECT_EQ(Strategy().GetIcon("we", true)->IconFrame->sprite(), "frame_player.png");
}

TEST_F(WorldEnhancementStrategyBar, ClearingTheStarMapDropsEveryEntryAndIcon) {
    Strategy().AddWorldEnhancementStacks("we", 3, true);
    Strategy().AddWorldEnhancementStacks("we", 1, false);
    ASSERT_EQ(IconCount(), 2);
    // The clearing goes through the strategy manager and not through the bar, which shows that the
    // manager passes it on.
    StrategyManager::Instance().ClearStrategy(true);
    EXPECT_TRUE(Strategy().GetAllWorldEnhancement().empty());
    EXPECT_EQ(IconCount(), 0);
    EXPECT_EQ(Strategy().GetIcon("we", true), nullptr);
}

// Hiding affects the display alone; the 2 stacks are kept and can still be asked for.
TEST_F(WorldEnhancementStrategyBar, AHiddenRowKeepsItsEntryWithoutAnIcon) {
    WE("we_hidden")->IsHideIcon = MyBool::From(true);
    Strategy().AddWorldEnhancementStacks("we_hidden", 2, true);
    EXPECT_EQ(IconCount(), 0);
    EXPECT_EQ(Strategy().GetWorldEnhancementStacks("we_hidden", true), 2);
}

}  // namespace
}  // namespace effects_test

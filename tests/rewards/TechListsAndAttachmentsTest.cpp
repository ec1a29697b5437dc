// The tech lists count a tech listed twice once with "x2"; the card attachments panel installs an
// attachment dragged from the inventory onto a slot of the enlarged card when it fits the card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/ItemTechCards.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Label.h"
#include "rewards/RewardsFixture.h"
#include "rewards/UIItemAttachment.h"
#include "rewards/UIItemBigCardAttachmentSlot.h"
#include "rewards/UIPanelAttachment.h"
#include "rewards/UIPanelShowTeches.h"

namespace {

using rewards_test::RewardsFixture;

// Checks how techs are counted and listed, then how the attachments panel changes the run's saved
// deck and inventory. The attachment tests write SaveData::Data first and open the panel
// afterwards, so that it shows the prepared state. They drag an inventory entry onto a slot of the
// enlarged card and read the result back from the save data, in some cases also from the widgets.
// The counting is a static function and is tested without starting a stage.
TEST(TechCounts, EachTechOnceInFirstOrderWithHowOftenItIsListed) {
    using Counts = std::vector<std::pair<std::string, int>>;
    // The order is that of first appearance: "a" stays ahead of "b" although its second mention
    // comes last.
    EXPECT_EQ(UIPanelShowTeches::CountTeches({"a", "b", "a"}), (Counts{{"a", 2}, {"b", 1}}));
    EXPECT_EQ(UIPanelShowTeches::CountTeches({}), Counts{});
}

class TechListsAndAttachments : public RewardsFixture {
protected:
    // Gives one entry per child of the panel's Content, in child order, so an index matches the
    // position in the list. It looks the panel up by name and also works once the panel is hidden.
    static std::vector<ItemSimpleTech*> Cards(const char* panel) {
        std::vector<ItemSimpleTech*> out;
        auto* content = UIManager::Instance().GetPanel(panel)->transform()->Find("Content");
        for (int i = 0; i < content->childCount(); ++i)
            out.push_back(content->GetChild(i)->gameObject()->GetComponent<ItemSimpleTech>());
        return out;
    }
    // A run deck of rank-2 and rank-3 cards, which have attachment slots.
    void DeckOf(const std::vector<std::string>& ids) {
        // Drops the deck the fixture's run started with, so front() is the first id passed in.
        SaveData::Data->PlayerDeck.clear();
        for (const std::string& id : ids) SaveData::Data->PlayerDeck.push_back(OneCard::Create(id, false));
    }
    // Deck and inventory must be set before this call. It uses EXPECT because gtest's ASSERT
    // macros can't be used in a function that returns a value.
    UIPanelAttachment* OpenAttachments() {
        UIPanelAttachment* panel = UIPanelAttachment::Get();
        EXPECT_NE(panel, nullptr);
        panel->Show();
        EXPECT_TRUE(ui.WaitVisible("PanelAttachment/MainArea"));
        Frames(5);
        return panel;
    }
    // A snapshot in child order; call it again after a drag, since entries may have gone.
    std::vector<UIItemAttachment*> Inventory(UIPanelAttachment* panel) {
        std::vector<UIItemAttachment*> out;
        for (int i = 0; i < panel->Content->transform()->childCount(); ++i)
            out.push_back(panel->Content->transform()->GetChild(i)->gameObject()->GetComponent<UIItemAttachment>());
        return out;
    }
    // Presses on one object and lets go over another, as the pointer does (equal names included).
    void DragOnto(platform::GameObject* from, platform::GameObject* to) {
        // Both centres are taken before the press, so the path stays fixed even if the drag moves
        // something on screen.
        const platform::Vector2 a = ui.ScreenCenter(from), b = ui.ScreenCenter(to);
        ui.MoveTo(a);
        ui.Frames(2);
        ui.Press();
        ui.Frames(2);
        // Eight equal steps end exactly on the target: from x = 100 to x = 500 the pointer visits
        // 150, 200 and so on up to 500. Without the cast, i / 8 would be integer division and stay
        // 0 until the last step.
        for (int i = 1; i <= 8; ++i) {
            ui.MoveTo(a + (b - a) * (static_cast<float>(i) / 8));
            ui.Frames(1);
        }
        ui.Release();
        ui.Frames(2);
    }
    // Looks the slot up by index on each call, so a slot object rebuilt after an install is found
    // as well.
    platform::GameObject* Slot(UIPanelAttachment* panel, int i) {
        return panel->BigSlotContent->transform()->GetChild(i)->gameObject();
    }
};

TEST_F(TechListsAndAttachments, TechsListedTwiceShowOneCardWithItsCount) {
    UIManager::Instance().PopTechesToShow({"fixture_tech_1", "fixture_tech_2", "fixture_tech_1"});
    ASSERT_TRUE(ui.WaitVisible("PanelShowTeches/Content"));
    auto cards = Cards("PanelShowTeches");
    // Three ids give two cards, as the repeated tech shares one.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->ConfigLine->ID, "fixture_tech_1");
    EXPECT_TRUE(cards[0]->Stack->gameObject()->activeSelf());
    EXPECT_EQ(cards[0]->Stack->text(), "x2");
    EXPECT_EQ(cards[1]->ConfigLine->ID, "fixture_tech_2");
    // A tech listed once shows no count at all, not "x1".
    EXPECT_FALSE(cards[1]->Stack->gameObject()->activeSelf());
    // The backdrop closes the list, which then gives its cards back.
    ASSERT_TRUE(ui.Click("PanelShowTeches/Mask"));
    ASSERT_TRUE(ui.WaitHidden("PanelShowTeches/Content"));
    EXPECT_TRUE(Cards("PanelShowTeches").empty());
    // An empty list still opens its panel, with the backdrop up and no cards in it.
    UIManager::Instance().PopTechesAcquiredToShow({});
    ASSERT_TRUE(ui.WaitVisible("PanelTechesAcquired/Mask"));
    EXPECT_TRUE(Cards("PanelTechesAcquired").empty());
}

TEST_F(TechListsAndAttachments, ADraggedAttachmentIsInstalledOnTheSlotAndLeavesTheInventory) {
    DeckOf({"main_card_missile_2", "main_card_torpedo_3"});
    SaveData::Data->Attachments = {"fixture_attachment_any"};
    UIPanelAttachment* panel = OpenAttachments();
    EXPECT_TRUE(panel->IsExpand) << "two cards: the deck strip starts open";
    ASSERT_TRUE(RunUntil([&] { return panel->DeckContent->transform()->childCount() == 2; }, 20));
    ASSERT_NE(panel->CurrentCard, nullptr);
    // Compares the record itself, so the enlarged card edits the run's own deck entry and not a
    // copy.
    EXPECT_EQ(panel->CurrentCard->ThisOneCard, SaveData::Data->PlayerDeck.front());
    ASSERT_EQ(panel->BigSlotContent->transform()->childCount(), 1) << "a rank-2 card has one slot";
    ASSERT_EQ(Inventory(panel).size(), 1u);
    EXPECT_FALSE(panel->NoAttachmentsMask->activeSelf());
    // Paths are enough here, because there is only one entry and one slot to tell apart.
    ASSERT_TRUE(ui.Drag(testing_support::UiDriver::PathOf(Inventory(panel)[0]->gameObject()),
                        testing_support::UiDriver::PathOf(Slot(panel, 0))));
    Frames(3);
    // The install has to reach the save data and the widgets alike: the id moves from the
    // inventory into the card's slot 0, the "no attachments" mask appears, and the slot shows the
    // attachment instead of its plus sign.
    EXPECT_EQ(SaveData::Data->PlayerDeck.front()->Attachments[0], "fixture_attachment_any");
    EXPECT_TRUE(SaveData::Data->Attachments.empty());
    EXPECT_TRUE(Inventory(panel).empty());
    EXPECT_TRUE(panel->NoAttachmentsMask->activeSelf());
    auto* slot = Slot(panel, 0)->GetComponent<UIItemBigCardAttachmentSlot>();
    ASSERT_NE(slot->ConfigLine, nullptr);
    EXPECT_EQ(slot->ConfigLine->ID, "fixture_attachment_any");
    EXPECT_FALSE(slot->Plus->gameObject()->activeSelf());
}

TEST_F(TechListsAndAttachments, AFilledSlotIsReplacedAndOfTwoEqualAttachmentsTheDraggedOneGoes) {
    DeckOf({"main_card_missile_2"});
    // The slot starts filled, so the drop has to overwrite an attachment rather than fill a gap.
    SaveData::Data->PlayerDeck.front()->SetAttachment("main_attachment_2", 0);
    // Equal ids stand at 0 and 2, and the one at 2 is dragged. Removing by position leaves any,
    // main_1; removing the first equal id would leave main_1, any, which the final comparison
    // rejects.
    SaveData::Data->Attachments = {"fixture_attachment_any", "main_attachment_1", "fixture_attachment_any"};
    UIPanelAttachment* panel = OpenAttachments();
    EXPECT_FALSE(panel->IsExpand) << "one card: the deck strip starts closed";
    auto items = Inventory(panel);
    ASSERT_EQ(items.size(), 3u);
    DragOnto(items[2]->gameObject(), Slot(panel, 0));
    Frames(3);
    EXPECT_EQ(SaveData::Data->PlayerDeck.front()->Attachments[0], "fixture_attachment_any");
    EXPECT_EQ(SaveData::Data->Attachments, (std::vector<std::string>{"fixture_attachment_any", "main_attachment_1"}))
        << "the old attachment is gone, the dragged entry left, the other equal one stays";
}

// A refused drop must change neither side: the inventory keeps its entry, slot 0 stays empty, and
// the player sees the localized message.
TEST_F(TechListsAndAttachments, AnAttachmentForOtherCardTypesStaysWithAMessage) {
    DeckOf({"main_card_missile_2"});
    SaveData::Data->Attachments = {"fixture_attachment_nowhere"};
    UIPanelAttachment* panel = OpenAttachments();
    auto items = Inventory(panel);
    ASSERT_EQ(items.size(), 1u);
    DragOnto(items[0]->gameObject(), Slot(panel, 0));
    Frames(3);
    EXPECT_EQ(SaveData::Data->Attachments, std::vector<std::string>{"fixture_attachment_nowhere"});
    EXPECT_TRUE(SaveData::Data->PlayerDeck.front()->Attachments[0].empty());
    EXPECT_NE(ui.FindByText(Text("Strategy|Invalid_Attachment_Type")), nullptr);
}

}  // namespace

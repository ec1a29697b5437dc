// The supply choice in battle: supplies taken one after the other give their bonuses, the list
// closes when only take-nothing is left or when that is taken, and its callback runs once; a
// supply that removes a card takes the picked card out of the deck and of the battle, and a card
// list closed without a pick leaves the supply untaken for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "campaign/MoneyManager.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/RewardsFixture.h"
#include "rewards/UIItemPanelSelectSupply.h"
#include "rewards/UIItemSupply.h"
#include "rewards/UIPanelSelectSupply.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"

namespace {

using rewards_test::RewardsFixture;

// Opens a supply list through UIManager, clicks entries by supply id and checks the money, deck,
// hand and bandwidth limit that result. Open ties the list to the human player and to a callback
// that raises a counter, so a test can tell a list still waiting for choices (0) from one that has
// finished (1). Take clicks the row that Entry finds. The effects of a click can need further
// frames, so the tests wait on the entry count or the counter before they go on.
class SupplyChoice : public RewardsFixture {
protected:
    // The new list is found as the last child of the panel's Content; with no children the result
    // is null. The callback captures the fixture, so it may only run while the test is alive.
    UIItemPanelSelectSupply* Open(const std::vector<std::string>& ids) {
        UIManager::Instance().PopPickUpSupply(ids, nullptr, nullptr, human, [this] { ++callbacks; });
        UIPanelSelectSupply* panel = UIPanelSelectSupply::Get();
        const int n = panel->Content->transform()->childCount();
        return n ? panel->Content->transform()->GetChild(n - 1)->gameObject()->GetComponent<UIItemPanelSelectSupply>() : nullptr;
    }
    // Returns the first row whose config line has the id, skipping children without the component
    // or a config line. With the same supply listed twice this is the first one still present, so
    // taking the same id again reaches the second copy.
    static UIItemSupply* Entry(UIItemPanelSelectSupply* list, const std::string& id) {
        for (int i = 0; i < list->Content->transform()->childCount(); ++i)
            if (auto* e = list->Content->transform()->GetChild(i)->gameObject()->GetComponent<UIItemSupply>();
                e && e->ConfigLine && e->ConfigLine->ID == id)
                return e;
        return nullptr;
    }
    // False means either that no such row exists or that the click failed, so one ASSERT_TRUE
    // covers both.
    bool Take(UIItemPanelSelectSupply* list, const std::string& id) {
        UIItemSupply* entry = Entry(list, id);
        if (!entry) return false;
        return ui.Click(entry->gameObject());
    }
    // A counter rather than a flag, so that a second call shows up as 2.
    int callbacks = 0;
};

TEST_F(SupplyChoice, OneSupplyClosesTheListWhenTakenAndPaysItsMoney) {
    // Starting from zero makes the final balance exactly what the supply paid.
    MoneyManager::Instance().SetMoney("main_money_1", 0);
    UIItemPanelSelectSupply* list = Open({"fixture_supply_money"});
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ui.WaitVisible("PanelSelectSupply/Content/ItemPanelSelectSupply"));
    // One supply id gives two rows: the supply itself and the take-nothing entry, main_supply_0.
    EXPECT_EQ(list->EntryCount(), 2);
    ASSERT_TRUE(Take(list, "fixture_supply_money"));
    EXPECT_TRUE(RunUntil([&] { return callbacks == 1; }, 100));
    EXPECT_EQ(MoneyManager::Instance().GetMoney("main_money_1"), 4);
    EXPECT_EQ(UIPanelSelectSupply::Get()->Content->transform()->childCount(), 0);
    // Extra frames give a repeated callback the chance to arrive before the count is read again.
    Frames(10);
    EXPECT_EQ(callbacks, 1);
}

// The same id may be listed twice and each copy pays: 4 + 4 = 8. The rows go from 4 to 3 to 2, and
// the third take closes the list, because only take-nothing would be left.
TEST_F(SupplyChoice, ThreeSuppliesCanAllBeTakenTheLimitBeforeTheCard) {
    MoneyManager::Instance().SetMoney("main_money_1", 0);
    // The run already has a limit and a deck, so the checks compare against these starting values
    // instead of fixed numbers.
    const int lasting = human->ExtraLongBandwidthLimit;
    const size_t deck = human->Deck().size();
    UIItemPanelSelectSupply* list = Open({"fixture_supply_money", "fixture_supply_limit_card", "fixture_supply_money"});
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ui.WaitVisible("PanelSelectSupply/Content/ItemPanelSelectSupply"));
    ASSERT_EQ(list->EntryCount(), 4);
    ASSERT_FALSE(Entry(list, "fixture_supply_limit_card")->RandomCardID.empty()) << "the card is drawn with the list";
    ASSERT_TRUE(Take(list, "fixture_supply_money"));
    ASSERT_TRUE(RunUntil([&] { return list->EntryCount() == 3; }, 50));
    ASSERT_TRUE(Take(list, "fixture_supply_limit_card"));
    // Read before the wait for the row to go, so the raised limit can't depend on the card having
    // arrived.
    EXPECT_EQ(human->ExtraLongBandwidthLimit, lasting + 1) << "the limit comes first";
    ASSERT_TRUE(RunUntil([&] { return list->EntryCount() == 2; }, 200)) << "the card flies into the hand";
    EXPECT_EQ(human->Deck().size(), deck + 1);
    // A money supply and take-nothing are still on offer, so the list must not have finished yet.
    EXPECT_EQ(callbacks, 0);
    ASSERT_TRUE(Take(list, "fixture_supply_money"));
    EXPECT_TRUE(RunUntil([&] { return callbacks == 1; }, 100));
    EXPECT_EQ(MoneyManager::Instance().GetMoney("main_money_1"), 8);
}

TEST_F(SupplyChoice, TakingNothingClosesAtOnceAndCallsBackOnce) {
    UIItemPanelSelectSupply* list = Open({"fixture_supply_money", "fixture_supply_scrap"});
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ui.WaitVisible("PanelSelectSupply/Content/ItemPanelSelectSupply"));
    ASSERT_TRUE(Take(list, "main_supply_0"));
    // No wait here, unlike after the other supplies: the callback has to have run by the time the
    // click returns, although two supplies are still untaken.
    EXPECT_EQ(callbacks, 1);
    Frames(10);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(ui.IsVisible("PanelSelectSupply/Content/ItemPanelSelectSupply"));
}

TEST_F(SupplyChoice, ARemovedCardLeavesTheDeckAndTheHand) {
    MoneyManager::Instance().SetMoney("main_money_1", 0);
    ASSERT_FALSE(human->Hand.empty());
    Card* inHand = human->Hand.front();
    // The record, not the Card object, identifies the card: the deck stores records, while the
    // hand and the card list show Card objects that point to them.
    const auto card = inHand->ThisOneCard;
    const size_t deck = human->Deck().size();
    UIItemPanelSelectSupply* list = Open({"fixture_supply_scrap", "fixture_supply_money"});
    ASSERT_TRUE(ui.WaitVisible("PanelSelectSupply/Content/ItemPanelSelectSupply"));
    ASSERT_TRUE(Take(list, "fixture_supply_scrap"));
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards"));
    Card* shown = nullptr;
    // The cards may appear some frames after the panel does, so the search is repeated until one
    // carries the same record as the hand card.
    ASSERT_TRUE(ui.WaitUntil([&] {
        for (Card* c : View("PanelShowCards")->gameObject()->GetComponentsInChildren<Card>(false))
            if (c->ThisOneCard == card) shown = c;
        return shown != nullptr;
    }, "the hand card in the deck list"));
    ASSERT_TRUE(ui.Click(shown->gameObject()));
    // Three rows at first, two supplies and take-nothing; the scrap supply only leaves once a card
    // has been picked.
    ASSERT_TRUE(RunUntil([&] { return list->EntryCount() == 2; }, 200));
    EXPECT_EQ(human->Deck().size(), deck - 1);
    // The size alone would also fit if another card had been removed; this looks for the very
    // record.
    EXPECT_EQ(std::count(human->Deck().begin(), human->Deck().end(), card), 0);
    // The hand may let go of the card later than the deck does, hence the wait. Empty places in
    // the hand are skipped.
    EXPECT_TRUE(RunUntil([&] {
        return std::none_of(human->Hand.begin(), human->Hand.end(), [&](Card* c) { return c && c->ThisOneCard == card; });
    }, 200)) << "exhausted from the hand";
    // All 6 come from the scrap supply, as the money supply is still untaken.
    EXPECT_EQ(MoneyManager::Instance().GetMoney("main_money_1"), 6);
}

TEST_F(SupplyChoice, AListClosedWithoutAPickLeavesTheSupplyUntakenAndALaterClickTakesNothing) {
    MoneyManager::Instance().SetMoney("main_money_1", 0);
    const size_t deck = human->Deck().size();
    UIItemPanelSelectSupply* list = Open({"fixture_supply_scrap", "fixture_supply_money"});
    ASSERT_TRUE(ui.WaitVisible("PanelSelectSupply/Content/ItemPanelSelectSupply"));
    ASSERT_TRUE(Take(list, "fixture_supply_scrap"));
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards"));
    // The list is now waiting for a pick; the flag must drop again when the card list closes, or a
    // later click on a card could still count as that pick.
    EXPECT_TRUE(list->IsReadyToRemoveCard);
    UIManager::Instance().HidePopCardsToShowPanel();
    ASSERT_TRUE(ui.WaitHidden("PanelShowCards"));
    EXPECT_FALSE(list->IsReadyToRemoveCard) << "the pending removal ended with the list";
    EXPECT_NE(Entry(list, "fixture_supply_scrap"), nullptr) << "the supply stays in its list";
    // A click in some other card list later on.
    UIManager::Instance().PopPlayerDechToShow(true, nullptr, nullptr, true);
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards"));
    Card* any = nullptr;
    ASSERT_TRUE(ui.WaitUntil([&] {
        // Keeps the first card found; which one it is doesn't matter, since none may be removed.
        for (Card* c : View("PanelShowCards")->gameObject()->GetComponentsInChildren<Card>(false)) any = any ? any : c;
        return any != nullptr;
    }, "a deck card"));
    ASSERT_TRUE(ui.Click(any->gameObject()));
    // Gives a wrong removal or payment time to happen before the unchanged values are checked.
    Frames(20);
    EXPECT_EQ(human->Deck().size(), deck);
    EXPECT_EQ(MoneyManager::Instance().GetMoney("main_money_1"), 0) << "no bonus without a pick";
    // Both supplies and take-nothing are still there.
    EXPECT_EQ(list->EntryCount(), 3);
}

}  // namespace

// The tech widgets: the stack label of the simple card, the hover box of the tech's card, the reward
// card's refresh, and the market offer's price, purchase and owned mask.
#include "MarketFixture.h"

#include <algorithm>

#include "core/Factory.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/UIPopDescBox.h"

namespace market_test {
namespace {

// Spawns single widgets outside their usual lists, except in the last test, which uses the offers
// of the open market.
class TechWidgets : public MarketFixture {
protected:
    template <class W>
    W* Spawn(const char* name) {
        // `Create` finds a widget by its name, so the templates are registered first. All three
        // are registered whichever one is asked for, and the result is null when nothing could be
        // created.
        ItemSimpleTech::RegisterTemplate();
        ItemRewardTech::RegisterTemplate();
        ItemTech::RegisterTemplate();
        auto* parent = UIManager::Instance().GetPanel("PanelBanner");
        platform::Transform* t = Factory::Instance().Create(name, parent->transform());
        if (!t) return nullptr;
        // Its own size at the middle of the screen, as a list's layout would place it.
        platform::RectTransform::Of(t->gameObject())->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        return t->gameObject()->GetComponent<W>();
    }
};

struct StackCase {
    int stack;
    bool shown;
    const char* text;
};

TEST_F(TechWidgets, TheStackLabelShowsOnlyAboveOne) {
    // Each case gets a new card, so the label of one case cannot leak into the next. For a stack
    // of 1 the label is both hidden and empty.
    for (const StackCase& c : {StackCase{3, true, "x3"}, StackCase{1, false, ""}, StackCase{2, true, "x2"}}) {
        auto* card = Spawn<ItemSimpleTech>("ItemSimpleTech");
        ASSERT_TRUE(card);
        card->Init("fixture_tech_1", c.stack);
        EXPECT_EQ(card->Stack->gameObject()->activeSelf(), c.shown) << c.stack;
        EXPECT_EQ(card->Stack->text(), c.text);
        EXPECT_EQ(card->Name->text(), T("Tech|main_tech_1_Name")) << "the row's translated name";
    }
}

TEST_F(TechWidgets, HoveringOpensTheTechsCardAndLeavingClosesIt) {
    auto* card = Spawn<ItemSimpleTech>("ItemSimpleTech");
    card->Init("fixture_tech_2", 1);
    // Leaving without having entered must be harmless, as a card may get this call with no box
    // open.
    card->OnPointerExit();  // no box open: nothing to do
    card->OnPointerEnter();
    EXPECT_EQ(card->DescBox, nullptr) << "a row without a card shows no box";
    // The same widget is given a new row, so the missing box of the first row must not stick.
    card->Init("fixture_tech_1", 1);
    Frames(1);
    // Here the pointer itself moves, so the hover has to reach the card through the UI and not by
    // a direct call.
    ASSERT_TRUE(ui.MoveTo(testing_support::UiDriver::PathOf(card->gameObject())));
    Frames(3);
    ASSERT_NE(card->DescBox, nullptr);
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(card->DescBox->gameObject()));
    const platform::Vector2 centre = ui.ScreenCenter(card->gameObject());
    // A point 400 away on both axes is meant to lie off the card, which has to clear `DescBox` as
    // well as close the box.
    ui.MoveTo(platform::Vector2{centre.x + 400, centre.y + 400});
    Frames(3);
    EXPECT_EQ(card->DescBox, nullptr);
    // Opened by a direct call this time, since the pointer is elsewhere. Hiding the card must then
    // close the box without any leave event from the pointer.
    card->OnPointerEnter();
    ASSERT_NE(card->DescBox, nullptr);
    card->gameObject()->SetActive(false);
    EXPECT_EQ(card->DescBox, nullptr) << "a hidden card closes its box";
}

TEST_F(TechWidgets, ARewardCardRefreshesOpaqueAndTakesItsTechOnce) {
    auto* card = Spawn<ItemRewardTech>("ItemRewardTech");
    ASSERT_TRUE(card);
    // Faded and disabled first, as a used card might be, so that `Init` has to restore both values
    // itself.
    card->CanvasGroup->SetAlpha(0.2f);
    card->Btn->SetInteractable(false);
    card->Init("fixture_tech_3");
    EXPECT_FLOAT_EQ(card->CanvasGroup->alpha(), 1.f);
    EXPECT_TRUE(card->Btn->interactable());
    card->OnClick();
    // The second click must not add the tech again: the count below has to be 1, not 2.
    card->OnClick();
    EXPECT_EQ(std::count(SaveData::Data->PlayerTeches.begin(), SaveData::Data->PlayerTeches.end(), "fixture_tech_3"), 1);
}

// Tries the offer one coin short, then with enough, then once more after buying. The price is
// drawn from 10 to 20, so all amounts are worked out from the one shown.
TEST_F(TechWidgets, AMarketOfferPaysExactlyItsShownPriceAndShowsItsOwnedMask) {
    Open();
    ItemTech* offer = TechOffers()[0];
    ASSERT_TRUE(offer->Owner);
    const std::vector<int> price = Amounts(offer->MoneyContent);
    ASSERT_EQ(price.size(), 1u);
    EXPECT_GE(price[0], 10);
    EXPECT_LE(price[0], 20);
    const std::string id = offer->Owner->ID;

    Money().SetMoney("main_money_1", price[0] - 1);
    ASSERT_TRUE(ui.Click(offer->gameObject()));
    EXPECT_TRUE(MessageShows(T("Strategy|Not_Enough_Resources")));
    EXPECT_EQ(Money().GetMoney("main_money_1"), price[0] - 1);
    EXPECT_FALSE(StrategyManager::Instance().PlayerOwnTech(id));
    // On this widget `IsHiden` speaks of the owned mask: true while the tech is not owned, false
    // once it is bought.
    EXPECT_TRUE(offer->IsHiden());

    Money().SetMoney("main_money_1", 50);
    ASSERT_TRUE(ui.Click(offer->gameObject()));
    // 50 covers the highest price of 20, and what is left shows that the amount paid is the one on
    // display.
    EXPECT_EQ(Money().GetMoney("main_money_1"), 50 - price[0]);
    EXPECT_TRUE(StrategyManager::Instance().PlayerOwnTech(id));
    EXPECT_FALSE(offer->IsHiden());
    EXPECT_FALSE(offer->Btn->interactable());
    EXPECT_EQ(Amounts(offer->MoneyContent), price) << "a bought offer keeps its price icons";
    // The click's result is ignored on purpose, since the button is disabled by now. Only the
    // unchanged balance counts.
    ui.Click(offer->gameObject());
    EXPECT_EQ(Money().GetMoney("main_money_1"), 50 - price[0]) << "a bought offer cannot be bought again";

    Close();
    Open();
    // The offers are fetched again after reopening. The first must show its mask from the
    // ownership kept in the run, and the second, never bought, must not.
    EXPECT_FALSE(TechOffers()[0]->IsHiden()) << "still owned after reopening";
    EXPECT_TRUE(TechOffers()[1]->IsHiden());
}

}  // namespace
}  // namespace market_test

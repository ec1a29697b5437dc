// The money widgets of the banner and the black market: the live counters count to the true
// amount, the strip holds one counter per shown currency, and an exchange pays the gain first.
#include <gtest/gtest.h>

#include "campaign/UIGlobalMoneyIcon.h"
#include "campaign/UIMoneyContent.h"
#include "campaign/UIMoneyExchange.h"
#include "core/Factory.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "starmap_ui/StarMapUiFixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/UIPanelBanner.h"
#include "ui/UIBtn.h"

namespace {

// Changes amounts through Money() and reads what the counters, the banner and an exchange offer
// show for them. The stored amount changes at once, while a counter's text runs towards it over
// 0.5 s, so tests read the text after a chosen number of 0.05 s frames. The save-loaded event sent
// in SetUp has to come before counters are looked up. MoneyExchange adds an offer and a log of
// money events on top of this.
class MoneyWidgets : public StarMapUiFixture {
protected:
    void SetUp() override {
        StarMapUiFixture::SetUp();
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Saves_SaveLoaded);
        Frames(1);
    }
    // Gives null for a currency without a counter, which the first test relies on; the others
    // assert the result before CountText dereferences it.
    static UIGlobalMoneyIcon* Counter(const std::string& id) {
        platform::Transform* t = UIGlobalMoneyIcon::GetGlobalMoneyIconTran(id);
        return t ? t->gameObject()->GetComponent<UIGlobalMoneyIcon>() : nullptr;
    }
    static std::string CountText(UIGlobalMoneyIcon* c) { return c->Count->text(); }
};

TEST_F(MoneyWidgets, TheBannerHoldsOneCounterPerCurrencyShownInTheInterface) {
    UIPanelBanner* banner = UIPanelBanner::Get();
    ASSERT_TRUE(banner && banner->MoneyContent);
    std::vector<std::string> ids;
    platform::Transform* content = banner->MoneyContent->Content->transform();
    // Inactive children are skipped, so the comparison covers just the counters on show, in their
    // order in the strip.
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* c = content->GetChild(i)->gameObject()->GetComponent<UIGlobalMoneyIcon>();
            c && c->gameObject()->activeSelf())
            ids.push_back(c->MoneyID());
    EXPECT_EQ(ids, (std::vector<std::string>{"main_money_1", "main_money_2", "main_money_3"}));
    EXPECT_EQ(Counter("main_money_5"), nullptr) << "a currency the interface does not show has no counter";
}

TEST_F(MoneyWidgets, TheBannerMakesTheCommanderPortraitThatAttachmentIconsFlyTo) {
    UIPanelBanner* banner = UIPanelBanner::Get();
    ASSERT_NE(banner, nullptr);
    platform::RectTransform* portrait = UIPanelBanner::Portrait.Get();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->transform()->parent(), banner->transform()) << "beside the bar, which hides in battle";
    EXPECT_TRUE(portrait->gameObject()->activeInHierarchy());
    auto* picture = portrait->gameObject()->GetComponent<platform::Image>();
    ASSERT_NE(picture, nullptr);
    // The object itself stays active, so it can still serve as a flight target while its image is
    // off.
    EXPECT_FALSE(picture->enabled()) << "a run without a chosen portrait shows none";
}

TEST_F(MoneyWidgets, ACounterChangedAgainMidCountEndsOnTheTrueAmountInItsNormalColour) {
    UIGlobalMoneyIcon* counter = Counter("main_money_1");
    ASSERT_TRUE(counter);
    // Taken before the first change, because the flash replaces the colour until the count ends.
    const platform::Color normal = counter->Count->color();
    Money().AddMoney("main_money_1", 10);
    // No frame has run since AddMoney, so the flash must begin within that call.
    EXPECT_NEAR(counter->Count->color().g, 0.902f, 0.01f) << "a gain flashes green";
    Frames(4);  // 0.2 of 0.5 s
    // The count runs from 0 to 10, so an even pace would read about 4 here. The wide bounds leave
    // the pace open and ask only that it is under way.
    const int midway = std::stoi(CountText(counter));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 10);
    // Interrupts the first count; the true amount is now 0 + 10 - 4 = 6.
    Money().AddMoney("main_money_1", -4);
    EXPECT_NEAR(counter->Count->color().r, 1.0f, 0.01f) << "a loss flashes red";
    Frames(1);
    // One frame into the run from 10 to 6, an even pace gives 9.6. A second count that went on
    // from the midway figure would fail the lower bound of 9.
    const int started = std::stoi(CountText(counter));
    EXPECT_LE(started, 10) << "the second count starts from the amount after the first";
    EXPECT_GE(started, 9);
    // Four frames into the second count, 0.2 of 0.5 s, an even pace gives 8.4, strictly between 10
    // and 6.
    Frames(3);
    const int falling = std::stoi(CountText(counter));
    EXPECT_LT(falling, 10);
    EXPECT_GT(falling, 6);
    // Brings the second count to 14 frames, 0.7 s, well past its end.
    Frames(10);
    EXPECT_EQ(CountText(counter), "6");
    EXPECT_EQ(counter->Count->color(), normal);
}

TEST_F(MoneyWidgets, SettingTheSameAmountStopsTheCountAtTheTrueAmount) {
    UIGlobalMoneyIcon* counter = Counter("main_money_2");
    ASSERT_TRUE(counter);
    const platform::Color normal = counter->Count->color();
    Money().AddMoney("main_money_2", 50);
    Frames(2);
    // The stored amount is already 50 while the text is still climbing after 0.1 s. Setting it to
    // itself changes no money, yet has to end the count and the flash without another frame.
    Money().SetMoney("main_money_2", Money().GetMoney("main_money_2"));
    EXPECT_EQ(CountText(counter), "50");
    EXPECT_EQ(counter->Count->color(), normal);
}

class MoneyExchange : public MoneyWidgets {
protected:
    // The price is in main_money_1 and the gain in main_money_3. Init must follow creation before
    // the offer is read or clicked.
    UIMoneyExchange* Offer(int price, int gain) {
        platform::Transform* t = Factory::Instance().Create("MoneyExchange", platform::Vector3::zero(),
                                                            platform::Quaternion::identity(),
                                                            UIPanelBanner::Get()->transform());
        auto* offer = t->gameObject()->GetComponent<UIMoneyExchange>();
        offer->Init(StringIntPair::From("main_money_1", price), StringIntPair::From("main_money_3", gain));
        return offer;
    }
    std::vector<std::string> events;
    // Called after the starting amount is set, so that change stays out of the log.
    void Listen() {
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyAdd, this, &MoneyExchange::OnAdd);
        bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyReduce, this, &MoneyExchange::OnReduce);
    }
    // Amounts are dropped; the log keeps only the kind of change and the currency, in the order
    // they arrive.
    void OnAdd(std::string id, int, int) { events.push_back("add " + id); }
    void OnReduce(std::string id, int, int) { events.push_back("reduce " + id); }
    void TearDown() override {
        auto& bus = GameEventDispatcher::Instance();
        // The dispatcher is shared and outlives the test object, so listeners bound to this must
        // go before it is destroyed.
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_MoneyAdd, this, &MoneyExchange::OnAdd);
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_MoneyReduce, this, &MoneyExchange::OnReduce);
        MoneyWidgets::TearDown();
    }
};

TEST_F(MoneyExchange, PaysTheGainBeforeThePriceAndAnExactPriceLeavesNothing) {
    // Exactly the price, the edge where a strict comparison would refuse the trade.
    Money().SetMoney("main_money_1", 30);
    UIMoneyExchange* offer = Offer(30, 2);
    auto* price = offer->MoneyContent->transform()->GetChild(0)->gameObject()->GetComponent<UIMoneyIcon>();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->Count->color(), platform::Color::white()) << "exactly the amount held is affordable";
    Listen();
    ASSERT_TRUE(ui.Click(offer->Container->gameObject()));
    EXPECT_EQ(events, (std::vector<std::string>{"add main_money_3", "reduce main_money_1"}));
    EXPECT_EQ(Money().GetMoney("main_money_1"), 0);
    EXPECT_EQ(Money().GetMoney("main_money_3"), 2);
    // After paying, 0 is held against a price of 30, and the icon has to recolour by itself
    // without a new Init.
    EXPECT_NEAR(price->Count->color().b, 0.016f, 0.01f) << "now unaffordable: yellow";
}

TEST_F(MoneyExchange, AnUnaffordableTradeChangesNothingButSaysSo) {
    // One short of the price, the nearest amount that must be refused.
    Money().SetMoney("main_money_1", 29);
    UIMoneyExchange* offer = Offer(30, 2);
    Listen();
    ASSERT_TRUE(ui.Click(offer->Container->gameObject()));
    // An empty log shows that neither half of the trade ran, not even a gain that was taken back
    // afterwards.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Money().GetMoney("main_money_1"), 29);
    EXPECT_TRUE(ui.WaitUntil([&] { return ui.FindByText(T("Strategy|Not_Enough_Resources")) != nullptr; }, "message", 10));
}

}  // namespace

// The two random slots of the black market: how a kind is drawn, the growing prices of the card
// actions, the other-profession card, exchanges by level, and what buying a slot does to both.
#include "MarketFixture.h"

#include <algorithm>
#include <set>

#include "cards/UIBtnCheckDeck.h"
#include "platform/views/UIViewButton.h"
#include "ui/UIBtn.h"

namespace market_test {
namespace {

// The position of a weight in `weights` is the kind it stands for: `DrawKind` takes the five in
// this order and returns an index into them, so `{0, 0, 0, 0, 7}` can only give kind 4.
struct KindCase {
    const char* name;
    int weights[5];
    int expected;  // -1: any kind whose weight is above 0
};

class SlotKinds : public ::testing::TestWithParam<KindCase> {};

// Repeating the draw 40 times guards against a lucky result. The check covers which kinds may come
// up, not how often: for `{0, 3, 3, 3, 0}` the kinds 1, 2 and 3 pass in any mix, while 0 or 4
// fails. With all weights at zero the answer must still be a usable kind, which is 0.
TEST_P(SlotKinds, FollowTheWeightsAndFallBackToTheCardOffer) {
    const KindCase& c = GetParam();
    for (int draw = 0; draw < 40; ++draw) {
        const int kind = UIRandomBuyArea::DrawKind(c.weights[0], c.weights[1], c.weights[2], c.weights[3], c.weights[4]);
        if (c.expected >= 0)
            EXPECT_EQ(kind, c.expected);
        else
            EXPECT_GT(c.weights[kind], 0) << "kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Market, SlotKinds,
                         ::testing::Values(KindCase{"AllZero", {0, 0, 0, 0, 0}, 0},
                                           KindCase{"OnlyCopy", {0, 0, 1, 0, 0}, 2},
                                           KindCase{"OnlyExchange", {0, 0, 0, 0, 7}, 4},
                                           KindCase{"ActionsOnly", {0, 3, 3, 3, 0}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// One price curve. The index into `expected` is the number of purchases already made, so its first
// entry is the untouched base price.
struct PriceCase {
    const char* name;
    int base;
    float factor;
    std::vector<int> expected;  // after 0, 1, 2 ... purchases
};

class ActionPrices : public ::testing::TestWithParam<PriceCase> {};

// Prices compound from the base and lose their fraction only at the end. For base 25 and factor
// 1.5, one purchase gives 37.5, shown as 37, and two give 25 * 2.25 = 56.25, shown as 56. Growing
// the already cut 37 would give 55.5 and end at 55, so the third value pins down the order of
// multiplying and cutting.
TEST_P(ActionPrices, GrowByTheFactorPerPurchase) {
    const PriceCase& c = GetParam();
    for (size_t n = 0; n < c.expected.size(); ++n) {
        // The base pair is built anew for each count, so no step can build on the price of the
        // step before.
        auto price = UIActionToCard::PriceAfter({StringIntPair::From("main_money_1", c.base)}, c.factor, static_cast<int>(n));
        ASSERT_EQ(price.size(), 1u);
        EXPECT_EQ(ValueOr(price[0]->Int), c.expected[n]) << "after " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Market, ActionPrices,
                         ::testing::Values(PriceCase{"Half", 25, 1.5f, {25, 37, 56}},
                                           PriceCase{"Double", 30, 2.f, {30, 60, 120}},
                                           PriceCase{"Flat", 40, 1.f, {40, 40, 40}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tests of both slots on the real panel. The helpers fix what the slots offer, find the widgets of
// an offer and carry out one purchase, so that a test can state the outcome in exact amounts.
class Slots : public MarketFixture {
protected:
    // Both slots show the action `kind` (1 exhaust, 2 copy, 3 morph) at base `base` and `factor`.
    void OpenWithActions(int kind, int base, float factor) {
        // The level's row has to be changed before `Open`, because the slots are filled from it
        // then. All three actions get the same cost and factor, so `kind` alone decides which one
        // is tested and the expected price does not depend on it.
        OnlyKind("fixture_market_1", kind);
        auto row = Level("fixture_market_1");
        row->ExhaustCardCost = row->CopyCardCost = row->MorphCardCost = Pairs({{"main_money_1", base}});
        row->ExhaustCardCostFactor = row->CopyCardCostFactor = row->MorphCardCostFactor = MyFloat::From(factor);
        Open();
        ASSERT_EQ(Kind(Panel()->Random1), kind);
        ASSERT_EQ(Kind(Panel()->Random2), kind);
    }
    // The offer is found through the slot's current kind, so this fits only slots that show one of
    // the actions 1 to 3. Call it again after a refresh rather than keeping the result.
    UIActionToCard* Action(UIRandomBuyArea* slot) { return Offer(slot, Kind(slot))->GetComponent<UIActionToCard>(); }
    platform::GameObject* ActionButton(UIRandomBuyArea* slot) { return Action(slot)->Container->gameObject(); }
    // The first card shown in the card panel.
    Card* FirstCardInPanel() {
        // Card widgets that carry no `ThisOneCard` are skipped, since the tests need the deck card
        // behind the widget. Null means that no filled card was found, so callers assert on the
        // result before using it.
        for (Card* card : UIPanelShowCards::Get()->gameObject()->GetComponentsInChildren<Card>(false))
            if (card && card->ThisOneCard) return card;
        return nullptr;
    }
    bool CardPanelShown() { return ui.WaitUntil([] { return UIPanelShowCards::Get()->IsShow(); }, "the card panel", 30); }
    // Clicks the slot's action and then the first card of the deck it opens.
    void BuyOnFirstCard(UIRandomBuyArea* slot, std::shared_ptr<OneCard>& picked) {
        // Reports through `picked` because fatal assertions need a function returning void. Such
        // an assertion leaves only this helper, so callers wrap the call in
        // `ASSERT_NO_FATAL_FAILURE` to end the test as well.
        ASSERT_TRUE(ui.Click(ActionButton(slot)));
        ASSERT_TRUE(CardPanelShown());
        Card* card = FirstCardInPanel();
        ASSERT_TRUE(card);
        // Taken before the click, while the widget still shows this card. The shared pointer also
        // keeps the card alive after it leaves the deck, so later comparisons by pointer cannot
        // match a new card at a reused address.
        picked = card->ThisOneCard;
        ASSERT_TRUE(ui.Click(card->gameObject()));
        Frames(3);
    }
};

// Three purchases cost 30, 60 and 120, 210 in all, so the 1000 set here never runs short and each
// refusal would be a real failure.
TEST_F(Slots, CopiesCostMoreWithEveryPurchaseAcrossBothSlots) {
    OpenWithActions(2, 30, 2.f);
    Money().SetMoney("main_money_1", 1000);
    EXPECT_EQ(Amounts(Action(Panel()->Random1)->MoneyContent), std::vector<int>{30});
    const size_t deck = SaveData::Data->PlayerDeck.size();
    for (int bought = 0; bought < 3; ++bought) {
        // Purchases alternate: first slot, second slot, first slot. The slot used next was locked
        // by the purchase before it, and the `Refresh` at the end of each round opens it again. A
        // price count kept per slot would show 30 again in the second round.
        UIRandomBuyArea* slot = bought % 2 == 0 ? Panel()->Random1 : Panel()->Random2;
        const int price = Amounts(Action(slot)->MoneyContent)[0];
        // The shift stands for the factor 2 chosen above: 30, 60, 120. It no longer fits if the
        // factor changes.
        EXPECT_EQ(price, 30 << bought) << "purchase " << bought;
        const int before = Money().GetMoney("main_money_1");
        ASSERT_TRUE(ui.Click(ActionButton(slot)));
        ASSERT_TRUE(CardPanelShown());
        Card* picked = FirstCardInPanel();
        ASSERT_TRUE(picked);
        // The ID is copied before the click. The copy is compared by ID and not by pointer, as it
        // is a card of its own beside the picked one.
        const std::string id = picked->ThisOneCard->ID;
        ASSERT_TRUE(ui.Click(picked->gameObject()));
        Frames(5);
        EXPECT_EQ(Money().GetMoney("main_money_1"), before - price);
        // `deck` is the size before the first purchase, hence the growing offset: one more card
        // after round 0, three more after round 2.
        ASSERT_EQ(SaveData::Data->PlayerDeck.size(), deck + bought + 1);
        EXPECT_EQ(SaveData::Data->PlayerDeck.back()->ID, id) << "the copy joins the deck";
        // The counters are indexed by kind minus one: copy is kind 2 and counts in entry 1, morph
        // is kind 3 and counts in entry 2.
        EXPECT_EQ(SaveData::Data->BuyCount[1], bought + 1);
        // A restock shows the next price; the count lives in the run, not in the stock.
        Panel()->Refresh();
        Frames(2);
    }
}

// Follows one purchase through three stages: the state right after it, the burning card, and real
// pointer presses on both masked slots. The single payment of 25 leaves 975, which has to hold to
// the end.
TEST_F(Slots, BuyingOneSlotTakesItLocksTheOtherAndMaskedSlotsSellNothing) {
    OpenWithActions(1, 25, 1.5f);
    Money().SetMoney("main_money_1", 1000);
    const size_t deck = SaveData::Data->PlayerDeck.size();
    std::shared_ptr<OneCard> instance;
    ASSERT_NO_FATAL_FAILURE(BuyOnFirstCard(Panel()->Random1, instance));
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck - 1) << "the exhaust removes the picked card";
    // Compares pointers, so another card with the same ID may stay in the deck without failing
    // this.
    EXPECT_EQ(std::count(SaveData::Data->PlayerDeck.begin(), SaveData::Data->PlayerDeck.end(), instance), 0);
    EXPECT_EQ(Money().GetMoney("main_money_1"), 975);
    EXPECT_TRUE(Panel()->Random1->GetIsSoldOut());
    // Sold out and locked are separate states: the bought slot is the sold one, and its neighbour
    // is only covered by its lock mask.
    EXPECT_TRUE(Panel()->Random2->LockMask->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->Random2->GetIsSoldOut());
    // The dissolving card stands at the deck button while it burns.
    bool burning = false;
    // Runs before the 40 frames below, while the effect still has its card. The match is on the
    // same card instance, and without a deck button `burning` stays false and the check below
    // fails.
    if (UIBtnCheckDeck* button = UIBtnCheckDeck::Instance.Get())
        for (Card* card : button->gameObject()->GetComponentsInChildren<Card>(true)) burning = burning || card->ThisOneCard == instance;
    EXPECT_TRUE(burning);
    Frames(40);

    for (UIRandomBuyArea* slot : {Panel()->Random1, Panel()->Random2}) {
        // The press is aimed at the middle of the action button by position, so it goes to
        // whatever lies on top there. That must be one of the masks, which is why the path of the
        // hit object is checked first.
        const platform::Vector2 at = ui.ScreenCenter(ActionButton(slot));
        platform::GameObject* hit = ui.ObjectAt(at);
        ASSERT_TRUE(hit);
        const std::string path = testing_support::UiDriver::PathOf(hit);
        EXPECT_TRUE(path.find("GetMask") != std::string::npos || path.find("LockMask") != std::string::npos) << path;
        ui.MoveTo(at);
        ui.Press();
        ui.Release();
        Frames(3);
        EXPECT_FALSE(UIPanelShowCards::Get()->IsVisible()) << "a masked slot opens nothing";
    }
    EXPECT_EQ(Money().GetMoney("main_money_1"), 975);
}

// Calls the click handlers directly, past the masks and the pointer, so the refusal has to come
// from the state of the slot itself.
TEST_F(Slots, ATakenOrLockedSlotTradesNothingEvenWhenItsHandlersAreReached) {
    OnlyKind("fixture_market_1", 4);
    Open();
    auto* taken = Offer(Panel()->Random1, 4)->GetComponent<UIMoneyExchange>();
    auto* locked = Offer(Panel()->Random2, 4)->GetComponent<UIMoneyExchange>();
    ASSERT_TRUE(taken->Cost && locked->Cost);
    // Both cost currencies are filled well up, so that a lack of money cannot be the reason why
    // the later clicks do nothing.
    for (auto* offer : {taken, locked}) Money().SetMoney(MyString::ToText(offer->Cost->Str), 10000);
    ASSERT_TRUE(ui.Click(taken->Container->gameObject()));
    // Confirms the starting point: the first slot is the bought one and the second is closed by
    // that purchase.
    ASSERT_TRUE(Panel()->Random1->GetIsSoldOut());
    ASSERT_FALSE(Panel()->Random2->IsOpenToBuy());
    // The balances are read after the first, valid trade, so that only a second trade could change
    // them.
    const int paid = Money().GetMoney(MyString::ToText(taken->Cost->Str));
    const int got = Money().GetMoney(taken->MoneyIcon->MoneyID());
    // A key press or a stale click reaching the handlers behind the masks.
    taken->OnClick();
    // Neither handler may trade: the first offer is already bought, the second belongs to the slot
    // its purchase closed.
    locked->OnClick();
    EXPECT_EQ(Money().GetMoney(MyString::ToText(taken->Cost->Str)), paid);
    EXPECT_EQ(Money().GetMoney(taken->MoneyIcon->MoneyID()), got);
    EXPECT_TRUE(Panel()->Random1->GetIsSoldOut()) << "the bought slot stays the taken one";
}

// Factor 1 keeps the price at 30 whatever the purchase count, so the one valid copy leaves 970.
// What follows tries two ways in: the click handler, and the card callback of an offer that is
// already armed.
TEST_F(Slots, AnActionOfATakenOrLockedSlotOpensNoDeckAndChangesNoCard) {
    OpenWithActions(2, 30, 1.f);
    Money().SetMoney("main_money_1", 1000);
    std::shared_ptr<OneCard> picked;
    ASSERT_NO_FATAL_FAILURE(BuyOnFirstCard(Panel()->Random1, picked));
    Frames(10);
    const size_t deck = SaveData::Data->PlayerDeck.size();
    const int money = Money().GetMoney("main_money_1");
    for (UIRandomBuyArea* slot : {Panel()->Random1, Panel()->Random2}) {
        Action(slot)->OnClick();
        Frames(3);
        EXPECT_FALSE(UIPanelShowCards::Get()->IsVisible()) << "a sold slot opens no deck";
    }
    // An offer armed before its slot closed acts on no card of the deck panel.
    UIManager::CardList cards = SaveData::Data->PlayerDeck;
    // Opens the card panel without going through an action, which gives the callback below a real
    // card to receive. The panel gets a pointer to `cards`, so that list has to outlive its use
    // here.
    UIManager::Instance().PopCardsToShow(&cards, true, nullptr, nullptr, true, "", "-", false, false);
    ASSERT_TRUE(CardPanelShown());
    // The flag is set by hand so that the callback cannot stop merely because the offer was never
    // armed. Only the closed slot is left as a reason to refuse.
    Action(Panel()->Random2)->IsReadyToAction = true;
    Card* card = FirstCardInPanel();
    ASSERT_TRUE(card);
    Action(Panel()->Random2)->OnClickCardInPopShow(card);
    Frames(3);
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck);
    EXPECT_EQ(Money().GetMoney("main_money_1"), money);
    // Still 1 from the valid purchase: a refused action must not raise the price of later ones
    // either.
    EXPECT_EQ(SaveData::Data->BuyCount[1], 1);
}

// Two ways an action comes to nothing: 19 is one short of the price of 20, and later, with enough
// money, the card panel is closed before a card is picked.
TEST_F(Slots, AnActionClickedWithoutMoneyOrWithItsPanelClosedDoesNothing) {
    OpenWithActions(3, 20, 1.5f);
    Money().SetMoney("main_money_1", 19);
    ASSERT_TRUE(ui.Click(ActionButton(Panel()->Random1)));
    EXPECT_TRUE(MessageShows(T("Strategy|Not_Enough_Resources")));
    EXPECT_FALSE(UIPanelShowCards::Get()->IsVisible());

    Money().SetMoney("main_money_1", 100);
    ASSERT_TRUE(ui.Click(ActionButton(Panel()->Random1)));
    ASSERT_TRUE(CardPanelShown());
    UIManager::Instance().HidePopCardsToShowPanel();
    Frames(10);
    // Clicking the action arms it for the next picked card. Closing the panel has to disarm it, or
    // a deck opened later for another purpose would morph the card clicked there.
    EXPECT_FALSE(Action(Panel()->Random1)->IsReadyToAction);
    const size_t deck = SaveData::Data->PlayerDeck.size();
    // The deck is opened here by `UIManager`, not by the action, so clicking a card in it must
    // cost nothing.
    UIManager::Instance().PopPlayerDechToShow(true, nullptr, nullptr, true);
    ASSERT_TRUE(CardPanelShown());
    Card* card = FirstCardInPanel();
    ASSERT_TRUE(card);
    ASSERT_TRUE(ui.Click(card->gameObject()));
    Frames(3);
    // A morph keeps the deck size, so the unspent money and the slot still being for sale are what
    // would give one away.
    EXPECT_EQ(Money().GetMoney("main_money_1"), 100);
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck);
    EXPECT_FALSE(Panel()->Random1->GetIsSoldOut());
}

// Buys from the second slot, so the locking is checked in the other direction than in the exhaust
// test.
TEST_F(Slots, AMorphReplacesThePickedCardWithAnObtainableOne) {
    OpenWithActions(3, 20, 1.5f);
    Money().SetMoney("main_money_1", 100);
    const size_t deck = SaveData::Data->PlayerDeck.size();
    std::shared_ptr<OneCard> instance;
    ASSERT_NO_FATAL_FAILURE(BuyOnFirstCard(Panel()->Random2, instance));
    // One card goes and one comes, so the size stays equal while the picked instance must be gone.
    ASSERT_EQ(SaveData::Data->PlayerDeck.size(), deck);
    EXPECT_EQ(std::count(SaveData::Data->PlayerDeck.begin(), SaveData::Data->PlayerDeck.end(), instance), 0);
    // The new card is read from the end of the deck, which relies on a morph appending its result
    // and not putting it in the old card's place.
    auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(SaveData::Data->PlayerDeck.back()->ID);
    EXPECT_FALSE(row->IsCannotGet());
    EXPECT_EQ(SaveData::Data->BuyCount[2], 1);
    EXPECT_TRUE(Panel()->Random2->GetIsSoldOut());
    EXPECT_TRUE(Panel()->Random1->LockMask->gameObject()->activeSelf());
}

TEST_F(Slots, TheOtherProfessionCardComesFromTheLevelsProfessionsAtTheFactoredPrice) {
    OnlyKind("fixture_market_1", 0);
    // With a single weighted rank the draw can only go to that rank, which makes the offered card
    // predictable.
    Level("fixture_market_1")->CardRankWeights = Pairs({{"main_cardrank_1", 1}});
    Open();
    auto* offer = Offer(Panel()->Random1, 0)->GetComponent<UIBuyRandomCard>();
    ASSERT_TRUE(offer->ConfigLine);
    EXPECT_EQ(offer->ConfigLine->ID, "main_card_jammer_1") << "fixture_prof_b's only first-rank card";
    // The card's price is its rank's range [20, 30] drawn anew, times the level's factor 2.
    const std::vector<int> shown = Amounts(offer->Container->MoneyContent);
    ASSERT_EQ(shown.size(), 1u);
    // The limits are the rank's range times the factor: 20 * 2 = 40 and 30 * 2 = 60. The draw is
    // random, so the amount shown is kept and compared with what is paid.
    EXPECT_GE(shown[0], 40);
    EXPECT_LE(shown[0], 60);
    // The price is shown by the container's icons, and the offer's own price row has to stay
    // hidden.
    EXPECT_FALSE(offer->MoneyContent->gameObject()->activeSelf());

    Money().SetMoney("main_money_1", 200);
    const size_t deck = SaveData::Data->PlayerDeck.size();
    // This card is bought by a double click, while the actions and exchanges in the other tests
    // take a single one. The 200 set above covers even the highest price of 60.
    ASSERT_TRUE(ui.DoubleClick(offer->Container->Card->gameObject()));
    Frames(3);
    EXPECT_EQ(Money().GetMoney("main_money_1"), 200 - shown[0]);
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck + 1);
    EXPECT_TRUE(Panel()->Random1->GetIsSoldOut());
    EXPECT_TRUE(Panel()->Random2->LockMask->gameObject()->activeSelf());

    // No card of the rank among the level's professions: the offer shows as taken.
    Level("fixture_market_1")->CardRankWeights = Pairs({{"main_cardrank_3", 1}});
    // The refresh draws the stock again from the changed row. With no matching card `ConfigLine`
    // is empty, so code using the offer has to allow for that.
    Panel()->Refresh();
    EXPECT_FALSE(offer->ConfigLine);
    EXPECT_TRUE(offer->Container->IsHiden());
}

// Builds the set of allowed costs from the table and checks that each draw falls inside it. It
// runs for the fixture level and for the first row of the table, where the set holds that row's
// exchanges alone.
TEST_F(Slots, ExchangesComeFromEveryLevelUpToTheCurrentOne) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigBlackMarket>();
    std::vector<std::string> order;
    // "Up to the current level" is meant in the order in which the table lists its rows, so that
    // order is recorded here.
    for (const auto& [id, row] : table->GetAllItems()) order.push_back(id);
    OnlyKind("fixture_market_1", 4);
    OnlyKind("fixture_market_2", 4);
    for (const std::string& level : {std::string("fixture_market_1"), order.front()}) {
        SaveData::Data->BlackMarketID = level;
        OnlyKind(level, 4);
        std::set<std::pair<std::string, int>> pool;
        for (const std::string& id : order) {
            auto row = table->GetItem(id);
            // Each row can add two exchanges, one per direction, known by the currency and amount
            // of their first entry. Lists with fewer than two entries add nothing.
            for (const auto* list : {&row->MoneyExchange, &row->MoneyExchangeInverse})
                if (list->size() >= 2) pool.insert({MyString::ToText((*list)[0]->Str), ValueOr((*list)[0]->Int)});
            // Leaves the loop after the row was added, so the current level's own exchanges count
            // too.
            if (id == level) break;
        }
        // The first level opens the panel. For the second it is already open, and a refresh makes
        // it draw for the new level.
        if (Panel()) Panel()->Refresh();
        else Open();
        for (int roll = 0; roll < 12; ++roll) {
            // The offer is looked up anew in each roll, because the refresh at the end of the roll
            // draws the slot again.
            auto* exchange = Offer(Panel()->Random1, 4)->GetComponent<UIMoneyExchange>();
            ASSERT_TRUE(exchange->Cost);
            EXPECT_TRUE(pool.count({MyString::ToText(exchange->Cost->Str), ValueOr(exchange->Cost->Int)}))
                << level << ": " << MyString::ToText(exchange->Cost->Str) << " " << ValueOr(exchange->Cost->Int);
            Panel()->Refresh();
        }
    }
}

TEST_F(Slots, BuyingAnExchangeTradesTheAmountsAndTakesTheSlot) {
    OnlyKind("fixture_market_1", 4);
    Open();
    auto* exchange = Offer(Panel()->Random2, 4)->GetComponent<UIMoneyExchange>();
    ASSERT_TRUE(exchange->Cost);
    // Currencies and amounts are noted before the click, so the checks do not depend on what the
    // bought offer shows afterwards.
    const std::string paid = MyString::ToText(exchange->Cost->Str), got = exchange->MoneyIcon->MoneyID();
    const int price = ValueOr(exchange->Cost->Int), gain = exchange->MoneyIcon->MoneyCount;
    // Exactly the price is enough to buy. Starting from `price` and 0, the trade must end at 0 and
    // `gain`, so both balances show the full amounts directly.
    Money().SetMoney(paid, price);
    Money().SetMoney(got, 0);
    ASSERT_TRUE(ui.Click(exchange->Container->gameObject()));
    EXPECT_EQ(Money().GetMoney(paid), 0);
    EXPECT_EQ(Money().GetMoney(got), gain);
    EXPECT_TRUE(Panel()->Random2->GetIsSoldOut());
    EXPECT_TRUE(Panel()->Random1->LockMask->gameObject()->activeSelf());
}

}  // namespace
}  // namespace market_test

// A run record whose market stock was mangled: what can be read back is restored, the rest is rolled
// anew with a warning each, and the record itself is left as it was until the next save writes it.
#include "MarketFixture.h"

#include <functional>

namespace market_test {
namespace {

// One way to spoil the saved stock, a piece of the single warning it must cause, and a check of
// what the reopened market shows.
struct MangledCase {
    const char* name;
    std::function<void(BlackMarketSet&)> mangle;
    const char* warning;  // part of the warning line
    // Written with "class" because the fixture is defined only further down and itself needs this
    // struct as its parameter type; the keyword declares it here.
    std::function<void(class MangledStock&)> check;
};

// Its members are public because the check functions in the table stand outside the class and
// compare the reopened market with them.
class MangledStock : public MarketFixture, public ::testing::WithParamInterface<MangledCase> {
public:
    // The stock as saved, before the case spoils it.
    BlackMarketSet saved;
    std::vector<std::string> cards;
};

TEST_P(MangledStock, RestoresWhatItCanRollsTheRestAndKeepsTheRecord) {
    const MangledCase& c = GetParam();
    // Leaves kind 4, the money exchange, as the only kind a random slot can roll, so a slot that
    // is rolled anew has a known result.
    OnlyKind("fixture_market_1", 4);
    Open();
    cards = CardIDs();
    BlackMarketSet mangled;
    // The callback gets the stock on its way into the save. It keeps one copy from before the
    // damage, to compare offers with, and one from after it, to compare the record with.
    ASSERT_NO_FATAL_FAILURE(SaveAndContinue([&](BlackMarketSet& data) {
        saved = data;
        c.mangle(data);
        mangled = data;
    }));
    ASSERT_TRUE(SaveData::Data->BlackMarketData);
    // Drops what the first opening and the reload may have logged, so the count below covers only
    // the restore.
    warnings.clear();
    Open();
    ASSERT_TRUE(Panel()->IsShow());
    EXPECT_TRUE(Warned(c.warning)) << "expected a warning with \"" << c.warning << "\"";
    // Each case spoils one thing, so a second warning would mean that an intact part was rejected
    // too.
    EXPECT_EQ(warnings.size(), 1u);
    c.check(*this);
    // The record read from the file is not rewritten by the restore.
    const BlackMarketSet& now = *SaveData::Data->BlackMarketData;
    // Compared with the mangled copy, not the good one: a restore that wrote its repairs back into
    // the record would fail here.
    EXPECT_EQ(now.CardsOnTable, mangled.CardsOnTable);
    EXPECT_EQ(now.RandomArea1Index, mangled.RandomArea1Index);
    EXPECT_EQ(now.TechesOnTable, mangled.TechesOnTable);
    for (UIRandomBuyArea* slot : {Panel()->Random1, Panel()->Random2}) EXPECT_GE(Kind(slot), 0) << "every slot shows an offer";
}

INSTANTIATE_TEST_SUITE_P(
    Market, MangledStock,
    ::testing::Values(
        MangledCase{"ShortCardList", [](BlackMarketSet& d) { d.CardsOnTable.resize(1); }, "1 card offers",
                    [](MangledStock& t) {
                        // One of three cards is left. The first comes back and the other two
                        // places stay empty; they are not filled with new cards.
                        const std::vector<std::string> ids = t.CardIDs();
                        EXPECT_EQ(ids[0], t.cards[0]);
                        EXPECT_EQ(ids[1], "");
                        EXPECT_EQ(ids[2], "");
                    }},
        MangledCase{"LongCardList",
                    [](BlackMarketSet& d) {
                        // Two cards on top of the three saved give the 5 named in the warning; the
                        // extra ones are dropped and the first three stay.
                        d.CardsOnTable.push_back("main_card_laser_1");
                        d.CardsOnTable.push_back("main_card_shield_1");
                    },
                    "5 card offers", [](MangledStock& t) { EXPECT_EQ(t.CardIDs(), t.cards); }},
        MangledCase{"UnknownCard", [](BlackMarketSet& d) { d.CardsOnTable[2] = "no_such_card"; }, "no_such_card",
                    [](MangledStock& t) {
                        // The unknown card empties only its own place.
                        EXPECT_EQ(t.CardIDs()[0], t.cards[0]);
                        EXPECT_EQ(t.CardIDs()[2], "");
                    }},
        MangledCase{"SlotIndexOutside", [](BlackMarketSet& d) { d.RandomArea1Index = 7; }, "random slot 1",
                    [](MangledStock& t) {
                        EXPECT_EQ(MarketFixture::Kind(t.Panel()->Random1), 4) << "rolled anew by the level's weights";
                        EXPECT_EQ(t.CardIDs(), t.cards);
                    }},
        MangledCase{"NegativeSlotIndex", [](BlackMarketSet& d) { d.RandomArea2Index = -3; }, "random slot 2",
                    [](MangledStock& t) { EXPECT_EQ(MarketFixture::Kind(t.Panel()->Random2), 4); }},
        MangledCase{"ExchangeWithoutPairs", [](BlackMarketSet& d) { d.RandomArea1Exchange = {}; }, "exchange of random slot 1",
                    [](MangledStock& t) {
                        auto* exchange = MarketFixture::Offer(t.Panel()->Random1, 4)->GetComponent<UIMoneyExchange>();
                        EXPECT_TRUE(exchange->Cost) << "a new exchange was rolled";
                        // Slot 2 was not touched, so its cost must equal the saved amount; this
                        // shows that only slot 1 was rolled again.
                        const auto& other = t.saved.RandomArea2Exchange;
                        auto* second = MarketFixture::Offer(t.Panel()->Random2, 4)->GetComponent<UIMoneyExchange>();
                        EXPECT_EQ(ValueOr(second->Cost->Int), ValueOr(other[0]->Int)) << "the other slot is restored";
                    }},
        MangledCase{"UnknownTech", [](BlackMarketSet& d) { d.TechesOnTable = {"no_such_tech", "fixture_tech_1"}; },
                    "no_such_tech",
                    [](MangledStock& t) { EXPECT_EQ(t.TechIDs(), std::vector<std::string>{"fixture_tech_1"}); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace market_test

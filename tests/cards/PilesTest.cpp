// A side's deck and piles: where added cards land, recycling, removal by a test, the hand and its
// limit, and the computer side's deck.
#include <gtest/gtest.h>

#include <set>

#include "campaign/StrategyManager.h"
#include "cards/CardFixture.h"
#include "cards/ECardInPosition.h"
#include "cards/UIItemIntention.h"
#include "cards/UIOpponentIntention.h"
#include "platform/engine/GameObject.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/cells/AddCardSetting.h"
#include "core/Util.h"
#include "platform/engine/Random.h"
#include "presentation/AudioManager.h"
#include "support/SoundRecord.h"

namespace cards_test {
namespace {

using Piles = CardFixture;

// Works on the lists of a human and an enemy side directly: Records builds cards from ids, a
// method moves them, and Ids reads the order back. In the draw and discard piles index 0 is the
// top. The human's deck lives in the save data while the enemy keeps its own in m_deck, so deck
// tests look in different places for the two sides. Tests that listen to the event bus remove
// their listener before they end, because it refers to their local variables. Where chance matters
// the random generator is seeded first, so a run can be repeated.
TEST_F(Piles, CardsAddedOnTopOneByOneEndInReverseOrderAndABlockKeepsItsOrder) {
    human->AddCardsToDrawPile(Records({"c_plain", "c_ship", "c_big"}), false, false);
    EXPECT_EQ(Ids(human->DrawPile), (std::vector<std::string>{"c_big", "c_ship", "c_plain"}));
    human->AddCardToDrawPileTopInstantly(Records({"c_tactic", "c_free"}));
    human->AddCardToDrawPileBottomInstantly(Records({"c_exhaust", "c_quiet"}));
    EXPECT_EQ(Ids(human->DrawPile), (std::vector<std::string>{"c_tactic", "c_free", "c_big", "c_ship", "c_plain",
                                                               "c_exhaust", "c_quiet"}));
}

TEST_F(Piles, ARandomInsertCanLandAnywhereFromTheTopToBelowTheBottom) {
    // With an empty pile there is only one place to insert, so the random path must cope with zero
    // cards.
    human->AddCardToDrawPile(OneCard::Create("c_ship", false), true, false);
    ASSERT_EQ(Ids(human->DrawPile), (std::vector<std::string>{"c_ship"}));
    // Three cards leave four gaps, indexes 0 to 3. Landing at 3 means below the old bottom card,
    // which a random range ending one too early would never reach.
    std::set<int> landed;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Fixed seeds make the set of landing places the same on every run, so this can't fail by
        // bad luck.
        platform::Random::InitState(seed);
        human->DrawPile = Records({"c_plain", "c_plain", "c_plain"});
        human->AddCardToDrawPileRandomPosInstantly(OneCard::Create("c_ship", false));
        for (int i = 0; i < 4; ++i)
            if (human->DrawPile[static_cast<size_t>(i)]->ID == "c_ship") landed.insert(i);
    }
    EXPECT_EQ(landed, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Piles, RemovingByATestExhaustsFromTheBottomUpAndKeepsTheRest) {
    human->DrawPile = Records({"c_ship", "c_plain", "c_big", "c_plain", "c_ship_big"});
    // These shared handles keep the two cards identifiable after they leave the pile. The test
    // compares handles and not ids, so a different card with an equal id would not match.
    auto top = human->DrawPile.front();
    auto bottom = human->DrawPile.back();
    human->RemoveCardsInDrawPileWithCheckFunc([&](const auto& card) { return card == top || card == bottom; });
    EXPECT_EQ(Ids(human->DrawPile), (std::vector<std::string>{"c_plain", "c_big", "c_plain"}));
    ASSERT_EQ(human->ExhaustPile.size(), 2u);
    // The bottom card is met first and so lies at index 0 of the exhaust pile, with the top card
    // after it. Walking from the end also means a removal doesn't shift the cards still to be
    // visited.
    EXPECT_EQ(human->ExhaustPile[0], bottom);
    EXPECT_EQ(human->ExhaustPile[1], top);
    EXPECT_TRUE(human->Hand.empty());

    human->DiscardPile = Records({"c_big", "c_plain", "c_big"});
    human->RemoveCardsInDiscardPileWithCheckFunc([](const auto& card) { return card->ID == "c_big"; });
    EXPECT_EQ(Ids(human->DiscardPile), (std::vector<std::string>{"c_plain"}));
    // The two c_big cards from the discard pile join the two already exhausted: 2 + 2 = 4.
    EXPECT_EQ(human->ExhaustPile.size(), 4u);
}

TEST_F(Piles, RecyclingPutsTheDiscardPileUnderTheDrawPileAndEmptiesIt) {
    human->DrawPile = Records({"c_ship"});
    human->DiscardPile = Records({"c_plain", "c_big", "c_tactic"});
    human->RecyclePile();
    ASSERT_EQ(human->DrawPile.size(), 4u);
    EXPECT_EQ(human->DrawPile.front()->ID, "c_ship");
    const auto ids = Ids(human->DrawPile);
    // Compared as a multiset because the order of the recycled cards beneath the old top card is
    // not promised, only which cards they are.
    std::multiset<std::string> under(std::next(ids.begin()), ids.end());
    EXPECT_EQ(under, (std::multiset<std::string>{"c_plain", "c_big", "c_tactic"}));
    EXPECT_TRUE(human->DiscardPile.empty());
    // Nothing to recycle leaves the draw pile as it is; the computer side recycles the same way.
    human->RecyclePile();
    EXPECT_EQ(human->DrawPile.size(), 4u);
    enemy->DiscardPile = Records({"c_plain"});
    enemy->RecyclePile();
    EXPECT_EQ(Ids(enemy->DrawPile), (std::vector<std::string>{"c_plain"}));
    EXPECT_TRUE(enemy->DiscardPile.empty());
}

// The listener records side, card and origin, so one call checks both the new order and what the
// event carries.
TEST_F(Piles, ADiscardGoesOnTopAndTellsWhereItCameFrom) {
    std::vector<std::tuple<Player*, OneCard*, ECardInPosition>> heard;
    auto& bus = GameEventDispatcher::Instance();
    auto listener = [&](Player* side, OneCard* card, ECardInPosition from) { heard.emplace_back(side, card, from); };
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerDiscardCard, this, listener);
    human->DiscardPile = Records({"c_plain"});
    auto card = OneCard::Create("c_ship", false);
    // The origin is whatever the caller passes in. This card was never in the hand, yet the event
    // reports Hand.
    human->AddCardToDiscardPileInstantly(card, ECardInPosition::Hand);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerDiscardCard, this, listener);
    EXPECT_EQ(Ids(human->DiscardPile), (std::vector<std::string>{"c_ship", "c_plain"}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_tuple(human.get(), card.get(), ECardInPosition::Hand));
    human->ClearDiscardPile();
    EXPECT_TRUE(human->DiscardPile.empty());
}

TEST_F(Piles, TheHumanDeckIsTheRunsAndKeepsItsLastCard) {
    int acquired = 0;
    auto& bus = GameEventDispatcher::Instance();
    auto listener = [&](OneCard*) { ++acquired; };
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerAcquireCard, this, listener);
    // One call has three effects here: two acquire events, both cards appended to the saved deck
    // in order, and both put on the draw pile one at a time, which reverses them there.
    human->AddCardsToDeck(Records({"c_plain", "c_ship"}), true, false, false);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerAcquireCard, this, listener);
    EXPECT_EQ(acquired, 2);
    EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), (std::vector<std::string>{"c_plain", "c_ship"}));
    EXPECT_EQ(Ids(human->DrawPile), (std::vector<std::string>{"c_ship", "c_plain"}));
    // The human's own m_deck stays empty, so code that reads it for this side would find no cards.
    EXPECT_TRUE(human->m_deck.empty());

    human->RemoveCardFromDeck(0);
    EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), (std::vector<std::string>{"c_ship"}));
    // With a single card left, removal by handle and removal by index are both ignored, so neither
    // path can empty the deck.
    human->RemoveCardFromDeck(SaveData::Data->PlayerDeck.front());
    human->RemoveCardFromDeck(0);
    EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), (std::vector<std::string>{"c_ship"})) << "the last card stays";

    // The enemy's card goes to its own m_deck and the saved deck keeps its one card.
    enemy->AddCardToDeck(OneCard::Create("c_big", false), false, false, false);
    EXPECT_EQ(Ids(enemy->m_deck), (std::vector<std::string>{"c_big"}));
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), 1u);
}

// The order of the whole deck is checked, not just its contents. Campaign cards close the list:
// c_tactic was registered with a count of 2 and ends it twice, while c_free with a count of 0 adds
// nothing there. The c_free at the front comes from another source.
TEST_F(Piles, AComputerDeckTakesBonusSetsFirstThenProfessionRowAndCampaignCards) {
    enemy->SetPrimaryProfession("prof_a");
    enemy->AddSubProfession("prof_b");
    auto& strategy = StrategyManager::Instance();
    strategy.AddCardsToOpponentDeck("c_tactic", 2);
    strategy.AddCardsToOpponentDeck("c_free", 0);
    strategy.AddBonusCardsKeysForOpponent({"bonus_x", "bonus_y", "bonus_x"});
    strategy.RemoveBonusCardsKeysForOpponent({"bonus_x"});
    enemy->OnCheckInInitOpponentDeck();
    // The strategy manager is a shared instance, so its lists are emptied before the checks.
    // Otherwise these cards would be added to enemy decks built by later tests.
    strategy.OpponentExtraCards.clear();
    strategy.OpponentBonusCardsKeys.clear();
    EXPECT_EQ(Ids(enemy->m_deck),
              (std::vector<std::string>{"c_free", "c_big", "c_ship_big", "c_exhaust", "c_plain", "c_ship", "c_tactic",
                                        "c_quiet", "c_tactic", "c_tactic"}));
    EXPECT_TRUE(enemy->DrawPile.empty()) << "the check-in builds the draw pile afterwards";
}

TEST_F(Piles, ACardNamingNoCardRowIsLeftOutWithOneErrorLineNamingIt) {
    enemy->SetPrimaryProfession("prof_typo");
    enemy->OnCheckInInitOpponentDeck();
    // The bad entry is skipped on its own: the profession's other cards still reach the deck.
    EXPECT_EQ(Ids(enemy->m_deck), (std::vector<std::string>{"c_plain", "c_quiet"}));
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("\"c_missing\""), std::string::npos) << errorLines[0];

    auto setting = std::make_shared<AddCardSetting>();
    setting->ID = MyString::From("c_typo");
    setting->Count = MyInt::From(2);
    int finished = 0;
    // The count is 2 but only one error line is added, so the row is looked up once and not per
    // copy. The callback still runs, which keeps a caller waiting for it from hanging.
    human->AddCardsToHand(setting, 1.0f, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(human->Hand.empty());
    ASSERT_EQ(errorLines.size(), 2u);
    EXPECT_NE(errorLines[1].find("\"c_typo\""), std::string::npos) << errorLines[1];
}

// With a limit of 1, the first card makes 1, which is not above it, and the event says false. The
// second makes 2 and it says true. Both cards still enter: the limit is reported here and not
// enforced.
TEST_F(Piles, ACardEnteringTheHandBelongsToTheSideAndTellsWhetherTheHandIsTooBig) {
    std::vector<bool> tooBig;
    auto& bus = GameEventDispatcher::Instance();
    auto listener = [&](Player*, bool above) { tooBig.push_back(above); };
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerHandIsMoreThanHandLimit, this, listener);
    human->ExtraHandLimit = 1;
    int finished = 0;
    // The callback belongs to the whole batch, so it runs once for two cards.
    human->AddCardsToHand(Records({"c_plain", "c_ship"}), [&] { ++finished; });
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerHandIsMoreThanHandLimit, this, listener);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tooBig, (std::vector<bool>{false, true}));
    ASSERT_EQ(Ids(human->Hand), (std::vector<std::string>{"c_plain", "c_ship"}));
    for (Card* card : human->Hand) {
        EXPECT_EQ(card->Owner, human.get());
        EXPECT_EQ(card->InPosition, ECardInPosition::Hand);
    }
    // The ship type switches the deck sound state when drawn.
    EXPECT_EQ(testing_support::LastState("deck"), "yes");

    int none = 0;
    // An empty list has no card whose arrival could trigger the callback, so it has to be called
    // straight away.
    human->AddCardsToHand(Player::OneCardList{}, [&] { ++none; });
    EXPECT_EQ(none, 1);
}

TEST_F(Piles, AnAddCardSettingAddsItsCountScaledByTheEfficiency) {
    auto setting = std::make_shared<AddCardSetting>();
    setting->ID = MyString::From("c_big");
    setting->Count = MyInt::From(3);
    setting->IsMultiEfficiency = MyBool::From(true);
    int finished = 0;
    human->AddCardsToHand(setting, 0.5f, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Ids(human->Hand), (std::vector<std::string>{"c_big"}));
    human->AddCardsToHand(setting, 0.2f, [&] { ++finished; });
    EXPECT_EQ(finished, 2) << "nothing to add still calls back";
    EXPECT_EQ(human->Hand.size(), 1u);
}

TEST_F(Piles, TheOpponentsHandCardsBecomeIntentionsUnlessTheRowSaysNot) {
    // The list is built before the first card enters a hand, so that the card can get its widget.
    UIOpponentIntention::Build(platform::GameObject::Create("Interface")->transform());
    auto& intentions = UIOpponentIntention::Instance();
    enemy->AddCardToHand(OneCard::Create("c_plain", false), nullptr);
    enemy->AddCardToHand(OneCard::Create("c_quiet", false), nullptr);
    human->AddCardToHand(OneCard::Create("c_plain", false), nullptr);
    EXPECT_EQ(enemy->Hand.size(), 2u);
    // Three cards were added but only one widget exists. c_quiet's row opts out, and the human
    // side's c_plain is not an opponent card.
    ASSERT_EQ(intentions.GetIntentionCount(), 1);
    EXPECT_EQ(intentions.GetIntentions()[0]->Owner.Get(), enemy->Hand[0]);
}

// One row gives the stored limit, the cards held and the two answers expected from the side.
struct LimitCase {
    const char* name;
    int extraHandLimit;
    int handCards;
    int limit;
    bool needDiscard;
};

class HandLimit : public CardFixture, public ::testing::WithParamInterface<LimitCase> {};

// The stored value may go negative, but the limit handed out stops at 0. A discard is needed only
// when the hand is strictly larger: 2 cards at limit 2 are fine, 3 are not, and 1 card is too many
// under -2.
TEST_P(HandLimit, IsNeverBelowZeroAndADiscardIsNeededAboveIt) {
    const LimitCase& c = GetParam();
    human->ExtraHandLimit = c.extraHandLimit;
    for (int i = 0; i < c.handCards; ++i) HandCard(*human, "c_plain");
    EXPECT_EQ(human->GetHandLimit(), c.limit);
    EXPECT_EQ(human->IsNeedDiscard(), c.needDiscard);
}

INSTANTIATE_TEST_SUITE_P(Cards, HandLimit,
                         ::testing::Values(LimitCase{"NegativeCountsAsZero", -2, 1, 0, true},
                                           LimitCase{"EmptyHandUnderANegativeLimit", -2, 0, 0, false},
                                           LimitCase{"AtTheLimit", 2, 2, 2, false},
                                           LimitCase{"AboveTheLimit", 2, 3, 2, true}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// The clamp applies on reading and not on storing: -2 + 3 = 1. Had the value been stored as 0, the
// result would be 3.
TEST_F(Piles, AddingToANegativeLimitCountsFromTheStoredValue) {
    human->ExtraHandLimit = -2;
    human->AddHandLimit(3);
    EXPECT_EQ(human->GetHandLimit(), 1);
}

TEST_F(Piles, HandCountsByRankTypeAndCost) {
    HandCard(*human, "c_plain");
    HandCard(*human, "c_ship");
    HandCard(*human, "c_big");
    HandCard(*human, "c_free");
    // An empty rank is no filter, so the four cards in the hand all count.
    EXPECT_EQ(human->GetHandCount(std::string()), 4);
    EXPECT_EQ(human->GetHandCount(std::string("main_cardrank_1")), 2);
    EXPECT_EQ(human->GetHandCountByType("main_cardtype_2"), 1);
    // The overload taking a number counts by cost, unlike the text one above, which counts by
    // rank.
    EXPECT_EQ(human->GetHandCount(2), 1);
    EXPECT_EQ(human->GetHandCount(0), 1) << "a rank without a cost counts as 0";
}

TEST_F(Piles, RemovingHandCardsByATestFinishesOnceOrAtOnceWhenNoneMatch) {
    HandCard(*human, "c_plain");
    HandCard(*human, "c_ship");
    int finished = 0;
    // Nothing matches, so no removal can finish later and the callback must run before the call
    // returns.
    human->RemoveCardsInHandWithCheckFunc([](Card*) { return false; }, [&] { ++finished; }, false);
    EXPECT_EQ(finished, 1);
    // Two cards match, yet the callback runs once for the batch and finished goes from 1 to 2.
    human->RemoveCardsInHandWithCheckFunc([](Card*) { return true; }, [&] { ++finished; }, false);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace cards_test

namespace cards_test {
namespace {

// The human side's check-in from the run deck: two basic ship cards, one other.
class CheckIn : public CardFixture {
protected:
    // The save data is filled only after the base setup, and before a test calls OnCheckIn, which
    // reads it.
    void SetUp() override {
        CardFixture::SetUp();
        SaveData::Data->ProfessionsList = {"prof_a"};
        SaveData::Data->PlayerDeck = Records({"c_plain", "c_ship", "c_big", "c_ship"});
    }
};

// Predicts the result instead of fixing it: the test shuffles a copy of the deck, finds the first
// c_ship, then seeds again so the check-in repeats the same shuffle. The prediction holds only
// while OnCheckIn draws no random number before it shuffles and uses the same shuffle.
TEST_F(CheckIn, TheFirstBasicShipCardAfterTheShuffleLiesOnTopOfTheDrawPile) {
    std::set<OneCard*> tops;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random::InitState(seed);
        // The copy holds the same card objects as the saved deck, so the expected top can be
        // compared by handle. That matters because the deck has two c_ship cards with the same id.
        auto shuffled = SaveData::Data->PlayerDeck;
        Util::Shuffle(shuffled);
        auto expectedTop = *std::find_if(shuffled.begin(), shuffled.end(), [](const auto& c) { return c->ID == "c_ship"; });
        platform::Random::InitState(seed);
        human->OnCheckIn();
        ASSERT_EQ(human->DrawPile.size(), 4u);
        EXPECT_EQ(human->DrawPile.front(), expectedTop);
        tops.insert(human->DrawPile.front().get());
        // The same side checks in twelve times, so a sum that grew with each check-in would fail
        // in the second round.
        EXPECT_EQ(human->GetHandLimit(), 5) << "the side row's 3 and the profession's 2";
    }
    EXPECT_EQ(tops.size(), 2u) << "either ship card can come first in the shuffle";
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), 4u) << "the deck itself stays";
}

}  // namespace
}  // namespace cards_test

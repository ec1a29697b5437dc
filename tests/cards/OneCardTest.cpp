// A card instance: its rank and slots, copies, and the questions its row and attachments answer
// together.
#include <gtest/gtest.h>

#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "cards/CardFixture.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/tables/CardTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Random.h"

namespace cards_test {
namespace {

using OneCardRecord = CardFixture;

// The number of slots is the rank's number plus the row's extra slots, and each free slot is an
// empty string. So the size of Attachments says how many slots there are, not how many are filled.
TEST_F(OneCardRecord, TakesItsRankFromTheRowAndOneFreeSlotPerRankAndExtraSlot) {
    // The second argument, false, asks for no free attachments. Without it the slots could be
    // filled at random and the exact comparisons would not hold.
    auto tactic = OneCard::Create("c_tactic", false);
    EXPECT_EQ(tactic->MyRankID, "main_cardrank_1");
    EXPECT_EQ(tactic->Attachments, (std::vector<std::string>{"", ""}));  // rank 0 + row 2
    EXPECT_EQ(OneCard::Create("c_big", false)->Attachments.size(), 2u);  // rank 2 + row 0
    auto plain = OneCard::Create("c_plain", false);
    EXPECT_TRUE(plain->Attachments.empty());
    EXPECT_FALSE(plain->IsHaveAtLeastOneAttachment());
    EXPECT_EQ(plain->HealthIfUnit, -1);
    EXPECT_FLOAT_EQ(plain->Efficiency, 1.0f);
    // An empty own rank falls back to the row's.
    plain->MyRankID.clear();
    // RankID() resolves the fallback on each question, so code that needs the rank should ask it
    // rather than read MyRankID, which may be empty.
    EXPECT_EQ(plain->RankID(), "main_cardrank_1");
    EXPECT_EQ(plain->TypeID(), "main_cardtype_1");
}

// Each field is set away from its starting value first, so that a field the copy fails to take
// over, or one it should not take over, shows up.
TEST_F(OneCardRecord, CloneKeepsTheEffectiveRankAndAttachmentsButNotTheEfficiency) {
    auto card = OneCard::Create("c_tactic", false);
    // With an empty own rank the copy must store the resolved one: its MyRankID reads
    // main_cardrank_1, not an empty string.
    card->MyRankID.clear();
    card->Attachments = {"a_on", ""};
    card->HealthIfUnit = 7;
    card->IsDeadLastTurnIfShip = true;
    card->Efficiency = 2.5f;
    auto copy = card->Clone();
    ASSERT_NE(copy, card);
    EXPECT_EQ(copy->ID, "c_tactic");
    EXPECT_EQ(copy->MyRankID, "main_cardrank_1");
    EXPECT_EQ(copy->Attachments, card->Attachments);
    EXPECT_EQ(copy->HealthIfUnit, 7);
    EXPECT_TRUE(copy->IsDeadLastTurnIfShip);
    // The 2.5 of the source is not carried over; a copy starts again at 1.
    EXPECT_FLOAT_EQ(copy->Efficiency, 1.0f);
    copy->SetAttachment("a_off", 1);
    EXPECT_EQ(card->GetAttachment(1), "") << "the copy's slots are its own";
}

TEST_F(OneCardRecord, SlotIndicesOutsideTheSlotsChangeNothing) {
    auto card = OneCard::Create("c_tactic", false);
    // The card has slots 0 and 1, so these are the nearest indices outside on both sides. Both
    // calls must ignore them without growing the list.
    for (int index : {-1, 2}) {
        card->SetAttachment("a_on", index);
        card->RemoveAttachment(index);
    }
    EXPECT_EQ(card->Attachments, (std::vector<std::string>{"", ""}));
    card->SetAttachment("a_on", 1);
    // Empty slots are left out here, so positions in this result are not slot indices: a_on comes
    // first although it sits in slot 1.
    EXPECT_EQ(card->GetAllAttachments(), (std::vector<std::string>{"a_on"}));
    EXPECT_TRUE(card->IsHaveAtLeastOneAttachment());
    card->RemoveAttachment(1);
    EXPECT_FALSE(card->IsHaveAtLeastOneAttachment());
}

// Slot contents and the offset expected for each keyword. The cases are filled by position, so the
// order of the four numbers matters.
struct OffsetCase {
    const char* name;
    std::vector<std::string> slots;
    int exhaust, nihility, sacrifice, annihilation;
};

class KeywordOffsets : public CardFixture, public ::testing::WithParamInterface<OffsetCase> {};

// An offset is a sum over the slots. Worked through the cases, a_on gives +1 exhaust and +1
// nihility, a_off gives -1 exhaust and -1 sacrifice; two a_on and one a_off therefore make 1, 2,
// -1 and 0.
TEST_P(KeywordOffsets, AddOnePerTrueAndTakeOnePerFalseOverride) {
    const OffsetCase& c = GetParam();
    auto card = OneCard::Create("c_big", false);
    // Assigned directly rather than through SetAttachment, so a case may list three attachments
    // although c_big starts with two slots.
    card->Attachments = c.slots;
    EXPECT_EQ(card->GetExhaustOffset(), c.exhaust);
    EXPECT_EQ(card->GetNihilityOffset(), c.nihility);
    EXPECT_EQ(card->GetSacrificeOffset(), c.sacrifice);
    EXPECT_EQ(card->GetAnnihilationOffset(), c.annihilation);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, KeywordOffsets,
    ::testing::Values(OffsetCase{"NoAttachment", {"", ""}, 0, 0, 0, 0},
                      OffsetCase{"TrueTrueFalse", {"a_on", "a_on", "a_off"}, 1, 2, -1, 0},
                      OffsetCase{"TrueAndFalseCancel", {"a_off", "a_on"}, 0, 1, -1, 0},
                      OffsetCase{"UnknownAttachmentAddsNothing", {"a_gone", ""}, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

// The attachments change after the card objects exist and the answers follow, so the keyword is
// worked out from the record when asked and not fixed at creation.
TEST_F(OneCardRecord, AFalseOverrideCancelsTheCardsOwnKeywordAndATrueOneGivesIt) {
    Card* own = CardManager::Instance().CreateCardInHandUI(human.get(), OneCard::Create("c_exhaust", false));
    EXPECT_TRUE(own->GetIsExhaust());
    own->ThisOneCard->Attachments = {"a_off"};
    EXPECT_FALSE(own->GetIsExhaust());
    Card* given = CardManager::Instance().CreateCardInHandUI(human.get(), OneCard::Create("c_plain", false));
    given->ThisOneCard->Attachments = {"a_on"};
    EXPECT_TRUE(given->GetIsExhaust());
}

// Both attachments carry a flip target, c_flip_low on a_on and c_flip_high on a_off. Swapping them
// shows that the slot decides and not the attachment. The row's target counts only while no slot
// offers one, and with neither the answer is an empty string.
TEST_F(OneCardRecord, TheHighestSlotsFlipTargetWinsOverTheRows) {
    auto card = OneCard::Create("c_tactic", false);
    EXPECT_EQ(card->GetOverrideFlipToCard(), "c_row_flip");
    card->Attachments = {"a_off", "a_on"};
    EXPECT_EQ(card->GetOverrideFlipToCard(), "c_flip_low");
    card->Attachments = {"a_on", "a_off"};
    EXPECT_EQ(card->GetOverrideFlipToCard(), "c_flip_high");
    EXPECT_EQ(OneCard::Create("c_plain", false)->GetOverrideFlipToCard(), "");
}

TEST_F(OneCardRecord, ListsJoinTheRowAndTheFilledSlotsInSlotOrder) {
    auto card = OneCard::Create("c_tactic", false);
    card->Attachments = {"a_on", "a_off"};
    std::vector<int> rounds;
    // The list holds wrapped integers, which are turned into plain ones to be compared by value.
    for (const auto& r : card->GetAutoDrawAtTurn()) rounds.push_back(MyInt::ToInt(r));
    EXPECT_EQ(rounds, (std::vector<int>{2, 5}));
    EXPECT_EQ(card->GetCardEffectsWhenCardIsDrawn(), (std::vector<std::string>{"e_row_drawn", "e_on_drawn"}));
    // Attachments have no discard or exhaust effects.
    EXPECT_EQ(card->GetCardEffectsWhenCardIsDiscardedManually(), (std::vector<std::string>{"e_row_discard"}));
    EXPECT_EQ(card->GetCardEffectsWhenCardIsExhausted(), (std::vector<std::string>{"e_row_exhaust"}));
    // What a created unit gets comes from the attachments alone.
    EXPECT_EQ(card->GetSFEWhenCreateUnit(), (std::vector<std::string>{"sel", "fil", "eff"}));
    auto buffs = card->GetAttachBuffsWhenCreateUnit();
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(MyString::ToText(buffs[0]->BuffID), "b_armour");

    // A card with no slots and nothing in its row must give empty lists, so callers can loop over
    // the result without a check.
    auto bare = OneCard::Create("c_plain", false);
    EXPECT_TRUE(bare->GetAutoDrawAtTurn().empty());
    EXPECT_TRUE(bare->GetCardEffectsWhenCardIsDrawn().empty());
    EXPECT_TRUE(bare->GetAttachBuffsWhenCreateUnit().empty());
    EXPECT_TRUE(bare->GetCardEffectsWhenCardIsInHandAndInTurnPhase().empty());
}

TEST_F(OneCardRecord, NoCardDrawsItselfInAMineKillerStage) {
    auto card = OneCard::Create("c_tactic", false);
    // a_on brings a draw round of its own, so the empty answer below covers rounds from
    // attachments as well as those from the row.
    card->Attachments = {"a_on", ""};
    auto& stage = StageManager::Instance();
    auto mine = std::make_shared<ItemConfigStage>();
    mine->PossibleInDepth = MyString::From("Mine");
    stage.ConfigLine = mine;
    stage.IsInStage = true;
    EXPECT_TRUE(card->GetAutoDrawAtTurn().empty());
    // The stage row is still set, so this shows that the row alone does not stop the draw: the
    // side must also be in the stage.
    stage.IsInStage = false;
    EXPECT_EQ(card->GetAutoDrawAtTurn().size(), 2u);
    // The stage manager is shared by all tests in the process; a row left behind would reach the
    // next ones.
    stage.ConfigLine = nullptr;
}

TEST_F(OneCardRecord, OffenceEnhancementsApplyInSlotOrderToACopy) {
    auto card = OneCard::Create("c_tactic", false);
    // Row: extra damage 1. "+2" then "*3" gives 9; "*3" then "+2" gives 5.
    card->Attachments = {"a_on", "a_off"};
    auto added = card->GetEnhanceOffenceProperties();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(MyInt::ToInt(added->ExtraDamage), 9);
    card->Attachments = {"a_off", "a_on"};
    // Each question starts again from the row's 1 and not from the 9 of the previous answer, or
    // this would be 29.
    EXPECT_EQ(MyInt::ToInt(card->GetEnhanceOffenceProperties()->ExtraDamage), 5);
    EXPECT_FLOAT_EQ(MyFloat::ToFloat(card->GetEnhanceOffenceProperties()->DamageMultiplier), 6.0f);
    // The row's own values are left alone.
    auto row = card->ConfigLine();
    // Three answers have been built by now. Had any of them worked on the row's own object, every
    // later card of this row would start from the changed number.
    EXPECT_EQ(MyInt::ToInt(row->OffenceProperties->ExtraDamage), 1);

    // A card object starts from the row's values too.
    Card* object = CardManager::Instance().CreateCardInHandUI(human.get(), card);
    // This form takes the card object to start from. The slots still hold a_off, then a_on, so the
    // result is again 1 * 3 + 2 = 5.
    auto ofObject = card->GetEnhanceOffenceProperties(*object);
    ASSERT_NE(ofObject, nullptr);
    EXPECT_EQ(MyInt::ToInt(ofObject->ExtraDamage), 5);
}

// Tests for the attachments a new card may get for free. The weights live in the shared strategy
// manager, so they are cleared after each test.
class FreeAttachments : public CardFixture {
protected:
    // Sets how many attachments a new card gets: each pair is a count, written as text, and its
    // weight in the draw.
    static void Weights(const std::vector<std::pair<std::string, int>>& pairs) {
        std::vector<std::shared_ptr<StringIntPair>> list;
        for (const auto& [count, weight] : pairs) {
            auto pair = std::make_shared<StringIntPair>();
            pair->Str = MyString::From(count);
            pair->Int = MyInt::From(weight);
            list.push_back(pair);
        }
        StrategyManager::Instance().SetFreeAttachmentsOnNewCard(std::move(list));
    }
    void TearDown() override {
        StrategyManager::Instance().FreeAttachmentsOnCard.clear();
        CardFixture::TearDown();
    }
};

TEST_F(FreeAttachments, FillAsManySlotsAsPickedWithObtainableAttachmentsOfTheHumanProfessions) {
    // With a single entry the draw always picks 5, more than the two slots of c_tactic, so the
    // slots have to cap the number.
    Weights({{"5", 1}});
    // Which attachment is picked depends on the random state. Fixed seeds vary the picks and still
    // make a failure repeatable.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        platform::Random::InitState(seed);
        auto card = OneCard::Create("c_tactic");
        ASSERT_EQ(card->Attachments.size(), 2u);
        // "a_plain" cannot be obtained.
        for (const auto& id : card->Attachments) EXPECT_TRUE(id == "a_on" || id == "a_off") << id;
    }
    // The form that asks for none, and a card type no attachment accepts, keep every slot free.
    EXPECT_FALSE(OneCard::Create("c_tactic", false)->IsHaveAtLeastOneAttachment());
    EXPECT_FALSE(OneCard::Create("c_ship_big")->IsHaveAtLeastOneAttachment());
}

TEST_F(FreeAttachments, AZeroCountOrNoHumanSideInstallsNothing) {
    Weights({{"0", 1}});
    EXPECT_FALSE(OneCard::Create("c_tactic")->IsHaveAtLeastOneAttachment());
    Weights({{"1", 1}});
    // The professions come from the human side. Without one in the list nothing may be installed,
    // even though the weights now ask for one attachment.
    PlayerManager::Instance().PlayerList = {enemy.get()};
    EXPECT_FALSE(OneCard::Create("c_tactic")->IsHaveAtLeastOneAttachment());
    PlayerManager::Instance().PlayerList = {human.get()};
    // The weights are unchanged and only the human side is back, so its absence was the reason for
    // the empty slots before. Now one of the two slots is filled.
    auto card = OneCard::Create("c_tactic");
    EXPECT_EQ(card->GetAllAttachments().size(), 1u);
    EXPECT_NE(card->Attachments[0], "") << "slots fill from index 0";
}

}  // namespace
}  // namespace cards_test

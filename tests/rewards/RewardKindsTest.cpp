// Every reward kind shown on the won battle's result panel: what it offers or writes, what it
// grants at once, and when it reports its widgets up (a text after 0.35 s, widgets after 0.314 s,
// cards after the reward card interval, a removal at once).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "campaign/ItemTechCards.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "data/EmojiText.h"
#include "data/MyFloat.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "frontend/UIPanelQuestion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "rewards/RewardsFixture.h"
#include "rewards/UIRewardChoiceWidgets.h"
#include "support/SoundRecord.h"
#include "units/Durable.h"

namespace {

using rewards_test::RewardsFixture;

// Plays fixture reward rows through the content of a result panel that is already open, and
// compares each with what it should show, grant and take in time. SetUp wins one battle whose
// steps are plain texts; Show then clears the panel's content, starts another row in it and times
// the ready callback. The table test runs its rows one after another on that one panel, so save
// data, money and hull carry over from row to row, and a row that depends on a starting value sets
// it in its arrange function. Rows that need a click to become ready, or fail at once, call Init
// themselves.
class RewardKinds;
// One line of the table in EachKindOffersOrGrantsAndGetsReadyOnTime. The class is declared ahead
// of this struct because both function signatures take it by reference.
struct KindCase {
    std::string row;
    // Seconds from Init to the ready call; negative: the card interval of the settings.
    float readyAfter;
    // Runs before the row is started, for values the reward adds to or filters by. May be null, in
    // which case the loop skips it.
    std::function<void(RewardKinds&, UIRewardContent&)> arrange;
    // Runs after the row got ready. The loop calls it without testing it, so each row has to
    // supply one: calling an empty std::function throws.
    std::function<void(RewardKinds&, UIRewardContent&)> check;
};

// Looks at the direct children of the container and not at deeper ones; each match adds its bool
// as 1.
int ChildrenWith(UIRewardContent& content, const std::function<bool(platform::GameObject*)>& is) {
    int n = 0;
    auto* container = content.Container->transform();
    for (int i = 0; i < container->childCount(); ++i) n += is(container->GetChild(i)->gameObject());
    return n;
}
// Counts children that carry T on their own object, so a T nested deeper inside a child does not
// count.
template <class T>
int CountOf(UIRewardContent& content) {
    return ChildrenWith(content, [](platform::GameObject* go) { return go->GetComponent<T>() != nullptr; });
}

// Keeps one won battle open for the whole test, so that rows can be swapped in its content without
// fighting again.
class RewardKinds : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so without this check
        // the battle would be won on a half-built world.
        if (HasFatalFailure()) return;
        // Three steps, although the tests replace the content of the first: the tech row moves the
        // panel on to index 1, which needs a step to go to. The wait lets the panel finish its own
        // first step before Show takes over the content.
        WinWithRewards({"fixture_reward_text", "fixture_reward_text", "fixture_reward_text"});
        ASSERT_TRUE(WaitStepReady());
    }
    // Shows the row in the panel's content and returns the seconds until it was ready.
    float Show(const std::string& row) {
        UIRewardContent& content = *Content();
        // The checks count children, so widgets of the row before must not be left in the
        // container.
        content.Clear();
        bool ready = false;
        // Taken before Init, because a row may call back from inside it; the difference is then 0.
        const double start = platform::Time::timeAsDouble();
        double at = -1;
        content.Init(ConfigReward::GetMappingItem(row), [&] {
            // Catches a second callback that arrives while Show is still waiting.
            EXPECT_FALSE(ready) << "ready twice";
            ready = true;
            at = platform::Time::timeAsDouble();
        });
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function returns a
        // float. The inner lambda gathers the logged errors only when the wait fails, because
        // gtest evaluates a streamed message only then.
        EXPECT_TRUE(RunUntil([&] { return ready; }, 100)) << row << " never got ready" << [&] {
            std::string said;
            for (const auto& line : lines)
                if (line.type == platform::LogType::Error || line.type == platform::LogType::Exception) said += "\n" + line.text;
            return said;
        }();
        // Subtracted as doubles and narrowed afterwards, so a long running clock costs no
        // precision. A row that never got ready keeps at = -1 and gives a negative time, which
        // fails the timing check too.
        return static_cast<float>(at - start);
    }
};

TEST_F(RewardKinds, EachKindOffersOrGrantsAndGetsReadyOnTime) {
    // Short frames make the timing sharp enough: the tolerance below is 0.025 s, while the text
    // and widget delays, 0.35 and 0.314, lie 0.036 apart, so one cannot pass for the other.
    SetDelta(0.01f);
    // Read from the settings rather than written down, so the card rows follow a change of the
    // interval.
    const float cards = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::BattleResultRewardAppearTimeInterval);
    const std::vector<KindCase> cases = {
        {"fixture_reward_certain_cards", -1, nullptr,
         [](RewardKinds&, UIRewardContent& c) {
             EXPECT_EQ(CountOf<Card>(c), 2);
             EXPECT_EQ(c.Container->transform()->GetChild(0)->gameObject()->GetComponent<Card>()->ThisOneCard->ID, "main_card_laser_1");
         }},
        {"fixture_reward_offered_cards", -1, nullptr, [](RewardKinds&, UIRewardContent& c) { EXPECT_EQ(CountOf<Card>(c), 3); }},
        {"fixture_reward_opponent_cards", -1, nullptr,
         [](RewardKinds& f, UIRewardContent& c) {
             // ASSERT inside these lambdas leaves only the lambda: the rest of this row's checks
             // is skipped and the loop goes on with the next row.
             ASSERT_EQ(CountOf<Card>(c), 2);
             // Offered from the opponent's sets, still the human side's cards.
             EXPECT_EQ(c.Container->transform()->GetChild(0)->gameObject()->GetComponent<Card>()->Owner, f.human);
         }},
        {"fixture_reward_remove_two", 0, nullptr,
         [](RewardKinds& f, UIRewardContent& c) {
             // Ready at once does not mean done: the removal is still open, with two entries in
             // the dictionary and two slots asking for a card.
             EXPECT_TRUE(c.IsWaitingCardRemove);
             EXPECT_EQ(c.RemoveCardDict.size(), 2u);
             EXPECT_EQ(ChildrenWith(c, [&](platform::GameObject* go) {
                           return f.Ui().Text(testing_support::UiDriver::PathOf(go)) == "Click to pick a card to remove";
                       }),
                       2);
         }},
        {"fixture_reward_repair", 0.35f, [](RewardKinds& f, UIRewardContent&) { f.human->Health->SetValue(50); },
         [](RewardKinds& f, UIRewardContent& c) {
             // Hull was set to 50, so the 7 of the text must show as 57.
             EXPECT_EQ(c.Detail->text(), "The mothership regains 7 hull.");
             EXPECT_EQ(f.human->Health->GetValue(), 57);
         }},
        {"fixture_reward_bandwidth_viruses", 0.35f, [](RewardKinds& f, UIRewardContent&) { f.human->ExtraLongBandwidthLimit = 0; },
         [](RewardKinds& f, UIRewardContent& c) {
             // The limit was set to 0, so the value below is the reward's own +2.
             EXPECT_EQ(c.Detail->text(), "Bandwidth limit +2, and 3 viruses join your deck");
             EXPECT_EQ(f.human->ExtraLongBandwidthLimit, 2);
         }},
        {"fixture_reward_bandwidth", 0.35f, nullptr,
         [](RewardKinds&, UIRewardContent& c) { EXPECT_EQ(c.Detail->text(), "Bandwidth limit +1"); }},
        {"fixture_reward_select", 0.314f, nullptr,
         [](RewardKinds& f, UIRewardContent& c) {
             // The choice is addressed by position: child 0 is the repair, child 1 the money. The
             // expected texts are built from the current hull and balance, so they hold whatever
             // the earlier rows left behind.
             ASSERT_EQ(CountOf<UIItemRewardSelect>(c), 2);
             auto* repair = c.Container->transform()->GetChild(0)->gameObject()->GetComponent<UIItemRewardSelect>();
             EXPECT_EQ(repair->Desc->text(), fmt::format("Restore the mothership. Hull now {}/{}.", f.human->Health->GetValue(),
                                                         f.human->Health->MaxValue()));
             auto* money = c.Container->transform()->GetChild(1)->gameObject()->GetComponent<UIItemRewardSelect>();
             // Asks only that the current balance appears somewhere in the description, not for
             // the exact wording.
             EXPECT_NE(money->Desc->text().find(fmt::format("{}", MoneyManager::Instance().GetMoney("main_money_1"))),
                       std::string::npos)
                 << money->Desc->text();
         }},
        {"fixture_reward_text", 0.35f, nullptr,
         [](RewardKinds&, UIRewardContent& c) { EXPECT_EQ(c.Detail->text(), "The wreckage holds nothing of use."); }},
        {"fixture_reward_money", 0.35f, [](RewardKinds&, UIRewardContent&) {
             // A known balance, so that the gain of 5 shows as 15, and an empty sound record, so
             // that the count in the check belongs to this reward alone.
             MoneyManager::Instance().SetMoney("main_money_1", 10);
             testing_support::ClearSoundRecords();
         },
         [](RewardKinds&, UIRewardContent& c) {
             EXPECT_EQ(MoneyManager::Instance().GetMoney("main_money_1"), 15);
             // rfind with position 0 can match only at the start, so this is a "starts with" test.
             const std::string text = c.Detail->text();
             // "Gained: 5<credits>, 2<parts>": two entries joined by the comma.
             EXPECT_EQ(text.rfind("Gained: 5", 0), 0u) << text;
             EXPECT_NE(text.find(", 2"), std::string::npos) << text;
             // Each currency's icon stands over a placeholder; no token is left for the player to read.
             EXPECT_EQ(text.find("[E:"), std::string::npos) << text;
             // The icons sit in a separate component on the label's object, in the order of the
             // text's entries.
             auto* emoji = c.Detail->gameObject()->GetComponent<EmojiText>();
             ASSERT_NE(emoji, nullptr);
             ASSERT_EQ(emoji->AllEmojiIcons.size(), 2u) << text;
             // File numbers do not follow currency ids: the first entry is the 5 that took
             // main_money_1 from 10 to 15, and its icon is money_2.png. Only the end of the path
             // is compared.
             EXPECT_TRUE(emoji->AllEmojiIcons[0].Icon.Get()->sprite().ends_with("ui/money_2.png"));
             EXPECT_TRUE(emoji->AllEmojiIcons[1].Icon.Get()->sprite().ends_with("ui/money_1.png"));
             // Two currencies are gained, yet the sound is posted once for the whole reward.
             EXPECT_EQ(testing_support::PostedCount("Play_Bonus_Money"), 1);
         }},
        {"fixture_reward_tech", 0.314f, nullptr,
         [](RewardKinds& f, UIRewardContent& c) {
             ASSERT_EQ(CountOf<ItemRewardTech>(c), 2);
             auto* tech = c.Container->transform()->GetChild(0)->gameObject()->GetComponent<ItemRewardTech>();
             // Copied before the click, so the check does not read it from a widget that is fading
             // out.
             const std::string id = tech->ConfigLine->ID;
             tech->OnClick();
             const auto& acquired = SaveData::Data->PlayerTeches;
             EXPECT_NE(std::find(acquired.begin(), acquired.end(), id), acquired.end());
             // The panel goes on to its next step once the taken tech has faded.
             EXPECT_TRUE(f.Wait([] { return Panel()->RewardIdx == 1 && !Panel()->ClickMask->activeSelf(); }, 300));
         }},
        {"fixture_reward_tech", 0.314f, [](RewardKinds&, UIRewardContent&) {
             // Gives the player each tech the config lists for them, which leaves none to offer.
             // The row then shows a text instead, but still gets ready after the widget delay of
             // 0.314 s.
             SaveData::Data->PlayerTeches.clear();
             for (const auto& tech : ConfigTech::GetTechesOfPlayer(true)) SaveData::Data->PlayerTeches.push_back(tech->ID);
         },
         [](RewardKinds&, UIRewardContent& c) {
             EXPECT_EQ(CountOf<ItemRewardTech>(c), 0);
             EXPECT_TRUE(c.Detail->gameObject()->activeSelf());
             EXPECT_EQ(c.Detail->text(), "Every tech is already yours.");
         }},
        {"fixture_reward_attachments", 0.314f, [](RewardKinds&, UIRewardContent&) {
             // The check compares the whole inventory, so it has to start empty.
             SaveData::Data->Attachments.clear();
             testing_support::ClearSoundRecords();
         },
         [](RewardKinds&, UIRewardContent& c) {
             EXPECT_EQ(CountOf<UIItemRewardAttachment>(c), 2);
             EXPECT_EQ(SaveData::Data->Attachments, (std::vector<std::string>{"main_attachment_1", "main_attachment_3"}));
             // Two attachments arrive but one sound is posted, the one for rank 3; the rank 1
             // sound stays silent.
             EXPECT_EQ(testing_support::PostedCount("Play_Rank3_Attachment_Acquired"), 1);
             EXPECT_EQ(testing_support::PostedCount("Play_Rank1_Attachment_Acquired"), 0);
         }},
        {"fixture_reward_certain_random", 0.314f,
         [](RewardKinds&, UIRewardContent&) { SaveData::Data->ProfessionsList = {"main_profession_1", "fixture_profession_typed"}; },
         [](RewardKinds& f, UIRewardContent& c) {
             // Two professions are owned here. The click below replaces the single offered widget
             // with cards, which is why the cards are waited for rather than counted at once.
             ASSERT_EQ(CountOf<UIItemCertainProfession>(c), 1) << "only a profession with a type is offered";
             c.Container->transform()->GetChild(0)->gameObject()->GetComponent<UIItemCertainProfession>()->OnClick();
             EXPECT_TRUE(f.Wait([&] { return CountOf<Card>(c) == 2; }, 100)) << "two cards of the picked profession";
         }},
        {"fixture_reward_owned_profession", 0, nullptr,
         [](RewardKinds&, UIRewardContent& c) { EXPECT_EQ(c.Container->transform()->childCount(), 0); }},
        {"fixture_reward_new_profession", 0.314f,
         [](RewardKinds&, UIRewardContent&) { SaveData::Data->ProfessionsList = {"main_profession_1"}; },
         [](RewardKinds& f, UIRewardContent& c) {
             ASSERT_EQ(CountOf<UIItemRewardProfessionContainer>(c), 1);
             c.Container->transform()->GetChild(0)->gameObject()->GetComponent<UIItemRewardProfessionContainer>()->OnClickBtn();
             // The pick does not take effect on the click itself; a question comes first, and Btn1
             // is the answer that accepts it.
             ASSERT_TRUE(f.Ui().WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1"));
             EXPECT_EQ(f.Ui().Text("PanelQuestion/Content/UIQuestion/Panel/Node/Desc"), "Take Fleet Commander as your new profession?");
             ASSERT_TRUE(f.Ui().Click("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1"));
             const auto& list = SaveData::Data->ProfessionsList;
             EXPECT_NE(std::find(list.begin(), list.end(), "fixture_profession_typed"), list.end());
             EXPECT_TRUE(f.Wait([&] { return CountOf<Card>(c) == 2; }, 100));
         }},
        {"fixture_reward_strangelet", 0.35f, [](RewardKinds&, UIRewardContent&) { UserData::Data->Strangelet = 1; },
         [](RewardKinds&, UIRewardContent& c) {
             // The profile held 1 strangelet, so 3 more make 4.
             EXPECT_EQ(c.Detail->text(), "Found 3 strangelets");
             EXPECT_EQ(UserData::Data->Strangelet, 4);
         }},
    };
    for (const KindCase& kind : cases) {
        // Names the row in each failure below, including those raised inside the lambdas.
        SCOPED_TRACE(kind.row);
        UIRewardContent& content = *Content();
        if (kind.arrange) kind.arrange(*this, content);
        const float took = Show(kind.row);
        // A negative value is a marker for the card interval; 0 is a real expectation and means
        // ready without delay.
        const float expected = kind.readyAfter < 0 ? cards : kind.readyAfter;
        // Not fatal, so one row that is late does not hide the results of the rows after it.
        EXPECT_NEAR(took, expected, 0.025f);
        Frames(2);
        kind.check(*this, content);
    }
}

// Kept out of the table because this row gets ready only after the player has picked a card, so it
// has no fixed delay to compare.
TEST_F(RewardKinds, ChoosingACardFromTheOpponentsDeckAddsItAndGetsReadyWhenTheListCloses) {
    SetDelta(0.01f);
    UIRewardContent& content = *Content();
    content.Clear();
    bool ready = false;
    // Taken before Init, so that a card added at any point of the reward shows in the difference.
    const size_t deck = SaveData::Data->PlayerDeck.size();
    content.Init(ConfigReward::GetMappingItem("fixture_reward_opponent_deck"), [&] { ready = true; });
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards"));
    const auto cards = content.GetCardsFromOpponentDeck();
    ASSERT_FALSE(cards.empty());
    Card* first = nullptr;
    ASSERT_TRUE(ui.WaitUntil([&] {
        // Keeps the first card found and ignores the others. The search repeats until it finds
        // one, as the list can be visible before its cards are there.
        for (Card* card : View("PanelShowCards")->gameObject()->GetComponentsInChildren<Card>(false)) first = first ? first : card;
        return first != nullptr;
    }, "a card of the opponent"));
    // Copied before the click, which closes the list that owns this card widget.
    const std::string id = first->ThisOneCard->ID;
    ASSERT_TRUE(ui.Click(first->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return ready; }, 200));
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck + 1);
    // The deck's new last entry is compared by id, not by object.
    EXPECT_EQ(SaveData::Data->PlayerDeck.back()->ID, id);
}

TEST_F(RewardKinds, ARewardTypeThatNamesNoKindSaysWhichRowAndIsReadyAtOnce) {
    UIRewardContent& content = *Content();
    content.Clear();
    bool ready = false;
    content.Init(ConfigReward::GetMappingItem("fixture_reward_bad_kind"), [&] { ready = true; });
    // No frame runs between Init and this line, so the callback must have come from inside Init. A
    // bad row thus cannot leave the panel waiting.
    EXPECT_TRUE(ready);
    EXPECT_TRUE(Logged(platform::LogType::Error, "ConfigReward row \"fixture_reward_bad_kind\": RewardType \"Treasure\" names no reward kind"));
}

// The place of a name in the array is the value its enumerator must have: "NewCard" is 0 and
// "AddStrangelet" is 13. A kind added or moved in the enum needs the same change here and in the
// loop's bound.
TEST(RewardKindNames, EveryKindParsesByItsNameAndNothingElseDoes) {
    const char* names[] = {"NewCard",        "RemoveCard",    "NewCardFromOpponentDeck",       "Repair",
                           "ExpandBandwidth", "SelectOneOfRewards", "ShowText",              "AddMoney",
                           "NewTech",        "RandomAttachments", "ChooseOneCardFromOpponentDeck", "CertainRandomCards",
                           "ChooseOneProfession", "AddStrangelet"};
    for (int i = 0; i < 14; ++i) {
        auto kind = ParseERewardType(names[i]);
        // Fatal, because the next check reads through the optional and must not do so when it is
        // empty.
        ASSERT_TRUE(kind) << names[i];
        EXPECT_EQ(static_cast<int>(*kind), i) << names[i];
    }
    // Parsing is case-sensitive, and an empty name is refused instead of falling back to the first
    // kind.
    EXPECT_FALSE(ParseERewardType("newcard"));
    EXPECT_FALSE(ParseERewardType(""));
}

}  // namespace

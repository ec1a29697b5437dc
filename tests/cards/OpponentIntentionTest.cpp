// The opponent's hand as the player sees it: one intention per card in priority order, the
// widgets without a card, the hover box, the pulse and the list's title.
#include <gtest/gtest.h>

#include "CardSideFixture.h"
#include "cards/UIItemIntention.h"
#include "cards/UIOpponentIntention.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"

namespace {

using Strings = std::vector<std::string>;
using testing_support::UiDriver;
// Feeds cards to a real opponent side and reads the results back from the intention list and the
// rendered UI. The fixture advances time by hand at 0.05 s a frame, so waits are counted in frames
// and a test must step at least one before it checks anything the list updates per frame. Draw
// puts a card in the side's hand and returns it, GetCardIntention finds the widget made for it,
// and Shown turns the list into ids that can be compared in order. Hover moves the pointer onto a
// widget's box to open its description.
constexpr const char* kList = "PanelPlayerOpponentHand/UIOpponentIntention";

class Intentions : public testing_support::CardSideFixture {
protected:
    std::string DataFolder() const override { return "intentions"; }
    void SetUp() override {
        CardSideFixture::SetUp();
        SetDelta(0.05f);
        // Registered before any card is drawn. The Deploy template takes the ship's name as {0}
        // and its bandwidth as {1}, which gives "Deploy Frigate (3)" in the hover cases.
        AddTexts("Card", {{"Strike_Desc", "Hits hard"}, {"Strike_Intent", "x2"}, {"Frigate_Name", "Frigate"}});
        AddTexts("Intent", {{"Deploy", "Deploy {0} ({1})"}});
        enemy = std::make_unique<Opponent>("side_opponent");
        enemy->PlayerOwnership = EPlayerOwnership::Opponent;
        enemy->ExtraHandLimit = 10;
        UIManager::Instance().SwitchPanels(0);  // the battle's layers
        ui.Frames(2);
    }
    // The side is destroyed before the base fixture takes down its own setup, the reverse of the
    // order in SetUp.
    void TearDown() override {
        enemy.reset();
        CardSideFixture::TearDown();
    }
    // Relies on the new card going to the end of the hand. Returns null only when the hand is
    // empty after the add, so callers that need the card check the widget they look up for it.
    Card* Draw(const std::string& id) {
        enemy->AddCardToHand(OneCard::Create(id, false), nullptr);
        return enemy->Hand.empty() ? nullptr : enemy->Hand.back();
    }
    static UIOpponentIntention& List() { return UIOpponentIntention::Instance(); }
    // Ids in display order. A widget without a card appears as its custom info in parentheses, so
    // it can't be mistaken for a card id.
    static Strings Shown() {
        Strings ids;
        for (UIItemIntention* item : List().GetIntentions())
            ids.push_back(item->Owner.Get() ? item->Owner.Get()->ThisOneCard->ID : "(" + item->CustomInfoIfOwnerIsNull + ")");
        return ids;
    }
    bool Hover(UIItemIntention* item) { return ui.MoveTo(UiDriver::PathOf(item->Box->gameObject())); }

    std::unique_ptr<Opponent> enemy;
};

// The four cards arrive with priorities 2, 1, 2 and none. The lower number goes first, so dash
// overtakes strike, while strike and strike_2 tie and keep the order they were drawn in.
TEST_F(Intentions, CardsOfPriorities2Then1Then2ShowAs1And2And2InArrivalOrder) {
    Draw("strike");
    Draw("dash");
    Draw("strike_2");
    Draw("hidden");
    EXPECT_EQ(Shown(), (Strings{"dash", "strike", "strike_2"})) << "a row asking for no intention gets none";
    // Hand[3] is the hidden card: it did enter the hand, and only its widget is absent.
    EXPECT_EQ(List().GetCardIntention(enemy->Hand[3]), nullptr);

    // An ownerless widget goes last whatever the priorities.
    List().AddIntention(nullptr, "", "resting");
    EXPECT_EQ(Shown(), (Strings{"dash", "strike", "strike_2", "(resting)"}));
    List().ClearAllNullIntention();
    EXPECT_EQ(Shown(), (Strings{"dash", "strike", "strike_2"}));

    // Taking out the first drawn card removes the middle widget and leaves the order of the other
    // two alone.
    List().RemoveIntention(enemy->Hand[0]);
    EXPECT_EQ(Shown(), (Strings{"dash", "strike_2"}));
}

TEST_F(Intentions, AWidgetShowsItsTypesColourAndTheCardsIntentionText) {
    UIItemIntention* plain = List().GetCardIntention(Draw("strike"));
    UIItemIntention* texted = List().GetCardIntention(Draw("strike_2"));
    ASSERT_TRUE(plain && texted);
    // As fractions this is 1, 77/255 (about 0.30) and 51/255 (0.2), fully opaque. Icon and box
    // must both carry it.
    const platform::Color red{1, 0x4D / 255.0f, 0x33 / 255.0f, 1};
    EXPECT_EQ(plain->Icon->color(), red);
    EXPECT_EQ(plain->Box->color(), red);
    // A card without an intention text has its text object switched off, not left on with an empty
    // string.
    EXPECT_FALSE(plain->Text->gameObject()->activeSelf());
    EXPECT_TRUE(ui.IsVisible(UiDriver::PathOf(texted->Text->gameObject())));
    EXPECT_EQ(texted->Text->text(), "x2");
    EXPECT_TRUE(plain->Symbols->activeSelf()) << "the type asks for the highlight";
}

// One row per hover outcome. A null card asks for an ownerless widget built from info, and a null
// box means that hovering must open nothing.
struct HoverCase {
    const char* name;
    const char* card;  // none: a widget without a card
    const char* info;
    const char* box;   // none: no box opens
};

class IntentionHover : public Intentions, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(IntentionHover, TellsWhatTheCardWillDo) {
    const HoverCase& c = GetParam();
    // Either branch leaves exactly one widget in the list, which is why index 0 below is the one
    // under test.
    if (c.card)
        Draw(c.card);
    else
        List().AddIntention(nullptr, "", c.info);
    UIItemIntention* item = List().GetIntentions().at(0);
    ui.Frames(10);  // slid in
    // The widget must have finished moving first, because the pointer goes to where its box is at
    // this moment.
    ASSERT_TRUE(Hover(item));
    ui.Frames(1);
    if (!c.box) {
        EXPECT_EQ(item->DescBox, nullptr);
        return;
    }
    ASSERT_NE(item->DescBox, nullptr);
    EXPECT_NE(ui.FindByText(c.box), nullptr);
    // Moves the pointer off the widget. One frame later the box must be gone and the widget's
    // pointer to it cleared, not left dangling.
    ui.MoveTo(platform::Vector2{5, 5});
    ui.Frames(1);
    EXPECT_EQ(item->DescBox, nullptr);
}

// The lambda turns the name field into the test's suffix, and GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Cards, IntentionHover,
    ::testing::Values(HoverCase{"CardDescription", "strike", "", "Hits hard"},
                      HoverCase{"ShipCardNamesItsBandwidth", "frigate", "", "Deploy Frigate (3)"},
                      HoverCase{"NoCardWithInfo", nullptr, "The enemy rests", "The enemy rests"},
                      HoverCase{"NoCardWithoutInfo", nullptr, "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Intentions, OnlyAnimatedTypesPulseOncePerPeriodTheFirstAfterOnePeriod) {
    Draw("strike");  // pulses every second
    Draw("dash");    // never
    // Counts only the active children of the container, so an icon that has been switched off but
    // still hangs there doesn't count as a pulse.
    auto pulses = [] {
        auto* container = List().IntentionIconContainer.Get();
        int n = 0;
        for (int i = 0; i < container->transform()->childCount(); ++i)
            n += container->transform()->GetChild(i)->gameObject()->activeSelf();
        return n;
    };
    ui.Frames(15);  // 0.75 s
    EXPECT_EQ(pulses(), 0);
    ui.Frames(10);  // 1.25 s: one pulse, fading over 0.3 s
    EXPECT_EQ(pulses(), 1);
    ui.Frames(6);
    EXPECT_EQ(pulses(), 0) << "a pulse leaves once faded";
    ui.Frames(14);  // 2.25 s
    EXPECT_EQ(pulses(), 1);
}

TEST_F(Intentions, TheTitleShowsWhileAWidgetDoesAndHidesTheFrameAfterTheLastLeaves) {
    const std::string title = std::string(kList) + "/IntentionTitleBG";
    ui.Frames(1);
    // The empty list is checked first, so the later hidden state is a return to this one.
    EXPECT_FALSE(ui.IsVisible(title));
    Card* card = Draw("dash");
    ui.Frames(1);
    EXPECT_TRUE(ui.IsVisible(title));
    List().RemoveIntention(card);
    ui.Frames(1);
    EXPECT_FALSE(ui.IsVisible(title));
}

TEST_F(Intentions, AMissingIconGivesOneErrorNamingItAndTheWidgetShowsWithoutIt) {
    // Drops lines logged during setup, so the count below covers only the two draws.
    errorLines.clear();
    UIItemIntention* item = List().GetCardIntention(Draw("lost_icon"));
    // The second card with the same absent icon must add a widget but no second error line: two
    // widgets, one line.
    Draw("lost_icon");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->Icon->hasSprite());
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("no_such_intention_icon"), std::string::npos) << errorLines[0];
    EXPECT_EQ(List().GetIntentionCount(), 2);
}

TEST_F(Intentions, TheGuideShowsOnItsEventAndTheEndTurnClickHidesIt) {
    const std::string guide = std::string(kList) + "/GuideIntention";
    auto& bus = GameEventDispatcher::Instance();
    bus.Dispatch(CommonValue::GameEvent_GamePlay_ShowGuideOfIntention, true);
    // No frame is stepped between dispatch and check, so the guide has to react inside the event
    // handler itself.
    EXPECT_TRUE(ui.IsVisible(guide));
    bus.Dispatch(CommonValue::GameEvent_UI_PlayerClickBtnEndTurn);
    EXPECT_FALSE(ui.IsVisible(guide));
}

TEST_F(Intentions, TheHighlightLeavesTheScreenDuringAMovieAndComesBackAfter) {
    UIItemIntention* item = List().GetCardIntention(Draw("strike"));
    ASSERT_NE(item, nullptr);
    // Lets the widget finish sliding in. A position taken earlier would still be changing and
    // could not be compared after the movie.
    ui.Frames(10);
    const platform::Vector3 at = item->Symbols->transform()->position();
    auto& bus = GameEventDispatcher::Instance();
    bus.Dispatch(CommonValue::GameEvent_UI_ShowMovieUI);
    // The highlight is moved away rather than deactivated, so its old position has to be
    // remembered for the return.
    EXPECT_EQ(item->Symbols->transform()->position(), CommonValue::OutOfWorldPos);
    bus.Dispatch(CommonValue::GameEvent_UI_HideMovieUI);
    EXPECT_EQ(item->Symbols->transform()->position(), at);
}

}  // namespace

// The card-cost panel as the player uses it: hand cards clicked into its containers, a container
// clicked to take its card back, the question once every picked card has arrived, and paying.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayCardFixture.h"
#include "cards/ECostCardMethod.h"
#include "cards/UIPanelCardCost.h"
#include "data/MyFloat.h"
#include "platform/tween/Tween.h"
#include "input/CancelKeyManager.h"
#include "input/InputManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIBtn.h"
#include "ui/UIPieces.h"

namespace {

using play_test::PlayCardFixture;
using Strings = std::vector<std::string>;
using testing_support::UiDriver;
constexpr float kFlight = 0.3f;  // seconds a picked card flies into the panel

// A human side whose payment can end some time after it started, as slow discards and exhausts do.
class PayingSide : public play_test::EventSide<testing_support::HumanSide> {
public:
    using EventSide::EventSide;
    // The time is read when a payment starts, so a test that wants a slow payment must set it
    // before it clicks "Sure". Zero adds no wait of its own.
    float PayTime = 0;
    void FinishCardCost(std::vector<Card*> cards, ECostCardMethod method, std::function<void()> finish) override {
        // The time is copied into a local so that the lambda holds the value and not the side. A
        // later change of PayTime does not touch a payment already under way.
        const float time = PayTime;
        EventSide::FinishCardCost(std::move(cards), method, [time, finish] {
            // The wait begins only after the base class reports its own payment done. The panel's
            // callback therefore arrives PayTime seconds after the cards have been moved.
            platform::Tween::DelayedCall(time, finish);
        });
    }
};

class CostPanel : public PlayCardFixture {
protected:
    void SetUp() override {
        PlayCardFixture::SetUp();
        // The fixture's plain human side is replaced by this one. `human` owns it after the reset,
        // and `payer` is the same object under its own type, kept only to reach PayTime.
        payer = new PayingSide("side_human");
        payer->PlayerOwnership = EPlayerOwnership::Player;
        payer->ExtraHandLimit = 10;
        human.reset(payer);
        // Both lists hold raw pointers, so they are filled again after the reset. Otherwise they
        // could still point at the side that was just destroyed.
        PlayerManager::Instance().PlayerList = {human.get(), opponent.get(), neutral.get()};
        round.ParticipantList = {human.get(), opponent.get()};
        human->ChangePlayerState("state_selecting");
        // The cancel key (the right button) is read once per frame.
        hooks[0] = platform::Engine::Get().AddFrameHook(platform::FramePhase::BeforeUpdate,
                                                        [] { InputManager::Instance().Update(); });
        // The cancel manager runs at the end of the frame, after the first hook has read the
        // buttons at its start. Press and reaction thus fall within one frame.
        hooks[1] = platform::Engine::Get().AddFrameHook(platform::FramePhase::AfterLateUpdate,
                                                        [] { CancelKeyManager::Instance().LateUpdate(); });
        AddTexts("Menu", {{"Sure", "Sure"}, {"Cancel", "Cancel"}});
        AddTexts("Card", {{"Discard_X_Cards", "Discard {0} cards"},
                          {"Exhaust_X_Cards", "Exhaust {0} cards"},
                          {"Select_X_Cards", "Choose {0} cards"}, {"Confirm_Chosen_Cards", "Take these cards?"}});
        // A known flight time lets Fly() work out how many frames to run, and lets the tests look
        // at the panel while a card is still on its way.
        ConfigGlobalSetting::GetConfig()->HandMoveToPanelCardCostDuration = MyFloat::From(kFlight);
        // The hand laid out left to right along the bottom.
        auto* row = UIPieces::Child(platform::MasterCanvas::Get()->transform(), "Hand", {900, 270});
        row->SetAnchoredPosition({0, -400});
        for (const char* id : {"c_a", "c_b", "c_c", "c_d"}) {
            Card* card = GiveCard(*human, id);
            // Pick() finds a card by its object name, so the name has to equal the card id.
            card->gameObject()->SetName(id);
            card->transform()->SetParent(row->transform(), false);
            // The new card is already in the hand here, so the size runs from 1 to 4 and x becomes
            // -330, -110, 110 and 330. That is four places 220 apart, centred on the row, and each
            // card can be clicked on its own.
            platform::RectTransform::GetOrAdd(card->gameObject())
                ->SetAnchoredPosition({-330.0f + 220.0f * static_cast<float>(human->Hand.size() - 1), 0});
        }
        UIManager::Instance().SwitchPanels(0);  // the battle's layers
        UIManager::Instance().ShowPanel("PanelPlayerHand", false);
        ui.Frames(2);
        panel = UIPanelCardCost::Get();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        // The hooks belong to the engine and not to the fixture, so they are taken out by id. Left
        // in place, they would go on running in the tests that follow.
        for (int id : hooks) platform::Engine::Get().RemoveFrameHook(id);
        PlayCardFixture::TearDown();
    }

    // A three-card cost of the given method opened by the side's procedure.
    void StartCost(const std::string& method, bool canCancel = true) {
        // The count is fixed at three while the hand holds four cards, so one card is left over
        // for a fourth pick.
        ASSERT_TRUE(human->StartCardCost(nullptr, 3, method, canCancel,
                                         [this](Player* side, std::vector<Card*> cards, ECostCardMethod m) {
                                             // The callback only records what it was given. An
                                             // empty `paid` means it has not come yet, which is
                                             // what the tests wait on. The ids are copied at once,
                                             // so the later checks need no card objects.
                                             paidBy = side;
                                             paid = Ids(cards);
                                             paidMethod = m;
                                         }));
        ASSERT_TRUE(ui.WaitVisible("PanelCardCost/Content"));
    }
    bool Pick(const std::string& id) { return ui.Click(id + "/BG/RaycastTargetImage"); }
    bool Asked() { return ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node"); }
    std::vector<platform::GameObject*> Containers() { return ui.FindAll("PanelCardCost/Content/CardContainer"); }
    // Gives one entry per container in container order, with an empty string for a free one. With
    // the third card sent back, the result is {"c_a", "c_b", ""}.
    Strings Held() const {
        Strings ids;
        for (const auto& held : panel->CardContainedList)
            ids.push_back(held.Get() ? held.Get()->ThisOneCard->ID : "");
        return ids;
    }
    // The condition never holds, so the run lasts for the full frame count: one flight's worth of
    // frames, rounded down by the cast, plus two to cover the rounding and the landing.
    void Fly() { RunNoting([] { return false; }, static_cast<int>(kFlight / kDelta) + 2); }

    PayingSide* payer = nullptr;
    int hooks[2] = {0, 0};
    UIPanelCardCost* panel = nullptr;
    Player* paidBy = nullptr;
    Strings paid;
    // It starts at a method that no test expects here. The checks for ExhaustHand and CheckDiscard
    // can therefore pass only if the callback has set it.
    ECostCardMethod paidMethod = ECostCardMethod::DiscardHand;
};

// The method string also becomes the suffix of the test's name, so it must be unique among the
// cases and hold only characters that GoogleTest allows there.
struct TitleCase {
    const char* method;
    const char* title;
};

class CostPanelTitle : public CostPanel, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(CostPanelTitle, ShowsOneContainerPerCardAndTheMethodsInstruction) {
    StartCost(GetParam().method);
    EXPECT_EQ(ui.Text("PanelCardCost/Title"), GetParam().title);
    EXPECT_EQ(Containers().size(), 3u);
}

// Both discard methods share one text and exhausting has its own, while RedrawHandRandomly gets
// the general "Choose" wording. The {0} in each text is filled with the count, 3.
INSTANTIATE_TEST_SUITE_P(Cards, CostPanelTitle,
                         ::testing::Values(TitleCase{"DiscardHand", "Discard 3 cards"},
                                           TitleCase{"CheckDiscard", "Discard 3 cards"},
                                           TitleCase{"ExhaustHand", "Exhaust 3 cards"},
                                           TitleCase{"RedrawHandRandomly", "Choose 3 cards"}),
                         [](const auto& info) { return std::string(info.param.method); });

TEST_F(CostPanel, ANonPositiveCountLeavesThePanelAsItWas) {
    StartCost("ExhaustHand");
    // The call differs from the open cost in its method, its cancel flag and its callback as well.
    // If 0 or -2 were accepted, the title would no longer read "Exhaust 3 cards".
    for (int count : {0, -2}) panel->SetCardCost(count, human.get(), "DiscardHand", false, nullptr);
    EXPECT_EQ(Containers().size(), 3u);
    EXPECT_EQ(ui.Text("PanelCardCost/Title"), "Exhaust 3 cards");
}

TEST_F(CostPanel, TheQuestionOpensWhenTheThirdCardArrivesNotWhenItIsClicked) {
    StartCost("ExhaustHand");
    for (const char* id : {"c_a", "c_b", "c_c"}) ASSERT_TRUE(Pick(id));
    // A container counts as taken from the click on, while the card is still flying. Only the
    // question waits for the landing.
    EXPECT_EQ(Held(), (Strings{"c_a", "c_b", "c_c"}));
    EXPECT_FALSE(Asked()) << "the third card is still on its way";
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Desc"), "Take these cards?");
    // Picked cards stay in the hand until they are paid, so index 3 is still c_d. The pick is made
    // by a direct call because a click could not get past the question.
    human->CostThisCard(human->Hand[3]);  // the question covers the hand
    EXPECT_EQ(Held(), (Strings{"c_a", "c_b", "c_c"})) << "a pick with every container filled does nothing";
    // The refused card must not stay locked as if it had been picked.
    EXPECT_TRUE(human->Hand[3]->IsInteractable);
}

TEST_F(CostPanel, CancelInTheQuestionReturnsOnlyTheLastCardAndTheNextPickAsksAgain) {
    StartCost("ExhaustHand");
    for (const char* id : {"c_a", "c_b", "c_c"}) ASSERT_TRUE(Pick(id));
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    ASSERT_TRUE(ui.ClickText("Cancel"));
    // The container is free as soon as "Cancel" is clicked, before the card has flown back.
    EXPECT_EQ(Held(), (Strings{"c_a", "c_b", ""}));
    // The hand kept its order while the cards were picked, so index 2 is c_c, the last one
    // clicked.
    Card* returned = human->Hand[2];
    EXPECT_TRUE(ui.WaitUntil([returned] { return returned->IsInteractable; }, "the returned card at rest in the hand"))
        << "the returned card can be picked again";
    // The question covers the hand, so a click on c_d would not reach the card until it is gone.
    ASSERT_TRUE(ui.WaitHidden("PanelQuestion/Content/UIQuestion"));
    ASSERT_TRUE(Pick("c_d"));
    EXPECT_EQ(Held(), (Strings{"c_a", "c_b", "c_d"}));
    EXPECT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
}

// Fullness used to be judged when a card started flying: a container freed meanwhile left the
// question to open for a panel that was not full, or twice for one filling.
TEST_F(CostPanel, AContainerFreedWhileCardsFlyIsFilledFirstAndTheQuestionWaitsForEveryArrival) {
    StartCost("ExhaustHand");
    for (const char* id : {"c_a", "c_b", "c_c"}) ASSERT_TRUE(Pick(id));
    // This click lands while cards are still flying and takes back c_a, the first one picked.
    ASSERT_TRUE(ui.Click(Containers()[0]));
    EXPECT_EQ(Held(), (Strings{"", "c_b", "c_c"}));
    // Runs longer than one flight, so c_b and c_c have landed by the next check.
    Fly();
    EXPECT_FALSE(Asked()) << "two of three containers are filled";
    ASSERT_TRUE(Pick("c_d"));
    // The new card takes the first free container and is not added at the end.
    EXPECT_EQ(Held(), (Strings{"c_d", "c_b", "c_c"}));
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    // Another flight's time passes with the question open, so a second question set off by a late
    // arrival would have appeared before the count.
    Fly();
    int boxes = 0;
    for (auto* box : ui.FindAll("PanelQuestion/Content/UIQuestion/Panel/Node")) boxes += UiDriver::IsVisible(box);
    EXPECT_EQ(boxes, 1) << "one question for one filling";
    ASSERT_TRUE(ui.ClickText("Sure"));
    ASSERT_TRUE(RunNoting([&] { return !paid.empty(); }));
    // The order is that of the containers and not of the clicks: c_d was picked last but sits in
    // the first one.
    EXPECT_EQ(paid, (Strings{"c_d", "c_b", "c_c"}));
    EXPECT_EQ(human->ExhaustPile.size(), 3u) << "paid once";
}

TEST_F(CostPanel, SureGivesTheCallbackTheCardsInContainerOrderAfterTheSidePaid) {
    StartCost("ExhaustHand");
    // The cards are picked out of hand order on purpose. Hand order would give c_a, c_c, c_d, so
    // the check on `paid` can tell the two apart.
    for (const char* id : {"c_c", "c_a", "c_d"}) ASSERT_TRUE(Pick(id));
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    ASSERT_TRUE(ui.ClickText("Sure"));
    ASSERT_TRUE(RunNoting([&] { return !paid.empty(); }));
    EXPECT_EQ(paid, (Strings{"c_c", "c_a", "c_d"}));
    EXPECT_EQ(paidBy, human.get());
    EXPECT_EQ(paidMethod, ECostCardMethod::ExhaustHand);
    EXPECT_EQ(Ids(human->ExhaustPile).size(), 3u);
    EXPECT_EQ(Ids(human->Hand), Strings{"c_b"});
    EXPECT_TRUE(ui.WaitHidden("PanelCardCost"));
    EXPECT_TRUE(Containers().empty()) << "the hidden panel is cleared";
}

// The panel hides while the side pays and clears itself once hidden; a payment slower than the hide
// lost its callback and left the cancel key blocked.
TEST_F(CostPanel, APaymentOutlastingTheHideStillCallsBackAndLowersTheCancelBlock) {
    auto& cancel = CancelKeyManager::Instance();
    StartCost("CheckDiscard", false);
    // A cost that cannot be cancelled raises the block count by one, and the end of the payment
    // has to lower it again.
    EXPECT_EQ(cancel.Blocks, 1);
    EXPECT_FALSE(ui.IsVisible("PanelCardCost/BtnClosePanel")) << "no way to cancel";
    for (const char* id : {"c_a", "c_b", "c_c"}) ASSERT_TRUE(Pick(id));
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    // One second is meant to be longer than the panel takes to hide. The checks after the hide
    // rely on the payment still running then.
    payer->PayTime = 1.0f;
    ASSERT_TRUE(ui.ClickText("Sure"));
    ASSERT_TRUE(ui.WaitHidden("PanelCardCost"));
    EXPECT_TRUE(paid.empty()) << "still paying";
    EXPECT_TRUE(Containers().empty()) << "the hidden panel is cleared";
    ASSERT_TRUE(RunNoting([&] { return !paid.empty(); }));
    EXPECT_EQ(paid, (Strings{"c_a", "c_b", "c_c"}));
    EXPECT_EQ(paidBy, human.get());
    EXPECT_EQ(paidMethod, ECostCardMethod::CheckDiscard);
    EXPECT_EQ(cancel.Blocks, 0);
}

// The parameter is true for the right mouse button and false for the panel's close button. Both
// ways must end in the same state.
class CostPanelCancel : public CostPanel, public ::testing::WithParamInterface<bool> {};

TEST_P(CostPanelCancel, SendsEveryPickedCardBackAndLeavesTheCostState) {
    const bool byKey = GetParam();
    StartCost("ExhaustHand");
    for (const char* id : {"c_a", "c_b"}) ASSERT_TRUE(Pick(id));
    if (byKey) {
        ui.MoveTo(platform::Vector2{5, 5});
        ui.Press(1);
        // The button is held across one whole frame because the input hook reads it once per
        // frame. A press and release with no frame between them could go unseen.
        ui.Frames(1);
        ui.Release(1);
    } else {
        ASSERT_TRUE(ui.Click("PanelCardCost/BtnClosePanel"));
    }
    ASSERT_TRUE(ui.WaitHidden("PanelCardCost"));
    // This is the state the side had before the cost was opened, set in SetUp.
    EXPECT_EQ(human->PlayerStateID, "state_selecting");
    EXPECT_TRUE(paid.empty());
    // The cards fly back and can be picked again once they are at rest.
    EXPECT_TRUE(ui.WaitUntil(
        [this] { return std::all_of(human->Hand.begin(), human->Hand.end(), [](Card* c) { return c->IsInteractable; }); },
        "every hand card at rest"));
    // Nothing was paid: the two picked cards and the two untouched ones are all still in the hand.
    EXPECT_EQ(human->Hand.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cards, CostPanelCancel, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ByTheCancelKey" : "ByTheCloseButton"; });

}  // namespace

namespace {

// The whole road of a card whose cost is two chosen hand cards.
TEST_F(CostPanel, ACardCostingTwoChosenCardsIsPlayedOnceThePlayerConfirms) {
    auto row = CardRow("chooser", {"A"});
    // Here the cost comes from the card's table row and is opened by PlayCard, where the other
    // tests call StartCardCost themselves.
    row->CardCostType = MyString::From("ExhaustHand");
    row->CardCostCount = MyInt::From(2);
    Card* card = GiveCard(*human, "chooser");
    human->SelectedCardInHand = {card};
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(ui.WaitVisible("PanelCardCost/Content"));
    EXPECT_EQ(ui.Text("PanelCardCost/Title"), "Exhaust 2 cards");
    for (const char* id : {"c_b", "c_d"}) ASSERT_TRUE(Pick(id));
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    // The play reports nothing while the question is open, since the effects must wait for the
    // payment.
    EXPECT_EQ(outcome.calls, 0);
    ASSERT_TRUE(ui.ClickText("Sure"));
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
    EXPECT_TRUE(outcome.result);
    // The pile lists the later pick first: c_b was chosen before c_d. The played card is not in
    // it, because only the paid cards are exhausted.
    EXPECT_EQ(Ids(human->ExhaustPile), (Strings{"c_d", "c_b"}));
    EXPECT_EQ(Ids(human->Hand), (Strings{"c_a", "c_c"}));
}

}  // namespace

// The human side's draw-pile widgets, discard pile and round banner as the player uses them: one
// widget per rank, cheapest first, lit while the side may draw that rank, drawing on a click and
// listing the rank's cards on a long press.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleUiFixture.h"
#include "battle/Bandwidth.h"
#include "battle/BandwidthManager.h"
#include "battle/Phase.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/DrawPile.h"
#include "cards/UIBtnFlipMode.h"
#include "cards/UIPanelShowCards.h"
#include "cards/UIPlayerDrawPile.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"

using testing_support::BattleUiFixture;

namespace {

// Path of the short message text; MessageShown uses it both to see whether a message is up and to
// read it.
constexpr const char* kMessage = "PanelPopSimpleMessage/SimpleMessage/Text";

// Sets up three ranks costing 1, 2 and 3 bandwidth with one card kind each, and a human side in
// the draw phase of its own turn. Tests fill the draw pile with Deal, act with the pointer, and
// judge the widgets by their lighting, their counts and what reached the hand. Bandwidth starts
// unset, so a test that wants to draw gives it first.
class PileWidgets : public BattleUiFixture {
protected:
    void SetUp() override {
        BattleUiFixture::SetUp();
        AddTexts("Battle", {{"Not_Player_Turn", "Not your turn"},
                            {"Need_X_Bandwidth", "Need [p] bandwidth"},
                            {"Round_X", "Round [p]"}});
        AddTexts("Menu", {{"Show_Discard_Pile", "Discard pile"}});
        AddTexts("CardRank", {{"basic", "Basic pile"}, {"advanced", "Advanced pile"}, {"elite", "Elite pile"}});
        AddRank("r_basic", 1, "CardRank|basic");
        AddRank("r_advanced", 2, "CardRank|advanced");
        AddRank("r_elite", 3, "CardRank|elite");
        // Adding 2 to the pointer skips the "r_" of the rank, so r_basic gives the card c_basic.
        for (const char* rank : {"r_basic", "r_advanced", "r_elite"}) AddCard(std::string("c_") + (rank + 2), rank);
        // The phase made below refers to this row by its id, and the row is what marks it as a
        // phase for drawing.
        auto phaseRow = std::make_shared<ItemConfigTurnPhase>();
        phaseRow->ID = "p_draw";
        phaseRow->IsDrawCard = MyBool::From(true);
        ConfigManager::Instance().GetConfig<ConfigTurnPhase>()->AddItemConfig(phaseRow->ID, phaseRow);

        human = MakeSide(EPlayerOwnership::Player);
        opponent = MakeSide(EPlayerOwnership::Opponent);
        human->State = std::make_shared<ItemConfigPlayerState>();
        human->State->CanDrawCard = MyBool::From(true);
        // Ten is well above what these tests draw, so the hand limit never decides whether a draw
        // succeeds.
        human->ExtraHandLimit = 10;
        human->PlayerTurn = std::make_unique<Turn>(human);
        phase = std::make_unique<Phase>("p_draw", human->PlayerTurn.get());
        human->PlayerTurn->CurrentPhase = phase.get();
        round = std::make_unique<Round>(1, std::vector<Player*>{human, opponent});
        round->CurrentParticipantIndex = 0;
        // The round, like the phase, belongs to the fixture while others point at it; TearDown
        // clears both pointers.
        TurnManager::Instance().CurrentRound = round.get();
        UI().ShowCardPanelInBattle();
        ui.Frames(10);
        // Installed last, so errorLines holds only what the test itself causes. Unlike plain
        // errors alone, exceptions are collected too.
        m_logHook = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error || type == platform::LogType::Exception) errorLines.push_back(line);
        });
    }

    // The turn points at a phase owned by this fixture, so that link is cut before the base
    // fixture takes the sides down. The log handler captures this and goes first.
    void TearDown() override {
        platform::Log::RemoveHandler(m_logHook);
        TurnManager::Instance().CurrentRound = nullptr;
        if (human->PlayerTurn) human->PlayerTurn->CurrentPhase = nullptr;
        BattleUiFixture::TearDown();
    }

    // A rank with a cost, a pile name and its switches set to false. The name is a text key such
    // as CardRank|basic, so its text has to be added before it is looked up.
    static std::shared_ptr<ItemConfigCardRank> AddRank(const std::string& id, int cost, const std::string& pileName) {
        auto row = std::make_shared<ItemConfigCardRank>();
        row->ID = id;
        row->BandwidthCost = std::make_shared<MyInt>(cost);
        row->PileName = TranslatedString::Get(pileName);
        // Pointers to members let one loop give every listed switch a value, so none of them stays
        // null.
        for (auto flag : {&ItemConfigCardRank::IsAlwaysSeen, &ItemConfigCardRank::IsHandZoomFloat,
                          &ItemConfigCardRank::IsHandSelectingAlphaBlink})
            row.get()->*flag = MyBool::From(false);
        ConfigManager::Instance().GetConfig<ConfigCardRank>()->AddItemConfig(id, row);
        return row;
    }
    static void AddCard(const std::string& id, const std::string& rank) {
        auto row = std::make_shared<ItemConfigCard>();
        row->ID = id;
        row->CardRank = MyString::From(rank);
        // A card object reads every switch of its row.
        for (auto flag : {&ItemConfigCard::IsHideSpecialKeywords, &ItemConfigCard::IsHideAttachmentKeywords,
                          &ItemConfigCard::IsCannotObtain, &ItemConfigCard::IsNotCreateIntention,
                          &ItemConfigCard::IsHideAllImagesExceptBG, &ItemConfigCard::IsUseUniqueCost,
                          &ItemConfigCard::IsExhaust, &ItemConfigCard::IsNihility, &ItemConfigCard::IsSacrifice,
                          &ItemConfigCard::IsAnnihilation, &ItemConfigCard::IsSetEfficiencyToCostCardCount,
                          &ItemConfigCard::IsMultipleCast, &ItemConfigCard::IsHideOpponentPlayCardAnim,
                          &ItemConfigCard::IsCommandAttackCard, &ItemConfigCard::IsCommandMoveCard})
            row.get()->*flag = MyBool::From(false);
        ConfigManager::Instance().GetConfig<ConfigCard>()->AddItemConfig(id, row);
    }

    // Fills the draw pile top first and rebuilds the widgets, as a check-in does.
    void Deal(const std::vector<std::string>& ids) {
        // Cards are added behind those already in the pile. Writing to the list directly does not
        // rebuild the widgets, so the refresh has to be asked for.
        for (const auto& id : ids) human->DrawPile.push_back(OneCard::Create(id, false));
        CardManager::Instance().RefreshDrawPile(human);
        ui.Frames(2);
    }

    std::vector<DrawPile*> Widgets() const { return CardManager::Instance().GetAllDrawPiles(human); }
    // What the row of widgets shows, left to right: "rank id:count".
    std::vector<std::string> Shown() const {
        // A widget whose rank has no row shows as "?", so a missing row appears in the comparison
        // instead of crashing the test.
        std::vector<std::string> shown;
        for (DrawPile* pile : Widgets())
            shown.push_back((pile->ConfigLine ? pile->ConfigLine->ID : std::string("?")) + ":" +
                            pile->CountText->text());
        return shown;
    }
    // Null when no widget shows that rank. Tests that go on to use the result have dealt a card of
    // the rank first.
    DrawPile* WidgetOf(const std::string& rank) const {
        for (DrawPile* pile : Widgets())
            if (pile->ConfigLine && pile->ConfigLine->ID == rank) return pile;
        return nullptr;
    }
    static platform::GameObject* ButtonOf(DrawPile* pile) { return pile->DrawPileBtn->gameObject(); }
    // By position: every widget has the same name.
    void PointOn(DrawPile* pile) { ui.MoveTo(ui.ScreenCenter(ButtonOf(pile))); }
    // Being lit takes both a white background and running particles. This is not simply the
    // opposite of IsGreyed, since a widget with only half of the change would be neither, so tests
    // check both.
    static bool IsLit(DrawPile* pile) {
        return pile->DrawPileBG->color() == platform::Color::white() && pile->CanDrawVFX->isEmitting();
    }
    static bool IsGreyed(DrawPile* pile) {
        return pile->DrawPileBG->color() == platform::Color(0.5f, 0.5f, 0.5f, 0.5f) &&
               pile->CountText->color() == platform::Color(0.5f, 0.5f, 0.5f, 0.5f) && !pile->CanDrawVFX->isEmitting();
    }
    // An empty result stands for no message on screen, which lets a table case expect silence with
    // "".
    std::string MessageShown() const { return ui.IsVisible(kMessage) ? ui.Text(kMessage) : std::string(); }
    // Counts lines, not occurrences: each comparison adds 0 or 1.
    int ErrorsNaming(const std::string& what) const {
        int n = 0;
        for (const auto& line : errorLines) n += line.find(what) != std::string::npos;
        return n;
    }

    Player* human = nullptr;
    Player* opponent = nullptr;
    std::unique_ptr<Phase> phase;
    std::unique_ptr<Round> round;
    std::vector<std::string> errorLines;
    // The title of the card list on screen, if one is.
    std::vector<std::string> ListsShown() const {
        // The result has no entry or one, so its size answers whether a list is open and its front
        // gives the title. The panel may not exist yet, hence the null check.
        auto* list = UIPanelShowCards::Get();
        if (!list || !list->IsVisible()) return {};
        return {list->Title->text()};
    }
    // The 20 frames are a full second, which lets the list go away and keeps the next click apart
    // from the last one.
    void CloseList() {
        if (auto* list = UIPanelShowCards::Get()) list->CheckNoCard(false);
        ui.Frames(20);
    }

private:
    int m_logHook = -1;
};

// The cards are dealt with elite on top, but the row must be ordered by cost: 1, 2, 3. Drawing the
// only advanced card costs 2 of the 2 bandwidth, leaves 0 and takes that widget out of the row.
TEST_F(PileWidgets, OneWidgetPerRankCheapestFirstAndARankDrawnOutLeavesTheRow) {
    human->ShortBandwidth = 2;
    Deal({"c_elite", "c_basic", "c_advanced", "c_basic", "c_elite"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"r_basic:2", "r_advanced:1", "r_elite:2"}));
    std::vector<DrawPile*> piles = Widgets();
    // Compares positions on screen, since the order of the list alone would not show that the
    // widgets are laid out that way.
    for (std::size_t i = 1; i < piles.size(); ++i)
        EXPECT_LT(ui.ScreenCenter(piles[i - 1]->gameObject()).x, ui.ScreenCenter(piles[i]->gameObject()).x)
            << "widget " << i << " is not right of the one before";

    ASSERT_TRUE(ui.Click(ButtonOf(WidgetOf("r_advanced"))));
    ui.Frames(2);
    EXPECT_EQ(human->Hand.size(), 1u);
    EXPECT_EQ(human->GetAllBandwidth(), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"r_basic:2", "r_elite:2"}));

    // An empty draw pile leaves no widget.
    human->DrawPile.clear();
    CardManager::Instance().RefreshDrawPile(human);
    EXPECT_TRUE(Widgets().empty());
}

// The rank names the widget that is clicked, lit and draws are the expected look and result, and
// message is the text shown, empty when there is none.
struct DrawCase {
    const char* name;
    int bandwidth;
    bool humanTurn;
    const char* rank;
    bool lit;
    bool draws;
    const char* message;
};

class PileWidgetClick : public PileWidgets, public ::testing::WithParamInterface<DrawCase> {};

// The look of the widget and the result of the click must agree. A grey widget still takes the
// click, because that is how the player learns the reason.
TEST_P(PileWidgetClick, LightsUpOnlyWhenTheHumanMayDrawAndTellsWhyNot) {
    const DrawCase& c = GetParam();
    human->ShortBandwidth = c.bandwidth;
    round->CurrentParticipantIndex = c.humanTurn ? 0 : 1;
    Deal({"c_basic", "c_advanced", "c_elite"});
    DrawPile* pile = WidgetOf(c.rank);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(IsLit(pile), c.lit);
    EXPECT_EQ(IsGreyed(pile), !c.lit);

    ASSERT_TRUE(ui.Click(ButtonOf(pile)));
    EXPECT_EQ(human->Hand.size(), c.draws ? 1u : 0u);
    // Three cards were dealt, so a draw leaves two and a refused one leaves all three.
    EXPECT_EQ(human->DrawPile.size(), c.draws ? 2u : 3u);
    EXPECT_EQ(MessageShown(), c.message);
}

// The first two cases stand on either side of the limit for a cost of 2: bandwidth 2 draws and 1
// does not. In the third, bandwidth 5 covers a cost of 1 easily, so only the turn can be the
// reason, and its message is the one shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, PileWidgetClick,
    ::testing::Values(DrawCase{"BandwidthEqualToTheCostDraws", 2, true, "r_advanced", true, true, ""},
                      DrawCase{"ShortOfBandwidthAsksForIt", 1, true, "r_advanced", false, false, "Need 2 bandwidth"},
                      DrawCase{"TheOpponentsTurnGreysEvenAPileItCouldPay", 5, false, "r_basic", false, false,
                               "Not your turn"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the lighting must change without a new deal. With bandwidth 0 both piles are grey; adding 1
// lights the basic pile at cost 1 and leaves the elite pile at cost 3 grey.
TEST_F(PileWidgets, BandwidthAndPhaseChangesRelightThePiles) {
    Deal({"c_basic", "c_elite"});
    DrawPile* basic = WidgetOf("r_basic");
    DrawPile* elite = WidgetOf("r_elite");
    EXPECT_TRUE(IsGreyed(basic));
    // Goes through the method instead of writing the field, because the change has to be announced
    // for the widgets to follow.
    human->AddShortBandwidth(1);
    EXPECT_TRUE(IsLit(basic));
    EXPECT_TRUE(IsGreyed(elite));

    // The opponent's phase starts: nothing of the human side may be drawn.
    round->CurrentParticipantIndex = 1;
    opponent->PlayerTurn = std::make_unique<Turn>(opponent);
    // A local phase is enough, as it is needed only while the event is handled. The human still
    // has 1 bandwidth, so the pile goes grey because of the turn.
    Phase theirs("p_draw", opponent->PlayerTurn.get());
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PhaseWillExecute, &theirs);
    EXPECT_TRUE(IsGreyed(basic));
}

// The button is 0 for left and 1 for right, and drawn is the number of cards expected in the hand
// afterwards.
struct PressCase {
    const char* name;
    int button;
    int heldFrames;  // 0.05 s each
    bool moveAwayBeforeRelease;
    int listsShown;
    std::size_t drawn;
};

class PileWidgetPress : public PileWidgets, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PileWidgetPress, ALongPressListsTheRankOnceAndAClickCancelsIt) {
    const PressCase& c = GetParam();
    // One bandwidth pays for exactly one basic card, so a release that counts as a click shows up
    // as one card in the hand.
    human->ShortBandwidth = 1;
    Deal({"c_basic", "c_basic", "c_elite"});
    DrawPile* basic = WidgetOf("r_basic");
    // The guide is switched on beforehand so that its disappearance can be tied to the list
    // opening.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_ShowGuideOfDrawPile, true);
    PointOn(basic);
    ui.Press(c.button);
    ui.Hold(c.heldFrames);
    // Leaving the widget first keeps the release from counting as a click, which would draw a
    // card.
    if (c.moveAwayBeforeRelease) ui.MoveTo(platform::Vector2{5, 5});
    ui.Release(c.button);
    // These 25 frames are 1.25 s, longer than the 0.9 s hold that opens a list, so a press timer
    // that outlived the release would have time to fire and be noticed.
    ui.Frames(25);
    const std::vector<std::string> listsShown = ListsShown();
    ASSERT_EQ(static_cast<int>(listsShown.size()), c.listsShown);
    if (c.listsShown) {
        EXPECT_NE(listsShown.front().find("Basic pile"), std::string::npos) << listsShown.front();
    }
    // Opening the list puts the draw-pile guide away.
    auto* piles = View("PanelPlayerDraw")->transform()->Find("DrawPileContent")->gameObject()->GetComponent<UIPlayerDrawPile>();
    EXPECT_EQ(piles->GuideDrawPile->activeSelf(), c.listsShown == 0);
    EXPECT_EQ(human->Hand.size(), c.drawn);
    // -1 means no press timer is pending, whichever way the press ended.
    EXPECT_EQ(basic->LongPressTimer, -1);
}

// At 0.05 s a frame, 18 frames are 0.9 s and open the list, 40 are 2 s, and 10 are 0.5 s, which is
// too short and counts as a click that draws one card.
INSTANTIATE_TEST_SUITE_P(Cases, PileWidgetPress,
                         ::testing::Values(PressCase{"HeldForNineTenthsOfASecond", 0, 18, true, 1, 0},
                                           // Held on well past the press time: still one list.
                                           PressCase{"HeldOnLonger", 0, 40, true, 1, 0},
                                           PressCase{"ReleasedBeforeThat", 0, 10, false, 0, 1},
                                           // The right click lists the rank by itself; holding it
                                           // must not list it a second time.
                                           PressCase{"ARightPressHeldLong", 1, 30, false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadPileCase {
    const char* name;
    const char* named;  // what the error line names
};

class BadPileData : public PileWidgets, public ::testing::WithParamInterface<BadPileCase> {};

// Bad data must cost the player nothing but the picture or the rank: the widget stays visible with
// its count, and the log names the culprit once.
TEST_P(BadPileData, OneErrorLineNamesWhatIsMissingAndThePileStillShows) {
    const std::string named = GetParam().named;
    std::shared_ptr<OneCard> card = OneCard::Create("c_basic", false);
    // The name also selects the damage. r_gone is given to the card as its rank, while any other
    // value is taken as the path of a picture set on the basic rank.
    if (named == "r_gone")
        card->MyRankID = named;
    else
        ConfigManager::Instance().GetConfig<ConfigCardRank>()->GetItem("r_basic")->DrawPileImage =
            std::make_shared<ImagePath>(named, false, platform::Vector4{});
    human->DrawPile.push_back(card);
    // Refreshing twice shows that the same fault is not reported again each time the widgets are
    // rebuilt.
    for (int refresh = 0; refresh < 2; ++refresh) CardManager::Instance().RefreshDrawPile(human);
    ui.Frames(2);
    EXPECT_EQ(ErrorsNaming(named), 1);
    // Asserted because the next lines take the first widget.
    ASSERT_EQ(Widgets().size(), 1u);
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(Widgets().front()->gameObject()));
    EXPECT_EQ(Widgets().front()->CountText->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPileData,
                         ::testing::Values(BadPileCase{"MissingPicture", "cards/no_such_pile.png"},
                                           BadPileCase{"MissingRankRow", "r_gone"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same request is sent twice, first over an empty pile and then with a card in it, so only the
// pile's content can explain the different result. Drawing the card then puts the highlight out
// without a further event.
TEST_F(PileWidgets, TheHighlightPlaysOnlyOverADrawPileWithCards) {
    auto* notify = View("PanelPlayerDraw")->transform()->Find("DrawPileNotify")->gameObject()->GetComponent<platform::ParticleSystem>();
    auto& bus = GameEventDispatcher::Instance();
    bus.Dispatch(CommonValue::GameEvent_GamePlay_ShowHighlightOfDrawPile, true);
    EXPECT_FALSE(notify->isEmitting()) << "an empty draw pile is not highlighted";
    human->ShortBandwidth = 1;
    Deal({"c_basic"});
    bus.Dispatch(CommonValue::GameEvent_GamePlay_ShowHighlightOfDrawPile, true);
    EXPECT_TRUE(notify->isEmitting());
    // A successful draw puts the highlight out.
    ASSERT_TRUE(ui.Click(ButtonOf(WidgetOf("r_basic"))));
    EXPECT_FALSE(notify->isEmitting());
}

// Both mouse buttons must open the same list, so the second pass has to start with the first list
// closed; otherwise the old one would satisfy the check.
TEST_F(PileWidgets, TheDiscardPileListsItselfOnAClickOrARightClickAndTheBannerCountsRounds) {
    human->DiscardPile.push_back(OneCard::Create("c_basic", false));
    for (int button : {0, 1}) {
        CloseList();  // also apart enough not to make a double click
        ASSERT_TRUE(ui.Click("PanelPlayerDiscard/DiscardPile", button));
        ui.Frames(5);
        const std::vector<std::string> listsShown = ListsShown();
        ASSERT_EQ(listsShown.size(), 1u) << "button " << button;
        EXPECT_NE(listsShown.front().find("Discard pile"), std::string::npos) << listsShown.front();
    }
    // This round is only sent with the event and never becomes the current one. The banner takes
    // its number from it, so 3 gives "Round 3".
    Round third(3, {human, opponent});
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_RoundStart, &third);
    EXPECT_EQ(ui.Text("PanelDrawCardArea/RoundBox/RoundInfo"), "Round 3");
}

// Follows one widget through the end of a battle, the start of the next, and the hiding and return
// of the card panels. The pointer is taken once and used to the end, so the test needs the row to
// be hidden and shown again and not rebuilt.
TEST_F(PileWidgets, TheRowGoesWithTheBattleAndItsEffectsWithTheCardPanels) {
    human->ShortBandwidth = 1;
    Deal({"c_basic"});
    DrawPile* basic = WidgetOf("r_basic");
    ASSERT_TRUE(IsLit(basic));
    auto& bus = GameEventDispatcher::Instance();
    // The guide is switched on before the battle ends, so that its absence after the new start
    // shows it was reset.
    bus.Dispatch(CommonValue::GameEvent_GamePlay_ShowGuideOfFlipCard, true);
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleOver, true);
    EXPECT_FALSE(ui.IsVisible("PanelPlayerDraw/DrawPileContent/DrawPile"));
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleStart);
    ui.Frames(2);
    EXPECT_TRUE(ui.IsVisible("PanelPlayerDraw/DrawPileContent/DrawPile"));
    EXPECT_FALSE(ui.IsVisible("PanelPlayerDraw/DrawPileNotify/GuideFlipCard")) << "a new battle starts without guides";

    // Hiding the panels must stop the particles as well, and showing them must work out the
    // lighting afresh: 1 bandwidth still covers the cost of 1.
    UI().HideCardPanelInBattle();
    EXPECT_FALSE(basic->CanDrawVFX->isEmitting());
    UI().ShowCardPanelInBattle();
    ui.Frames(10);
    EXPECT_TRUE(basic->CanDrawVFX->isEmitting()) << "the pile could still be drawn when the panels came back";
}

// With 2 bandwidth, hovering the basic pile at cost 1 blinks one of the two, and the elite pile at
// cost 3 blinks none instead of the two that are there.
TEST_F(PileWidgets, HoveringAPileThatCanBeDrawnBlinksTheBandwidthItWouldCost) {
    human->AddShortBandwidth(2);
    // A reference, so the size read by the wait below follows the list as the bandwidth objects
    // appear.
    auto& pips = BandwidthManager::Instance().GetShortBandwidthList(human);
    ASSERT_TRUE(RunUntil([&] { return pips.size() == 2u; }));
    Deal({"c_basic", "c_elite"});
    auto blinking = [&] {
        int n = 0;
        for (Bandwidth* pip : pips) n += pip->IsBlinking();
        return n;
    };
    PointOn(WidgetOf("r_basic"));
    EXPECT_EQ(blinking(), 1);
    ui.MoveTo(platform::Vector2{5, 5});
    ui.Frames(1);
    EXPECT_EQ(blinking(), 0);
    // Three bandwidth are not there: nothing blinks.
    PointOn(WidgetOf("r_elite"));
    EXPECT_EQ(blinking(), 0);
}

// The strip must reach from the left edge of the first card to the right edge of the last one and
// follow the hand as it grows from one card to three. With no cards its width is exactly 0.
TEST_F(PileWidgets, TheStripOverTheHandIsAsWideAsTheHand) {
    UI().ShowPanel("PanelPlayerHand", false);
    ui.Frames(5);
    platform::GameObject* strip = ui.Find("PanelPlayerHand/AutoCancelSelectCardArea");
    ASSERT_NE(strip, nullptr);
    auto screen = [](const platform::GameObject* go) { return platform::RectTransform::Of(go)->GetScreenRect(); };
    EXPECT_EQ(screen(strip).width, 0) << "an empty hand leaves nothing to enter";
    for (std::size_t held = 1; held <= 3; ++held) {
        Card* card = CardManager::Instance().CreateCardInHandUI(human, OneCard::Create("c_basic", false));
        human->AddCardInHandInstantly(card, nullptr);
        ui.Frames(2);
        // A tolerance of 1 absorbs rounding in the layout. Front and back are the outermost cards,
        // so with one card both checks refer to the same one.
        EXPECT_NEAR(screen(strip).xMin(), screen(human->Hand.front()->gameObject()).xMin(), 1.0f) << held << " cards";
        EXPECT_NEAR(screen(strip).xMax(), screen(human->Hand.back()->gameObject()).xMax(), 1.0f) << held << " cards";
    }
}

// clicks is how often the button is clicked and on is the mode expected afterwards.
struct FlipCase {
    const char* name;
    bool usable;
    int clicks;
    bool on;
};

class FlipModeButton : public PileWidgets, public ::testing::WithParamInterface<FlipCase> {};

// While the button is usable each click flips the mode, so an odd number leaves it on and an even
// number off. While it is not, a click changes nothing. The icon's colour must agree with the mode
// in every case.
TEST_P(FlipModeButton, AClickSwitchesItOnlyWhileItMayBeUsed) {
    const FlipCase& c = GetParam();
    UI().ShowPanel("PanelPlayerHand", false);
    ui.Frames(5);
    UIBtnFlipMode* button = UIBtnFlipMode::Instance();
    ASSERT_NE(button, nullptr);
    button->SetBtnInteractable(c.usable);
    for (int i = 0; i < c.clicks; ++i) {
        // Half a second between clicks keeps two of them from being taken as a double click.
        ui.Frames(10);
        // The result is left unchecked because one case clicks a disabled button; what counts is
        // the mode afterwards.
        ui.Click("PanelPlayerHand/BtnFlipMode");
    }
    EXPECT_EQ(UIBtnFlipMode::IsInFlipModeNow(), c.on);
    EXPECT_EQ(button->Icon->color(), c.on ? platform::Color::white() : platform::Color(0.5f, 0.5f, 0.5f, 1));
    // Taking the button away also ends the mode.
    button->SetBtnInteractable(false);
    // The mode is read through a static call, not through the button, so disabling the button has
    // to end it explicitly or it would stay on with no way to leave it.
    EXPECT_FALSE(UIBtnFlipMode::IsInFlipModeNow());
}

INSTANTIATE_TEST_SUITE_P(Cases, FlipModeButton,
                         ::testing::Values(FlipCase{"NotUsableStaysOffAndGrey", false, 1, false},
                                           FlipCase{"OneClickTurnsItOn", true, 1, true},
                                           FlipCase{"ASecondClickTurnsItOff", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

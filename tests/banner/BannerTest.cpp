// The star map's banner as a player sees it after entering the map: the commander's name and title,
// the health box, the weapon boxes, the side buttons with the market's lock, hint and notify
// effect, the money strip's place in the guide galaxy, the portrait's way to the pause menu and the
// overlord box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/UIItemWeaponIconBox.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "campaign/StrategyManager.h"
#include "core/AppRoot.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "data/tables/SmallTables.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/UIPanelItems.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIBtnOpenBlackMarket.h"
#include "starmap/UIGlobalSkillInStrategy.h"
#include "starmap/UIPanelBanner.h"
#include "starmap/UIPanelBlackMarket.h"
#include "starmap/UIPlayerHealthBox.h"
#include "support/UiFixture.h"
#include "ui/RedDotManager.h"
#include "ui/UIRedDot.h"
#include "support/RunOverlord.h"

namespace {

// Sets up the banner in a small test world with its own short texts and a hand-made run, and
// drives it by events, clicks, pointer moves and panel switches. A test usually writes the run's
// data first and then calls EnterMap, because the banner takes the data up on that event; the
// results are read from the live objects by their paths. The market, overlord and battle parts
// also send their own events, without entering the map again. Much of the state lives in
// singletons and statics, so SetUp builds a fresh run and TearDown takes the guide flag and the
// overlord back.
constexpr const char* kBanner = "PanelBanner/Node/";

class BannerOnTheMap : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The third weapon has a name too, so that a test can tell if it wrongly turns up in a
        // box.
        AddTexts("Item", {{"weapon_1_Name", "Blade"}, {"weapon_2_Name", "Cannon"}, {"weapon_3_Name", "Lance"}});
        AddTexts("Menu", {{"Primary_Weapon", "Primary"}, {"Secondary_Weapon", "Secondary"},
                          {"You_Have_No_Teches", "No techs yet"}, {"Not_Met_Overlord", "Unknown"}});
        AddTexts("Overlord", {{"boss_Name", "The Warden"}, {"boss_Desc", "Guards the core"}});
        // The pattern that joins name and title: with the run below it gives "Ada [Captain]".
        AddTexts("Strategy", {{"Role_Name_And_Title", "{0} [{1}]"}});
        // A new run for each test, so changes to health, weapons or explored nodes do not carry
        // over. No file is read, hence the loaded flag is set by hand.
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::IsLoaded = true;
        Run().RoleName = "Ada";
        Run().RoleTitle = "Captain";
        Run().PlayerHealth = 35;
        Run().PlayerMaxHealth = 50;
        Run().ChronoWeapons = {"weapon_1", "weapon_2"};
        // The market's notify effect starts only in the Play status; a test below opens the market
        // outside it and sees no effect.
        AppRoot::Get()->ChangeGameStatus(EGameStatus::Play);
        // Index 1 shows the banner's body, index 0 is the battle side, where the body is hidden.
        UI().SwitchPanels(1);
        Frames(2);
    }
    void TearDown() override {
        // The flag sits in a singleton and would otherwise turn the next test's map into the guide
        // galaxy.
        StarNodeManager::Instance().IsInGuideGalaxy = false;
        testing_support::TakeRunOverlord();
        UiFixture::TearDown();
    }
    static SaveDataStruct& Run() { return *SaveData::Data; }
    // May be called several times in one test: each call makes the banner read the run afresh, and
    // the two frames let the change reach the objects.
    void EnterMap() {
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
        ui.Frames(2);
    }
    static std::string At(const std::string& rest) { return kBanner + rest; }
    // The filled share of the bar, from 0 for empty to 1 for full.
    float BarFill() const {
        return ui.Find(At("HPNow/HealthBox/Bar"))->GetComponent<platform::Image>()->fillAmount();
    }
    UIBtnOpenBlackMarket* Market() const {
        return ui.Find(At("Buttons/BtnOpenBlackMarket"))->GetComponent<UIBtnOpenBlackMarket>();
    }
    // The first label of each active popup, so a test can compare the whole list and notice an
    // extra message as well as a missing one.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (platform::UIPopup* pop : platform::UIPopupManager::Active()) out.push_back(pop->labels().front()->text());
        return out;
    }
};

TEST_F(BannerOnTheMap, EnteringTheMapShowsTheCommanderHealthAndWeapons) {
    EnterMap();
    EXPECT_EQ(ui.Text(At("NameText")), "Ada [Captain]");
    EXPECT_EQ(ui.Text(At("HPNow/HealthBox/HPNow")), "35/50");
    // 35 of 50 is 0.7.
    EXPECT_FLOAT_EQ(BarFill(), 0.7f);
    ASSERT_TRUE(ui.IsVisible(At("WeaponArea/Primary")));
    EXPECT_EQ(ui.Text(At("WeaponArea/Primary/Title")), "Primary");
    EXPECT_EQ(ui.Text(At("WeaponArea/Primary/Name")), "Blade");
    ASSERT_TRUE(ui.IsVisible(At("WeaponArea/Secondary")));
    EXPECT_EQ(ui.Text(At("WeaponArea/Secondary/Title")), "Secondary");
    EXPECT_EQ(ui.Text(At("WeaponArea/Secondary/Name")), "Cannon");
    EXPECT_TRUE(ui.IsVisible(At("Buttons/BtnCheckBoughtTeches")));
    EXPECT_TRUE(ui.IsVisible(At("Buttons/BtnCheckItems")));
    EXPECT_TRUE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket")));
    EXPECT_TRUE(ui.IsVisible(At("ResourceArea/MoneyContent")));
}

// One health state with the label and bar it should give. The maximum may be zero or negative; the
// label then still shows the raw numbers, while the bar is empty.
struct HealthCase {
    const char* name;
    int now, max;
    const char* label;
    float fill;
};

class BannerHealth : public BannerOnTheMap, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(BannerHealth, ShowsNowOverMaxAndFillsTheBarByTheirRatio) {
    const HealthCase c = GetParam();
    Run().PlayerHealth = c.now;
    Run().PlayerMaxHealth = c.max;
    EnterMap();
    EXPECT_EQ(ui.Text(At("HPNow/HealthBox/HPNow")), c.label);
    EXPECT_FLOAT_EQ(BarFill(), c.fill);
    // A change of the human side's health in battle reaches the box the same way.
    UIPanelBanner::RefreshHealthBar(c.max, c.max);
    // Health equal to a positive maximum fills the bar. With the maximum at -4 the plain ratio -4
    // / -4 would be 1, so an empty bar here shows that the sign of the maximum is tested, not just
    // the quotient.
    EXPECT_FLOAT_EQ(BarFill(), c.max > 0 ? 1.0f : 0.0f);
}

// "NoMaximum" would divide by zero and "NegativeMaximum" would give -0.75; both have to end as an
// empty bar.
INSTANTIATE_TEST_SUITE_P(Health, BannerHealth,
                         ::testing::Values(HealthCase{"Part", 35, 50, "35/50", 0.7f},
                                           HealthCase{"NoMaximum", 10, 0, "10/0", 0.0f},
                                           HealthCase{"NegativeMaximum", 3, -4, "3/-4", 0.0f},
                                           HealthCase{"Full", 50, 50, "50/50", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerOnTheMap, InBattleTheBodyHidesWhileTheHealthBoxStillFollowsTheHealth) {
    EnterMap();
    UI().SwitchPanels(0);
    ui.Frames(2);
    EXPECT_FALSE(ui.IsVisible("PanelBanner/Node"));
    UIPanelBanner::RefreshHealthBar(20, 80);
    // Read straight from the label component, since the label is out of sight together with the
    // body.
    EXPECT_EQ(ui.Find(At("HPNow/HealthBox/HPNow"))->GetComponent<platform::Label>()->text(), "20/80");
    // Attachment icons fly to the portrait in battle too: it stays in the world.
    ASSERT_TRUE(UIPanelBanner::Portrait.Get());
    // Active in the hierarchy although the body is not visible, so the body must not be hidden by
    // switching off an object above the portrait.
    EXPECT_TRUE(UIPanelBanner::Portrait.Get()->gameObject()->activeInHierarchy());
    UI().SwitchPanels(1);
    ui.Frames(2);
    EXPECT_TRUE(ui.IsVisible("PanelBanner/Node"));
    // 20 of 80, set while the body was hidden. The map is not entered again, so the value has to
    // survive the switch back.
    EXPECT_FLOAT_EQ(BarFill(), 0.25f);
}

TEST_F(BannerOnTheMap, TheWeaponBoxesFollowHowManyWeaponsTheRunHolds) {
    struct Case {
        std::vector<std::string> weapons;
        bool primary, secondary;
        const char* primaryName;
    };
    // The passes share one banner and go from no weapon to one to three, so each entry has to
    // update the boxes the pass before left behind.
    for (const Case& c : {Case{{}, false, false, ""}, Case{{"weapon_2"}, true, false, "Cannon"},
                          Case{{"weapon_1", "weapon_2", "weapon_3"}, true, true, "Blade"}}) {
        Run().ChronoWeapons = c.weapons;
        EnterMap();
        EXPECT_EQ(ui.IsVisible(At("WeaponArea/Primary")), c.primary) << c.weapons.size();
        EXPECT_EQ(ui.IsVisible(At("WeaponArea/Secondary")), c.secondary) << c.weapons.size();
        // The name counts only while the box is shown; a hidden box may keep an old one.
        if (c.primary) {
            EXPECT_EQ(ui.Text(At("WeaponArea/Primary/Name")), c.primaryName);
        }
    }
    // After the last pass the run holds three weapons, and the second box shows the second of
    // them, "Cannon".
    EXPECT_NE(ui.Text(At("WeaponArea/Secondary/Name")), "Lance") << "a third weapon is not shown";
}

TEST_F(BannerOnTheMap, AClickOnAWeaponOpensTheCodexOnThatWeapon) {
    // The panel is reached through a shared Get(), so it is created only if there is none yet.
    if (!UIPanelItems::Get()) UIPanelItems::Create(UI().GetLayer("MidLayer")->transform());
    EnterMap();
    ASSERT_TRUE(ui.Click(At("WeaponArea/Secondary")));
    ui.Frames(5);
    UIPanelItems* codex = UIPanelItems::Get();
    EXPECT_TRUE(codex->IsVisible());
    // The second box stands for the second entry of ChronoWeapons, and the click hands that ID to
    // the codex.
    EXPECT_EQ(codex->WillSelectItemID, "weapon_2");
    EXPECT_TRUE(codex->IsShowCannotSelectProfessionItem);
}

TEST_F(BannerOnTheMap, TheGuideGalaxyHidesTheTechAndMarketButtonsAndMovesTheMoneyStrip) {
    EnterMap();
    auto* strip = platform::RectTransform::Of(ui.Find(At("ResourceArea")));
    const float normalX = strip->GetScreenRect().x;
    // Screen pixels per layout unit. The strip moves by 83 layout units, but GetScreenRect
    // measures pixels: at a scale of 2 the move would be 166 pixels.
    const float scale = strip->GetScreenRect().width / strip->rect().width;
    EXPECT_EQ(strip->anchoredPosition(), (platform::Vector2{0, 0}));
    StarNodeManager::Instance().IsInGuideGalaxy = true;
    EnterMap();
    EXPECT_FALSE(ui.IsVisible(At("Buttons/BtnCheckBoughtTeches")));
    EXPECT_FALSE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket")));
    EXPECT_TRUE(ui.IsVisible(At("Buttons/BtnCheckItems")));
    // The layout position is exact, while the pixel position below gets half a pixel of tolerance
    // for rounding.
    EXPECT_EQ(strip->anchoredPosition(), (platform::Vector2{-83, 0}));
    EXPECT_NEAR(strip->GetScreenRect().x, normalX - 83 * scale, 0.5f);
    // Leaving the guide puts both back.
    StarNodeManager::Instance().IsInGuideGalaxy = false;
    // Clearing the flag is not enough; the banner puts the buttons and the strip back on the next
    // entry.
    EnterMap();
    EXPECT_TRUE(ui.IsVisible(At("Buttons/BtnCheckBoughtTeches")));
    EXPECT_TRUE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket")));
    EXPECT_NEAR(strip->GetScreenRect().x, normalX, 0.5f);
}

TEST_F(BannerOnTheMap, TheGuidesFirstVisitPutsTheBodyAwayAndTheStrategyStartBringsItBack) {
    EnterMap();
    UIPanelBanner::HideNode();
    ui.Frames(2);
    auto* node = platform::RectTransform::Of(ui.Find("PanelBanner/Node"));
    // HideNode moves the body far away instead of hiding it, so the test looks at its position and
    // not at its visibility.
    EXPECT_EQ(node->anchoredPosition(), CommonValue::OutOfWorldPosUI);
    const platform::Rect away = platform::RectTransform::Of(ui.Find(At("BG")))->GetScreenRect();
    // The left edge of the background lies beyond the right border, so no part of it reaches into
    // the picture.
    EXPECT_GT(away.x, static_cast<float>(platform::Screen::width())) << "the body lies off the screen";
    UIPanelBanner::ShowNode();
    ui.Frames(2);
    EXPECT_EQ(node->anchoredPosition(), (platform::Vector2{0, 0}));
    EXPECT_LT(platform::RectTransform::Of(ui.Find(At("BG")))->GetScreenRect().x, 50.0f);
}

// The hint needs two things at once: at least eight explored nodes and a closed market.
struct HintCase {
    const char* name;
    int explored;
    bool marketOpen;
    bool hint;
};

class MarketHint : public BannerOnTheMap, public ::testing::WithParamInterface<HintCase> {};

TEST_P(MarketHint, ShowsFromEightExploredNodesWhileTheMarketIsClosed) {
    const HintCase c = GetParam();
    Run().ExploredStarNodeCount = c.explored;
    // Opened before the map is entered, so the banner has to take the state from the manager and
    // not only from a change it witnesses.
    if (c.marketOpen) StrategyManager::Instance().ActiveBlackMarket(true);
    EnterMap();
    EXPECT_EQ(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/Tips")), c.hint);
    // Lock and click follow the market alone; the number of explored nodes matters only for the
    // hint.
    EXPECT_EQ(ui.IsInteractable(At("Buttons/BtnOpenBlackMarket")), c.marketOpen);
    EXPECT_EQ(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/LockMask")), !c.marketOpen);
}

// 7 and 8 lie on either side of the threshold, 20 shows that the hint has no upper end, and
// "EightOpen" that an open market wins over the count.
INSTANTIATE_TEST_SUITE_P(Hint, MarketHint,
                         ::testing::Values(HintCase{"EarlyClosed", 7, false, false},
                                           HintCase{"EightClosed", 8, false, true},
                                           HintCase{"LateClosed", 20, false, true},
                                           HintCase{"EightOpen", 8, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerOnTheMap, OpeningTheMarketUnlocksTheButtonAndStartsItsNotifyUntilABattleStarts) {
    Run().ExploredStarNodeCount = 9;
    EnterMap();
    ASSERT_TRUE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/Tips")));
    UIBtnOpenBlackMarket* market = Market();
    // The effect is off while the market is closed, so the later check proves that opening it is
    // what starts it.
    EXPECT_FALSE(market->Notify->isEmitting());
    StrategyManager::Instance().ActiveBlackMarket(true);
    ui.Frames(2);
    // The map is not entered again here: the button has to react to the opening itself.
    EXPECT_FALSE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/Tips")));
    EXPECT_TRUE(ui.IsInteractable(At("Buttons/BtnOpenBlackMarket")));
    EXPECT_FALSE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/LockMask")));
    EXPECT_TRUE(market->Notify->isEmitting());
    EXPECT_TRUE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/NewTag")));
    // A second opener changes nothing; closing one of them keeps the market open.
    StrategyManager::Instance().ActiveBlackMarket(true);
    // Openings are counted: two opened and one closed leaves one, so the market stays open.
    StrategyManager::Instance().ActiveBlackMarket(false);
    ui.Frames(2);
    EXPECT_TRUE(ui.IsInteractable(At("Buttons/BtnOpenBlackMarket")));

    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_BattleStart);
    ui.Frames(2);
    // The battle ends only the notify effect and the tag; the market itself was not closed, which
    // is why the next entry can start them again.
    EXPECT_FALSE(market->Notify->isEmitting());
    EXPECT_FALSE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/NewTag")));
    EnterMap();
    EXPECT_TRUE(market->Notify->isEmitting()) << "the next entry into the map starts it again";
    EXPECT_TRUE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/NewTag")));
}

TEST_F(BannerOnTheMap, TheNotifyEffectWaitsForTheMapWhenTheMarketOpensElsewhere) {
    EnterMap();
    // Outside Play the lock still goes at once, but the effect is held back until the map is
    // entered in Play again.
    AppRoot::Get()->ChangeGameStatus(EGameStatus::MainMenu);
    StrategyManager::Instance().ActiveBlackMarket(true);
    ui.Frames(2);
    EXPECT_FALSE(Market()->Notify->isEmitting());
    EXPECT_FALSE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/LockMask")));
    AppRoot::Get()->ChangeGameStatus(EGameStatus::Play);
    EnterMap();
    EXPECT_TRUE(Market()->Notify->isEmitting());
}

TEST_F(BannerOnTheMap, TheMarketButtonClosesAnOpenMarketAndStopsItsNotify) {
    UIPanelBlackMarket::Create(UI().GetLayer("StrategyLayer")->transform());
    // The market has to be open for the button to take a click at all; the locked case is tested
    // separately.
    StrategyManager::Instance().ActiveBlackMarket(true);
    Run().ExploredStarNodeCount = 8;
    EnterMap();
    ASSERT_TRUE(UIPanelBlackMarket::Get()->Show());
    ui.Frames(10);
    ASSERT_TRUE(UIPanelBlackMarket::Get()->IsVisible());
    // With the market panel already showing, the click works as a toggle and closes it.
    ASSERT_TRUE(ui.Click(At("Buttons/BtnOpenBlackMarket")));
    ui.Frames(10);
    EXPECT_FALSE(UIPanelBlackMarket::Get()->IsVisible());
    EXPECT_FALSE(Market()->Notify->isEmitting());
    EXPECT_FALSE(ui.IsVisible(At("Buttons/BtnOpenBlackMarket/NewTag")));
}

TEST_F(BannerOnTheMap, ALockedMarketButtonTakesNoClick) {
    UIPanelBlackMarket::Create(UI().GetLayer("StrategyLayer")->transform());
    EnterMap();
    ASSERT_TRUE(UIPanelBlackMarket::Get()->Show());
    ui.Frames(10);
    // The result of the click is left unchecked, since a locked button is meant to refuse it. The
    // proof is the panel: an unlocked button would have closed it, as in the test before.
    ui.Click(At("Buttons/BtnOpenBlackMarket"));
    ui.Frames(10);
    EXPECT_TRUE(UIPanelBlackMarket::Get()->IsVisible());
}

TEST_F(BannerOnTheMap, TheTechButtonListsTheBoughtTechsOrSaysThereAreNone) {
    EnterMap();
    ASSERT_TRUE(ui.Click(At("Buttons/BtnCheckBoughtTeches")));
    ui.Frames(1);
    // Comparing the whole list also rules out a second message.
    ASSERT_EQ(Messages(), std::vector<std::string>{"No techs yet"});
    EXPECT_FLOAT_EQ(platform::UIPopupManager::Active().front()->autoHideDelay(), 0.5f);
    EXPECT_FALSE(View("PanelShowTeches")->IsVisible());
    // Long enough for the message with its 0.5 s delay to go, so that the empty list at the end
    // shows that the second click raised none.
    ui.Frames(30);
    Run().PlayerTeches = {"tech_a", "tech_b"};
    ASSERT_TRUE(ui.Click(At("Buttons/BtnCheckBoughtTeches")));
    ui.Frames(10);
    EXPECT_TRUE(View("PanelShowTeches")->IsVisible());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BannerOnTheMap, TheItemsButtonOpensTheCodexAndCarriesADotWhileItemsAreNew) {
    if (!UIPanelItems::Get()) UIPanelItems::Create(UI().GetLayer("MidLayer")->transform());
    EnterMap();
    platform::Transform* button = ui.Find(At("Buttons/BtnCheckItems"))->transform();
    auto& dots = RedDotManager::Instance().AllRedDots;
    auto& bus = GameEventDispatcher::Instance();
    bus.Dispatch(CommonValue::GameEvent_UI_IsHaveRestOfNewUnlockItem);
    // count() comes first because operator[] would insert an empty entry for a button without a
    // dot.
    ASSERT_TRUE(dots.count(button) && dots[button].Get());
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(dots[button].Get()->gameObject()));
    bus.Dispatch(CommonValue::GameEvent_UI_IsNotHaveRestOfNewUnlockItem);
    // No entry and an entry whose dot is gone both count as no dot.
    EXPECT_FALSE(dots.count(button) && dots[button].Get());
    ASSERT_TRUE(ui.Click(At("Buttons/BtnCheckItems")));
    ui.Frames(10);
    EXPECT_TRUE(UIPanelItems::Get()->IsVisible());
}

TEST_F(BannerOnTheMap, ThePortraitClosesOpenPanelsAndOpensThePauseMenuUnlessItIsBlocked) {
    EnterMap();
    std::vector<std::string> closed;
    int a = 0;
    // Stands in for an open panel: it notes when the portrait's click runs the cancel actions. The
    // address of a serves as its owner.
    Cancel().AddCancelAction({&a, "OnCancel", [&] { closed.push_back("panel"); }});
    UIPanelESC::AddBlock();
    ui.Click(At("BtnPortrait"));
    ui.Frames(10);
    EXPECT_FALSE(UIPanelESC::Get()->IsVisible());
    EXPECT_TRUE(closed.empty()) << "a blocked portrait leaves the open panels alone";
    // Takes back the one block added above; the same click then has to work.
    UIPanelESC::ReduceBlock();
    ASSERT_TRUE(ui.Click(At("BtnPortrait")));
    ui.Frames(10);
    // Exactly one entry: the action ran once, and not during the blocked click.
    EXPECT_EQ(closed, std::vector<std::string>{"panel"});
    EXPECT_TRUE(UIPanelESC::Get()->IsVisible());
    EXPECT_TRUE(ui.IsVisible("PanelESC/MenuInStrategy/BtnBack"));
}

class OverlordBox : public BannerOnTheMap {
protected:
    // Only gives the run its overlord, with the texts from SetUp. The box does not follow until
    // the test dispatches the confirmation.
    void WithOverlord() {
        auto row = std::make_shared<ItemConfigOverlord>();
        row->ID = "boss";
        row->Name = TranslatedString::Get("Overlord|boss_Name");
        row->Desc = TranslatedString::Get("Overlord|boss_Desc");
        testing_support::GiveRunOverlord(row);
    }
    platform::RectTransform* Box() const { return platform::RectTransform::Of(ui.Find(At("GlobalSkill/Box"))); }
};

TEST_F(OverlordBox, ShowsOnlyWithAnOverlordUnderItsNotMetNameUntilMet) {
    auto& bus = GameEventDispatcher::Instance();
    // The event alone must not show the box as long as the run has no overlord. Its argument says
    // whether the box slides in.
    bus.Dispatch(CommonValue::GameEvent_Strategy_OverlordConfirmed, false);
    EXPECT_FALSE(ui.IsVisible(At("GlobalSkill/Box")));
    WithOverlord();
    bus.Dispatch(CommonValue::GameEvent_Strategy_OverlordConfirmed, false);
    ASSERT_TRUE(ui.IsVisible(At("GlobalSkill/Box")));
    EXPECT_EQ(ui.Text(At("GlobalSkill/Box/Name")), "Unknown");
    EXPECT_EQ(Box()->anchoredPosition(), (platform::Vector2{0, 0})) << "shown in place";
    Run().IsMetOverlord = true;
    // The changed flag is taken up on the start of a battle, the moment from which the real name
    // may be shown.
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleStart);
    EXPECT_EQ(ui.Text(At("GlobalSkill/Box/Name")), "The Warden");
    // Announces a new choice of overlord; until that is confirmed the box is hidden, though the
    // run still holds the old one.
    bus.Dispatch(CommonValue::GameEvent_Strategy_OverlordWillConfirm);
    EXPECT_FALSE(ui.IsVisible(At("GlobalSkill/Box")));
}

TEST_F(OverlordBox, AConfirmationWithAnimationSlidesTheBoxInFromTheRight) {
    WithOverlord();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_OverlordConfirmed, true);
    // Checked before any frame has run: the box has to be at its starting point at once, or it
    // would flash in its final place.
    EXPECT_FLOAT_EQ(Box()->anchoredPosition().x, 100);
    ui.Frames(3);
    const float midway = Box()->anchoredPosition().x;
    // Strictly between start and end, so neither a jump to the end nor a slide that never begins
    // passes.
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    ui.Frames(20);  // the fixture's 0.5 s
    EXPECT_FLOAT_EQ(Box()->anchoredPosition().x, 0);
}

TEST_F(OverlordBox, HoveringItExplainsTheOverlord) {
    WithOverlord();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_OverlordConfirmed, false);
    ASSERT_TRUE(ui.MoveTo(At("GlobalSkill/Box")));
    ui.Frames(2);
    auto* skill = ui.Find(At("GlobalSkill"))->GetComponent<UIGlobalSkillInStrategy>();
    ASSERT_TRUE(skill->PopDescBox);
    EXPECT_TRUE(ui.FindByText("Guards the core"));
    // A point away from the box; leaving it has to take the description away again.
    ui.MoveTo(platform::Vector2{900, 500});
    ui.Frames(2);
    EXPECT_FALSE(skill->PopDescBox);
}

TEST_F(BannerOnTheMap, HoveringTheHealthBoxExplainsTheHealth) {
    AddTexts("Strategy", {{"HP_Name", "Hull"}, {"What_Is_HP", "What keeps you going"}});
    EnterMap();
    ASSERT_TRUE(ui.MoveTo(At("HPNow/HealthBox")));
    ui.Frames(2);
    auto* box = ui.Find(At("HPNow/HealthBox"))->GetComponent<UIPlayerHealthBox>();
    // Set while the pointer is on the box and empty again once it has left, as the last check
    // shows.
    ASSERT_TRUE(box->DescBox);
    EXPECT_TRUE(ui.FindByText("What keeps you going"));
    ui.MoveTo(platform::Vector2{900, 500});
    ui.Frames(2);
    EXPECT_FALSE(box->DescBox);
}

TEST_F(BannerOnTheMap, LeavingTheGuideGalaxyForTheMainMenuWritesNothingButStillEndsTheMap) {
    AddTexts("Menu", {{"Sure", "OK"}, {"Cancel", "Back"}, {"Are_You_Sure_To_Back_To_Main_Menu", "Leave?"}});
    StarNodeManager::Instance().IsInGuideGalaxy = true;
    // The sides a run has, so that the main menu finds them standing.
    Player human;
    human.PlayerOwnership = EPlayerOwnership::Player;
    // The list holds the address of the local player, so it is emptied again at the end, before
    // that object goes.
    PlayerManager::Instance().PlayerList = {&human};
    EnterMap();
    std::vector<int> synced;
    // Notes each request to write the save; the list has to stay empty on the way out of the
    // guide.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Saves_SyncData, this,
                                                [&](int index) { synced.push_back(index); });
    // Earlier clears may already be on the list, so the last checks compare with this number:
    // exactly one more.
    const size_t clears = StrategyManager::Instance().ClearStrategyCalls.size();
    ASSERT_TRUE(ui.Click(At("BtnPortrait")));
    ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStrategy/BtnMainMenu", 30));
    ASSERT_TRUE(ui.Click("PanelESC/MenuInStrategy/BtnMainMenu"));
    ASSERT_TRUE(ui.WaitText("UIQuestion/Panel/Node/Desc", "Leave?", 30));
    // The first button confirms the question, and the way to the main menu begins.
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
    ASSERT_TRUE(ui.WaitUntil([] { return StrategyManager::Instance().ClearStrategyCalls.size() > 0; }, "the map's end", 400));
    // The transition covers the screen during the change; the main menu is checked only after it
    // has gone.
    ASSERT_TRUE(ui.WaitHidden("PanelTransition", 400));
    EXPECT_TRUE(UIPanelMainMenu::Get()->IsVisible());
    EXPECT_TRUE(synced.empty());
    // Besides the missing request, no save file may have appeared by another way.
    EXPECT_FALSE(SaveData::IsSaveFileExist());
    EXPECT_EQ(StrategyManager::Instance().ClearStrategyCalls.size(), clears + 1);
    EXPECT_FALSE(UIPanelESC::Get()->IsVisible());
    PlayerManager::Instance().PlayerList.clear();
}

}  // namespace

// The panel manager's short entry points into the panels of the battle, the cards, the rewards and
// the star map, on the interface the game builds at start-up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/UiFixture.h"
#include "battle/UIPanelUnitInfo.h"
#include "data/tables/UnitWeaponTables.h"
#include "battle/UIRoundCountdown.h"
#include "battle/UIStageObjectives.h"
#include "cards/DrawPile.h"
#include "data/records/OneCard.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "rewards/UIPanelBattleResult.h"
#include "campaign/ItemTechCards.h"
#include "rewards/UIItemPanelSelectSupply.h"
#include "rewards/UIItemSupply.h"
#include "rewards/UIPanelSelectSupply.h"
#include "rewards/UIPanelShowTeches.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/UIStarNodeIcon.h"
#include "ui/UICounter.h"
#include "units/Unit.h"

namespace {
using testing_support::UiFixture;
// The overrides do not call the base class, so this pile counts the two notices and does nothing
// else with them.
class CountingDrawPile : public DrawPile {
public:
    int shown = 0, hidden = 0;
    void OnShowCardPanel() override { ++shown; }
    void OnHideCardPanel() override { ++hidden; }
};

class EntryPoints : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Every frame lasts a tenth of a second, which lets the tests turn delays into frame
        // counts: a delay of 1.0 takes about ten frames.
        SetDelta(0.1f);
        // The block counter is static and would carry over whatever an earlier test left in it.
        // The battle result test expects exactly 1.
        UIPanelESC::Blocks = 0;
        m_log = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType t) {
            if (t == platform::LogType::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        // The handler captured this fixture, so it is removed before anything else is taken down.
        // A warning logged later would otherwise be written into a fixture that is gone.
        platform::Log::RemoveHandler(m_log);
        // The save data is static too, so a deck set by one test must not reach the next.
        SaveData::Data.reset();
        UiFixture::TearDown();
    }
    // Runs frames until the panel has fully reached the wanted state and tells whether it did.
    // Visible and hidden are asked separately because a fading panel may be neither. A false
    // result is a valid answer: the card list test uses it to show that a panel stayed shut.
    bool Settled(const char* panel, bool visible) {
        return RunUntil([&] { return visible ? View(panel)->IsVisible() : View(panel)->IsHidden(); });
    }
    std::vector<std::string> warnings;
    int m_log = 0;
};

// Copies the IDs out in list order, so the result can be compared after the cards themselves are
// gone.
std::vector<std::string> IDsOf(const UIManager::CardList& cards) {
    std::vector<std::string> ids;
    for (const auto& c : cards) ids.push_back(c->ID);
    return ids;
}
}  // namespace

TEST_F(EntryPoints, TheBattleResultWaitsItsDelayBehindTheInterfaceLock) {
    UI().SwitchPanels(0);
    UI().ShowBattleResult(EBattleResult::Lose, 1.0f);
    // The lock is taken by the call itself and not when the panel appears, so nothing can be
    // clicked during the delay.
    EXPECT_TRUE(scene->UIMask->activeSelf());
    EXPECT_FALSE(UI().IsCanControlUI());
    // Eight frames of 0.1 make 0.8, which is still short of the delay of 1.0.
    Frames(8);
    EXPECT_TRUE(View("PanelBattleResult")->IsHidden()) << "not before the delay";
    ASSERT_TRUE(Settled("PanelBattleResult", true));
    EXPECT_EQ(UIPanelBattleResult::Get()->Result, EBattleResult::Lose);
    EXPECT_FALSE(scene->UIMask->activeSelf());
    // The lock is counted, so its release has to bring the counter back to exactly zero. A
    // leftover count would keep the interface locked.
    EXPECT_EQ(UI().CanControlUICount, 0);
    EXPECT_EQ(UIPanelESC::Blocks, 1) << "the result panel keeps the pause menu shut while it is up";
}

TEST_F(EntryPoints, CardListsReachThePanelOnlyWithCardsUnlessZeroCardsAreAllowed) {
    SaveData::Data = std::make_unique<SaveDataStruct>();
    // This deck is for the last case, which names no cards itself and shows those of the run.
    SaveData::Data->PlayerDeck = {OneCard::Create("deck_1"), OneCard::Create("deck_2")};
    const UIManager::CardList none;
    struct Case {
        const char* what;
        std::function<void(UIManager::CardsHideCall)> open;
        // Two results that look alike are kept apart: no value means the callback got a null
        // pointer, while an empty vector means it got a list without cards.
        std::optional<std::vector<std::string>> handed;  // none: the hide call got no list
        bool reachesPanel;
    };
    const std::vector<Case> cases = {
        {"an empty list", [&](auto hide) { UI().PopCardsToShow(&none, true, hide, nullptr, false, "", "", false, false); },
         std::nullopt, false},
        {"no list", [&](auto hide) { UI().PopCardsToShow(nullptr, true, hide, nullptr, false, "", "", false, false); },
         std::nullopt, false},
        {"zero cards allowed",
         [&](auto hide) {
             // The same empty list as in the first case, but through the entry point that permits
             // it. The panel opens, and closing it hands back an empty list instead of none.
             UI().PopCardsToShowThatCanShowZeroCards(&none, true, hide, nullptr, false, "", "", false, false);
         },
         std::vector<std::string>{}, true},
        {"card ids",
         [&](auto hide) {
             // This overload takes bare IDs instead of cards. The callback still ends with an
             // empty list, because it reports the cards clicked and not the cards shown.
             UI().PopCardsToShow(std::vector<std::string>{"x", "y"}, true, hide, nullptr, false, "", "", false,
                                 false);
         },
         std::vector<std::string>{}, true},
        {"the run's deck", [&](auto hide) { UI().PopPlayerDechToShow(true, hide, nullptr, false); },
         std::vector<std::string>{}, true},
    };
    for (const Case& c : cases) {
        int calls = 0;
        std::optional<std::vector<std::string>> handed;
        c.open([&](const UIManager::CardList* cards) {
            ++calls;
            // A null list leaves handed without a value, which is what the refused cases expect.
            if (cards) handed = IDsOf(*cards);
        });
        // A list that reaches the panel stays open until it is closed; the callback then gets the
        // cards clicked meanwhile (none here).
        EXPECT_EQ(Settled("PanelShowCards", true), c.reachesPanel) << c.what;
        // A refused list has already called back by now, since no panel will close later to do it.
        // An accepted one is still waiting.
        EXPECT_EQ(calls, c.reachesPanel ? 0 : 1) << c.what;
        // Closing is also tried for the refused cases, where nothing is open. Their callback must
        // not run a second time, so the count of 1 below holds for both kinds.
        UI().HidePopCardsToShowPanel();
        ASSERT_TRUE(Settled("PanelShowCards", false)) << c.what;
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(handed, c.handed) << c.what;
    }
}

TEST_F(EntryPoints, TheBattleCardPanelsShowAndHideTogetherAndTellTheDrawPiles) {
    UI().SwitchPanels(0);
    platform::Transform* draw = View("PanelPlayerDraw")->transform();
    auto* pile = platform::GameObject::Create("DrawPile", draw)->AddComponent<CountingDrawPile>();
    auto* sparks = platform::GameObject::Create("CanDrawVFX", pile->transform())->AddComponent<platform::ParticleSystem>();
    // The sparks are started by hand so that hiding the panels has something to stop.
    sparks->Play();
    UI().ShowCardPanelInBattle();
    EXPECT_EQ(pile->shown, 1);
    for (const char* name : {"PanelPlayerDiscard", "PanelPlayerDraw", "PanelBandwidth"})
        EXPECT_TRUE(Settled(name, true)) << name;
    UI().HideCardPanelInBattle();
    EXPECT_EQ(pile->hidden, 1);
    // The counting pile replaces the hide hook without calling the base, so the sparks have to be
    // stopped by something other than that hook.
    EXPECT_FALSE(sparks->isEmitting());
    for (const char* name : {"PanelPlayerDiscard", "PanelPlayerDraw", "PanelBandwidth"})
        EXPECT_TRUE(Settled(name, false)) << name;
}

TEST_F(EntryPoints, EachTechListOpensItsOwnPanel) {
    UI().SwitchPanels(1);
    UI().PopTechesToShow({"tech_a"});
    ASSERT_TRUE(Settled("PanelShowTeches", true));
    // Checked before the second list opens, since afterwards both panels are up together.
    EXPECT_TRUE(View("PanelTechesAcquired")->IsHidden());
    UI().PopTechesAcquiredToShow({"tech_b", "tech_c"});
    ASSERT_TRUE(Settled("PanelTechesAcquired", true));
    // Collects the tech IDs from the cards under one panel, in the order they hang there, so the
    // comparison covers order as well as content.
    auto shownIDs = [](const char* panel) {
        std::vector<std::string> ids;
        for (auto* card : View(panel)->gameObject()->GetComponentsInChildren<ItemSimpleTech>(false)) ids.push_back(card->TechID);
        return ids;
    };
    // Both panels are still open here. Opening the second list must neither replace nor add to the
    // cards of the first.
    EXPECT_EQ(shownIDs("PanelTechesAcquired"), (std::vector<std::string>{"tech_b", "tech_c"}));
    EXPECT_EQ(shownIDs("PanelShowTeches"), std::vector<std::string>{"tech_a"});
    UI().HidePopTechesToShowPanel();
    UI().HidePopTechesAcquiredToShowPanel();
    EXPECT_TRUE(Settled("PanelShowTeches", false));
    EXPECT_TRUE(Settled("PanelTechesAcquired", false));
}

TEST_F(EntryPoints, UnitInformationOpensTheWidgetAndTheDetailPanel) {
    UI().SwitchPanels(0);
    auto* unit = platform::GameObject::Create("Unit")->AddComponent<Unit>();
    // A bare Unit gets a config line with nothing but an ID, so that the information panels have
    // one to read.
    unit->ConfigLine = std::make_shared<ItemConfigUnit>();
    unit->ConfigLine->ID = "unit_plain";
    // The layer has to be up first. The next check is then about the widget itself and not about a
    // layer that is still hidden.
    ASSERT_TRUE(RunUntil([&] { return UI().GetLayer("MainLayer")->IsVisible(); }));
    EXPECT_FALSE(ui.IsVisible("PanelBattleInfo/UnitInfo"));
    UI().ShowUnitInfo(unit);  // the card fades in
    EXPECT_TRUE(ui.WaitVisible("PanelBattleInfo/UnitInfo"));
    UI().HideUnitInfo();
    EXPECT_TRUE(ui.WaitHidden("PanelBattleInfo/UnitInfo"));

    UI().ShowPanelUnitInfo(unit);
    ASSERT_TRUE(Settled("PanelUnitInfo", true));
    EXPECT_EQ(UIPanelUnitInfo::Get()->ShowingUnit, unit);
    UI().HidePanelUnitInfo();
    EXPECT_TRUE(Settled("PanelUnitInfo", false));

    EXPECT_EQ(UI().GetUICounter(), UICounter::Instance());
    ASSERT_NE(UI().GetUIStageObjectives(), nullptr);
    ASSERT_NE(UI().GetUIRoundCountdown(), nullptr);
    // Only part of the path is compared, so the countdown may sit at or below this place in the
    // battle information panel.
    EXPECT_NE(ui.PathOf(UI().GetUIRoundCountdown()->gameObject()).find("PanelBattleInfo/Count/Countdown"),
              std::string::npos);
}

TEST_F(EntryPoints, ASupplyChoiceGoesOnOnceTakenAndAStarNodeGetsItsIcon) {
    int done = 0;
    UI().PopPickUpSupply({"supply_1"}, nullptr, nullptr, nullptr, [&] { ++done; });
    EXPECT_EQ(done, 0) << "the effect waits for the pick";
    auto* content = UIPanelSelectSupply::Get()->Content->transform();
    ASSERT_EQ(content->childCount(), 1);
    auto* list = content->GetChild(0)->gameObject()->GetComponent<UIItemPanelSelectSupply>();
    // One supply on offer gives two entries, because declining is an entry of its own at index 1.
    ASSERT_EQ(list->EntryCount(), 2) << "the supply, then take-nothing";
    auto* nothing = list->Content->transform()->GetChild(1)->gameObject()->GetComponent<UIItemSupply>();
    // The handler is called directly with the entry as its own argument. Taking nothing also
    // completes the choice, so the effect goes on exactly once.
    nothing->OnClick(nothing);
    EXPECT_EQ(done, 1);

    StarNode node;
    UIStarNodeIcon* icon = UI().CreateIconForStarNode(&node);
    ASSERT_NE(icon, nullptr);
    // The manager creates the icon and hangs it under the star node panel, but does not tie it to
    // the node passed in.
    EXPECT_EQ(icon->transform()->parent(), View("PanelStarNode")->transform());
    EXPECT_EQ(icon->Owner, nullptr) << "the caller fills it";
}

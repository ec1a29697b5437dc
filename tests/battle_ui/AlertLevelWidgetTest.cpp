// The alert level widget and level icon: the plays still needed, the next level's icon, the hover
// boxes that explain it, the highlight and the tutorial pointer.
#include <gtest/gtest.h>

#include <vector>

#include "BattleUiFixture.h"
#include "battle/UIAlertLevelIcon.h"
#include "battle/UIAlertLevelInfo.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIPopDescBox.h"

using testing_support::BattleUiFixture;

namespace {
// Sends alert level events over the bus and reads back what the widget then shows. SetUp announces
// a map with two levels, and the tests follow with progress, highlight or guide events. Animations
// need frames to pass before their end state can be checked. Hover moves the pointer onto an area
// and, if a box opened, off it again, so one call does not leave a box for the next.
constexpr const char* kNumber = "PanelBattleInfo/AlertLevelInfo/ClickArea";
constexpr const char* kIcon = "PanelBattleInfo/AlertLevelInfo/Icon";

class AlertLevelWidget : public BattleUiFixture {
protected:
    // The texts and level rows have to be ready before the init event, and the frame after it lets
    // the screen settle before the widget is looked up.
    void SetUp() override {
        BattleUiFixture::SetUp();
        AddTexts("Common", {{"Max", "MAX"}});
        // The placeholders are out of order on purpose of the check: a swapped argument would
        // change the sentence. Filled with 3 plays and the second level, it reads "3 plays to
        // Alarm. Alarm: Reinforcements arrive".
        AddTexts("Battle", {{"Max_Alert_Level_Reached", "Highest level reached"},
                            {"Play_X_Cards_To_Push_W_Alert_Level_Y_Z", "{1} plays to {0}. {2}: {3}"}});
        AddTexts("Alert", {{"Calm", "Calm"},
                           {"Calm_Desc", "Nothing happens"},
                           {"Alarm", "Alarm"},
                           {"Alarm_Desc", "Reinforcements arrive"}});
        auto* table = ConfigManager::Instance().GetConfig<ConfigAlertLevel>();
        // Plain pointers are kept, so the rows must stay alive in their table for the whole test.
        calm = table->GetItem("alert_1").get();
        alarm = table->GetItem("alert_2").get();
        // The last argument says whether the map uses alert levels at all; false hides the whole
        // widget, even with a level in the list.
        Bus().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelInit,
                       std::vector<ItemConfigAlertLevel*>{calm, alarm}, true);
        ui.Frames(1);
        widget = ui.Find("PanelBattleInfo/AlertLevelInfo")->GetComponent<UIAlertLevelInfo>();
    }
    static GameEventDispatcher& Bus() { return GameEventDispatcher::Instance(); }
    // Joins the box's name and description with a bar. The number's box has no name, so its text
    // begins with the bar. It uses EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    std::string Hover(const char* path) {
        EXPECT_TRUE(ui.MoveTo(path));
        ui.Frames(1);
        if (!widget->Box) return "(no box)";
        std::string text = widget->Box->Name->text() + "|" + widget->Box->Desc->text();
        ui.MoveTo(platform::Vector2{-500, -500});
        ui.Frames(1);
        EXPECT_EQ(widget->Box, nullptr) << "leaving closes the box";
        return text;
    }

    ItemConfigAlertLevel* calm = nullptr;
    ItemConfigAlertLevel* alarm = nullptr;
    UIAlertLevelInfo* widget = nullptr;
};

TEST_F(AlertLevelWidget, ShowsOnlyForMapsWithAlertLevels) {
    EXPECT_TRUE(ui.IsVisible("PanelBattleInfo/AlertLevelInfo"));
    EXPECT_TRUE(ui.IsVisible(kIcon)) << "the second level's icon";
    Bus().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelInit, std::vector<ItemConfigAlertLevel*>{calm},
                   true);
    // The widget itself stays for a map with one level; just its icon goes, so the icon's own
    // active flag is read.
    EXPECT_FALSE(widget->Icon->gameObject()->activeSelf()) << "one level has no next icon";
    Bus().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelInit, std::vector<ItemConfigAlertLevel*>{calm},
                   false);
    EXPECT_FALSE(ui.IsVisible("PanelBattleInfo/AlertLevelInfo"));
}

// The init event gives no next level to the hover texts, so they answer as they do at the last
// level until a progress event arrives.
TEST_F(AlertLevelWidget, BeforeAnyProgressTheNumberHoverSaysTheHighestLevelIsReached) {
    EXPECT_EQ(Hover(kNumber), "|Highest level reached");
    EXPECT_EQ(Hover(kIcon), "(no box)") << "no next level to explain yet";
}

TEST_F(AlertLevelWidget, ProgressShowsThePlaysStillNeededAndExplainsTheNextLevel) {
    // The arguments are the current level, the plays still needed and the next level.
    Bus().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged, calm, 3, alarm);
    EXPECT_EQ(ui.Text("PanelBattleInfo/AlertLevelInfo/ClickArea/DeltaNumber"), "3");
    // Read before any frame runs, so this is the animation's starting size; ten frames later it
    // has shrunk to 1.
    EXPECT_EQ(widget->DeltaNumber->transform()->localScale().x, 2.0f)
        << "the number grows in from its scale-in";
    ui.Frames(10);
    EXPECT_EQ(widget->DeltaNumber->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Hover(kNumber), "|3 plays to Alarm. Alarm: Reinforcements arrive");
    EXPECT_EQ(Hover(kIcon), "Alarm|Reinforcements arrive");
}

TEST_F(AlertLevelWidget, TheLastLevelShowsMaxAndTheHighestLevelText) {
    Bus().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged, calm, 3, alarm);
    // No next level marks the end of the list. The cast keeps the argument the same pointer type
    // as in the dispatch above, since a bare nullptr has a type of its own.
    Bus().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged, alarm, 0,
                   static_cast<ItemConfigAlertLevel*>(nullptr));
    EXPECT_EQ(ui.Text("PanelBattleInfo/AlertLevelInfo/ClickArea/DeltaNumber"), "MAX");
    // MAX exists just in the label; the stored number is a plain 0.
    EXPECT_EQ(widget->CurrentDeltaNumber, 0);
    EXPECT_TRUE(ui.IsVisible(kIcon)) << "the reached level's icon stays";
    EXPECT_EQ(Hover(kNumber), "|Highest level reached");
    EXPECT_EQ(Hover(kIcon), "(no box)");
}

TEST_F(AlertLevelWidget, TheHighlightAndTheTutorialPointerFollowTheirEvents) {
    Bus().Dispatch(CommonValue::GameEvent_GamePlay_ShowHighlightOfAlertLevel, true);
    EXPECT_TRUE(widget->Notify->isPlaying());
    Bus().Dispatch(CommonValue::GameEvent_GamePlay_ShowHighlightOfAlertLevel, false);
    EXPECT_FALSE(widget->Notify->isPlaying());
    // The pointer is hidden by either event: added progress in the first pass, the end-turn click
    // in the second. The second pass also shows that it can come back after being hidden.
    for (bool byEndTurn : {false, true}) {
        Bus().Dispatch(CommonValue::GameEvent_GamePlay_ShowGuideOfAlertLevel, true);
        EXPECT_TRUE(ui.IsVisible("PanelBattleInfo/AlertLevelInfo/GuideAlertLevel"));
        if (byEndTurn)
            Bus().Dispatch(CommonValue::GameEvent_UI_PlayerClickBtnEndTurn);
        else
            Bus().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelProgressAdded, 1);
        EXPECT_FALSE(ui.IsVisible("PanelBattleInfo/AlertLevelInfo/GuideAlertLevel"))
            << "end turn: " << byEndTurn;
    }
}

// The icon is created through the factory and works without the widget, so it keeps its own hover
// box.
TEST_F(AlertLevelWidget, ALevelIconNamesItsLevelAndFadesItsArrowIn) {
    auto* tran = Factory::Instance().Create("AlertLevelIcon", ui.Find("PanelBattleInfo")->transform());
    auto* icon = tran->gameObject()->GetComponent<UIAlertLevelIcon>();
    icon->Init(alarm);
    EXPECT_FALSE(icon->Arrow->gameObject()->activeSelf());
    icon->ShowArrow(true, false);
    // The arrow is switched on at once but starts fully transparent; the following frames raise it
    // to 1.
    EXPECT_EQ(icon->Arrow->alpha(), 0.0f);
    ui.Frames(10);
    EXPECT_EQ(icon->Arrow->alpha(), 1.0f);
    ui.MoveTo(ui.ScreenCenter(tran->gameObject()));
    ui.Frames(1);
    ASSERT_NE(icon->Box, nullptr);
    EXPECT_EQ(icon->Box->Name->text(), "Alarm");
    EXPECT_EQ(icon->Box->Desc->text(), "Reinforcements arrive");
    // Kept aside because returning the icon clears its own pointer, and the box still has to be
    // checked as hidden. The icon can be read after Destroy because it goes back to the pool.
    UIPopDescBox* box = icon->Box;
    Factory::Instance().Destroy(tran);
    EXPECT_EQ(icon->Box, nullptr) << "returning to the pool closes the box";
    EXPECT_FALSE(ui.IsVisible(box->gameObject()));
}
}  // namespace

// The difficulty menu of the shipped game drawn offscreen at two window sizes, from the idle menu
// through New game: the ladder with a finished rung, a claimable emblem and a locked rung, the
// modifiers and the galaxy options, then the claimed emblem's message. Every part lies inside the
// screen, every shown text fits its box and stands out from what is behind it, no picture is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "frontend/UIDifficultyMenu.h"
#include "frontend/UIItemDifficulty.h"
#include "frontend/UIItemEmblem.h"
#include "frontend/UIItemOptionDifficulty.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ToggleGroup.h"
#include "save/UserData.h"
#include "support/DrawnWidgets.h"
#include "support/OffscreenWindow.h"
#include "support/ReadableTexts.h"
#include "support/ShippedGameWindow.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"

namespace {

using testing_support::WindowSize;

class DifficultyLooks : public testing_support::ShippedGameWindow {
protected:
    // The screen's bounds come from the captured picture, so the widget is compared with the size
    // really drawn. A null object ends only this helper, and the test goes on after recording the
    // failure.
    void ExpectInsideScreen(const platform::GameObject* go, const std::string& what, const platform::PixelImage& image) {
        ASSERT_NE(go, nullptr) << what;
        const platform::Rect r = platform::RectTransform::Of(go)->GetScreenRect();
        const platform::Rect screen(0, 0, static_cast<float>(image.width()), static_cast<float>(image.height()));
        EXPECT_TRUE(testing_support::Inside(r, screen)) << what << " leaves the screen";
    }

    testing_support::UiDriver ui{3000};
};

TEST_P(DifficultyLooks, TheLadderModifiersOptionsAndAnEmblemsMessageAreReadableInsideTheScreen) {
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    // The size is set once the title has been passed and before the menu is opened, so the
    // difficulty menu opens at the size of this case.
    platform::Screen::SetResolution(GetParam().width, GetParam().height, false);
    // Rung 1 finished: its emblem waits to be claimed, rung 2 is open, rung 3 locked.
    UserData::Data->FinishDifficultyList = {"main_difficulty_1"};
    // The finished rung is already in the user data at this point, because the menu shows the
    // state it finds there when it opens.
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnNewGame")));
    // The training question may or may not come. It gets up to 30 frames to appear and is
    // dismissed only if it did, so both ways lead on to the menu.
    for (int i = 0; i < 30 && !testing_support::UiDriver::IsVisible(ui.FindByText("Skip training")); ++i) ui.Frames(1);
    if (ui.FindByText("Skip training")) {
        ASSERT_TRUE(ui.ClickText("Skip training"));
    }
    const std::string box = "PanelMainMenu/Content/DifficultyMenu/Box";
    ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, box + "/BtnOK"); }, "the difficulty menu"));
    // The menu gets some frames to come to rest before its picture is taken. The same is done
    // before the other two pictures.
    ui.Frames(20);
    platform::PixelImage menu = Capture("difficulty_menu");
    const int texts = testing_support::CheckTextsReadable(menu, "DifficultyMenu");
    // The lower bound keeps the check from passing with nothing to read: a menu with few or no
    // texts would otherwise look fine.
    EXPECT_GE(texts, 20) << "rungs, emblem, modifiers, option captions and choices, buttons";
    UIDifficultyMenu* dm = UIPanelMainMenu::Get()->DifficultyMenu;
    ExpectInsideScreen(ui.Find(box), "the menu's box", menu);
    platform::Transform* ladder = dm->Content->transform();
    // The count comes first, since the loop below would pass on an empty ladder.
    ASSERT_EQ(ladder->childCount(), 4) << "three rungs and the emblem";
    for (int i = 0; i < ladder->childCount(); ++i)
        ExpectInsideScreen(ladder->GetChild(i)->gameObject(), "ladder child " + std::to_string(i), menu);
    for (platform::ToggleGroup* group : {dm->GalaShapeContent, dm->GalaSizeContent, dm->GalaAgeContent, dm->GalaEventContent})
        for (int i = 0; i < group->transform()->childCount(); ++i)
            ExpectInsideScreen(group->transform()->GetChild(i)->gameObject(), "galaxy option", menu);
    UIItemEmblem* emblem = nullptr;
    // The emblem is found by its component and not by its place, so the test does not depend on
    // where it stands among the rungs.
    for (int i = 0; i < ladder->childCount(); ++i)
        if (auto* e = ladder->GetChild(i)->gameObject()->GetComponent<UIItemEmblem>()) emblem = e;
    ASSERT_NE(emblem, nullptr);
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(emblem->Icon->gameObject())) << "the emblem's picture";
    // GoogleTest evaluates the streamed message only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();

    // The emblem is claimed with a real click, and its message is known to be up once the first
    // button shows.
    ASSERT_TRUE(ui.Click(emblem->UIBtn->gameObject()));
    ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn0", 60));
    ui.Frames(20);
    platform::PixelImage message = Capture("difficulty_emblem_message");
    EXPECT_GE(testing_support::CheckTextsReadable(message, "UIQuestion"), 2);
    ExpectInsideScreen(ui.Find("UIQuestion/Panel"), "the emblem's message", message);
    // The message is closed before the last picture, as it would cover the menu.
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn0"));
    ui.Frames(20);
    platform::PixelImage claimed = Capture("difficulty_emblem_claimed");
    testing_support::CheckTextsReadable(claimed, "DifficultyMenu");
    // The pointer from before the claim is still used, which relies on the ladder's items staying
    // in place when an emblem is claimed.
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(emblem->Clear->gameObject()));
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

// The two sizes differ in shape as well as in area: 1920 by 1080 is about 1.78 wide to 1 high,
// 1024 by 768 about 1.33, where a row of items has less room across.
INSTANTIATE_TEST_SUITE_P(DifficultyLooks, DifficultyLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             // The sizes are joined with a letter, giving 1920x1080, because a
                             // test name can't hold spaces or signs.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

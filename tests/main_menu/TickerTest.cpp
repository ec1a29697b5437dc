// The ticker after the title sequence: the first line is the important notice, later ones come at
// random from their category after a pause; each enters at the screen's right edge and moves left at
// its speed; hovering the strip stops the line where it is and leaving lets it go on.
#include <gtest/gtest.h>

#include "main_menu/MainMenuFixture.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"

namespace {

using main_menu_test::MainMenuFixture;

class Ticker : public MainMenuFixture {
protected:
    static platform::Label* Line() { return Menu()->ScrollingText; }
    static float X() { return Line()->rectTransform()->anchoredPosition().x; }
    bool HoverStrip() { return ui.MoveTo("PanelMainMenu/Content/ScrollText/ScrollingTextBG"); }
};

TEST_F(Ticker, TheFirstLineIsTheNoticeAndEntersFromTheRightAtItsSpeed) {
    EXPECT_EQ(Line()->text(), "") << "nothing before the title sequence";
    ASSERT_TRUE(PassTitle());
    Frame();
    EXPECT_EQ(Line()->text(), "First line");
    EXPECT_TRUE(Menu()->IsScrollingTextScrolling);
    const float start = X();
    EXPECT_NEAR(start, static_cast<float>(platform::Screen::width()), 400 * 0.05f + 0.5f);
    Frames(10);
    EXPECT_NEAR(start - X(), 400 * 0.5f, 1) << "400 units a second";
}

TEST_F(Ticker, HoveringStopsTheLineAndLeavingLetsItGoOn) {
    ASSERT_TRUE(PassTitle());
    Frames(20);
    ASSERT_TRUE(HoverStrip());
    Frames(2);
    const float held = X();
    Frames(10);
    EXPECT_EQ(X(), held) << "stopped where it is";
    EXPECT_TRUE(Menu()->IsPointerHoveringScrollingText);
    ui.MoveTo({5, 540});
    Frames(5);
    EXPECT_LT(X(), held) << "moving again";
}

TEST_F(Ticker, ALineThatLeftTheStripIsFollowedAfterThePauseByARandomLine) {
    ASSERT_TRUE(PassTitle());
    ASSERT_TRUE(RunUntil([] { return Menu()->IsScrollingTextScrolling; }, 5));
    // 400 units a second: the first line is gone after a few seconds.
    ASSERT_TRUE(RunUntil([] { return !Menu()->IsScrollingTextScrolling; }, 400));
    const float left = X();
    // The pause, drawn from [2, 2] seconds.
    Frames(30);
    EXPECT_FALSE(Menu()->IsScrollingTextScrolling);
    EXPECT_EQ(X(), left);
    ASSERT_TRUE(RunUntil([] { return Menu()->IsScrollingTextScrolling; }, 20));
    EXPECT_TRUE(Line()->text() == "Another line" || Line()->text() == "First line") << Line()->text();
    EXPECT_GT(X(), 0) << "the new line starts at the right edge again";
}

}  // namespace

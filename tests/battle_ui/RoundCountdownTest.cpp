// The survival objective's round countdown as the player sees it: the badge pops in once, a new
// count only changes its number, and the last round fades it out.
#include <gtest/gtest.h>

#include "battle/UIRoundCountdown.h"
#include "data/MyFloat.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "BattleUiFixture.h"

namespace {

// Steps the badge frame by frame and compares its number, its IsShow state and the alpha and scale
// of its frame image. Showing moves the scale from 1.3 down to 1 and the alpha up to 1; the last
// count reverses the direction and ends with the badge hidden.
class RoundCountdown : public testing_support::BattleUiFixture {
protected:
    void SetUp() override {
        BattleUiFixture::SetUp();
        auto settings = ConfigGlobalSetting::GetConfig();
        // The frame counts in the tests rest on these half-second fades: 4 frames must fall inside
        // a fade and 12 must be enough to finish the fade-in. Longer durations would need larger
        // counts.
        settings->RoundCountdownFadeInDuration = MyFloat::From(0.5f);
        settings->RoundCountdownFadeOutDuration = MyFloat::From(0.5f);
        countdown = UIRoundCountdown::Instance();
        ASSERT_NE(countdown, nullptr);
    }

    static constexpr const char* kBadge = "PanelBattleInfo/Count/Countdown";
    static constexpr const char* kNumber = "PanelBattleInfo/Count/Countdown/Count";
    float FrameAlpha() const { return countdown->Frame->color().a; }
    float FrameScale() const { return countdown->Frame->transform()->localScale().x; }

    UIRoundCountdown* countdown = nullptr;
};

TEST_F(RoundCountdown, PopsInOnceAndASecondShowOnlyChangesTheNumber) {
    EXPECT_FALSE(ui.IsVisible(kBadge)) << "the badge waits hidden for a survival objective";
    countdown->ShowCountdown(3);
    EXPECT_TRUE(ui.IsVisible(kBadge));
    EXPECT_EQ(ui.Text(kNumber), "3");
    EXPECT_FLOAT_EQ(FrameScale(), 1.3f);
    ui.Frames(4);
    const float alphaMidway = FrameAlpha();
    const float scaleMidway = FrameScale();
    EXPECT_GT(alphaMidway, 0.0f);
    EXPECT_LT(scaleMidway, 1.3f);

    // No frame runs between the midway readings and the checks after this call, so the alpha and
    // scale must be exactly equal. A restarted pop-in would put the scale back to 1.3.
    countdown->ShowCountdown(5);
    EXPECT_EQ(ui.Text(kNumber), "5");
    EXPECT_EQ(countdown->RestOfCount, 5);
    EXPECT_FLOAT_EQ(FrameScale(), scaleMidway) << "no second pop-in";
    EXPECT_FLOAT_EQ(FrameAlpha(), alphaMidway);
    ui.Frames(10);
    EXPECT_FLOAT_EQ(FrameAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(FrameScale(), 1.0f);
}

TEST_F(RoundCountdown, CountingAHiddenBadgeChangesNothing) {
    // False means that this call did not end a countdown. The count stays at 0 instead of dropping
    // to -1.
    EXPECT_FALSE(countdown->CountOne());
    EXPECT_FALSE(ui.IsVisible(kBadge));
    EXPECT_EQ(countdown->RestOfCount, 0);
}

TEST_F(RoundCountdown, EachRoundLowersTheNumberAndTheLastFadesTheBadgeOut) {
    countdown->ShowCountdown(2);
    ui.Frames(12);
    EXPECT_FALSE(countdown->CountOne());
    EXPECT_EQ(ui.Text(kNumber), "1");

    EXPECT_TRUE(countdown->CountOne()) << "this call ended the countdown";
    EXPECT_EQ(ui.Text(kNumber), "0");
    EXPECT_FALSE(countdown->IsShow) << "it leaves the showing state at once";
    EXPECT_FALSE(countdown->CountOne()) << "a fading badge counts no further";
    // IsShow is already false here while the badge is still drawn, so the two must not be used in
    // place of each other.
    ui.Frames(4);
    EXPECT_TRUE(ui.IsVisible(kBadge)) << "still fading";
    EXPECT_LT(FrameAlpha(), 1.0f);
    EXPECT_GT(FrameScale(), 1.0f);
    ui.WaitHidden(kBadge, 10);
    EXPECT_EQ(countdown->RestOfCount, 0);
}

TEST_F(RoundCountdown, ACountdownShownDuringTheFadeOutStays) {
    countdown->ShowCountdown(1);
    ui.Frames(12);
    EXPECT_TRUE(countdown->CountOne());
    ui.Frames(2);
    // Only 2 frames of the fade-out have run, so it is still under way when the badge is hidden
    // and shown again. The 20 frames that follow outlast what was left of it, so a leftover hide
    // at its end would be caught.
    countdown->Hide();  // a new stage starts
    countdown->ShowCountdown(4);
    ui.Frames(20);
    EXPECT_TRUE(ui.IsVisible(kBadge)) << "the old fade-out must not hide the new badge";
    EXPECT_EQ(ui.Text(kNumber), "4");
    EXPECT_FLOAT_EQ(FrameAlpha(), 1.0f);
}

}  // namespace

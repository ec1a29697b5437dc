// How the command point bar shows and hides over its unit: fading in, a timed display, fading out,
// showing for good and dimming.
#include <gtest/gtest.h>

#include "units/UnitBuffsFixture.h"

namespace {

// The fixture's settings: fade in and out over 0.1 s each.
class BarStatus : public units_test::UnitBuffsFixture {
protected:
    void SetUp() override {
        UnitBuffsFixture::SetUp();
        SetDelta(0.05f);
        bar = GiveBar(unit);
        bar->ForceHideInstantly();
    }
    CommandPointBar* bar = nullptr;
};

TEST_F(BarStatus, ATimedShowFadesInCountsDownAndFadesOut) {
    bar->Show(0.3f);
    EXPECT_EQ(bar->Status, 1);
    EXPECT_EQ(bar->Alpha(), 0.0f);
    Frames(3);
    EXPECT_EQ(bar->Status, 2);
    EXPECT_EQ(bar->Alpha(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return bar->Status == 3; }, 20));
    ASSERT_TRUE(RunUntil([&] { return bar->Status == 0; }, 10));
    EXPECT_EQ(bar->Alpha(), 0.0f);
}

TEST_F(BarStatus, ABarShownForGoodIgnoresHideAndTimedShowsUntilForceHidden) {
    bar->ShowForever();
    EXPECT_EQ(bar->Alpha(), 1.0f);
    bar->Hide();
    bar->Show(0.1f);
    Frames(20);
    EXPECT_EQ(bar->Status, 4);
    EXPECT_EQ(bar->Alpha(), 1.0f);
    bar->ForceHideInstantly();
    EXPECT_EQ(bar->Status, 0);
    EXPECT_EQ(bar->Alpha(), 0.0f);
}

TEST_F(BarStatus, AShowDuringTheFadeOutStartsTheFadeInAgainFromNothing) {
    bar->Show(5);
    Frames(3);
    bar->Hide();
    Frame();
    EXPECT_EQ(bar->Status, 3);
    EXPECT_LT(bar->Alpha(), 1.0f);
    bar->Show(5);
    EXPECT_EQ(bar->Status, 1);
    EXPECT_EQ(bar->Alpha(), 0.0f);
    Frames(3);
    EXPECT_EQ(bar->Status, 2) << "the old fade-out must not end the new display";
    EXPECT_EQ(bar->Alpha(), 1.0f);
}

TEST_F(BarStatus, ADimmedBarFadesInOnlyToItsAlpha) {
    bar->SetAlpha(0.4f);
    bar->Show(5);
    Frames(3);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.4f);
    EXPECT_EQ(bar->Status, 2);
}

}  // namespace

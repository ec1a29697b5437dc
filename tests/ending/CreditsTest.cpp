// The credits as the player meets them: which text rolls, keys ignored while the roll waits, one
// key to jump to the end and another to leave (each its own key-down), the 76 s roll ending ready
// to leave, the music and the chime, and the pause block the galaxy's end raised lowered once the credits hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/StrategyManager.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/AudioManager.h"
#include "support/SoundRecord.h"
#include "EndingFixture.h"

namespace {

using ending_test::EndingFixture;

class Credits : public EndingFixture {
protected:
    // Opened as the summary opens it, with the block the galaxy's last battle raised.
    void Open(const std::string& galaxyID) {
        blocksBefore = UIPanelESC::Blocks;
        UIPanelESC::AddBlock();
        Thanks()->ShowWithGalaxy(galaxyID);
        ASSERT_TRUE(RunUntil([] { return Thanks()->IsShow(); }));
        shownAt = platform::Time::time();
    }
    static float ContentY() { return Thanks()->Content->anchoredPosition().y; }
    int blocksBefore = 0;
    float shownAt = 0;
};

TEST_F(Credits, KeysWaitThreeSecondsThenOneJumpsToTheEndAndAnotherLeaves) {
    Open("main_galaxy_1");
    auto* thanks = Thanks();
    // Keys while the roll waits do nothing.
    for (int i = 0; i < 3; ++i) {
        Frames(10);
        ui.PressKey(platform::KeyCode::Space);
        EXPECT_FALSE(thanks->IsCanToBottom);
        EXPECT_FALSE(thanks->IsCanAnyKey);
        EXPECT_EQ(ContentY(), 0.0f);
    }
    ASSERT_TRUE(RunUntil([&] { return thanks->IsCanToBottom; }, 80));
    EXPECT_NEAR(platform::Time::time() - shownAt, UIPanelThanks::StartDelay, 0.06f);
    EXPECT_GT(thanks->FinalPosY, 0.0f) << "the text is taller than the screen";
    Frames(20);
    EXPECT_GT(ContentY(), 0.0f) << "the text rolls up";
    EXPECT_LT(ContentY(), thanks->FinalPosY);

    // A key held down jumps once and leaves only on its next key-down.
    platform::Input::PressKey(platform::KeyCode::Return);
    Frame();
    EXPECT_FALSE(thanks->IsCanToBottom);
    EXPECT_TRUE(thanks->IsCanAnyKey);
    EXPECT_EQ(ContentY(), thanks->FinalPosY);
    Frames(10);
    platform::Input::ReleaseKey(platform::KeyCode::Return);
    Frame();
    EXPECT_TRUE(thanks->IsCanAnyKey) << "holding the key does not leave";
    EXPECT_TRUE(thanks->IsShow());

    ui.PressKey(platform::KeyCode::Space);
    EXPECT_FALSE(thanks->IsCanAnyKey);
    EXPECT_FALSE(thanks->IsCanToBottom);
    // Leaving twice is impossible: the first key cleared both flags.
    ui.PressKey(platform::KeyCode::Space);
    ASSERT_TRUE(ui.WaitVisible("PanelMainMenu"));
    EXPECT_FALSE(thanks->IsVisible());
    EXPECT_EQ(StrategyManager::Instance().ClearStrategyCalls, std::vector<bool>{true});
}

TEST_F(Credits, TheRollRunsSeventySixSecondsAndEndsReadyToLeave) {
    Open("main_galaxy_1");
    auto* thanks = Thanks();
    ASSERT_TRUE(RunUntil([&] { return thanks->IsCanToBottom; }, 80));
    const float rollFrom = platform::Time::time();
    ASSERT_TRUE(RunUntil([&] { return thanks->IsCanAnyKey; }, 1600));
    EXPECT_NEAR(platform::Time::time() - rollFrom, UIPanelThanks::ScrollDuration, 0.06f);
    EXPECT_FALSE(thanks->IsCanToBottom);
    EXPECT_NEAR(ContentY(), thanks->FinalPosY, 0.01f);
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_TRUE(ui.WaitVisible("PanelMainMenu"));
}

TEST_F(Credits, HidingLowersThePauseBlock) {
    testing_support::ClearSoundRecords();
    Open("main_galaxy_1");
    EXPECT_EQ(AudioManager::Instance().PlayingPlayListName, "Thanks");
    EXPECT_EQ(testing_support::PostedCount("Play_Mission_Complete"), 1);
    EXPECT_EQ(UIPanelESC::Blocks, blocksBefore + 1);
    Thanks()->Hide();
    ASSERT_TRUE(ui.WaitHidden("PanelThanks"));
    EXPECT_EQ(UIPanelESC::Blocks, blocksBefore);
}

struct TextCase {
    const char* galaxy;
    const char* key;
};
class CreditsText : public Credits, public ::testing::WithParamInterface<TextCase> {};

TEST_P(CreditsText, TheGalaxysThanksTextOrTheThanksForPlaying) {
    Open(GetParam().galaxy);
    EXPECT_EQ(Thanks()->Text->text(), Text(GetParam().key));
    EXPECT_FALSE(Thanks()->Text->text().empty());
}

INSTANTIATE_TEST_SUITE_P(Credits, CreditsText,
                         ::testing::Values(TextCase{"main_galaxy_1", "Galaxy|main_galaxy_1_Thanks"},
                                           TextCase{"main_galaxy_2", "Menu|Thanks_For_Playing"},
                                           TextCase{"no_such_galaxy", "Menu|Thanks_For_Playing"}));

}  // namespace

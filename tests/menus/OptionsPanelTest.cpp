// The options panel: filled from the profile without applying anything, each change applied and
// written at once, the resolution keeping the chosen display mode, the unlimited frame rate, a new
// language only asking for a restart, and the profile written once, when the panel has hidden.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "frontend/UIPanelOption.h"
#include "platform/engine/Application.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "save/UserData.h"
#include "support/UiFixture.h"

namespace {

using Resolutions = std::vector<platform::Resolution>;

// SetUp prepares a known profile, a list of screen sizes, a marker frame rate and a listener
// before the panel first opens, because the panel takes its values from the profile at that
// moment. The tests then follow a change to the places it can reach: the profile in memory, the
// application's frame rate, the recorded resolution events and the profile file.
class OptionsPanel : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AddTexts("Menu", {{"Sure", "OK"}, {"Infinite_Frame_Rate", "Unlimited"}, {"Fullscreen_Yes", "Full"},
                          {"Fullscreen_No", "Window"}, {"Relaunch_Game_To_Change_Language", "Restart to switch"}});
        // The display offers these, listed smallest first; the narrow one is never offered.
        platform::Screen::SetSupportedResolutions(
            {{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}, {1920, 1080, 144}}, {1600, 900});
        // The same name is passed to LoadOrCreate at the end of the test about writing the
        // profile.
        UserData::CurrentUserName = "tester";
        UserData::Data = std::make_unique<UserDataStruct>();
        UserDataStruct& p = Profile();
        p.ScreenResolutionX = 1920;
        p.ScreenResolutionY = 1080;
        p.IsFullScreen = false;
        p.IsOpenVSync = true;
        p.TargetFrameRateIndex = 2;
        p.Quality = 1;
        // The three volumes differ, so a slider tied to the wrong field shows a wrong number.
        p.MainVolume = 0.25f;
        p.SoundVolume = 0.5f;
        p.MusicVolume = 0.75f;
        p.Language = "zh_CN";
        p.GameSpeed = 2;
        p.IsMultiFlip = true;
        // This value is a marker: a frame rate applied while the panel is being filled would
        // replace it, so finding 77 afterwards shows that none was.
        platform::Application::SetTargetFrameRate(77);
        // Events are kept in order with their arguments, which lets a test check how many were
        // raised as well as what they carried.
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_ResolutionChanged, this,
                                                    [this](int w, int h, bool full) { changes.emplace_back(w, h, full); });
    }
    // This dereferences UserData::Data on each call, so it must not be used while that pointer is
    // empty, as it is for a moment in the test about writing the profile.
    static UserDataStruct& Profile() { return *UserData::Data; }
    static UIPanelOption* Panel() { return UIPanelOption::Get(); }
    void Open() {
        ASSERT_TRUE(Panel()->Show());
        ASSERT_TRUE(ui.WaitVisible("PanelOption/Body", 30));
    }
    static bool ProfileFileExists() { return UserData::IsFileExist(); }
    std::vector<std::tuple<int, int, bool>> changes;
};

TEST_F(OptionsPanel, OpeningShowsTheProfileAndAppliesNothing) {
    Open();
    UIPanelOption* o = Panel();
    // Widest-listed-last first, one per size, none narrower than 1280.
    ASSERT_EQ(o->ScreenResolutionDropDown->options().size(), 3u);
    // Five supported entries shrink to three: 1024x768 is too narrow, and the 144 entry has the
    // same size as the 1920x1080 before it. Reversed, the rest reads 1920x1080, 1600x900,
    // 1280x720, so the profile's size is at index 0.
    EXPECT_EQ(o->ScreenResolutionDropDown->options()[0].text, "1920x1080");
    EXPECT_EQ(o->ScreenResolutionDropDown->options()[2].text, "1280x720");
    EXPECT_EQ(o->ScreenResolutionDropDown->value(), 0);
    // The yes entry comes first in these lists: a windowed profile shows index 1, while the
    // enabled vertical sync on the next line shows index 0.
    EXPECT_EQ(o->FullScreenDropDown->value(), 1);
    EXPECT_EQ(o->VSyncDropDown->value(), 0);
    EXPECT_EQ(o->FrameRateDropDown->value(), 2);
    EXPECT_EQ(o->QualityDropDown->value(), 1);
    EXPECT_FLOAT_EQ(o->MainVolumeSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(o->SoundVolumeSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(o->MusicVolumeSlider->value(), 0.75f);
    // The language is checked by its text, not by its index, so this line holds whatever row it
    // has in the table.
    EXPECT_EQ(o->LanguageDropDown->options()[o->LanguageDropDown->value()].text, "Chinese");
    EXPECT_EQ(o->GameSpeedDropDown->value(), 2);
    EXPECT_TRUE(o->MultiFlipToggle->isOn());
    // SetUp leaves this field alone, so the toggle shows the default of a new profile.
    EXPECT_FALSE(o->CameraShakeToggle->isOn());
    // Nothing was applied: no screen change, the frame rate as it was, no question.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(platform::Application::targetFrameRate(), 77);
    // Filling the language dropdown must not count as a choice by the player, or the restart
    // question would come up on every first opening.
    EXPECT_FALSE(ui.Exists("PanelQuestion/Content/UIQuestion"));
    EXPECT_EQ(Profile().ScreenResolutionX, 1920);
}

// Neither 800x600 nor xx_XX is among the entries, so both dropdowns fall back to index 0. What is
// shown and what is stored then differ, and opening the panel must not write the shown value back.
TEST_F(OptionsPanel, AProfileSizeOrLanguageNotOfferedShowsTheFirstEntry) {
    Profile().ScreenResolutionX = 800;
    Profile().ScreenResolutionY = 600;
    Profile().Language = "xx_XX";
    Open();
    EXPECT_EQ(Panel()->ScreenResolutionDropDown->value(), 0);
    EXPECT_EQ(Panel()->LanguageDropDown->value(), 0);
    EXPECT_EQ(Profile().ScreenResolutionX, 800) << "the profile keeps its value until the player picks one";
}

// The first index picks the display mode, 0 for full screen and 1 for a window. The second counts
// in the panel's shortened and reversed list, not in the list given to the screen.
struct ResolutionCase {
    const char* name;
    int fullScreenIndex, resolutionIndex;
    int width, height;
    bool fullScreen;
};

class OptionsResolution : public OptionsPanel, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(OptionsResolution, KeepsTheDisplayModeChosenBeside) {
    const ResolutionCase c = GetParam();
    Open();
    Panel()->FullScreenDropDown->SetValue(c.fullScreenIndex);
    // This drops whatever the display mode change raised, so the count below covers the resolution
    // change alone.
    changes.clear();
    Panel()->ScreenResolutionDropDown->SetValue(c.resolutionIndex);
    ASSERT_EQ(changes.size(), 1u);
    // The size and the mode arrive in a single event. In the windowed case index 2 gives 1280x720
    // with false, so picking a size must not fall back to full screen.
    EXPECT_EQ(changes[0], std::make_tuple(c.width, c.height, c.fullScreen));
    EXPECT_EQ(Profile().ScreenResolutionX, c.width);
    EXPECT_EQ(Profile().ScreenResolutionY, c.height);
    EXPECT_EQ(Profile().IsFullScreen, c.fullScreen);
}

INSTANTIATE_TEST_SUITE_P(Modes, OptionsResolution,
                         ::testing::Values(ResolutionCase{"Windowed", 1, 2, 1280, 720, false},
                                           ResolutionCase{"FullScreen", 0, 1, 1600, 900, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsPanel, AResolutionIndexPastTheListChangesNothing) {
    Open();
    // The list has three entries, so the valid indexes are 0 to 2, and 3 and -1 are the nearest
    // values outside. The handler is called directly, so its own range check is what gets tested.
    Panel()->OnScreenResolutionChanged(3);
    Panel()->OnScreenResolutionChanged(-1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Profile().ScreenResolutionX, 1920);
}

// The shown text and the cap are kept apart because they differ for the unlimited entry, whose cap
// is -1.
struct RateCase {
    const char* name;
    int index;
    const char* shown;
    int cap;
};

class OptionsFrameRate : public OptionsPanel, public ::testing::WithParamInterface<RateCase> {};

TEST_P(OptionsFrameRate, EachEntryShowsItsRateAndSetsTheCap) {
    const RateCase c = GetParam();
    Open();
    ASSERT_EQ(Panel()->FrameRateDropDown->options().size(), 10u);
    EXPECT_EQ(Panel()->FrameRateDropDown->options()[c.index].text, c.shown);
    // The profile stores the index and the application gets the rate: for the last case index 9 is
    // stored and 360 is set.
    Panel()->FrameRateDropDown->SetValue(c.index);
    EXPECT_EQ(platform::Application::targetFrameRate(), c.cap);
    EXPECT_EQ(Profile().TargetFrameRateIndex, c.index);
}

// The cases take both ends of the ten entries and the first numeric one, where an index shifted by
// one would show.
INSTANTIATE_TEST_SUITE_P(Rates, OptionsFrameRate,
                         ::testing::Values(RateCase{"Unlimited", 0, "Unlimited", -1}, RateCase{"Thirty", 1, "30", 30},
                                           RateCase{"Highest", 9, "360", 360}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsPanel, ALanguageChangeOnlyAsksForARestart) {
    Open();
    // This is a copy taken before the change, so it cannot follow CurrentLanguage if that were
    // switched.
    const std::string inUse = LocalizationManager::Instance().CurrentLanguage;
    auto& names = Panel()->LanguageDropDown->options();
    ASSERT_EQ(names.size(), 3u) << "the table's rows without the fallback row";
    EXPECT_EQ(names[0].text, "English");
    EXPECT_EQ(names[2].text, "French");
    // Index 2 is French. The profile takes the new code at once, while the running game keeps its
    // language and the player only gets the question.
    Panel()->LanguageDropDown->SetValue(2);
    EXPECT_EQ(Profile().Language, "fr_FR");
    ASSERT_TRUE(ui.WaitText("UIQuestion/Panel/Node/Desc", "Restart to switch", 30));
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguage, inUse);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(platform::Application::targetFrameRate(), 77);
}

TEST_F(OptionsPanel, TheProfileIsWrittenOnceWhenHidingHasFinished) {
    Open();
    // Both values differ from what the profile holds, so they are real changes. They reach the
    // profile in memory at once, while the file has to wait for the panel to hide.
    Panel()->CameraShakeToggle->SetIsOn(true);
    Panel()->MainVolumeSlider->SetValue(0.6f);
    EXPECT_TRUE(Profile().IsOpenCameraShake);
    EXPECT_FLOAT_EQ(Profile().MainVolume, 0.6f);
    ui.Frames(5);
    EXPECT_FALSE(ProfileFileExists()) << "nothing is written while the panel is open";
    ui.PressKey(platform::KeyCode::Escape);  // the cancel key closes it
    // The panel may still be hiding or may already have hidden by now. Both are accepted, and the
    // check that no file exists yet applies only to the first.
    ASSERT_TRUE(Panel()->IsHiding() || Panel()->IsHide());
    if (Panel()->IsHiding()) {
        EXPECT_FALSE(ProfileFileExists()) << "not before the hiding has finished";
    }
    ASSERT_TRUE(ui.WaitHidden("PanelOption", 30));
    // These extra frames leave room for the write, which follows the end of the hiding.
    ui.Frames(2);
    ASSERT_TRUE(ProfileFileExists());
    // With the file deleted, a second write would bring it back, so its absence after twenty more
    // frames shows that the save ran once.
    UserData::Delete();
    ASSERT_FALSE(ProfileFileExists());
    ui.Frames(20);
    EXPECT_FALSE(ProfileFileExists()) << "written once only";
    // Data is emptied and the file is gone, so LoadOrCreate has nothing to load and must still end
    // with a usable profile.
    UserData::Data.reset();
    UserData::LoadOrCreate("tester");
    ASSERT_TRUE(UserData::Data);
}

TEST_F(OptionsPanel, AClickOnTheBackdropClosesAndSavesAndAReopenedPanelIsNotRefilled) {
    Open();
    Panel()->QualityDropDown->SetValue(2);
    // A corner of the backdrop, beside the panel's body.
    ui.MoveTo(platform::Vector2{20, 20});
    ui.Press();
    ui.Frames(1);
    ui.Release();
    ui.Frames(1);
    ASSERT_TRUE(ui.WaitHidden("PanelOption", 30));
    ui.Frames(2);
    EXPECT_TRUE(ProfileFileExists());
    // The panel takes its values from the profile on the first opening only. After this line the
    // profile holds 0 and the reopened dropdown still shows 2, so a setting changed elsewhere does
    // not appear here by itself.
    Profile().Quality = 0;  // changed elsewhere: the panel keeps what the player left
    Open();
    EXPECT_EQ(Panel()->QualityDropDown->value(), 2);
}

}  // namespace

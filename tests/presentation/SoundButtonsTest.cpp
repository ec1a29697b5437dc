// The sounds of buttons and toggles as a player meets them: moving onto a control, clicking it,
// a silenced click, a control that cannot be used, and a toggle switched on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AutoPlaySFXWhenPointerClick.h"
#include "presentation/AutoPlaySFXWhenToggleIsOnAndOff.h"
#include "presentation/UISoundButton.h"
#include "support/SoundRecord.h"
#include "support/UiDriver.h"

namespace presentation_test {
namespace {

using Strings = std::vector<std::string>;

// Each test puts its controls on a new canvas, moves and clicks the pointer over them, and
// compares the names of the recorded sounds with the expected list. The whole list must match in
// order, so an extra sound fails a test just as a missing one does.
class SoundButtons : public PresentationFixture {
protected:
    // The data folder is chosen after the base set-up and before the canvas, so it is in place
    // before a test adds its first control.
    void SetUp() override {
        PresentationFixture::SetUp();
        UseDataFolder("router");
        canvas = platform::UIFactory::CreateCanvas("Sounds");
        Frame();
    }
    // The name serves as the object's name, its label and the path the driver finds it by, so it
    // must be unique within a test. Buttons are 40 high, so one at y 0 and one at y 200 do not
    // overlap.
    platform::Button* AddButton(const std::string& name, platform::Vector2 at) {
        auto* b = platform::UIFactory::CreateButton(name, canvas->transform(), name, {160, 40});
        platform::RectTransform::Of(b->gameObject())->SetAnchoredPosition(at);
        return b;
    }
    // Moves onto the control and clicks it; the sounds of those two steps.
    Strings HoverAndClick(const std::string& path) {
        // Cleared here so that a second call in the same test reports its own sounds only.
        testing_support::ClearSoundRecords();
        EXPECT_TRUE(ui.MoveTo(path));
        // Two frames pass after each step, so a sound that starts a frame late is still in the
        // record when it is read.
        Frames(2);
        EXPECT_TRUE(ui.Click(path));
        Frames(2);
        return testing_support::PlayedSounds();
    }

    platform::Canvas* canvas = nullptr;
    // Kept for the whole test, so the pointer stays where the last call left it: a second
    // HoverAndClick on the same control brings no new hover sound.
    testing_support::UiDriver ui;
};

TEST_F(SoundButtons, AButtonSoundsItsHoverAndTheDefaultClickAndItsLeave) {
    AddButton("Plain", {0, 0})->gameObject()->AddComponent<UISoundButton>();
    // This one has no sound component, so moving onto it records just the leave sound of the first
    // button.
    AddButton("Away", {0, 200});
    EXPECT_EQ(HoverAndClick("Plain"), (Strings{"ui_enter", "ui_click"}));
    testing_support::ClearSoundRecords();
    ui.MoveTo("Away");
    Frames(2);
    EXPECT_EQ(testing_support::PlayedSounds(), Strings{"ui_exit"});
}

TEST_F(SoundButtons, ASilencedClickStillSoundsItsHover) {
    AddButton("Quiet", {0, 0})->gameObject()->AddComponent<UISoundButton>()->CustomClickSFX = "-";
    EXPECT_EQ(HoverAndClick("Quiet"), Strings{"ui_enter"});
}

// The three custom names are independent: press and click each sound their own, in that order, and
// "-" keeps the release out of the list.
TEST_F(SoundButtons, ACustomClickAndThePressAndReleaseSounds) {
    auto* sound = AddButton("Custom", {0, 0})->gameObject()->AddComponent<UISoundButton>();
    sound->CustomClickSFX = "custom_click";
    sound->CustomDownSFX = "pkg_click";
    sound->CustomUpSFX = "-";
    EXPECT_EQ(HoverAndClick("Custom"), (Strings{"ui_enter", "pkg_click", "custom_click"}));
}

TEST_F(SoundButtons, AButtonThatCannotBeUsedSoundsItsOwnClick) {
    auto* button = AddButton("Off", {0, 0});
    auto* sound = button->gameObject()->AddComponent<UISoundButton>();
    sound->CustomClickSFX = "-";
    button->SetInteractable(false);
    EXPECT_EQ(HoverAndClick("Off"), (Strings{"ui_enter", "ui_disabled"}))
        << "the silenced click is for a usable button only";
    sound->NotInteractableSFX = "custom_click";
    EXPECT_EQ(HoverAndClick("Off"), Strings{"custom_click"}) << "already over it: no new hover";
}

TEST_F(SoundButtons, WithoutAButtonTheClickIsTheUsableOne) {
    auto* image = platform::UIFactory::CreateImage("Bare", canvas->transform(), {160, 40});
    image->gameObject()->AddComponent<UISoundButton>();
    EXPECT_EQ(HoverAndClick("Bare"), (Strings{"ui_enter", "ui_click"}));
}

TEST_F(SoundButtons, AToggleSoundsOnOrOffAsItTurns) {
    auto* toggle = platform::UIFactory::CreateToggle("Switch", canvas->transform(), "Switch", {200, 40});
    auto* sound = toggle->gameObject()->AddComponent<AutoPlaySFXWhenToggleIsOnAndOff>();
    sound->OnSFX = "[pkg_click,2D]";
    sound->OffSFX = "custom_click";
    // The toggle starts off, so the first click turns it on and the second off. It carries no
    // UISoundButton, hence no hover sound in either list, and the bracketed OnSFX is recorded by
    // its bare name.
    EXPECT_EQ(HoverAndClick("Switch"), Strings{"pkg_click"});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(HoverAndClick("Switch"), Strings{"custom_click"});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(SoundButtons, AClickSoundPlaysItsRowWithoutTheSubSounds) {
    auto* b = AddButton("Direct", {0, 0});
    b->gameObject()->AddComponent<AutoPlaySFXWhenPointerClick>()->SFX = "pkg_with_subs";
    EXPECT_EQ(HoverAndClick("Direct"), Strings{"pkg_with_subs"});
    EXPECT_TRUE(Audio().CallsOf("PostEvent").empty()) << "the sub row mw_one is not played";
}

}  // namespace
}  // namespace presentation_test

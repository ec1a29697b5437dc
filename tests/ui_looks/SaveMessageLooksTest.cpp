// The message of a run that cannot be continued, with the longest field and id a save can name,
// fits and reads on the main menu at both window sizes and in both languages.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "app/Driver.h"
#include "data/TranslatedString.h"
#include "platform/engine/Screen.h"
#include "support/PanelTextChecks.h"
#include "support/ShippedGameWindow.h"
#include "support/UiDriver.h"
#include "ui/UIManager.h"

namespace save_message_looks {

using testing_support::WindowSize;

// Puts the formatted message on the main menu of the shipped game and checks the drawn text.
// ShowsReadably waits for the menu and the studio animation, fills in the translation, shows it
// and captures it once it has settled. The language comes from an overridable method, so the
// Chinese class goes through the same path with its own text.
class SaveMessageLooks : public testing_support::ShippedGameWindow {
protected:
    void ShowsReadably(const std::string& key, const std::string& screen) {
        ASSERT_TRUE(ui.WaitUntil(
            [] {
                // The panel may not exist in the first frames, so the pointer is tested before its
                // visibility.
                platform::UIView* menu = UIManager::Instance().GetPanel("PanelMainMenu");
                return menu && menu->IsVisible();
            },
            "the main menu", 1500));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        platform::Screen::SetResolution(GetParam().width, GetParam().height, false);
        // The field path and the id are put straight into the translation, so no broken save has
        // to be loaded to get the text.
        const std::string message = TranslatedString::Get(key)->ToStringFormat(
            {std::any(std::string("StarNodeData[12].OpportunityTechID")), std::any(std::string("main_tech_awake_12_old"))});
        // A remaining "{0}" would mean that the arguments were not filled in and a shorter text is
        // being judged.
        ASSERT_EQ(message.find("{0}"), std::string::npos) << message;
        UIManager::Instance().ShowMessage(message, 4);
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::UiDriver::IsSettled(ui.FindByText(message)); },
                                 "the message"));
        // The text shrinks from its pop-in size in 0.4 seconds.
        Frames(12);
        // The label is found by its words and its path then limits the check to the message,
        // leaving out the menu behind it.
        const std::string path = testing_support::UiDriver::PathOf(ui.FindByText(message));
        const platform::PixelImage image = Capture(screen);
        EXPECT_GE(testing_support::CheckPanelTexts(image, path), 1) << path;
    }
    testing_support::UiDriver ui{3000};
};

TEST_P(SaveMessageLooks, AnUnknownValueFitsAndReads) {
    ShowsReadably("Menu|Save_Field_Unknown", "save_refused");
}

// A class of its own, because the test parameter carries the window size and not the language.
class SaveMessageLooksChinese : public SaveMessageLooks {
protected:
    std::string Language() const override { return "zh_CN"; }
};

TEST_P(SaveMessageLooksChinese, AnUnknownValueFitsAndReads) {
    ShowsReadably("Menu|Save_Field_Unknown", "save_refused");
}

INSTANTIATE_TEST_SUITE_P(SaveMessageLooks, SaveMessageLooks,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         testing_support::WindowSizeName);
INSTANTIATE_TEST_SUITE_P(SaveMessageLooks, SaveMessageLooksChinese,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         testing_support::WindowSizeName);

}  // namespace save_message_looks

// The title screens drawn offscreen at two window sizes: the privacy policy over the login screen,
// the login screen, the main menu once its title sequence has played (with the ticker running) and
// the chapter list. Each panel lies inside the screen, every shown text lies inside its box and
// stands out from what is drawn behind it, and no picture is missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "data/TranslatedString.h"
#include "frontend/UIPanelChapters.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIGraph.h"
#include "support/DrawnWidgets.h"
#include "support/OffscreenWindow.h"
#include "support/ReadableTexts.h"
#include "support/ShippedGameWindow.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::WindowSize;

class TitleLooks : public testing_support::ShippedGameWindow {
protected:
    // The rectangle of a widget lies inside the window.
    void ExpectInsideScreen(const std::string& path, const platform::PixelImage& image) {
        platform::GameObject* go = ui.Find(path);
        ASSERT_NE(go, nullptr) << path;
        const platform::Rect r = platform::RectTransform::Of(go)->GetScreenRect();
        const platform::Rect screen(0, 0, static_cast<float>(image.width()), static_cast<float>(image.height()));
        EXPECT_TRUE(testing_support::Inside(r, screen)) << path << " leaves the screen";
    }

    testing_support::UiDriver ui{3000};
};

TEST_P(TitleLooks, LoginMenuAndChaptersAreReadableInsideTheScreen) {
    ASSERT_TRUE(ui.WaitUntil([this] { return testing_support::IsReachable(ui, testing_support::kLoginPolicyOK); },
                             "the policy panel"));
    // The saved options have set the window by now; the case's size comes last.
    platform::Screen::SetResolution(GetParam().width, GetParam().height, false);
    ui.Frames(2);
    // The policy panel shows the policy over a backdrop that hides the login screen.
    platform::PixelImage policy = Capture("title_policy");
    const std::string panel = "PanelMainMenu/LoginMenu/LoginPolicyPanel";
    EXPECT_GE(testing_support::CheckTextsReadable(policy, panel), 4) << "title, text, OK and Cancel";
    EXPECT_EQ(ui.Text(panel + "/Title"), TranslatedString::Get("Menu|Privacy_Policy_Title")->ToString());
    EXPECT_EQ(ui.Text(panel + "/Text"), TranslatedString::Get("Menu|Privacy_Policy_Text")->ToString());
    for (const char* part : {"/Box", "/Title", "/Text", "/BtnOK", "/BtnCancel"}) ExpectInsideScreen(panel + part, policy);
    for (const char* path : {testing_support::kBtnLogin, testing_support::kPolicyToggle, "PanelMainMenu/LoginMenu/BtnAge"}) {
        const platform::Rect under = platform::RectTransform::Of(ui.Find(path))->GetScreenRect();
        const platform::Color32 behind =
            policy.At(static_cast<int>(under.center().x), policy.height() - 1 - static_cast<int>(under.center().y));
        EXPECT_LT(behind.r + behind.g + behind.b, 3 * 60) << path << " shows through the policy panel";
    }
    ASSERT_TRUE(ui.Click(testing_support::kLoginPolicyOK));
    ASSERT_TRUE(ui.Click(testing_support::kPolicyToggle));
    ui.Frames(5);
    platform::PixelImage login = Capture("title_login");
    testing_support::CheckTextsReadable(login, "PanelMainMenu/LoginMenu");
    for (const char* path : {testing_support::kBtnLogin, testing_support::kPolicyToggle, "PanelMainMenu/LoginMenu/BtnAge"})
        ExpectInsideScreen(path, login);

    ASSERT_TRUE(ui.Click(testing_support::kBtnLogin));
    ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText(testing_support::GuideQuestion()) != nullptr; }, "the guide question"));
    ASSERT_TRUE(ui.ClickText("Cancel"));
    // The ticker's first line has come in from the right.
    ui.Frames(240);
    platform::PixelImage menu = Capture("title_menu");
    EXPECT_EQ(menu.width(), GetParam().width);
    const int texts = testing_support::CheckTextsReadable(menu, "PanelMainMenu/Content", "ScrollingText");
    EXPECT_GE(texts, 12) << "the buttons, the logo, the version, the credits line and the links";
    for (const char* name : {"BtnNewGame", "BtnContinue", "BtnGuide", "BtnScenario", "BtnItems", "BtnKaoGu", "BtnWeapon",
                             "BtnAllCards", "BtnOption", "BtnMods", "BtnSavesLevel", "BtnQuit"}) {
        ExpectInsideScreen(testing_support::MainMenuButton(name), menu);
        EXPECT_TRUE(ui.IsVisible(testing_support::MainMenuButton(name))) << name;
    }
    for (const char* path : {"PanelMainMenu/Content/InfoPanel/Links/BtnYuYue", "PanelMainMenu/Content/InfoPanel/Links/BtnAgeAtMainMenu",
                             "PanelMainMenu/Content/Version/Text", "PanelMainMenu/Content/Logo/Title"})
        ExpectInsideScreen(path, menu);
    EXPECT_EQ(ui.Text("PanelMainMenu/Content/Version/Text"), "1.0");
    // The ticker's line comes in from the right through its strip, which clips it.
    const char* line = "PanelMainMenu/Content/ScrollText/ScrollingTextBG/ScrollingText";
    EXPECT_FALSE(ui.Text(line).empty()) << "the ticker runs";
    ExpectInsideScreen("PanelMainMenu/Content/ScrollText/ScrollingTextBG", menu);
    const platform::Rect strip = platform::RectTransform::Of(ui.Find("PanelMainMenu/Content/ScrollText/ScrollingTextBG"))->GetScreenRect();
    const platform::Rect text = platform::RectTransform::Of(ui.Find(line))->GetScreenRect();
    EXPECT_GE(text.yMin(), strip.yMin() - 1);
    EXPECT_LE(text.yMax(), strip.yMax() + 1);
    const platform::Rect shown = platform::Rect::MinMaxRect(std::max(text.xMin(), strip.xMin()), text.yMin(),
                                                            std::min(text.xMax(), strip.xMax()), text.yMax());
    ASSERT_GT(shown.width, 20) << "some of the line has come in";
    EXPECT_GE(testing_support::BestContrastIn(menu, shown), 3.0f) << "the ticker's letters stand out";

    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnScenario")));
    ASSERT_TRUE(ui.WaitVisible("PanelChapters/Box/Content"));
    ui.Frames(30);
    platform::PixelImage chapters = Capture("title_chapters");
    testing_support::CheckTextsReadable(chapters, "PanelChapters");
    ExpectInsideScreen("PanelChapters/Box", chapters);
    platform::Transform* content = UIPanelChapters::Get()->Content->transform();
    EXPECT_EQ(content->childCount(), 4) << "the guide and the three shipped chapters";
    for (int i = 0; i < content->childCount(); ++i)
        EXPECT_TRUE(testing_support::Inside(platform::RectTransform::Of(content->GetChild(i)->gameObject())->GetScreenRect(),
                                            platform::RectTransform::Of(ui.Find("PanelChapters/Box"))->GetScreenRect()))
            << "entry " << i << " lies inside the list's box";
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

// The title screens' buttons wear the panel plate: the policy's OK and Cancel, the login button, the
// guide question's answers and the chapter list's Back are no bare white boxes.
TEST_P(TitleLooks, TheTitleScreensHaveNoWhiteBox) {
    auto check = [&](const std::string& screen, const std::string& within) {
        Capture(screen);
        testing_support::ExpectNoWhiteBoxes(GetParam().width, GetParam().height, within, screen);
    };
    ASSERT_TRUE(ui.WaitUntil([this] { return testing_support::IsReachable(ui, testing_support::kLoginPolicyOK); },
                             "the policy panel"));
    platform::Screen::SetResolution(GetParam().width, GetParam().height, false);
    ui.Frames(2);
    check("title_policy_buttons", "/LoginMenu/");
    ASSERT_TRUE(ui.Click(testing_support::kLoginPolicyOK));
    ASSERT_TRUE(ui.Click(testing_support::kPolicyToggle));
    ui.Frames(5);
    check("title_login_buttons", "/LoginMenu/");
    ASSERT_TRUE(ui.Click(testing_support::kBtnLogin));
    ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText(testing_support::GuideQuestion()) != nullptr; }, "the guide question"));
    // The question's answers have grown in.
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn0"));
    ui.Frames(30);
    check("title_question_buttons", "/PanelQuestion/");
    ASSERT_TRUE(ui.ClickText("Cancel"));
    ui.Frames(240);
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnScenario")));
    ASSERT_TRUE(ui.WaitVisible("PanelChapters/Box/Content"));
    ui.Frames(30);
    check("title_chapters_buttons", "/PanelChapters/");
}

// Every flat patch of colour the menu draws once its title has played is of use: a button's face, the
// strip behind a text, or a backdrop; no box stands there that does nothing.
TEST_P(TitleLooks, TheMenuDrawsNoPatchWithoutAUse) {
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    platform::Screen::SetResolution(GetParam().width, GetParam().height, false);
    ui.Frames(120);
    Capture("title_menu_patches");
    int images = 0;
    for (const auto& object : platform::Engine::Get().Objects()) {
        auto* image = object->GetComponent<platform::Image>();
        if (!image || !image->enabled() || image->hasSprite() || !ui.IsVisible(object.get())) continue;
        const std::string path = testing_support::UiDriver::PathOf(object.get());
        if (path.find("PanelMainMenu/Content/") == std::string::npos) continue;
        if (image->DrawColor(1).a < 0.05f) continue;
        ++images;
        const platform::Rect r = platform::RectTransform::Of(object.get())->GetScreenRect();
        // Specks of the sky are too small to read as a box.
        if (r.width < 10 || r.height < 10) continue;
        const bool used = image->raycastTarget() || object->GetComponentInChildren<platform::Label>(true) != nullptr;
        EXPECT_TRUE(used) << path << " at (" << r.x << ", " << r.y << ") size " << r.width << " x " << r.height
                          << " is a patch that does nothing";
    }
    EXPECT_GT(images, 10) << "the menu's buttons are drawn";
}

INSTANTIATE_TEST_SUITE_P(TitleLooks, TitleLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         testing_support::WindowSizeName);

}  // namespace

// Role creation drawn offscreen at two window sizes: the empty new role, a preset role with its
// profession card, and the portrait choice. Each panel lies inside the screen, every shown text fits
// its box and stands out from what is behind it, and no picture is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "data/ConfigManager.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIItemIconBox.h"
#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIProfessionContainer.h"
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
#include "platform/widgets/RectTransform.h"
#include "save/UserData.h"
#include "support/OffscreenWindow.h"
#include "support/ReadableTexts.h"
#include "support/ShippedGameWindow.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace {

using testing_support::WindowSize;

class RoleLooks : public testing_support::ShippedGameWindow {
protected:
    void SetUp() override {
        ShippedGameWindow::SetUp();
        if (IsSkipped()) return;
        const WindowSize size = GetParam();
        ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        platform::Screen::SetResolution(size.width, size.height, false);
        Frames(30);
        ASSERT_EQ(m_window->CaptureFrame().width(), size.width);
    }


    void ExpectOnScreen(const std::string& path) {
        platform::GameObject* go = ui.Find(path);
        ASSERT_NE(go, nullptr) << path;
        platform::Rect r = platform::RectTransform::Of(go)->GetScreenRect();
        EXPECT_GE(r.xMin(), -0.5f) << path;
        EXPECT_GE(r.yMin(), -0.5f) << path;
        EXPECT_LE(r.xMax(), GetParam().width + 0.5f) << path;
        EXPECT_LE(r.yMax(), GetParam().height + 0.5f) << path;
    }
    testing_support::UiDriver ui{3000};
};

const char* const kDetail = "PanelCreateRole/CustomArea/DetailArea";

TEST_P(RoleLooks, TheEmptyRoleAPresetRoleAndThePortraitsAreReadableAndComplete) {
    UIManager::Instance().ShowCreateRole();
    ASSERT_TRUE(ui.WaitVisible(kDetail, 120));
    Frames(30);
    ui.MoveTo(platform::Vector2{4, 4});
    platform::PixelImage empty = Capture("role_empty");
    testing_support::CheckTextsReadable(empty, "PanelCreateRole");
    for (const char* part : {"PanelCreateRole/RoleArea/RoleList", "PanelCreateRole/BtnOK", "PanelCreateRole/BtnClosePanel",
                             "PanelCreateRole/BtnDeleteRole", "PanelCreateRole/BtnArchaeology"})
        ExpectOnScreen(part);
    for (const char* part : {"BtnRolePortrait", "RoleName", "RoleTitle", "SelectedProfession", "SelectedSpecContent",
                             "PrimaryWeapon", "SecondaryWeapon"})
        ExpectOnScreen(std::string(kDetail) + "/" + part);
    EXPECT_FALSE(ui.IsVisible(std::string(kDetail) + "/ProfessionCard")) << "no profession chosen yet";

    ASSERT_TRUE(ui.Click(testing_support::kFirstRole));
    ui.MoveTo(platform::Vector2{4, 4});  // the role's summary box closes
    Frames(20);
    ASSERT_TRUE(ui.IsVisible(std::string(kDetail) + "/ProfessionCard"));
    platform::PixelImage preset = Capture("role_preset");
    testing_support::CheckTextsReadable(preset, "PanelCreateRole");
    ExpectOnScreen(std::string(kDetail) + "/ProfessionCard");
    ExpectOnScreen(std::string(kDetail) + "/SpecializationSlots");
    EXPECT_TRUE(ui.IsVisible(std::string(kDetail) + "/PrimaryWeapon/Icon"));
    EXPECT_TRUE(ui.IsVisible(std::string(kDetail) + "/BtnRolePortrait/RolePortrait"));

    // The second preset carries the card's ability list and radar chart.
    UIPanelCreateRole* panel = UIPanelCreateRole::Get();
    panel->ProfessionCard->Init("main_profession_3");
    Frames(10);
    platform::PixelImage card = Capture("role_card");
    testing_support::CheckTextsReadable(card, "ProfessionCard");
    EXPECT_TRUE(ui.IsVisible(std::string(kDetail) + "/ProfessionCard/RadarMap"));
    // The chart's titles ("Attack" beside its left corner) stay inside the card.
    const platform::Rect cardRect = platform::RectTransform::Of(panel->ProfessionCard->gameObject())->GetScreenRect();
    int titles = 0;
    for (platform::GameObject* title : ui.FindAll(std::string(kDetail) + "/ProfessionCard/RadarMap/TextContent/TitleText")) {
        if (!testing_support::UiDriver::IsVisible(title)) continue;
        ++titles;
        const platform::Rect r = platform::RectTransform::Of(title)->GetScreenRect();
        EXPECT_GE(r.xMin(), cardRect.xMin()) << ui.PlainText(testing_support::UiDriver::PathOf(title));
        EXPECT_LE(r.xMax(), cardRect.xMax()) << ui.PlainText(testing_support::UiDriver::PathOf(title));
    }
    EXPECT_EQ(titles, 3);

    ASSERT_TRUE(ui.Click(std::string(kDetail) + "/BtnRolePortrait"));
    ASSERT_TRUE(ui.WaitVisible("PanelPortrait/Box/Content", 60));
    Frames(20);
    platform::PixelImage portraits = Capture("role_portraits");
    testing_support::CheckTextsReadable(portraits, "PanelPortrait");
    ExpectOnScreen("PanelPortrait/Box");
    EXPECT_TRUE(placeholders.empty()) << (placeholders.empty() ? "" : placeholders.front()) << ": a picture is missing";
}

INSTANTIATE_TEST_SUITE_P(Role, RoleLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace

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
#include "campaign/ItemManager.h"
#include "data/TranslatedString.h"
#include "data/records/ItemData.h"
#include "frontend/UIItemIconBox.h"
#include "frontend/UIItemRole.h"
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
#include "support/DrawnWidgets.h"
#include "support/OffscreenWindow.h"
#include "support/ReadableTexts.h"
#include "support/ShippedGameWindow.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPopDescBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIGraph.h"

namespace {

using testing_support::WindowSize;

// The window size is the test parameter. GetParam sets the resolution in SetUp and bounds the
// checks on the panels, so another size needs only another value in the suite lists at the end.
class RoleLooks : public testing_support::ShippedGameWindow {
protected:
    void SetUp() override {
        ShippedGameWindow::SetUp();
        // A skip raised in the base SetUp leaves that function only. Without this return the title
        // steps would run on a window that was not set up.
        if (IsSkipped()) return;
        const WindowSize size = GetParam();
        ASSERT_TRUE(testing_support::PassTitle(ui, Language() == "en_US" ? "Cancel" : "取消"));
        // The resize waits until the driver has marked the studio animation as played. The wait is
        // bounded, so an animation that does not end fails here and not in a later check.
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        platform::Screen::SetResolution(size.width, size.height, false);
        Frames(30);
        // The width is read from a drawn frame and not from Screen, which proves that the resize
        // reached the picture. The two sizes differ in width, 1920 and 1024, so one size cannot
        // pass for the other.
        ASSERT_EQ(m_window->CaptureFrame().width(), size.width);
    }


    // Half a pixel of slack on each side lets rounded edges pass: on a screen 1024 wide a right
    // edge at 1024.4 passes and one at 1024.6 fails. A missing object ends this helper only, and
    // the caller goes on with its next part.
    void ExpectOnScreen(const std::string& path) {
        platform::GameObject* go = ui.Find(path);
        ASSERT_NE(go, nullptr) << path;
        platform::Rect r = platform::RectTransform::Of(go)->GetScreenRect();
        EXPECT_GE(r.xMin(), -0.5f) << path;
        EXPECT_GE(r.yMin(), -0.5f) << path;
        EXPECT_LE(r.xMax(), GetParam().width + 0.5f) << path;
        EXPECT_LE(r.yMax(), GetParam().height + 0.5f) << path;
    }
    // The body is a method because a TEST_P belongs to one suite: a derived suite does not run its
    // base's tests again, so both suites call this.
    void CheckTheWeaponSummaryAndTheBackButton();
    testing_support::UiDriver ui{3000};
};

const char* const kDetail = "PanelCreateRole/CustomArea/DetailArea";

// The three stages build on each other on one open panel: picking a role brings up the profession
// card, and the portrait choice is opened from the same detail area. Steps that later ones need
// are ASSERTs.
TEST_P(RoleLooks, TheEmptyRoleAPresetRoleAndThePortraitsAreReadableAndComplete) {
    UIManager::Instance().ShowCreateRole();
    ASSERT_TRUE(ui.WaitVisible(kDetail, 120));
    Frames(30);
    // The pointer is parked in a corner so that no part lies under it when the frame is captured.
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

    // Each profession a commander can take carries the card's ability list and its radar chart.
    UIPanelCreateRole* panel = UIPanelCreateRole::Get();
    for (const char* profession : {"main_profession_1", "main_profession_2", "main_profession_3"}) {
        SCOPED_TRACE(profession);
        // The card is filled directly through Init and not by picking roles, so all three
        // professions are drawn whatever the preset roles hold.
        panel->ProfessionCard->Init(profession);
        Frames(10);
        platform::PixelImage card = Capture(std::string("role_card_") + profession);
        testing_support::CheckTextsReadable(card, "ProfessionCard");
        EXPECT_TRUE(ui.IsVisible(std::string(kDetail) + "/ProfessionCard/RadarMap"));
        // The chart's titles ("Attack" beside its left corner) stay inside the card.
        const platform::Rect cardRect = platform::RectTransform::Of(panel->ProfessionCard->gameObject())->GetScreenRect();
        // Visible titles are counted because the bounds checks below run only for titles that are
        // found and shown. With none of them the loop would pass without testing a thing.
        int titles = 0;
        for (platform::GameObject* title : ui.FindAll(std::string(kDetail) + "/ProfessionCard/RadarMap/TextContent/TitleText")) {
            if (!testing_support::UiDriver::IsVisible(title)) continue;
            ++titles;
            const platform::Rect r = platform::RectTransform::Of(title)->GetScreenRect();
            // Only the left and right edges are compared, and without the slack that
            // ExpectOnScreen gives.
            EXPECT_GE(r.xMin(), cardRect.xMin()) << ui.PlainText(testing_support::UiDriver::PathOf(title));
            EXPECT_LE(r.xMax(), cardRect.xMax()) << ui.PlainText(testing_support::UiDriver::PathOf(title));
        }
        EXPECT_EQ(titles, 3);
    }

    ASSERT_TRUE(ui.Click(std::string(kDetail) + "/BtnRolePortrait"));
    ASSERT_TRUE(ui.WaitVisible("PanelPortrait/Box/Content", 60));
    Frames(20);
    platform::PixelImage portraits = Capture("role_portraits");
    testing_support::CheckTextsReadable(portraits, "PanelPortrait");
    ExpectOnScreen("PanelPortrait/Box");
    // Checked once after the last capture, not stage by stage. The message gives the first name in
    // the list.
    EXPECT_TRUE(placeholders.empty()) << (placeholders.empty() ? "" : placeholders.front()) << ": a picture is missing";
}

// A preset role's summary lists its chrono weapons' effects, each with its name, on lines of their
// own under the weapon: no ". : Locked" line; and the Back button wears the panel plate.
void RoleLooks::CheckTheWeaponSummaryAndTheBackButton() {
    // Brings both weapons to a known state whether or not the profile holds them: a held one goes
    // back to no experience, a missing one is added with only its ID set. The count of six locked
    // effects below rests on this.
    for (const char* id : {"main_item_weapon_1", "main_item_weapon_2"}) {
        // Held with no experience: every effect is still locked.
        if (std::shared_ptr<ItemData> held = ItemManager::Instance().GetItem(id)) {
            held->EXP = 0;
            continue;
        }
        auto item = std::make_shared<ItemData>();
        item->ID = id;
        UserData::Data->AddItem(item);
    }
    // The panel opens only after the weapons are in place, so what it reads while opening already
    // includes them.
    UIManager::Instance().ShowCreateRole();
    ASSERT_TRUE(ui.WaitVisible(kDetail, 120));
    Frames(30);
    // The words and marks to look for come from the translations, so the same parsing serves both
    // languages, where the dot and the colon may be other characters of more than one byte.
    const std::string primary = TranslatedString::Get("Menu|Primary_Weapon")->ToString();
    const std::string dot = TranslatedString::Punctuation("Dot")->ToString();
    const std::string colon = TranslatedString::Punctuation("Colon")->ToString();
    const std::string locked = TranslatedString::Get("ItemEffect|Lock_Down")->ToString();
    UIItemRole* shown = nullptr;
    // Not each preset role need carry a chrono weapon, so the visible ones are hovered in turn
    // until a summary names the primary weapon.
    for (platform::GameObject* go : ui.FindAll(testing_support::kFirstRole)) {
        auto* role = go->GetComponent<UIItemRole>();
        if (!role || !testing_support::UiDriver::IsVisible(go)) continue;
        ui.MoveTo(ui.ScreenCenter(go));
        Frames(10);
        if (role->DescBox && role->DescBox->Desc->text().find(primary) != std::string::npos) {
            // Leaving the loop here keeps the pointer on this role, so its box is still open for
            // the capture.
            shown = role;
            break;
        }
    }
    ASSERT_NE(shown, nullptr) << "no role's summary lists a chrono weapon";
    Frames(20);
    platform::PixelImage image = Capture("role_summary");
    const std::string text = ui.PlainText(testing_support::UiDriver::PathOf(shown->DescBox->Desc->gameObject()));
    int effects = 0;
    size_t from = 0;
    // Splits the text at newlines. For "ab\ncd", five characters long, the first line ends at 2
    // and the next starts at 3; no newline follows, so end becomes 5 and from 6, which ends the
    // loop.
    while (from <= text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(from, end - from);
        from = end + 1;
        if (line.find(locked) == std::string::npos) continue;
        ++effects;
        EXPECT_EQ(line.find(primary), std::string::npos) << "an effect shares the weapon's line: \"" << line << "\"";
        // Skips a leading dot, if that is the only dot up to the colon, and takes what stands
        // before the colon as the name. With "." and ":" as the marks, ". Beam: Locked" leaves "
        // Beam" and passes, while ". : Locked" leaves a lone space and fails.
        const size_t name = line.rfind(dot, line.find(colon)) == 0 ? dot.size() : 0;
        const std::string before = line.substr(name, line.find(colon) - name);
        EXPECT_NE(before.find_first_not_of(" "), std::string::npos) << "an effect without a name: \"" << line << "\"";
    }
    // The exact count also catches effects run together: two on one line count once and would give
    // five.
    EXPECT_EQ(effects, 6) << "three effects of each weapon, all locked:\n" << text;
    // The Back button's plate is covered here through the path of the whole panel, not by a check
    // of its own.
    testing_support::ExpectNoWhiteBoxes(GetParam().width, GetParam().height, "/PanelCreateRole/");
}

TEST_P(RoleLooks, ThePresetSummaryNamesEveryWeaponEffectAndBackWearsThePlate) {
    CheckTheWeaponSummaryAndTheBackButton();
}

// Overriding Language is enough, since SetUp and the shared check ask for it or for translated
// texts at run time.
class RoleLooksInChinese : public RoleLooks {
protected:
    std::string Language() const override { return "zh_CN"; }
};

TEST_P(RoleLooksInChinese, ThePresetSummaryNamesEveryWeaponEffectAndBackWearsThePlate) {
    CheckTheWeaponSummaryAndTheBackButton();
}

// The name generator joins the sizes with an x, as in 1920x1080, because gtest takes only letters,
// digits and underscores in a case name.
INSTANTIATE_TEST_SUITE_P(Role, RoleLooksInChinese, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// One size is 16:9 and the other 4:3, so the layout is tried at two aspect ratios and not merely
// at two scales.
INSTANTIATE_TEST_SUITE_P(Role, RoleLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace

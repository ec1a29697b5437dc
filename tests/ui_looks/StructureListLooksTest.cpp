// A star node's structure list drawn offscreen at two window sizes and in both languages, on the
// shipped data: the list's first three entries show whole inside its view, above the information
// area, and their names are readable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/text/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIItemStructure.h"
#include "starmap/UIPanelStarNodeDetail.h"
#include "starmap/UIStarNodeDetailedInfo.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/DrawnWidgets.h"
#include "support/PanelTextChecks.h"
#include "support/RunOnStarMap.h"
#include "support/ShippedGameWindow.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "ui/UIBtn.h"

namespace structure_list_looks {
namespace {

using testing_support::WindowSize;

// Brings the shipped game to the star map, opens one node's detail panel by a click and compares
// the screen rectangles of the list's entries with those of the viewport and the information area.
// SetUp takes the game from the title to a running map and only then gives the window the case's
// size. CheckTheFirstThreeEntries relies on that state, because it picks its node through the star
// map's manager. The Chinese fixture changes nothing but the language, so both tests share the
// whole path and run once for each window size.
class StructureListLooks : public testing_support::ShippedGameWindow {
protected:
    void SetUp() override {
        ShippedGameWindow::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to
        // leave by itself before it drives a game that was not started.
        if (IsSkipped()) return;
        // The button is found by its shown text, which changes with the language that the fixture
        // names.
        ASSERT_TRUE(testing_support::PassTitle(ui, Language() == "en_US" ? "Cancel" : "取消"));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
        // The size is set after the title and the start of the run, so nothing those steps do to
        // the window can replace it.
        platform::Screen::SetResolution(GetParam().width, GetParam().height, false);
        Frames(30);
        // Without this check a resize that had no effect would let the case pass at the wrong
        // size. The widths 1920 and 1024 differ, so the width alone tells the cases apart.
        ASSERT_EQ(m_window->CaptureFrame().width(), GetParam().width);
    }

    void CheckTheFirstThreeEntries() {
        StarNode* explored = nullptr;
        // The first match is kept, since a set pointer fails the condition for later nodes. The
        // node needs an icon because the panel is opened by clicking the icon's button.
        StarNodeManager::Instance().Foreach([&](StarNode* n) {
            if (!explored && !n->IsInCenterArea() && !n->IsHaveEvent() && n->Icon) explored = n;
        });
        ASSERT_NE(explored, nullptr);
        explored->SetStatus(EStarNodeStatus::Explored, false, false, false, true);
        Frames(5);
        ASSERT_TRUE(ui.Click(explored->Icon->Btn->gameObject()));
        ASSERT_TRUE(ui.WaitVisible("PanelStarNodeDetail/Info/BG", 120));
        Frames(60);
        // The click left the pointer on the icon; in the corner it keeps hover effects out of the
        // picture.
        ui.MoveTo(platform::Vector2{2, 2});
        Frames(5);
        // Brings the layout up to date, so the rectangles read below belong to the same state as
        // the captured image.
        platform::Canvas::ForceUpdateCanvases();
        UIStarNodeDetailedInfo* info = UIPanelStarNodeDetail::Get()->Info;
        platform::PixelImage image = Capture("structure_list");
        const platform::Rect view =
            platform::RectTransform::Of(info->StructureScroll->transform()->Find("Viewport")->gameObject())->GetScreenRect();
        const platform::Rect below = platform::RectTransform::Of(info->StructureInfoArea->gameObject())->GetScreenRect();
        std::vector<platform::GameObject*> entries;
        platform::Transform* content = info->StructureContent->transform();
        // Inactive children are not drawn, so they must not count among the first three.
        for (int i = 0; i < content->childCount(); ++i)
            if (platform::GameObject* go = content->GetChild(i)->gameObject(); go->activeSelf()) entries.push_back(go);
        // Stops here when entries are lacking, as the loop below indexes the first three without a
        // further check.
        ASSERT_GE(entries.size(), 3u) << "the shipped list has at least three structures";
        for (size_t i = 0; i < 3; ++i) {
            const platform::Rect r = platform::RectTransform::Of(entries[i])->GetScreenRect();
            const std::string what = fmt::format("entry {} \"{}\"", i + 1, ui.PlainText(testing_support::UiDriver::PathOf(entries[i])));
            EXPECT_TRUE(testing_support::Inside(r, view, 0.5f))
                << what << " spans y " << r.yMin() << " to " << r.yMax() << ", the list's view " << view.yMin() << " to "
                << view.yMax();
            // Lying inside the view is not enough: if the view itself reached under the
            // information area, an entry could pass the check above and still be covered.
            EXPECT_FALSE(testing_support::Overlaps(r, below)) << what << " lies under the information area";
        }
        // The names in the list's view read; those scrolled out of it are clipped away.
        EXPECT_GE(testing_support::CheckPanelTexts(image, "PanelStarNodeDetail/Info/StructureListArea/StructureScroll"), 3);
    }

    testing_support::UiDriver ui{3000};
};

TEST_P(StructureListLooks, TheFirstThreeEntriesShowWhole) {
    CheckTheFirstThreeEntries();
}

class StructureListLooksInChinese : public StructureListLooks {
protected:
    // SetUp asks for the language through this virtual call, so the override also changes which
    // button text it looks for on the title.
    std::string Language() const override { return "zh_CN"; }
};

// A parameterised test belongs to one fixture class, so the Chinese fixture needs its own test and
// its own instantiation below.
TEST_P(StructureListLooksInChinese, TheFirstThreeEntriesShowWhole) {
    CheckTheFirstThreeEntries();
}

INSTANTIATE_TEST_SUITE_P(Shipped, StructureListLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         testing_support::WindowSizeName);
INSTANTIATE_TEST_SUITE_P(Shipped, StructureListLooksInChinese,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}), testing_support::WindowSizeName);

}  // namespace
}  // namespace structure_list_looks

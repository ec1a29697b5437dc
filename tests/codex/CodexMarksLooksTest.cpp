// What a player reads on the main menu and in the codex, drawn offscreen at three window sizes in
// both languages: the red marks of new items sit beside the words of the collection button and of
// the guides tab, not on them; the relic tree's names are drawn large enough to read; a relic's
// hover box hides what lies behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "app/Driver.h"
#include "campaign/ItemManager.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/widgets/UIGraph.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/UIItemItem.h"
#include "rewards/UIItemItemsTab.h"
#include "rewards/UIPanelItems.h"
#include "rewards/UIRelicArea.h"
#include "save/UserData.h"
#include "support/DrawnWidgets.h"
#include "support/ShippedGameWindow.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "ui/UIPopDescBox.h"
#include "ui/UIRedDot.h"

using namespace platform;

namespace {

using testing_support::WindowSize;

// The smallest letters a player can read at a glance: ink of a capital or tall letter this many
// pixels high.
constexpr int kReadableInk = 10;

bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

std::string Text(const char* key) {
    return TranslatedString::Get(key)->ToString();
}

class CodexMarksLooks : public testing_support::ShippedGameWindow {
protected:
    void SetUp() override {
        ShippedGameWindow::SetUp();
        if (IsSkipped()) return;
        // The guide question's answer in the game's language, read once the texts are loaded.
        ASSERT_TRUE(ui.WaitUntil([this] { return ui.FindByText(testing_support::GuideQuestion()) != nullptr ||
                                                 testing_support::IsReachable(ui, testing_support::kBtnLogin) ||
                                                 testing_support::IsReachable(ui, testing_support::kLoginPolicyOK); },
                                 "the login screen"));
        ASSERT_TRUE(testing_support::PassTitle(ui, Text("Menu|Cancel")));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        // The saved options have set the window by now; the case's size comes last.
        platform::Screen::SetResolution(GetParam().width, GetParam().height, false);
        ui.Frames(60);
    }

    // The red dot on an element, its rectangle inside the picture, and the letters of the element's
    // label stay clear of it.
    void ExpectDotBesideTheWords(const PixelImage& image, GameObject* element, const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_NE(element, nullptr);
        UIRedDot* dot = element->GetComponentInChildren<UIRedDot>(true);
        ASSERT_NE(dot, nullptr) << "no red dot";
        ASSERT_TRUE(testing_support::UiDriver::IsVisible(dot->gameObject()));
        const Rect d = RectTransform::Of(dot->gameObject())->GetScreenRect();
        EXPECT_GE(d.xMin(), 0.f);
        EXPECT_LE(d.xMax(), static_cast<float>(image.width()));
        // Drawn: red shows at its middle.
        const Color32 middle = image.At(static_cast<int>(d.center().x), image.height() - 1 - static_cast<int>(d.center().y));
        EXPECT_GT(middle.r, middle.g + 50) << "the dot is not drawn";
        EXPECT_GT(middle.r, middle.b + 50) << "the dot is not drawn";
        auto* label = element->GetComponentInChildren<Label>(true);
        ASSERT_NE(label, nullptr);
        auto words = testing_support::LabelTextBounds(label);
        ASSERT_TRUE(words) << "the label shows no letters";
        EXPECT_FALSE(Overlaps(d, *words)) << "the dot at (" << d.x << ", " << d.y << ") size " << d.width
                                          << " covers \"" << label->text() << "\" at (" << words->x << ", " << words->y
                                          << ") size " << words->width << " x " << words->height;
    }

    void NewGuideUnlocked() {
        UserData::Data->IsGuidePlayed = true;
        UserData::Data->NewUnlockItems.push_back("main_item_guide_1");
        ItemManager::Instance().SendNewUnlockItemEvent();
        ui.Frames(5);
    }

    void CheckMarksTreeAndHoverBox() {
        NewGuideUnlocked();
        const PixelImage menu = Capture("menu_new_item");
        ASSERT_EQ(menu.width(), GetParam().width);
        ExpectDotBesideTheWords(menu, ui.Find(testing_support::MainMenuButton("BtnItems")), "the collection button");

        ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnItems")));
        UIPanelItems* codex = UIPanelItems::Get();
        ASSERT_TRUE(ui.WaitUntil([codex] { return codex->IsShow(); }, "the codex"));
        ui.Frames(20);
        const PixelImage tabs = Capture("codex_new_guide");
        UIItemItemsTab* guides = nullptr;
        for (UIItemItemsTab* tab : codex->GetTabs())
            if (tab->ItemType == "__ShowGuides") guides = tab;
        ASSERT_NE(guides, nullptr);
        ExpectDotBesideTheWords(tabs, guides->gameObject(), "the guides tab");
        codex->Hide();
        ASSERT_TRUE(ui.WaitUntil([codex] { return codex->IsHide(); }, "the codex closing"));

        codex->ShowKaoGu();
        ASSERT_TRUE(ui.WaitUntil([codex] { return codex->IsShow(); }, "the relic tree"));
        ui.Frames(20);
        const PixelImage tree = Capture("codex_relic_tree");
        testing_support::ExpectNoWhiteBoxes(GetParam().width, GetParam().height, "/PanelItems/");
        const std::vector<UIItemItem*> relics = codex->RelicArea->GetAllItems();
        ASSERT_GE(relics.size(), 4u);
        for (UIItemItem* relic : relics) {
            auto line = testing_support::LabelTextBounds(relic->Name, 0);
            ASSERT_TRUE(line) << relic->Name->text();
            EXPECT_GE(testing_support::InkHeight(tree, *line), kReadableInk)
                << "\"" << relic->Name->text() << "\" is drawn " << line->height << " px high";
        }

        // The hover box over the tree: behind it the tree's lines and boxes vary, on it one colour
        // fills everything but the letters.
        UIItemItem* hovered = relics.front();
        ui.MoveTo(ui.ScreenCenter(hovered->Icon->gameObject()));
        ASSERT_TRUE(ui.WaitUntil([hovered] { return hovered->DescBox != nullptr; }, "the relic's hover box"));
        ui.Frames(30);
        const PixelImage box = Capture("codex_relic_hover");
        GameObject* pop = hovered->DescBox->gameObject();
        const Rect r = RectTransform::Of(pop)->GetScreenRect();
        ASSERT_GT(r.width, 40.f);
        std::vector<Rect> letters;
        for (Label* label : pop->GetComponentsInChildren<Label>(false))
            if (auto bounds = testing_support::LabelTextBounds(label)) letters.push_back(*bounds);
        std::map<uint32_t, int> counts;
        std::vector<std::pair<Color32, Color32>> backing;  // over the box, and there before it opened
        for (int y = static_cast<int>(r.yMin()) + 2; y < static_cast<int>(r.yMax()) - 2; ++y)
            for (int x = static_cast<int>(r.xMin()) + 2; x < static_cast<int>(r.xMax()) - 2; ++x) {
                if (x < 0 || y < 0 || x >= box.width() || y >= box.height()) continue;
                const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
                if (std::any_of(letters.begin(), letters.end(), [&](const Rect& l) {
                        return p.x >= l.xMin() - 2 && p.x <= l.xMax() + 2 && p.y >= l.yMin() - 2 && p.y <= l.yMax() + 2;
                    }))
                    continue;
                const Color32 c = box.At(x, box.height() - 1 - y);
                backing.push_back({c, tree.At(x, tree.height() - 1 - y)});
                ++counts[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
            }
        ASSERT_FALSE(counts.empty());
        auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        const Color32 fill{uint8_t(most->first >> 16), uint8_t(most->first >> 8), uint8_t(most->first), 255};
        int behindVaries = 0, showsThrough = 0;
        for (const auto& [over, before] : backing) {
            behindVaries += std::abs(before.r - fill.r) + std::abs(before.g - fill.g) + std::abs(before.b - fill.b) > 60;
            showsThrough += std::abs(over.r - fill.r) + std::abs(over.g - fill.g) + std::abs(over.b - fill.b) > 3;
        }
        ASSERT_GT(behindVaries, 50) << "the box lies over nothing to see through to";
        EXPECT_EQ(showsThrough, 0) << "of " << backing.size() << " pixels of the box's face";
        EXPECT_TRUE(placeholders.empty()) << placeholders.front();
    }

    testing_support::UiDriver ui{3000};
};

TEST_P(CodexMarksLooks, MarksSitBesideTheWordsAndRelicsReadInEnglish) {
    CheckMarksTreeAndHoverBox();
}

class CodexMarksLooksInChinese : public CodexMarksLooks {
protected:
    std::string Language() const override { return "zh_CN"; }
};

TEST_P(CodexMarksLooksInChinese, MarksSitBesideTheWordsAndRelicsReadInChinese) {
    CheckMarksTreeAndHoverBox();
}

const auto kSizes = ::testing::Values(WindowSize{1024, 768}, WindowSize{1280, 720}, WindowSize{1920, 1080});
INSTANTIATE_TEST_SUITE_P(Sizes, CodexMarksLooks, kSizes, testing_support::WindowSizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, CodexMarksLooksInChinese, kSizes, testing_support::WindowSizeName);

}  // namespace

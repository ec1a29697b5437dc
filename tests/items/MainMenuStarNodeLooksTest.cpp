// The title galaxy's star nodes as the shipped main menu draws them offscreen at two window sizes:
// each node lies inside the screen, glows blue while its menu entry can be used and grey while it
// cannot (Continue without a saved run), and lights a gold ring while its entry is pointed at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/UIMainMenuStarNode.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/widgets/RectTransform.h"
#include "support/DrawnWidgets.h"
#include "support/ShippedGameWindow.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"

namespace items_star_node_looks_test {
namespace {

using testing_support::WindowSize;

struct Tint {
    float r = 0, g = 0, b = 0;
};

// The mean colour of the pixels whose distance from the rectangle's centre lies between the two
// fractions of its half width.
Tint MeanInRing(const platform::PixelImage& image, const platform::Rect& rect, float from, float to) {
    const float cx = rect.center().x, cy = rect.center().y, half = rect.width / 2;
    Tint sum;
    int count = 0;
    for (int y = static_cast<int>(rect.yMin()); y <= static_cast<int>(rect.yMax()); ++y)
        for (int x = static_cast<int>(rect.xMin()); x <= static_cast<int>(rect.xMax()); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / half;
            if (d < from || d > to) continue;
            const platform::Color32 c = image.At(x, image.height() - 1 - y);
            sum.r += c.r, sum.g += c.g, sum.b += c.b;
            ++count;
        }
    if (count > 0)
        sum.r /= static_cast<float>(count), sum.g /= static_cast<float>(count),
            sum.b /= static_cast<float>(count);
    return sum;
}

class StarNodeLooks : public testing_support::ShippedGameWindow {
protected:
    static std::vector<UIMainMenuStarNode*> Nodes() {
        std::vector<UIMainMenuStarNode*> nodes;
        for (auto& group : UIPanelMainMenu::Get()->MainMenuNodeList)
            for (platform::GameObject* go : group.List)
                nodes.push_back(go->GetComponent<UIMainMenuStarNode>());
        return nodes;
    }
    static platform::Rect RectOf(const platform::Component* c) {
        return platform::RectTransform::Of(c->gameObject())->GetScreenRect();
    }

    testing_support::UiDriver ui{3000};
};

TEST_P(StarNodeLooks, NodesGlowForTheirEntriesAndLightUpUnderThePointer) {
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    platform::Screen::SetResolution(GetParam().width, GetParam().height, false);
    ui.Frames(60);
    const std::vector<UIMainMenuStarNode*> nodes = Nodes();
    ASSERT_EQ(nodes.size(), 12u) << "one node per menu button";
    platform::PixelImage menu = Capture("menu_star_nodes");
    const platform::Rect screen(0, 0, static_cast<float>(menu.width()), static_cast<float>(menu.height()));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(nodes[i], nullptr);
        EXPECT_TRUE(testing_support::Inside(RectOf(nodes[i]), screen));
        const Tint glow = MeanInRing(menu, RectOf(nodes[i]->Glow), 0.35f, 0.6f);
        if (i == 1) {
            // Continue, with no run saved: grey, yet brighter than the sky behind it.
            EXPECT_FALSE(nodes[i]->isInteractable);
            EXPECT_LT(glow.b - glow.r, 30) << glow.r << " " << glow.g << " " << glow.b;
            EXPECT_GT(glow.r, 40);
        } else {
            EXPECT_TRUE(nodes[i]->isInteractable);
            EXPECT_GT(glow.b - glow.r, 60) << glow.r << " " << glow.g << " " << glow.b;
        }
    }
    const Tint before = MeanInRing(menu, RectOf(nodes[0]->HighlightParicle), 0.7f, 0.8f);

    ASSERT_TRUE(ui.MoveTo(testing_support::MainMenuButton("BtnNewGame")));
    ui.Frames(3);
    platform::PixelImage lit = Capture("menu_star_node_lit");
    EXPECT_TRUE(nodes[0]->HighlightParicle->isPlaying());
    const Tint ring = MeanInRing(lit, RectOf(nodes[0]->HighlightParicle), 0.7f, 0.8f);
    EXPECT_GT(ring.r - before.r, 40) << "a gold ring round the node of New run";
    EXPECT_GT(ring.r, ring.b + 20);
    EXPECT_FALSE(nodes[2]->HighlightParicle->isPlaying()) << "only the pointed entry's node";

    ASSERT_TRUE(ui.MoveTo(testing_support::MainMenuButton("BtnContinue")));
    ui.Frames(3);
    EXPECT_FALSE(nodes[0]->HighlightParicle->isPlaying()) << "leaving the entry restores its node";
    EXPECT_FALSE(nodes[1]->HighlightParicle->isPlaying()) << "a node whose entry cannot be used stays dark";
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

INSTANTIATE_TEST_SUITE_P(StarNodeLooks, StarNodeLooks,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         testing_support::WindowSizeName);

}  // namespace
}  // namespace items_star_node_looks_test

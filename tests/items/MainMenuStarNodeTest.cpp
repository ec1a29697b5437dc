// The main menu's star node: its glow's colour follows whether its entry can be used, the same
// state set twice restarts nothing, and a node made unusable loses its highlight until it is
// usable again.
#include <gtest/gtest.h>

#include "frontend/UIMainMenuStarNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/UIFactory.h"
#include "support/WorldFixture.h"

namespace items_star_node_test {
namespace {

class MainMenuStarNode : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* canvas = platform::UIFactory::CreateCanvas("Canvas");
        node = UIMainMenuStarNode::Create("Node", canvas->transform(), {0, 0});
        Frames(3);
    }
    platform::Color GlowPicture() const {
        return node->Glow->gameObject()->GetComponent<platform::Image>()->color();
    }
    platform::Color HighlightPicture() const {
        return node->HighlightParicle->gameObject()->GetComponent<platform::Image>()->color();
    }
    UIMainMenuStarNode* node = nullptr;
};

TEST_F(MainMenuStarNode, GlowsInItsNormalColourFromTheStart) {
    EXPECT_TRUE(node->isInteractable);
    ASSERT_NE(node->Glow, nullptr);
    EXPECT_TRUE(node->Glow->isPlaying());
    EXPECT_EQ(node->Glow->startColor.color, node->NormalColor);
    EXPECT_EQ(GlowPicture(), node->NormalColor) << "the picture shows the glow";
    EXPECT_FALSE(node->HighlightParicle->isPlaying());
    EXPECT_EQ(HighlightPicture().a, 0) << "no highlight shows";
}

TEST_F(MainMenuStarNode, TheSameStateTwiceRestartsNothing) {
    const float running = node->Glow->time();
    ASSERT_GT(running, 0);
    node->TrySetInteractable(true);
    EXPECT_EQ(node->Glow->time(), running) << "already interactable: the glow runs on";
    node->TrySetInteractable(false);
    EXPECT_EQ(node->Glow->time(), 0) << "a change restarts the glow";
    Frames(2);
    const float dimmed = node->Glow->time();
    ASSERT_GT(dimmed, 0);
    node->TrySetInteractable(false);
    EXPECT_EQ(node->Glow->time(), dimmed);
    EXPECT_EQ(node->Glow->startColor.color, node->DisabledColor);
}

TEST_F(MainMenuStarNode, AHighlightedNodeMadeUnusableLosesItsHighlightAndGlowsDisabled) {
    node->Highlight();
    Frames(1);
    EXPECT_TRUE(node->HighlightParicle->isPlaying());
    EXPECT_GT(HighlightPicture().a, 0);
    node->TrySetInteractable(false);
    Frames(1);
    EXPECT_FALSE(node->HighlightParicle->isPlaying());
    EXPECT_EQ(HighlightPicture().a, 0);
    EXPECT_TRUE(node->Glow->isPlaying());
    EXPECT_EQ(GlowPicture(), node->DisabledColor);
    // Pointing at it shows nothing until it is usable again.
    node->Highlight();
    EXPECT_FALSE(node->HighlightParicle->isPlaying());
    node->TrySetInteractable(true);
    Frames(1);
    EXPECT_EQ(GlowPicture(), node->NormalColor);
    node->Highlight();
    EXPECT_TRUE(node->HighlightParicle->isPlaying());
}

TEST_F(MainMenuStarNode, HidingTheNodeEndsItsHighlightAndRestoreDoesNothingWhileUnusable) {
    node->Highlight();
    node->gameObject()->SetActive(false);
    EXPECT_FALSE(node->HighlightParicle->isPlaying());
    node->gameObject()->SetActive(true);
    node->Highlight();
    // Made unusable while lit, then lit again by hand: a restore of an unusable node leaves it.
    node->TrySetInteractable(false);
    node->HighlightParicle->Play(true);
    node->Restore();
    EXPECT_TRUE(node->HighlightParicle->isPlaying());
}

}  // namespace
}  // namespace items_star_node_test

// Red dots on interface elements, and the guide pages and explanation boxes of the tutorial.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "core/Factory.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "presentation/CameraController.h"
#include "support/UiFixture.h"
#include "ui/RedDotManager.h"
#include "ui/UIGuideInfo.h"
#include "ui/UIPanelGuide.h"
#include "ui/UIRedDot.h"

using testing_support::UiFixture;

using platform::GameObject;

namespace {
class RedDots : public UiFixture {
protected:
    // Makes a new element on every call, even for a name used before, so a test must keep the
    // transform if it needs the same element twice.
    platform::Transform* Element(const char* name) {
        platform::Transform* panel = UIManager::Instance().GetPanel("PanelStarNode")->transform();
        return UIPieces::Child(panel, name, {120, 40})->transform();
    }
};

TEST_F(RedDots, OneDotPerElementAndTheFirstOffsetStays) {
    platform::Transform* button = Element("BtnItems");
    auto& dots = RedDotManager::Instance();
    UIRedDot* dot = dots.CreateRedDot(button, {10, 5});
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->transform()->parent(), button);
    // The second call returns the dot that is already there and ignores its offset, so the
    // position below is still (10, 5).
    EXPECT_EQ(dots.CreateRedDot(button, {50, 50}), dot);
    EXPECT_EQ(platform::RectTransform::Of(dot->gameObject())->anchoredPosition(), (platform::Vector2{10, 5}));
    dots.RemoveRedDot(nullptr);
    // Neither null nor an element without a dot may cause trouble or disturb the dot on the
    // button, which is removed only by the next call.
    dots.RemoveRedDot(Element("NoDot"));
    dots.RemoveRedDot(button);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(dot->gameObject()));
    EXPECT_TRUE(dots.AllRedDots.empty());
}

TEST_F(RedDots, ADotBlinksFromItsColourToTheOtherAndBack) {
    UIRedDot* dot = RedDotManager::Instance().CreateRedDot(Element("BtnCodex"));
    auto* image = dot->gameObject()->GetComponent<platform::Image>();
    EXPECT_EQ(image->color(), dot->FromColor);
    // A whole blink takes 20 frames, one second: ten frames to the other colour and ten back.
    ui.Frames(10);  // 0.5 s: half a period
    EXPECT_NEAR(image->color().a, dot->ToColor.a, 1e-3);
    ui.Frames(10);
    EXPECT_NEAR(image->color().a, dot->FromColor.a, 1e-3);
}

TEST_F(RedDots, GoWithTheirElementAndAllAtOnce) {
    // A bare template is enough here. It lets the entry come from the factory and go back through
    // it, which is the path that has to take the dot along.
    platform::PoolManager::Get().RegisterTemplate(
        "Entry", [](GameObject& go) { platform::RectTransform::GetOrAdd(&go); });
    platform::Transform* entry =
        Factory::Instance().Create("Entry", UIManager::Instance().GetPanel("PanelStarNode")->transform());
    UIRedDot* onEntry = RedDotManager::Instance().CreateRedDot(entry);
    Factory::Instance().Destroy(entry);
    // The dot is a pooled object of its own. Destroying its element must return it and drop it
    // from AllRedDots, or the manager would keep a dot for an element that is gone.
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(onEntry->gameObject()));
    EXPECT_TRUE(RedDotManager::Instance().AllRedDots.empty());

    UIRedDot* a = RedDotManager::Instance().CreateRedDot(Element("A"));
    UIRedDot* b = RedDotManager::Instance().CreateRedDot(Element("B"));
    RedDotManager::Instance().ClearRedDots();
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(a->gameObject()));
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(b->gameObject()));
}

class Guides : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The guide pages set their waiting flags on this controller, so it has to exist before a
        // page is shown.
        camera = GameObject::Create("CameraController")->AddComponent<CameraController>();
    }
    CameraController* camera = nullptr;
};

TEST_F(Guides, OnePageAtATimeWithItsCameraFlagAndOneBlock) {
    UIPanelGuide* guide = UIPanelGuide::Get();
    ASSERT_NE(guide, nullptr);
    // The count is static and may not start at zero, so the checks compare with this value.
    int blocks = UIPanelESC::Blocks;
    // Pages are numbered from 1 and GuideArea from 0, so page 1 is area 0.
    guide->ShowGuide(1);
    guide->ShowGuide(2);  // a page is showing: nothing changes
    EXPECT_TRUE(guide->GuideArea[0]->gameObject()->activeSelf());
    EXPECT_FALSE(guide->GuideArea[1]->gameObject()->activeSelf());
    EXPECT_TRUE(camera->IsWaitPlayerToMoveCamera);
    EXPECT_FALSE(camera->IsWaitPlayerToMoveCameraUsingRightButtonOfMouse);
    // Two calls to ShowGuide add one block only, because the second was turned away.
    EXPECT_EQ(UIPanelESC::Blocks, blocks + 1);
    EXPECT_FALSE(UIManager::Instance().IsCanControlUI());

    guide->HideGuide();
    // Hiding twice must release the block once. A second release would bring the count below where
    // it started and cancel a block held by something else.
    guide->HideGuide();
    EXPECT_EQ(UIPanelESC::Blocks, blocks);
    guide->ShowGuide(2);
    EXPECT_FALSE(guide->GuideArea[0]->gameObject()->activeSelf());
    EXPECT_TRUE(guide->GuideArea[1]->gameObject()->activeSelf());
    EXPECT_TRUE(camera->IsWaitPlayerToMoveCameraUsingRightButtonOfMouse);
    guide->HideGuide();
    EXPECT_TRUE(camera->IsWaitPlayerToMoveCamera);  // the camera clears its own flags
}

// Stands in for a player and records the names of the events it is sent, in order. It still runs
// the callback if there is one, so whoever waits for the event can go on.
class CountingSide : public Player {
public:
    std::vector<std::string> events;
    void TriggerWorldEnhancementToSelfOnly(const std::string& eventName,
                                           std::function<void()> callback, TriggerArgs) override {
        events.push_back(eventName);
        if (callback) callback();
    }
};

TEST_F(Guides, AnExplanationBoxHoldsThePausePanelUntilConfirmed) {
    CountingSide side;
    // Marks the side as the human player's, so that the confirmation can reach it through
    // PlayerList.
    side.PlayerOwnership = EPlayerOwnership::Player;
    PlayerManager::Instance().PlayerList = {&side};
    int blocks = UIPanelESC::Blocks;
    platform::Transform* t = Factory::Instance().Create(
        "GuideRankInfo", UIManager::Instance().GetPanel("PanelStarNode")->transform());
    ASSERT_NE(t, nullptr);
    // The block is taken while the box is being created, before any frame has run.
    EXPECT_EQ(UIPanelESC::Blocks, blocks + 1);
    ui.Frames(1);
    ASSERT_TRUE(ui.Click("GuideRankInfo/BtnOK"));
    // One click on the button does three things: it sends the event once, returns the box to the
    // pool and gives the block back.
    EXPECT_EQ(side.events, (std::vector<std::string>{"OnPlayerReadGuideRankInfo"}));
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(t->gameObject()));
    EXPECT_EQ(UIPanelESC::Blocks, blocks);
    // The list holds the address of a local object, so it is emptied before that object goes away.
    PlayerManager::Instance().PlayerList.clear();
}
}  // namespace

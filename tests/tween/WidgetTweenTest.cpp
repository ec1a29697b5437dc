// Tweens of interface elements and the "from" forms card moves use: an anchored position and its jump, a colour
// and an alpha that swing forever, turns that keep counting past a full circle.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
class WidgetTweens : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.25f);
        image = UIFactory::CreateImage("Glow", nullptr, {10, 10});
    }
    Image* image = nullptr;
};

TEST_F(WidgetTweens, AnchoredMoveReachesItsPointAndDiesWithTheElement) {
    RectTransform* rect = image->rectTransform();
    rect->SetAnchoredPosition({0, 0});
    Tween::AnchorPos(rect, {100, -40}, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(rect->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, -20, 1e-3f);
    Frames(2);
    EXPECT_NEAR(rect->anchoredPosition().x, 100, 1e-3f);
    // Started only to be still running when the element is destroyed; the frame after that gives
    // the tween system its chance to drop it.
    Tween::AnchorPos(rect, {0, 0}, 1);
    DestroyImmediate(image->gameObject());
    Frame();
    EXPECT_EQ(Tween::ActiveCount(), 0) << "the tween goes with its element";
}

struct JumpCase {
    int jumps;
    std::vector<float> heights;  // above the straight line, after each quarter second
};

TEST_F(WidgetTweens, AnchoredJumpHopsOverTheLineAndLandsOnItsPoint) {
    RectTransform* rect = image->rectTransform();
    // A hop is a parabola, 4 * 10 * p * (1 - p): a quarter of the way gives 7.5 and the middle 10.
    // Two hops take half a second each, so the frames fall in turn on a peak and a landing. Zero
    // jumps is treated as one, hence the same heights as the first case.
    for (const JumpCase& c : {JumpCase{1, {7.5f, 10, 7.5f, 0}}, JumpCase{2, {10, 0, 10, 0}},
                              JumpCase{0, {7.5f, 10, 7.5f, 0}}}) {
        Tween::KillAll();
        // The jump starts from where the element stands, so each case has to begin at the origin
        // again.
        rect->SetAnchoredPosition({0, 0});
        bool done = false;
        Tween::AnchorJump(rect, {40, -20}, 10, c.jumps, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            Frame();
            float along = 0.25f * static_cast<float>(i + 1);
            EXPECT_NEAR(rect->anchoredPosition().x, 40 * along, 1e-3f) << c.jumps << " jumps, step " << i;
            // The hop is added to the straight line: the first step of a single jump is at -5 +
            // 7.5 = 2.5.
            EXPECT_NEAR(rect->anchoredPosition().y, -20 * along + c.heights[i], 1e-3f)
                << c.jumps << " jumps, step " << i;
        }
        EXPECT_TRUE(done) << c.jumps << " jumps";
    }
    Tween::AnchorJump(rect, {0, 0}, 10, 1, 1);
    DestroyImmediate(image->gameObject());
    Frame();
    EXPECT_EQ(Tween::ActiveCount(), 0) << "the jump goes with its element";
}

struct SwingCase {
    const char* name;
    bool colour;  // else the alpha only
};

TEST_F(WidgetTweens, ColourAndAlphaSwingBackAndForthWithoutEnd) {
    for (const SwingCase c : {SwingCase{"colour", true}, SwingCase{"alpha", false}}) {
        // The swing of the previous round never ends by itself. Left running, it would go on
        // writing to the same image and make the count at the end 2.
        Tween::KillAll();
        // The swing starts from the current colour, so this is also its upper end.
        image->SetColor(Color(1, 1, 1, 1));
        if (c.colour)
            Tween::GraphicColor(image, Color(0, 0, 0, 0), 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        else
            Tween::Fade(image, 0.0f, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        std::vector<float> alphas;
        // Twelve frames are three seconds, an odd number of one-second loops, so the swing stops
        // at its far end.
        for (int i = 0; i < 12; ++i) {
            Frame();
            alphas.push_back(image->color().a);
        }
        // Down over a second, up over the next, down again.
        const std::vector<float> expected = {0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0};
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-3f) << c.name << i;
        // Red tells the two cases apart: the colour tween takes it to 0 with the alpha, while the
        // fade leaves it at 1.
        EXPECT_NEAR(image->color().r, c.colour ? 0.0f : 1.0f, 1e-3f) << c.name;
        EXPECT_EQ(Tween::ActiveCount(), 1) << c.name << ": still swinging";
    }
}

TEST_F(WidgetTweens, FromFormsStartAtTheGivenStateAndEndWhereTheObjectWas) {
    Transform* t = GameObject::Create("face")->transform();
    t->SetPosition({5, 0, 0});
    // 360 and 0 are the same rotation, so only a tween that counts whole turns moves here. It goes
    // down 90 degrees a frame, through 180 and 90.
    Tween::LocalRotate(t, {0, 0, 0}, 1, RotateMode::FastBeyond360).From(Vector3(0, 0, 360)).SetEase(Ease::Linear);
    // The end is the object's own position, and From replaces only the start. From 1 to 5 is one
    // unit a frame, so two frames give 3.
    Tween::Move(t, {5, 0, 0}, 1).From(Vector3(1, 0, 0)).SetEase(Ease::Linear);
    EXPECT_NEAR(t->position().x, 1, 1e-4f) << "the move jumps to its start at once";
    Frames(2);
    EXPECT_NEAR(t->localEulerAngles().z, 180, 0.01f) << "half of a whole turn back";
    EXPECT_NEAR(t->position().x, 3, 1e-4f);
    Frame();
    EXPECT_NEAR(t->localEulerAngles().z, 90, 0.01f);
    Frame();
    EXPECT_NEAR(t->position().x, 5, 1e-4f);
}
}  // namespace

// The richer studio show with its default timing: what the overlay shows when, the five rounds of
// its shake and the one report of its end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PresentationFixture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/StudioAnim.h"

namespace presentation_test {
namespace {

using platform::UIFactory;
using platform::Vector2;

// Builds the overlay by hand and leaves the timing fields of StudioAnim alone, so the times
// expected below are the component's defaults. Changing a default moves the expected time of that
// step and of those that follow it.
class RichStudioShow : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        auto* rect = UIFactory::CreateObject("StudioShow", platform::MasterCanvas::Get()->transform());
        auto* go = rect->gameObject();
        // Switched off before the component is added, so the component's fields are filled in
        // while the object is inactive.
        go->SetActive(false);
        show = go->AddComponent<StudioAnim>();
        show->CanvasGroup = go->AddComponent<platform::CanvasGroup>();
        node = UIFactory::CreateObject("Node", go->transform());
        // A resting place away from the origin, so that coming back to rest can be told from being
        // reset to zero.
        node->SetAnchoredPosition({30, -20});
        show->Node = node;
        show->S1 = UIFactory::CreateImage("S1", node->transform(), {256, 256});
        show->S2 = UIFactory::CreateImage("S2", node->transform(), {256, 256});
        show->SS = UIFactory::CreateImage("SS", node->transform(), {320, 320});
        show->ST = UIFactory::CreateImage("ST", node->transform(), {600, 80});
    }
    // Runs the show to its end, noting each frame.
    void Run(const std::function<void(float)>& eachFrame) {
        // Both the times handed to eachFrame and finishedAt are counted from this mark, so it must
        // come right before StartAnim.
        MarkStart();
        show->StartAnim([this] {
            // Counted rather than flagged, so that a second report would show as 2.
            ++finished;
            finishedAt = platform::Time::time() - start;
        });
        // Stops after the frame that brings the report, which eachFrame still sees. The limit of
        // 512 frames lets a show that never ends fail the checks instead of hanging the test.
        for (int i = 0; i < 64 * 8 && finished == 0; ++i) {
            Frame();
            eachFrame(platform::Time::time() - start);
        }
    }
    StudioAnim* show = nullptr;
    platform::RectTransform* node = nullptr;
    int finished = 0;
    // Stays -1 when no end is reported, which fails the comparison with the expected time.
    float finishedAt = -1;
};

// Degrees. One and the same turn can be written as different angles, such as 180 and -180, so
// callers compare the absolute value or use DeltaAngle.
float ZAngle(platform::Image* image) {
    return image->transform()->localEulerAngles().z;
}

TEST_F(RichStudioShow, ShowsItsStepsInOrderAndReportsOnceWhenFadedOut) {
    platform::Image* s1 = show->S1.Get();
    platform::Image* s2 = show->S2.Get();
    platform::Image* st = show->ST.Get();
    platform::Image* ss = show->SS.Get();
    // Each holds the time of the first frame in which its step was seen done. -1 means not seen
    // yet, so a step that never happens fails its time check.
    float s1In = -1, s1Dropped = -1, waveOut = -1, nameFilled = -1, s2Opaque = -1, s2Turned = -1, fadeStart = -1;
    bool checkedStart = false;
    Run([&](float t) {
        // The starting state is checked once, after the first frame, since the later steps change
        // all of these values.
        if (!checkedStart) {
            checkedStart = true;
            EXPECT_FLOAT_EQ(s1->color().a, 0);
            EXPECT_FLOAT_EQ(s2->color().a, 0);
            EXPECT_FLOAT_EQ(ss->color().a, 0);
            EXPECT_FLOAT_EQ(st->fillAmount(), 0);
            EXPECT_FLOAT_EQ(s1->transform()->localScale().x, 2);
            EXPECT_NEAR(std::abs(ZAngle(s2)), 180, 0.1f);
        }
        if (s1In < 0 && s1->color().a >= 1) s1In = t;
        if (s1Dropped < 0 && s1->transform()->localScale().x <= 1) s1Dropped = t;
        // The wave image is transparent at the start as well, so its end is looked for only once
        // the drop is over.
        if (s1Dropped > 0 && waveOut < 0 && ss->transform()->localScale().x >= 2 && ss->color().a <= 0) waveOut = t;
        if (nameFilled < 0 && st->fillAmount() >= 1) nameFilled = t;
        if (s2Opaque < 0 && s2->color().a >= 1) s2Opaque = t;
        // DeltaAngle takes 360 as 0, so the turn counts as finished whichever way the angle is
        // written.
        if (s2Opaque > 0 && s2Turned < 0 && std::abs(platform::Mathf::DeltaAngle(ZAngle(s2), 0)) < 0.01f) s2Turned = t;
        if (fadeStart < 0 && show->CanvasGroup->alpha() < 1) fadeStart = t;
    });
    // A step is noticed only at the end of a frame, so a time may be off by one frame; the extra
    // millisecond covers rounding.
    const float frame = Delta + 1e-3f;
    EXPECT_NEAR(s1In, 2.0f, frame) << "after the delay, faded in over a second";
    EXPECT_NEAR(s1Dropped, 2.8f, frame);
    EXPECT_NEAR(waveOut, 3.0f, frame) << "the shock wave grows and fades over 0.2 s";
    EXPECT_NEAR(nameFilled, 4.3f, frame) << "after the shake, the name fills over a second";
    EXPECT_NEAR(s2Opaque, 4.8f, frame);
    EXPECT_NEAR(s2Turned, 5.3f, frame);
    EXPECT_NEAR(fadeStart, 5.8f, frame);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(finishedAt, 6.3f, frame);
    EXPECT_FALSE(show->gameObject()->activeSelf()) << "hidden at the end";
    EXPECT_EQ(node->anchoredPosition(), (Vector2{30, -20})) << "back at rest";
    // Runs on past the end to catch a late second report.
    Frames(64);
    EXPECT_EQ(finished, 1) << "one report only";
}

TEST_F(RichStudioShow, ShakesFiveRoundsATenthOfASecondApartWithAWaningStrength) {
    struct Round {
        float time;
        float reach;
    };
    std::vector<Round> rounds;
    Vector2 last = node->anchoredPosition();
    const Vector2 rest = last;
    Run([&](float t) {
        Vector2 now = node->anchoredPosition();
        // A round is a frame in which the node has jumped to a new place other than its rest.
        // Frames in which it stays put, and the return to rest, are not counted.
        if (now != last && now != rest) rounds.push_back({t, (now - rest).Magnitude()});
        last = now;
    });
    ASSERT_EQ(rounds.size(), 5u);
    EXPECT_NEAR(rounds.front().time, 2.8f, Delta + 1e-3f) << "the shake starts with the drop's end";
    for (size_t i = 1; i < rounds.size(); ++i) {
        EXPECT_NEAR(rounds[i].time - rounds[i - 1].time, 0.1f, Delta + 1e-3f) << "round " << i;
        EXPECT_LT(rounds[i].reach, rounds[i - 1].reach) << "the strength wanes from 1 towards 0.5";
    }
    // The reach is strength times distance: 1 x 50 = 50 for the first round. A strength of 0.5
    // would give 25, and the fifth round must still lie above that.
    EXPECT_NEAR(rounds.front().reach, 50, 1) << "full strength times the largest distance";
    EXPECT_GT(rounds.back().reach, 25);
}

}  // namespace
}  // namespace presentation_test

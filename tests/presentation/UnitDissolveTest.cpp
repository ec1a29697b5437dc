// Units dissolving: in when their row asks for it, from hidden to fully shown over the row's time
// of card time, and out on a reclaim, whose continuation waits for the dissolve; a unit whose row
// does not dissolve leaves at once. The fixture's unit_dissolving takes 1 s in and 0.5 s out.
#include <gtest/gtest.h>

#include "BeamsFixture.h"
#include "battlefield/HexCell.h"
#include "core/TimeUtil.h"
#include "platform/engine/Renderer.h"
#include "presentation/DissolveManager.h"
#include "units/Unit.h"

namespace presentation_test {
namespace {

class UnitDissolve : public BeamsFixture {
protected:
    // Reads the first renderer only. The value runs from 1, fully hidden, to -1, fully shown, so 0
    // is half way.
    static float Hide(const Unit* unit) {
        return unit->UnitRendererArr.front()->material()->GetFloat(DissolveManager::Instance().UnitDissolveField);
    }
};

TEST_F(UnitDissolve, AppearsFromHiddenToShownOverItsTimeAndEndsExactlyShown) {
    Unit* unit = Create("unit_dissolving", Cell(1, 0), &human);
    ASSERT_NE(unit, nullptr);
    ASSERT_FALSE(unit->UnitRendererArr.empty());
    DissolveManager::Instance().DissolveUnit(unit, true, nullptr);
    const auto* material = unit->UnitRendererArr.front()->material();
    EXPECT_FLOAT_EQ(material->GetFloat("_DissolveEdgeWidth"), 0.1f);
    EXPECT_EQ(material->GetColor("_DissolveEdgeColor"), (platform::Color{0, 1, 1, 1}));
    float last = Hide(unit);
    EXPECT_GT(last, 0.8f) << "starts hidden";
    // Half of the row's 1 s, so the value has gone from 1 to about 0.
    RunFor(0.5f);
    EXPECT_NEAR(Hide(unit), 0, 0.15f);
    // While the unit appears the value may only fall or stay; the small allowance is for rounding.
    for (int i = 0; i < 8; ++i) {
        Frame();
        EXPECT_LE(Hide(unit), last + 1e-6f);
        last = Hide(unit);
    }
    // Together with the 0.5 s and the eight frames above this passes the full second. The end is
    // compared exactly and on every renderer, since a value merely close to -1 would not be fully
    // shown.
    RunFor(0.6f);
    for (platform::Renderer* r : unit->UnitRendererArr)
        EXPECT_EQ(r->material()->GetFloat("_DissolveHide"), -1.0f) << "exactly shown";
}

TEST_F(UnitDissolve, CardTimeSlowsTheDissolve) {
    // A static value that holds until it is put back at the end. One second at 0.5 is 0.5 s of
    // card time, half of the 1 s dissolve. The checks in between use EXPECT, so a failing one
    // still reaches the line that restores it.
    TimeUtil::CardTimeScale = 0.5f;
    Unit* unit = Create("unit_dissolving", Cell(1, 0), &human);
    DissolveManager::Instance().DissolveUnit(unit, true, nullptr);
    RunFor(1);
    EXPECT_NEAR(Hide(unit), 0, 0.15f) << "half way after a second at half card time";
    TimeUtil::CardTimeScale = 1;
}

TEST_F(UnitDissolve, ReclaimWaitsForTheDissolveOutOnlyWhenTheRowDissolves) {
    struct Case {
        const char* Row;
        float Waits;
    };
    const Case cases[] = {{"unit_ship", 0}, {"unit_dissolving", 0.5f}};
    for (const Case& k : cases) {
        Unit* unit = Create(k.Row, Cell(1, 0), &human);
        ASSERT_NE(unit, nullptr) << k.Row;
        // Lets the 1 s dissolve in finish first, so the wait measured below is that of the
        // dissolve out alone.
        RunFor(1.2f);
        bool done = false;
        MarkTime();
        unit->Reclaim(nullptr, &human, [&] { done = true; });
        // 0 when the continuation ran inside Reclaim itself, -1 while it is still awaited. If it
        // does not come within 100 frames, at stays -1 and the comparison fails.
        float at = done ? 0 : -1;
        for (int i = 0; i < 100 && at < 0; ++i) {
            Frame();
            if (done) at = Elapsed();
        }
        EXPECT_NEAR(at, k.Waits, Delta + 1e-3f) << k.Row;
    }
}

TEST_F(UnitDissolve, CompletingARendererPutsItAtTheEndOfItsDissolve) {
    Unit* unit = Create("unit_ship", Cell(1, 0), &human);
    ASSERT_FALSE(unit->UnitRendererArr.empty());
    platform::Renderer* r = unit->UnitRendererArr.front();
    // The flag picks the end: false puts the renderer at hidden, true at shown. The unit's row
    // does not dissolve, so completing a renderer does not depend on that.
    DissolveManager::Instance().CompleteDissolveUnit(r, false);
    EXPECT_EQ(r->material()->GetFloat("_DissolveHide"), 1.0f);
    DissolveManager::Instance().CompleteDissolveUnit(r, true);
    EXPECT_EQ(r->material()->GetFloat("_DissolveHide"), -1.0f);
}

}  // namespace
}  // namespace presentation_test

// Billboards over a small scene: a main camera looking down, the interface drawn through its own
// camera, and a unit that fog can hide.
#include <gtest/gtest.h>

#include "battle/StageManager.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "support/UiFixture.h"
#include "ui/BillboardManager.h"
#include "ui/UIBillboard.h"
#include "units/Unit.h"

using testing_support::UiFixture;

using platform::GameObject;
using platform::Vector3;

namespace {
// Binds billboards to a pooled unit and checks which template they take, when they are reused or
// replaced, where they stand and when they leave. The unit answers the fog question from a plain
// flag, so a test can hide it between two frames. Billboards are made through UIManager, while
// BillboardManager and the pool are asked what became of them. Position, fade and fog are read
// after frames have run, whereas replacement and removal are checked straight after the call.
class FoggyUnit : public Unit {
public:
    bool fogged = false;
    bool IsCoveredByFog(Player*) const override { return fogged; }
};

class Billboards : public UiFixture {
protected:
    // The template has to be registered before Spawn asks for it by name. The unit stands at x =
    // 2, on the right side of the origin.
    void SetUp() override {
        UiFixture::SetUp();
        AddCameras();
        auto& pools = platform::PoolManager::Get();
        pools.RegisterTemplate("TestUnit", [](GameObject& go) { go.AddComponent<FoggyUnit>(); });
        unit = pools.Spawn<FoggyUnit>(Factory::MainPool, "TestUnit", {2, 0, 1});
    }
    // Binds to whatever unit holds at the time of the call, and hands on a null result, so a test
    // that replaces the unit must call it again.
    UIBillboard* Make(EBillboardSide side, const std::string& desc = "Moves far", float fade = 0) {
        return UIManager::Instance().CreateBillboard("Scout", desc, "", unit->transform(), side, fade);
    }
    // A billboard that has left goes back to the pool and its pointer stays non-null, so only the
    // pool can tell whether it is in use.
    static bool Spawned(const platform::Component* c) {
        return platform::PoolManager::Get().IsSpawned(c->gameObject());
    }
    FoggyUnit* unit = nullptr;
};

TEST_F(Billboards, PickTheirTemplateByTheSideAndTheTargetsPlace) {
    struct Case {
        float x;
        EBillboardSide side;
        const char* templ;
    };
    // Auto goes by the sign of the target's x: -0.5 gives the left template, while 0 already
    // counts as right. A named side ignores the place, so Left at x = 5 is still left and Right at
    // x = -5 still right. Plain Left and Right share the templates of LeftTop and RightTop.
    const Case cases[] = {
        {-0.5f, EBillboardSide::Auto, "UIBillboardLT"}, {0, EBillboardSide::Auto, "UIBillboardRT"},
        {5, EBillboardSide::Left, "UIBillboardLT"},     {5, EBillboardSide::LeftTop, "UIBillboardLT"},
        {-5, EBillboardSide::Right, "UIBillboardRT"},   {0, EBillboardSide::RightTop, "UIBillboardRT"},
        {0, EBillboardSide::LeftDown, "UIBillboardLB"}, {0, EBillboardSide::RightDown, "UIBillboardRB"}};
    GameObject* target = GameObject::Create("Target");
    for (const Case& c : cases) {
        target->transform()->SetPosition({c.x, 0, 0});
        EXPECT_EQ(BillboardManager::Instance().GetPrefabNameBySide(target->transform(), c.side), c.templ)
            << c.x;
    }
}

TEST_F(Billboards, TheSameSideRefreshesTheElementAndAnotherSideReplacesIt) {
    UIBillboard* first = Make(EBillboardSide::Right, "Moves far", 0.5f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent()->name(), "PanelStarNode");
    // Enough frames for the 0.5 fade to reach full alpha, so the 0 read after the second call can
    // only come from a restart.
    ui.Frames(20);
    EXPECT_FLOAT_EQ(first->Group->alpha(), 1);
    UIBillboard* again = Make(EBillboardSide::Right, "Moves farther", 0.5f);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Group->alpha(), 0);  // the fade starts over
    EXPECT_EQ(again->Desc->text(), "Moves farther");

    // LeftDown needs a different template, so the element cannot be refreshed in place and the
    // first one returns to the pool.
    UIBillboard* other = Make(EBillboardSide::LeftDown);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_FALSE(Spawned(first));
    EXPECT_EQ(other->gameObject()->name(), "UIBillboardLB");
    // Taking away the old billboard must not remove the target's binding to the new one.
    EXPECT_TRUE(BillboardManager::Instance().IsTargetBindedWithBillboard(unit->transform()));
}

TEST_F(Billboards, ParkWhileTheUnitIsFoggedAndComeBackWhenItIsSeen) {
    UIBillboard* board = Make(EBillboardSide::Right);
    ui.Frames(2);
    Vector3 onUnit = UIManager::Instance().WorldPosToUICameraWorldPos(unit->transform()->position(), {});
    // If the projection gave the parking place, the comparison below would hold for a parked
    // billboard too and prove nothing.
    EXPECT_NE(onUnit, CommonValue::OutOfWorldPos);
    EXPECT_EQ(board->transform()->position(), onUnit);
    // The flag takes effect when the billboard next updates, hence the frame before each check.
    // The unit does not move, so onUnit is still the right place when it returns.
    unit->fogged = true;
    ui.Frames(1);
    EXPECT_EQ(platform::RectTransform::Of(board->gameObject())->anchoredPosition(),
              CommonValue::OutOfWorldPosUI);
    unit->fogged = false;
    ui.Frames(1);
    EXPECT_EQ(board->transform()->position(), onUnit);
}

TEST_F(Billboards, ADescriptionOnlyBillboardHidesItsHead) {
    UIBillboard* board = UIManager::Instance().CreateBillboard("", "Only words", "", unit->transform(),
                                                               EBillboardSide::RightDown, 0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->gameObject()->name(), "UIBillboardRB");
    // The empty name switches off the head's whole object, not just its text.
    EXPECT_FALSE(board->HeadContent->gameObject()->activeSelf());
    EXPECT_TRUE(board->Desc->gameObject()->activeSelf());
}

TEST_F(Billboards, LeaveWithTheirTargetAndWithTheBattle) {
    UIBillboard* board = Make(EBillboardSide::Right);
    // No frame runs before the checks, so the billboard and its binding must go within the Destroy
    // call itself.
    Factory::Instance().Destroy(unit->transform());
    EXPECT_FALSE(Spawned(board));
    EXPECT_FALSE(BillboardManager::Instance().IsTargetBindedWithBillboard(unit->transform()));

    unit = platform::PoolManager::Get().Spawn<FoggyUnit>(Factory::MainPool, "TestUnit", {2, 0, 1});
    board = Make(EBillboardSide::Right);
    // The list belongs to UIManager and is filled by hand here, to show that clearing the
    // billboards empties it too and leaves no pointer to a pooled one.
    UIManager::Instance().PredictBillboardList.push_back(board);
    BillboardManager::Instance().ClearBillboards();
    EXPECT_FALSE(Spawned(board));
    EXPECT_TRUE(UIManager::Instance().PredictBillboardList.empty());
    // Two targets are refused: the transform of a billboard already back in the pool, and null.
    // Both calls return null, so callers have to check the result.
    EXPECT_EQ(
        UIManager::Instance().CreateBillboard("a", "b", "", board->transform(), EBillboardSide::Right, 0),
        nullptr);
    EXPECT_EQ(UIManager::Instance().CreateBillboard("a", "b", "", nullptr, EBillboardSide::Right, 0),
              nullptr);
}
}  // namespace

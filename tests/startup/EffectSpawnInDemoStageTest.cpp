// Effects by row on the shipped data: a loop shows its row's template where it was asked and goes
// back to its pool when removed; a following loop stays on its target as it moves.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/VFXManager.h"
#include "starmap/UIPanelBanner.h"
#include "startup/DemoStageFixture.h"

namespace startup_test {
namespace {

using EffectSpawnInDemoStage = DemoStageFixture;

TEST_F(EffectSpawnInDemoStage, ALoopShowsItsTemplateUntilRemoved) {
    auto& vfx = VFXManager::Instance();
    LoopVFX* loop = vfx.PlayVFXAtPosLoop("vfx_cell_move_highlight", {2, 0, 1});
    ASSERT_NE(loop, nullptr);
    platform::ParticleSystem* shown = loop->Effect.Get();
    ASSERT_NE(shown, nullptr) << "the row's template was not spawned";
    platform::GameObject* go = shown->gameObject();
    EXPECT_EQ(go->name(), "CellMoveHighlight");
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(shown->transform()->position(), (platform::Vector3{2, 0, 1}));
    vfx.RemoveLoopVFX(loop, true);
    Frames(2);
    EXPECT_FALSE(go->activeInHierarchy()) << "the removed loop is still on screen";
}

TEST_F(EffectSpawnInDemoStage, AFollowingLoopStaysOnItsTarget) {
    Unit* ship = ShipOf(human);
    ASSERT_NE(ship, nullptr);
    LoopVFX* loop = VFXManager::Instance().PlayVFXFollowTargetLoop("main_vfx_selecting_unit", ship->gameObject());
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(loop->Effect.Get(), nullptr);
    platform::Vector3 moved = ship->transform()->position() + platform::Vector3{1, 0, 0};
    ship->transform()->SetPosition(moved);
    Frames(1);
    EXPECT_EQ(loop->Effect->transform()->position(), moved);
    VFXManager::Instance().RemoveLoopVFX(loop, true);
}

// Attachments gained in battle fly to the banner's commander portrait, whose picture the battle
// hides: the icons themselves show over the field and go once they have arrived.
TEST_F(EffectSpawnInDemoStage, AttachmentIconsFlyToTheCommanderPortraitInBattleAndShow) {
    platform::RectTransform* portrait = UIPanelBanner::Portrait.Get();
    ASSERT_NE(portrait, nullptr);
    VFXManager::Instance().PlayAddAttachmentVFX(human, "main_attachment_demo", 3);
    int shown = 0;
    for (int i = 0; i < portrait->transform()->childCount(); ++i)
        shown += portrait->transform()->GetChild(i)->gameObject()->activeInHierarchy();
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(RunUntil(
        [&] {
            for (int i = 0; i < portrait->transform()->childCount(); ++i)
                if (portrait->transform()->GetChild(i)->gameObject()->activeSelf()) return false;
            return true;
        },
        600))
        << "the icons stay after their flight";
}

}  // namespace
}  // namespace startup_test

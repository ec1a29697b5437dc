// Item icon tips: hovering names the item, clicking opens the codex on it, and movie mode pauses
// only the glows that were playing.
#include <gtest/gtest.h>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/Label.h"
#include "rewards/UIPanelItems.h"
#include "support/UiFixture.h"
#include "ui/UIItemIconTips.h"
#include "ui/UIPopDescBox.h"

using testing_support::UiFixture;

namespace {
// Shows item icon tips through UIManager, moves and clicks the pointer on them, and reads the
// description box, the codex and the glow. The item texts and the codex panel are set up first,
// because hovering needs the name and clicking needs a panel to open. The second test compares two
// tips of one item that differ only in their glow.
class ItemTips : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AddTexts("Item", {{"Relic", "Old Relic"}});
        UIPanelItems::Create(platform::UIViews::FindFirst("UILayer", "PopLayer")->transform());
    }
};

TEST_F(ItemTips, HoverNamesTheItemAndAClickOpensTheCodexOnIt) {
    UIItemIconTips* tip = UIManager::Instance().ShowItemIconTips("relic_1");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->Loop->isPlaying());
    // Frames run before and after the move, so the tip is in place for the pointer and the hover
    // has been handled before the box is read.
    ui.Frames(1);
    ASSERT_TRUE(ui.MoveTo("IconTipsContent/UIItemIconTips"));
    ui.Frames(1);
    ASSERT_NE(tip->DescBox, nullptr);
    EXPECT_EQ(tip->DescBox->Name->text(), "Old Relic");
    ASSERT_TRUE(ui.Click("IconTipsContent/UIItemIconTips"));
    UIPanelItems* codex = UIPanelItems::Get();
    EXPECT_TRUE(codex->IsVisible());
    // The opener's type, kept for the codex's show.
    EXPECT_EQ(codex->ShowCertainTabType, "Relic");
    EXPECT_TRUE(codex->IsShowCannotSelectProfessionItem);
    // Asks about emission and not playing, since particles already in the air may outlive the
    // stop.
    EXPECT_FALSE(tip->Loop->isEmitting());
    UIManager::Instance().ClearItemIconTips();
    // The pointer is still used after the clearing because the tip goes back to the pool.
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(tip->gameObject()));
}

TEST_F(ItemTips, MovieModePausesTheGlowsThatPlayAndResumesOnlyThose) {
    UIItemIconTips* glowing = UIManager::Instance().ShowItemIconTips("relic_1");
    UIItemIconTips* dark = UIManager::Instance().ShowItemIconTips("relic_1");
    // Stopped before movie mode begins, so resuming must tell a paused glow from one that was
    // already off.
    dark->ShowLoopVFX(false);
    UIManager::Instance().OpenMovieUI(true);
    EXPECT_TRUE(glowing->Loop->isPaused());
    EXPECT_TRUE(dark->Loop->isStopped());
    UIManager::Instance().OpenMovieUI(false);
    EXPECT_TRUE(glowing->Loop->isPlaying());
    EXPECT_TRUE(dark->Loop->isStopped());
}
}  // namespace

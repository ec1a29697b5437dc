// The black market drawn offscreen at two window sizes, with every kind of random slot, a taken card
// offer and an owned tech: the window lies on the screen, every shown text inside its box and
// readable, and no picture is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/ItemTechCards.h"
#include "cards/Card.h"
#include "data/tables/CardTables.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/UIRandomBuyArea.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIBlackMarketCardContainer.h"
#include "starmap/UIPanelBlackMarket.h"
#include "MarketReading.h"
#include "support/OffscreenWindow.h"
#include "support/ReadableTexts.h"
#include "support/RunOnStarMap.h"
#include "support/ShippedGameWindow.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace {

using market_test::Kind;

using testing_support::WindowSize;

// Runs each test once per window size, which GetParam gives. The base supplies the window, the
// frames and the pictures; this class adds the way to the star map and the geometry checks.
class MarketLooks : public testing_support::ShippedGameWindow {
protected:
    void SetUp() override {
        ShippedGameWindow::SetUp();
        // A skip in the base's SetUp returns only from that function, so without this line the
        // steps below would run in a test already marked as skipped.
        if (IsSkipped()) return;
        const WindowSize size = GetParam();
        ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
        // The start-up applies the profile's saved resolution; the window size under test comes after.
        platform::Screen::SetResolution(size.width, size.height, false);
        Frames(30);
        // Measures a captured frame and not the requested size, so a resize that did not take
        // effect stops the test before any layout is judged.
        ASSERT_EQ(m_window->CaptureFrame().width(), size.width);
    }

    // Allows half a pixel of rounding on every side: in a window 1920 wide a right edge at 1920.4
    // passes and one at 1920.6 fails. `what` names the object in the failure text.
    void ExpectOnScreen(const platform::GameObject* go, const std::string& what) {
        ASSERT_NE(go, nullptr) << what;
        platform::Rect r = platform::RectTransform::Of(go)->GetScreenRect();
        EXPECT_GE(r.xMin(), -0.5f) << what;
        EXPECT_GE(r.yMin(), -0.5f) << what;
        EXPECT_LE(r.xMax(), GetParam().width + 0.5f) << what;
        EXPECT_LE(r.yMax(), GetParam().height + 0.5f) << what;
    }
    // Slot 1 shows `kind1` and slot 2 `kind2` after a restock.
    void Restock(int kind1, int kind2) {
        auto level = ConfigManager::Instance().GetConfig<ConfigBlackMarket>()->GetItem(SaveData::Data->BlackMarketID);
        // The kinds are random, so the stock is rolled again until both slots match or 200 tries
        // are used up. The checks after the loop tell the two endings apart.
        for (int tries = 0; tries < 200; ++tries) {
            UIPanelBlackMarket::Get()->Refresh();
            if (Kind(UIPanelBlackMarket::Get()->Random1) == kind1 && Kind(UIPanelBlackMarket::Get()->Random2) == kind2) break;
        }
        Frames(20);
        ASSERT_EQ(Kind(UIPanelBlackMarket::Get()->Random1), kind1);
        ASSERT_EQ(Kind(UIPanelBlackMarket::Get()->Random2), kind2);
    }
    // A taken, locked or owned mark lies over the label's centre: the text is dimmed on purpose.
    bool IsUnderMask(const platform::GameObject* label) const {
        // The topmost object at the label's centre decides. No object, the label itself or one of
        // its parents means that nothing lies over the text.
        platform::GameObject* top = ui.ObjectAt(ui.ScreenCenter(label));
        if (!top || top == label || label->transform()->IsChildOf(top->transform())) return false;
        const std::string& name = top->name();
        // Matches names that end in "Mask", such as "TechAreaLockMask". The length is tested first
        // because size() - 4 is unsigned and would wrap round to a huge position for a shorter
        // name.
        return name.size() >= 4 && name.compare(name.size() - 4, 4, "Mask") == 0;
    }

    testing_support::UiDriver ui{3000};
};

// Takes three pictures per window size. The first two must have no dimmed text at all, so the
// marks are set only for the last one.
TEST_P(MarketLooks, EveryOfferKindIsReadableAndOnTheScreen) {
    StarNode* node = nullptr;
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (!node && n->Status != EStarNodeStatus::Hidden) node = n;
    });
    ASSERT_TRUE(node);
    node->BuildStructure("main_structure_7", true, false, true);
    MoneyManager::Instance().SetMoney("main_money_1", 60);
    StrategyManager::Instance().ShowBlackMarket();
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelBlackMarket::Get() && UIPanelBlackMarket::Get()->IsShow(); }, "the market", 60));
    UIPanelBlackMarket* panel = UIPanelBlackMarket::Get();

    // Two slots can show two kinds at a time, so three pairs are needed to bring kinds 0 to 4 into
    // view; 0 appears twice to fill the last pair.
    const std::vector<std::pair<int, int>> pairs = {{0, 4}, {1, 2}, {3, 0}};
    for (size_t i = 0; i < pairs.size(); ++i) {
        Restock(pairs[i].first, pairs[i].second);
        if (i == 2) {
            // A taken card offer, an owned tech and a bought slot.
            panel->BuyCardContent->transform()->GetChild(1)->gameObject()->GetComponent<UIBlackMarketCardContainer>()->Hide();
            panel->TechContent->transform()->GetChild(0)->gameObject()->GetComponent<ItemTech>()->ShowOwnedMask();
            // Marks slot 1 as bought and thereby locks slot 2, which gives two dimmed slots at
            // once.
            panel->SetRandomBuyGetOrLock(1);
            Frames(5);
        }
        // The pointer off the offers, so that no card shows its keyword boxes.
        ui.MoveTo(platform::Vector2{4, 4});
        Frames(10);
        platform::PixelImage image = Capture(fmt::format("market_{}", i));
        ExpectOnScreen(ui.Find("PanelBlackMarket/Window"), "the market window");
        int covered = 0;
        // Returning true excuses a label from the readability check. Counting those labels keeps
        // the excuse honest: a mask over a text in the first two pictures fails below.
        testing_support::CheckTextsReadable(image, "PanelBlackMarket", {}, [&](const platform::GameObject* label) {
            if (!IsUnderMask(label)) return false;
            ++covered;
            return true;
        });
        if (i == 2) EXPECT_GT(covered, 0) << "the bought slot, the locked one and the owned tech dim their texts";
        else EXPECT_EQ(covered, 0);
    }
    // front() is reached only when the check fails, because the message is not evaluated
    // otherwise; on an empty list the call would be undefined.
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

// A card offer the pointer rests on grows, and its price stays in sight just under it.
TEST_P(MarketLooks, AHoveredCardOfferLeavesItsPriceInSight) {
    // Goes straight to ShowBlackMarket without building the den, as this test looks only at the
    // card offers and their prices.
    MoneyManager::Instance().SetMoney("main_money_1", 500);
    StrategyManager::Instance().ShowBlackMarket();
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelBlackMarket::Get() && UIPanelBlackMarket::Get()->IsShow(); }, "the market", 60));
    Frames(30);
    UIPanelBlackMarket* panel = UIPanelBlackMarket::Get();
    platform::Transform* offers = panel->BuyCardContent->transform();
    // Without an offer the loop would check nothing and the test would pass for no reason.
    ASSERT_GT(offers->childCount(), 0);
    for (int i = 0; i < offers->childCount(); ++i) {
        auto* offer = offers->GetChild(i)->gameObject()->GetComponent<UIBlackMarketCardContainer>();
        if (!offer || !offer->Card || !offer->gameObject()->activeInHierarchy()) continue;
        SCOPED_TRACE(offer->ConfigLine->ID);
        // Moves the pointer off the offers and lets frames pass, so the card hovered before can
        // shrink and each offer starts from rest.
        ui.MoveTo(platform::Vector2{4, 4});
        Frames(30);
        ui.MoveTo(ui.ScreenCenter(offer->Card->BG->gameObject()));
        const float grown = offer->Card->RankConfigLine->HandZoomInScale.y;
        // Waits for the height scale that the card's own rank row sets for hovering. The 0.001
        // allows for an animation that ends a hair short: a target of 1.5 is reached at 1.499.
        ASSERT_TRUE(ui.WaitUntil([&] { return offer->Card->BG->transform()->localScale().y >= grown - 0.001f; },
                                 "the card to grow", 120));
        Frames(2);
        platform::PixelImage image = Capture(fmt::format("market_hovered_{}", i));
        const platform::Rect card = platform::RectTransform::Of(offer->Card->BG->gameObject())->GetScreenRect();
        const platform::Rect price = platform::RectTransform::Of(offer->MoneyContent->gameObject())->GetScreenRect();
        // Screen y grows upwards, so yMin is the card's lower edge and yMax the price's top. With
        // the card's edge at 300, a price top at 300.5 passes and one at 301 fails.
        EXPECT_LE(price.yMax(), card.yMin() + 0.5f) << "the grown card reaches down to y " << card.yMin()
                                                    << " over its price, whose top is at y " << price.yMax();
        ExpectOnScreen(offer->MoneyContent->gameObject(), "the price");
        testing_support::CheckTextsReadable(image, testing_support::UiDriver::PathOf(offer->MoneyContent->gameObject()));
    }
}

INSTANTIATE_TEST_SUITE_P(MarketLooks, MarketLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) {
                             // Gives each size a readable test name such as 1920x1080; gtest
                             // accepts only letters, digits and underscores there, and each name
                             // must be unique.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

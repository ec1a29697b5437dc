// The unit information panel in the demo battle, opened as a player opens it: a right click on a unit.
// Its icons are the generated pictures drawn at their own proportions, and its portrait shows the unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/Player.h"
#include "battle/UIPanelUnitInfo.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "startup/DemoStageFixture.h"
#include "support/UiDriver.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kPanel = "PanelUnitInfo";

class UnitInfoPanelInDemoStage : public startup_test::DemoStageFixture {
protected:
    UIPanelUnitInfo* Panel() {
        platform::UIView* view = UIManager::Instance().GetPanel(kPanel);
        return view ? view->gameObject()->GetComponent<UIPanelUnitInfo>() : nullptr;
    }
    bool PanelShown() {
        UIPanelUnitInfo* panel = Panel();
        return panel && panel->IsShow();
    }
    // A picture the generator wrote into the shipped atlas.
    static bool IsPicture(const std::string& sprite) {
        const std::string atlas = platform::Application::dataPath() + "/Assets/Atlas/";
        return sprite.starts_with(atlas) && std::filesystem::is_regular_file(sprite);
    }
    testing_support::UiDriver ui;
};

TEST_F(UnitInfoPanelInDemoStage, ARightClickOnAUnitOpensThePanelForIt) {
    Unit* enemy = ShipOf(opponent);
    ASSERT_NE(enemy, nullptr);
    ASSERT_EQ(human->SelectedUnit, nullptr);
    ASSERT_TRUE(ui.ClickObject(enemy->gameObject(), 1));
    ASSERT_TRUE(ui.WaitUntil([&] { return PanelShown(); }, "the unit information panel", 120));
    EXPECT_EQ(Panel()->ShowingUnit, enemy);
}

// A desktop click often presses and lets go between two frames: the panel that the release opens
// must not be closed again by the press of the same click.
TEST_F(UnitInfoPanelInDemoStage, AQuickRightClickWithinOneFrameOpensThePanelAndKeepsItOpen) {
    Unit* enemy = ShipOf(opponent);
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(ui.PointAt(enemy->gameObject()));
    platform::Input::PressMouse(1);
    platform::Input::ReleaseMouse(1);
    ui.Frames(1);
    ASSERT_TRUE(ui.WaitUntil([&] { return PanelShown(); }, "the unit information panel", 120));
    ui.Frames(30);
    EXPECT_TRUE(PanelShown()) << "the panel closed again";
    EXPECT_EQ(Panel()->ShowingUnit, enemy);
}

TEST_F(UnitInfoPanelInDemoStage, WithAUnitSelectedTheFirstRightClickDropsItAndTheNextOpensThePanel) {
    Unit* ship = ShipOf(human);
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    ASSERT_EQ(human->SelectedUnit, ship);
    ASSERT_TRUE(ui.ClickObject(ship->gameObject(), 1));
    ui.Frames(10);
    EXPECT_EQ(human->SelectedUnit, nullptr);
    EXPECT_FALSE(PanelShown());
    ASSERT_TRUE(ui.ClickObject(ship->gameObject(), 1));
    EXPECT_TRUE(ui.WaitUntil([&] { return PanelShown(); }, "the unit information panel", 120));
}

TEST_F(UnitInfoPanelInDemoStage, ItsIconsAreGeneratedPicturesAtTheirProportionsAndThePortraitShowsTheUnit) {
    Unit* ship = ShipOf(human);
    ASSERT_TRUE(ui.ClickObject(ship->gameObject(), 1));
    ASSERT_TRUE(ui.WaitUntil([&] { return PanelShown(); }, "the unit information panel", 120));
    ui.Frames(30);
    UIPanelUnitInfo* panel = Panel();
    int rows = 0;
    for (platform::Transform* row : panel->BasePropertyContent->children()) {
        if (!row->gameObject()->activeInHierarchy()) continue;
        ++rows;
        auto* icon = row->Find("Icon")->gameObject()->GetComponent<platform::Image>();
        const std::string name = testing_support::UiDriver::PathOf(row->gameObject());
        EXPECT_TRUE(IsPicture(icon->sprite())) << name << " shows \"" << icon->sprite() << "\"";
        EXPECT_TRUE(icon->preserveAspect()) << name << " stretches its icon";
    }
    EXPECT_GE(rows, 5) << "health, attack, range, rank and speed rows";
    auto* portrait = panel->CardPos->Find("Portrait");
    ASSERT_NE(portrait, nullptr);
    auto* picture = portrait->gameObject()->GetComponent<platform::Image>();
    EXPECT_TRUE(testing_support::UiDriver::IsVisible(portrait->gameObject()));
    EXPECT_TRUE(IsPicture(picture->sprite())) << "the portrait shows \"" << picture->sprite() << "\"";
    EXPECT_TRUE(picture->preserveAspect());
}

// How many of a picture's pixels are near a colour.
int PixelsNear(const std::string& file, platform::Color32 colour) {
    auto image = platform::PixelImage::Load(file);
    if (!image) return -1;
    int near = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const platform::Color32 c = image->At(x, y);
            near += std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 40;
        }
    return near;
}

// Each side's unit shows its ships in its own side's colour: the enemy's portrait is the art drawn
// in the opponent's red, not the player's blue.
TEST_F(UnitInfoPanelInDemoStage, EachSidesPortraitShowsItsShipsInItsSidesColour) {
    const platform::Color32 player{80, 200, 255, 255}, enemyRed{255, 80, 80, 255};
    for (Player* side : {human, opponent}) {
        Unit* ship = ShipOf(side);
        ASSERT_NE(ship, nullptr);
        SCOPED_TRACE(side == human ? "the player's ship" : "the enemy's ship");
        ASSERT_TRUE(ui.ClickObject(ship->gameObject(), 1));
        ASSERT_TRUE(ui.WaitUntil([&] { return PanelShown() && Panel()->ShowingUnit == ship; }, "the panel", 120));
        ui.Frames(10);
        auto* portrait = Panel()->CardPos->Find("Portrait");
        ASSERT_NE(portrait, nullptr);
        ASSERT_TRUE(testing_support::UiDriver::IsVisible(portrait->gameObject()));
        const std::string sprite = portrait->gameObject()->GetComponent<platform::Image>()->sprite();
        ASSERT_TRUE(IsPicture(sprite)) << sprite;
        const int own = PixelsNear(sprite, side == human ? player : enemyRed);
        const int other = PixelsNear(sprite, side == human ? enemyRed : player);
        EXPECT_GT(own, 50) << sprite << " shows few pixels of the side's colour";
        EXPECT_EQ(other, 0) << sprite << " shows the other side's colour";
        Panel()->Hide();
        ASSERT_TRUE(ui.WaitUntil([&] { return !PanelShown(); }, "the panel to close", 120));
        ui.Frames(10);
    }
}

// Every card that puts a ship on the field has its art in the opponent's colour beside its own.
TEST_F(UnitInfoPanelInDemoStage, EveryUnitCardArtHasItsOpponentColouredTwin) {
    int cards = 0;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigCard>()->GetAllItems()) {
        if (!row || MyString::ToText(row->BindUnit).empty() || !row->CardImage) continue;
        ++cards;
        std::string twin = row->CardImage->RelativePath;
        twin.insert(twin.size() - 4, "_opponent");
        EXPECT_TRUE(std::filesystem::is_regular_file(platform::Application::dataPath() + "/Assets/Atlas/" + twin))
            << id << " has no \"" << twin << "\"";
    }
    EXPECT_GE(cards, 3);
}

}  // namespace

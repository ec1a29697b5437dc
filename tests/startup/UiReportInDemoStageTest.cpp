// The developer report read by the window tests: the battlefield's units, which the interface does
// not draw, are listed where they are drawn, so that a click there reaches them.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/UiReport.h"
#include "battle/UIPanelUnitInfo.h"
#include "battlefield/HexCell.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/RectTransform.h"
#include "platform/text/Format.h"
#include "startup/DemoStageFixture.h"
#include "support/UiDriver.h"
#include "units/BaseUnitBar.h"
#include "ui/UIManager.h"

namespace {

// The tests compare three views of the same ship: the report's text, the rectangle its health bar
// takes on screen, and the unit a right click opens. The report counts y downwards from the top
// edge while the engine counts it upwards from the bottom, so each comparison flips y with the
// screen height. The ships come from the fixture's demo stage.
class UiReportInDemoStage : public startup_test::DemoStageFixture {
protected:
    // The numbers of the report's line of this kind ("unit", "bar") for the unit of the given side:
    // its place (x, y) or its box (left, top, right, bottom); nothing when the line is absent.
    static std::optional<std::vector<int>> Reported(const char* kind, const Unit* unit, const std::string& side, int count) {
        // Composed anew on each call, so the numbers belong to the current frame.
        std::istringstream lines(UiReport::Compose());
        std::string line;
        const std::string head = std::string(kind) + " ";
        // A line is recognised by its first word and its ending: cell, side and config ID. The
        // cell tells apart two units of the same config on one side.
        const std::string tail = fmt::format(" {} {} {} {}", unit->Cell->Coordinates.X, unit->Cell->Coordinates.Y, side,
                                             unit->ConfigLine->ID);
        while (std::getline(lines, line))
            if (line.starts_with(head) && line.ends_with(tail)) {
                // The count must suit the kind, 2 for a unit and 4 for a bar. A field that does
                // not parse leaves zero in its place, so only an absent line gives nullopt.
                std::vector<int> numbers(static_cast<size_t>(count));
                std::istringstream fields(line.substr(head.size()));
                for (int& n : numbers) fields >> n;
                return numbers;
            }
        return std::nullopt;
    }
    static bool Reported(const Unit* unit, const std::string& side, int& x, int& y) {
        auto at = Reported("unit", unit, side, 2);
        // Without a line x and y keep the caller's values, here -1.
        if (at) x = (*at)[0], y = (*at)[1];
        return at.has_value();
    }
    testing_support::UiDriver ui;
};

TEST_F(UiReportInDemoStage, EachShipsHealthBarIsListedWhereItIsDrawnOverItsShip) {
    for (auto [side, name] : {std::pair{opponent, "other"}, std::pair{human, "own"}}) {
        Unit* ship = ShipOf(side);
        ASSERT_TRUE(ship && ship->UIHealthBar) << name;
        int x = -1, y = -1;
        ASSERT_TRUE(Reported(ship, name, x, y)) << name;
        auto box = Reported("bar", ship, name, 4);
        ASSERT_TRUE(box) << "no bar line for the " << name << " ship in\n" << UiReport::Compose();
        const platform::Rect drawn = platform::RectTransform::Of(ship->UIHealthBar->gameObject())->GetScreenRect();
        const int h = platform::Screen::height();
        EXPECT_NEAR((*box)[0], drawn.xMin(), 1) << name;
        // The box's top is the rectangle's yMax flipped: at height 1080 a yMax of 700 gives 380.
        // One pixel of slack covers rounding to whole numbers.
        EXPECT_NEAR((*box)[1], h - drawn.yMax(), 1) << name;
        EXPECT_NEAR((*box)[2], drawn.xMax(), 1) << name;
        EXPECT_NEAR((*box)[3], h - drawn.yMin(), 1) << name;
        EXPECT_TRUE((*box)[0] < x && x < (*box)[2]) << name << " ship at x " << x << ", its bar from " << (*box)[0];
        // The bar may reach at most a tenth of the screen below the ship's point: at height 1080
        // and y 500 its bottom must be under 608.
        EXPECT_LT((*box)[3], y + h / 10) << name << " ship at y " << y << ", its bar down to " << (*box)[3];
    }
}

TEST_F(UiReportInDemoStage, EachSidesShipIsListedWhereARightClickOpensItsInformation) {
    for (auto [side, name] : {std::pair{opponent, "other"}, std::pair{human, "own"}}) {
        Unit* ship = ShipOf(side);
        ASSERT_NE(ship, nullptr) << name;
        int x = -1, y = -1;
        ASSERT_TRUE(Reported(ship, name, x, y)) << "no line for the " << name << " ship in\n" << UiReport::Compose();
        EXPECT_TRUE(x >= 0 && y >= 0 && x < platform::Screen::width() && y < platform::Screen::height())
            << name << " at " << x << "," << y;
        // Back to the engine's upward y: a reported 300 at height 1080 becomes 780.
        ui.MoveTo(platform::Vector2{static_cast<float>(x), static_cast<float>(platform::Screen::height() - y)});
        ui.Press(1);
        ui.Release(1);
        platform::UIView* view = UIManager::Instance().GetPanel("PanelUnitInfo");
        auto* panel = view ? view->gameObject()->GetComponent<UIPanelUnitInfo>() : nullptr;
        ASSERT_TRUE(ui.WaitUntil([&] { return panel && panel->IsShow() && panel->ShowingUnit == ship; },
                                 "the information panel of the reported unit", 120))
            << name;
        // Closed before the next side's turn, so that each ship's click starts without an open
        // panel.
        UIManager::Instance().HidePanelUnitInfo();
        ASSERT_TRUE(ui.WaitUntil([&] { return !panel->IsShow(); }, "the information panel gone", 120));
    }
}

}  // namespace

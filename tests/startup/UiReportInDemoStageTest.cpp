// The developer report read by the window tests: the battlefield's units, which the interface does
// not draw, are listed where they are drawn, so that a click there reaches them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/UiReport.h"
#include "battle/UIPanelUnitInfo.h"
#include "battlefield/HexCell.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Screen.h"
#include "platform/text/Format.h"
#include "startup/DemoStageFixture.h"
#include "support/UiDriver.h"
#include "ui/UIManager.h"

namespace {

class UiReportInDemoStage : public startup_test::DemoStageFixture {
protected:
    // The report's window pixel of the unit standing on the cell, for the given side; false when absent.
    static bool Reported(const Unit* unit, const std::string& side, int& x, int& y) {
        std::istringstream lines(UiReport::Compose());
        std::string line;
        const std::string tail = fmt::format(" {} {} {} {}", unit->Cell->Coordinates.X, unit->Cell->Coordinates.Y, side,
                                             unit->ConfigLine->ID);
        while (std::getline(lines, line))
            if (line.starts_with("unit ") && line.ends_with(tail)) {
                std::istringstream fields(line.substr(5));
                fields >> x >> y;
                return true;
            }
        return false;
    }
    testing_support::UiDriver ui;
};

TEST_F(UiReportInDemoStage, EachSidesShipIsListedWhereARightClickOpensItsInformation) {
    for (auto [side, name] : {std::pair{opponent, "other"}, std::pair{human, "own"}}) {
        Unit* ship = ShipOf(side);
        ASSERT_NE(ship, nullptr) << name;
        int x = -1, y = -1;
        ASSERT_TRUE(Reported(ship, name, x, y)) << "no line for the " << name << " ship in\n" << UiReport::Compose();
        EXPECT_TRUE(x >= 0 && y >= 0 && x < platform::Screen::width() && y < platform::Screen::height())
            << name << " at " << x << "," << y;
        ui.MoveTo(platform::Vector2{static_cast<float>(x), static_cast<float>(platform::Screen::height() - y)});
        ui.Press(1);
        ui.Release(1);
        platform::UIView* view = UIManager::Instance().GetPanel("PanelUnitInfo");
        auto* panel = view ? view->gameObject()->GetComponent<UIPanelUnitInfo>() : nullptr;
        ASSERT_TRUE(ui.WaitUntil([&] { return panel && panel->IsShow() && panel->ShowingUnit == ship; },
                                 "the information panel of the reported unit", 120))
            << name;
        UIManager::Instance().HidePanelUnitInfo();
        ASSERT_TRUE(ui.WaitUntil([&] { return !panel->IsShow(); }, "the information panel gone", 120));
    }
}

}  // namespace

// The battle camera in the shipped demo stage, under the interface driver's pointer: a drag over
// the field moves the view, and its release is no click on the cell under it.
#include <gtest/gtest.h>

#include "battlefield/HexCell.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "presentation/CameraController.h"
#include "startup/DemoStageFixture.h"
#include "support/UiDriver.h"

namespace startup_test {
namespace {

using CameraDragInDemoStage = DemoStageFixture;

TEST_F(CameraDragInDemoStage, ADragMovesTheViewAndItsReleaseOnAWalkCellIsNoClick) {
    testing_support::UiDriver ui;
    Unit* ship = ShipOf(human);
    ASSERT_NE(ship, nullptr);
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    ASSERT_EQ(human->SelectedUnit, ship);
    ASSERT_FALSE(ship->PossibleMoveCellList.empty());
    HexCell* walkCell = ship->PossibleMoveCellList.front();
    HexCell* shipCell = ship->Cell;

    CameraController* camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    platform::Camera* view = platform::Camera::main();
    ASSERT_NE(view, nullptr);
    platform::Vector3 before = camera->CameraMovePos;
    platform::Vector3 start = view->WorldToScreenPoint(walkCell->transform()->position());
    // The pointer starts on the walk cell, sweeps 60 pixels right and comes back onto the same cell.
    ui.MoveTo(platform::Vector2{start.x, start.y});
    ui.Frames(1);
    ui.Press();
    for (int step = 1; step <= 6; ++step) {
        ui.MoveTo(platform::Vector2{start.x + 10.0f * static_cast<float>(step), start.y});
        ui.Frames(1);
    }
    platform::Vector3 dragged = camera->CameraMovePos;
    EXPECT_NEAR((dragged - before).Magnitude(), 60 * 0.0233f, 0.01f) << "the view follows the pointer";
    EXPECT_TRUE(camera->IsAtLeastMoveCamera);
    ui.MoveTo(platform::Vector2{start.x, start.y});
    ui.Frames(1);
    ui.Release();
    ui.Frames(30);
    EXPECT_EQ(ship->Cell, shipCell) << "the release on the walk cell walked the ship";
    EXPECT_EQ(human->SelectedUnit, ship) << "the release dropped the selection";
}

}  // namespace
}  // namespace startup_test

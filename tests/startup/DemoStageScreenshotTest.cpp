// The demo stage drawn offscreen at two window sizes and checked by pixels: cells in their tile
// colour with their border around them, units in their side's tint, the walk highlight on the cells
// the selected ship can reach, and fog as a haze over what it covers. A cell or unit counts as visible where the interface draws
// nothing over its centre (the same frame without the interface has the same pixel there).
#include <gtest/gtest.h>

#include "platform/engine/Random.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battlefield/CellLooks.h"
#include "battlefield/CellManager.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "data/HDRColor.h"
#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/ViewProjection.h"
#include "platform/widgets/Canvas.h"
#include "presentation/MainScene.h"
#include "startup/DemoStagePixels.h"
#include "support/CaseName.h"
#include "support/UiDriver.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "support/WindowSizes.h"
#include "support/OffscreenWindow.h"

using platform::Color;
using platform::Color32;
using platform::PixelImage;
using platform::Vector2;
using platform::Vector3;

namespace startup_test {
namespace {

using testing_support::WindowSize;

Color32 Over(Color top, Color32 below) {
    auto mix = [&](float t, uint8_t b) { return t * top.a + (b / 255.0f) * (1 - top.a); };
    return Color32::From(Color(mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1));
}

// The tint the renderer shows for a row's bright colour: its hue at full strength.
Color32 SideTint(const std::shared_ptr<HDRColor>& hdr) {
    platform::Vector4 v = hdr->GetValue();
    float strongest = std::max({v.x, v.y, v.z, 1.0f});
    return Color32::From(Color(v.x / strongest, v.y / strongest, v.z / strongest, 1));
}

class DemoStageScreenshot : public DemoStagePixels {
protected:
    static std::vector<HexCell*> Cells() {
        std::vector<HexCell*> out;
        if (auto& all = CellManager::Instance().AllCells)
            for (auto& [coor, cell] : *all) out.push_back(cell);
        return out;
    }
    // A point on the middle of the cell's edge k, on the ground.
    static Vector3 EdgeMiddle(HexCell* cell, int k) {
        const auto& corners = HexCell::CornersOffset;
        const Vector3 a = corners[static_cast<size_t>(k)], b = corners[static_cast<size_t>((k + 1) % 6)];
        // The corners are drawn in the border's x-y plane, which lies on the ground as x-z.
        return cell->transform()->position() + Vector3{(a.x + b.x) / 2, 0, (a.y + b.y) / 2};
    }

    testing_support::UiDriver ui;
};

TEST_P(DemoStageScreenshot, CellsShowTheirTileInsideTheirBorder) {
    Capture();
    ASSERT_EQ(m_scene.width(), GetParam().width);
    ASSERT_EQ(m_scene.height(), GetParam().height);
    std::vector<HexCell*> cells = Cells();
    ASSERT_FALSE(cells.empty());
    Color32 tile = Color32::From(CellLooks::TileColor);
    int checked = 0;
    for (HexCell* cell : cells) {
        Pixel centre = At(cell->transform()->position());
        if (!cell->IsEmpty() || !Visible(centre)) continue;
        ++checked;
        EXPECT_LE(Distance(m_scene.At(centre.x, centre.y), tile), 3)
            << "cell (" << cell->Coordinates.X << "," << cell->Coordinates.Y << ") at " << centre.x << "," << centre.y;
        // The border line lies over the gap between tiles: its colour over empty space, alone or over
        // the neighbour's border where two cells share the edge (whichever is drawn last).
        Color32 space = m_scene.At(0, 0);
        std::vector<Color32> borders;
        for (HexCell* other : cells) {
            borders.push_back(Over(other->NormalColor, space));
            borders.push_back(Over(cell->NormalColor, Over(other->NormalColor, space)));
            borders.push_back(Over(other->NormalColor, Over(cell->NormalColor, space)));
        }
        int matched = 0, seen = 0;
        for (int k = 0; k < 6; ++k) {
            Pixel edge = At(EdgeMiddle(cell, k));
            if (!Visible(edge)) continue;
            ++seen;
            // A line one or two pixels wide: the edge's pixel or one beside it.
            bool isBorder = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    Pixel near{edge.x + dx, edge.y + dy};
                    if (!OnScreen(near)) continue;
                    for (Color32 border : borders) isBorder |= Distance(m_scene.At(near.x, near.y), border) <= 3;
                }
            matched += isBorder;
        }
        EXPECT_EQ(matched, seen) << "cell (" << cell->Coordinates.X << "," << cell->Coordinates.Y << ") has "
                                 << seen - matched << " edges without a border colour";
    }
    EXPECT_GE(checked, static_cast<int>(cells.size()) / 2) << "too few cells are visible to judge";
}

TEST_P(DemoStageScreenshot, UnitsShowTheirSidesTint) {
    Capture();
    int checked = 0;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!unit || unit->IsDead() || !unit->ConfigLine) continue;
        bool isHuman = unit->Owner && unit->Owner->PlayerOwnership == EPlayerOwnership::Player;
        const auto& tint = isHuman ? unit->ConfigLine->PlayerMaterialColor : unit->ConfigLine->OpponentMaterialColor;
        ASSERT_TRUE(tint) << unit->ConfigLine->ID << " has no tint for its side";
        // The middle of the model's top, as the camera sees it.
        Vector3 top = unit->transform()->position();
        float height = 0;
        for (auto* renderer : unit->gameObject()->GetComponentsInChildren<platform::MeshRenderer>(false))
            height = std::max(height, renderer->bounds().max().y);
        Pixel centre = At({top.x, height, top.z});
        if (!Visible(centre)) continue;
        ++checked;
        EXPECT_LE(Distance(m_scene.At(centre.x, centre.y), SideTint(tint)), 3)
            << unit->ConfigLine->ID << (isHuman ? " of the human side" : " of another side") << " at " << centre.x
            << "," << centre.y;
    }
    EXPECT_GE(checked, 3) << "too few units are visible to judge";
}

TEST_P(DemoStageScreenshot, TheSelectedShipsWalkableCellsShowTheWalkHighlight) {
    Unit* ship = ShipOf(human);
    ASSERT_NE(ship, nullptr);
    // The turn has given it its move.
    ASSERT_EQ(ship->GetMovePointCount(), 1);
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    ASSERT_EQ(human->SelectedUnit, ship);
    Frames(3);
    Capture();
    Color32 walk = Color32::From(CellLooks::MoveColor);
    int highlighted = 0;
    HexCell* farthest = nullptr;
    for (HexCell* cell : Cells()) {
        int distance = CellManager::GetDirectDistance(ship->Cell, cell);
        if (cell->MoveHighlightVFX) ++highlighted;
        // Every free neighbour is a step away: it must be walkable.
        if (distance == 1 && cell->IsEmpty()) {
            EXPECT_NE(cell->MoveHighlightVFX, nullptr);
        }
        if (!cell->MoveHighlightVFX && cell->IsEmpty() &&
            (!farthest || distance > CellManager::GetDirectDistance(ship->Cell, farthest)))
            farthest = cell;
        Pixel centre = At(cell->transform()->position());
        if (!cell->IsEmpty() || !Visible(centre)) continue;
        Color32 got = m_scene.At(centre.x, centre.y);
        if (cell->MoveHighlightVFX) {
            EXPECT_LE(Distance(got, walk), 3) << "walkable cell (" << cell->Coordinates.X << "," << cell->Coordinates.Y << ")";
        } else {
            EXPECT_GT(Distance(got, walk), 30) << "cell (" << cell->Coordinates.X << "," << cell->Coordinates.Y
                                               << ") out of reach shows the walk colour";
        }
    }
    EXPECT_GT(highlighted, 0);
    ASSERT_NE(farthest, nullptr) << "every cell is in reach: nothing shows what is out of it";
    Pixel far = At(farthest->transform()->position());
    if (Visible(far)) {
        EXPECT_GT(Distance(m_scene.At(far.x, far.y), walk), 30);
    }
}

TEST_P(DemoStageScreenshot, FogIsAHazeOverTheCellsAndUnitsItCovers) {
    Unit* ship = ShipOf(human);
    ASSERT_NE(ship, nullptr);
    // The battle shows its fog, and the far half of the field is covered again.
    MainScene::Instance()->FOWMapCamera->SetActive(true);
    MainScene::Instance()->ShowFOW();
    std::vector<HexCell*> fogged, clear;
    for (HexCell* cell : Cells()) {
        bool far = CellManager::GetDirectDistance(ship->Cell, cell) >= 3;
        if (far) FogOfWarManager::Instance().CreateFogAtCoor(cell->Coordinates, false);
        (far ? fogged : clear).push_back(cell);
    }
    ASSERT_FALSE(fogged.empty());
    Frames(2);
    Capture();
    Color32 fog = Color32::From(CellLooks::FogColor), tile = Color32::From(CellLooks::TileColor);
    int checked = 0;
    for (HexCell* cell : fogged) {
        ASSERT_TRUE(cell->IsCoveredByFog(human));
        Pixel centre = At(cell->transform()->position());
        if (!Visible(centre)) continue;
        ++checked;
        // A unit under the fog is hidden by it too.
        EXPECT_LE(Distance(m_scene.At(centre.x, centre.y), fog), 3)
            << "fogged cell (" << cell->Coordinates.X << "," << cell->Coordinates.Y << ")";
    }
    EXPECT_GT(checked, 0);
    for (HexCell* cell : clear) {
        Pixel centre = At(cell->transform()->position());
        if (!cell->IsEmpty() || !Visible(centre)) continue;
        EXPECT_LE(Distance(m_scene.At(centre.x, centre.y), tile), 3)
            << "clear cell (" << cell->Coordinates.X << "," << cell->Coordinates.Y << ")";
    }
}

// The mine counts of a mine-clearing stage: a blue disc with the count on it, the mine itself a red
// one; each is drawn on its cell, and the cell's tile shows around it.
TEST_P(DemoStageScreenshot, MineCountsShowOnTheirCells) {
    struct Mark {
        size_t entry;
        Color32 colour;  // the disc's colour as its picture is drawn
    };
    const std::vector<Mark> marks = {{3, {70, 150, 255, 255}}, {7, {255, 90, 70, 255}}, {1, {70, 150, 255, 255}}};
    Capture();
    std::vector<HexCell*> cells;
    for (HexCell* cell : Cells())
        if (cell->IsEmpty() && Visible(At(cell->transform()->position())) && cells.size() < marks.size())
            cells.push_back(cell);
    ASSERT_EQ(cells.size(), marks.size()) << "too few free cells in sight";
    MainScene* scene = MainScene::Instance();
    for (size_t i = 0; i < marks.size(); ++i) {
        cells[i]->MineCountRenderer->gameObject()->SetActive(true);
        cells[i]->MineCountRenderer->SetSprite(scene->BlueNumbers[marks[i].entry]);
    }
    Frames(2);
    Capture();
    const Color32 tile = Color32::From(CellLooks::TileColor);
    for (size_t i = 0; i < marks.size(); ++i) {
        const Vector3 centre = cells[i]->transform()->position();
        SCOPED_TRACE("entry " + std::to_string(marks[i].entry) + " on cell (" + std::to_string(cells[i]->Coordinates.X) +
                     "," + std::to_string(cells[i]->Coordinates.Y) + ")");
        // Beside the digit, on the disc; and past the disc, on the tile.
        for (float side : {-1.0f, 1.0f}) {
            Pixel disc = At(centre + Vector3{side * 0.15f, 0, 0});
            Pixel past = At(centre + Vector3{side * 0.3f, 0, 0});
            ASSERT_TRUE(Visible(disc) && Visible(past));
            EXPECT_LE(Distance(m_scene.At(disc.x, disc.y), marks[i].colour), 3) << "at " << disc.x << "," << disc.y;
            EXPECT_LE(Distance(m_scene.At(past.x, past.y), tile), 3) << "at " << past.x << "," << past.y;
        }
    }
}

// A laser beam, a railgun streak and a ray beam fired across the field show in their rows' colours
// halfway along the shot, over the cells.
TEST_P(DemoStageScreenshot, LasersAndRailgunStreaksShowInTheirRowsColours) {
    struct Beam {
        const char* id;
        Color32 colour;  // the row's MainColor
        float after;     // seconds: its fade-in is over and it has not begun to fade out
    };
    for (const Beam& beam : {Beam{"main_laser_1", {102, 204, 255, 255}, 0.3f}, Beam{"main_railgun_1", {255, 179, 71, 255}, 0.5f},
                             Beam{"main_ray_1", {127, 224, 255, 255}, 0.3f}}) {
        SCOPED_TRACE(beam.id);
        Capture();
        // Two free cells in sight, far enough apart for the middle of the shot to lie on the field.
        HexCell *from = nullptr, *to = nullptr;
        for (HexCell* a : Cells())
            for (HexCell* b : Cells())
                if (!from && a->IsEmpty() && b->IsEmpty() && CellManager::GetDirectDistance(a, b) == 3 &&
                    Visible(At(a->transform()->position())) && Visible(At(b->transform()->position()))) {
                    const Vector3 mid = (a->transform()->position() + b->transform()->position()) * 0.5f;
                    if (Visible(At(mid))) from = a, to = b;
                }
        ASSERT_NE(from, nullptr) << "no two free cells in sight three apart";
        const Vector3 lift{0, 0.2f, 0};
        const Vector3 source = from->transform()->position() + lift, target = to->transform()->position() + lift;
        int hits = 0;
        ASSERT_NE(UnitManager::Instance().CreateLaser(beam.id, nullptr, source, target, to, [&] { ++hits; }), nullptr);
        Frames(static_cast<int>(beam.after * 60));
        Capture();
        EXPECT_EQ(hits, 1) << "the shot has not hit yet";
        // The middle of the shot, away from the glows at its ends; a streak is a row of glowing beads,
        // so a good part of the points, not all, are in its colour.
        int points = 0, coloured = 0;
        for (int k = 0; k <= 20; ++k) {
            const float t = 0.3f + 0.4f * static_cast<float>(k) / 20;
            const Pixel p = At(source + (target - source) * t);
            if (!Visible(p)) continue;
            ++points;
            coloured += Distance(m_scene.At(p.x, p.y), beam.colour) <= 40;
        }
        ASSERT_GT(points, 10);
        EXPECT_GE(coloured * 3, points) << coloured << " of " << points << " points along the shot are in its colour";
        Frames(120);  // gone again before the next shot
    }
}

INSTANTIATE_TEST_SUITE_P(DemoStage, DemoStageScreenshot,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}), SizeName);

}  // namespace
}  // namespace startup_test

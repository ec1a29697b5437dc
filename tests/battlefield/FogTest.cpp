// The fog of war as the human side sees it: tiles made by reveals, fills, the fog questions of cells,
// the coordinate lists of the reveals, render layers by fog and the fog's image passes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "battlefield/FOWAutoClear.h"
#include "battlefield/FOWBlurCamera.h"
#include "battlefield/FOWMap.h"
#include "battlefield/FOWObject.h"
#include "battlefield/FOWViewMask.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/FogSweeper.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Application.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/vfx/Graphics.h"
#include "platform/vfx/TemporaryRenderTextures.h"
#include "presentation/CameraController.h"
#include "presentation/VFXManager.h"

namespace battlefield_test {
namespace {

using V = std::vector<AxialCoordinates>;

class Fog : public BattlefieldFixture {
protected:
    static FogOfWarManager& FOW() { return FogOfWarManager::Instance(); }
    // Stays null until AddCameraController is called, so a test that reads the refresh count has
    // to add the controller first.
    CameraController* camera = nullptr;
    void AddCameraController() { camera = platform::GameObject::Create("Camera")->AddComponent<CameraController>(); }
    platform::Transform* Layer() { return scene->FogOfWarLayer->transform(); }
    // Counts shown and hidden tiles alike, and skips children of the layer that have no
    // FogSweeper.
    int TilesUnderLayer() {
        int n = 0;
        for (platform::Transform* t : Layer()->children()) n += t->gameObject()->GetComponent<FogSweeper>() != nullptr;
        return n;
    }
    // False has two meanings here: the tile is hidden, or there is no tile at that coordinate.
    // Tests that need to tell them apart ask GetSweeper directly.
    bool Clear(AxialCoordinates c) {
        FogSweeper* tile = FOW().GetSweeper(c);
        return tile && tile->IsShow();
    }
    // A tile laid under the fog layer by hand, as a scene would hold it before any fill.
    FogSweeper* PlaceTile(AxialCoordinates c, bool shown) {
        // The template has to be known to the factory before a "FogSweeper" can be created by
        // name.
        FogOfWarManager::RegisterTemplates();
        // The position comes from the fog layer's own hex grid, so the tile sits where a lookup by
        // world position expects this coordinate.
        platform::Transform* t = Factory::Instance().Create(
            "FogSweeper", scene->FogOfWarLayer->GetComponent<platform::hexgrid::HexGrid>()->Calculator().HexToWorld(c),
            platform::Quaternion::identity(), Layer());
        auto* tile = t->gameObject()->GetComponent<FogSweeper>();
        // The state is written straight into the tile without a call to the manager, which takes
        // it over in its first fill.
        tile->Coordinates = c;
        tile->IsActive = shown;
        return tile;
    }
};

// After everything is covered, one reveal at the origin leaves it as the single clear cell for the
// human. The opponent, the neutral side and a null player see no fog on any cell, and asking for
// the opponent's tile gives null even where a tile exists.
TEST_F(Fog, HidesCellsFromTheHumanSideOnlyNeverFromTheOpponentOrNoSide) {
    BuildField(2);
    CoverAllWithFog();
    FOW().ClearFogAtCoor({0, 0}, false);
    for (auto& [c, cell] : *CellManager::Instance().AllCells) {
        EXPECT_EQ(cell->IsCoveredByFog(&human), c != AxialCoordinates({0, 0})) << c.X << "," << c.Y;
        EXPECT_FALSE(cell->IsCoveredByFog(&opponent));
        EXPECT_FALSE(cell->IsCoveredByFog(&neutral));
        EXPECT_FALSE(cell->IsCoveredByFog(nullptr));
        EXPECT_EQ(cell->GetSweeper(&opponent), nullptr);
    }
    EXPECT_EQ(Cell(0, 0)->GetSweeper(&human), FOW().GetSweeper(AxialCoordinates{0, 0}));
}

// Until a fill has run, reveals create no tiles and nothing is remembered for later. Lookups by
// coordinate and by world position both answer null, and a world position has no coordinate yet.
TEST_F(Fog, RevealingBeforeTheFirstFillDoesNothing) {
    FOW().ClearFogAtCoor({0, 0}, true);
    FOW().ClearFogInRadius({0, 0}, 2, true);
    EXPECT_EQ(TilesUnderLayer(), 0);
    EXPECT_EQ(FOW().GetSweeper(AxialCoordinates{0, 0}), nullptr);
    EXPECT_EQ(FOW().GetSweeper(platform::Vector3{0, 0, 0}), nullptr);
    EXPECT_FALSE(FOW().GetCoorInWorldPos({0, 0, 0}));
}

// A tile needs no cell beneath it: (5, 0) lies outside a field of radius 1 and still gets one. The
// second reveal finds the first tile, and covering it hides that tile without removing it, so the
// count stays one above the start through the whole cycle.
TEST_F(Fog, ACoordinateRevealedTwiceMakesOneTileEvenOffTheBattlefield) {
    BuildField(1);
    const int before = TilesUnderLayer();
    for (int i = 0; i < 2; ++i) FOW().ClearFogAtCoor({5, 0}, true);
    EXPECT_EQ(TilesUnderLayer(), before + 1);
    ASSERT_TRUE(Clear({5, 0}));
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(FOW().GetSweeper(AxialCoordinates{5, 0})->Coordinates, (AxialCoordinates{5, 0}));
    // The tile sits on its coordinate, found again from its world position.
    EXPECT_EQ(FOW().GetSweeper(FOW().GetSweeper(AxialCoordinates{5, 0})->transform()->position()),
              FOW().GetSweeper(AxialCoordinates{5, 0}));
    FOW().CreateFogAtCoor({5, 0}, true);
    EXPECT_FALSE(Clear({5, 0}));
    FOW().ClearFogAtCoor({5, 0}, true);
    EXPECT_TRUE(Clear({5, 0}));
    EXPECT_EQ(TilesUnderLayer(), before + 1);
}

// The first fill adopts the tiles found under the layer with the state they have, so (0, 0) and
// (7, -3) stay clear. The second treats them as existing fog and hides all three. No battlefield
// is built here, which shows that the fill works from tiles, not cells. The callback has run once
// by the time each call returns.
TEST_F(Fog, TheFirstFillKeepsPlacedTilesTheSecondHidesAllEvenOffTheBattlefield) {
    FogSweeper* shown = PlaceTile({0, 0}, true);
    FogSweeper* hidden = PlaceTile({1, 0}, false);
    FogSweeper* far = PlaceTile({7, -3}, true);
    int calls = 0;
    FOW().FillFog([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FOW().GetSweeper(AxialCoordinates{0, 0}), shown);
    EXPECT_EQ(FOW().GetSweeper(AxialCoordinates{1, 0}), hidden);
    EXPECT_TRUE(Clear({0, 0}) && Clear({7, -3}));
    EXPECT_FALSE(Clear({1, 0}));

    FOW().FillFog([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(shown->IsShow() || hidden->IsShow() || far->IsShow());
    EXPECT_EQ(TilesUnderLayer(), 3);
}

TEST_F(Fog, CellsHearTheirFogClearedAndTheCameraBorderFollows) {
    // The controller must exist before BuildField, because the reveals made while building already
    // refresh the border.
    AddCameraController();
    BuildField(1, {}, true);
    // Held by reference, so the list grows with the later reveals. It starts at 1 + 6 = 7 entries,
    // one for each cell of radius 1.
    auto& played = VFXManager::Instance().PlayedOneShotVFXs;
    ASSERT_EQ(played.size(), 7u) << "every cell of a mine-killer field plays the reveal once";
    EXPECT_EQ(played[0].ID, "vfx_reveal_cell");
    const int borders = camera->RefreshMoveBorderCount;
    EXPECT_GT(borders, 0);
    // Covering the tile first makes the next reveal a real change, which plays the eighth effect.
    // That reveal passes false and leaves the border alone. The following one passes true, but the
    // tile is already shown, so neither an effect nor a refresh follows.
    FOW().CreateFogAtCoor({0, 0}, false);
    FOW().ClearFogAtCoor({0, 0}, false);
    FOW().ClearFogAtCoor({0, 0}, true);
    EXPECT_EQ(played.size(), 8u) << "a shown tile shows no second time";
    EXPECT_EQ(played.back().Position, Cell(0, 0)->Position());
    EXPECT_EQ(camera->RefreshMoveBorderCount, borders);
    // This reveal creates a newly shown tile with the flag set, so the border is refreshed once
    // more even though no cell can play an effect.
    FOW().ClearFogAtCoor({4, 0}, true);
    EXPECT_EQ(played.size(), 8u) << "off the battlefield there is no cell to tell";
    EXPECT_EQ(camera->RefreshMoveBorderCount, borders + 1);
}

// BuildField reveals the cells here as well; without its third argument the stage is not a
// mine-killer one and the reveals stay silent.
TEST_F(Fog, OutsideAMineKillerStageRevealsPlayNothing) {
    BuildField(1);
    EXPECT_TRUE(VFXManager::Instance().PlayedOneShotVFXs.empty());
}

TEST_F(Fog, RevealsByShapeClearExactlyTheirCoordinates) {
    BuildField(0);
    CoverAllWithFog();
    // The length comes before the direction here, unlike GetRay, which takes the direction first.
    // Length 3 along direction 1 clears (0, 0), (1, 0) and (2, 0) and stops before (3, 0).
    FOW().ClearFogInRay({0, 0}, 3, 1, true);
    // The offset (2.4, -1.0) rounds to (2, -1). (2, 0) was already cleared by the ray, and
    // clearing it again is harmless.
    FOW().ClearFogInCustomShape({0, 0}, {{2, 0}, {2.4f, -1.0f}}, 0, true);
    for (AxialCoordinates c : V{{0, 0}, {1, 0}, {2, 0}, {2, -1}}) EXPECT_TRUE(Clear(c)) << c.X << "," << c.Y;
    for (AxialCoordinates c : V{{3, 0}, {0, 1}, {0, 2}}) EXPECT_FALSE(Clear(c)) << c.X << "," << c.Y;
}

// Reads the game's own data instead of the fixture's values, so an empty effect ID or a recovery
// time of zero in the real table fails here. Reading it must also leave the error count at 0.
TEST_F(Fog, TheShippedGameMarksRevealedMineCellsAndBringsTheFogBackLate) {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    EXPECT_EQ(ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::RevealCellVFX), "vfx_reveal_cell");
    EXPECT_GT(ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::ExtraFOWRecoverDuration), 0);
    EXPECT_EQ(Errors(), 0);
}

// ---- coordinate lists ----

struct CoorListCase {
    const char* name;
    // Both lists are worked out when the suite is registered, before any test body runs. The
    // functions called for them therefore have to work with no battlefield or fog layer in place.
    V got, expected;
};
class FogCoordinateLists : public ::testing::TestWithParam<CoorListCase> {};

TEST_P(FogCoordinateLists, StartAtTheCenterAndFollowRingOrder) {
    EXPECT_EQ(GetParam().got, GetParam().expected);
}

// Lies away from the origin, so a function that forgot to add the centre to its offsets would give
// a different list.
const AxialCoordinates Center{2, -1};
// Direction 0 steps by (0, 1), which takes the ray from (2, -1) to (2, 0) and (2, 1). Offsets of a
// custom shape are rounded first, then turned, then moved to the centre: (0, 1) turned twice is
// (1, -1), which ends at (3, -2).
INSTANTIATE_TEST_SUITE_P(
    Fog, FogCoordinateLists,
    ::testing::Values(
        CoorListCase{"RadiusZeroIsTheCenter", FogOfWarManager::GetCoorInRadius(Center, 0), {Center}},
        CoorListCase{"NegativeRingIsTheCenter", FogOfWarManager::GetCoorInRing(Center, -1), {Center}},
        CoorListCase{"RadiusOneIsTheCenterThenItsRing", FogOfWarManager::GetCoorInRadius(Center, 1),
                     [] {
                         // Takes the ring from the hex library, so the case checks that the centre
                         // is put in front and the library's order is kept.
                         V v{Center};
                         for (AxialCoordinates c : platform::hexgrid::Ring(Center, 1)) v.push_back(c);
                         return v;
                     }()},
        CoorListCase{"RayStartsAtTheCenter", FogOfWarManager::GetRay(Center, 0, 3), {Center, {2, 0}, {2, 1}}},
        CoorListCase{"RayTurnsWithItsDirection", FogOfWarManager::GetRay({0, 0}, 1, 2),
                     {{0, 0}, CellManager::RotateCoordinate(AxialCoordinates{0, 1}, 1)}},
        CoorListCase{"EmptyRay", FogOfWarManager::GetRay(Center, 0, 0), {}},
        CoorListCase{"ShapeOffsetsRoundAndTurn", FogOfWarManager::GetCustomShape(Center, {{0, 1}, {1.6f, 0}}, 2),
                     {CellManager::RotateCoordinate(AxialCoordinates{0, 1}, 2) + Center,
                      CellManager::RotateCoordinate(AxialCoordinates{ExtendFunc::ToInt(1.6f), 0}, 2) + Center}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- render layers by fog ----

struct LayerCase {
    const char* name;
    bool fogged;
    // For both, -1 means not set. The test calls ForceSetToLayer only for values from 0 up, but
    // assigns AfterFOWLayer in every case.
    int forced, afterFOW;
    bool followsTarget, hasHuman;
    int expected;
};
class FogLayers : public BattlefieldFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(FogLayers, PutTheObjectAboveTheFogOnlyWhereTheHumanSeesTheGround) {
    const LayerCase& c = GetParam();
    BuildField(1);
    if (c.fogged) CoverAllWithFog();
    // Replaces the player list with one that has no human, so there is nobody whose fog could be
    // asked.
    if (!c.hasHuman) PlayerManager::Instance().PlayerList = {&opponent, &neutral};
    auto* target = platform::GameObject::Create("Target");
    target->SetLayer(CommonValue::Layer_Fore);
    auto* go = platform::GameObject::Create("Effect");
    // Four units above the cell: the fog is judged by the ground under the object, not by its
    // height.
    go->transform()->SetPosition(Cell(1, 0)->Position() + platform::Vector3{0, 4, 0});
    auto* object = go->AddComponent<FOWObject>();
    object->AfterFOWLayer = c.afterFOW;
    if (c.followsTarget) object->SetFollowTarget(target);
    if (c.forced >= 0) object->ForceSetToLayer(c.forced);
    // The layer is settled during the frame, so everything that influences it has to be set before
    // this point.
    Frame();
    EXPECT_EQ(go->layer(), c.expected);
}

// Together the cases fix an order of precedence. A forced layer beats the fog and the target. On
// clear ground the object's own after-fog layer beats the target's layer. A target's layer is
// taken even over fogged ground. Without any of these, clear ground gives Layer_AfterFOW, and
// fogged ground or a missing human side gives Layer_Default.
INSTANTIATE_TEST_SUITE_P(
    Fog, FogLayers,
    ::testing::Values(LayerCase{"ClearGround", false, -1, -1, false, true, CommonValue::Layer_AfterFOW},
                      LayerCase{"ClearGroundOwnAfterLayer", false, -1, CommonValue::Layer_AfterFOWFore, false, true,
                                CommonValue::Layer_AfterFOWFore},
                      LayerCase{"FoggedGround", true, -1, -1, false, true, CommonValue::Layer_Default},
                      LayerCase{"NoHumanSide", false, -1, -1, false, false, CommonValue::Layer_Default},
                      LayerCase{"ForcedIgnoresTheFog", true, CommonValue::Layer_AfterFOW, -1, false, true,
                                CommonValue::Layer_AfterFOW},
                      LayerCase{"ForcedBeatsTheTarget", false, CommonValue::Layer_Default, -1, true, true,
                                CommonValue::Layer_Default},
                      LayerCase{"FollowsTheTargetsLayer", true, -1, -1, true, true, CommonValue::Layer_Fore},
                      LayerCase{"OwnAfterLayerOutranksTheTarget", false, -1, CommonValue::Layer_AfterFOWFore, true,
                                true, CommonValue::Layer_AfterFOWFore}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling the object resets both layer settings to -1, so a reused object does not carry them
// over. Once enabled again it stands far outside a field of a single cell and, with nothing
// forced, falls back to Layer_Default.
TEST_F(Fog, AnObjectOffTheBattlefieldOrDisabledForgetsItsLayers) {
    BuildField(0);
    auto* go = platform::GameObject::Create("Effect");
    go->transform()->SetPosition({40, 0, 40});
    auto* object = go->AddComponent<FOWObject>();
    object->AfterFOWLayer = CommonValue::Layer_AfterFOWFore;
    object->ForceSetToLayer(CommonValue::Layer_AfterFOW);
    go->SetActive(false);
    EXPECT_EQ(object->ForceSetLayer, -1);
    EXPECT_EQ(object->AfterFOWLayer, -1);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(go->layer(), CommonValue::Layer_Default);
}

// ---- reveal around a moving object ----

TEST_F(Fog, AMovingObjectRevealsItsRadiusAtEachNewCoordinate) {
    BuildField(3);
    CoverAllWithFog();
    auto* go = platform::GameObject::Create("Drop");
    auto* clear = go->AddComponent<FOWAutoClear>();
    // Radius 1 around (-2, 0) reaches (-3, 0) and (-1, 0), while (0, 0) is two steps away and
    // stays covered.
    clear->Radius = 1;
    go->transform()->SetPosition(Cell(-2, 0)->Position());
    Frame();
    EXPECT_TRUE(Clear({-2, 0}) && Clear({-1, 0}) && Clear({-3, 0}));
    EXPECT_FALSE(Clear({0, 0}));
    // Covers the tile under the object again. The next frame leaves it covered because a reveal
    // needs a change of coordinate, not just another frame.
    FOW().CreateFogAtCoor({-2, 0}, false);
    Frame();
    EXPECT_FALSE(Clear({-2, 0})) << "standing still reveals nothing more";
    go->transform()->SetPosition(Cell(1, 0)->Position());
    Frame();
    EXPECT_TRUE(Clear({1, 0}) && Clear({2, 0}) && Clear({0, 0}));
    // Switched off, the object moves back to (-2, 0), which is still covered from before, and no
    // longer reveals it.
    clear->IsActive = false;
    go->transform()->SetPosition(Cell(-2, 0)->Position());
    Frame();
    EXPECT_FALSE(Clear({-2, 0}));
}

// ---- the fog's image ----

TEST_F(Fog, TheBlurPassesAlternateDirectionsAndGiveBackTheirTextures) {
    auto* go = platform::GameObject::Create("Blur");
    auto* blur = go->AddComponent<FOWBlurCamera>();
    blur->BlurMat = std::make_shared<platform::Material>("Blur");
    blur->BlurRadius = 1.5f;
    blur->iteration = 2;
    platform::RenderTexture source(64, 32, "Source"), destination(64, 32, "Mask");
    const int live = platform::TemporaryRenderTextures::LiveCount();
    // The list of blits is not empty at the start of each test for certain, so the passes are
    // addressed relative to its size before the call.
    const size_t first = platform::Graphics::Blits().size();
    blur->OnRenderImage(source, destination);
    const auto& blits = platform::Graphics::Blits();
    // One down-sampling copy, two iterations of two passes each and one final copy make 1 + 4 + 1
    // = 6.
    ASSERT_EQ(blits.size() - first, 6u);
    EXPECT_EQ(blits[first].source, &source);
    EXPECT_EQ(blits[first].destination->width(), 16) << "down-sampled by two bits";
    // The first pass of an iteration blurs vertically and the second horizontally, each with
    // BlurRadius as its offset. The two entries must report different values, so a blit has to
    // record the material's state at the moment it was made.
    EXPECT_EQ(blits[first + 1].material->GetVector("_offsets"), (platform::Vector4{0, 1.5f, 0, 0}));
    EXPECT_EQ(blits[first + 2].material->GetVector("_offsets"), (platform::Vector4{1.5f, 0, 0, 0}));
    EXPECT_EQ(blits[first + 5].destination, &destination);
    EXPECT_FALSE(blits[first + 5].material);
    // As many temporary textures are alive after the call as before it; a pass that kept one would
    // raise the count with every rendered image.
    EXPECT_EQ(platform::TemporaryRenderTextures::LiveCount(), live);
}

TEST_F(Fog, TheOverlayTakesTheMaskAndFollowsTheScenesFades) {
    ASSERT_TRUE(scene->FOWMap);
    scene->FOWMap->MapMat = std::make_shared<platform::Material>("FOWMap");
    // A duration of 0 takes the factor to 1 at once, and the next frame copies it into the map's
    // material.
    scene->HideFOW(0);
    Frame();
    EXPECT_EQ(scene->FOWMap->MapMat->GetFloat("_Factor"), 1);
    // 0.2 s asked plus the global 0.3 s of extra recovery.
    scene->ShowFOW(0.2f);
    // After four frames 0.4 s of the 0.5 s have passed and the factor is still above 0. Two more
    // make 0.6 s, clearly past the end, so rounding in the sums of 0.1 cannot matter.
    SetDelta(0.1f);
    Frames(4);
    EXPECT_GT(scene->FOWFactor, 0);
    Frames(2);
    EXPECT_EQ(scene->FOWFactor, 0);
    EXPECT_EQ(scene->FOWMap->MapMat->GetFloat("_Factor"), 0);
    platform::RenderTexture source(8, 8, "View"), destination(8, 8, "Screen");
    scene->FOWMap->OnRenderImage(source, destination);
    EXPECT_EQ(platform::Graphics::Blits().back().material->GetTexture("_MaskTex"), "FOWMask");
}

TEST_F(Fog, TheOutlineFansFromTheCenterOverTheBorderOfItsArea) {
    EXPECT_EQ(FOWViewMask::CornersOffsetClockwise, HexCell::CornersOffset);
    // Radius 0 is a single hex, whose border is its six corners scaled by 3.
    EXPECT_EQ(FOWViewMask::GetBorderVertices(0).size(), 6u);
    EXPECT_EQ(FOWViewMask::GetBorderVertices(0)[0], HexCell::CornersOffset[0] * 3.0f);
    // Per side: three corners on its first hex, two on each further one.
    const auto border = FOWViewMask::GetBorderVertices(2);
    ASSERT_EQ(border.size(), 30u);
    // The first border hex lies 6 units from the centre at 60 degrees, about (3, 5.196). The
    // border begins at corner 4 of that hex, not at corner 0 as it does for radius 0.
    const platform::Vector3 start{std::cos(1.0471976f) * 6, std::sin(1.0471976f) * 6, 0};
    EXPECT_NEAR((border[0] - (HexCell::CornersOffset[4] * 3.0f + start)).Magnitude(), 0, 1e-4f);

    auto* go = platform::GameObject::Create("Outline");
    auto* mask = go->AddComponent<FOWViewMask>();
    mask->Draw(2);
    platform::Mesh* mesh = mask->m_meshFilter->sharedMesh();
    ASSERT_TRUE(mesh);
    // The centre, the 30 border vertices and a repeat of the first one.
    ASSERT_EQ(mesh->vertexCount(), 32);
    EXPECT_EQ(mesh->vertices()[0], (platform::Vector3{0, 0, 0}));
    EXPECT_EQ(mesh->vertices()[31], mesh->vertices()[1]) << "the border closes on its first vertex";
    const auto& t = mesh->triangles();
    // One triangle for each vertex after the centre. The next-to-last joins vertex 30 to vertex 1
    // and closes the fan; the last spans vertices 31 and 1, which share a position, so it covers
    // no area.
    ASSERT_EQ(t.size(), 31u * 3);
    EXPECT_EQ(std::vector<int>(t.end() - 6, t.end()), (std::vector<int>{0, 30, 1, 0, 31, 1}));
}

}  // namespace
}  // namespace battlefield_test

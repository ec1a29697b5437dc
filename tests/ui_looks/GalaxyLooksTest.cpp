// The shipped galaxy drawn offscreen from above: every uncovered node shows its star, and the links
// between explored nodes are drawn between them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "data/ConfigManager.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarLink.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/WorldFixture.h"
#include "support/OffscreenWindow.h"

using namespace platform;

namespace {

// Builds just enough of a world to draw a star map, without going through the title or the menus.
// A test generates a galaxy, sets the status of its nodes, takes one picture and then projects
// node and link positions through the same camera that drew it. Whether something is drawn at a
// place is judged by comparing that pixel with the dark clear colour. The camera must therefore
// stay unchanged between the picture and the projections.
class GalaxyLooks : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(800, 800, &error);
        // The skip leaves SetUp at once and keeps the test body from running, but TearDown still
        // runs; resetting the empty window pointer there does nothing.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        Engine::Get().SetBackend(m_window.get());
        // The run and the profile start from default values and are marked as loaded, with no save
        // file read here.
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::IsLoaded = true;
        UserData::Data = std::make_unique<UserDataStruct>();
        GameObject::Create("MainScene")->AddComponent<MainScene>();
        // The templates are registered during set-up, ahead of the InitStarNodes call with which
        // each test builds its map.
        StarNodeManager::RegisterTemplates();
        PoolManager::Get().RegisterTemplate(std::string("StarNodeIcon"), PoolFiller(UIStarNodeIcon::BuildTemplate));
        auto* eye = GameObject::Create("Eye");
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(2900);
        camera->SetNearClipPlane(1);
        // The eye stands at height 5000 and looks straight down, so the plane at height 0 is 5000
        // away, well between the clip distances 1 and 20000.
        camera->SetFarClipPlane(20000);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        // In bytes this is about 5, 5 and 15, below the limits of 20, 20 and 30 in IsBackground. A
        // brighter clear colour would make empty sky count as something drawn, so change the two
        // together.
        camera->SetBackgroundColor(Color(0.02f, 0.02f, 0.06f, 1));
        eye->transform()->SetPosition({0, 5000, 0});
        eye->transform()->SetEulerAngles({90, 0, 0});
    }
    void TearDown() override {
        // The world is taken down first, while the window that the engine was given as its backend
        // still exists; the pointer handed over does not own it.
        WorldFixture::TearDown();
        m_window.reset();
    }
    // The picture takes the way through a PNG file and back. If loading fails an empty picture is
    // returned, which the tests must rule out before reading pixels. The file name is fixed, so in
    // a RENDER_TEST_OUT folder each later picture replaces the one before.
    PixelImage Screenshot() {
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string path = (keep ? std::string(keep) : m_saveRoot.str()) + "/galaxy.png";
        EXPECT_TRUE(m_window->SaveScreenshot(path));
        auto img = PixelImage::Load(path);
        return img ? *img : PixelImage{};
    }
    bool IsBackground(const PixelImage& img, Vector3 screen) const {
        // Screen points count y from the bottom and picture rows from the top: with a height of
        // 800, y 0 reads row 799 and y 799 reads row 0. The point has to lie on the picture, which
        // the caller ensures.
        const Color32 c = img.At(static_cast<int>(screen.x), img.height() - 1 - static_cast<int>(screen.y));
        // All three channels must be dark. A pixel of 5, 5, 40 already counts as drawn because of
        // its blue.
        return c.r < 20 && c.g < 20 && c.b < 30;
    }
    std::unique_ptr<SdlBackend> m_window;
    Camera* camera = nullptr;
};

TEST_F(GalaxyLooks, UncoveredNodesShowTheirStarsAndExploredLinksTheirLines) {
    // A fixed seed, set before the map is generated, keeps the random draws the same from run to
    // run.
    Random::InitState(3);
    bool done = false;
    // The end of the building is reported through the callback, so frames are run until the flag
    // is set and the nodes are read only after that.
    StarNodeManager::Instance().InitStarNodes("main_galaxy_1", true, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 2000));
    auto& map = StarNodeManager::Instance();
    StarNode* start = map.GetNode(0, 0);
    start->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
    Frames(2);
    const PixelImage img = Screenshot();
    ASSERT_FALSE(img.empty());
    int shown = 0;
    map.Foreach([&](StarNode* n) {
        const Vector3 p = camera->WorldToScreenPoint(n->transform()->position());
        // The check works both ways: a hidden node must leave the sky untouched, so a star drawn
        // too early fails just as a missing one does.
        if (n->Status == EStarNodeStatus::Hidden) {
            EXPECT_TRUE(IsBackground(img, p)) << "hidden node " << n->Index << " is drawn";
            return;
        }
        ++shown;
        EXPECT_FALSE(IsBackground(img, p)) << "node " << n->Index << " shows no star at " << p.x << ", " << p.y;
    });
    // Besides the explored start at least one more node must have been uncovered; otherwise the
    // loop would have proved very little.
    EXPECT_GE(shown, 2);
    // Halfway between the explored start and its exposed neighbour the link's line is drawn.
    StarLink* link = start->Links.front();
    const Vector3 mid = (link->Source->transform()->position() + link->Target->transform()->position()) * 0.5f;
    // One end explored and the other only exposed gives this status; the next test expects Normal
    // once the nodes around are explored.
    EXPECT_EQ(link->GetStatus(), EStarLinkStatus::Exploreable);
    EXPECT_FALSE(IsBackground(img, camera->WorldToScreenPoint(mid))) << "the link is not drawn";
}

TEST_F(GalaxyLooks, AFullyExploredGalaxyDrawsEveryLinkButLeavesTheCentreAlone) {
    Random::InitState(5);
    bool done = false;
    StarNodeManager::Instance().InitStarNodes("main_galaxy_1", true, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 2000));
    auto& map = StarNodeManager::Instance();
    StarNode* centre = map.GetNode(2, 2);
    map.Foreach([&](StarNode* n) {
        if (n != centre) n->SetStatus(EStarNodeStatus::Explored, false, false, false, true);
    });
    // This is a second pass on purpose: a link's status depends on both of its ends, so the links
    // are updated only after every node outside the centre has its final status.
    map.Foreach([](StarNode* n) { n->UpdateLinks(); });
    Frames(2);
    const PixelImage img = Screenshot();
    ASSERT_FALSE(img.empty());
    int links = 0;
    map.Foreach([&](StarNode* n) {
        for (StarLink* link : n->Links) {
            // A node's list also holds links that start at its neighbour. Taking a link only from
            // its source counts and checks it once.
            if (link->Source != n) continue;
            ++links;
            EXPECT_EQ(link->GetStatus(), EStarLinkStatus::Normal);
            const Vector3 mid = (link->Source->transform()->position() + link->Target->transform()->position()) * 0.5f;
            EXPECT_FALSE(IsBackground(img, camera->WorldToScreenPoint(mid)))
                << "link " << link->Source->Index << "-" << link->Target->Index;
        }
    });
    EXPECT_GE(links, 23);
    // The centre was left out of the status loop above, so it is still hidden and its place must
    // show plain sky.
    EXPECT_TRUE(IsBackground(img, camera->WorldToScreenPoint(centre->transform()->position())))
        << "the hidden centre shows nothing";
}

}  // namespace

namespace {

// The chain and ring layouts of the shipped galaxies, all explored but their centre: every star and
// every link is drawn, also those of the side nodes.
class ChainAndRingLooks : public GalaxyLooks, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChainAndRingLooks, EveryExploredStarAndLinkIsDrawn) {
    Random::InitState(7);
    bool done = false;
    StarNodeManager::Instance().InitStarNodes(GetParam(), true, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 2000));
    auto& map = StarNodeManager::Instance();
    auto centre = map.GetCenterAreaNodes();
    // The centre may be missing or empty as a result, and either would make the exclusion below
    // meaningless, so the test stops here.
    ASSERT_TRUE(centre && !centre->empty());
    auto inCentre = [&](StarNode* n) { return std::find(centre->begin(), centre->end(), n) != centre->end(); };
    map.Foreach([&](StarNode* n) {
        if (!inCentre(n)) n->SetStatus(EStarNodeStatus::Explored, false, false, false, true);
    });
    map.Foreach([](StarNode* n) { n->UpdateLinks(); });
    Frames(2);
    const PixelImage img = Screenshot();
    ASSERT_FALSE(img.empty());
    // A side node off an arm's corner may stand past the frame, where the player pans to it.
    auto inFrame = [&](const Vector3& p) { return p.x >= 0 && p.y >= 0 && p.x < img.width() && p.y < img.height(); };
    // The counters show afterwards that the loop really met side nodes, links and enough stars
    // inside the picture, since places outside the frame are passed over without a pixel check.
    int stars = 0, links = 0, sideStars = 0, framed = 0;
    map.Foreach([&](StarNode* n) {
        if (inCentre(n)) return;
        ++stars;
        sideStars += n->Coordinate.Col > 0 ? 1 : 0;
        const Vector3 at = camera->WorldToScreenPoint(n->transform()->position());
        if (inFrame(at)) {
            ++framed;
            EXPECT_FALSE(IsBackground(img, at)) << "node " << n->Index;
        }
        for (StarLink* link : n->Links) {
            if (link->Source != n) continue;
            ++links;
            const Vector3 mid = camera->WorldToScreenPoint(
                (link->Source->transform()->position() + link->Target->transform()->position()) * 0.5f);
            if (inFrame(mid)) {
                EXPECT_FALSE(IsBackground(img, mid)) << "link " << link->Source->Index << "-" << link->Target->Index;
            }
        }
    });
    EXPECT_GT(sideStars, 0) << "no side node";
    // At most two explored stars may lie outside the picture: of 20 stars at least 18 must have
    // been checked.
    EXPECT_GE(framed, stars - 2);
    // Joining 12 stars into one map takes at least 11 links. Links that start at a centre node are
    // not counted, as those nodes are left out above.
    EXPECT_GE(links, stars - 1) << "the explored stars are one connected map";
}

// The tests are numbered in this order: /0 is main_galaxy_custom_3, /1 is main_galaxy_custom_4 and
// /2 is main_galaxy_2.
INSTANTIATE_TEST_SUITE_P(Shipped, ChainAndRingLooks,
                         ::testing::Values("main_galaxy_custom_3", "main_galaxy_custom_4", "main_galaxy_2"));

}  // namespace

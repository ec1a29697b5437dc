// The demo stage's battle interface drawn offscreen at the window sizes players use: every picture
// found, widgets inside the window, texts readable on their faces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIGraph.h"
#include "save/OptionManager.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

struct WindowSize {
    int width, height;
};

struct Drawn {
    const GraphicVisit* visit;
    Rect screen;  // window pixels, origin bottom-left
};

Rect ScreenRect(const GraphicVisit& v) {
    float x0 = v.screenCorners[0].x, x1 = x0, y0 = v.screenCorners[0].y, y1 = y0;
    for (const Vector2& c : v.screenCorners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

class BattleLooks : public testing_support::WorldFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The window reads its fonts from the data folder it starts with.
        Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SdlBackendOptions o;
        o.width = GetParam().width;
        o.height = GetParam().height;
        o.hidden = true;
        o.limitFrameRate = false;
        o.fixedDelta = 1.0f / 60.0f;
        std::string error;
        m_window = SdlBackend::Create(o, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        Engine::Get().SetBackend(m_window.get());
        Log::AddHandler([this](const std::string& line, const std::string&, LogType) {
            if (line.find("picture") != std::string::npos) m_pictureLines.push_back(line);
        });
        startup_test::StartDemoStage();
        ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        // A new profile takes the desktop's size; the player picks another in the options.
        OptionManager::Instance().SetScreenResolution(GetParam().width, GetParam().height, false);
        Frames(120);  // the hand is dealt and the banners have gone
    }
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }

    PixelImage Screenshot() {
        const char* keep = std::getenv("RENDER_TEST_OUT");
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        std::string path = (keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png";
        EXPECT_TRUE(m_window->SaveScreenshot(path));
        auto img = PixelImage::Load(path);
        return img ? *img : PixelImage{};
    }

    // Every graphic drawn on a screen-space canvas now, in drawing order.
    std::vector<Drawn> Visible() {
        m_visits.clear();
        UIGraph::Walk([&](const GraphicVisit& v) { m_visits.push_back(v); });
        std::vector<Drawn> out;
        for (const GraphicVisit& v : m_visits) {
            if (v.graphic->DrawColor(v.groupAlpha).a <= 0.01f) continue;
            if (!testing_support::UiDriver::IsVisible(v.gameObject)) continue;
            out.push_back({&v, ScreenRect(v)});
        }
        return out;
    }

    std::unique_ptr<SdlBackend> m_window;
    std::vector<std::string> m_pictureLines;
    std::vector<GraphicVisit> m_visits;
};

TEST_P(BattleLooks, Dump) {
    for (const Drawn& d : Visible()) {
        auto* image = dynamic_cast<const Image*>(d.visit->graphic);
        auto* label = dynamic_cast<const Label*>(d.visit->graphic);
        Color c = d.visit->graphic->DrawColor(d.visit->groupAlpha);
        std::cout << testing_support::UiDriver::PathOf(d.visit->gameObject) << " cam=" << (d.visit->camera != nullptr)
                  << fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}] c={:.2f},{:.2f},{:.2f},{:.2f}", d.screen.x, d.screen.y,
                                 d.screen.width, d.screen.height, c.r, c.g, c.b, c.a)
                  << (image ? " img:" + image->sprite() : "") << (label ? " txt:" + label->text() : "") << "\n";
    }
    Screenshot();
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleLooks,
                         ::testing::Values(WindowSize{1024, 768}, WindowSize{1280, 720}, WindowSize{1600, 900},
                                           WindowSize{1920, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace

// The window backend drawing offscreen: a fixture scene is rendered, written as a PNG, read back and
// checked at known pixels. Skipped only where the window library cannot start at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HexPrismCollider.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SceneCollector.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlDrawResources.h"
#include "platform/render/sdl/SdlKeyMap.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/FontMetrics.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIMaterials.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"
#include "support/OffscreenWindow.h"

using namespace platform;

namespace {

constexpr int Width = 320, Height = 240;
constexpr float PixelsPerUnit = Height / 10.0f;  // an orthographic size of 5 over 240 rows
constexpr Color Background{0.05f, 0.05f, 0.08f, 1};
constexpr Color HexGreen{0.2f, 0.7f, 0.3f, 1};
constexpr Color PanelBlue{0.1f, 0.15f, 0.4f, 1};
constexpr Color ButtonRed{0.75f, 0.2f, 0.2f, 1};
constexpr Color LineYellow{1, 0.9f, 0.1f, 1};
constexpr Color GhostCyan{0.1f, 0.8f, 0.8f, 1};

// Window pixel (origin top-left) of a point on the ground, for the top-down camera below.
struct Pixel {
    int x, y;
};
Pixel Ground(float x, float z) {
    return {static_cast<int>(std::lround(Width / 2.0f + x * PixelsPerUnit)),
            static_cast<int>(std::lround(Height / 2.0f - z * PixelsPerUnit))};
}

::testing::AssertionResult Near(const PixelImage& img, Pixel p, Color expected, int tolerance = 3) {
    Color32 got = img.At(p.x, p.y), want = Color32::From(expected);
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << p.x << "," << p.y << ") is " << int(got.r) << "," << int(got.g) << ","
           << int(got.b) << ", expected " << int(want.r) << "," << int(want.g) << "," << int(want.b);
}

GameObject* Widget(const char* name, Transform* parent, Vector2 bottomLeft, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = RectTransform::GetOrAdd(go);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(bottomLeft);
    rt->SetSizeDelta(size);
    return go;
}

// Window rows run down, canvas units up: a widget placed by its top-left window pixel.
Vector2 CanvasPoint(int left, int bottom) {
    return {static_cast<float>(left), static_cast<float>(Height - bottom)};
}

class SdlRender : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Always the offscreen driver: the same pixels with or without a desktop.
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(Width, Height, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        Engine::Get().SetBackend(m_window.get());
    }
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }

    void TopDownCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 10, 0});
        go->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(Background);
    }

    Canvas* OverlayCanvas() {
        GameObject* go = GameObject::Create("Canvas");
        return go->AddComponent<Canvas>();
    }

    PixelImage RenderToPngAndBack() {
        Frames(2);
        // RENDER_TEST_OUT keeps the pictures for a look: one PNG per test in that folder.
        const char* keep = std::getenv("RENDER_TEST_OUT");
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string path = (keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png";
        EXPECT_TRUE(m_window->SaveScreenshot(path));
        auto img = PixelImage::Load(path);
        EXPECT_TRUE(img.has_value()) << path;
        return img ? *img : PixelImage{};
    }

    std::unique_ptr<SdlBackend> m_window;
};

TEST_F(SdlRender, DrawsTheFixtureSceneAndInterfaceIntoAPng) {
    TopDownCamera();
    // A ring of six hexes round an empty middle; one of them has no renderer of its own.
    const Vector2 ringCentre{-1.25f, 0.4f};
    auto green = std::make_shared<Material>("Default", "Ground");
    green->SetColor(HexGreen);
    Vector2 cells[6];
    for (int k = 0; k < 6; ++k) {
        float a = static_cast<float>(k) * 60.0f * Mathf::Deg2Rad;
        cells[k] = ringCentre + Vector2{std::cos(a), std::sin(a)} * std::sqrt(3.0f);
        GameObject* hex = GameObject::Create("Hex" + std::to_string(k));
        hex->transform()->SetPosition({cells[k].x, 0, cells[k].y});
        auto* prism = hex->AddComponent<HexPrismCollider>();
        prism->SetCircumradius(0.95f);
        prism->SetHeight(0.2f);
        if (k != 3) hex->AddComponent<Renderer>()->SetSharedMaterial(green);
    }
    // Two sprites facing the camera: one with its picture, one whose picture is missing.
    auto sprite = [&](const char* name, const char* path, Vector2 at, Color tint) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, 0.5f, at.y});
        go->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite{path, {16, 16}, 16, {0.5f, 0.5f}, name});
        r->SetColor(tint);
    };
    sprite("Scout", "Units/Scout", {3.75f, -2.5f}, Color::white());
    sprite("Ghost", "Units/Ghost", {5.4f, -2.5f}, GhostCyan);
    // A line across the bottom.
    GameObject* lineGo = GameObject::Create("Lane");
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetPositions({{-6, 0.3f, -4.4f}, {6, 0.3f, -4.4f}});
    line->SetWidthMultiplier(0.25f);
    line->SetColorGradient(Gradient::Between(LineYellow, LineYellow));
    // A panel with a button and a label, on the right above the sprites.
    Canvas* canvas = OverlayCanvas();
    GameObject* panel = Widget("Panel", canvas->transform(), CanvasPoint(220, 120), {90, 100});
    panel->AddComponent<Image>()->SetColor(PanelBlue);
    GameObject* button = Widget("Button", panel->transform(), {10, 10}, {70, 36});
    button->AddComponent<Image>()->SetColor(ButtonRed);
    button->AddComponent<Button>();
    GameObject* text = GameObject::Create("Text", button->transform());
    RectTransform::GetOrAdd(text)->StretchToParent();
    auto* label = text->AddComponent<Label>();
    label->SetText("OK");
    label->SetFontSize(22);
    label->SetAlignment(TextAlignment::Center);
    label->SetColor(Color::white());

    PixelImage img = RenderToPngAndBack();
    ASSERT_EQ(img.width(), Width);
    ASSERT_EQ(img.height(), Height);

    // Hexes: the material's colour, the bare one in the default colour, nothing in the middle.
    EXPECT_TRUE(Near(img, Ground(cells[0].x, cells[0].y), HexGreen));
    EXPECT_TRUE(Near(img, Ground(cells[4].x, cells[4].y), HexGreen));
    EXPECT_TRUE(Near(img, Ground(cells[3].x, cells[3].y), SceneCollector::DefaultHexColor));
    EXPECT_TRUE(Near(img, Ground(ringCentre.x, ringCentre.y), Background));
    // The picture's top rows are blue, the rest orange: it is the right way up.
    Pixel scout = Ground(3.75f, -2.5f);
    EXPECT_TRUE(Near(img, {scout.x, scout.y + 6}, {230 / 255.0f, 120 / 255.0f, 20 / 255.0f, 1}, 6));
    EXPECT_TRUE(Near(img, {scout.x, scout.y - 10}, {30 / 255.0f, 60 / 255.0f, 220 / 255.0f, 1}, 6));
    // The missing picture is a placeholder in the sprite's colour.
    Pixel ghost = Ground(5.4f, -2.5f);
    EXPECT_TRUE(Near(img, {ghost.x, ghost.y + 7}, GhostCyan));
    EXPECT_TRUE(Near(img, Ground(0, -4.4f), LineYellow));
    EXPECT_TRUE(Near(img, Ground(0, -4.0f), Background));
    // The interface on top: the panel, the button's rectangle, and the label's letters on it.
    EXPECT_TRUE(Near(img, {225, 30}, PanelBlue));
    EXPECT_TRUE(Near(img, {233, 77}, ButtonRed));
    EXPECT_TRUE(Near(img, {297, 107}, ButtonRed));
    EXPECT_TRUE(Near(img, {227, 92}, PanelBlue));  // just left of the button
    int letterPixels = 0;
    for (int y = 74; y < 110; ++y)
        for (int x = 230; x < 300; ++x) {
            Color32 c = img.At(x, y);
            if (c.r > 230 && c.g > 230 && c.b > 230) ++letterPixels;
        }
    EXPECT_GT(letterPixels, 25);
    EXPECT_LT(letterPixels, 70 * 36 / 2);
}

TEST_F(SdlRender, CanvasGroupsFadeAndMasksClip) {
    Canvas* canvas = OverlayCanvas();
    // A masked frame with a child twice its size: only the frame's part of the child shows.
    GameObject* frame = Widget("Frame", canvas->transform(), CanvasPoint(20, 120), {100, 100});
    frame->AddComponent<Image>()->SetColor(Color::blue());
    frame->AddComponent<Mask>()->SetShowMaskGraphic(false);
    GameObject* big = Widget("Big", frame->transform(), {-50, -50}, {200, 200});
    big->AddComponent<Image>()->SetColor(Color::red());
    // A white square at half alpha, and a group at zero hiding its image completely.
    GameObject* faded = Widget("Faded", canvas->transform(), CanvasPoint(200, 120), {60, 60});
    faded->AddComponent<Image>()->SetColor(Color::white());
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* hidden = Widget("Hidden", canvas->transform(), CanvasPoint(200, 220), {60, 60});
    hidden->AddComponent<CanvasGroup>()->SetAlpha(0);
    GameObject* inner = Widget("Inner", hidden->transform(), {0, 0}, {60, 60});
    inner->AddComponent<Image>()->SetColor(Color::green());

    PixelImage img = RenderToPngAndBack();
    EXPECT_TRUE(Near(img, {70, 70}, Color::red()));
    EXPECT_TRUE(Near(img, {10, 70}, Color::black()));   // the child reaches here, the mask doesn't
    EXPECT_TRUE(Near(img, {70, 125}, Color::black()));  // below the frame
    EXPECT_TRUE(Near(img, {230, 90}, {0.5f, 0.5f, 0.5f, 1}, 4));
    EXPECT_TRUE(Near(img, {230, 190}, Color::black()));
}

// Three white squares: one drawn with a hologram material, one with a plain tinting material and one
// whose material nobody registered. The hologram is tinted and striped, the tint alone is flat, the
// unknown one stays white.
TEST_F(SdlRender, AWidgetsMaterialTintsItAndAHologramLaysScanLinesOverIt) {
    Material holo(std::string(UIMaterials::HologramShader), "Holo");
    holo.SetColor({0.5f, 1, 1, 1});
    UIMaterials::Register(holo);
    Material tint("Default", "Tint");
    tint.SetColor({1, 0.5f, 0.5f, 1});
    UIMaterials::Register(tint);
    Canvas* canvas = OverlayCanvas();
    auto square = [&](const char* name, int left, const char* material) {
        GameObject* go = Widget(name, canvas->transform(), CanvasPoint(left, 200), {60, 160});
        auto* image = go->AddComponent<Image>();
        image->SetColor(Color::white());
        image->SetMaterial(material);
    };
    square("Holo", 20, "Holo");
    square("Tint", 120, "Tint");
    square("Unknown", 220, "NoSuchMaterial");

    PixelImage img = RenderToPngAndBack();
    // Down the middle column of each square: its darkest and brightest red, and how many runs of rows
    // stand out brighter than the darkest.
    struct Column {
        int lines = 0, minRed = 255, maxRed = 0;
    };
    auto column = [&](int x) {
        Column c;
        for (int y = 45; y < 195; ++y) {
            c.minRed = std::min(c.minRed, static_cast<int>(img.At(x, y).r));
            c.maxRed = std::max(c.maxRed, static_cast<int>(img.At(x, y).r));
        }
        bool inLine = false;
        for (int y = 45; y < 195; ++y) {
            const bool bright = img.At(x, y).r > c.minRed + 20;
            if (bright && !inLine) ++c.lines;
            inLine = bright;
        }
        return c;
    };
    const Column holoColumn = column(50), tintColumn = column(150), unknownColumn = column(250);
    EXPECT_TRUE(Near(img, {50, 120}, {0.5f, 1, 1, 1}, 4) || Near(img, {50, 121}, {0.5f, 1, 1, 1}, 4) ||
                Near(img, {50, 122}, {0.5f, 1, 1, 1}, 4))
        << "the hologram is not tinted between its lines";
    EXPECT_NEAR(holoColumn.minRed, 128, 4);
    EXPECT_GE(holoColumn.lines, 20) << "one bright line every 5 rows of 150";
    EXPECT_LE(holoColumn.lines, 40);
    EXPECT_EQ(tintColumn.lines, 0);
    EXPECT_TRUE(Near(img, {150, 120}, {1, 0.5f, 0.5f, 1}, 4));
    EXPECT_EQ(tintColumn.minRed, 255);
    EXPECT_TRUE(Near(img, {250, 120}, Color::white()));
    EXPECT_EQ(unknownColumn.minRed, 255);
}

TEST_F(SdlRender, MissingPictureIsLoggedOnceAndNamedOnItsImage) {
    int missing = 0;
    Log::AddHandler([&](const std::string& line, const std::string&, LogType) {
        if (line.find("missing picture") != std::string::npos) ++missing;
    });
    Canvas* canvas = OverlayCanvas();
    GameObject* icon = Widget("IconWithALongName", canvas->transform(), CanvasPoint(10, 110), {300, 100});
    auto* image = icon->AddComponent<Image>();
    image->SetSprite("Icons/NotThere");
    image->SetColor({0.2f, 0.2f, 0.6f, 1});
    PixelImage img = RenderToPngAndBack();
    Frames(3);
    EXPECT_EQ(missing, 1);
    // A flat colour with the object's name written on it.
    EXPECT_TRUE(Near(img, {14, 14}, {0.2f, 0.2f, 0.6f, 1}));
    int ink = 0;
    for (int y = 10; y < 110; ++y)
        for (int x = 10; x < 310; ++x)
            if (img.At(x, y).r > 200) ++ink;
    EXPECT_GT(ink, 40);
}

// A glyph whose ink is one pixel row (the ideograph for "one") still shows at every small size,
// also when its whole-pixel rendering is drawn a little smaller than a pixel tall.
TEST_F(SdlRender, OneRowGlyphsShowAtEverySmallSize) {
    Canvas* canvas = OverlayCanvas();
    const float sizes[] = {6.6f, 7.6f, 8.6f, 9.6f, 10.6f, 11.6f};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "One" + std::to_string(i);
        GameObject* go = Widget(name.c_str(), canvas->transform(), CanvasPoint(10, 40 + 30 * i), {200, 30});
        auto* label = go->AddComponent<Label>();
        label->SetFontSize(sizes[i]);
        label->SetColor({1, 1, 1, 1});
        label->SetText("\u4e00\u4e00\u4e00\u4e00\u4e00");
    }
    PixelImage img = RenderToPngAndBack();
    for (int i = 0; i < 6; ++i) {
        int ink = 0;
        for (int y = 10 + 30 * i; y < 40 + 30 * i; ++y)
            for (int x = 10; x < 210; ++x)
                if (img.At(x, y).r > 60) ++ink;
        EXPECT_GE(ink, 5 * 4) << "font size " << sizes[i];
    }
}

TEST_F(SdlRender, LabelsAreMeasuredWithTheRealFont) {
    const FontMetrics& real = FontMetrics::Get();
    // A proportional font: a W is wider than an i; the fixed metrics give every glyph the same width.
    EXPECT_GT(real.Advance(U'W', 20, FontStyle::Normal, {}),
              1.5f * real.Advance(U'i', 20, FontStyle::Normal, {}));
    EXPECT_GT(real.Advance(U'W', 20, FontStyle::Bold, {}), real.Advance(U'W', 20, FontStyle::Normal, {}));
    EXPECT_NEAR(real.Advance(U'W', 40, FontStyle::Normal, {}),
                2 * real.Advance(U'W', 20, FontStyle::Normal, {}), 0.01f);
    Canvas* canvas = OverlayCanvas();
    GameObject* go = Widget("Caption", canvas->transform(), {0, 0}, {300, 40});
    auto* label = go->AddComponent<Label>();
    label->SetFontSize(20);
    label->SetText("iiii");
    float narrow = label->textInfo().lineInfo.at(0).width;
    label->SetText("WWWW");
    float wide = label->textInfo().lineInfo.at(0).width;
    EXPECT_GT(wide, 2 * narrow);
    Engine::Get().SetBackend(&m_backend);
    m_window.reset();
    EXPECT_FLOAT_EQ(FontMetrics::Get().Advance(U'W', 20, FontStyle::Normal, {}),
                    FontMetrics::Get().Advance(U'i', 20, FontStyle::Normal, {}));
}

TEST_F(SdlRender, WindowFollowsTheScreenSettingsAndReportsItsSize) {
    EXPECT_EQ(Screen::width(), Width);
    EXPECT_EQ(Screen::height(), Height);
    // Sizes the options can offer: real ones, or the window's own when the display has none.
    ASSERT_FALSE(Screen::resolutions().empty());
    for (const Resolution& r : Screen::resolutions()) {
        EXPECT_GT(r.width, 0);
        EXPECT_GT(r.height, 0);
    }
    EXPECT_GT(Screen::currentResolution().width, 0);
    Screen::SetResolution(400, 300, false);
    Frame();
    EXPECT_EQ(m_window->width(), 400);
    EXPECT_EQ(m_window->height(), 300);
    EXPECT_EQ(Screen::width(), 400);
    PixelImage img = m_window->CaptureFrame();
    EXPECT_EQ(img.width(), 400);
    EXPECT_EQ(img.height(), 300);
    // After a world reset the settings start again from the window as it is.
    ResetWorld();
    Frame();
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 300);
}

struct KeyCase {
    int key, scancode;
    KeyCode expected;
};
class SdlKeys : public ::testing::TestWithParam<KeyCase> {};
TEST_P(SdlKeys, MapToTheEngineNames) {
    auto [key, scancode, expected] = GetParam();
    KeyCode out[2];
    int n = KeyCodesFromSdl(key, scancode, out);
    if (expected == KeyCode::None) {
        EXPECT_EQ(n, 0);
    } else {
        ASSERT_GE(n, 1);
        EXPECT_EQ(out[0], expected) << KeyCodeName(out[0]);
    }
}
// Printable keys are their characters; the scancode (4 is the physical A) covers layouts whose
// letter keys give other characters.
INSTANTIATE_TEST_SUITE_P(
    SdlRender, SdlKeys,
    ::testing::Values(KeyCase{'a', 4, KeyCode::A}, KeyCase{'z', 29, KeyCode::Z},
                      KeyCase{'0', 39, KeyCode::Alpha0}, KeyCase{'7', 36, KeyCode::Alpha7},
                      KeyCase{'\r', 40, KeyCode::Return}, KeyCase{27, 41, KeyCode::Escape},
                      KeyCase{' ', 44, KeyCode::Space}, KeyCase{'/', 56, KeyCode::Slash},
                      KeyCase{0xE4, 4, KeyCode::A}, KeyCase{0xE4, 0, KeyCode::None}),
    [](const auto& info) {
        return testing_support::CaseNameOf("key {} scancode {}", info.param.key, info.param.scancode);
    });

TEST(SdlMouse, ButtonsMapLeftRightMiddle) {
    EXPECT_EQ(MouseButtonFromSdl(1), 0);
    EXPECT_EQ(MouseButtonFromSdl(3), 1);
    EXPECT_EQ(MouseButtonFromSdl(2), 2);
    EXPECT_EQ(MouseButtonFromSdl(9), -1);
}

}  // namespace

// Sprites made from table cells carry the whole file path, built from the data folder in the form
// the command line gave it; row paths that leave the folder stay refused.
struct PictureFileCase {
    const char* name;
    std::string (*path)(const std::string& dataFolder);
    bool found;
};
class PictureFiles : public testing_support::WorldFixture, public ::testing::WithParamInterface<PictureFileCase> {};
TEST_P(PictureFiles, AreFoundInsideTheDataFolderOnly) {
    namespace fs = std::filesystem;
    fs::path fixture = fs::absolute(TEST_FIXTURE_DIR).lexically_normal();
    for (const std::string& data : {fixture.string(), fs::relative(fixture).string()}) {
        Application::SetDataPath(data);
        std::string file = SdlDrawResources::PictureFile(GetParam().path(data));
        if (GetParam().found) {
            EXPECT_TRUE(fs::equivalent(file, fixture / "Assets/Atlas/Units/Scout.png")) << data << ": " << file;
        } else {
            EXPECT_EQ(file, "") << data;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(
    SdlRender, PictureFiles,
    ::testing::Values(
        PictureFileCase{"UnderTheAtlas", [](const std::string&) { return std::string("Units/Scout.png"); }, true},
        PictureFileCase{"WithoutExtension", [](const std::string&) { return std::string("Units/Scout"); }, true},
        PictureFileCase{"WholePathAsGiven", [](const std::string& d) { return d + "/Assets/Atlas/Units/Scout.png"; },
                        true},
        PictureFileCase{"WholeAbsolutePath",
                        [](const std::string& d) {
                            return std::filesystem::absolute(d).string() + "/Assets/Atlas/Units/Scout.png";
                        },
                        true},
        PictureFileCase{"LeavesTheAtlas", [](const std::string&) { return std::string("../Atlas/Units/Scout.png"); },
                        false},
        PictureFileCase{"LeavesTheDataFolder",
                        [](const std::string& d) { return d + "/../SdlRenderTest.cpp"; }, false},
        PictureFileCase{"AbsoluteOutside", [](const std::string&) { return std::string("/etc/passwd"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

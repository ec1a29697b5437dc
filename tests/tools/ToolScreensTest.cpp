// The makers' screens drawn offscreen at two window sizes: the table editor with a tab open, its
// change-value panel, the console and the GM overlay. Each panel lies inside the window, every shown
// text inside its box and readable against what is drawn behind it, and no picture is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/treeview/TreeView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "support/GameProgram.h"
#include "support/OffscreenWindow.h"
#include "support/Readability.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "tools/InGameEditorChangeValuePanel.h"
#include "tools/InGameEditorItemKeyValueLine.h"
#include "tools/InGameEditorKeyValueContent.h"
#include "tools/InGameEditorManager.h"
#include "tools/InGameEditorObjectTreeView.h"
#include "tools/ObjectDataItem.h"
#include "tools/Test.h"

using namespace platform;

namespace {

using testing_support::WindowSize;

class ToolScreens : public testing_support::WorldFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Comes after the base SetUp and before the first scene loads, so that the start-up reads
        // the shipped tables.
        Application::SetDataPath(testing_support::kShippedData);
        const WindowSize size = GetParam();
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(size.width, size.height, &error);
        // The skip leaves SetUp early, but gtest still calls TearDown, which then meets a null
        // m_window and m_log at 0.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        Engine::Get().SetBackend(m_window.get());
        // The handler captures this fixture, so it has to be removed before the fixture goes. It
        // gathers log lines that mention a placeholder, and the test expects none at its end.
        m_log = Log::AddHandler([this](const std::string& line, const std::string&, LogType) {
            if (line.find("placeholder") != std::string::npos) placeholders.push_back(line);
        });
        // Set before the scene loads, because the start-up decides by these arguments whether to
        // show the editor.
        Application::SetCommandLineArgs({"startactics", "-EditorMode", "-lang-en_US"});
        GameScenes::Register();
        SceneManager::Get().LoadScene(GameScenes::FirstScene);
        Screen::SetResolution(size.width, size.height, false);
        ASSERT_TRUE(RunUntil([] { return InGameEditorManager::Instance().IsEditorShowing; }, 1500));
        // The editor can be up while the opening animation still runs; a picture taken then would
        // show both.
        ASSERT_TRUE(RunUntil([] { return Driver::Instance() && Driver::Instance()->m_isStudioAnimPlayed; }, 1500));
        // The saved options set a window size of their own during the start-up.
        Screen::SetResolution(size.width, size.height, false);
        Frames(10);
    }
    void TearDown() override {
        // The handler goes first, since it writes into a member. The window goes last: the engine
        // was given only a raw pointer to it, and the base TearDown may still use the backend.
        Log::RemoveHandler(m_log);
        WorldFixture::TearDown();
        m_window.reset();
    }

    PixelImage Capture(const std::string& screen) {
        // Lets changes made just before, such as a panel opening, be laid out and drawn before the
        // picture is taken.
        Frames(3);
        PixelImage image = m_window->CaptureFrame();
        // RENDER_TEST_OUT names a directory in which to keep the pictures; without it they go to
        // the test's own save folder. A file is called, for example, tools_editor_1024x768.png.
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string name = fmt::format("tools_{}_{}x{}", screen, GetParam().width, GetParam().height);
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        return image;
    }

    void CheckInside(const PixelImage& image, const std::string& path) {
        GameObject* go = ui.Find(path);
        ASSERT_NE(go, nullptr) << path;
        Rect r = RectTransform::Of(go)->GetScreenRect();
        // Half a pixel of slack absorbs rounding in the layout. The size checks below catch a
        // panel that has collapsed, which would otherwise pass as lying inside.
        EXPECT_GE(r.xMin(), -0.5f) << path;
        EXPECT_GE(r.yMin(), -0.5f) << path;
        EXPECT_LE(r.xMax(), image.width() + 0.5f) << path;
        EXPECT_LE(r.yMax(), image.height() + 0.5f) << path;
        EXPECT_GT(r.width, 20.0f) << path;
        EXPECT_GT(r.height, 20.0f) << path;
    }

    // Every shown text under `root`: on the screen, inside its box (clipped labels draw inside it by
    // their overflow mode) and standing out from the colour most of its box shows.
    void CheckTexts(const PixelImage& image, const std::string& root) {
        const int w = image.width(), h = image.height();
        int checked = 0;
        for (const auto& object : Engine::Get().Objects()) {
            auto* label = object->GetComponent<Label>();
            if (!label || label->text().empty() || !testing_support::UiDriver::IsVisible(object.get())) continue;
            // The root may stand anywhere in the path, so "PanelGM" takes in each label whose path
            // contains that text.
            if (testing_support::UiDriver::PathOf(object.get()).find(root) == std::string::npos) continue;
            const std::string what = root + ": \"" + label->text() + "\"";
            Rect r = RectTransform::Of(object.get())->GetScreenRect();
            // Rows cut by a scroll list are left out, because their boxes reach beyond what is
            // drawn and would fail the checks for no good reason.
            if (ClippedByViewport(object.get(), r)) continue;
            EXPECT_GE(r.xMin(), -0.5f) << what;
            EXPECT_GE(r.yMin(), -0.5f) << what;
            EXPECT_LE(r.xMax(), w + 0.5f) << what;
            EXPECT_LE(r.yMax(), h + 0.5f) << what;
            // The preferred sizes are in the label's own layout units, so they are compared with
            // rect() and not with the pixel rectangle r.
            const Rect box = RectTransform::Of(object.get())->rect();
            // Only this mode draws past the box; the others cut the text off, so a greater
            // preferred width does no harm there.
            if (label->overflow() == TextOverflow::Overflow) {
                EXPECT_LE(label->preferredWidth(), box.width + 1) << what << " is wider than its box";
            }
            if (!label->wrapping()) {
                EXPECT_LE(label->preferredHeight(), box.height + 1) << what << " is taller than its box";
            }
            const float best = testing_support::BestContrastIn(image, r);
            // Zero means that no pixel of the box falls within the picture, so there is no
            // contrast to judge. This ends the helper but not the test.
            ASSERT_GT(best, 0.0f) << what << " lies outside the picture";
            EXPECT_GE(best, 3.0f) << what << " does not stand out from its background";
            ++checked;
        }
        // Without this count a mistyped root or a hidden panel would pass, since the loop would
        // check nothing.
        EXPECT_GT(checked, 0) << "no text shown under " << root;
    }

    // A row of a scroll list that lies partly outside the list's viewport is drawn clipped by it.
    static bool ClippedByViewport(GameObject* go, const Rect& r) {
        // Starts at the parent and decides by the nearest mask above, ignoring masks further up.
        // With a viewport from y 100 to 500, a row from 480 to 520 counts as clipped, and so does
        // one wholly outside.
        for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
            if (!t->gameObject()->GetComponent<RectMask2D>()) continue;
            Rect v = RectTransform::Of(t->gameObject())->GetScreenRect();
            return r.xMin() < v.xMin() - 0.5f || r.yMin() < v.yMin() - 0.5f || r.xMax() > v.xMax() + 0.5f ||
                   r.yMax() > v.yMax() + 0.5f;
        }
        return false;
    }

    template <class T>
    T* FindInEditor() {
        // The search starts at the editor's canvas and includes inactive children, so a panel can
        // be found while it is closed.
        GameObject* go = ui.Find("EditorCanvas");
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }

    // Owns the backend that the engine uses through a plain pointer, so it has to outlive the
    // engine's last use of it.
    std::unique_ptr<SdlBackend> m_window;
    int m_log = 0;
    std::vector<std::string> placeholders;
    testing_support::UiDriver ui;
};

TEST_P(ToolScreens, EditorPanelConsoleAndGMAreReadableAndInsideTheWindow) {
    // The editor with the "Structure" tab open and a row's lines.
    GameObject* tab = ui.FindByText("Structure");
    ASSERT_NE(tab, nullptr);
    // FindByText returns the label's object; the part that reacts to the click is its parent.
    ASSERT_TRUE(ui.Click(tab->transform()->parent()->gameObject()));
    auto* tree = FindInEditor<InGameEditorObjectTreeView>();
    ASSERT_FALSE(tree->FileDataItems.empty());
    ASSERT_TRUE(ui.Click(tree->TreeView.Get()->GetItemContainer(tree->FileDataItems.front())->gameObject()));
    InGameEditorItemKeyValueLine* tier = nullptr;
    for (auto* l : FindInEditor<InGameEditorKeyValueContent>()->Lines())
        if (l->Key == "Tier") tier = l;
    ASSERT_NE(tier, nullptr);
    // One edited line, so the picture shows the magenta mark too.
    tier->ChangeValue("3", true);
    PixelImage editor = Capture("editor");
    for (const char* panel : {"EditorCanvas/ToolContent", "EditorCanvas/TabContent", "EditorCanvas/ObjectTreeView",
                              "EditorCanvas/KeyValueContent"})
        CheckInside(editor, panel);
    CheckTexts(editor, "EditorCanvas");
    // The edited line is drawn in magenta.
    {
        Rect r = RectTransform::Of(tier->ValueText.Get()->gameObject())->GetScreenRect();
        int magenta = 0;
        for (int y = int(r.yMin()); y < int(r.yMax()); ++y)
            for (int x = int(r.xMin()); x < int(r.xMax()); ++x) {
                // Screen rectangles count y from the bottom and picture rows from the top, so the
                // row is flipped: at height 768, y 0 is row 767.
                Color32 c = editor.At(x, editor.height() - 1 - y);
                // The limits are loose because the edges of letters blend with the background and
                // pure magenta is found only inside the strokes.
                if (c.r > 180 && c.b > 180 && c.g < 90) ++magenta;
            }
        EXPECT_GT(magenta, 10) << "the edited line shows no magenta";
    }

    // The change-value panel over it.
    ASSERT_TRUE(ui.DoubleClick(tier->gameObject()));
    auto* panel = FindInEditor<InGameEditorChangeValuePanel>();
    ASSERT_TRUE(panel->IsShown());
    PixelImage change = Capture("change_value");
    CheckInside(change, "ChangeValuePanel/Panel");
    CheckTexts(change, "ChangeValuePanel/Panel");
    // Closed with its text untouched, so the panel can be opened afresh on another line.
    ASSERT_TRUE(ui.Click(panel->BtnClose.Get()->gameObject()));

    // An array cell: one editor per element under the array's own.
    InGameEditorItemKeyValueLine* effects = nullptr;
    // The variable is called effects, but the line it holds is the one for Cost.
    for (auto* l : FindInEditor<InGameEditorKeyValueContent>()->Lines())
        if (l->Key == "Cost") effects = l;
    ASSERT_NE(effects, nullptr);
    // Below the list's fold in a small window: the list scrolls to its end first.
    ui.Find("KeyValueContent/Lines")->GetComponent<ScrollRect>()->ScrollToBottom();
    // The scroll moves the line, and the double click needs its new place on the screen, so two
    // frames pass in between.
    Frames(2);
    ASSERT_TRUE(ui.DoubleClick(effects->gameObject()));
    ASSERT_TRUE(panel->IsShown());
    PixelImage array = Capture("change_value_array");
    CheckInside(array, "ChangeValuePanel/Panel");
    CheckTexts(array, "ChangeValuePanel/Panel");
    // The text put together from the element editors must equal the one the panel opened with. A
    // difference, even in spacing, would make closing it record an edit nobody made.
    EXPECT_EQ(panel->GetValue(), panel->InitValue);
    ASSERT_TRUE(ui.Click(panel->BtnClose.Get()->gameObject()));

    // The console, opened with its keys, with a few lines in the log.
    Input::PressKey(KeyCode::LeftControl);
    Input::PressKey(KeyCode::BackQuote);
    Frame();
    Input::ReleaseKey(KeyCode::BackQuote);
    Input::ReleaseKey(KeyCode::LeftControl);
    Frame();
    ::Test* console = Driver::Instance()->Debugger.Get();
    // The leading :: in the type above is needed: inside a fixture, plain Test would name gtest's
    // own base class.
    ASSERT_TRUE(console->IsInputShown());
    // Hands in the command as if typing had ended, which gives the console some output to check.
    console->OnInputEnd("show culture");
    PixelImage consoleShot = Capture("console");
    CheckInside(consoleShot, "StartCanvas/Debugger");
    CheckTexts(consoleShot, "StartCanvas/Debugger");

    // The GM overlay.
    Driver::Instance()->OnClickBtnGM();
    PixelImage gm = Capture("gm");
    CheckInside(gm, "PanelGM/Box");
    CheckTexts(gm, "PanelGM");

    // front() on an empty list would be undefined, but gtest evaluates the streamed message only
    // when the check fails, and then the list has an entry.
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

INSTANTIATE_TEST_SUITE_P(Editor, ToolScreens, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // hence W1920x1080 and W1024x768.
                             return fmt::format("W{}x{}", info.param.width, info.param.height);
                         });

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "platform/engine/Input.h"
#include "platform/widgets/EventHandlers.h"

using namespace platform;

namespace {

std::vector<std::string> g_log;

// Records every pointer event it gets as "<object>:<event>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    int lastClickCount = 0;
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerDown(PointerEventData& e) override { Log("down" + Button(e)); }
    void OnPointerUp(PointerEventData& e) override { Log("up" + Button(e)); }
    void OnPointerClick(PointerEventData& e) override {
        lastClickCount = e.clickCount;
        Log("click" + Button(e));
    }
    void OnBeginDrag(PointerEventData&) override { Log("begindrag"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("enddrag"); }
    void OnScroll(PointerEventData& e) override {
        Log("scroll" + std::to_string(static_cast<int>(e.scrollDelta.y)));
    }

private:
    static std::string Button(const PointerEventData& e) {
        return e.button == PointerButton::Left ? "" : (e.button == PointerButton::Right ? "R" : "M");
    }
    void Log(const std::string& what) { g_log.push_back(gameObject()->name() + ":" + what); }
};

// Parent spans 100..300; A (100..200) and B (150..250) overlap inside it, B drawn on top.
class PointerEvents : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        g_log.clear();
        parent = Box("P", 100, 100, 200, 100);
        a = Box("A", parent->transform(), 100, 100, 100, 100);
        b = Box("B", parent->transform(), 150, 100, 100, 100);
        for (Image* i : {parent, a, b}) recorders.push_back(i->gameObject()->AddComponent<Recorder>());
        Input::SetMousePosition({10, 10});
        Frame();
    }
    std::vector<std::string> MoveTo(float x) {
        g_log.clear();
        Input::SetMousePosition({x, 150});
        Frame();
        return g_log;
    }
    std::vector<std::string> Press(int button = 0) {
        g_log.clear();
        Input::PressMouse(button);
        Frame();
        return g_log;
    }
    std::vector<std::string> Release(int button = 0) {
        g_log.clear();
        Input::ReleaseMouse(button);
        Frame();
        return g_log;
    }
    using Log = std::vector<std::string>;
    Image *parent = nullptr, *a = nullptr, *b = nullptr;
    std::vector<Recorder*> recorders;
};

}  // namespace

TEST_F(PointerEvents, EnterAndExitBubbleUpToTheCommonAncestor) {
    EXPECT_EQ(MoveTo(120), (Log{"A:enter", "P:enter"}));  // onto A: A, then its parent
    EXPECT_EQ(MoveTo(170), (Log{"A:exit", "B:enter"}));   // B covers A: the parent stays entered
    EXPECT_EQ(MoveTo(240), (Log{}));                      // still B
    EXPECT_EQ(MoveTo(280), (Log{"B:exit"}));              // the parent alone
    EXPECT_EQ(MoveTo(400), (Log{"P:exit"}));              // off the interface
    EXPECT_EQ(MoveTo(170), (Log{"B:enter", "P:enter"}));
    b->gameObject()->SetActive(false);  // the widget under the pointer goes away
    EXPECT_EQ(MoveTo(170), (Log{"A:enter"}));
}

TEST_F(PointerEvents, ClickNeedsPressAndReleaseOnTheSameObject) {
    MoveTo(170);
    EXPECT_EQ(Press(), (Log{"B:down"}));
    EXPECT_EQ(Release(), (Log{"B:up", "B:click"}));
    EXPECT_EQ(Press(1), (Log{"B:downR"}));
    EXPECT_EQ(Release(1), (Log{"B:upR", "B:clickR"}));

    // Pressed on B, released over A: up goes to B (which was dragged there), and nobody gets a click.
    Press();
    MoveTo(120);
    EXPECT_EQ(Release(), (Log{"B:up", "B:enddrag"}));
}

TEST_F(PointerEvents, QuickPressesOnTheSameObjectCountUp) {
    MoveTo(170);
    Recorder* rb = recorders[2];
    for (int expected : {1, 2, 3}) {
        Press();
        Release();
        EXPECT_EQ(rb->lastClickCount, expected);
    }
    Frames(30);  // half a second: the next press starts over
    Press();
    Release();
    EXPECT_EQ(rb->lastClickCount, 1);
}

TEST_F(PointerEvents, DragStartsPastTheThresholdAndTakesTheClickAway) {
    MoveTo(120);
    Press();
    EXPECT_EQ(MoveTo(125), (Log{}));  // within 10 pixels: still a press
    Log moved = MoveTo(140);
    EXPECT_EQ(moved, (Log{"A:begindrag", "A:drag"}));
    EXPECT_EQ(MoveTo(145), (Log{"A:drag"}));
    EXPECT_EQ(Release(), (Log{"A:up", "A:enddrag"}));
}

TEST_F(PointerEvents, ScrollGoesToTheObjectUnderThePointer) {
    MoveTo(120);
    g_log.clear();
    Input::AddScroll({0, -3});
    Frame();
    EXPECT_EQ(g_log, (Log{"A:scroll-3"}));
}

TEST_F(PointerEvents, AHandlerFurtherUpTakesWhatTheTargetDoesNotHandle) {
    // A plain image above A: the press and click go up to the nearest object that handles them.
    Box("Cover", a->transform(), 110, 110, 20, 20);
    MoveTo(120);
    EXPECT_EQ(Press(), (Log{"A:down"}));
    EXPECT_EQ(Release(), (Log{"A:up", "A:click"}));
}

/*
 * Checks which widgets lie under a screen point, and in what order. The table-driven test builds
 * the same three boxes for each case, applies the case's change, updates the canvases and compares
 * the names hit. Its cases cover sibling and canvas order, inactive and disabled objects, groups,
 * masks and alpha. The last test asks about the mouse position instead, with and without an
 * exception for a tag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "platform/engine/Input.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectMask2D.h"

using namespace platform;

namespace {

// Three overlapping boxes under the point (500, 500): Back (first child), Panel holding Front, and a
// second canvas that draws beside them. Each case changes something and names what is hit, topmost
// first.
struct Stack {
    Canvas* canvas;
    Image* back;
    Image* panel;
    Image* front;
};

struct RaycastCase {
    const char* name;
    // Runs once the three boxes exist and before the canvases are updated, so it may move, disable
    // or add widgets freely.
    std::function<void(Stack&)> change;
    std::vector<std::string> hits;
};

class Raycast : public UiFixture, public ::testing::WithParamInterface<RaycastCase> {
protected:
    std::vector<std::string> HitNames(Vector2 p) {
        std::vector<std::string> names;
        for (auto& r : events->RaycastAll(p)) names.push_back(r.gameObject->name());
        return names;
    }
};

}  // namespace

TEST_P(Raycast, FindsTheTopmostTargetAndEverythingBelowIt) {
    // A braced list is evaluated from left to right, so Back is created before Panel and lies
    // beneath it. Front needs Panel's transform as its parent, so it is filled in afterwards.
    Stack s{canvas, Box("Back", 400, 400, 200, 200), Box("Panel", 450, 450, 200, 200), nullptr};
    s.front = Box("Front", s.panel->transform(), 480, 480, 40, 40);
    GetParam().change(s);
    // Brings the canvases up to date with the change, since no Frame() runs before the raycast.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(HitNames({500, 500}), GetParam().hits);
}

// Puts a box at the test point on a canvas of its own, so its place among the hits comes from
// order and not from the first canvas's hierarchy: 1 puts it in front of the three boxes, -1
// behind them.
static Canvas* SecondCanvasBox(int order, const char* name) {
    Canvas* c = UIFactory::CreateCanvas("Second");
    c->SetSortingOrder(order);
    auto* img = UIFactory::CreateImage(name, c->transform(), {100, 100});
    img->rectTransform()->transform()->SetPosition({500, 500, 0});
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, Raycast,
    ::testing::Values(
        RaycastCase{"LaterSiblingsAndChildrenLieOnTop", [](Stack&) {}, {"Front", "Panel", "Back"}},
        RaycastCase{"ReorderedSiblings",
                    [](Stack& s) { s.back->transform()->SetAsLastSibling(); },
                    {"Back", "Front", "Panel"}},
        RaycastCase{
            "NotARaycastTarget", [](Stack& s) { s.front->SetRaycastTarget(false); }, {"Panel", "Back"}},
        RaycastCase{"InactiveObject", [](Stack& s) { s.panel->gameObject()->SetActive(false); }, {"Back"}},
        RaycastCase{"DisabledGraphic", [](Stack& s) { s.panel->SetEnabled(false); }, {"Front", "Back"}},
        RaycastCase{
            "GroupThatBlocksNothing",
            [](Stack& s) { s.panel->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
            {"Back"}},
        RaycastCase{"ChildGroupIgnoringItsParents",
                    [](Stack& s) {
                        s.panel->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                        // Panel's group alone would take out Front as well, as in the case before.
                        // Ignoring it brings Front back, while Panel itself stays out.
                        s.front->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
                    },
                    {"Front", "Back"}},
        RaycastCase{"TransparentGroupStillBlocks",
                    [](Stack& s) { s.panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0); },
                    {"Front", "Panel", "Back"}},
        RaycastCase{"MaskedOutChild",
                    [](Stack& s) {
                        // The panel clips to its own rectangle, which the point is outside once it moves.
                        s.panel->gameObject()->AddComponent<RectMask2D>();
                        s.panel->rectTransform()->transform()->SetPosition({510, 510, 0});
                        // Moving Panel carried its child along, so Front is put back over the
                        // point, and this has to come second. Front spans 480 to 520 and would be
                        // hit, but Panel's clip now begins at 510.
                        s.front->rectTransform()->transform()->SetPosition({480, 480, 0});
                    },
                    {"Back"}},
        RaycastCase{"HigherCanvasOrderWins",
                    [](Stack&) { SecondCanvasBox(1, "Above"); },
                    {"Above", "Front", "Panel", "Back"}},
        RaycastCase{"LowerCanvasOrderLosesEvenWhenNewer",
                    [](Stack&) { SecondCanvasBox(-1, "Below"); },
                    {"Front", "Panel", "Back", "Below"}},
        RaycastCase{"NestedCanvasWithItsOwnOrder",
                    [](Stack& s) {
                        auto* c = s.back->gameObject()->AddComponent<Canvas>();
                        // Takes Back out of hierarchy order: as the first sibling it would lie
                        // under the others, but order 5 puts it on top.
                        c->SetOverrideSorting(true);
                        c->SetSortingOrder(5);
                    },
                    {"Back", "Front", "Panel"}},
        RaycastCase{"DisabledNestedCanvasHidesItsSubtree",
                    [](Stack& s) { s.panel->gameObject()->AddComponent<Canvas>()->SetEnabled(false); },
                    {"Back"}},
        RaycastCase{"AlphaThresholdOnAFadedImage",
                    [](Stack& s) {
                        s.front->SetAlphaHitTestMinimumThreshold(0.5f);
                        // 0.2 is under the threshold of 0.5, so Front is passed over. A group's
                        // alpha does not work this way: at 0, in the case above, its widgets are
                        // still hit.
                        s.front->SetAlpha(0.2f);
                    },
                    {"Panel", "Back"}}),
    [](const ::testing::TestParamInfo<RaycastCase>& info) { return std::string(info.param.name); });

class PointerOver : public UiFixture {};

TEST_F(PointerOver, AnswersForTheMouseWithTagExceptions) {
    Image* icon = Box("Icon", 100, 100, 50, 50);
    icon->gameObject()->SetTag("BuffIcon");
    Input::SetMousePosition({10, 10});
    Frame();
    EXPECT_FALSE(IsPointerOverInterface());
    Input::SetMousePosition({120, 120});
    Frame();
    EXPECT_TRUE(IsPointerOverInterface());
    // Icon is the one box under the pointer and carries the tag, so nothing is left to count.
    EXPECT_FALSE(IsPointerOverInterfaceExceptTag("BuffIcon"));
    Box("Frame", 90, 90, 100, 100);  // anything untagged under the pointer counts
    EXPECT_TRUE(IsPointerOverInterfaceExceptTag("BuffIcon"));
    // Frame spans 90 to 190 and was created after Icon, so it lies on top at this point.
    EXPECT_EQ(events->RaycastFirst({120, 120})->name(), "Frame");
}

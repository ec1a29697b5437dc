/*
 * Builds small trees of layout groups, fitters and elements, lets the layout run, and compares the
 * resulting rectangles with sizes worked out by hand. The layout is reached in two ways: Frame()
 * covers the ordinary pass that follows a change, and
 * LayoutRebuilder::ForceRebuildLayoutImmediate() lays out one root on the spot. Most positions are
 * read through Offset(), so the expected numbers count from a top-left corner whatever the place
 * on the screen. One test looks straight at the component cache instead of at rectangles.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/VerticalLayoutGroup.h"

using namespace platform;

namespace {

class LayoutTest : public UiFixture {
protected:
    // A rectangle whose top-left corner is at (x, y) on the screen.
    RectTransform* TopLeftPanel(const std::string& name, float x, float y, Vector2 size = {100, 100}) {
        auto* r = UIFactory::CreateObject(name, canvas->transform());
        // SetPosition places the pivot, so the pivot must be the top-left corner for (x, y) to
        // mean that corner. It also fixes the direction of growth: when a fitter changes the size,
        // the top and left edges stay put.
        r->SetPivot({0, 1});
        r->SetSizeDelta(size);
        r->transform()->SetPosition({x, y, 0});
        return r;
    }
    // The sizes go to a LayoutElement and the object's own size delta is left alone, so a group
    // that does not control sizes will not use them. Without a min argument both minimums are -1,
    // and the cases that do so expect the preferred size.
    RectTransform* Element(const std::string& name, Transform* parent, Vector2 preferred,
                           Vector2 min = {-1, -1}) {
        auto* r = UIFactory::CreateObject(name, parent);
        auto* e = r->gameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferred.x);
        e->SetPreferredHeight(preferred.y);
        e->SetMinWidth(min.x);
        e->SetMinHeight(min.y);
        return r;
    }
    // A child's rectangle relative to an ancestor's top-left corner, y counting down.
    static Rect Offset(const RectTransform* child, const RectTransform* from) {
        // Screen y grows upwards, so the tops are subtracted the other way round from the left
        // edges: with the ancestor's top at 900 and the child's at 890, y is 10.
        Rect c = child->GetScreenRect(), f = from->GetScreenRect();
        return {c.xMin() - f.xMin(), f.yMax() - c.yMax(), c.width, c.height};
    }
};

// Allows a thousandth of difference, since the sizes come from float arithmetic. The trace text
// tells which rectangle was wrong, as a failure would otherwise point just at this helper.
void ExpectRect(const Rect& r, Rect expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(r.x, expected.x, 1e-3f);
    EXPECT_NEAR(r.y, expected.y, 1e-3f);
    EXPECT_NEAR(r.width, expected.width, 1e-3f);
    EXPECT_NEAR(r.height, expected.height, 1e-3f);
}

}  // namespace

// Sizes are gathered from the leaves up. Row asks for 30 + 4 + 40 = 74 by 20, so Column needs 10 +
// 74 + 10 = 94 across and 10 + 24 + 5 + 20 + 10 = 69 down, and Row starts at 10 + 24 + 5 = 39.
TEST_F(LayoutTest, NestedGroupsUnderAFitterTakeTheirPreferredSizes) {
    RectTransform* column = TopLeftPanel("Column", 100, 900);
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({10, 10, 10, 10});
    v->SetSpacing(5);
    // With expansion off, Title stays 50 wide although the column has 74 to give.
    v->SetChildForceExpandWidth(false);
    v->SetChildForceExpandHeight(false);
    auto* fit = column->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    Label* title = UIFactory::CreateLabel("Title", column->transform(), "Hello", 20);  // 5 x 10 wide, 24 high
    RectTransform* row = UIFactory::CreateObject("Row", column->transform());
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(4);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    RectTransform* a = Element("A", row->transform(), {30, 20});
    RectTransform* b = Element("B", row->transform(), {40, 10});
    // Inactive children take no part: counted, this one would make the column 10 + 500 + 10 = 520
    // wide.
    Element("Hidden", column->transform(), {500, 500})->gameObject()->SetActive(false);

    Frame();
    ExpectRect(Offset(column, column), {0, 0, 94, 69}, "column: padding + widest child, heights + spacing");
    ExpectRect(Offset(title->rectTransform(), column), {10, 10, 50, 24}, "title");
    ExpectRect(Offset(row, column), {10, 39, 74, 20}, "row");
    ExpectRect(Offset(a, row), {0, 0, 30, 20}, "A");
    ExpectRect(Offset(b, row), {34, 0, 40, 10}, "B keeps its own height at the top");
    EXPECT_FLOAT_EQ(column->GetScreenRect().yMax(), 900);  // grows down from its pivot

    // A longer title widens everything up the chain on the next pass.
    title->SetText("Hello world!");
    Frame();
    ExpectRect(Offset(column, column), {0, 0, 140, 69}, "column after the title grew");
    ExpectRect(Offset(title->rectTransform(), column), {10, 10, 120, 24}, "title after it grew");
}

// One setup of a row and where its two children should land. control and expand each apply to both
// axes; ax and bx are the left edges of A and B, while width, y and height hold for both.
struct RowCase {
    const char* name;
    TextAnchor alignment;
    bool control;
    bool expand;
    float ax, bx, width, y, height;
};

class RowAlignment : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowAlignment, PlacesChildrenInTheSpareRoom) {
    const RowCase& c = GetParam();
    RectTransform* row = TopLeftPanel("Row", 0, 1080, {200, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetChildAlignment(c.alignment);
    h->SetChildControlWidth(c.control);
    h->SetChildControlHeight(c.control);
    h->SetChildForceExpandWidth(c.expand);
    h->SetChildForceExpandHeight(c.expand);
    RectTransform* a = Element("A", row->transform(), {40, 20});
    RectTransform* b = Element("B", row->transform(), {40, 20});
    a->SetSizeDelta({25, 15});  // used only when the group does not control sizes
    b->SetSizeDelta({25, 15});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    ExpectRect(Offset(a, row), {c.ax, c.y, c.width, c.height}, "A");
    ExpectRect(Offset(b, row), {c.bx, c.y, c.width, c.height}, "B");
}

// Centred, two widths of 40 leave 120 of the 200 spare, so A starts at 60, and y is (100 - 20) / 2
// = 40. Expanding splits the 120 in two, and each child grows to 40 + 60 = 100. Without control
// the children stay 25 by 15, yet expansion still gives each a cell of 100, where A is centred at
// (100 - 25) / 2 = 37.5 and B at 100 + 37.5 = 137.5.
INSTANTIATE_TEST_SUITE_P(
    Layout, RowAlignment,
    ::testing::Values(RowCase{"Centre", TextAnchor::MiddleCenter, true, false, 60, 100, 40, 40, 20},
                      RowCase{"LowerRight", TextAnchor::LowerRight, true, false, 120, 160, 40, 80, 20},
                      RowCase{"ExpandFillsTheRow", TextAnchor::UpperLeft, true, true, 0, 100, 100, 0, 100},
                      RowCase{"OwnSizesWhenNotControlled", TextAnchor::UpperLeft, false, false, 0, 25, 25, 0,
                              15},
                      RowCase{"OwnSizesCentredInExpandedCells", TextAnchor::MiddleCenter, false, true, 37.5f,
                              137.5f, 25, 42.5f, 15}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ATooSmallColumnSharesTheRoomBetweenMinimumAndPreferred) {
    RectTransform* column = TopLeftPanel("Column", 0, 1080, {100, 50});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Horizontal expansion stays on, so the children are stretched to the column's 100 despite
    // preferring 10.
    v->SetChildForceExpandHeight(false);
    RectTransform* a = Element("A", column->transform(), {10, 40}, {-1, 10});
    RectTransform* b = Element("B", column->transform(), {10, 40}, {-1, 10});
    auto* ignored = Element("Ignored", column->transform(), {10, 40});
    // Keeps the object out of the totals as well as the placing: counted, its 40 would raise the
    // preferred height from 80 to 120.
    ignored->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    ignored->SetSizeDelta({7, 7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // Minimum 20 in all, preferred 80, 50 available: each gets halfway from 10 to 40.
    ExpectRect(Offset(a, column), {0, 0, 100, 25}, "A");
    ExpectRect(Offset(b, column), {0, 25, 100, 25}, "B");
    EXPECT_EQ(ignored->sizeDelta(), Vector2(7, 7));
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(column), 20);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(column), 80);
}

// Seven cells in three columns need three rows, so the grid is 3 * 50 + 2 * 10 = 170 wide and 3 *
// 30 + 2 * 5 = 100 high. The step from cell to cell is size plus spacing, 60 across and 35 down.
TEST_F(LayoutTest, GridWithFixedColumnsFitsItsCells) {
    RectTransform* grid = TopLeftPanel("Grid", 0, 1080);
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({50, 30});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    auto* fit = grid->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(UIFactory::CreateObject("Cell" + std::to_string(i), grid->transform()));
    Frame();
    ExpectRect(Offset(grid, grid), {0, 0, 170, 100}, "grid");
    ExpectRect(Offset(cells[4], grid), {60, 35, 50, 30}, "row 1, column 1");
    ExpectRect(Offset(cells[6], grid), {0, 70, 50, 30}, "row 2, column 0");

    // Columns now count from the right edge, so the first cell starts at 170 - 50 = 120.
    g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Frame();
    ExpectRect(Offset(cells[0], grid), {120, 0, 50, 30}, "first cell from the right");
}

// The test never asks for a layout itself: adding or deactivating a child must be enough for the
// next Frame() to redo it. The height goes from 30 to 30 + 20 = 50 and back.
TEST_F(LayoutTest, AddingAChildRelaysOutOnTheNextPass) {
    RectTransform* column = TopLeftPanel("Column", 0, 1080);
    column->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto* fit = column->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Element("A", column->transform(), {10, 30});
    Frame();
    EXPECT_FLOAT_EQ(column->rect().height, 30);
    RectTransform* b = Element("B", column->transform(), {10, 20});
    Frame();
    EXPECT_FLOAT_EQ(column->rect().height, 50);
    EXPECT_FLOAT_EQ(Offset(b, column).y, 30);
    b->gameObject()->SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(column->rect().height, 30);
}

// The layout reads each object's children and components from caches kept until they change: a
// child moved among its siblings or taken away, and a component taken off and another put on, are
// laid out as they now stand.
TEST_F(LayoutTest, ReorderedOrRemovedChildrenAndSwappedComponentsAreLaidOutAsTheyNowAre) {
    RectTransform* column = TopLeftPanel("Column", 0, 1080);
    column->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    column->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* a = Element("A", column->transform(), {10, 30});
    RectTransform* b = Element("B", column->transform(), {10, 20});
    RectTransform* c = Element("C", column->transform(), {10, 10});
    Frame();
    ASSERT_FLOAT_EQ(Offset(c, column).y, 50);

    // The order becomes C, A, B with heights 10, 30 and 20, so their tops fall at 0, 10 and 40.
    c->transform()->SetAsFirstSibling();
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(Offset(c, column).y, 0);
    EXPECT_FLOAT_EQ(Offset(a, column).y, 10);
    EXPECT_FLOAT_EQ(Offset(b, column).y, 40);

    // B takes its 20 out of the column, which ends up as C's 10 plus A's new 45.
    b->transform()->SetParent(canvas->transform());
    a->gameObject()->RemoveComponent(a->gameObject()->GetComponent<LayoutElement>());
    Frame();  // the component goes at the end of the frame
    a->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(45);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(Offset(a, column).y, 10);
    EXPECT_FLOAT_EQ(a->rect().height, 45);
    EXPECT_FLOAT_EQ(column->rect().height, 55);
}

// What an object holds for the layout follows its components as they are put on one by one, and
// as one is taken off and another put on.
TEST_F(LayoutTest, TheComponentsCacheKeepsSelfControllersFirstAndForgetsATakenOffGraphic) {
    RectTransform* r = TopLeftPanel("Box", 0, 1080);
    GameObject* go = r->gameObject();
    auto* group = go->AddComponent<VerticalLayoutGroup>();
    // This early read fills the cache with one controller, so the later reads also show that
    // adding components refreshes it.
    ASSERT_EQ(r->uiComponents().layoutControllers.size(), 1u);
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    auto* element = go->AddComponent<LayoutElement>();
    const UINodeComponents* ui = &r->uiComponents();
    ASSERT_EQ(ui->layoutControllers.size(), 2u);
    // The fitter was added after the group yet comes first: it sets the object's own size, within
    // which the group then places the children. The elements below stay in the order they were
    // added.
    EXPECT_EQ(ui->layoutControllers[0].component, fitter);
    EXPECT_EQ(ui->layoutControllers[1].component, group);
    EXPECT_TRUE(ui->hasLayoutGroup);
    ASSERT_EQ(ui->layoutElements.size(), 2u);  // the group is an element too
    EXPECT_EQ(ui->layoutElements[1].component, element);

    Label* first = go->AddComponent<Label>();
    EXPECT_EQ(r->uiComponents().graphic, first);
    go->RemoveComponent(first);
    // Added while the first label is still on the object, so the cache must settle on this one
    // once the other goes. Because both exist for a time, their addresses differ, and the pointer
    // comparison below relies on that.
    Label* second = go->AddComponent<Label>();
    Frame();  // the taken-off label goes at the end of the frame
    ui = &r->uiComponents();
    EXPECT_EQ(ui->graphic, second);
    for (const auto& e : ui->layoutElements) EXPECT_NE(e.component, static_cast<Component*>(first));
    EXPECT_EQ(ui->layoutControllers[0].component, fitter);
    EXPECT_EQ(ui->layoutElements.back().component, second);
}

// Width has to be settled before height: the column hands down its 60, the label breaks into two
// lines of 24 at that width, and the fitter then raises the column from 10 to 48.
TEST_F(LayoutTest, AWrappingLabelIsAsTallAsItsLinesAtTheGivenWidth) {
    RectTransform* column = TopLeftPanel("Column", 0, 1080, {60, 10});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    auto* fit = column->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // 10 units a glyph at size 20: "aaaa bbbb" needs 90 on one line, so it wraps at 60.
    Label* l = UIFactory::CreateLabel("Text", column->transform(), "aaaa bbbb", 20);
    Frame();
    EXPECT_FLOAT_EQ(l->rectTransform()->rect().width, 60);
    EXPECT_FLOAT_EQ(column->rect().height, 48);
    EXPECT_EQ(l->textInfo().lineCount, 2);
}

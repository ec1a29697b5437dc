/*
 * Checks the draw list a rendering backend reads: its back-to-front order, and the colour, clip
 * rectangle, corners, label and mesh its items carry. The helpers collect the list afresh at each
 * call, so a test can change a widget and ask again with no frame in between. The second test
 * follows a mesh graphic from its default rectangle to polygons and a subclass, and shows that a
 * rebuild waits for the graphic to be marked dirty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/MeshGraphic.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/UIDrawList.h"

using namespace platform;

namespace {
class DrawList : public UiFixture {
protected:
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const UIDrawItem& d : UIDrawList::Collect()) out.push_back(d.gameObject->name());
        return out;
    }
    // The items live in a static vector, so the returned pointer outlasts the call, but the next
    // Item() refills the vector and ends its use. Finish with one item before asking for another.
    const UIDrawItem* Item(const std::string& name) {
        static std::vector<UIDrawItem> items;
        items = UIDrawList::Collect();
        for (const UIDrawItem& d : items)
            if (d.gameObject->name() == name) return &d;
        return nullptr;
    }
};
}  // namespace

TEST_F(DrawList, BackToFrontWithWhatABackendNeeds) {
    Image* panel = Box("Panel", 100, 100, 200, 200);
    panel->gameObject()->AddComponent<RectMask2D>();
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* inside = Box("Inside", panel->transform(), 150, 150, 300, 50);
    inside->SetSprite("Atlas/Icons/coin.png");
    inside->SetColor({1, 0, 0, 0.8f});
    Image* popup = Box("Popup", 0, 0, 50, 50);
    auto* c = popup->gameObject()->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(10);
    // Created after Popup, so by hierarchy alone it would be drawn over it.
    Box("Last", 0, 0, 10, 10);
    Label* label = UIFactory::CreateLabel("Caption", panel->transform(), "ab", 10, {100, 20});
    // SetPosition places the pivot, so this puts the label's top-left corner at (120, 280). At
    // size 10 a glyph is 5 wide, so the second one starts at 120 + 5 = 125.
    label->rectTransform()->SetPivot({0, 1});
    label->transform()->SetPosition({120, 280, 0});

    // Hierarchy order, except the pop-up's canvas, which draws above everything.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Panel", "Inside", "Caption", "Last", "Popup"}));
    const UIDrawItem* in = Item("Inside");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->image->sprite(), "Atlas/Icons/coin.png");
    EXPECT_FLOAT_EQ(in->color.a, 0.4f);  // its own alpha times the group's
    ASSERT_TRUE(in->clipped);
    // Panel's rectangle ends at x = 300, while Inside runs on to 150 + 300 = 450.
    EXPECT_EQ(in->clipRect, Rect(100, 100, 200, 200));
    EXPECT_EQ(in->screenCorners[2], Vector2(450, 200));  // drawn past the mask, clipped when drawn

    const UIDrawItem* cap = Item("Caption");
    ASSERT_NE(cap, nullptr);
    const auto& chars = cap->label->textInfo().characterInfo;
    EXPECT_EQ(cap->LocalToScreen(chars[1].origin), Vector2(125, 271));  // second glyph on the baseline

    // A mask that hides its own graphic, and a fully transparent group, draw nothing.
    panel->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    EXPECT_EQ(Item("Panel"), nullptr);
    group->SetAlpha(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Last", "Popup"}));
}

namespace {
// A ring of quads, the way a radar chart's outline is drawn.
class Ring : public MeshGraphic {
public:
    // A plain field: writing it marks nothing dirty, so the mesh already built keeps its old
    // number of quads.
    int sides = 4;

protected:
    void OnPopulateMesh(VertexHelper& vh) const override {
        for (int i = 0; i < sides; ++i) {
            UIVertex q[4];
            for (int k = 0; k < 4; ++k) q[k].color = color();
            vh.AddUIVertexQuad(q);
        }
    }
};
}  // namespace

TEST_F(DrawList, MeshGraphicsBuildTheirMeshWhenSomethingChanged) {
    auto* go = UIFactory::CreateObject("Chart", canvas->transform())->gameObject();
    auto* fill = go->AddComponent<MeshGraphic>();
    EXPECT_EQ(fill->mesh().vertices().size(), 4u);  // no polygons yet: the plain rectangle
    fill->AddPolygon({{0, 50}, {50, 0}, {0, -25}, {-50, 0}},
                     {Color::red(), Color::green(), Color::blue(), Color::white()});
    const VertexHelper& m = fill->mesh();
    ASSERT_EQ(m.vertices().size(), 5u);  // a fan around the centroid
    EXPECT_EQ(m.indices().size(), 12u);
    // The centroid is vertex 0, at y = (50 + 0 - 25 + 0) / 4 = 6.25, so the polygon's second
    // point, the green one, is vertex 2.
    EXPECT_EQ(m.vertices()[2].color, Color::green());
    EXPECT_EQ(m.vertices()[0].position, Vector3(0, 6.25f, 0));
    EXPECT_NE(Item("Chart")->mesh, nullptr);

    auto* ring = UIFactory::CreateObject("Ring", canvas->transform())->gameObject()->AddComponent<Ring>();
    // A quad is two triangles, or six indices: 4 sides give 24 and 5 give 30.
    EXPECT_EQ(ring->mesh().indices().size(), 24u);
    ring->sides = 5;
    EXPECT_EQ(ring->mesh().indices().size(), 24u);  // unchanged until marked dirty
    ring->SetVerticesDirty();
    EXPECT_EQ(ring->mesh().indices().size(), 30u);
}

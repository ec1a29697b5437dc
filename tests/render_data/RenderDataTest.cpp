/*
 * Checks the data that renderers hand on for drawing, without drawing anything: materials, line
 * widths and colours, sprite and mesh bounds. Two themes run through the tests. A shared material
 * or mesh stays untouched when one user edits its own copy, and bounds are worked out from the
 * current points, sizes and transform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
using RenderData = testing_support::WorldFixture;
}  // namespace

TEST_F(RenderData, MaterialCopiesShareNothing) {
    Material base("Sprites/Tint", "tint");
    base.SetColor("_TintColor", Color::red());
    base.SetFloat("_Glow", 2);
    base.SetTexture(Material::MainTextureProperty, "Atlas/units.png");
    base.EnableKeyword("GLOW_ON");
    // From here each kind of change is made on the copy only: a colour, a float, a new vector and
    // a keyword. The original must show none of them.
    Material copy = base;
    copy.SetColor("_TintColor", Color::blue());
    copy.SetFloat("_Glow", 0);
    copy.SetVector("_Offset", {1, 2, 3, 4});
    copy.DisableKeyword("GLOW_ON");
    EXPECT_EQ(base.GetColor("_TintColor"), Color::red());
    EXPECT_EQ(base.GetFloat("_Glow"), 2);
    EXPECT_FALSE(base.HasProperty("_Offset"));
    EXPECT_TRUE(base.IsKeywordEnabled("GLOW_ON"));
    EXPECT_TRUE(copy.HasProperty("_Offset"));
    EXPECT_EQ(copy.mainTexture(), "Atlas/units.png");
    // Missing properties read as zero of their kind.
    EXPECT_EQ(base.GetColor("_Nope"), Color::clear());
    EXPECT_EQ(base.GetVector("_Nope"), Vector4{});
    EXPECT_EQ(base.GetTexture("_Nope"), "");
}

TEST_F(RenderData, RendererMaterialIsItsOwnCopyFromFirstUse) {
    auto shared = std::make_shared<Material>("Unlit", "hex");
    shared->SetColor(Color::white());
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    Material* own = a->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(a->material(), own);  // made once
    // The copy takes the shared material's place in this renderer, so both getters now return it,
    // while b still uses the original.
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetColor(Color::green());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::white());
    // Assigning a shared material again drops the renderer's own copy, and the green with it.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->hasOwnMaterial());
    EXPECT_EQ(a->sharedMaterial()->color(), Color::white());
}

struct WidthCase {
    float t, width;
};
TEST_F(RenderData, LineWidthCurveIsLinearBetweenKeysAndFlatBeyond) {
    auto* line = GameObject::Create("beam")->AddComponent<LineRenderer>();
    line->SetWidthCurve(AnimationCurve{{0, 1}, {0.5f, 3}, {1, 2}});
    line->SetWidthMultiplier(2);
    // The width is the curve's value times the multiplier. At 0.25 the curve is halfway from 1 to
    // 3, so 2 times 2 gives 4; at 0.75 it is 2.5, which gives 5. Positions before 0 and after 1
    // take the value of the nearest end key.
    for (auto [t, width] : {WidthCase{-1, 2}, WidthCase{0, 2}, WidthCase{0.25f, 4}, WidthCase{0.5f, 6},
                            WidthCase{0.75f, 5}, WidthCase{1, 4}, WidthCase{3, 4}})
        EXPECT_FLOAT_EQ(line->WidthAt(t), width) << "at " << t;
    EXPECT_FLOAT_EQ(line->startWidth(), 2);
    EXPECT_FLOAT_EQ(line->endWidth(), 4);
    // The old width at the start, 1 times 2, goes into the new curve and the multiplier returns to
    // 1. The middle key of 3 is gone, so halfway from 2 to 0 is 1.
    line->SetEndWidth(0);  // a straight taper from the current start
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 1);
    EXPECT_FLOAT_EQ(line->widthMultiplier(), 1);
}

TEST_F(RenderData, LineColoursAndBoundsInLocalOrWorldSpace) {
    auto* go = GameObject::Create("beam");
    auto* line = go->AddComponent<LineRenderer>();
    // Colour and alpha have separate keys: red turns to blue while alpha falls from 1 to 0, so
    // everything is at one half in the middle.
    line->SetColorGradient(Gradient({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 1}}));
    Color mid = line->ColorAt(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    line->SetStartColor(Color::green());
    EXPECT_EQ(line->startColor(), Color::green());
    // Changing the start leaves the end as the gradient had it, blue with zero alpha.
    EXPECT_EQ(line->endColor(), Color(0, 0, 1, 0));

    line->SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}});
    line->SetWidthMultiplier(0.5f);
    go->transform()->SetPosition({10, 0, 0});
    Bounds world = line->bounds();
    // The points are taken as world positions, so moving the object to x = 10 changes nothing.
    // Half the width of 0.5 is added on every side.
    ExpectNear(world.min(), {-0.25f, -0.25f, -0.25f});
    ExpectNear(world.max(), {4.25f, 2.25f, 0.25f});
    line->SetUseWorldSpace(false);
    // The same points now count from the object: 0 + 10 - 0.25 gives 9.75.
    ExpectNear(line->bounds().min(), {9.75f, -0.25f, -0.25f});
    line->SetPosition(7, {1, 1, 1});  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(RenderData, SpriteAndMeshBoundsFollowTheTransform) {
    auto* sprite = GameObject::Create("unit")->AddComponent<SpriteRenderer>();
    // 200 by 100 pixels at 100 per unit make 2 by 1 units. With the pivot in the lower left corner
    // they reach from (1, 1) to (3, 2).
    sprite->SetSprite(Sprite{"Atlas/unit.png", {200, 100}, 100, {0, 0}, "unit"});
    sprite->transform()->SetPosition({1, 1, 0});
    ExpectNear(sprite->bounds().min(), {1, 1, 0});
    ExpectNear(sprite->bounds().max(), {3, 2, 0});
    sprite->SetFlipX(true);  // turned over about the pivot at its left edge
    ExpectNear(sprite->bounds().min(), {-1, 1, 0});

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {-1, 2, 0}});
    // Index 9 is beyond the four vertices, and two indices make no whole triangle. Both calls are
    // refused and each logs one error.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 9}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));
    EXPECT_TRUE(mesh->SetTriangles({0, 2, 1}));
    EXPECT_EQ(Errors(), 2);
    mesh->RecalculateNormals();
    ExpectNear(mesh->normals()[0], {0, 1, 0});  // clockwise from above faces up
    // The fourth vertex belongs to no triangle but still widens the bounds.
    ExpectNear(mesh->bounds().min(), {-1, 0, 0});
    auto* go = GameObject::Create("tile");
    go->transform()->SetLocalScale({2, 2, 2});
    auto* filter = go->AddComponent<MeshFilter>();
    auto* renderer = go->AddComponent<MeshRenderer>();
    filter->SetSharedMesh(mesh);
    // The mesh reaches (1, 2, 1) and the scale doubles it.
    ExpectNear(renderer->bounds().max(), {2, 4, 2});
    // Asking for mesh() gives the filter a private copy, and the renderer's bounds follow that
    // copy.
    filter->mesh()->SetVertices({{0, 0, 0}});  // its own copy
    EXPECT_EQ(mesh->vertexCount(), 4);
    ExpectNear(renderer->bounds().max(), {0, 0, 0});
}

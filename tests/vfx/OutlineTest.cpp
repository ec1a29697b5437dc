/*
 * Tests which renderers an outline collects, and how a space quad's renderer gets its material
 * back from a template. The outline tests build small object trees and compare the names of the
 * live renderers in order. The quad test alters the renderer's material and expects
 * RefreshMaterial to restore the template's look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/vfx/Outline.h"
#include "platform/vfx/SpaceRenderingQuad.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
using OutlineTest = testing_support::WorldFixture;

// Reads the object behind each pointer, so the list must hold live renderers only.
std::vector<std::string> Names(const std::vector<Renderer*>& renderers) {
    std::vector<std::string> out;
    for (Renderer* r : renderers) out.push_back(r->gameObject()->name());
    return out;
}

std::shared_ptr<Material> SpaceLook() {
    auto look = std::make_shared<Material>("Space/Planet", "Planet");
    look->SetColor("_MainColor", Color(0.2f, 0.4f, 1));
    return look;
}

TEST_F(OutlineTest, RebuildTakesEveryMeshRendererButThoseOfSpaceQuads) {
    auto* unit = GameObject::Create("Ship");
    unit->AddComponent<MeshRenderer>();
    auto* hull = GameObject::Create("Hull", unit->transform());
    hull->AddComponent<MeshRenderer>();
    auto* hidden = GameObject::Create("FoldedWing", hull->transform());
    hidden->AddComponent<MeshRenderer>();
    // Being inactive does not keep an object out: FoldedWing is still expected in the list.
    hidden->SetActive(false);
    auto* planet = GameObject::Create("PlanetFace", unit->transform());
    planet->AddComponent<MeshRenderer>();
    // The planet has a mesh renderer like the others; the quad beside it is what excludes it.
    planet->AddComponent<SpaceRenderingQuad>()->material = SpaceLook();

    auto* outline = unit->AddComponent<Outline>();
    outline->RebuildRenderers();
    EXPECT_EQ(Names(outline->LiveRenderers()), (std::vector<std::string>{"Ship", "Hull", "FoldedWing"}));

    // A renderer that goes away drops out of the live list.
    DestroyImmediate(hidden);
    // There is no second RebuildRenderers call, so the list itself has to leave out the destroyed
    // renderer.
    EXPECT_EQ(Names(outline->LiveRenderers()), (std::vector<std::string>{"Ship", "Hull"}));
}

TEST_F(OutlineTest, ColourAndSwitchAreWhatTheCallerSet) {
    auto* outline = GameObject::Create("Ship")->AddComponent<Outline>();
    outline->outlineColor = Color(1, 0, 0, 1);
    outline->SetEnabled(false);
    EXPECT_FALSE(outline->enabled());
    EXPECT_EQ(outline->outlineColor, Color(1, 0, 0, 1));
}

TEST_F(OutlineTest, RefreshingASpaceQuadUndoesChangesToItsRenderersMaterial) {
    auto* go = GameObject::Create("PlanetFace");
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto look = SpaceLook();
    auto* quad = go->AddComponent<SpaceRenderingQuad>();
    quad->material = look;
    quad->RefreshMaterial();

    // One property is new and one overwrites a template value, so the refresh must both remove
    // additions and restore changes.
    renderer->material()->SetFloat("_Progress", 0.7f);
    renderer->material()->SetColor("_MainColor", Color(1, 1, 1));
    EXPECT_FALSE(look->HasProperty("_Progress")) << "the template is never changed through a renderer";

    quad->RefreshMaterial();
    EXPECT_FALSE(renderer->material()->HasProperty("_Progress"));
    EXPECT_EQ(renderer->material()->GetColor("_MainColor"), Color(0.2f, 0.4f, 1));
    EXPECT_EQ(renderer->material()->shaderName(), "Space/Planet");
}

}  // namespace

/*
 * Tests post effects on a camera by reading the list of blits that a frame leaves behind. The
 * fixture points the camera at a 1920 by 1080 target named FogMask; tests add effects to the
 * camera's object and step a frame to run them. TwoWayBlur is a sample effect that borrows
 * temporary textures and returns them. Steps shortens each blit to source>destination, with a star
 * for a pass through a material, so that a whole frame can be compared at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/vfx/Graphics.h"
#include "platform/vfx/MaskOverlay.h"
#include "platform/vfx/TemporaryRenderTextures.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// A two-way blur like the fog's: smaller copies, material passes both ways, then back out.
class TwoWayBlur : public PostEffect {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>("Blur");
    int downSample = 2;
    int iterations = 2;
    // Kept after Release so that tests can read names and sizes. This relies on released textures
    // staying alive for reuse.
    std::vector<RenderTexture*> taken;

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
        RenderTexture* a = TemporaryRenderTextures::GetDownSampled(source, downSample);
        RenderTexture* b = TemporaryRenderTextures::GetDownSampled(source, downSample);
        taken = {a, b};
        Graphics::Blit(&source, a);
        // Each round goes from a to b and back, so the result is in a for any number of rounds,
        // including none, and the copy out can read a.
        for (int i = 0; i < iterations; ++i) {
            material->SetVector("_offsets", Vector4(0, 1, 0, 0));
            Graphics::Blit(a, b, material.get());
            material->SetVector("_offsets", Vector4(1, 0, 0, 0));
            Graphics::Blit(b, a, material.get());
        }
        Graphics::Blit(a, &destination);
        TemporaryRenderTextures::Release(a);
        TemporaryRenderTextures::Release(b);
    }
};

class PostEffectTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* go = GameObject::Create("FogCamera");
        camera = go->AddComponent<Camera>();
        camera->SetTargetTexture(&target);
    }
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const auto& b : Graphics::Blits())
            out.push_back(b.sourceName + ">" + b.destinationName + (b.material ? "*" : ""));
        return out;
    }
    RenderTexture target{1920, 1080, 24, RenderTextureFormat::ARGBHalf, "FogMask"};
    Camera* camera = nullptr;
};

struct DownSampleCase {
    std::string name;
    int shift, width, height;
};
class DownSample : public PostEffectTest, public ::testing::WithParamInterface<DownSampleCase> {};

TEST_P(DownSample, ShiftsTheSourceSizeRightAndKeepsItsFormat) {
    const DownSampleCase& c = GetParam();
    RenderTexture* t = TemporaryRenderTextures::GetDownSampled(target, c.shift);
    EXPECT_EQ(t->width(), c.width);
    EXPECT_EQ(t->height(), c.height);
    // The source has a depth of 24, but the smaller copy gets none.
    EXPECT_EQ(t->depth(), 0);
    EXPECT_EQ(t->format(), RenderTextureFormat::ARGBHalf);
    TemporaryRenderTextures::Release(t);
}

// A shift of 2 gives 1920 >> 2 = 480 and 1080 >> 2 = 270. In C++ a shift by a negative count, or
// by as many bits as the type has, is undefined, so -1 and 40 need handling before any shift; the
// expected results are the full size and one pixel.
INSTANTIATE_TEST_SUITE_P(PostEffect, DownSample,
                         ::testing::Values(DownSampleCase{"None", 0, 1920, 1080},
                                           DownSampleCase{"Two", 2, 480, 270},
                                           DownSampleCase{"NegativeCountsAsNone", -1, 1920, 1080},
                                           DownSampleCase{"PastTheSizeKeepsOnePixel", 40, 1, 1}),
                         testing_support::ByName());

TEST_F(PostEffectTest, ABlurRunsItsPassesInOrderAndGivesItsTexturesBack) {
    auto* blur = camera->gameObject()->AddComponent<TwoWayBlur>();
    Frame();
    // Stops the test here if the effect never ran, since the next lines index into the list.
    ASSERT_EQ(blur->taken.size(), 2u);
    std::string a = blur->taken[0]->name(), b = blur->taken[1]->name();
    EXPECT_NE(a, b);
    EXPECT_EQ(blur->taken[0]->width(), 480);
    const auto& blits = Graphics::Blits();
    ASSERT_EQ(blits.size(), 6u);  // into a, two rounds of two, out
    std::string image = blits[0].sourceName;
    EXPECT_EQ(blits[0].source->width(), 1920) << "the camera's image is the target's size";
    EXPECT_EQ(Steps(), (std::vector<std::string>{image + ">" + a, a + ">" + b + "*", b + ">" + a + "*",
                                                 a + ">" + b + "*", b + ">" + a + "*", a + ">FogMask"}));
    // Both passes share one material, which ends the frame with (1, 0, 0, 0). Finding (0, 1, 0, 0)
    // here means that the list keeps the values each blit was made with.
    EXPECT_EQ(blits[1].material->GetVector("_offsets"), Vector4(0, 1, 0, 0));
    EXPECT_EQ(blits[2].material->GetVector("_offsets"), Vector4(1, 0, 0, 0));
    EXPECT_EQ(TemporaryRenderTextures::LiveCount(), 0);

    // Next frame reuses the same textures instead of making new ones.
    Frame();
    EXPECT_EQ(blur->taken[0]->name(), a);
    EXPECT_EQ(TemporaryRenderTextures::LiveCount(), 0);
}

TEST_F(PostEffectTest, TheOverlayLaysItsMaskThroughItsMaterialAfterTheEffectsBeforeIt) {
    // With no rounds the blur only copies in and out, so the overlay's pass is the only one with a
    // material.
    camera->gameObject()->AddComponent<TwoWayBlur>()->iterations = 0;
    auto* overlay = camera->gameObject()->AddComponent<MaskOverlay>();
    RenderTexture mask(256, 256, "FogOfWarMask");
    overlay->material = std::make_shared<Material>("FogMap");
    overlay->maskTexture = &mask;
    overlay->factor = 0.25f;
    Frame();

    EXPECT_EQ(overlay->material->GetFloat("_Factor"), 0.25f);
    const auto& last = Graphics::Blits().back();
    EXPECT_EQ(last.destinationName, "FogMask");
    ASSERT_TRUE(last.material);
    EXPECT_EQ(last.material->GetTexture("_MaskTex"), "FogOfWarMask");
    // The blur wrote a full-size buffer between the two effects, not the camera's target.
    const auto& intoOverlay = Graphics::Blits()[Graphics::Blits().size() - 2];
    // The blur's last destination is the overlay's source, which shows that the effects are
    // chained.
    EXPECT_EQ(intoOverlay.destination, last.source);
    EXPECT_NE(last.sourceName, "FogMask");
    EXPECT_EQ(TemporaryRenderTextures::LiveCount(), 0);

    // Switched off, the effect leaves the image alone.
    overlay->SetEnabled(false);
    Frame();
    // The blur is now the last effect, so its plain copy out goes straight to the target.
    EXPECT_EQ(Graphics::Blits().back().destinationName, "FogMask");
    EXPECT_FALSE(Graphics::Blits().back().material);
}

TEST_F(PostEffectTest, ACameraWithoutEffectsCopiesNothing) {
    Frame();
    EXPECT_TRUE(Graphics::Blits().empty());
    EXPECT_FALSE(CameraImage::Render(*camera));
}

}  // namespace

// Tweens of a material's colour and float properties by name, and what happens when the material goes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Material.h"
#include "platform/tween/Tween.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Provides one material with a red, opaque tint and an _AMP of 2, and a frame length of a quarter
// second.
class MaterialTweens : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.25f);
        material = std::make_shared<Material>("Ray", "RayMaterial");
        material->SetColor("_TintColor", Color(1, 0, 0, 1));
        material->SetFloat("_AMP", 2);
    }
    std::shared_ptr<Material> material;
};

// After two frames half the second has passed, so red and alpha have fallen from 1 to 0.5, blue
// has risen from 0 to 0.5, and _AMP has gone from 2 to 1.
TEST_F(MaterialTweens, ColourAndFloatPropertiesMoveByNameAndLeaveTheOthers) {
    bool done = false;
    Tween::MaterialColor(material, "_TintColor", Color(0, 0, 1, 0), 1).SetEase(Ease::Linear);
    Tween::MaterialFloat(material, "_AMP", 0, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Frames(2);
    EXPECT_NEAR(material->GetColor("_TintColor").r, 0.5f, 1e-4f);
    EXPECT_NEAR(material->GetColor("_TintColor").b, 0.5f, 1e-4f);
    EXPECT_NEAR(material->GetColor("_TintColor").a, 0.5f, 1e-4f);
    EXPECT_NEAR(material->GetFloat("_AMP"), 1, 1e-4f);
    EXPECT_FALSE(material->HasProperty("_Color")) << "only the named properties are written";
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(material->GetColor("_TintColor"), Color(0, 0, 1, 0));
    EXPECT_FLOAT_EQ(material->GetFloat("_AMP"), 0);
}

// The material has no _Radius yet. Starting from 0, a quarter of the way to 4 is 1, and the
// tween's first write creates the property.
TEST_F(MaterialTweens, AMissingPropertyStartsFromZero) {
    Tween::MaterialFloat(material, "_Radius", 4, 1).SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(material->GetFloat("_Radius"), 1, 1e-4f);
}

TEST_F(MaterialTweens, AreKilledByTheirMaterialAndStopOnceItIsGone) {
    Tween::MaterialFloat(material, "_AMP", 0, 1);
    // The raw material pointer is the key by which its tweens are found and killed. Kill returns
    // how many it ended.
    EXPECT_TRUE(Tween::IsTweening(material.get()));
    EXPECT_EQ(Tween::Kill(material.get()), 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);

    Tween::MaterialColor(material, "_TintColor", Color::white(), 1);
    // Gives up the fixture's reference. The tween must not hold another, and it has to drop out by
    // itself in the frames that follow.
    material.reset();
    Frames(2);
    EXPECT_EQ(Tween::ActiveCount(), 0) << "a tween never keeps its material alive";
}

// A null material is reported as one error, and the caller still gets a handle it can query, just
// an inactive one.
TEST_F(MaterialTweens, NoMaterialGivesNoTweenAndAnError) {
    TweenHandle handle = Tween::MaterialFloat(nullptr, "_AMP", 1, 1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(Errors(), 1);
}
}  // namespace

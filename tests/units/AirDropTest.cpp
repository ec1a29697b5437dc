// A craft sent over a cell: when its completion comes relative to its weapons, where it flies, how
// it is coloured for the side that sent it, and how it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/FOWAutoClear.h"
#include "battlefield/FOWObject.h"
#include "core/CommonValue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "support/HostRoot.h"
#include "units/AirDrop.h"
#include "units/UnitManagerFixture.h"

using platform::Vector3;

namespace units_test {
namespace {

// Sends a craft over cell (0, 0) and counts how often its completion callback comes while frames
// of a quarter second run. Send creates the craft and starts its move in one go, so whatever
// happens at the start can be checked before the first frame. The tests then step through the
// flight and look at the effects played, the manager's list of craft, and the craft's position and
// colours.
class AirDropFlight : public UnitManagerFixture {
protected:
    void SetUp() override {
        UnitManagerFixture::SetUp();
        // Body has one material and takes the side's colour, while Canopy has two and must keep
        // its own. The colour test takes the first renderer found among the children and expects
        // it to be tinted, so Body is added first.
        platform::PoolManager::Get().RegisterTemplate("TintedShell", [](platform::GameObject& go) {
            auto* body = platform::GameObject::Create("Body");
            body->transform()->SetParent(go.transform(), false);
            body->AddComponent<platform::MeshRenderer>();
            // A part drawn with two materials keeps their own colours.
            auto* canopy = platform::GameObject::Create("Canopy");
            canopy->transform()->SetParent(go.transform(), false);
            auto glass = std::make_shared<platform::Material>("Glass");
            glass->SetVector("_MainColor", {0.5f, 0.5f, 0.5f, 1});
            canopy->AddComponent<platform::MeshRenderer>()->SetSharedMaterials(
                {glass, std::make_shared<platform::Material>("Frame")});
        });
        root.Host = scene;
        AppRoot::Register(&root);
        // With a quarter second per frame, four frames make up one second; the frame counts in the
        // tests rest on this.
        SetDelta(0.25f);
    }

    void TearDown() override {
        // The registered root is a member of this fixture, so it is unregistered before the
        // fixture goes away.
        AppRoot::Register(nullptr);
        UnitManagerFixture::TearDown();
    }

    // Returns null without starting a move when no craft could be created; completions then stays
    // as it was. Passing false for isAutoRemove leaves the craft in place after its flight, so
    // that its final position can be read.
    AirDrop* Send(const std::string& id, Player* side, bool isAutoRemove = true) {
        AirDrop* craft = UnitManager::Instance().CreateAirDrop(id, Cell(0, 0), side, nullptr, nullptr, 1.0f);
        if (craft) craft->StartMove(Cell(0, 0), [this] { ++completions; }, isAutoRemove);
        return craft;
    }

    static int Played(const std::string& vfx) {
        int n = 0;
        // The comparison adds 1 for each match, so an effect played twice counts as two.
        for (const auto& e : VFXManager::Instance().PlayedOneShotVFXs) n += e.ID == vfx;
        return n;
    }

    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    int completions = 0;
    testing_support::HostRoot root;
};

TEST_F(AirDropFlight, WithoutWeaponsItCompletesAsTheFlightStartsAndEndsWhenItLands) {
    AirDrop* craft = Send("drop_empty", &human);
    ASSERT_NE(craft, nullptr);
    // No frame has run yet: with no weapon to wait for, the callback comes from within StartMove.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Played("vfx_drop_create"), 1);
    EXPECT_EQ(Played("vfx_drop_start"), 1);
    ASSERT_EQ(VFXManager::Instance().PlayingLoopVFXs.size(), 1u);
    EXPECT_EQ(VFXManager::Instance().PlayingLoopVFXs[0]->FollowTarget, craft->gameObject());
    EXPECT_EQ(UnitManager::Instance().AllAirDrops.size(), 1u);

    Frames(4);  // a flight of one second
    // Landing must not call back a second time.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Played("vfx_drop_death"), 1);
    EXPECT_TRUE(UnitManager::Instance().AllAirDrops.empty());
    EXPECT_TRUE(VFXManager::Instance().PlayingLoopVFXs.empty());
    EXPECT_EQ(Errors(), 0);
}

// The second weapon fires after the one-second flight has ended: the completion still waits for its
// attack, and for nothing else. Each weapon's effect holds its attack for one second.
TEST_F(AirDropFlight, TwoWeaponsCompleteOnlyAfterTheSecondWeaponsAttack) {
    auto& effects = EffectManager::Instance();
    Send("drop_two", &human);
    // With weapons on board the callback is held back, unlike in the flight without any.
    EXPECT_EQ(completions, 0);

    Frames(2);  // 0.5 s: the first weapon fires
    ASSERT_EQ(effects.Effects.size(), 1u);
    EXPECT_EQ(effects.Effects.front()->EffectID, "eff_hold");
    Frames(4);  // 1.5 s: the first attack lands as the second weapon fires
    EXPECT_EQ(completions, 0) << "one weapon of two has completed";
    EXPECT_TRUE(UnitManager::Instance().AllAirDrops.empty()) << "the flight has ended";
    Frames(2);  // 2.0 s: the first attack's record has gone, the second's holds
    ASSERT_EQ(effects.Effects.size(), 1u);
    // The second weapon fired at 1.5 s and its effect holds for one second, so 2.5 s is the edge:
    // the callback is still due here and has come one frame later, at 2.75 s.
    Frames(2);  // 2.5 s
    EXPECT_EQ(completions, 0) << "the second attack has not landed";
    Frames(1);
    EXPECT_EQ(completions, 1);
    // A further second passes so that a second callback, if there were one, would show up.
    Frames(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(AirDropFlight, ASymmetricFlightEndsAsFarEastOfTheCellAsItStartedWest) {
    Vector3 cell = Cell(0, 0)->Position();
    AirDrop* craft = Send("drop_mirror", &human, false);
    ASSERT_NE(craft, nullptr);
    // Read before any frame, this is the starting point: ten units west of the cell and three
    // above it.
    ExpectNear(craft->transform()->position(), cell + Vector3(-10, 3, 0));
    Frames(4);
    // After the one-second flight only the sign of the x offset has changed, from -10 to 10; the
    // height is still 3.
    ExpectNear(craft->transform()->position(), cell + Vector3(10, 3, 0));
}

TEST_F(AirDropFlight, TheCraftTakesTheColourOfTheSideThatSentIt) {
    struct Case {
        Player* side;
        float red, green;
    };
    // The human side is shown in green; the opponent and the neutral side are both shown in red.
    for (const Case& c : {Case{&human, 0, 1}, Case{&opponent, 1, 0}, Case{&neutral, 1, 0}}) {
        AirDrop* craft = Send("drop_tinted", c.side);
        ASSERT_NE(craft, nullptr);
        auto* renderer = craft->gameObject()->GetComponentInChildren<platform::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        platform::Vector4 color = renderer->material()->GetVector("_MainColor");
        EXPECT_FLOAT_EQ(color.x, c.red);
        EXPECT_FLOAT_EQ(color.y, c.green);
        auto* canopy = craft->transform()->Find("Canopy");
        ASSERT_NE(canopy, nullptr);
        // Glass is the first of the canopy's two materials and began at 0.5 in each colour
        // channel, so any tint would move these values.
        platform::Vector4 glass = canopy->gameObject()->GetComponent<platform::MeshRenderer>()->sharedMaterial()->GetVector(
            "_MainColor");
        EXPECT_FLOAT_EQ(glass.x, 0.5f) << "the two-material part keeps its colour";
        EXPECT_FLOAT_EQ(glass.y, 0.5f);
    }
}

TEST_F(AirDropFlight, OverAVisibleCellItIsDrawnAboveTheFog) {
    AirDrop* craft = Send("drop_empty", &human);
    ASSERT_NE(craft, nullptr);
    // Both settings are already in place when Send returns, before the craft has moved.
    EXPECT_EQ(craft->gameObject()->GetComponent<FOWObject>()->ForceSetLayer, CommonValue::Layer_AfterFOW);
    EXPECT_FALSE(craft->gameObject()->GetComponent<FOWAutoClear>()->IsActive);
}

}  // namespace
}  // namespace units_test

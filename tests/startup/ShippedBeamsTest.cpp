// Beams of the shipped rows in the demo stage, drawn offscreen: the laser volley's ray leaves from
// the human side's ship, and the arc corvette's ion arc strikes from the corvette and leaves a
// tether drawn from it to the ship it hit, while its hit sparks show the row's colour, texture and
// density, draw the camera in and slow the battle for a moment; the sweep is turned by the player's
// buttons, its sparks are thinned out and the stars behind the battle turn with the background; the
// sparks and the stars are checked in the window's pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "effects/Selector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/vfx/BezierRayMesh.h"
#include "platform/vfx/LightningBoltPath.h"
#include "presentation/CameraController.h"
#include "presentation/Lightning.h"
#include "presentation/LinkRayRenderer.h"
#include "presentation/MainScene.h"
#include "presentation/RayRenderer.h"
#include "startup/DemoStagePixels.h"
#include "support/UiDriver.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

namespace startup_test {
namespace {

using platform::Color32;
using platform::Vector3;

constexpr Color32 kRayColour{127, 224, 255, 255};   // main_ray_1's MainColor
constexpr Color32 kLinkColour{156, 255, 176, 255};  // main_link_1's MainColor

float Gap(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

class ShippedBeams : public DemoStagePixels {
protected:
    void SetUp() override {
        DemoStagePixels::SetUp();
        if (IsSkipped()) return;
        ship = ShipOf(human);
        enemy = ShipOf(opponent);
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(enemy, nullptr);
    }

    bool Play(Card* card, HexCell* cell) {
        bool done = false;
        human->SelectCard(card);
        human->PlayCard(card, cell, [&](bool) { done = true; }, nullptr);
        return RunUntil([&] { return done; }, 900);
    }

    // The first live particle system named for its texture whose start colour is near the colour.
    static platform::ParticleSystem* SparksIn(Color32 colour, int tolerance) {
        for (const auto& object : platform::Engine::Get().Objects())
            if (object->activeInHierarchy() && object->name() == "Texture")
                if (auto* ps = object->GetComponent<platform::ParticleSystem>();
                    ps && Distance(Color32::From(ps->startColor.color), colour) <= tolerance)
                    return ps;
        return nullptr;
    }

    template <class Beam>
    static Beam* Find() {
        for (platform::GameObject* go : UnitManager::Instance().AllLasers)
            if (Beam* beam = go ? go->GetComponent<Beam>() : nullptr) return beam;
        return nullptr;
    }

    // Of the system's live particles that show on screen, how many are drawn in their own colour.
    Share DrawnParticles(const platform::ParticleSystem& ps, int tolerance = 60) const {
        Share share;
        for (const platform::Particle& p : ps.particles()) {
            const Pixel at = At(ps.WorldPosition(p));
            if (!Visible(at)) continue;
            ++share.points;
            share.coloured += Distance(m_scene.At(at.x, at.y), Color32::From(p.color)) <= tolerance;
        }
        return share;
    }

    // The centres of the stars behind the battle, in the world as the field now lies.
    static std::vector<Vector3> StarCentres() {
        std::vector<Vector3> centres;
        platform::GameObject* root = MainScene::Instance()->BackgroundRoot.Get();
        platform::Transform* field = root ? root->transform()->Find("BattleStarField") : nullptr;
        auto* filter = field ? field->gameObject()->GetComponent<platform::MeshFilter>() : nullptr;
        if (!filter || !filter->sharedMesh()) return centres;
        const auto& corners = filter->sharedMesh()->vertices();
        const platform::Matrix4x4 toWorld = field->localToWorldMatrix();
        for (size_t i = 0; i + 3 < corners.size(); i += 4)
            centres.push_back(toWorld.MultiplyPoint((corners[i] + corners[i + 1] + corners[i + 2] + corners[i + 3]) * 0.25f));
        return centres;
    }
    // A star's warm white, not the black of space, the blue of the cells or the sparks.
    static bool StarLit(Color32 c) { return c.r >= 100 && c.r >= c.b + 15; }

    bool IsEnemy(const LinkRayRenderer::Target& end) const {
        auto* unit = std::get_if<Unit*>(&end);
        return unit && *unit == enemy;
    }

    Unit* ship = nullptr;
    Unit* enemy = nullptr;
    testing_support::UiDriver ui;
};

TEST_P(ShippedBeams, TheLaserVolleysRayLeavesFromTheHumanShipAndEndsOnTheEnemy) {
    Card* volley = Deal("main_card_laser_1");
    ASSERT_NE(volley, nullptr);
    const int before = enemy->Health->GetValue();
    bool done = false;
    human->SelectCard(volley);
    human->PlayCard(volley, enemy->Cell, [&](bool) { done = true; }, nullptr);
    RayRenderer* ray = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (ray = Find<RayRenderer>()) != nullptr; }, 600)) << "no ray was fired";
    const Vector3 start = ray->Ray->StartPoint()->position(), end = ray->Ray->EndPoint()->position();
    EXPECT_LT(Gap(start, ship->GetFirstWeapon()->GetWeaponPos()), 0.01f) << "the ray does not start at the ship's gun";
    EXPECT_LT(Gap(end, enemy->transform()->position()), 0.01f) << "the ray does not end at the enemy";
    // Lit, before it fades: its first stretch shows on screen from the ship outwards.
    Frames(15);
    Capture();
    const Pixel from = At(start), shipOnScreen = At(ship->transform()->position());
    EXPECT_LE(std::abs(from.x - shipOnScreen.x) + std::abs(from.y - shipOnScreen.y), 40)
        << "the ray starts at " << from.x << "," << from.y << ", the ship stands at " << shipOnScreen.x << ","
        << shipOnScreen.y;
    const Share near = ColouredAlong(start, end, 0.1f, 0.4f, kRayColour);
    ASSERT_GT(near.points, 5);
    EXPECT_GE(near.coloured * 3, near.points * 2) << near.coloured << " of " << near.points << " points by the ship";
    ASSERT_TRUE(RunUntil([&] { return done; }, 900));
    EXPECT_LT(enemy->Health->GetValue(), before) << "the volley did not hurt the enemy";
}

TEST_P(ShippedBeams, TheArcCorvettesArcStrikesFromItAndTethersTheShipItHits) {
    Card* card = Deal("main_card_arc_3");
    ASSERT_NE(card, nullptr);
    HexCell* spot = nullptr;
    for (HexCell* cell : CellManager::Instance().GetAllCellsSortingByNearerDistance(ship->Cell))
        if (cell->IsEmpty() && card->CheckCardCostAndCanPlayAtTargetCell(cell, false, nullptr, nullptr, false)) {
            spot = cell;
            break;
        }
    ASSERT_NE(spot, nullptr) << "the corvette has nowhere to deploy";
    ASSERT_TRUE(Play(card, spot));
    Unit* corvette = spot->GetUnit();
    ASSERT_NE(corvette, nullptr);
    ASSERT_EQ(corvette->ConfigLine->ID, "main_unit_arc_3");
    PlaceNextTo(enemy, corvette);
    // A tough enemy, so that the tether outlives the corvette's whole volley.
    enemy->Health->MaxValue(99);
    enemy->Health->SetValue(99);
    Frames(2);

    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vector3 view = camera->transform()->position();
    bool hit = false;
    BattleManager::Instance().ShortcutAttackUnit(corvette->Pointer, enemy->Pointer, [&] { hit = true; }, true);
    Lightning* arc = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (arc = Find<Lightning>()) != nullptr; }, 600)) << "no arc was fired";
    ASSERT_FALSE(arc->LightningBolt->LightningPath.empty());
    EXPECT_LT(Gap(arc->LightningBolt->LightningPath.front()->position(), corvette->GetFirstWeapon()->GetWeaponPos()),
              0.01f)
        << "the arc does not start at the corvette's gun";

    // The hit sparks as the row sets them: arc blue, the star picture, two and a half times the sparks.
    platform::ParticleSystem* sparks = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (sparks = SparksIn({200, 216, 255, 255}, 60)) != nullptr; }, 600))
        << "the arc's sparks never showed in their colour";
    ASSERT_EQ(sparks->bursts.size(), 1u);
    EXPECT_EQ(sparks->bursts[0].minCount, 15) << "the sparks are not two and a half times as many";
    Frames(2);
    Capture("_sparks");
    const Share drawn = DrawnParticles(*sparks);
    ASSERT_GT(drawn.points, 3) << "too few sparks on screen";
    EXPECT_GE(drawn.coloured * 3, drawn.points * 2) << drawn.coloured << " of " << drawn.points << " sparks drawn in their colour";
    auto* look = sparks->gameObject()->GetComponent<platform::ParticleSystemRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_NE(look->material()->mainTexture().find("spark_star"), std::string::npos)
        << "the sparks draw " << look->material()->mainTexture();
    EXPECT_LT(platform::Time::timeScale(), 1.0f) << "the hit does not slow the battle";
    float moved = 0;
    RunUntil([&] { return (moved = Gap(camera->transform()->position(), view)) > 0.5f; }, 60);
    EXPECT_GT(moved, 0.5f) << "the hit does not draw the camera in";

    ASSERT_TRUE(RunUntil([&] { return hit; }, 1200)) << "the corvette's attack never ended";
    EXPECT_TRUE(RunUntil([] { return platform::Time::timeScale() == 1.0f; }, 300)) << "the slow motion never ended";

    LinkRayRenderer* tether = nullptr;
    for (LinkRayRenderer* link : UnitManager::Instance().AllLinks)
        if (link && link->IsOK && link->Source == corvette && IsEnemy(link->GetAnother(corvette))) tether = link;
    ASSERT_NE(tether, nullptr) << "the arc left no tether to the ship it hit ";
    // Drawn from the corvette to the enemy, in the link's colour, over its middle.
    Frames(30);
    Capture();
    const Vector3 a = tether->Ray->StartPoint()->position(), b = tether->Ray->EndPoint()->position();
    EXPECT_LT(Gap(a, corvette->transform()->position()), 0.1f);
    EXPECT_LT(Gap(b, enemy->transform()->position()), 0.1f);
    const Share middle = ColouredAlong(a, b, 0.3f, 0.7f, kLinkColour);
    ASSERT_GT(middle.points, 3);
    EXPECT_GE(middle.coloured * 3, middle.points * 2) << middle.coloured << " of " << middle.points
                                                      << " points of the tether in its colour";
}

TEST_P(ShippedBeams, TheSweepTurnsByItsButtonsThinsItsAmberSparksAndTurnsTheBackground) {
    Card* sweep = Deal("main_card_sweep_1");
    ASSERT_NE(sweep, nullptr);
    platform::GameObject* background = MainScene::Instance()->BackgroundRoot.Get();
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(sweep->CheckCardCostAndCanPlayAtTargetCell(enemy->Cell, false, nullptr, nullptr, false));
    // Mid-field, where the turning buttons around it stay clear of the hand.
    PlaceNextTo(enemy, ship);
    Frames(2);
    const int health = enemy->Health->GetValue();
    // Played by clicks: the card at rest in the hand, then the enemy; the player turns the strike a
    // step and confirms it.
    ASSERT_TRUE(RunUntil([&] {
        return testing_support::UiDriver::IsVisible(sweep->gameObject()) &&
               sweep->BG->transform()->localPosition().Magnitude() <= 0.01f;
    }, 600));
    // The stars behind the battle before the strike turns them.
    Capture("_before");
    const std::vector<Vector3> before = StarCentres();
    std::vector<size_t> lit;
    for (size_t i = 0; i < before.size(); ++i)
        if (const Pixel p = At(before[i]); Visible(p) && StarLit(m_scene.At(p.x, p.y))) lit.push_back(i);
    ASSERT_GT(lit.size(), 30u) << "few stars show behind the battle";
    ASSERT_TRUE(ui.Click(sweep->gameObject()));
    ASSERT_EQ(human->SelectedCardInHand, std::vector<Card*>{sweep});
    ASSERT_TRUE(enemy->Cell->IsCanPlayCardAtThisCell()) << "the sweep does not mark the enemy's cell";
    ASSERT_TRUE(ui.ClickObject(enemy->gameObject()));
    ASSERT_TRUE(ui.WaitVisible("RotateAxisArea/Node/BtnRotateAxisOK"));
    const int axis = Selector::GetPlayerAxis(human);
    ASSERT_TRUE(ui.Click("RotateAxisArea/Node/BtnRotateAxisCounterClockwise"));
    EXPECT_NE(Selector::GetPlayerAxis(human), axis) << "the strike did not turn";
    ASSERT_TRUE(ui.Click("RotateAxisArea/Node/BtnRotateAxisOK"));
    platform::ParticleSystem* sparks = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (sparks = SparksIn({255, 176, 64, 255}, 10)) != nullptr; }, 600))
        << "the sweep's amber sparks never showed";
    ASSERT_EQ(sparks->bursts.size(), 1u);
    EXPECT_EQ(sparks->bursts[0].minCount, 3) << "the sparks are not thinned to half";
    Frames(2);
    Capture("_sparks");
    const Share drawn = DrawnParticles(*sparks);
    ASSERT_GT(drawn.points, 0) << "no spark on screen";
    EXPECT_GE(drawn.coloured * 3, drawn.points * 2) << drawn.coloured << " of " << drawn.points << " sparks drawn in amber";
    ASSERT_TRUE(RunUntil([&] { return enemy->IsDead() || enemy->Health->GetValue() < health; }, 900))
        << "the sweep never hit the enemy";
    Frames(90);
    EXPECT_NEAR(background->transform()->eulerAngles().y, 40, 0.5f) << "the star field did not turn";
    // On screen the stars have moved with it: each shows where the turn took it, not where it was.
    Capture("_after");
    const std::vector<Vector3> after = StarCentres();
    ASSERT_EQ(after.size(), before.size());
    int shown = 0, followed = 0, stayed = 0;
    for (size_t i : lit) {
        const Pixel was = At(before[i]), now = At(after[i]);
        if (!Visible(was) || !Visible(now)) continue;
        ++shown;
        followed += StarLit(m_scene.At(now.x, now.y));
        stayed += StarLit(m_scene.At(was.x, was.y));
    }
    ASSERT_GT(shown, 20) << "too few of the stars stay on screen through the turn";
    EXPECT_GE(followed * 3, shown * 2) << followed << " of " << shown << " stars show where the turn took them";
    EXPECT_LE(stayed * 3, shown) << stayed << " of " << shown << " stars still show where they were";
}

INSTANTIATE_TEST_SUITE_P(DemoStage, ShippedBeams,
                         ::testing::Values(testing_support::WindowSize{1920, 1080},
                                           testing_support::WindowSize{1024, 768}),
                         SizeName);

}  // namespace
}  // namespace startup_test

// The lines a hovered cell draws for the selected unit: markers along a walk, a beam for a teleport,
// a solid or dashed attack line with its target marker, and what clears them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battlefield/BattlefieldFixture.h"
#include "platform/engine/LineRenderer.h"
#include "units/Weapon.h"

namespace {

using platform::Vector3;

// Checks the pieces BattleManager puts under the move line layer by reading them back after each
// ShowMoveLine or ShowAttackLine call. SetUp builds the field, then one unit on Cell(0, 0), then
// its weapon, because each of these needs the one before. The tests find pieces by template name
// through Pieces and look inside them with Points and ShownMarkerEffects. Target cells lie along x
// from the unit, so the x coordinate is the distance in cells. The layer and
// LastAttackLineTargetCell live in singletons, and a remembered target decides whether a later
// call draws at all.
class MoveAttackLines : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("lines");
        BattleManager::RegisterLineTemplates();
        BuildField(3);
        SetDelta(0.1f);
        ship = AddUnit("ship", &human, Cell(0, 0), {.PassCost = 0});
        // The solid line test takes this transform position as the start of the line, so the unit
        // is put exactly on its cell.
        ship->transform()->SetPosition(Cell(0, 0)->Position());
        // Full efficiency up to two cells away, half at three.
        ship->WeaponList.push_back(Weapon::Get("w_gun", ship, Cell(0, 0), Cell(0, 0)->Position(), &human, nullptr, 1,
                                               EWeaponBindType::BindToOwner, false));
    }

    // The pieces now under the line layer with that template name.
    static std::vector<platform::Transform*> Pieces(const std::string& name) {
        // Keeps the order of the layer's children, which the walk test relies on when it reads the
        // first node as the start cell and the last as the goal.
        std::vector<platform::Transform*> found;
        for (platform::Transform* child : MainScene::Instance()->MoveLineLayer->transform()->children())
            if (child->gameObject()->activeSelf() && child->gameObject()->name() == name) found.push_back(child);
        return found;
    }

    // Expects a piece that carries a LineRenderer, such as one named MoveLineRenderer or
    // AttackLineRenderer, because the component is used without a null check.
    static std::vector<Vector3> Points(platform::Transform* line) {
        return line->gameObject()->GetComponent<platform::LineRenderer>()->positions();
    }

    // The names of the target marker's shown effects.
    static std::vector<std::string> ShownMarkerEffects() {
        // Gathers names over every target marker on the layer, so a second marker left behind
        // would lengthen the list and fail the comparison.
        std::vector<std::string> shown;
        for (platform::Transform* node : Pieces("AttackLineNode"))
            for (platform::Transform* child : node->children())
                if (child->gameObject()->activeSelf()) shown.push_back(child->gameObject()->name());
        return shown;
    }

    Unit* ship = nullptr;
};

// Compares with a tolerance because the expected points go through normalising and scaling, where
// float rounding rules out exact equality.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A path of n cells needs n markers and n - 1 segments: from x 0 to x 2 that is three nodes and
// two segments.
TEST_F(MoveAttackLines, AWalkHasAMarkerOnEveryPathCellAndSegmentsFromRimToRim) {
    BattleManager::Instance().ShowMoveLine(ship, Cell(0, 0), Cell(2, 0));
    auto nodes = Pieces("MoveLineNode");
    auto segments = Pieces("MoveLineRenderer");
    // These checks are fatal because the lines below index into both lists.
    ASSERT_EQ(nodes.size(), 3u);
    ASSERT_EQ(segments.size(), 2u);
    ExpectNear(nodes[0]->position(), Cell(0, 0)->Position());
    ExpectNear(nodes[2]->position(), Cell(2, 0)->Position());

    const Vector3 from = Cell(0, 0)->Position(), to = Cell(1, 0)->Position();
    // Both ends of a segment are pulled in by 0.15 along this direction, so it joins the edges of
    // two markers and not their centres.
    const Vector3 step = (to - from).Normalized();
    auto points = Points(segments[0]);
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[0], from + step * 0.15f);
    ExpectNear(points[1], to - step * 0.15f);
    auto* line = segments[0]->gameObject()->GetComponent<platform::LineRenderer>();
    EXPECT_FLOAT_EQ(line->startWidth(), 0.08f);

    // The last marker grows in to its full size.
    EXPECT_LT(nodes[2]->localScale().x, 1.0f);
    // Ten frames with the delta of 0.1 from SetUp make 1.0 of frame time, by which the growth must
    // be over.
    Frames(10);
    EXPECT_FLOAT_EQ(nodes[2]->localScale().x, 1.0f);
}

TEST_F(MoveAttackLines, ATeleportGetsOneVerticalBeamWhateverTheDistance) {
    ship->MoveType = EUnitMoveType::Teleport;
    BattleManager::Instance().ShowMoveLine(ship, Cell(0, 0), Cell(3, 0));
    // A walk over the same three steps would leave four nodes and three segments.
    ASSERT_EQ(Pieces("MoveLineNode").size(), 1u);
    auto beams = Pieces("MoveLineRenderer");
    ASSERT_EQ(beams.size(), 1u);
    auto points = Points(beams[0]);
    ASSERT_EQ(points.size(), 2u);
    // The upper point comes first, 15 above the target cell, and the start cell plays no part in
    // the beam.
    ExpectNear(points[0], Cell(3, 0)->Position() + Vector3{0, 15, 0});
    ExpectNear(points[1], Cell(3, 0)->Position());
}

TEST_F(MoveAttackLines, NoLineToTheUnitsOwnCell) {
    BattleManager::Instance().ShowMoveLine(ship, Cell(0, 0), Cell(0, 0));
    BattleManager::Instance().ShowAttackLine(ship, Cell(0, 0));
    // Counts children of any name, so neither of the two calls may have left a piece.
    EXPECT_EQ(MainScene::Instance()->MoveLineLayer->transform()->childCount(), 0);
    EXPECT_EQ(BattleManager::Instance().LastAttackLineTargetCell, nullptr);
}

// Dashes is the number of AttackLineRenderer pieces, so a solid line counts as 1. TargetX equals
// the distance, as the ship stands at x 0.
struct AttackLineCase {
    std::string Name;
    int TargetX;
    size_t Dashes;
    std::vector<std::string> MarkerEffects;
    float MarkerScale;
};

// The fixture already derives from the gtest Test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AttackLine : public MoveAttackLines, public ::testing::WithParamInterface<AttackLineCase> {};

TEST_P(AttackLine, IsSolidOnlyAtFullEfficiency) {
    const AttackLineCase& c = GetParam();
    BattleManager::Instance().ShowAttackLine(ship, Cell(c.TargetX, 0));
    // Line pieces and marker effects are read before a frame has run, so they must be complete
    // when ShowAttackLine returns. The marker's scale is read after 20 frames.
    EXPECT_EQ(Pieces("AttackLineRenderer").size(), c.Dashes);
    EXPECT_EQ(ShownMarkerEffects(), c.MarkerEffects);
    Frames(20);
    ASSERT_EQ(Pieces("AttackLineNode").size(), 1u);
    EXPECT_FLOAT_EQ(Pieces("AttackLineNode")[0]->localScale().x, c.MarkerScale);
}

// Distance 2 is still at full efficiency and gives one piece with the large marker; distance 3
// falls to half and gives eight pieces with the small one.
INSTANTIATE_TEST_SUITE_P(
    Lines, AttackLine,
    ::testing::Values(AttackLineCase{"ExactlyFull", 2, 1, {"FullRing", "FullGlow"}, 2.0f},
                      AttackLineCase{"Half", 3, 8, {"HalfRing", "HalfGlow"}, 1.0f}),
    [](const auto& info) { return info.param.Name; });

TEST_F(MoveAttackLines, TheSolidLineStopsShortOfTheTarget) {
    BattleManager::Instance().ShowAttackLine(ship, Cell(2, 0));
    auto lines = Pieces("AttackLineRenderer");
    ASSERT_EQ(lines.size(), 1u);
    const Vector3 from = ship->transform()->position(), to = Cell(2, 0)->Position();
    auto points = Points(lines[0]);
    ExpectNear(points[0], from);
    // Only the far end is shortened, by 0.6 along the line; the near end sits on the unit itself.
    ExpectNear(points[1], to - (to - from).Normalized() * 0.6f);
}

TEST_F(MoveAttackLines, HoveringTheSameTargetAgainDoesNotRedrawUntilTheLineIsHidden) {
    auto& battle = BattleManager::Instance();
    battle.ShowAttackLine(ship, Cell(2, 0));
    EXPECT_EQ(battle.LastAttackLineTargetCell, Cell(2, 0));
    // The move line takes the attack line's pieces off the layer but leaves the remembered target.
    // The next call for Cell(2, 0) therefore counts as a repeat and draws nothing, and the two
    // walk markers stay.
    battle.ShowMoveLine(ship, Cell(0, 0), Cell(1, 0));
    battle.ShowAttackLine(ship, Cell(2, 0));
    EXPECT_TRUE(Pieces("AttackLineRenderer").empty());
    EXPECT_EQ(Pieces("MoveLineNode").size(), 2u);

    // Hiding empties the whole layer, walk markers included, and forgets the target, so the same
    // cell draws again.
    battle.HideAttackLine();
    EXPECT_EQ(battle.LastAttackLineTargetCell, nullptr);
    EXPECT_EQ(MainScene::Instance()->MoveLineLayer->transform()->childCount(), 0);
    battle.ShowAttackLine(ship, Cell(2, 0));
    EXPECT_EQ(Pieces("AttackLineRenderer").size(), 1u);
}

}  // namespace

// What flies over the battlefield and what follows units: beams by kind, projectiles, links and
// their destruction, the five bars and the damage numbers.
#include <typeindex>

#include "battle/StageManager.h"
#include "core/CommonValue.h"
#include "core/GameHooks.h"
#include "platform/vfx/CameraShake.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Label.h"
#include "presentation/Lightning.h"
#include "presentation/RayRenderer.h"
#include "presentation/VFXManager.h"
#include "units/BaseUnitBar.h"
#include "units/CommandPointBar.h"
#include "units/DamageNumberBar.h"
#include "units/HealthBar.h"
#include "units/Laser.h"
#include "units/Projectile.h"
#include "units/Railgun.h"
#include "units/Unit.h"
#include "units/UnitManagerFixture.h"

namespace units_test {
namespace {

// Names of the objects returned to their pools, in order, while a test listens.
std::vector<std::string>* g_despawned = nullptr;
// The hook stays installed for the life of the process, so the global pointer decides whether a
// despawn is noted. Names are copied as strings, so the recorded order stays readable after the
// objects have gone back to their pools.
void NoteDespawn(platform::Transform* tran) {
    if (g_despawned && tran) g_despawned->push_back(tran->gameObject()->name());
}

// Gives each link test three ships on neighbouring cells and records despawns by name. Tests name
// their links after their ends, such as "ab" or "a-cell", so the expected destruction order can be
// written as a list of names.
class UnitManagerLinks : public UnitManagerFixture {
protected:
    void SetUp() override {
        UnitManagerFixture::SetUp();
        // A function-local static is initialised once per process, while SetUp runs before each
        // test. Without it the hook would be added again for every test and a single despawn could
        // be noted several times.
        static const bool hooked = [] {
            GameHooks::AddDespawnHook(&NoteDespawn);
            return true;
        }();
        (void)hooked;
        // Points the global at this fixture's own list, so every test starts with an empty record.
        g_despawned = &despawned;
        a = Create("unit_ship", Cell(0, 0), &human);
        b = Create("unit_ship", Cell(1, 0), &opponent);
        c = Create("unit_ship", Cell(0, 1), &opponent);
    }
    void TearDown() override {
        // Listening stops before the base teardown, so objects it returns to their pools are not
        // recorded, and the global never outlives the list it points to.
        g_despawned = nullptr;
        UnitManagerFixture::TearDown();
    }

    // The source unit is passed twice and the human side is used for every link, even one that
    // starts at an opponent's ship. The name is set after creation, and a refused link comes back
    // as null without being named.
    LinkRayRenderer* Link(const std::string& name, const std::string& id, Unit* source, LinkRayRenderer::Target target) {
        LinkRayRenderer* link = UnitManager::Instance().CreateLink(id, source, &human, source, target, nullptr);
        if (link) link->gameObject()->SetName(name);
        return link;
    }

    std::vector<std::string> despawned;
    // a belongs to the human side, b and c to the opponent. Their cells are all different because
    // an impassable ship cannot be placed on another one.
    Unit *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(UnitManagerLinks, LinkIsMadeOnlyToAnotherUnitACellOrAPoint) {
    struct Case {
        const char* Name;
        LinkRayRenderer::Target Target;
        bool IsMade;
    };
    // The first three targets must be refused and the last three accepted. The null unit needs its
    // cast to select the Unit alternative of the variant, which makes it a different case from the
    // empty monostate target.
    const Case cases[] = {{"nothing", std::monostate{}, false},
                          {"itself", a, false},
                          {"no unit", static_cast<Unit*>(nullptr), false},
                          {"another unit", b, true},
                          {"a cell", Cell(-1, 0), true},
                          {"a point", platform::Vector3(1, 0, 2), true}};
    for (const Case& k : cases) {
        int calls = 0;
        LinkRayRenderer* link =
            UnitManager::Instance().CreateLink("link_tether", a, &human, a, k.Target, [&] { ++calls; });
        EXPECT_EQ(link != nullptr, k.IsMade) << k.Name;
        // The callback is due exactly once whether or not a link was made, so a caller that waits
        // for it also continues after a refusal.
        EXPECT_EQ(calls, 1) << k.Name;
        if (link) {
            EXPECT_TRUE(link->IsOK) << k.Name;
            EXPECT_EQ(link->Source, a) << k.Name;
            EXPECT_EQ(link->transform()->parent(), scene->ProjectileLayer.Get()->transform()) << k.Name;
        }
    }
    // Six attempts leave three links. Links with the same row and the same source add up instead
    // of replacing each other, and the refused attempts leave nothing in the list.
    EXPECT_EQ(UnitManager::Instance().AllLinks.size(), 3u);
}

TEST_F(UnitManagerLinks, DestroyingAUnitsLinksGoesFromTheLastToTheFirst) {
    Link("ab", "link_tether", a, b);
    Link("ca", "link_beam", c, a);
    Link("bc", "link_tether", b, c);
    Link("a-cell", "link_beam", a, Cell(-1, 0));
    int calls = 0;
    // The "-" stands for any row here, as both tether and beam links go. Creation order is ab, ca,
    // bc, a-cell; going backwards, a-cell goes, bc is passed over, then ca and ab go. Unit a
    // counts as linked at either end, since it is the target of ca.
    UnitManager::Instance().DestroyAllLinksLinkedWithUnit("-", a, [&] { ++calls; });
    EXPECT_EQ(despawned, (std::vector<std::string>{"a-cell", "ca", "ab"}));
    // Three links are destroyed but the callback runs once, for the whole request and not per
    // link.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(UnitManager::Instance().AllLinks.size(), 1u);
    EXPECT_EQ(UnitManager::Instance().AllLinks[0]->gameObject()->name(), "bc");
}

TEST_F(UnitManagerLinks, DestroyingByRowOrByCellTakesOnlyThoseLinks) {
    Link("ab", "link_tether", a, b);
    Link("ca", "link_beam", c, a);
    Link("a-cell", "link_beam", a, Cell(-1, 0));
    Link("b-cell", "link_tether", b, Cell(-1, 0));
    // Unit a has three links, but ca and a-cell are beams, so the row filter leaves only ab to
    // destroy.
    UnitManager::Instance().DestroyAllLinksLinkedWithUnit("link_tether", a, nullptr);
    EXPECT_EQ(despawned, (std::vector<std::string>{"ab"}));
    // Both links that end on the cell go, although they differ in row and source. The later b-cell
    // goes before a-cell, and ca stays because neither of its ends is a cell.
    UnitManager::Instance().DestroyAllLinksLinkedWithCell("", Cell(-1, 0), nullptr);
    EXPECT_EQ(despawned, (std::vector<std::string>{"ab", "b-cell", "a-cell"}));
    int calls = 0;
    // No link to the cell is left by now, and the callback must still run once.
    UnitManager::Instance().DestroyAllLinksLinkedWithCell("-", Cell(-1, 0), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(UnitManagerLinks, UnitSeesTheOtherEndsOfItsLinks) {
    Link("ab", "link_tether", a, b);
    Link("ca", "link_beam", c, a);
    Link("a-cell", "link_beam", a, Cell(-1, 0));
    Link("bc", "link_tether", b, c);
    // The other end is reported whichever way the link runs: b is the target of ab, c is the
    // source of ca. The result follows creation order, and bc adds nothing because it does not
    // touch a.
    EXPECT_EQ(a->GetAllLinkedUnits("-"), (std::vector<Unit*>{b, c}));
    EXPECT_EQ(a->GetAllLinkedUnits("link_beam"), (std::vector<Unit*>{c}));
    EXPECT_EQ(a->GetAllLinkedCells(""), (std::vector<HexCell*>{Cell(-1, 0)}));
    // Unit b has two links, but both end at units, so its list of cells is empty.
    EXPECT_TRUE(b->GetAllLinkedCells("-").empty());
    a->DestroyAllLinks(nullptr);
    EXPECT_TRUE(a->GetAllLinkedUnits("-").empty());
    // Destroying the links of a takes ab away from b as well, while bc survives because a is at
    // neither end.
    EXPECT_EQ(b->GetAllLinkedUnits("-"), (std::vector<Unit*>{c}));
}

TEST_F(UnitManagerLinks, RemovedUnitBreaksItsLinksAtOnce) {
    Link("ab", "link_tether", a, b);
    Link("bc", "link_tether", b, c);
    b->Remove(false, nullptr, nullptr);
    EXPECT_TRUE(UnitManager::Instance().AllLinks.empty());
    // Guards the iterator arithmetic below, which needs two entries. More are allowed, since other
    // objects may be returned to their pools during the removal.
    ASSERT_GE(despawned.size(), 2u);
    // Comparing only the first two names shows that the links go before anything else is
    // despawned, again the last made first.
    EXPECT_EQ(std::vector<std::string>(despawned.begin(), despawned.begin() + 2), (std::vector<std::string>{"bc", "ab"}));
}

// The beam component on the object, as its kind and the laser row it was set up with.
std::pair<std::type_index, std::string> BeamOf(platform::GameObject* go) {
    // The first component found decides the kind. The row ID is returned with it, so a test can
    // tell a wrong component from a right one set up with the wrong row.
    if (auto* laser = go->GetComponent<Laser>()) return {typeid(Laser), laser->ConfigLine->ID};
    if (auto* railgun = go->GetComponent<Railgun>()) return {typeid(Railgun), railgun->ConfigLine->ID};
    if (auto* ray = go->GetComponent<RayRenderer>()) return {typeid(RayRenderer), ray->ConfigLine->ID};
    if (auto* bolt = go->GetComponent<Lightning>()) return {typeid(Lightning), bolt->ConfigLine->ID};
    // The void type equals none of the expected kinds, so an object without a beam fails the
    // comparison instead of being dereferenced.
    return {typeid(void), ""};
}

TEST_F(UnitManagerFixture, BeamKindFollowsTheLaserRow) {
    struct Case {
        const char* ID;
        std::type_index Kind;
    };
    const Case cases[] = {{"laser_ray", typeid(RayRenderer)},
                          {"laser_bolt", typeid(Lightning)},
                          {"laser_rail", typeid(Railgun)},
                          {"laser_plain", typeid(Laser)}};
    auto& units = UnitManager::Instance();
    for (const Case& k : cases) {
        int calls = 0;
        platform::GameObject* go = units.CreateLaser(k.ID, nullptr, {0, 0, 0}, {1, 0, 1}, Cell(1, 0), [&] { ++calls; });
        // This has to be an assertion that stops the test, because BeamOf dereferences the object.
        ASSERT_NE(go, nullptr) << k.ID;
        auto [kind, id] = BeamOf(go);
        EXPECT_EQ(kind, k.Kind) << k.ID;
        EXPECT_EQ(id, k.ID);
        // A fresh lightning object warms its bolts up for a frame before it runs.
        EXPECT_EQ(calls, k.Kind == typeid(Lightning) ? 0 : 1) << k.ID;
        EXPECT_EQ(go->layer(), CommonValue::Layer_Default) << k.ID;
    }
    // Four beams were created, and the ray, the bolt and the plain laser are still listed.
    EXPECT_EQ(units.AllLasers.size(), 3u) << "a railgun row of no duration is over at once";
    units.ClearAll();
    EXPECT_TRUE(units.AllLasers.empty());
}

TEST_F(UnitManagerFixture, ProjectileArrivesOnceAndLeavesItsList) {
    auto& units = UnitManager::Instance();
    // This projectile is created without a move, so it never arrives and stays listed as the
    // control for the moving one.
    Projectile* kept = units.CreateProjectile("proj_shell", nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->ConfigLine->ID, "proj_shell");
    int calls = 0;
    units.CreateProjectileAndMove("proj_shell", nullptr, {}, {1, 0, 0}, Cell(1, 0), [&] { ++calls; });
    // The move has already finished when the call returns, with no frame run in between.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(units.AllProjectiles, (std::vector<Projectile*>{kept}));
    units.ClearAll();
    EXPECT_TRUE(units.AllProjectiles.empty());
}

TEST_F(UnitManagerFixture, UnitKeepsOneOfEachBarUnderItsPanel) {
    // The panels are created before any bar is requested, because the bars are expected to hang
    // under them.
    auto* panel = platform::UIView::Create("Panel", "PanelHealthBar", nullptr, true);
    platform::UIView::Create("Panel", "PanelBuff", nullptr, true);
    Unit* ship = Create("unit_ship", Cell(0, 0), &human);
    auto& units = UnitManager::Instance();
    BaseUnitBar* health = units.CreateHealthBarToUnit(ship);
    ASSERT_NE(health, nullptr);
    EXPECT_NE(dynamic_cast<HealthBar*>(health), nullptr);
    EXPECT_EQ(health->Owner, ship);
    EXPECT_EQ(health->transform()->parent(), panel->transform());
    // A second request returns the bar the unit already has, so asking again is harmless and adds
    // no duplicate.
    EXPECT_EQ(units.CreateHealthBarToUnit(ship), health);
    EXPECT_EQ(ship->UIHealthBar, health);
    EXPECT_NE(units.CreateCommandPointBarToUnit(ship), nullptr);
    EXPECT_NE(units.CreateBuffBarToUnit(ship), nullptr);
    EXPECT_NE(units.CreatePopBuffAttachTextBarToUnit(ship), nullptr);
    EXPECT_NE(units.CreatePropertyBarToUnit(ship), nullptr);
    EXPECT_EQ(ship->UIBuffBar->transform()->parent(), ship->UIPropertyBar->transform()->parent());
    units.RemoveHealthBarFromUnit(ship);
    EXPECT_EQ(ship->UIHealthBar, nullptr);
    // The health bar was taken off separately above; removing the unit must clear its other four
    // bar fields. The ship is still read afterwards, so removal leaves the object readable.
    units.RemoveUnit(ship, true, nullptr);
    EXPECT_EQ(ship->UICommandPointBar, nullptr);
    EXPECT_EQ(ship->UIBuffBar, nullptr);
    EXPECT_EQ(ship->UIBuffAttachTextBar, nullptr);
    EXPECT_EQ(ship->UIPropertyBar, nullptr);
}

TEST_F(UnitManagerFixture, CriticalDamageNumberShakesTheCameraFirst) {
    auto& units = UnitManager::Instance();
    DamageNumberBar* plain = units.CreateDamageNumberBarAndStartMove("12", {}, {1, 0, 1}, {0, 1, 0}, false, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Number->text(), "12");
    EXPECT_EQ(plain->WorldPos, platform::Vector3(1, 0, 1));
    auto* shakeGo = platform::GameObject::Create("BattleCamera");
    scene->BattleCameraShake = shakeGo->AddComponent<platform::CameraShake>();
    // The player's shake option is on, and the hit lands in a battle.
    VFXManager::Instance().IsOpenCameraShake = true;
    StageManager::Instance().IsInStage = true;
    // Checked just before the critical hit, so the shake seen afterwards must come from that
    // number and not from the setup.
    EXPECT_FALSE(scene->BattleCameraShake->IsShaking());
    DamageNumberBar* crit = units.CreateDamageNumberBarAndStartMove("40", {}, {}, {}, true, false);
    ASSERT_NE(crit, nullptr);
    EXPECT_TRUE(crit->IsCrit);
    EXPECT_TRUE(scene->BattleCameraShake->IsShaking());
}

}  // namespace
}  // namespace units_test

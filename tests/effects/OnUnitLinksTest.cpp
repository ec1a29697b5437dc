// The link and relative actions of a unit: links from the attacker, effects passed on to every unit
// or cell at the other end of the unit's links, a new execution with the unit as its attacker, and
// effects on the unit's fathers and children.
#include <gtest/gtest.h>

#include "battlefield/HexCell.h"
#include "data/StringStringArray.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "effects/EffectFlowFixture.h"
#include "platform/engine/Transform.h"
#include "presentation/LinkRayRenderer.h"
#include "units/UnitManager.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Fixture with two units of 20 health on neighbouring cells: target, owned by opponent, and
// attacker, owned by human. SetUp leaves exe->Attacker alone, so a test that needs an attacker
// sets it itself. A test registers rows with Row, starts one on target with OnUnit, lets time pass
// with Seconds, and then reads the link list, the health lost, the played effects or the logged
// errors.
class OnUnitLinks : public EffectFlowFixture {
protected:
    void SetUp() override {
        // The players, cells and execution used below come from the base fixture, so its SetUp has
        // to run first.
        EffectFlowFixture::SetUp();
        ClearFieldOfFog();
        UnitManager::Instance().RegisterTemplates();
        // The rows carry nothing but an ID, which is enough for a link to be created from them. An
        // id without such a row is logged as an error, so a test that uses another link has to
        // register it here.
        for (const char* id : {"rope", "chain"}) {
            auto row = std::make_shared<ItemConfigLink>();
            row->ID = id;
            ConfigManager::Instance().GetConfig<ConfigLink>()->AddItemConfig(id, row);
        }
        target = MakeUnit("target", &opponent, Cell(0, 0), 20);
        attacker = MakeUnit("attacker", &human, Cell(-1, 0), 20);
    }

    static std::vector<MyStringPtr> List(const Strings& texts) {
        std::vector<MyStringPtr> out;
        for (const auto& t : texts) out.push_back(MyString::From(t));
        return out;
    }
    // Builds one entry of a pass-on field: the link id to follow, then the ids of the effects to
    // run at the far end. The text "-" in place of a link id matches links of every id.
    static std::shared_ptr<StringStringArray> Through(const std::string& link, const Strings& ids) {
        auto entry = std::make_shared<StringStringArray>();
        entry->Str = MyString::From(link);
        entry->Array = List(ids);
        return entry;
    }
    // The unit from is passed twice, as the link's owner and as its source, and human is the
    // master whoever owns that unit. The far end may be a unit, a cell or a point.
    void Link(const std::string& id, Unit* from, LinkRayRenderer::Target to) {
        UnitManager::Instance().CreateLink(id, from, &human, from, std::move(to), nullptr);
    }
    // Holds only for units created with, or set back to, 20 health: at 17 left it gives 3.
    static int Lost(const Unit* unit) { return 20 - unit->Health->GetValue(); }
    // "id@name" for every played effect, named by the unit or cell standing where it played.
    static Strings PlayedAt(const std::vector<std::pair<std::string, platform::Vector3>>& places) {
        // The result keeps the order of play, so comparing it with a list also checks the
        // sequence. Positions must match exactly; an effect that played at none of the given
        // places shows as "?" and fails the comparison visibly.
        Strings out;
        for (const auto& vfx : VFXManager::Instance().PlayedOneShotVFXs) {
            std::string where = "?";
            for (const auto& [name, pos] : places)
                if (pos == vfx.Position) where = name;
            out.push_back(vfx.ID + "@" + where);
        }
        return out;
    }
    // Returns a copy, so a place noted before a unit moves still names the old spot.
    static platform::Vector3 At(const Unit* unit) { return unit->transform()->position(); }

    Unit* target = nullptr;
    Unit* attacker = nullptr;
};

TEST_F(OnUnitLinks, LinksGoFromALivingAttackerToTheUnitOrAPointAndAreDestroyedById) {
    auto row = Row("tie", "Unit");
    row->EstablishLinkBetweenAttackerAndUnit = MyString::From("rope");
    // The first text is the link id and the three after it are the coordinates of the point,
    // expected below as {1, 2, 3}.
    row->EstablishLinkBetweenAttackerAndPosition =
        StringStringArray::__Create(JsonStruct::Parse(R"(["chain", ["1", "2", "3"]])"));
    // exe->Attacker is still unset here, so neither of the two link fields may create anything.
    OnUnit("tie", target);
    EXPECT_TRUE(UnitManager::Instance().AllLinks.empty()) << "no attacker, no link";

    exe->Attacker = attacker->Pointer;
    auto step = OnUnit("tie", target);
    EXPECT_FALSE(step.IsRunning());
    // A reference to the live list: the size checks further down see links go without fetching it
    // again.
    auto& links = UnitManager::Instance().AllLinks;
    ASSERT_EQ(links.size(), 2u) << "the point link once per pass, not per side";
    EXPECT_EQ(links[0]->ID, "rope");
    EXPECT_EQ(links[0]->Owner, attacker);
    EXPECT_EQ(links[0]->Master, &human);
    EXPECT_EQ(links[0]->Source, attacker);
    EXPECT_EQ(links[0]->TargetAsUnit(), target);
    // get_if gives null when the link ends at something other than a point, so the assertion has
    // to come before the dereference.
    auto* point = std::get_if<platform::Vector3>(&links[1]->LinkTarget);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(*point, (platform::Vector3{1, 2, 3}));

    // Any other effect on the unit, its cell left empty as tables leave it, keeps the links.
    auto hit = Row("hit", "Unit");
    hit->DestroyAllLinksLinkedWithUnit = MyString::From("");
    OnUnit("hit", target);
    // Time passes before the count, so a removal that came late would be noticed too.
    Seconds(1);
    ASSERT_EQ(links.size(), 2u) << "an empty cell destroyed the unit's links";

    auto cut = Row("cut", "Unit");
    // Only the rope link matches. Once it is gone the chain link moves from index 1 to index 0,
    // which is where the check below looks for it.
    cut->DestroyAllLinksLinkedWithUnit = MyString::From("rope");
    OnUnit("cut", target);
    Seconds(1);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->ID, "chain") << "a link of another row stays";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OnUnitLinks, AnUnknownLinkIdIsLoggedAndTheStepGoesOn) {
    // Without an attacker the first case would never get as far as looking up its link id, and no
    // error would be logged.
    exe->Attacker = attacker->Pointer;
    Unit* father = MakeUnit("father", &opponent, Cell(1, 0), 20);
    father->AddChild(target);
    Deals(*Row("zap", "Unit"), "1");
    // Each case puts the unknown id into one field through its setter; the rest of the row is the
    // same for all of them.
    struct Case {
        const char* field;
        std::function<void(ItemConfigEffect&)> set;
    };
    const Case cases[] = {
        {"EstablishLinkBetweenAttackerAndUnit",
         [](ItemConfigEffect& r) { r.EstablishLinkBetweenAttackerAndUnit = MyString::From("no_such_link"); }},
        {"DestroyAllLinksLinkedWithUnit",
         [](ItemConfigEffect& r) { r.DestroyAllLinksLinkedWithUnit = MyString::From("no_such_link"); }},
        {"EffectsWithAllLinkedUnits",
         [](ItemConfigEffect& r) { r.EffectsWithAllLinkedUnits = {Through("no_such_link", {"zap"})}; }},
    };
    // The father's health is not reset between cases, so the expected loss grows by one each time:
    // 1, 2, 3.
    int lost = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Lines of the case before must go, or the count of exactly one would fail from the second
        // case on.
        errors.clear();
        std::string id = std::string("bad_") + c.field;
        auto row = Row(id, "Unit");
        c.set(*row);
        // This action comes after the faulty field in the step, so the father losing health proves
        // that the step was not cut short.
        row->ExecuteEffectToAllFatherUnits = List({"zap"});
        auto step = OnUnit(id, target);
        Seconds(1);
        EXPECT_FALSE(step.IsRunning());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"" + id + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("no_such_link"), std::string::npos) << errors[0];
        EXPECT_TRUE(UnitManager::Instance().AllLinks.empty());
        EXPECT_EQ(Lost(father), ++lost) << "the father effect after it still ran";
    }
}

TEST_F(OnUnitLinks, LinkedUnitsGetTheEffectsOncePerLinkAndDeadOnesAreSkipped) {
    Unit* twice = MakeUnit("twice", &opponent, Cell(1, 0), 20);
    Unit* once = MakeUnit("once", &opponent, Cell(0, 1), 20);
    Unit* dead = MakeUnit("dead", &opponent, Cell(-1, 1), 20);
    // The unit twice hangs on two links and once on one, so their losses show whether effects are
    // counted per link or per unit.
    Link("rope", target, twice);
    // This link runs the other way, from twice to target. It still has to pass effects to twice,
    // because what counts is the unit at the other end, whichever side target is on.
    Link("chain", twice, target);
    Link("rope", target, once);
    Link("rope", target, dead);
    dead->ChangeCellInstantly(nullptr);  // off the battlefield counts as dead
    Deals(*Row("zap", "Unit"), "1");
    Deals(*Row("burn", "Unit"), "2");
    struct Case {
        const char* link;
        int twiceLost, onceLost;
    };
    // One pass of zap and burn costs 1 + 2 = 3 health. With "-" the unit twice is reached through
    // rope and chain and loses 6, while once loses 3. With "chain" only twice is reached.
    const Case cases[] = {{"-", 6, 3}, {"rope", 3, 3}, {"chain", 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Health goes back to 20 so that each case is measured alone; target is left out because
        // it must not lose anything in any case.
        twice->Health->SetValue(20);
        once->Health->SetValue(20);
        std::string id = std::string("pass_") + c.link;
        auto row = Row(id, "Unit");
        row->EffectsWithAllLinkedUnits = {Through(c.link, {"zap", "burn"})};
        auto step = OnUnit(id, target);
        Seconds(1);
        EXPECT_FALSE(step.IsRunning());
        EXPECT_EQ(Lost(twice), c.twiceLost);
        EXPECT_EQ(Lost(once), c.onceLost);
        EXPECT_EQ(Lost(target), 0);
    }
    // Three cases ran one step each, which makes 3, although every one of them also started
    // several effects on the linked units.
    EXPECT_EQ(exe->FinishedEffectsCount, 3) << "the passed-on effects never count";
}

TEST_F(OnUnitLinks, LinkedCellsGetTheEffectsAtTheirPlace) {
    // These links end at cells without a unit, so the effects have to be placed by the cell
    // itself.
    Link("rope", target, Cell(1, -1));
    Link("rope", target, Cell(-1, 1));
    Row("flash", "Location");
    auto row = Row("light", "Unit");
    // The flashes are expected in the order in which the links were created, east before west,
    // after the effect of the row itself.
    row->EffectsWithAllLinkedCells = {Through("rope", {"flash"})};
    OnUnit("light", target);
    Seconds(1);
    EXPECT_EQ(PlayedAt({{"target", At(target)},
                        {"east", Cell(1, -1)->transform()->position()},
                        {"west", Cell(-1, 1)->transform()->position()}}),
              (Strings{"light@target", "flash@east", "flash@west"}));
}

TEST_F(OnUnitLinks, ANewExecutionHasTheUnitAsItsAttacker) {
    // The unit has no weapon: the new execution runs without a launcher.
    auto selector = std::make_shared<ItemConfigSelector>();
    selector->ID = "east_of_it";
    // The shape is an offset from the unit the execution starts at: from target at (0, 0) it picks
    // (1, 0), the cell of victim.
    selector->CustomShape = {{1, 0}};
    ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig("east_of_it", selector);
    auto any = std::make_shared<ItemConfigFilter>();
    any->ID = "any";
    ConfigManager::Instance().GetConfig<ConfigFilter>()->AddItemConfig("any", any);
    Unit* victim = MakeUnit("victim", &human, Cell(1, 0), 20);
    auto back = Row("strike_back", "Unit");
    Deals(*back, "3");
    // Redirects the hit from the selected unit to the attacker of its execution. If target is that
    // attacker, it loses the 3 and victim, though selected, loses nothing from this row.
    back->SetTargetUnitToAttacker = MyBool::From(true);
    auto row = Row("spawn", "Unit");
    // The texts are read by position: selector, filter, effect.
    row->CreateNewSFEWithUnitAsCreator = List({"east_of_it", "any", "strike_back"});
    // Runs on the child once the new execution has been started, so the 1 health victim loses
    // shows that the step carried on.
    Deals(*Row("then", "Unit"), "1");
    row->ExecuteEffectToAllChildUnits = List({"then"});
    target->AddChild(victim);
    auto step = OnUnit("spawn", target);
    Seconds(1);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(Lost(target), 3) << "aimed back at the new execution's attacker";
    EXPECT_EQ(Lost(victim), 1) << "only the child effect after it";

    auto shorter = Row("spawn_short", "Unit");
    // With the effect id missing, the field gives one error line at once and starts no execution,
    // so the loss of target stays at 3.
    shorter->CreateNewSFEWithUnitAsCreator = List({"east_of_it", ""});
    OnUnit("spawn_short", target);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CreateNewSFEWithUnitAsCreator"), std::string::npos) << errors[0];
    EXPECT_EQ(Lost(target), 3);
}

TEST_F(OnUnitLinks, FatherEffectsRunStrictlyInTurnAndCellRowsLandOnTheFathersCell) {
    Unit* f1 = MakeUnit("f1", &opponent, Cell(1, 0), 20);
    Unit* f2 = MakeUnit("f2", &opponent, Cell(0, 1), 20);
    // Fathers are served in the order in which they took the child, f1 before f2.
    f1->AddChild(target);
    f2->AddChild(target);
    // Unit effects play where the model stands.
    for (Unit* unit : {target, f1, f2}) unit->transform()->SetPosition(unit->Cell->transform()->position());
    // Two fathers with two effects each make four waits of 1 in a row, which fit into the 5
    // seconds given below.
    for (const char* id : {"one", "two"}) Row(id, "Unit")->Wait = MyFloat::From(1);
    auto row = Row("up", "Unit");
    row->ExecuteEffectToAllFatherUnits = List({"one", "two"});
    const std::vector<std::pair<std::string, platform::Vector3>> places = {
        {"target", At(target)}, {"f1", At(f1)}, {"f2", At(f2)}};
    auto step = OnUnit("up", target);
    EXPECT_EQ(PlayedAt(places), (Strings{"up@target", "one@f1"})) << "the next waits for the last to end";
    Seconds(5);
    EXPECT_FALSE(step.IsRunning());
    // Both effects finish on one father before the next father gets its first.
    EXPECT_EQ(PlayedAt(places), (Strings{"up@target", "one@f1", "two@f1", "one@f2", "two@f2"}));

    // The earlier effects are dropped, so that the next comparison sees only those of the second
    // row.
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    // After the move the cell of f1 is no longer the one its place was noted for, so the list of
    // places is built anew below. The model of f2 still stands on its own cell, and At(f2)
    // therefore serves as its cell position.
    f1->ChangeCellInstantly(Cell(1, -1));
    Row("spot", "Location");
    auto located = Row("up_spot", "Unit");
    located->ExecuteEffectToAllFatherUnits = List({"spot"});
    OnUnit("up_spot", target);
    EXPECT_EQ(PlayedAt({{"target", At(target)},
                        {"f1 cell", Cell(1, -1)->transform()->position()},
                        {"f2", At(f2)}}),
              (Strings{"up_spot@target", "spot@f1 cell", "spot@f2"}));
}

}  // namespace
}  // namespace effects_test

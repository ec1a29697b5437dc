// Effect rows aimed at a unit change its named properties, weapons and ranges, offence and defence,
// exchange its attack and health, raise its experience and rank, and change its look.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "core/CommonValue.h"
#include "data/MyBool.h"
#include "data/TernaryBool.h"
#include "data/cells/EnhanceUnitDefenceProperties.h"
#include "data/cells/EnhanceUnitOffenceProperties.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectFlowFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"
#include "units/BattleEXPContainer.h"
#include "units/UnitMaterialController.h"
#include "units/Weapon.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Turns plain texts into the cells a table row holds, keeping order and duplicates, which several
// tests rely on.
std::vector<MyStringPtr> Texts(const Strings& texts) {
    std::vector<MyStringPtr> out;
    for (const auto& t : texts) out.push_back(MyString::From(t));
    return out;
}
// Creates new cells on every call, so two rows built from equal numbers never share one.
std::vector<MyFloatPtr> Floats(const std::vector<float>& values) {
    std::vector<MyFloatPtr> out;
    for (float v : values) out.push_back(MyFloat::From(v));
    return out;
}
// Builds the value by parsing JSON, as table data is read. A field of this type has three states:
// left unset it does nothing, true moves a counter up and false moves it down.
std::shared_ptr<TernaryBool> Ternary(bool value) {
    return TernaryBool::__Create(JsonStruct::Parse(value ? "true" : "false"));
}

// Fixture with one unit, target, of 7 health and a single laser weapon from its own row. A test
// fills in a row's fields, plays it through Run and then reads the unit's state directly. The
// growth and look fixtures below derive from this one and add ranks or a model part to the same
// unit.
class OnUnitProperties : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        // The weapon row must be in the table before SetWeapons runs, since the unit's row refers
        // to its weapons by id only.
        auto laser = std::make_shared<ItemConfigWeapon>();
        laser->ID = "weapon_laser";
        ConfigManager::Instance().GetConfig<ConfigWeapon>()->AddItemConfig(laser->ID, laser);
        target = MakeUnit("T", &opponent, Cell(1, 0), 7);
        // Changing the unit's row has no effect on the weapons it carries until SetWeapons is
        // called. The same list is what a restore to the origin goes back to.
        target->ConfigLine->Weapons = Texts({"weapon_laser"});
        target->SetWeapons();
    }

    // Runs the unit row on the target to its end.
    void Run(const std::shared_ptr<ItemConfigEffect>& row, float efficiency = 1, Unit* on = nullptr) {
        // The execution is shared by all runs of a test. Without this reset a second run would
        // find the count at 1 already and stop waiting before its own row had ended.
        exe->FinishedEffectsCount = 0;
        // Without an explicit unit the row goes to target.
        OnUnit(row->ID, on ? on : target, efficiency);
        // A failed assertion leaves only this helper, not the test that called it, so the test's
        // own checks still run afterwards.
        ASSERT_TRUE(RunUntil([this] { return exe->FinishedEffectsCount == 1; }));
    }
    // A name that was never touched reads as 0.
    int Count(const std::string& name) const { return target->PropertiesDict[name]; }
    // Keeps the order of the weapon list and its duplicates, so a weapon carried twice appears
    // twice.
    static Strings WeaponIDs(const Unit* unit) {
        Strings ids;
        for (const auto& weapon : unit->WeaponList) ids.push_back(weapon->ConfigLine->ID);
        return ids;
    }
    static std::vector<float> Ranges(const std::vector<MyFloatPtr>& list) {
        std::vector<float> out;
        for (const auto& v : list) out.push_back(MyFloat::ToFloat(v));
        return out;
    }

    Unit* target = nullptr;
};

TEST_F(OnUnitProperties, PropertyNamesAndDisarmingMoveTheirCountersByOne) {
    auto row = Row("props", "Unit");
    // Every entry counts, repeats included: the first name goes up to 2. Shiny goes up once and
    // down twice, 0 + 1 - 1 - 1 = -1.
    row->AddUnitProperties = Texts({CommonValue::IsCannotMove, "Shiny", CommonValue::IsCannotMove});
    row->RemoveUnitProperties = Texts({"Shiny", "Shiny"});
    row->IsDisarmUnit = Ternary(true);
    Run(row);
    EXPECT_EQ(Count(CommonValue::IsCannotMove), 2);
    EXPECT_EQ(Count("Shiny"), -1) << "a row's own name counts like any other, below 0 too";
    // A property exists only while its counter is above 0, so -1 reads as absent.
    EXPECT_FALSE(target->IsPropertyExist("Shiny"));
    EXPECT_TRUE(target->IsDisarmed());

    auto arm = Row("arm", "Unit");
    // False takes back one step of the counter, here from 1 to 0. It does not force it to 0.
    arm->IsDisarmUnit = Ternary(false);
    Run(arm);
    EXPECT_FALSE(target->IsDisarmed());
    EXPECT_EQ(Count(CommonValue::IsDisarmed), 0);
}

TEST_F(OnUnitProperties, ADeadUnitKeepsItsPropertiesWeaponsAndHealth) {
    auto row = Row("on_dead", "Unit");
    row->AddUnitProperties = Texts({"Shiny"});
    row->ClearUnitWeapons = Ternary(true);
    row->ExchangeUnitAttackAndHealth = MyBool::From(true);
    // A unit without an owner counts as dead even though it still stands on its cell and has
    // health.
    target->Owner = nullptr;
    // The row must still finish on a dead unit, or Run would fail; only its changes are left out.
    Run(row);
    EXPECT_EQ(Count("Shiny"), 0);
    EXPECT_EQ(target->IsHideWeapon, 0);
    EXPECT_EQ(target->Health->GetValue(), 7);
}

TEST_F(OnUnitProperties, HiddenWeaponsCountWheneverTheCounterIsNotZero) {
    struct Step {
        bool isHide;
        int counter;
        bool hasWeapon;
    };
    // The steps build on each other, so their order matters: 0 + 1 = 1 hides, 1 - 1 = 0 shows, 0 -
    // 1 = -1 hides again, and -1 + 1 = 0 shows. A test for "above 0" would get the third step
    // wrong.
    const Step steps[] = {{true, 1, false}, {false, 0, true}, {false, -1, false}, {true, 0, true}};
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(n);
        // The running number gives each step a row id of its own.
        auto row = Row("hide" + std::to_string(n++), "Unit");
        row->ClearUnitWeapons = Ternary(s.isHide);
        Run(row);
        EXPECT_EQ(target->IsHideWeapon, s.counter);
        EXPECT_EQ(target->GetFirstWeapon() != nullptr, s.hasWeapon);
    }
}

// Cells highlighted before the weapons were hidden are drawn again only for the owner's selection.
TEST_F(OnUnitProperties, HidingTheWeaponsRedrawsTheAttackCellsOfTheOwnersSelectedUnit) {
    for (bool isSelected : {false, true}) {
        SCOPED_TRACE(isSelected ? "selected" : "not selected");
        // The pass before left the counter at 1; both passes have to start with the weapons
        // visible.
        target->IsHideWeapon = 0;
        opponent.SelectedUnit = isSelected ? target : nullptr;
        // Stands in for an old highlight. If the cells are drawn again, the unit has no weapon to
        // attack with and the list ends up empty; if not, this cell stays.
        target->PossibleAttackCellList = {Cell(0, 0)};
        auto hide = Row(isSelected ? "hide_selected" : "hide_unselected", "Unit");
        hide->ClearUnitWeapons = Ternary(true);
        Run(hide);
        EXPECT_EQ(target->PossibleAttackCellList.empty(), isSelected);
    }
}

TEST_F(OnUnitProperties, WeaponsChangeAndGoBackToTheUnitRowsAndAnUnknownIdIsLeftOutWithOneLine) {
    auto change = Row("rearm", "Unit");
    // The unknown id sits between two good ones to show that those after it are still taken.
    // Naming a weapon twice gives the unit two of it.
    change->ChangeUnitWeapons = Texts({"weapon_gun", "no_such_gun", "weapon_gun"});
    Run(change);
    EXPECT_EQ(WeaponIDs(target), (Strings{"weapon_gun", "weapon_gun"}));
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("rearm"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("ChangeUnitWeapons"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no_such_gun"), std::string::npos) << errors[0];
    // A weapon made by the change must know its new unit, just like one set up from the unit's
    // row.
    EXPECT_EQ(target->WeaponList.front()->Owner, target);

    auto back = Row("origin", "Unit");
    // The origin is the weapon list of the unit's row, filled in SetUp, and not whatever the unit
    // carried just before.
    back->IsChangeUnitWeaponToOrigin = MyBool::From(true);
    Run(back);
    EXPECT_EQ(WeaponIDs(target), (Strings{"weapon_laser"}));
}

TEST_F(OnUnitProperties, RangeEntriesAreAddedDroppedReplacedAndRestoredAfterTheUnlimitedFlag) {
    auto widen = Row("widen", "Unit");
    // The increase appends entries to one list, while the set field fills a separate one. Neither
    // changes the other.
    widen->IncreaseWeaponAttackRange = Floats({2, 3});
    widen->SetWeaponAttackRange = Floats({4});
    Run(widen);
    EXPECT_EQ(Ranges(target->ExtraAttackRange), (std::vector<float>{2, 3}));
    EXPECT_EQ(Ranges(target->CustomAttackRange), (std::vector<float>{4}));

    auto narrow = Row("narrow", "Unit");
    narrow->IncreaseWeaponAttackRange = Floats({5});
    // The number says how many entries to drop from the end, not how far to shorten them: {2, 3}
    // with 5 appended is {2, 3, 5}, and without the last two it is {2}.
    narrow->ReduceWeaponAttackRange = MyInt::From(2);
    // Replaces the {4} of the row before instead of adding to it.
    narrow->SetWeaponAttackRange = Floats({1, 1});
    Run(narrow);
    EXPECT_EQ(Ranges(target->ExtraAttackRange), (std::vector<float>{2})) << "appended first, then the last two dropped";
    EXPECT_EQ(Ranges(target->CustomAttackRange), (std::vector<float>{1, 1}));

    auto drop = Row("drop_all", "Unit");
    // Asks for more entries than the single one left; the list just becomes empty.
    drop->ReduceWeaponAttackRange = MyInt::From(5);
    drop->IsSetUnitWeaponAttackRangeUnlimited = MyBool::From(true);
    Run(drop);
    EXPECT_TRUE(target->ExtraAttackRange.empty());
    EXPECT_TRUE(target->IsUnlimitedAttackRange);

    auto both = Row("unlimited_then_origin", "Unit");
    both->IsSetUnitWeaponAttackRangeUnlimited = MyBool::From(true);
    // Both flags are set in one row, so the result depends on which is handled first. In the
    // opposite order the unit would stay unlimited.
    both->IsChangeUnitWeaponAttackRangeToOrigin = MyBool::From(true);
    Run(both);
    EXPECT_FALSE(target->IsUnlimitedAttackRange) << "the restore runs after the unlimited flag";
    EXPECT_TRUE(target->CustomAttackRange.empty());
}

TEST_F(OnUnitProperties, ARangeEfficiencyIsTheRowsOwnPairUntilRestored) {
    auto set = Row("range_eff", "Unit");
    set->SetWeaponAttackRangeEfficiency = Pair("Custom", 0.5f);
    Run(set);
    ASSERT_TRUE(target->CustomWeaponAttackRangeEff);
    // Writes to the row after it has been played. The unit sees 0.25 at once because it holds the
    // same object, so changing such a pair in a row also reaches every unit that took it.
    set->SetWeaponAttackRangeEfficiency->Float->SetValue(0.25f);
    EXPECT_FLOAT_EQ(MyFloat::ToFloat(target->CustomWeaponAttackRangeEff->Float), 0.25f) << "shared, not copied";

    auto restore = Row("range_eff_restore", "Unit");
    // The name decides here: "Restore" removes the unit's pair altogether and does not store a new
    // one with 0.
    restore->SetWeaponAttackRangeEfficiency = Pair("Restore", 0);
    Run(restore);
    EXPECT_EQ(target->CustomWeaponAttackRangeEff, nullptr);
}

TEST_F(OnUnitProperties, OffenceAndDefenceChangeByTheOperatorWithoutTheEfficiency) {
    struct Case {
        const char* op;
        int attack, armor;
    };
    // The row's value is 3, with the attack starting at 2 and the armour at 0. So "+" gives 5 and
    // 3, "-" gives -1 and -3, "*" gives 6 and 0, and an unknown operator leaves both as they were.
    const Case cases[] = {{"+", 5, 3}, {"-", -1, -3}, {"*", 6, 0}, {"?", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        // Both values are set again for every case, or the results would add up from one operator
        // to the next.
        target->OffenceProperties->BaseAttack = MyInt::From(2);
        target->DefenceProperties->Armor = MyInt::From(0);
        auto row = Row(std::string("enhance") + c.op, "Unit");
        row->EnhanceUnitOffenceProperties = EnhanceUnitOffenceProperties::__Create(
            JsonStruct::Parse(std::string(R"([[3, 0, 0, 1, 0, 0], ")") + c.op + "\"]"));
        row->EnhanceUnitDefenceProperties = EnhanceUnitDefenceProperties::__Create(
            JsonStruct::Parse(std::string(R"([[3, 0, 0, 1, 0, 1, 1, 0, 1], ")") + c.op + "\"]"));
        // Without this check a text that failed to parse would leave the "?" case passing, since
        // that one expects no change.
        ASSERT_TRUE(row->EnhanceUnitOffenceProperties && row->EnhanceUnitDefenceProperties);
        // The efficiency of 3 is there to be ignored: if it were applied, "+" would give 2 + 3 * 3
        // = 11 instead of 5.
        Run(row, 3);
        EXPECT_EQ(MyInt::ToIntOrZero(target->OffenceProperties->BaseAttack), c.attack);
        EXPECT_EQ(MyInt::ToIntOrZero(target->DefenceProperties->Armor), c.armor);
    }
}

TEST_F(OnUnitProperties, OffenceAndDefenceAreCopiedOnlyFromALivingAttacker) {
    Unit* attacker = MakeUnit("A", &human, Cell(0, 0), 10);
    // The three values differ from each other, so a value copied into the wrong property would
    // show.
    attacker->OffenceProperties->BaseAttack = MyInt::From(6);
    attacker->OffenceProperties->Might = MyInt::From(2);
    attacker->DefenceProperties->Armor = MyInt::From(4);
    auto row = Row("mirror", "Unit");
    row->SetUnitOffencePropertiesEqualToAttacker = MyBool::From(true);
    row->SetUnitDefencePropertiesEqualToAttacker = MyBool::From(true);

    // The same row runs three times, and only the attacker changes between the runs: none, a dead
    // one, a living one. The two runs that copy nothing must come first, while target still has
    // its own values.
    Run(row);
    EXPECT_EQ(MyInt::ToIntOrZero(target->OffenceProperties->BaseAttack), 0) << "no attacker: nothing copied";

    exe->Attacker = attacker->Pointer;
    // Taking away the owner makes the attacker count as dead, although the execution still points
    // to it.
    attacker->Owner = nullptr;
    Run(row);
    EXPECT_EQ(MyInt::ToIntOrZero(target->OffenceProperties->BaseAttack), 0) << "a dead attacker gives nothing";

    attacker->Owner = &human;
    Run(row);
    EXPECT_EQ(MyInt::ToIntOrZero(target->OffenceProperties->BaseAttack), 6);
    EXPECT_EQ(MyInt::ToIntOrZero(target->OffenceProperties->Might), 2);
    EXPECT_EQ(MyInt::ToIntOrZero(target->DefenceProperties->Armor), 4);
}

TEST_F(OnUnitProperties, ExchangingAttackAndHealthSwapsThemWithinTheHealthBounds) {
    struct Case {
        const char* name;
        int base, might, health;
        int wantHealth, wantMight;
    };
    // The attack is base plus might. For "plain" 3 + 2 = 5 becomes the health, and might becomes 7
    // - 3 = 4. An attack of 0 is raised to 1 health. An attack of 8 + 4 = 12 is cut to the maximum
    // of 10, and might becomes 7 - 8 = -1.
    const Case cases[] = {
        {"plain", 3, 2, 7, 5, 4},
        {"no attack gives 1 health", 0, 0, 7, 1, 7},
        {"attack above the maximum", 8, 4, 7, 10, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target->OffenceProperties->BaseAttack = MyInt::From(c.base);
        target->OffenceProperties->Might = MyInt::From(c.might);
        // The case before has changed the health, so it is set back before every swap.
        target->Health->SetValue(c.health);
        auto row = Row(std::string("swap ") + c.name, "Unit");
        row->ExchangeUnitAttackAndHealth = MyBool::From(true);
        Run(row);
        EXPECT_EQ(target->Health->GetValue(), c.wantHealth);
        EXPECT_EQ(MyInt::ToIntOrZero(target->OffenceProperties->Might), c.wantMight);
        // Base plus the new might has to equal the health before the swap. In the last case that
        // is 8 - 1 = 7, not the 10 the unit has afterwards.
        EXPECT_EQ(c.base + c.wantMight, c.health) << "the attack reads the old health";
    }
}

// Ranks 0, 10, 20 and 30; reaching 10 and 20 each runs an effect that hits the unit a frame later.
class OnUnitGrowth : public OnUnitProperties {
protected:
    void SetUp() override {
        // The ranks are attached to target, which exists only after the parent fixture has been
        // set up.
        OnUnitProperties::SetUp();
        auto selector = std::make_shared<ItemConfigSelector>();
        selector->ID = "sel";
        selector->IsSingleCell = MyBool::From(true);
        ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig("sel", selector);
        // The filter has no conditions, so the unit picked by the selector passes.
        auto filter = std::make_shared<ItemConfigFilter>();
        filter->ID = "fil";
        ConfigManager::Instance().GetConfig<ConfigFilter>()->AddItemConfig("fil", filter);
        // The two hits differ in size, so the health lost tells which rank effects have landed.
        Deals(*Row("rank_hit1", "Unit"), "1");
        Deals(*Row("rank_hit2", "Unit"), "2");
        AddRank("r0", 0, "");
        AddRank("r1", 10, "rank_hit1");
        AddRank("r2", 20, "rank_hit2");
        AddRank("r3", 30, "");
        // The maximum goes up before the value, so that 20 lies within the bounds when it is set.
        target->Health->MaxValue(20);
        target->Health->SetValue(20);
        target->ConfigLine->BattleEXP = Texts({"r0", "r1", "r2", "r3"});
        target->EXPContainer = std::make_unique<BattleEXPContainer>(Strings{"r0", "r1", "r2", "r3"});
        // The listener captures the unit itself as a plain pointer and passes each rank change on
        // to it; the pointer is valid for as long as the unit exists.
        Unit* u = target;
        target->EXPContainer->EventOnLevelsUp.AddListener(
            {{},
             [u](BattleEXPContainer* const& c, const BattleEXPContainer::RankList& reached,
                 const std::shared_ptr<ItemConfigBattleEXP>& next) { u->OnLevelsUp(c, reached, next); },
             {},
             false});
        // Comes last, with the listener already attached, so that anything the clearing raises
        // reaches the unit.
        target->EXPContainer->Clear();
    }
    // Registers one rank row. With an empty effect text the three lists stay empty and reaching
    // the rank runs nothing; otherwise each list gets one entry, and the entries at the same index
    // belong together.
    static void AddRank(const std::string& id, int threshold, const std::string& effect) {
        auto row = std::make_shared<ItemConfigBattleEXP>();
        row->ID = id;
        row->EXPThreshold = MyInt::From(threshold);
        if (!effect.empty()) {
            row->Selectors.push_back(MyString::From("sel"));
            row->Filters.push_back(MyString::From("fil"));
            row->Effects.push_back(MyString::From(effect));
        }
        ConfigManager::Instance().GetConfig<ConfigBattleEXP>()->AddItemConfig(id, row);
    }
    // Gives "none" while the unit has no rank, so a comparison fails readably instead of following
    // a null pointer.
    std::string Rank() const { return target->CurrentEXPConfig ? target->CurrentEXPConfig->ID : "none"; }
};

// Each row's operator acts on the experience the row before left.
TEST_F(OnUnitGrowth, ExperienceChangesByTheOperatorTextsDeltaTimesTheEfficiency) {
    struct Case {
        const char* text;
        float efficiency;
        int after;
    };
    // The operator first gives a change, and the efficiency scales that change, not the result.
    // From 0, 3 * 1.5 = 4.5 is cut to 4. Doubling adds 4 and gives 8. Doubling at 0.5 adds half of
    // 8 and gives 12. Set1 changes by 1 - 12 = -11 and gives 1.
    const Case cases[] = {{"3", 1.5f, 4}, {"*2", 1, 8}, {"*2", 0.5f, 12}, {"Set1", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.efficiency));
        // "*2" occurs twice, so the efficiency is part of the row id to keep the two rows apart.
        auto row = Row(fmt::format("exp {} {}", c.text, c.efficiency), "Unit");
        row->AddBattleEXP = MyString::From(c.text);
        Run(row, c.efficiency);
        EXPECT_EQ(target->EXPContainer->GetValue(), c.after);
    }
}

TEST_F(OnUnitGrowth, PromotionsAtATruncatedCountEachWaitForTheirRankEffects) {
    auto row = Row("promote", "Unit");
    row->PromoteMilitaryRank = MyInt::From(1);
    // The number of promotions is 1 * 2.6 = 2.6, cut to 2. Rounding up would take the unit on to
    // r3.
    OnUnit("promote", target, 2.6f);
    EXPECT_EQ(exe->FinishedEffectsCount, 0) << "the second promotion is still running";
    // No frame has been run by the test yet: 20 - 1 = 19. The second hit of 2 brings it to 17
    // below.
    EXPECT_EQ(target->Health->GetValue(), 19) << "only the first rank's effect has hit";
    ASSERT_TRUE(RunUntil([this] { return exe->FinishedEffectsCount == 1; }));
    EXPECT_EQ(Rank(), "r2") << "2.6 promotes twice";
    EXPECT_EQ(target->Health->GetValue(), 17) << "both rank effects ended before the step did";
}

// A unit with one model part, and the main scene's custom materials.
class OnUnitLooks : public OnUnitProperties {
protected:
    void SetUp() override {
        OnUnitProperties::SetUp();
        // The part hangs below the unit's transform, so it belongs to the unit's model.
        auto hull = platform::GameObject::Create("Hull", target->transform())->AddComponent<platform::MeshRenderer>();
        auto own = std::make_shared<platform::Material>("Standard");
        // Grey differs from the white of the custom material and from the colours the tests set,
        // so it is clear whose colour is showing.
        own->SetColor(Grey);
        hull->SetSharedMaterial(own);
        platform::Material ghost("GhostShader", "ghost");
        ghost.SetColor(platform::Color::white());
        MainScene::Instance()->CustomMaterialList.push_back({"Ghost", ghost});
        part = hull;
    }
    // Fetches the material anew on every call, because a change of look may put another one on the
    // part.
    std::string Shader() const { return part->sharedMaterial()->shaderName(); }
    platform::Color Colour() const { return part->sharedMaterial()->color(); }

    static constexpr platform::Color Grey{0.5f, 0.5f, 0.5f, 1};
    platform::MeshRenderer* part = nullptr;
};

TEST_F(OnUnitLooks, AMaterialAndAColourChangeAndARowThatAlsoRestoresEndsWithTheUnitsOwn) {
    struct Case {
        const char* name;
        bool isRestore;
        const char* shader;
        platform::Color colour;
    };
    // The second row changes and restores in one go. The restores have to run after the changes,
    // or the part would end up with GhostShader and red.
    const Case cases[] = {{"change", false, "GhostShader", platform::Color::red()}, {"and restore", true, "Standard", Grey}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = Row(std::string("look ") + c.name, "Unit");
        row->ChangeUnitMaterial = MyString::From("Ghost");
        // For the first case the field is present but false, which must act as if nothing were to
        // be restored.
        row->RestoreUnitMaterial = MyBool::From(c.isRestore);
        row->ChangeUnitMaterialMainColor = Pair("FF0000", 0);
        row->RestoreUnitMaterialMainColor = MyBool::From(c.isRestore);
        Run(row);
        EXPECT_EQ(Shader(), c.shader);
        EXPECT_EQ(Colour(), c.colour);
        // Puts the unit's own look back after the checks, so the next case does not start from the
        // red ghost.
        target->UnitMaterialController->RestoreMainColor();
        target->UnitMaterialController->RestoreMaterial();
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// The other look field of the row still acts.
TEST_F(OnUnitLooks, AnUnknownMaterialOrColourGivesOneLineNamingTheFieldAndTheRowGoesOn) {
    struct Case {
        const char* material;
        const char* colour;
        const char* field;
        const char* shader;
        platform::Color wantColour;
    };
    // In the first case the material is unknown and stays Standard, while the colour still turns
    // green. In the second the material changes but the colour is unreadable, and the part keeps
    // the unit's Grey rather than taking the white of the custom material.
    const Case cases[] = {
        {"Nope", "00FF00", "ChangeUnitMaterial", "Standard", platform::Color::green()},
        {"Ghost", "not a colour", "ChangeUnitMaterialMainColor", "GhostShader", Grey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Every case expects exactly one line, so the line of the case before has to go first.
        errors.clear();
        auto row = Row(std::string("bad ") + c.field, "Unit");
        row->ChangeUnitMaterial = MyString::From(c.material);
        row->ChangeUnitMaterialMainColor = Pair(c.colour, 0);
        // Run also checks that the row reaches its end in spite of the bad value.
        Run(row);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(row->ID), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        EXPECT_EQ(Shader(), c.shader);
        EXPECT_EQ(Colour(), c.wantColour);
        target->UnitMaterialController->RestoreMainColor();
        target->UnitMaterialController->RestoreMaterial();
    }
}

}  // namespace
}  // namespace effects_test

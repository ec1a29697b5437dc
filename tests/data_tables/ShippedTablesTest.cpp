// The shipped files of these tables: they load without an error line, their "Heads" name the
// registered columns in order, unknown ids find a default row where lookups need one, the start-up
// tables load through the resumable path, and the rows the settings name are there.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "data_tables/CoveredTables.h"
#include "support/TableCases.h"
#include "support/WorldFixture.h"
#include "data/cells/WarheadInfo.h"
#include "data/ImagePath.h"
#include "data/RandomFloat.h"
#include "data/cells/SFXPlayer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenPath.h"

namespace data_tables_test {
namespace {

using testing_support::TableCase;

// The path is built from GAME_SOURCE_DIR, a build-time definition, and not from the working
// directory. The first operand is wrapped in a std::string because two plain string literals can't
// be joined with a plus sign.
std::string ShippedData() {
    return std::string(GAME_SOURCE_DIR) + "/gamedata/Data";
}

// The fixture is joined with WithParamInterface so that one test body runs once per TableCase,
// each run with its own set-up and its own error count to check.
class ShippedTable : public testing_support::WorldFixture, public ::testing::WithParamInterface<TableCase> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // This comes after the base set-up, so the shipped folder is the data path in force when a
        // test body starts, whatever the base did with the path before.
        platform::Application::SetDataPath(ShippedData());
    }
};

TEST_P(ShippedTable, LoadsWithoutErrorsAndHeadsNameTheColumns) {
    const TableCase& t = GetParam();
    // Registration goes first because the next line asks the manager for the table by name.
    t.registerTable();
    ASSERT_NE(ConfigManager::Instance().GetConfig(t.table), nullptr);
    // A table that isn't null is not proof of a good load. One that loads but reports an error on
    // the way fails here.
    EXPECT_EQ(Errors(), 0);

    std::vector<std::string> columns;
    // Registered fields keep their order, and names that begin with two underscores are dropped as
    // they have no column in the file. Fields ID, __cache, Name would give the columns ID, Name.
    for (const MemberDesc* m : FieldRegistry::Get().Find(t.row)->Fields())
        if (!m->name.starts_with("__")) columns.push_back(m->name);
    std::vector<std::string> heads;
    // The manager keeps the parsed file under the table's name. Since at() throws on a missing
    // key, a table that was loaded without leaving its file here fails the test too.
    const auto& file = ConfigManager::Instance().ConfigJSONDict.at(t.table);
    auto fileHeads = file->Heads();
    // This has to stop the test, since the optional is dereferenced on the next line.
    ASSERT_TRUE(fileHeads.has_value());
    for (platform::JsonNode head : fileHeads->Items()) heads.push_back(head.Text());
    // Whole lists are compared, so a missing head, an extra one and two swapped ones all fail, and
    // the failure prints both lists.
    EXPECT_EQ(heads, columns);
    EXPECT_EQ(file->ConfigName(), t.table);
}

// The table's name becomes the last part of the test's name. GoogleTest wants such names unique
// and made of letters, digits and underscores, so a table may appear just once in Tables().
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTable, ::testing::ValuesIn(Tables()),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.table; });

// An unknown id gives the shipped "default" row, not none, wherever the game looks rows up by an id
// that data or saves hand it. The effect table converts rows on request, so its default row serves
// unknown ids once it has itself been asked for.
class ShippedDefaultRow : public ShippedTable {};

TEST_P(ShippedDefaultRow, ServesUnknownIds) {
    const TableCase& t = GetParam();
    t.registerTable();
    IConfigBase* table = ConfigManager::Instance().GetConfig(t.table);
    ASSERT_NE(table, nullptr);
    // The row named "default" is asked for before the unknown id, and this order matters for a
    // table that converts rows on request: the fallback is there only after this call.
    auto row = table->GetItemBase("default");
    ASSERT_NE(row, nullptr) << t.table << " ships no default row";
    EXPECT_EQ(row->ID, "default");
    // Pointers are compared, so an unknown id must give the very same row object and not another
    // row with equal content.
    EXPECT_EQ(table->GetItemBase("no_such_row_anywhere"), row);
    // Falling back has to be silent as well: the lookup of an unknown id must not add to the error
    // count.
    EXPECT_EQ(Errors(), 0);
}

// The flag shipsDefault decides which tables are held to the fallback rule. A flagged table
// without the row fails in the test above, while a table without the flag is not asked for one at
// all.
std::vector<TableCase> TablesShippingADefaultRow() {
    std::vector<TableCase> tables;
    for (const TableCase& t : Tables())
        if (t.shipsDefault) tables.push_back(t);
    return tables;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedDefaultRow, ::testing::ValuesIn(TablesShippingADefaultRow()),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.table; });

// This fixture has no parameter, because its tests look at several tables at once and follow the
// ids that lead from one to another.
class ShippedSettings : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(ShippedData());
    }
};

TEST_F(ShippedSettings, StartUpTablesLoadThroughTheResumablePath) {
    // Both tables are registered before the load starts, so that the load covers them along with
    // the tables registered already.
    RegisterConfigTable<ConfigStructure>();
    RegisterConfigTable<ConfigAttachment>();
    bool done = false;
    ConfigManager::Instance().LoadAllConfigAsync([&] { done = true; });
    // A single frame must not be enough. If the callback had run by now, the load would have done
    // all its work in one go instead of spreading it over frames.
    Frame();
    EXPECT_FALSE(done) << "the start-up load finished within one frame";
    // The wait ends on an error as well as on success, so a broken table stops the test early
    // instead of using up the whole limit. The two checks below then tell the outcomes apart.
    ASSERT_TRUE(RunUntil([&] { return done || Errors() > 0; }, 5000));
    EXPECT_TRUE(done);
    EXPECT_EQ(Errors(), 0);
    // The order counts. The first three names are present without being registered in this test,
    // and the two registered above follow in the order of their registration.
    EXPECT_EQ(ConfigManager::Instance().GetAllConfigNames(),
              (std::vector<std::string>{"ConfigVal", "ConfigGlobalSetting", "ConfigEffect", "ConfigStructure",
                                        "ConfigAttachment"}));
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ID, "main_globalsetting_1");
    // Effect rows are converted on request, none of them by the start-up load.
    auto* effects = ConfigManager::Instance().GetConfig<ConfigEffect>();
    // This must be checked before the lookup below, because asking for a row is what converts it
    // and puts it among the items.
    EXPECT_TRUE(effects->GetAllItems().empty());
    ASSERT_NE(effects->GetItem("default"), nullptr);
    // Two null pointers would also compare equal here, so it is the assertion on the line before
    // that gives this check its meaning.
    EXPECT_EQ(effects->GetItem("no_such_effect"), effects->DefaultLine);
}

TEST_F(ShippedSettings, KeyBindingsAndWarheadsTheSettingsNameExist) {
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_NE(settings, nullptr);
    auto* keys = ConfigManager::Instance().GetConfig<ConfigKeyCode>();
    // Settings that hold a single key are gathered first and the lists are appended below, so that
    // one loop can check them all.
    std::vector<MyStringPtr> bindings = {settings->CameraNorthKeyCode,
                                         settings->CameraSouthKeyCode,
                                         settings->CameraWestKeyCode,
                                         settings->CameraEastKeyCode,
                                         settings->CameraRotateClockwiseKeyCode,
                                         settings->CameraRotateCounterClockwiseKeyCode,
                                         settings->AxisRotateClockwiseKeyCode,
                                         settings->AxisRotateCounterClockwiseKeyCode,
                                         settings->EndTurnKeyCode,
                                         settings->FlipAllHandKeyCode,
                                         settings->PlaySelectedCardsKeyCode};
    // The loop goes over the addresses of the lists, which avoids copying them. Each list must
    // hold something, since an empty one would add no binding and slip through the checks below.
    for (const auto* list :
         {&settings->DrawPileKeyCodes, &settings->PlayHandKeyCodes, &settings->FlipHandKeyCodes}) {
        EXPECT_FALSE(list->empty());
        bindings.insert(bindings.end(), list->begin(), list->end());
    }
    for (const MyStringPtr& id : bindings) {
        // A setting that was left out is a null pointer here, and the next line would dereference
        // it.
        ASSERT_NE(id, nullptr);
        // Existence is asked for directly, because a lookup that answers a wrong id with a default
        // row would hide the mistake.
        EXPECT_TRUE(keys->IsIDExist(id->Value())) << id->Value();
        // A row that exists but names no key is as useless as a missing one, so its key text must
        // not be empty.
        EXPECT_FALSE(MyString::ToText(keys->GetItem(id->Value())->KeyCode).empty()) << id->Value();
    }
    ASSERT_NE(settings->NoShipPylonDamagePerTurn, nullptr);
    EXPECT_TRUE(ConfigManager::Instance().GetConfig<ConfigWarhead>()->IsIDExist(
        settings->NoShipPylonDamagePerTurn->WarheadID->Value()));
}

// Units name their weapons, armour and features by id, and a wrong id would silently give the
// default row; the round's unit kinds and command-point kinds are all shipped.
TEST_F(ShippedSettings, UnitsNameRowsThatExistAndEveryKindOfUnitAndCommandPointShips) {
    auto& configs = ConfigManager::Instance();
    auto* weapons = configs.GetConfig<ConfigWeapon>();
    auto* armours = configs.GetConfig<ConfigArmor>();
    auto* features = configs.GetConfig<ConfigFeature>();
    // Each flag is raised by any one unit that meets all its conditions together. A pylon in one
    // row and a negative cost in another don't add up.
    bool pylon = false, ship = false, passableFeature = false;
    for (const auto& [id, unit] : configs.GetConfig<ConfigUnit>()->GetAllItems()) {
        // The default row is the fallback and no real unit, so the ids in it are not held to these
        // rules.
        if (id == "default") continue;
        SCOPED_TRACE(id);
        EXPECT_TRUE(armours->IsIDExist(ValueOr(unit->Armor)));
        // A unit without weapons passes this loop. That at least one ship is armed is settled by
        // the ship flag further down.
        for (const MyStringPtr& weapon : unit->Weapons) EXPECT_TRUE(weapons->IsIDExist(ValueOr(weapon)));
        if (ValueOr(unit->IsFeature)) {
            EXPECT_TRUE(features->IsIDExist(ValueOr(unit->Feature)));
        }
        // The sign decides: below zero the unit counts as blocking its place, zero or more as
        // passable. A feature with cost 0 raises passableFeature, one with cost -1 does not, and a
        // pylon needs a cost such as -1.
        int passCost = ValueOr(unit->PassCost);
        pylon |= ValueOr(unit->IsPylon) && passCost < 0;
        ship |= ValueOr(unit->IsShip) && passCost < 0 && !unit->Weapons.empty();
        passableFeature |= ValueOr(unit->IsFeature) && passCost >= 0;
    }
    EXPECT_TRUE(pylon);
    EXPECT_TRUE(ship);
    EXPECT_TRUE(passableFeature);

    // A set folds equal kinds together, so three rows that can move but not attack still count as
    // one entry.
    std::set<std::pair<bool, bool>> kinds;  // (can move, can attack)
    for (const auto& [id, point] : configs.GetConfig<ConfigCommandPoint>()->GetAllItems())
        if (id != "default") kinds.emplace(ValueOr(point->CanMove), ValueOr(point->CanAttack));
    // The match is exact. A missing kind fails, and so does a row that can neither move nor
    // attack, as it would add the pair (false, false).
    EXPECT_EQ(kinds, (std::set<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}));

    // Every profession places pylons and units that exist, pylons being pylons.
    auto* units = configs.GetConfig<ConfigUnit>();
    for (const auto& [id, profession] : configs.GetConfig<ConfigProfession>()->GetAllItems()) {
        if (id == "default") continue;
        SCOPED_TRACE(id);
        // A profession must have a pylon, but its list of initial units may be empty: the loop
        // over that list then checks nothing.
        EXPECT_FALSE(profession->PylonUnits.empty());
        for (const MyStringPtr& pylonId : profession->PylonUnits) {
            // This stops the test because the next line reads the row. With an unknown id it might
            // read the default row and judge the wrong unit.
            ASSERT_TRUE(units->IsIDExist(ValueOr(pylonId)));
            EXPECT_TRUE(ValueOr(units->GetItem(ValueOr(pylonId))->IsPylon));
        }
        for (const MyStringPtr& unitId : profession->InitialUnits) EXPECT_TRUE(units->IsIDExist(ValueOr(unitId)));
    }
    // The count is read last so that it covers whatever the lookups above reported as well.
    EXPECT_EQ(Errors(), 0);
}

// A unit weapon's shot flies on a projectile row and lands through its selector, filter and effect;
// a wrong id there would silently fall back to a default row and the shot would hurt nobody.
TEST_F(ShippedSettings, UnitWeaponsNameTheirShotRowsAndTheDamageSettingsAreComplete) {
    auto& configs = ConfigManager::Instance();
    auto* weapons = configs.GetConfig<ConfigWeapon>();
    auto* projectiles = configs.GetConfig<ConfigProjectile>();
    auto* selectors = configs.GetConfig<ConfigSelector>();
    auto* filters = configs.GetConfig<ConfigFilter>();
    auto* effects = configs.GetConfig<ConfigEffect>();
    auto* warheads = configs.GetConfig<ConfigWarhead>();
    auto* sounds = configs.GetConfig<ConfigSFX>();
    // The checks after the loop look this weapon up by its id, so its existence is settled first.
    ASSERT_TRUE(weapons->IsIDExist("main_weapon_1"));
    for (const auto& [id, weapon] : weapons->GetAllItems()) {
        if (id == "default") continue;
        SCOPED_TRACE(id);
        EXPECT_TRUE(selectors->IsIDExist(ValueOr(weapon->Selector)));
        EXPECT_TRUE(filters->IsIDExist(ValueOr(weapon->Filter)));
        // Effect rows are converted on request, so the row asked for answers whether it exists.
        auto effect = effects->GetItem(ValueOr(weapon->Effect));
        ASSERT_NE(effect, nullptr);
        // The row's own id is compared because a row alone proves nothing. Once the default row
        // has been converted, an unknown id returns that row, whose id is "default" and not the
        // one asked for.
        ASSERT_EQ(effect->ID, ValueOr(weapon->Effect));
        auto damage = effect->Damage;
        ASSERT_NE(damage, nullptr);
        EXPECT_TRUE(warheads->IsIDExist(ValueOr(damage->WarheadID)));
        std::string projectileID = ValueOr(weapon->LaunchProjectile);
        // A weapon may have no projectile. The checks on its flight are then skipped, while those
        // on selector, filter, effect and warhead have already been made.
        if (projectileID.empty()) continue;
        ASSERT_TRUE(projectiles->IsIDExist(projectileID));
        auto shot = projectiles->GetItem(projectileID);
        EXPECT_FALSE(ValueOr(shot->PrefabName).empty());
        // A flight needs at least one source for its path: the launcher's position as start, the
        // target's position as end, or control points of its own.
        EXPECT_TRUE(ValueOr(shot->IsUseLauncherPosToStart) || ValueOr(shot->IsUseTargetPosToEnd) ||
                    !shot->ControlPoints.empty());
        platform::PathType type;
        // Only the answer counts, the parsed value is not used. A misspelt name fails here and is
        // printed; the same goes for the ease below.
        EXPECT_TRUE(platform::TryParsePathType(ValueOr(shot->PathType), type)) << ValueOr(shot->PathType);
        platform::Ease ease;
        EXPECT_TRUE(platform::Easing::TryFromName(ValueOr(shot->EaseType), ease)) << ValueOr(shot->EaseType);
        ASSERT_NE(shot->VelocityOrDuration, nullptr);
        // Zero fails as well as a negative value.
        EXPECT_GT(shot->VelocityOrDuration->GetValue(), 0);
    }

    auto effect = effects->GetItem(ValueOr(weapons->GetItem("main_weapon_1")->Effect));
    EXPECT_EQ(ValueOr(effect->Damage->WarheadID), "main_warhead_1");
    // The damage is stored as text and compared as text, so "4.0" would fail although the number
    // is the same.
    EXPECT_EQ(ValueOr(effect->Damage->Damage), "4");
    auto warhead = warheads->GetItem("main_warhead_1");
    // All three ratios are fixed at 1, so as far as they go a damage of 4 stays 4 for friend,
    // enemy and neutral alike.
    for (const MyFloatPtr& ratio : {warhead->RatioToFriend, warhead->RatioToEnemy, warhead->RatioToNeutral})
        EXPECT_EQ(MyFloat::ToFloat(ratio), 1);
    EXPECT_FALSE(ValueOr(warhead->IsCanCriticalStrike));

    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_NE(settings, nullptr);
    EXPECT_GT(ValueOr(settings->GainBattleEXPAfterAttack), 0);
    EXPECT_GT(ValueOr(settings->GainBattleEXPAfterKill), 0);
    for (const auto& icon : {settings->DamageNumberBarIcon, settings->CriticalStrikeDamageNumberBarIcon}) {
        ASSERT_NE(icon, nullptr);
        // Asking for the sprite proves that the path leads to a picture. The path is printed when
        // it doesn't.
        EXPECT_NE(icon->Sprite(), nullptr) << icon->RelativePath;
    }
    ASSERT_NE(settings->CritAttackSFX, nullptr);
    EXPECT_TRUE(sounds->IsIDExist(ValueOr(settings->CritAttackSFX->SFXID)));
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace data_tables_test

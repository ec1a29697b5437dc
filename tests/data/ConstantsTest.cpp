// The constants table: references share the constant's object, Set changes it for every holder,
// and the reset at a new run writes the file's values back into the same objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DataTestSupport.h"
#include "SampleTables.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/ConfigValues.h"
#include "data/DataError.h"
#include "data/Mod.h"
#include "data/ModManager.h"
#include "data/OperatorString.h"

using data_test::DataFixture;

namespace {

// The helpers ask ConfigManager for the table on each call instead of keeping a pointer, so a test
// sees whichever table is registered at that moment.
class Constants : public DataFixture {
protected:
    ConfigVal* Table() { return ConfigManager::Instance().GetConfig<ConfigVal>(); }
    std::shared_ptr<ItemConfigVal> Row(const std::string& id) { return Table()->GetItem(id); }
    ConfigSample* Sample() { return ConfigManager::Instance().GetConfig<ConfigSample>(); }
    template <class T>
    T Cell(const std::string& text) {
        return CellConvert::MyChangeType<T>(text);
    }
    // Runs the reset of a new run to its end.
    void Reload() {
        // The reset finishes over several frames, so the callback only raises a flag and RunUntil
        // drives frames until it is set. A failed ASSERT_TRUE leaves this helper only, not the
        // test that called it.
        bool done = false;
        ConfigVal::ReloadConfigVal([&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }, 20));
    }
};

TEST_F(Constants, TwoReferenceCellsHoldOneObjectAndSetReachesBoth) {
    auto third = Sample()->GetItem("third");
    auto fourth = Sample()->GetItem("fourth");
    EXPECT_EQ(third->Cost.get(), fourth->Cost.get());
    EXPECT_EQ(third->Cost.get(), Row("a")->Int.get());
    // "Set7" overwrites the value, while a text without the word changes the present one: 7 and
    // then "2" gives 9. Both cells show it because they point at the constant's own object.
    ConfigVal::Set("a", "Int", std::string("Set7"));
    EXPECT_EQ(third->Cost->Value(), 7);
    EXPECT_EQ(fourth->Cost->Value(), 7);
    ConfigVal::Set("a", "Int", std::string("2"));  // a plain number is added
    EXPECT_EQ(fourth->Cost->Value(), 9);
}

// The derived cell keeps the link and the operator, not a result: 5 * 2 = 10, and after adding 1
// to the constant, 6 * 2 = 12. Parts after the operator have no effect.
TEST_F(Constants, ADerivedReferenceFollowsTheConstant) {
    auto twice = Cell<MyIntPtr>("V|a|Int|*2");
    EXPECT_EQ(twice->Value(), 10);
    ConfigVal::Set("a", "Int", std::string("1"));
    EXPECT_EQ(twice->Value(), 12);
    EXPECT_EQ(Cell<MyIntPtr>("V|a|Int|*2|ignored|more")->Value(), 12);
}

TEST_F(Constants, PlainCellsCopyTheValueWhenRead) {
    // A plain int has no link to the constant. It is computed once as 5 + 1 = 6 and stays so; only
    // a new conversion sees 100 + 1.
    int copy = Cell<int>("V|a|Int|+1");
    ConfigVal::Set("a", "Int", std::string("Set100"));
    EXPECT_EQ(copy, 6);
    EXPECT_EQ(Cell<int>("V|a|Int|+1"), 101);
}

TEST_F(Constants, FlagReferencesWithNegation) {
    // The constant is true, so a config flag with "!" reads false.
    EXPECT_FALSE(Cell<MyBoolPtr>("V|a|Bool|!")->Value());
    EXPECT_TRUE(Cell<bool>("V|a|Bool|!"));  // a plain flag ignores the operator
}

// How the text is taken depends on the field's kind: Float multiplies 1.5 by 2, Bool takes either
// a text or a real bool, and String calculates only if its present text is a number.
TEST_F(Constants, SetChangesTheObjectOfTheFieldsKind) {
    ConfigVal::Set("a", "Float", std::string("*2"));
    EXPECT_FLOAT_EQ(Row("a")->Float->Value(), 3.0f);
    ConfigVal::Set("a", "Bool", std::string("false"));
    EXPECT_FALSE(Row("a")->Bool->Value());
    ConfigVal::Set("a", "Bool", true);
    EXPECT_TRUE(Row("a")->Bool->Value());
    // The text starts as "12", so "+3" gives "15".
    ConfigVal::Set("b", "String", std::string("+3"));  // a numeric text is computed on
    EXPECT_EQ(Row("b")->String->Value(), "15");
    ConfigVal::Set("a", "String", std::string("bye"));  // any other text is replaced
    EXPECT_EQ(Row("a")->String->Value(), "bye");
    // A reference given as the new value is resolved first. It yields "15" because b was changed a
    // few lines above, so the order of these calls matters.
    ConfigVal::Set("a", "String", std::string("V|b|String"));
    EXPECT_EQ(Row("a")->String->Value(), "15");
    ConfigVal::Set("a", "Value", std::string("Set1"));  // other fields do not change
    ConfigVal::Set("a", "ID", std::string("renamed"));
    EXPECT_EQ(std::any_cast<std::string>(Row("a")->Value), "raw a");
    EXPECT_EQ(Row("a")->ID, "a");
    // An unknown field raises an error, whereas ID and Value are known fields whose change is
    // ignored without one.
    EXPECT_THROW(ConfigVal::Set("a", "NoField", std::string("1")), DataError);
}

TEST_F(Constants, UnknownIdsUseTheDefaultRowSilently) {
    EXPECT_EQ(Cell<MyIntPtr>("V|nobody|Int").get(), Table()->DefaultLine->Int.get());
    // Writing to an unknown id changes the shared default row, so any other unknown id reads 3
    // afterwards too.
    ConfigVal::Set("nobody", "Int", std::string("Set3"));
    EXPECT_EQ(Table()->DefaultLine->Int->Value(), 3);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Constants, ABadReferenceIsLoggedAsItselfAndRaised) {
    data_test::LogCapture log;
    EXPECT_THROW(ConfigVal::Get<MyInt>("V|a|Nope"), DataError);
    ASSERT_EQ(log.Count(platform::LogType::Error), 1);
    // The logged text is the reference without its "V|" prefix, and the same failure is also
    // thrown, so a caller gets both.
    EXPECT_EQ(log.lines[0].text, "a|Nope");
}

TEST_F(Constants, ReferenceParts) {
    EXPECT_TRUE(ConfigVal::IsVal("V|a|Int"));
    // The prefix is case-sensitive: with a small v the text is not a reference.
    EXPECT_FALSE(ConfigVal::IsVal("v|a|Int"));
    EXPECT_EQ(ConfigVal::GetNonVStr("V|a|Int|*2"), "a|Int|*2");
    EXPECT_EQ(ConfigVal::GetNonVStr("plain"), "plain");
    EXPECT_EQ(ConfigVal::GetValKey("V|a|Int|*2"), "a");
    EXPECT_EQ(ConfigVal::GetValType("V|a|Int|*2"), "Int");
    EXPECT_EQ(ConfigVal::GetValOpe("V|a|Int|*2"), "*2");
    EXPECT_EQ(ConfigVal::GetValOpe("V|a|Int"), "");
    EXPECT_EQ(ConfigVal::GetNonVNonOpeStr("V|a|Int|*2"), "a|Int");
    // The prefix is not counted among the parts: "a", "Int" and "*2" make three.
    EXPECT_EQ(ConfigVal::GetNonVStrs("V|a|Int|*2").size(), 3u);
    EXPECT_EQ(ConfigVal::Get<std::string>("V|a|String"), "hello");
    // The text constant is "12" and the operator works on it as a number, giving the text "13".
    EXPECT_EQ(ConfigVal::Get<std::string>("V|b|String|+1"), "13");
}

TEST_F(Constants, AResetKeepsTheObjectsAndRestoresTheFileValues) {
    auto fourth = Sample()->GetItem("fourth");
    // Holding the shared pointer keeps the old object alive, so a replacement could not get the
    // same address and make the comparison below pass by chance.
    MyIntPtr before = Row("a")->Int;
    ConfigVal::Set("a", "Int", std::string("Set40"));
    ConfigVal::Set("nobody", "Int", std::string("Set40"));  // changes the default row
    EXPECT_EQ(fourth->Cost->Value(), 40);
    Reload();
    EXPECT_EQ(Row("a")->Int.get(), before.get());
    EXPECT_EQ(fourth->Cost->Value(), 5);
    // The default row has to be restored too, since the Set on an unknown id had changed it from
    // -1 to 40.
    EXPECT_EQ(Table()->DefaultLine->Int->Value(), -1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Constants, TheLiveTableStaysRegisteredWhileTheFileIsReadAgain) {
    ConfigVal* live = Table();
    bool done = false;
    ConfigVal::ReloadConfigVal([&] { done = true; });
    // One frame lets the reset begin. Lookups made meanwhile must still get the live table, not
    // the one being read.
    Frame();
    EXPECT_EQ(Table(), live);
    // A table first read while the reset runs binds to the live constants, which carry on.
    auto fourth = Sample()->GetItem("fourth");
    ASSERT_TRUE(RunUntil([&] { return done; }, 20));
    EXPECT_EQ(Table(), live);
    // If fourth had been bound to a table used only for the reading, this change would not reach
    // it and Cost would not become 9.
    ConfigVal::Set("a", "Int", std::string("Set9"));
    EXPECT_EQ(fourth->Cost->Value(), 9);
}

class ModConstants : public Constants {
protected:
    // Puts a copy of the fixture's constants in a temporary data folder and a mod with its own
    // ConfigVal table below it. The mod is entered in the manager's list by hand and marked as
    // loaded, so no mod loading has to run.
    void SetUp() override {
        Constants::SetUp();
        folder.CopyFixtureTable("ConfigVal");
        folder.Use();
        auto modDir = folder.path() / "Mods" / "extra";
        std::filesystem::create_directories(modDir / "Config");
        // The stream is a temporary, so it closes at the end of this statement and the file is
        // complete before the mod is registered.
        std::ofstream(modDir / "Config" / "ConfigVal.zqf")
            << data_test::TableText("ConfigVal",
                                    R"("a": {"ID": "a", "Int": "50", "Float": "", "String": "//"},
               "modonly": {"ID": "modonly", "Int": "77"})");
        auto mod = std::make_shared<Mod>("extra", modDir.string(), false);
        mod->ID = "extra";
        mod->IsLoaded = true;
        ModManager::Instance().AllLoadedMods.push_back(mod);
    }
    data_test::TempDataFolder folder;
};

TEST_F(ModConstants, AConstantOnlyAModAddsJoinsTheLiveTableAsItIs) {
    // Taken before the reset, to show that merging the mod's table neither replaces the default
    // row's object nor changes its -1.
    MyIntPtr defaultInt = Table()->DefaultLine->Int;
    Reload();
    ASSERT_TRUE(Table()->IsIDExist("modonly"));
    EXPECT_EQ(Row("modonly")->Int->Value(), 77);
    EXPECT_EQ(Table()->DefaultLine->Int.get(), defaultInt.get());
    EXPECT_EQ(defaultInt->Value(), -1);
    EXPECT_EQ(Cell<int>("V|modonly|Int"), 77);
}

TEST_F(ModConstants, TheOverlayChangesOnlyTheCellsItFills) {
    MyIntPtr a = Row("a")->Int;
    Reload();
    EXPECT_EQ(Row("a")->Int.get(), a.get());
    // The overlay's 50 goes into the object that existing holders already have, so they see it
    // without fetching the row again.
    EXPECT_EQ(a->Value(), 50);
    EXPECT_FLOAT_EQ(Row("a")->Float->Value(), 1.5f);  // an empty overlay cell keeps the base value
    EXPECT_EQ(Row("a")->String->Value(), "");         // "//" empties it
    EXPECT_EQ(Errors(), 0);
}

// Covers a row that refers to itself and a pair that refer to each other. Resolving them has to
// stop with a DataError instead of recursing until the stack runs out, and the same holds when an
// expression such as "[*ping|Value]" starts the chain.
TEST_F(Constants, ReferencesThatReferToEachOtherEndInAnError) {
    data_test::TempDataFolder folder;
    folder.WriteTable("ConfigVal", data_test::TableText("ConfigVal", R"(
        "loop": {"ID": "loop", "Value": "V|loop|Value"},
        "ping": {"ID": "ping", "Value": "V|pong|Value"},
        "pong": {"ID": "pong", "Value": "V|ping|Value"})"));
    folder.Use();
    EXPECT_THROW(Cell<int>("V|loop|Value"), DataError);
    EXPECT_THROW(Cell<MyIntPtr>("V|ping|Value"), DataError);
    EXPECT_THROW(OperatorString::GetDeltaNumber("[*ping|Value]", 1.0f), DataError);
}

}  // namespace

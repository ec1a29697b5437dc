// Effect rows aimed at cells and units that decide the battle, move the camera, turn the caster's
// cast axis, tell the caster's world enhancements and change the named constants.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "data/CellConvert.h"
#include "data/ConfigVal.h"
#include "data/JsonStruct.h"
#include "data/TernaryBool.h"
#include "data/cells/UIBillboardSet.h"
#include "data/tables/CardTables.h"
#include "data/tables/StarMapTables.h"
#include "effects/EffectFlowFixture.h"
#include "effects/Selector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "presentation/CameraController.h"
#include "starmap/StarNodeManager.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Runs effect rows as whole steps, at a cell or on a unit, and compares what they leave behind
// with a table of expected outcomes. A test builds a row, fills the few fields it is about, starts
// it through OnLocation or OnUnit and then reads the result from shared objects such as
// BattleManager, the camera, the constants table or the human's cast axis. Those objects are
// singletons or static state, so SetUp, TearDown and the loops over cases reset what an earlier
// step could have left there.
class CellAndUnitBattle : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        BuildField(2);
        camera = platform::GameObject::Create("Camera")->AddComponent<CameraController>();
        // BattleManager outlives a single test, so a result left by an earlier one must not pass
        // for this one's.
        BattleManager::Instance().IsWinLose = false;
        BattleManager::Instance().LosePlayer = nullptr;
    }
    // Slow motion leaves the time scale below 1 and InGalaxy leaves a galaxy row behind; both are
    // undone before the base fixture goes.
    void TearDown() override {
        platform::Time::SetTimeScale(1);
        StarNodeManager::Instance().ConfigLine = nullptr;
        EffectFlowFixture::TearDown();
    }
    static std::vector<MyStringPtr> Texts(const Strings& texts) {
        std::vector<MyStringPtr> out;
        for (const auto& t : texts) out.push_back(MyString::From(t));
        return out;
    }
    // Parses JSON text such as "[1, 12]". The length counts: tests leave off trailing entries to
    // see how a row behaves without them.
    static std::vector<MyFloatPtr> Floats(const char* list) {
        return CellConvert::MyChangeType<std::vector<MyFloatPtr>>(JsonStruct::Parse(list));
    }
    static std::shared_ptr<TernaryBool> Ternary(bool value) {
        auto t = std::make_shared<TernaryBool>();
        t->SubValue = MyBool::From(value);
        return t;
    }
    // The row starts with Int 4, Float 1.5 and Bool false. The caller keeps the same row the table
    // holds, so a test can both preset its values and read what a step wrote.
    static std::shared_ptr<ItemConfigVal> Constant(const std::string& id) {
        auto row = std::make_shared<ItemConfigVal>();
        row->ID = id;
        row->Int = MyInt::From(4);
        row->Float = MyFloat::From(1.5f);
        row->Bool = MyBool::From(false);
        ConfigManager::Instance().GetConfig<ConfigVal>()->AddItemConfig(id, row);
        return row;
    }
    static void InGalaxy(bool isCanCustomize) {
        auto galaxy = std::make_shared<ItemConfigGalaxy>();
        galaxy->IsCanCustomize = MyBool::From(isCanCustomize);
        StarNodeManager::Instance().ConfigLine = galaxy;
    }
    CameraController* camera = nullptr;
};

// At a cell the flag is read from the caster's side, so a win makes the opponent lose. On a unit
// it is read from the owner's side: a win on the enemy's unit makes the human lose, and a win on
// the human's own ship makes the opponent lose.
TEST_F(CellAndUnitBattle, TheCasterDecidesAtACellAndTheOwnerDecidesOnAUnit) {
    Unit* enemy = MakeUnit("enemy", &opponent, Cell(1, 0), 5);
    Unit* ship = MakeUnit("ship", &human, Cell(-1, 0), 5);
    struct Case {
        const char* name;
        Unit* unit;  // none: at a cell
        bool win;
        Player* loser;
    } cases[] = {
        {"cell, win", nullptr, true, &opponent},
        {"cell, lose", nullptr, false, &human},
        {"enemy unit, win", enemy, true, &human},
        {"enemy unit, lose", enemy, false, &opponent},
        {"own unit, win", ship, true, &opponent},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset a row that decides nothing could pass on the loser of the case
        // before.
        BattleManager::Instance().IsWinLose = false;
        BattleManager::Instance().LosePlayer = nullptr;
        auto row = Row("decide" + std::to_string(n++), c.unit ? "Unit" : "Location");
        row->WinBattle = Ternary(c.win);
        auto step = c.unit ? OnUnit(row->ID, c.unit) : OnLocation(row->ID, Cell(0, 0));
        EXPECT_FALSE(step.IsRunning());
        EXPECT_EQ(BattleManager::Instance().LosePlayer, c.loser);
    }
}

// The Bool becomes true at efficiency 1 and false at 0.99. The Int goes from 4 to 7 while the unit
// lives, and 0.99 still adds the full 3. When 9 damage kills the unit of 5 first, SetVal is
// skipped and the Int stays 4, yet SetValEqualsToEfficiency still writes.
TEST_F(CellAndUnitBattle, AConstantFollowsTheEfficiencyEvenAfterTheUnitDied) {
    auto constant = Constant("c");
    struct Case {
        const char* name;
        const char* damage;  // kills the unit of 5 first when above 5
        float efficiency;
        int isInt;
        bool isBool;
    } cases[] = {
        {"alive at 0.99", "", 0.99f, 7, false},
        {"alive at 1", "", 1, 7, true},
        {"killed first", "9", 1, 4, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        constant->Int->SetValue(4);
        constant->Bool->SetValue(c.efficiency < 1);  // the opposite of what the row stores
        Unit* unit = MakeUnit("u" + std::to_string(n), &opponent, Cell(1, 0), 5);
        auto row = Row("set" + std::to_string(n++), "Unit");
        if (*c.damage) Deals(*row, c.damage);
        row->SetVal = Texts({"c", "Int", "+3"});
        row->SetValEqualsToEfficiency = Texts({"c", "Bool"});
        auto step = OnUnit(row->ID, unit, c.efficiency);
        // Waits for the end instead of expecting it at once, since a row that deals damage may
        // need frames to finish.
        ASSERT_TRUE(RunUntil([&] { return !step.IsRunning(); }));
        EXPECT_EQ(unit->IsDead(), *c.damage != 0);
        EXPECT_EQ(constant->Int->Value(), c.isInt);
        EXPECT_EQ(constant->Bool->Value(), c.isBool);
    }
    EXPECT_EQ(errors, Strings{});
}

TEST_F(CellAndUnitBattle, SlowMotionOnAUnitResumesAfterItsDurationOfRealTime) {
    Unit* unit = MakeUnit("u", &opponent, Cell(1, 0), 5);
    auto row = Row("slow", "Unit");
    row->SlowMotion = Floats("[2, 0.2, 1]");
    // At this scale 2 s of real time are only 0.4 s of game time. A step that waited on scaled
    // time would need 10 s and still be running at the second check.
    platform::Time::SetTimeScale(0.2f);
    const float start = platform::Time::unscaledTime();
    auto step = OnUnit("slow", unit);
    ASSERT_EQ(camera->SlowMotions.size(), 1u);
    EXPECT_FLOAT_EQ(camera->SlowMotions[0].Duration, 2);
    EXPECT_FLOAT_EQ(camera->SlowMotions[0].TimeScale, 0.2f);
    // The checks at 1.9 s and 2.1 s bracket the 2 s duration and leave room for the length of a
    // frame.
    RunUntil([&] { return platform::Time::unscaledTime() - start >= 1.9f; }, 100000);
    EXPECT_TRUE(step.IsRunning()) << "resumed before 2 s of real time";
    RunUntil([&] { return platform::Time::unscaledTime() - start >= 2.1f; }, 100000);
    EXPECT_FALSE(step.IsRunning());
}

TEST_F(CellAndUnitBattle, TheCameraFocusesUnlessTheGalaxyIsCustomisableAndNotForced) {
    Unit* unit = MakeUnit("u", &opponent, Cell(1, 0), 5);
    struct Case {
        const char* name;
        const char* list;
        // Only a customisable galaxy holds the camera back; having no galaxy row counts like a
        // fixed one. In the lists the third entry is the waited flag, and the trailing 1, 1 both
        // overrides the customisable galaxy and stops the camera from going back.
        int galaxy;  // -1 none, 0 fixed, 1 customisable
        bool onUnit;
        bool focuses;
        bool waited;
        bool back;
    } cases[] = {
        {"duration and height", "[1, 12]", 0, false, true, false, true},
        {"no galaxy row", "[1, 12]", -1, false, true, false, true},
        {"customisable", "[1, 12]", 1, false, false, false, false},
        {"customisable, forced to stay", "[1, 12, 0, 1, 1]", 1, false, true, false, false},
        {"waited", "[1, 12, 1]", 0, false, true, true, true},
        {"on a unit", "[1, 12]", 0, true, true, false, true},
        {"customisable unit", "[1, 12, 1]", 1, true, false, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.galaxy < 0)
            StarNodeManager::Instance().ConfigLine = nullptr;
        else
            InGalaxy(c.galaxy == 1);
        // All cases share one camera, so the count below is right only if earlier requests are
        // gone.
        camera->FocusRequests.clear();
        auto row = Row("focus" + std::to_string(n++), c.onUnit ? "Unit" : "Location");
        row->FocusCamera = Floats(c.list);
        auto step = c.onUnit ? OnUnit(row->ID, unit) : OnLocation(row->ID, Cell(0, 1));
        // This holds for the waited case too: the flag is passed on to the camera, and the step
        // itself does not stay open here.
        EXPECT_FALSE(step.IsRunning());
        ASSERT_EQ(camera->FocusRequests.size(), c.focuses ? 1u : 0u);
        // With no request there is no first element to read.
        if (!c.focuses) continue;
        const auto& focus = camera->FocusRequests[0];
        // Only x and z are compared with the target, since the height travels in its own field.
        const platform::Vector3 at = (c.onUnit ? unit->transform() : Cell(0, 1)->transform())->position();
        EXPECT_FLOAT_EQ(focus.Position.x, at.x);
        EXPECT_FLOAT_EQ(focus.Position.z, at.z);
        EXPECT_FLOAT_EQ(focus.Duration, 1);
        EXPECT_FLOAT_EQ(focus.Height, 12);
        EXPECT_EQ(focus.IsWaited, c.waited);
        EXPECT_EQ(focus.IsBack, c.back);
    }
}

// A caster that notes the cell handed to its world enhancements.
class CellNotingSide : public Player {
public:
    std::vector<std::string> heard;
    // Notes the event and runs no real enhancement. The callback is called at once, so the caller
    // gets control back within the same call.
    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs args) override {
        // This text stays when the argument count is not two, when the first argument holds
        // another type or when its pointer is null. The pointer form of any_cast gives null on a
        // type mismatch instead of throwing.
        std::string from = "no cell";
        if (args.size() == 2)
            if (auto* cell = std::any_cast<std::shared_ptr<MonoPointer<HexCell>>>(&args[0]); cell && *cell)
                from = fmt::format("({},{})", (*cell)->Target->Coordinates.X, (*cell)->Target->Coordinates.Y);
        heard.push_back(eventName + " " + from);
        callback();
    }
};

TEST_F(CellAndUnitBattle, TheCastersWorldEnhancementsLearnTheCellThatRaisedTheEvent) {
    CellNotingSide caster;
    caster.PlayerOwnership = EPlayerOwnership::Player;
    auto row = Row("tell", "Location");
    row->TriggerPlayerWorldEnhancement = MyString::From("OnScan");
    // The effect is started by hand because the caster has to be the noting side and not the
    // fixture's human.
    auto effect = std::make_shared<Effect>("tell", 1.0f);
    auto step = scene->StartCoroutine(effect->Co_StartPlayEffectOnLocation(&caster, Cell(1, -1), exe, true));
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(caster.heard, Strings{"OnScan (1,-1)"});
}

TEST_F(CellAndUnitBattle, TheCastAxisTurnsFromTheAttackerOrTheSelectedCellsTowardTheUnit) {
    Unit* unit = MakeUnit("u", &opponent, Cell(1, 0), 5);
    Unit* attacker = MakeUnit("a", &human, Cell(1, -1), 5);
    auto here = std::make_shared<ItemConfigSelector>();
    here->ID = "here";
    here->Radius = {MyInt::From(0)};
    ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig("here", here);
    // Attacker and cast cell lie in different directions from the unit, so each row shows which of
    // them it measures from: (1,-1) to (1,0) for the first, (-1,0) to (1,0) for the second.
    exe->Attacker = attacker->Pointer;
    exe->TargetCell = Cell(-1, 0);

    auto byLocation = Row("byLocation", "Unit");
    byLocation->RotateCastAxisByLocation = MyBool::From(true);
    Selector::SetPlayerAxis(&human, 5);
    OnUnit("byLocation", unit);
    EXPECT_EQ(Selector::GetPlayerAxis(&human), Cell(1, -1)->GetDirection(Cell(1, 0)));

    auto bySelectors = Row("bySelectors", "Unit");
    bySelectors->RotateCastAxisBySelectors = Texts({"-", "here"});
    // Back to the starting axis, so the second row cannot pass on the turn made by the first.
    Selector::SetPlayerAxis(&human, 5);
    OnUnit("bySelectors", unit);
    EXPECT_EQ(Selector::GetPlayerAxis(&human), Cell(-1, 0)->GetDirection(Cell(1, 0)));
    // If both directions were equal, a row using the wrong origin would go unnoticed.
    EXPECT_NE(Cell(-1, 0)->GetDirection(Cell(1, 0)), Cell(1, -1)->GetDirection(Cell(1, 0)));
    EXPECT_EQ(errors, Strings{});
}

// Each case spoils one field and leaves the other two empty, so the single error line can come
// only from that field.
TEST_F(CellAndUnitBattle, ASelectorConstantOrBillboardSideTheTablesLackIsReportedOnceAndTheStepGoesOn) {
    Unit* unit = MakeUnit("u", &opponent, Cell(1, 0), 5);
    Row("after", "Unit");
    auto constant = Constant("c");
    struct Case {
        const char* name;
        Strings selectors;
        Strings setVal;
        const char* billboardSide;
        const char* field;
        const char* names;
    } cases[] = {
        {"selector", {"-", "nowhere"}, {}, "", "RotateCastAxisBySelectors", "nowhere"},
        {"constant", {}, {"missing", "Int", "+1"}, "", "SetVal", "missing"},
        {"billboard side", {}, {}, "Sideways", "ShowBillboard", "Sideways"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        constant->Int->SetValue(4);
        auto row = Row("bad" + std::to_string(n++), "Unit");
        row->RotateCastAxisBySelectors = Texts(c.selectors);
        row->SetVal = Texts(c.setVal);
        // Efficiency 3 turns the preset 4 into 3, which shows that a field handled after the bad
        // one still took effect.
        row->SetValEqualsToEfficiency = Texts({"c", "Int"});
        if (*c.billboardSide)
            row->ShowBillboard = UIBillboardSet::__Create(
                JsonStruct::Parse(std::string("[\"\", \"\", \"Holds\", \"") + c.billboardSide + "\"]"));
        Subs(*row, {"after"});
        auto step = OnUnit(row->ID, unit, 3);
        EXPECT_FALSE(step.IsRunning());
        // This fixture has no billboard pieces to show; that is the interface's line, not the row's.
        std::erase_if(errors, [](const std::string& e) { return e.starts_with("Can't spawn 'UIBillboard"); });
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        // The quotes are part of the search, so an id is not found inside a longer one.
        EXPECT_NE(errors[0].find("\"" + row->ID + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.names), std::string::npos) << errors[0];
        EXPECT_EQ(constant->Int->Value(), 3) << "the later field still runs";
        // The row's own effect plays first and its sub-effect follows, in spite of the error.
        EXPECT_EQ(Played(), (Strings{row->ID, "after"}));
    }
}

}  // namespace
}  // namespace effects_test

// A unit's set-up and its pooled life on a small battlefield with a human side and an opponent.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Phase.h"
#include "battle/Turn.h"
#include "battlefield/BattlefieldFixture.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/FogSweeper.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "cards/Card.h"
#include "data/MyFloat.h"
#include "data/cells/SFXPlayer.h"
#include "presentation/AudioManager.h"
#include "presentation/DissolveManager.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "units/UnitMaterialController.h"
#include "data/records/OneCard.h"
#include "platform/engine/Light.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "units/BaseUnitBar.h"
#include "units/BattleEXPContainer.h"
#include "units/Durable.h"
#include "units/Speed.h"
#include "units/ViewRadius.h"
#include "units/Weapon.h"
#include "support/SoundRecord.h"

namespace units_test {
namespace {

using battlefield_test::BattlefieldFixture;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

// A side that notes the events it raises on its own world enhancements, with the push blocks held.
class PhaseSide : public Player {
public:
    // Each entry reads "<unit name>:<event> blocks <n>", in the order the events were raised, so a
    // test can compare the whole vector at once.
    std::vector<std::string> Events;
    // Replaces the side's own handling: nothing is passed on to Player, the event is only noted.
    // The callback still has to run, because the unit's event chains go on from it and would
    // otherwise stop here.
    void TriggerWorldEnhancementDirectly(const std::string& eventName, std::function<void()> callback,
                                         TriggerArgs args) override {
        std::string unit = "?";
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
        // argument of another kind leaves the name at "?". A handle whose Target is already
        // cleared is noted as "gone".
        if (!args.empty())
            if (auto* handle = std::any_cast<std::shared_ptr<MonoPointer<Unit>>>(&args[0]); handle && *handle)
                unit = (*handle)->Target ? (*handle)->Target->gameObject()->name() : "gone";
        // Blocks is read before the callback runs, so the entry holds the count in force while the
        // event is being raised and not the one after its release.
        Events.push_back(unit + ":" + eventName + " blocks " + std::to_string(TurnManager::Instance().Blocks));
        // Calling an empty std::function throws, hence the check for events raised without a
        // callback.
        if (callback) callback();
    }
};

// A bar that counts what the unit asks of it.
class CountingBar : public BaseUnitBar {
public:
    // The overrides below do not call the base class, so these counts are the only trace of a
    // call.
    int ColorCalls = 0, IconCalls = 0;
    void SetBarColor() override { ++ColorCalls; }
    void RefreshWeaponIcon() override { ++IconCalls; }
};

// Tests build a unit in up to three steps: Row gives the data, Spawn takes a pooled object and
// puts it on a cell, Made also runs Init. A test that must change the unit before its set-up calls
// Spawn and then Init itself.
class Units : public BattlefieldFixture {
protected:
    // The templates are registered by name before a test body runs, since Spawn and Bar ask the
    // Factory for "ModelUnit" and "Bar" by those names.
    void SetUp() override {
        BattlefieldFixture::SetUp();
        auto& pools = platform::PoolManager::Get();
        // The renderer and the light sit on a child named "Model", not on the unit's own object.
        // Tests reach them by searching the children, by that name, or as child 0, so this child
        // has to stay the first one.
        pools.RegisterTemplate("ModelUnit", [](GameObject& go) {
            go.AddComponent<Unit>();
            auto* model = GameObject::Create("Model", go.transform());
            model->AddComponent<platform::MeshRenderer>();
            model->AddComponent<platform::Light>();
        });
        pools.RegisterTemplate("Bar", [](GameObject& go) { go.AddComponent<CountingBar>(); });
        UnitManager::RegisterTemplates();
        BuildField(2);
    }

    // Makes a new row per call, also when used as a default argument, so a test can edit its row
    // without touching another unit's. Later expectations build on these numbers: speed 2 plus
    // view radius 1 clears fog up to distance 3, and 90 degrees per second makes a quarter turn
    // last one second.
    static std::shared_ptr<ItemConfigUnit> Row(int health = 10) {
        auto row = std::make_shared<ItemConfigUnit>();
        row->ID = "row";
        row->Health = MyInt::From(health);
        row->Speed = MyInt::From(2);
        row->ViewRadius = MyInt::From(1);
        row->AngleVelocity = MyFloat::From(90);
        row->PassCost = MyInt::From(0);
        return row;
    }

    // A unit of that row standing on the cell, made the way the unit manager makes one.
    Unit* Spawn(Player* owner, HexCell* cell, std::shared_ptr<ItemConfigUnit> row = Row()) {
        // A null cell is allowed and gives a unit at the default position that stands nowhere.
        // Row, owners and cell are all in place when this returns, because Init reads them; Init
        // itself is left to the caller.
        platform::Transform* t =
            Factory::Instance().Create("ModelUnit", cell ? cell->Position() : platform::Vector3(), {}, nullptr);
        auto* unit = t->gameObject()->GetComponent<Unit>();
        unit->ConfigLine = std::move(row);
        unit->OriginalOwner = owner;
        unit->Owner = owner;
        unit->ChangeCellInstantly(cell);
        return unit;
    }

    // Runs Init without a callback, a card or creation effects, so what a test sees afterwards
    // comes from the row and the owner alone.
    Unit* Made(Player* owner, HexCell* cell, std::shared_ptr<ItemConfigUnit> row = Row()) {
        Unit* unit = Spawn(owner, cell, std::move(row));
        unit->Init(nullptr, nullptr, false);
        return unit;
    }

    // The bar comes out of a pool rather than from a plain create, which is what lets Spawned tell
    // later whether the unit gave it back.
    CountingBar* Bar() {
        return Factory::Instance().Create("Bar", nullptr)->gameObject()->GetComponent<CountingBar>();
    }

    // Compares direction vectors instead of yaw numbers, so 0 and 360 degrees count as the same
    // facing. The tolerance of 0.01 is a little over half a degree, and the vertical part is not
    // looked at.
    static void ExpectFacing(const Unit* unit, float yaw) {
        Vector3 expected = Quaternion::AngleAxis(yaw, Vector3::up()) * Vector3::forward();
        Vector3 forward = unit->transform()->forward();
        EXPECT_NEAR(forward.x, expected.x, 1e-2f) << "yaw " << yaw;
        EXPECT_NEAR(forward.z, expected.z, 1e-2f) << "yaw " << yaw;
    }

    static bool Spawned(const platform::Component* c) { return platform::PoolManager::Get().IsSpawned(c->gameObject()); }
};

// Made has already run Init once. If the second run added its listeners without dropping the first
// ones, each count would be 2. The maximum has to follow the new row as well, from 10 to 25.
TEST_F(Units, ASecondInitKeepsOneListenerOnEveryContainer) {
    Unit* unit = Made(&human, Cell(0, 0));
    auto row = Row(25);
    unit->ConfigLine = row;
    unit->Init(nullptr, nullptr, false);
    EXPECT_EQ(unit->Health->EventOnValueChanged.ListenerCount(), 1);
    EXPECT_EQ(unit->Health->EventOnValueExhausted.ListenerCount(), 1);
    EXPECT_EQ(unit->Shield->EventOnValueChanged.ListenerCount(), 1);
    EXPECT_EQ(unit->Shield->EventOnValueExhausted.ListenerCount(), 1);
    EXPECT_EQ(unit->UnitSpeed->EventOnValueChanged.ListenerCount(), 1);
    EXPECT_EQ(unit->UnitViewRadius->EventOnValueChanged.ListenerCount(), 1);
    EXPECT_EQ(unit->EXPContainer->EventOnLevelsUp.ListenerCount(), 1);
    EXPECT_EQ(unit->Health->MaxValue(), 25);
    EXPECT_EQ(unit->Health->GetValue(), 25);
    // The largest signed 32-bit value: a shield has no practical cap, and nothing may be added to
    // this maximum without overflowing.
    EXPECT_EQ(unit->Shield->MaxValue(), 2147483647);
}

// The bars are attached between Spawn and Init, as if left over from an earlier life. The row asks
// for no bars, so Init must both clear the pointers and hand the objects back; clearing alone
// would leave them spawned.
TEST_F(Units, ARowWithoutBarFlagsReturnsLeftoverBarsToTheirPool) {
    Unit* unit = Spawn(&human, Cell(0, 0));
    BaseUnitBar* health = Bar();
    BaseUnitBar* buffs = Bar();
    unit->UIHealthBar = health;
    unit->UIBuffBar = buffs;
    unit->Init(nullptr, nullptr, false);
    EXPECT_EQ(unit->UIHealthBar, nullptr);
    EXPECT_EQ(unit->UIBuffBar, nullptr);
    EXPECT_FALSE(Spawned(health));
    EXPECT_FALSE(Spawned(buffs));
}

// The side's health has to exist before Init, which copies from it. The row's own 50 is ignored:
// the unit ends with the side's maximum of 30 and its current 12, not a full 30.
TEST_F(Units, BoundToTheSidesHealthTheUnitShowsTheSidesMaximumAndValue) {
    human.Health = std::make_unique<Durable>(30);
    human.Health->SetValue(12);
    auto row = Row(50);
    row->IsBindToPlayerHealthBar = MyBool::From(true);
    Unit* unit = Made(&human, Cell(0, 0), row);
    EXPECT_EQ(unit->Health->MaxValue(), 30);
    EXPECT_EQ(unit->Health->GetValue(), 12);
}

// Stealth is counted, not switched: two sets and one release leave one, so the unit stays hidden
// from the human side while its owner still sees it. Exposure overrides this without using up the
// count, so ending it hides the model again until the last release.
TEST_F(Units, StealthHidesAnEnemyModelUntilTheLastReleaseAndExposureWins) {
    Unit* unit = Made(&opponent, Cell(0, 0));
    auto* renderer = unit->gameObject()->GetComponentInChildren<platform::MeshRenderer>(true);
    auto* light = unit->gameObject()->GetComponentInChildren<platform::Light>(true);
    unit->SetStealth(true);
    unit->SetStealth(true);
    unit->SetStealth(false);
    EXPECT_TRUE(unit->IsNowStealth());
    EXPECT_FALSE(unit->IsPlayerSeeMe(&human));
    EXPECT_TRUE(unit->IsPlayerSeeMe(&opponent));
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(light->enabled());

    unit->SetExposed(true);
    EXPECT_TRUE(unit->IsPlayerSeeMe(&human));
    EXPECT_TRUE(renderer->enabled());
    unit->SetExposed(false);
    EXPECT_FALSE(renderer->enabled());
    unit->SetStealth(false);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(light->enabled());
}

// The same two states as above but set in the other order. Visibility must be worked out from both
// together; if SetStealth simply switched the renderer off, the first check would fail.
TEST_F(Units, AnExposedUnitThatTurnsStealthyStaysVisible) {
    Unit* unit = Made(&opponent, Cell(0, 0));
    auto* renderer = unit->gameObject()->GetComponentInChildren<platform::MeshRenderer>(true);
    unit->SetExposed(true);
    unit->SetStealth(true);
    EXPECT_TRUE(renderer->enabled());
    unit->SetExposed(false);
    EXPECT_FALSE(renderer->enabled());
}

// A stealthy unit of the human side must stay visible to its player, so the renderer is left on
// and the lowered bar alpha of 0.4 is the sign of stealth. The release has to bring back the full
// 1.0.
TEST_F(Units, TheHumanSidesStealthyUnitKeepsItsModelAndDimsItsBars) {
    Unit* unit = Made(&human, Cell(0, 0));
    BaseUnitBar* bar = Bar();
    unit->UIHealthBar = bar;
    unit->SetStealth(true);
    EXPECT_TRUE(unit->gameObject()->GetComponentInChildren<platform::MeshRenderer>(true)->enabled());
    EXPECT_FLOAT_EQ(bar->MaxAlpha, 0.4f);
    unit->SetStealth(false);
    EXPECT_FLOAT_EQ(bar->MaxAlpha, 1.0f);
}

// The bar is shown first, so that the change of Status from 4 to 0 can only come from SetStealth.
TEST_F(Units, AStealthyEnemyForcesItsBarsHidden) {
    Unit* unit = Made(&opponent, Cell(0, 0));
    BaseUnitBar* bar = Bar();
    unit->UIHealthBar = bar;
    unit->ShowBars();
    EXPECT_EQ(bar->Status, 4);
    unit->SetStealth(true);
    EXPECT_EQ(bar->Status, 0);
}

TEST_F(Units, AForcedStealthOutlastsOrdinaryReleases) {
    Unit* unit = Made(&opponent, Cell(0, 0));
    unit->ForceStealth(true);
    // None of these releases has a matching SetStealth(true). Forced stealth must not be worn down
    // by them; only ForceStealth(false) ends it.
    for (int i = 0; i < 50; ++i) unit->SetStealth(false);
    EXPECT_TRUE(unit->IsNowStealth());
    unit->ForceStealth(false);
    EXPECT_FALSE(unit->IsNowStealth());
}

// Taking over a unit one already owns changes nothing, but the callback must still run, or whoever
// waits for it would hang.
TEST_F(Units, MindControlByTheOwnerOnlyCallsBack) {
    Unit* unit = Made(&human, Cell(0, 0));
    int calls = 0;
    unit->MindControl(&human, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(unit->Owner, &human);
}

// The callback belongs to the whole family: it runs once, after both children have changed sides,
// which the checks inside the lambda prove. One call per unit would give 3 instead of 1.
// Dispelling on the father alone also sends the children back.
TEST_F(Units, MindControlTakesTheChildrenAndCallsBackOnceAfterBoth) {
    Unit* father = Made(&opponent, Cell(0, 0));
    Unit* first = Made(&opponent, Cell(1, 0));
    Unit* second = Made(&opponent, Cell(0, 1));
    father->ChildUnitList = {first->Pointer, second->Pointer};
    int calls = 0;
    father->MindControl(&human, [&] {
        ++calls;
        EXPECT_EQ(first->Owner, &human);
        EXPECT_EQ(second->Owner, &human);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(father->Owner, &human);

    father->DispelMindControl([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(father->Owner, &opponent);
    EXPECT_EQ(second->Owner, &opponent);
}

// The change of owner has to recolour each bar exactly once, and MindControl accepts a null
// callback. New weapons reach the property bar through a separate call, counted in IconCalls.
TEST_F(Units, AMindControlledUnitRecoloursItsBarsAndNewWeaponsRefreshTheIcon) {
    Unit* unit = Made(&opponent, Cell(0, 0));
    CountingBar* health = Bar();
    CountingBar* property = Bar();
    unit->UIHealthBar = health;
    unit->UIPropertyBar = property;
    unit->MindControl(&human, nullptr);
    EXPECT_EQ(health->ColorCalls, 1);
    EXPECT_EQ(property->ColorCalls, 1);
    std::vector<std::string> ids{"weapon_gun"};
    unit->SetWeapons(&ids);
    EXPECT_EQ(property->IconCalls, 1);
}

// The child is destroyed after its handle went into the list, so the father holds a handle to a
// unit that is gone. It can never report back, so it must be counted as done straight away or the
// callback would not come.
TEST_F(Units, AChildThatIsGoneIsCountedAtOnce) {
    Unit* father = Made(&opponent, Cell(0, 0));
    Unit* child = Made(&opponent, Cell(1, 0));
    father->ChildUnitList = {child->Pointer};
    Factory::Instance().Destroy(child->transform());
    int calls = 0;
    father->MindControl(&human, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

// The lengths of the lists decide the range: each entry covers one more step of distance. reduce
// is the number of entries taken off after the extra ones were added, and expected is the
// resulting maximum distance.
struct RangeCase {
    const char* name;
    std::vector<float> custom, extra;
    int reduce;
    bool isCannotIncrease;
    int expected;
};

class WeaponRanges : public Units, public ::testing::WithParamInterface<RangeCase> {};

// Wraps plain numbers in the shared cells the unit's range methods take; an empty input gives an
// empty list.
std::vector<std::shared_ptr<MyFloat>> Floats(const std::vector<float>& values) {
    std::vector<std::shared_ptr<MyFloat>> out;
    for (float v : values) out.push_back(MyFloat::From(v));
    return out;
}

// Checks both sides of the border for every case: the expected distance is in range and the next
// one is not.
TEST_P(WeaponRanges, FollowTheRowAndTheUnitsRanges) {
    const RangeCase& c = GetParam();
    auto weaponRow = ConfigManager::Instance().GetConfig<ConfigWeapon>()->GetItem("weapon_gun");
    // The row belongs to the config table, not to this test, so the flag is written in every case,
    // false included, and no case depends on what the row held before.
    weaponRow->IsCannotIncreaseAttackRange = MyBool::From(c.isCannotIncrease);
    auto row = Row();
    row->Weapons = {MyString::From("weapon_gun")};
    Unit* unit = Made(&human, Cell(0, 0), row);
    unit->SetWeaponAttackRange(Floats(c.custom));
    unit->IncreaseWeaponAttackRange(Floats(c.extra));
    unit->ReduceWeaponAttackRange(c.reduce);
    EXPECT_EQ(unit->GetFirstWeaponAttackRange(), c.expected);
    // Starts at a value neither outcome gives, so the 1 and the later 0 prove that the call writes
    // eff on success and on failure.
    float eff = -1;
    EXPECT_TRUE(unit->IsFirstWeaponCanAttackAtDistance(c.expected, Cell(0, 0), eff));
    EXPECT_FLOAT_EQ(eff, 1);
    EXPECT_FALSE(unit->IsFirstWeaponCanAttackAtDistance(c.expected + 1, Cell(0, 0), eff));
    EXPECT_FLOAT_EQ(eff, 0);
}

// The row alone reaches 2. Two extra entries make 2 + 2 = 4, taking one off leaves 3, and taking
// off 5 only removes the two extras and leaves 2. A custom list of one entry gives 1 even with an
// extra entry present. When the row refuses increases, custom and extra are both ignored and 2
// stays.
INSTANTIATE_TEST_SUITE_P(
    Units, WeaponRanges,
    ::testing::Values(RangeCase{"RowAlone", {}, {}, 0, false, 2}, RangeCase{"ExtraAppended", {}, {1, 1}, 0, false, 4},
                      RangeCase{"ReducedFromTheEnd", {}, {1, 1}, 1, false, 3},
                      RangeCase{"ReducedPastTheSize", {}, {1, 1}, 5, false, 2},
                      RangeCase{"CustomReplacesTheRow", {1}, {1}, 0, false, 1},
                      RangeCase{"RowRefusesIncreases", {1}, {1, 1}, 0, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks at the list itself: taking 3 from 2 entries stops at empty.
TEST_F(Units, ReducingPastTheSizeEmptiesTheExtraRanges) {
    Unit* unit = Made(&human, Cell(0, 0));
    unit->IncreaseWeaponAttackRange(Floats({1, 1}));
    unit->ReduceWeaponAttackRange(3);
    EXPECT_TRUE(unit->ExtraAttackRange.empty());
}

// Hiding must cover each way of asking about the first weapon. The unit is set up with its weapon
// and the two hits are checked first, so the zeros afterwards come from the flag and not from a
// missing weapon.
TEST_F(Units, HiddenWeaponsCountAsNone) {
    auto row = Row();
    row->Weapons = {MyString::From("weapon_gun")};
    Unit* unit = Made(&human, Cell(0, 0), row);
    EXPECT_EQ(unit->GetFirstWeaponDamageTimes(), 2);
    unit->IsHideWeapon = 1;
    EXPECT_EQ(unit->GetFirstWeapon(), nullptr);
    EXPECT_FALSE(unit->IsHaveWeapon());
    EXPECT_EQ(unit->GetFirstWeaponAttackRange(), 0);
    EXPECT_EQ(unit->GetFirstWeaponDamageTimes(), 0);
}

// The pool keeps the object, which is why the unit's fields can still be read after Destroy. The
// phase sent at the end belongs to the former owner; a listener left behind could still react to
// it.
TEST_F(Units, AUnitReturnedToItsPoolStandsOnNoCellAndHearsNoPhase) {
    PhaseSide side;
    Unit* unit = Made(&side, Cell(0, 0));
    // Drops the events raised during creation, so the final check sees only what came later.
    side.Events.clear();
    unit->BindCardToUnit(std::make_shared<OneCard>());
    Factory::Instance().Destroy(unit->transform());
    EXPECT_EQ(Cell(0, 0)->GetUnit(), nullptr);
    EXPECT_EQ(unit->Cell, nullptr);
    EXPECT_EQ(unit->Owner, nullptr);
    EXPECT_TRUE(unit->SourceCards.empty());
    Turn turn(&side);
    Phase phase("phase_play", &turn);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PhaseExecuted, &phase);
    EXPECT_TRUE(side.Events.empty());
}

// Fills in the id alone; the other fields keep their defaults.
std::shared_ptr<SFXPlayer> Sound(const std::string& id) {
    auto sfx = std::make_shared<SFXPlayer>();
    sfx->SFXID = MyString::From(id);
    return sfx;
}

struct DamageCase {
    const char* name;
    int attack;
    bool isArmed;
    int expected;
};

class DamagePerAttack : public Units, public ::testing::WithParamInterface<DamageCase> {};

// Damage is attack times hits with a lower limit of one: 5 * 2 = 10 for the gun, 5 * 1 = 5 for an
// unarmed unit, which counts as one hit, and 1 when the attack is 0.
TEST_P(DamagePerAttack, IsTheAttackTimesTheFirstWeaponsHits) {
    auto row = Row();
    row->Attack = MyInt::From(GetParam().attack);
    if (GetParam().isArmed) row->Weapons = {MyString::From("weapon_gun")};
    Unit* unit = Made(&human, Cell(0, 0), row);
    EXPECT_EQ(unit->GetDamagePerAttack(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Units, DamagePerAttack,
                         ::testing::Values(DamageCase{"TwoHits", 5, true, 10}, DamageCase{"Unarmed", 5, false, 5},
                                           DamageCase{"NoAttackStillHitsForOne", 0, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Loads the unit with state of many kinds, sends it back to the pool and takes it out again.
// Whatever the return fails to undo would leak into the next unit, because the object is reused
// and not built anew.
TEST_F(Units, AUnitBackInItsPoolLetsGoAndIsSetUpFreshWhenTakenAgain) {
    auto row = Row();
    row->Weapons = {MyString::From("weapon_gun")};
    row->Shield = MyInt::From(5);
    row->MovingSFX = Sound("sfx_engine");
    Unit* unit = Made(&opponent, Cell(0, 0), row);
    // This copy keeps the weapon alive once WeaponList is emptied, so its Owner can still be
    // checked.
    std::shared_ptr<Weapon> weapon = unit->WeaponList.at(0);
    unit->SetStealth(true);
    unit->BindOneCard = std::make_shared<OneCard>();
    auto* model = unit->transform()->Find("Model")->gameObject()->GetComponent<platform::MeshRenderer>();
    auto hull = std::make_shared<platform::Material>("Hull");
    hull->SetColor(platform::Color::white());
    model->SetSharedMaterial(hull);
    auto glow = std::make_shared<platform::Material>("Glow");
    glow->SetColor(platform::Color::white());
    unit->UnitMaterialController->ChangeMaterial(glow);
    // Both a swapped material and a tint are active at the return. The pool must find the original
    // material back on the renderer, and still white: a red hull would mean the shared material
    // itself had been coloured.
    unit->UnitMaterialController->ChangeMainColor(platform::Color::red(), 0);
    testing_support::ClearSoundRecords();  // the creation's finish-move stops it too
    Factory::Instance().Destroy(unit->transform());
    EXPECT_EQ(weapon->Owner, nullptr);
    EXPECT_TRUE(unit->WeaponList.empty());
    EXPECT_EQ(unit->Shield->GetValue(), 0);
    EXPECT_EQ(unit->BindOneCard, nullptr);
    EXPECT_EQ(model->sharedMaterial()->shaderName(), "Hull");
    EXPECT_EQ(model->sharedMaterial()->color(), platform::Color::white());
    EXPECT_EQ(testing_support::StoppedSounds(), std::vector<std::string>{"sfx_engine"});

    Unit* again = Made(&opponent, Cell(1, 0), row);
    // The checks below say something only if the pool hands out the very same object, so the test
    // stops here otherwise.
    ASSERT_EQ(again, unit);
    // The earlier SetStealth(true) was never released, so the reset has to clear the count itself.
    EXPECT_FALSE(again->IsNowStealth());
    EXPECT_TRUE(again->IsPlayerSeeMe(&human));
    EXPECT_EQ(again->Shield->GetValue(), 5);
    EXPECT_EQ(again->WeaponList.size(), 1u);
    EXPECT_EQ(Cell(1, 0)->GetUnit(), again);
}

// With a card, Init multiplies the row's health by the run's factor, 10 * 2 = 20, and writes the
// result to the card. The save data and both card links must be in place before Init, which is why
// the test uses Spawn.
TEST_F(Units, AnIronManUnitTakesTheRunsFactorAndKeepsItsHealthOnItsCard) {
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->IsIronManMode = true;
    SaveData::Data->IronManMaxHPFactor = 2;
    auto row = Row(10);
    row->IsBenefitFromIronMode = MyBool::From(true);
    auto oneCard = std::make_shared<OneCard>();
    Card* card = GameObject::Create("Card")->AddComponent<Card>();
    card->ThisOneCard = oneCard;
    Unit* unit = Spawn(&human, Cell(0, 0), row);
    unit->BindOneCard = oneCard;
    unit->BindCardToUnit(oneCard);
    unit->Init(nullptr, card, false);
    EXPECT_EQ(unit->Health->MaxValue(), 20);
    EXPECT_EQ(unit->Health->GetValue(), 20);
    EXPECT_EQ(oneCard->HealthIfUnit, 20);

    // A value already on the card wins over a full refill: the unit starts at 7, not at 20.
    oneCard->HealthIfUnit = 7;
    unit->Init(nullptr, card, false);
    EXPECT_EQ(unit->Health->GetValue(), 7);
    // Without a card the factor does not apply, although the save still has the mode switched on,
    // so both numbers fall back to the row's 10.
    unit->Init(nullptr, nullptr, false);
    EXPECT_EQ(unit->Health->MaxValue(), 10);
    EXPECT_EQ(unit->Health->GetValue(), 10);
}

// Init's last argument switches the creation effects on. The first run must show the dissolve, the
// one-shot effect and the sounds named in the row; the second, without effects, must add nothing.
TEST_F(Units, CreatedWithEffectsAUnitDissolvesInAndPlaysItsRowsSoundsAndStates) {
    auto row = Row();
    row->IsDissolveIn = MyBool::From(true);
    row->CreateVFX = MyString::From("vfx_warp");
    row->AudioExploLevel = MyString::From("big");
    row->AudioState = MyString::From("battle");
    // A pair: the first entry names the state group and the second the value to set in it, so
    // "boss" ends up as "awake".
    row->AudioStateWhenCreated = {MyString::From("boss"), MyString::From("awake")};
    Unit* unit = Spawn(&opponent, Cell(0, 0), row);
    // The unit shares this row, so a change made after Spawn still counts as long as it comes
    // before Init.
    row->DissolveInDuration = MyFloat::From(1);
    unit->Init(nullptr, nullptr, true);
    // Dissolving in: every model renderer starts hidden.
    ASSERT_FALSE(unit->UnitRendererArr.empty());
    auto hides = [unit] {
        std::vector<float> values;
        for (auto* r : unit->UnitRendererArr) values.push_back(r->material()->GetFloat("_DissolveHide"));
        return values;
    };
    // Kept for the comparison after the second Init: a restarted dissolve would change these
    // values.
    const std::vector<float> started = hides();
    for (float hide : started) EXPECT_GT(hide, 0.9f);
    ASSERT_EQ(VFXManager::Instance().PlayedOneShotVFXs.size(), 1u);
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs[0].ID, "vfx_warp");
    EXPECT_EQ(testing_support::LastSwitch(unit->gameObject(), "explolevel"), "big");
    EXPECT_EQ(testing_support::LastSwitch(unit->gameObject(), "shiplevel"), "lv1");
    EXPECT_EQ(testing_support::LastState("node"), "battle");
    EXPECT_EQ(testing_support::LastState("boss"), "awake");

    unit->Init(nullptr, nullptr, false);
    EXPECT_EQ(hides(), started) << "no second dissolve";
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs.size(), 1u);
}

// The fixed angle is a world direction, not an offset. With the unit turned to 120 the child must
// face 45, not 120 + 45 = 165. The correction is made per frame, so the test runs one before
// looking.
TEST_F(Units, AFixedRotationHoldsTheActiveChildrensYawEveryFrame) {
    auto row = Row();
    row->FixedRotate = MyFloat::From(45);
    Unit* unit = Made(&human, Cell(0, 0), row);
    unit->transform()->SetRotation(Quaternion::Euler(0, 120, 0));
    Frame();
    Vector3 expected = Quaternion::AngleAxis(45, Vector3::up()) * Vector3::forward();
    Vector3 forward = unit->transform()->GetChild(0)->forward();
    EXPECT_NEAR(forward.x, expected.x, 1e-2f);
    EXPECT_NEAR(forward.z, expected.z, 1e-2f);
}

// A phase is raised only for units of the side whose turn it belongs to, so the other side's phase
// leaves no event. The block is held while the event runs, giving 1 in the entry, and is let go
// through the callback, giving 0 at the end.
TEST_F(Units, AnExecutedPhaseOfTheOwnerRaisesTheUnitsPhaseEventUnderAPushBlock) {
    PhaseSide side, other;
    Made(&side, Cell(0, 0))->gameObject()->SetName("scout");
    side.Events.clear();
    Turn turn(&side), otherTurn(&other);
    Phase phase("phase_play", &turn), otherPhase("phase_play", &otherTurn);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PhaseExecuted, &otherPhase);
    EXPECT_TRUE(side.Events.empty());
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PhaseExecuted, &phase);
    EXPECT_EQ(side.Events, std::vector<std::string>{"scout:OnUnitEnterPhase|phase_play blocks 1"});
    EXPECT_EQ(TurnManager::Instance().Blocks, 0);
}

// The order matters: created, then entering the cell, then the finished move, with the caller's
// callback run once. The name is set before Init because the log entries contain it.
TEST_F(Units, TheCreationChainTellsTheOwnerAndCallsBackOnce) {
    Unit* unit = Spawn(&human, Cell(0, 0));
    unit->gameObject()->SetName("scout");
    int calls = 0;
    unit->Init([&] { ++calls; }, nullptr, false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"human(scout):OnUnitCreated", "human(scout):OnUnitEnterCell",
                                             "human(scout):OnUnitFinishMove"}));
}

// Without a cell there is nothing to enter and no event is raised, but the callback must still
// come so that a caller waiting for the unit can go on.
TEST_F(Units, AUnitWithoutACellEndsItsCreationChainAtOnce) {
    Unit* unit = Spawn(&human, nullptr);
    int calls = 0;
    unit->Init([&] { ++calls; }, nullptr, false);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.empty());
}

// The bad name is logged as an exception and not thrown to the caller. A known type is set first,
// so "unchanged" means a value chosen here, and the counts are reset after it.
TEST_F(Units, AnUnknownMoveTypeIsReportedAndChangesNothing) {
    Unit* unit = Made(&human, Cell(0, 0));
    unit->ChangeMoveType("Teleport");
    EXPECT_EQ(unit->MoveType, EUnitMoveType::Teleport);
    platform::Log::ResetCounts();
    unit->ChangeMoveType("Fly");
    EXPECT_EQ(unit->MoveType, EUnitMoveType::Teleport);
    EXPECT_EQ(platform::Log::Count(platform::LogType::Exception), 1);
}

// Each unknown id costs exactly one error and falls back to its table's default row, so later code
// always finds a ConfigLine. The default weapon row gives a maximum range of -1, below even
// distance 0.
TEST_F(Units, UnknownUnitAndWeaponIdsTakeTheDefaultRowWithOneError) {
    Unit* unit = Spawn(&human, Cell(0, 0));
    platform::Log::ResetCounts();
    unit->PresetConfigLine("unit_missing");
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error), 1);
    EXPECT_EQ(unit->ConfigLine, ConfigManager::Instance().GetConfig<ConfigUnit>()->DefaultLine);
    auto weapon = Weapon::Get("weapon_missing", unit, Cell(0, 0), {}, &human, nullptr, 1,
                              EWeaponBindType::BindToOwner, false);
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error), 2);
    EXPECT_EQ(weapon->ConfigLine, ConfigManager::Instance().GetConfig<ConfigWeapon>()->DefaultLine);
    EXPECT_EQ(weapon->GetMaxAttackRange(), -1);

    // A known id replaces the default row. The error count staying at 2 shows that the earlier
    // misses leave nothing behind.
    unit->PresetConfigLine("unit_ship");
    unit->Init(nullptr, nullptr, false);
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error), 2);
    EXPECT_EQ(unit->Health->MaxValue(), 20);
    ASSERT_EQ(unit->WeaponList.size(), 1u);
    EXPECT_EQ(unit->WeaponList[0]->ConfigLine->ID, "weapon_gun");
}

// The reach is view radius plus speed: 1 + 2 = 3, then 5 after two more radius, and 3 + 0 = 3 once
// the speed is 0. Both changes must clear the fog by themselves, with no move in between.
TEST_F(Units, TheHumanSidesUnitClearsFogByItsViewRadiusAndSpeed) {
    // Clear along the ray north of (0, 1) up to the given distance and no further.
    auto clearUpTo = [](int distance) {
        // Goes one tile past the distance, which must still be covered. For 3 that means k from 0
        // to 4, the last one fogged; a missing tile counts as not clear.
        for (int k = 0; k <= distance + 1; ++k) {
            FogSweeper* tile = FogOfWarManager::Instance().GetSweeper(battlefield_test::AxialCoordinates{0, 1 + k});
            if ((tile && tile->IsShow()) != (k <= distance)) return false;
        }
        return true;
    };
    CoverAllWithFog();
    Made(&opponent, Cell(0, 0));
    Made(&neutral, Cell(1, 0));
    EXPECT_TRUE(Fogged(0, 0) && Fogged(1, 0)) << "other sides' units reveal nothing";
    Unit* unit = Made(&human, Cell(0, 1));
    EXPECT_TRUE(clearUpTo(3));
    unit->AddViewRadius(2);
    EXPECT_TRUE(clearUpTo(5));
    // The fog is laid again, since tiles cleared out to 5 would otherwise hide the shorter reach.
    CoverAllWithFog();
    unit->UnitSpeed->SetValue(0);
    EXPECT_TRUE(clearUpTo(3));
}

// With no player to face, or already at the angle, the turn takes 0 seconds and calls back at
// once. A real turn returns its duration, 90 degrees / 90 per second = 1, and calls back only when
// it is over.
TEST_F(Units, TurningFacesTheAngleAndCallsBackOnce) {
    Unit* unit = Made(&human, Cell(0, 0));
    int calls = 0;
    EXPECT_EQ(unit->TurnAroundToFacePlayer(nullptr, [&] { ++calls; }, false), 0);
    EXPECT_EQ(calls, 1);
    unit->TurnAroundToFaceAngle(0, nullptr, true);
    EXPECT_EQ(unit->TurnAroundToFaceAngle(0, [&] { ++calls; }, false), 0);
    EXPECT_EQ(calls, 2);
    float duration = unit->TurnAroundToFaceAngle(90, [&] { ++calls; }, false);
    EXPECT_NEAR(duration, 1.0f, 1e-3f);
    EXPECT_EQ(calls, 2);
    RunUntil([&] { return calls == 3; }, 200);
    EXPECT_EQ(calls, 3);
    ExpectFacing(unit, 90);
}

// A velocity of 0 gives no usable duration, so the unit must snap to the angle and call back at
// once instead of never arriving.
TEST_F(Units, AUnitThatCannotTurnFacesTheAngleAtOnce) {
    auto row = Row();
    row->AngleVelocity = MyFloat::From(0);
    Unit* unit = Made(&human, Cell(0, 0), row);
    int calls = 0;
    EXPECT_EQ(unit->TurnAroundToFaceAngle(90, [&] { ++calls; }, false), 0);
    EXPECT_EQ(calls, 1);
    ExpectFacing(unit, 90);
}

// The facing is set during creation, with no turn asked for: the human side looks along 0 degrees
// and the opponent back at it along 180.
TEST_F(Units, WithoutPylonsAUnitFacesItsOpponent) {
    Unit* human_unit = Made(&human, Cell(0, 0));
    Unit* enemy = Made(&opponent, Cell(1, 0));
    ExpectFacing(human_unit, 0);
    ExpectFacing(enemy, 180);
}

struct EnemyCase {
    const char* name;
    int owner, seer;  // 0 human, 1 opponent, 2 neutral, -1 none
    bool expected;
};

class Enemies : public Units, public ::testing::WithParamInterface<EnemyCase> {
protected:
    // A negative index stands for no side; others index the array directly and must stay between 0
    // and 2.
    Player* Side(int i) {
        Player* sides[] = {&human, &opponent, &neutral};
        return i < 0 ? nullptr : sides[i];
    }
};

// Only the human side and the opponent are enemies of each other. Neutral is nobody's enemy in
// either role, and a missing owner or seer gives false rather than a crash.
TEST_P(Enemies, AreOpponentsOfTheSeeingSide) {
    Unit* unit = Made(Side(GetParam().owner), Cell(0, 0));
    EXPECT_EQ(unit->IsEnemy(Side(GetParam().seer)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Units, Enemies,
    ::testing::Values(EnemyCase{"OpponentSeenByHuman", 1, 0, true}, EnemyCase{"HumanSeenByOpponent", 0, 1, true},
                      EnemyCase{"HumanSeenByHuman", 0, 0, false}, EnemyCase{"NeutralSeenByHuman", 2, 0, false},
                      EnemyCase{"OpponentSeenByNeutral", 1, 2, false}, EnemyCase{"SeenByNobody", 1, -1, false},
                      EnemyCase{"OwnedByNobody", -1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Units, AUnitWalledInByImpassableUnitsKnowsIt) {
    Unit* unit = Made(&human, Cell(0, 0));
    EXPECT_FALSE(unit->IsAllAdjacentCellsAreImpassable());
    auto wall = Row();
    // A negative pass cost marks a unit that cannot be passed, while the 0 from Row leaves the
    // cell free. One row serves the whole ring of neighbours.
    wall->PassCost = MyInt::From(-1);
    for (HexCell* c : CellManager::Instance().GetCellsInRing(Cell(0, 0), 1)) Made(&opponent, c, wall);
    EXPECT_TRUE(unit->IsAllAdjacentCellsAreImpassable());
}

}  // namespace
}  // namespace units_test

namespace units_test {
namespace {

// Runs the real data through Init with effects on, so a row naming a missing weapon, sound or
// effect can show up as an error. The id is attached to each check to tell which row failed.
TEST_F(Units, EveryShippedUnitRowSetsUpWithoutAnError) {
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto table = ConfigManager::Instance().GetConfig<ConfigUnit>();
    // Reset after the table is fetched, so the final count covers the units' set-up and not the
    // loading of the table.
    platform::Log::ResetCounts();
    // An empty table would skip the loop and let the test pass without checking anything.
    ASSERT_GT(table->Count(), 0u);
    for (const auto& [id, row] : table->GetAllItems()) {
        Unit* unit = Spawn(&human, Cell(0, 0));
        unit->PresetConfigLine(id);
        int calls = 0;
        unit->Init([&] { ++calls; }, nullptr, true);
        EXPECT_EQ(calls, 1) << id;
        EXPECT_EQ(unit->Health->MaxValue(), ValueOr(row->Health)) << id;
        EXPECT_EQ(unit->WeaponList.size(), row->Weapons.size()) << id;
        // Frees the cell and the pooled object for the next row, which is set up on the same cell.
        Factory::Instance().Destroy(unit->transform());
    }
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace units_test

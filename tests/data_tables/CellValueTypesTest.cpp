// The cell forms of the battlefield, unit and presentation value types that table columns hold.
#include <gtest/gtest.h>

#include <string>

#include "data/cells/PresetUnitSet.h"
#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/DataError.h"
#include "data/cells/RandomColor.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/SFXPlayerIntPair.h"
#include "support/CaseName.h"
#include "support/CellText.h"
#include "support/WorldFixture.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/cells/ChainDamageChangeSetting.h"
#include "data/cells/ControlPoint.h"
#include "data/cells/EnhanceCardOffenceProperties.h"
#include "data/cells/EnhancePlayerOffenceProperties.h"
#include "data/cells/EnhanceUnitDefenceProperties.h"
#include "data/cells/EnhanceUnitOffenceProperties.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/TemporaryWeapon.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/cells/WarheadInfo.h"

namespace data_tables_test {
namespace {

// The cell has five elements but the reading has seven fields: DependOnPlayer and
// IsRotateWithCastAxis are left out and are expected as True and False. As a raw literal the cell
// can be pasted into a larger one, which the TemporaryWeapon case does.
#define POS_CELL R"(["W",[1,1],[0,0,1],[0,0],0])"
#define POS_READ                                                                                     \
    R"({CoordinateSystems:"W",RandomLength:{Min:1,Max:1},Offset:(0,0,1),RandomAngle:{Min:0,Max:0},)" \
    R"(RandomRadius:0,DependOnPlayer:True,IsRotateWithCastAxis:False})"
// The reading of a record whose six numbers are all zero. It is expected for an empty
// CardOffenceProperties cell, both alone and inside the enhance form.
#define ZERO_OFFENCE                                                                                  \
    "{ExtraDamage:0,DamageMultiplier:0,CriticalChance:0,CriticalDamageMultiplier:0,MultiCastCount:0," \
    "MultiCastChance:0}"

struct CellCase {
    // A function instead of a finished description, so the registry is asked only when a test or
    // its name needs the type and not when the case is written down.
    const TypeDesc* (*type)();
    const char* cell;
    const char* reading;  // CellText() of the result; "null" for none
};

// Gives every type a function of the same signature, so Type<WarheadInfo> can stand in a case as a
// plain pointer.
template <class T>
const TypeDesc* Type() {
    return FieldRegistry::Get().Of<T>();
}

// gtest finds this overload through the argument's namespace and uses it to show a failing case;
// without it the structure would appear as raw bytes.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.type()->name << " <" << c.cell << ">";
}

// Cells of one type can differ only in punctuation, so the name leads with the case's number.
template <class Case>
std::string CellCaseName(const ::testing::TestParamInfo<Case>& info) {
    // A blank cell would add nothing to the name, so its first character is tested and the word
    // "empty" is used instead. The fourth Battlefield case, for example, is formatted from 3, its
    // type name and "empty".
    return testing_support::CaseNameOf("{} {} {}", info.index, info.param.type()->name,
                                       *info.param.cell ? info.param.cell : "empty");
}

class CellForms : public testing_support::WorldFixture, public ::testing::WithParamInterface<CellCase> {};

// Sends the cell's text through the converter and compares the text of the result, so a single
// string covers every field of the record, including those the cell leaves out.
TEST_P(CellForms, ReadAsTheColumnsWriteThem) {
    const CellCase& c = GetParam();
    const TypeDesc& type = *c.type();
    // The literal is wrapped in std::string before it goes into the any, because an any remembers
    // the exact type it was given and a character pointer is not a std::string.
    std::any value = CellConvert::MyChangeType(std::any(std::string(c.cell)), type);
    EXPECT_EQ(testing_support::CellText(value, type), c.reading);
}

// The coordinate is accepted both as an array and as an object with x and y. A bare text is not an
// array of parts, so it gives none, just like an empty cell.
INSTANTIATE_TEST_SUITE_P(Battlefield, CellForms,
                         ::testing::Values(CellCase{Type<PresetUnitSet>, R"([[3,-2],"unit_a"])",
                                                    R"({Coordinate:(3,-2),Unit:"unit_a"})"},
                                           CellCase{Type<PresetUnitSet>, R"([{"x":1,"y":2},"unit_b"])",
                                                    R"({Coordinate:(1,2),Unit:"unit_b"})"},
                                           CellCase{Type<PresetUnitSet>, "unit_a", "null"},
                                           CellCase{Type<PresetUnitSet>, "", "null"}),
                         CellCaseName<CellCase>);

// Short forms differ by type: a bare 12 becomes the damage of main_warhead_1, while a bare 0.5 or
// weapon_a gives none. Trailing parts may be left out, so [0.5,{...}] has both radii at 0. A
// nested part of the wrong kind does not spoil the record: the quoted "[1,2,3]" is a text and not
// an array, so Offset stays (0,0,0) while the radii 1 and 2 are still read.
INSTANTIATE_TEST_SUITE_P(
    Weapons, CellForms,
    ::testing::Values(
        CellCase{Type<WarheadInfo>, R"(["main_warhead_3","5"])",
                 R"({WarheadID:"main_warhead_3",Damage:"5"})"},
        CellCase{Type<WarheadInfo>, "12", R"({WarheadID:"main_warhead_1",Damage:"12"})"},
        CellCase{Type<WarheadInfo>, "", "null"},
        CellCase{Type<ControlPoint>, R"([0.5,{"x":1,"y":2,"z":3}])",
                 "{LocationPercentage:0.5,Offset:(1,2,3),RandomSphereRadius:0,MaxRandomSphereRadius:0}"},
        CellCase{Type<ControlPoint>, R"([0.25,"[1,2,3]",1,2])",
                 "{LocationPercentage:0.25,Offset:(0,0,0),RandomSphereRadius:1,MaxRandomSphereRadius:2}"},
        CellCase{Type<ControlPoint>, "0.5", "null"},
        CellCase{Type<TemporaryWeapon>, R"(["weapon_a"])", R"({WeaponID:"weapon_a",Pos:null})"},
        CellCase{Type<TemporaryWeapon>, R"(["weapon_a",)" POS_CELL "]",
                 R"({WeaponID:"weapon_a",Pos:)" POS_READ "}"},
        CellCase{Type<TemporaryWeapon>, R"(["weapon_a","here"])", R"({WeaponID:"weapon_a",Pos:null})"},
        CellCase{Type<TemporaryWeapon>, "weapon_a", "null"},
        CellCase{Type<ChainDamageChangeSetting>, R"(["filter_a","+1","*2","+3","*0.5"])",
                 R"({FilterID:"filter_a",ExtraDamage:"+1",ExtraFactor:"*2",OnceExtraDamage:"+3",)"
                 R"(OnceExtraFactor:"*0.5"})"},
        CellCase{Type<ChainDamageChangeSetting>, "filter_a", "null"}),
    CellCaseName<CellCase>);

// The first six numbers of a unit offence cell are given in each case, and what follows is
// optional: a missing distance list reads as [] and the later values as null. An empty cell
// separates two similar types, as the player form gives none and the card form a record of zeros.
// The same holds inside the enhance form, where ["","+"] still carries a zero Property, whereas
// the 5 in [5,"+"] leaves a unit defence Property null and keeps the operator.
INSTANTIATE_TEST_SUITE_P(
    OffenceAndDefence, CellForms,
    ::testing::Values(
        CellCase{Type<UnitOffenceProperties>, "[1,2,3,1.5,0.25,2]",
                 "{BaseAttack:1,Might:2,ExtraAttack:3,Multiplier:1.5,CriticalChance:0.25,"
                 "CriticalDamageMultiplier:2,"
                 "ExtraDamageInDistance:[],ExtraDamageInDistanceMultiplier:null,FixedValueOfLifeDrain:null,"
                 "PercentageOfLifeDrain:null}"},
        CellCase{
            Type<UnitOffenceProperties>, R"([0,0,0,1,0,0,[["-",2]],0.5])",
            R"({BaseAttack:0,Might:0,ExtraAttack:0,Multiplier:1,CriticalChance:0,CriticalDamageMultiplier:0,)"
            R"(ExtraDamageInDistance:[{Str:"-",Int:2}],ExtraDamageInDistanceMultiplier:0.5,)"
            R"(FixedValueOfLifeDrain:null,PercentageOfLifeDrain:null})"},
        CellCase{Type<UnitOffenceProperties>, "5", "null"},
        CellCase{Type<UnitDefenceProperties>, "[1,2,3,0.5]",
                 "{Armor:1,Shield:2,DamageReduction:3,Multiplier:0.5,FixedValueOfHealEnhance:null,"
                 "PercentageOfHealEnhance:null,Invincible:null,FixedValueOfShieldEnhance:null,"
                 "PercentageOfShieldEnhance:null}"},
        CellCase{Type<PlayerOffenceProperties>, "[1,1.5,0.2,0.5,2,0.25]",
                 "{ExtraDamage:1,DamageMultiplier:1.5,CriticalChance:0.2,CriticalDamageMultiplier:0.5,"
                 "MultiCastCount:2,MultiCastChance:0.25}"},
        CellCase{Type<PlayerOffenceProperties>, "", "null"},
        CellCase{Type<CardOffenceProperties>, "", ZERO_OFFENCE},
        CellCase{
            Type<CardOffenceProperties>, "[3,1,0,0,1,0.5]",
            "{ExtraDamage:3,DamageMultiplier:1,CriticalChance:0,CriticalDamageMultiplier:0,MultiCastCount:1,"
            "MultiCastChance:0.5}"},
        CellCase{
            Type<EnhanceUnitOffenceProperties>, R"([[1,0,0,1.5,0,0],"*"])",
            R"({Property:{BaseAttack:1,Might:0,ExtraAttack:0,Multiplier:1.5,CriticalChance:0,)"
            R"(CriticalDamageMultiplier:0,ExtraDamageInDistance:[],ExtraDamageInDistanceMultiplier:null,)"
            R"(FixedValueOfLifeDrain:null,PercentageOfLifeDrain:null},Operator:"*"})"},
        CellCase{Type<EnhanceUnitDefenceProperties>, R"([5,"+"])", R"({Property:null,Operator:"+"})"},
        CellCase{Type<EnhancePlayerOffenceProperties>, R"([[1,1,0,0,0,0],"-"])",
                 R"({Property:{ExtraDamage:1,DamageMultiplier:1,CriticalChance:0,CriticalDamageMultiplier:0,)"
                 R"(MultiCastCount:0,MultiCastChance:0},Operator:"-"})"},
        CellCase{Type<EnhanceCardOffenceProperties>, R"(["","+"])",
                 R"({Property:)" ZERO_OFFENCE R"(,Operator:"+"})"},
        CellCase{Type<EnhanceCardOffenceProperties>, "+", "null"}),
    CellCaseName<CellCase>);

// A sound may be a bare id, and PlayMethod is then an empty text; the same shorthand works as the
// first part of a pair, but a pair itself needs its array form. Colours of six digits get the
// alpha FF, while FF000080 keeps its own 80. A single colour fills both ends, so #0000FF gives
// Color1 and Color2 the same value.
INSTANTIATE_TEST_SUITE_P(
    Presentation, CellForms,
    ::testing::Values(
        CellCase{Type<SFXPlayer>, R"(["sfx_a","Once"])", R"({SFXID:"sfx_a",PlayMethod:"Once"})"},
        CellCase{Type<SFXPlayer>, R"(["sfx_a"])", R"({SFXID:"sfx_a",PlayMethod:""})"},
        CellCase{Type<SFXPlayer>, "sfx_a", R"({SFXID:"sfx_a",PlayMethod:""})"},
        CellCase{Type<SFXPlayer>, "", "null"},
        CellCase{Type<SFXPlayerIntPair>, R"(["sfx_a",30])",
                 R"({SFXPlayer:{SFXID:"sfx_a",PlayMethod:""},Int:30})"},
        CellCase{Type<SFXPlayerIntPair>, R"([["sfx_b","Loop"],-1])",
                 R"({SFXPlayer:{SFXID:"sfx_b",PlayMethod:"Loop"},Int:-1})"},
        CellCase{Type<SFXPlayerIntPair>, "sfx_a", "null"},
        CellCase{Type<RandomColor>, R"(["FF000080","00FF00"])", "{Color1:#FF000080,Color2:#00FF00FF}"},
        CellCase{Type<RandomColor>, "#0000FF", "{Color1:#0000FFFF,Color2:#0000FFFF}"},
        CellCase{Type<RandomColor>, "", "null"}),
    CellCaseName<CellCase>);

// A value that a form needs but the cell lacks is an error of the table, not a silent zero.
struct BrokenCase {
    // Holds no expected reading, because conversion must end in an exception before there is a
    // value to compare.
    const TypeDesc* (*type)();
    const char* cell;
};
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.type()->name << " <" << c.cell << ">";
}
class BrokenCells : public testing_support::WorldFixture, public ::testing::WithParamInterface<BrokenCase> {};

// Only a DataError passes. A quiet result or an exception of another kind fails the test, so a
// broken cell cannot be mistaken for the "null" that other cells give.
TEST_P(BrokenCells, EndTheLoadWithAnError) {
    const BrokenCase& c = GetParam();
    EXPECT_THROW(CellConvert::MyChangeType(std::any(std::string(c.cell)), *c.type()), DataError);
}

// Each cell has the right outer shape but lacks a part or holds a bad one: two numbers where the
// player form reads six, two where unit defence reads four, no location at all, a pair without its
// number, and a text that is not a colour. Compare the accepted cells above, where only optional
// parts are left out.
INSTANTIATE_TEST_SUITE_P(CellForms, BrokenCells,
                         ::testing::Values(BrokenCase{Type<PlayerOffenceProperties>, "[1,1]"},
                                           BrokenCase{Type<UnitDefenceProperties>, "[1,2]"},
                                           BrokenCase{Type<ControlPoint>, "[]"},
                                           BrokenCase{Type<SFXPlayerIntPair>, R"(["sfx_a"])"},
                                           BrokenCase{Type<RandomColor>, R"(["nothex","00FF00"])"}),
                         [](const auto& info) {
                             // No index leads the name here, so type and cell together must stay
                             // distinct, as gtest rejects duplicate names. The five types differ,
                             // which is enough for now; a second cell for one of them must not
                             // differ in punctuation alone.
                             return testing_support::CaseNameOf("{} {}", info.param.type()->name,
                                                                info.param.cell);
                         });

}  // namespace
}  // namespace data_tables_test

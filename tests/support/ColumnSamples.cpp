/*
 * Holds a table that pairs each column type with a cell, the text its converted value must give
 * and the text of an omitted cell. FindSample looks up the row, and the other three functions
 * build their answer from it, doubling the element for array types. A cell from SampleCell and the
 * text from SampleReading for the same type therefore belong together. A type without a row gives
 * an empty string from all three.
 */
#include "support/ColumnSamples.h"

#include <string_view>

namespace testing_support {
namespace {

// Custom position used inside other samples.
#define SAMPLE_POS R"(["L",[1,2],[0,1,0],[10,20],0.5,false,true])"
// A macro, not a constant, so the literal can be joined into the TemporaryWeapon row at compile
// time. The cell's values go to the fields by position: "L" to CoordinateSystems, [1,2] to
// RandomLength as {Min:1,Max:2}, and so on. Change this together with SAMPLE_POS.
#define SAMPLE_POS_READ                                                                                \
    R"({CoordinateSystems:"L",RandomLength:{Min:1,Max:2},Offset:(0,1,0),RandomAngle:{Min:10,Max:20},)" \
    R"(RandomRadius:0.5,DependOnPlayer:False,IsRotateWithCastAxis:True})"
// The six values all differ, so two fields read in the wrong order change the text.
#define OFFENCE R"([3,1.5,0.2,0.5,2,0.25])"
#define OFFENCE_READ                                                                                        \
    "{ExtraDamage:3,DamageMultiplier:1.5,CriticalChance:0.2,CriticalDamageMultiplier:0.5,MultiCastCount:2," \
    "MultiCastChance:0.25}"
// The reading of a record that exists with every field at zero, which differs from "null" for no
// record.
#define NO_OFFENCE                                                                                    \
    "{ExtraDamage:0,DamageMultiplier:0,CriticalChance:0,CriticalDamageMultiplier:0,MultiCastCount:0," \
    "MultiCastChance:0}"

// Each row gives type, element, reading and missing, in that order. Plain values and config
// wrappers fall back to a default, such as opaque white for Color or "TB:unset" for TernaryBool,
// while most records and the media paths read "null". Readings list fields by name, so a renamed
// or reordered field needs its row changed. Some cells change shape: EffectArray turns its rows
// [selector,filter,effect] into three lists, and in EventTriggerEffects the one-element row
// ["eff_a"] fills Effects alone and leaves Selectors and Filters empty.
const ColumnSample kSamples[] = {
    {"string", R"("plain text")", R"("plain text")", R"("")"},
    {"int", "7", "7", "0"},
    {"float", "1.5", "1.5", "0"},
    {"bool", "true", "True", "False"},
    {"Color", R"("FF800080")", "#FF800080", "#FFFFFFFF"},
    {"Vector2", "[1.5,-2]", "(1.5,-2)", "(0,0)"},
    {"Vector3", "[1,2,3]", "(1,2,3)", "(0,0,0)"},
    {"Vector4", "[1,2,3,4]", "(1,2,3,4)", "(0,0,0,0)"},
    {"Rect", "[1,2,3,4]", "(1,2,3,4)", "(0,0,0,0)"},
    {"MyInt", "7", "7", "0"},
    {"MyFloat", "2.5", "2.5", "0"},
    {"MyBool", "true", "True", "False"},
    {"MyString", R"("text_a")", R"("text_a")", R"("")"},
    {"TranslatedString", R"("Cat|Key_A")", "T:Cat|Key_A", "T:|"},
    {"TernaryBool", "true", "TB:True", "TB:unset"},
    {"RandomInt", "[1,3]", "{Min:1,Max:3}", "null"},
    {"RandomFloat", "[0.5,1.5]", "{Min:0.5,Max:1.5}", "null"},
    {"StringIntPair", R"(["key_a",4])", R"({Str:"key_a",Int:4})", "null"},
    {"StringFloatPair", R"(["key_b",0.75])", R"({Str:"key_b",Float:0.75})", "null"},
    {"StringRandomIntPair", R"(["money_a",[2,5]])", R"({Str:"money_a",RndInt:{Min:2,Max:5}})", "null"},
    {"StringStringArray", R"(["mood_a",["p1","p2"]])", R"({Str:"mood_a",Array:["p1","p2"]})", "null"},
    {"StringStringIntPairArray", R"(["set_a",[["c1",2],["c2",3]]])",
     R"({Str:"set_a",Array:[{Str:"c1",Int:2},{Str:"c2",Int:3}]})", "null"},
    {"HDRColor", R"(["FF0000",2])", "{Color:#FF0000FF,Intensity:2}", "null"},
    {"CustomPos", SAMPLE_POS, SAMPLE_POS_READ, "null"},
    {"QuestionSet", R"(["Q|Ask","Icons/q.png"])", "{Desc:T:Q|Ask,Icon:I:Icons/q.png}", "null"},
    {"ImagePath", R"("Icons/sample.png")", "I:Icons/sample.png", "null"},
    {"AudioPath", R"("Music/theme.ogg")", "A:Music/theme.ogg", "null"},
    {"VideoPath", R"("Intro/opening.mp4")", "V:Intro/opening.mp4", "null"},
    {"SFXPlayer", R"(["sfx_sample","Loop"])", R"({SFXID:"sfx_sample",PlayMethod:"Loop"})", "null"},
    {"SFXPlayerIntPair", R"([["sfx_low",""],50])", R"({SFXPlayer:{SFXID:"sfx_low",PlayMethod:""},Int:50})",
     "null"},
    {"RandomColor", R"(["FF0000","0000FF"])", "{Color1:#FF0000FF,Color2:#0000FFFF}", "null"},
    {"WarheadInfo", R"(["main_warhead_2","12"])", R"({WarheadID:"main_warhead_2",Damage:"12"})", "null"},
    {"PresetUnitSet", R"([[1,2],"unit_a"])", R"({Coordinate:(1,2),Unit:"unit_a"})", "null"},
    {"ControlPoint", "[0.5,[0,2,0],0.25,1]",
     "{LocationPercentage:0.5,Offset:(0,2,0),RandomSphereRadius:0.25,MaxRandomSphereRadius:1}", "null"},
    {"TemporaryWeapon", R"(["weapon_a",)" SAMPLE_POS "]", R"({WeaponID:"weapon_a",Pos:)" SAMPLE_POS_READ "}",
     "null"},
    {"ChainDamageChangeSetting", R"(["filter_a","+1","*2","+3","*0.5"])",
     R"({FilterID:"filter_a",ExtraDamage:"+1",ExtraFactor:"*2",OnceExtraDamage:"+3",OnceExtraFactor:"*0.5"})",
     "null"},
    {"EnhanceUnitOffenceProperties", R"([[1,2,3,1.5,0.25,2,[["-",2],["3",5]],1,4,0.1],"+"])",
     R"({Property:{BaseAttack:1,Might:2,ExtraAttack:3,Multiplier:1.5,CriticalChance:0.25,)"
     R"(CriticalDamageMultiplier:2,ExtraDamageInDistance:[{Str:"-",Int:2},{Str:"3",Int:5}],)"
     R"(ExtraDamageInDistanceMultiplier:1,FixedValueOfLifeDrain:4,PercentageOfLifeDrain:0.1},Operator:"+"})",
     "null"},
    {"EnhanceUnitDefenceProperties", R"([[1,2,3,0.5,4,0.2,0,5,0.3],"*"])",
     R"({Property:{Armor:1,Shield:2,DamageReduction:3,Multiplier:0.5,FixedValueOfHealEnhance:4,)"
     R"(PercentageOfHealEnhance:0.2,Invincible:0,FixedValueOfShieldEnhance:5,PercentageOfShieldEnhance:0.3},)"
     R"(Operator:"*"})",
     "null"},
    {"EnhancePlayerOffenceProperties", R"([[1,1.5,0.2,0.5,2,0.25],"+"])",
     R"({Property:{ExtraDamage:1,DamageMultiplier:1.5,CriticalChance:0.2,CriticalDamageMultiplier:0.5,)"
     R"(MultiCastCount:2,MultiCastChance:0.25},Operator:"+"})",
     "null"},
    {"PlayerOffenceProperties", OFFENCE, OFFENCE_READ, "null"},
    // A card without bonuses still gets its record.
    {"CardOffenceProperties", OFFENCE, OFFENCE_READ, NO_OFFENCE},
    {"EnhanceCardOffenceProperties", "[" OFFENCE R"(,"*"])", "{Property:" OFFENCE_READ R"(,Operator:"*"})",
     "null"},
    {"BuffAndStacks", R"(["buff_a","2",true])", R"({BuffID:"buff_a",Stacks:"2",IsMultipleByEfficiency:True})",
     "null"},
    {"EffectArray", R"([["sel_a","fil_a","eff_a"],["sel_b","fil_b","eff_b"]])",
     R"({Selectors:["sel_a","sel_b"],Filters:["fil_a","fil_b"],Effects:["eff_a","eff_b"]})", "null"},
    {"EventTriggerEffects", R"(["OnTurnStart","sel_a","fil_a",[["eff_a"],[["s","f","e"]]],"chk_a"])",
     R"({EventName:"OnTurnStart",Selector:"sel_a",Filter:"fil_a",)"
     R"(Effects:[{Selectors:[],Filters:[],Effects:["eff_a"]},{Selectors:["s"],Filters:["f"],Effects:["e"]}],)"
     R"(Checker:"chk_a"})",
     "null"},
    {"EventReduceStacks", R"(["OnHit","1",true])", R"({EventName:"OnHit",Reduce:"1",IsUsePercentage:True})",
     "null"},
    {"CardRewardSetting", R"([3,1,[1,2],["prof_a","prof_b"]])",
     R"({RandomCount:3,SelectCount:1,MinMaxBandwidthCost:{Min:1,Max:2},ProfessionsSet:["prof_a","prof_b"]})",
     "null"},
    {"AddCardSetting", R"(["card_a",2,"Hand",true,false,true])",
     R"({ID:"card_a",Count:2,To:"Hand",IsMultiEfficiency:True,IsIncludeCannotObtainCards:False,IsPlayAnim:True})",
     "null"},
    {"AddProfessionCardSetting", R"(["prof_a",[1,2],"DrawPile",true,true])",
     R"({ProfessionID:"prof_a",RandomCount:{Min:1,Max:2},To:"DrawPile",IsMultiEfficiency:True,)"
     R"(IsIncludeCannotObtainCards:True})",
     "null"},
    {"SimpleMessageInfo", R"(["Msg|Hello",2.5])", "{Message:T:Msg|Hello,Duration:2.5}", "null"},
    {"UIQuestionSet", R"(["Q|Title","Icons/q.png","Q|Msg",["Q|Yes","Q|No"],["eff_yes","eff_no"]])",
     R"({Title:T:Q|Title,Icon:I:Icons/q.png,Message:T:Q|Msg,Labels:[T:Q|Yes,T:Q|No],Effects:["eff_yes","eff_no"]})",
     "null"},
    {"UIBillboardSet", R"(["Icons/b.png","B|Name","B|Desc","LeftTop"])",
     R"({Icon:I:Icons/b.png,Name:T:B|Name,Desc:T:B|Desc,Side:"LeftTop"})", "null"},
};

// The length check keeps a bare "[]" from counting as an array of a type with no name.
bool IsArrayType(const std::string& type) {
    return type.size() > 2 && type.ends_with("[]");
}
// Cuts the last two characters whatever they are, so call it only once IsArrayType holds:
// "MyInt[]" gives "MyInt".
std::string ElementType(const std::string& type) {
    return type.substr(0, type.size() - 2);
}

}  // namespace

const ColumnSample* FindSample(const std::string& type) {
    // Only one level is removed: "int[][]" becomes "int[]", which matches no row, so nested arrays
    // have no sample.
    std::string t = IsArrayType(type) ? ElementType(type) : type;
    // Compares the characters of the names, case included; the first matching row wins, so a
    // second row for a type would never be used.
    for (const ColumnSample& s : kSamples)
        if (t == s.type) return &s;
    return nullptr;
}

std::string SampleCell(const std::string& type) {
    const ColumnSample* s = FindSample(type);
    if (!s) return {};
    std::string_view e = s->element;
    // Arrays return before the quotes are cut, since texts inside a JSON array keep theirs:
    // "MyString[]" gives ["text_a","text_a"], while "MyString" gives text_a. A composite such as
    // RandomInt starts with a bracket, so it passes through whole as [1,3].
    if (IsArrayType(type)) return "[" + std::string(e) + "," + std::string(e) + "]";
    // A top-level cell holds a JSON string's content without its quotes.
    if (e.size() >= 2 && e.front() == '"' && e.back() == '"') return std::string(e.substr(1, e.size() - 2));
    return std::string(e);
}

// Unlike the cell, a text keeps its quotes here, because CellText writes them: the cell text_a
// reads "text_a" in quotes.
std::string SampleReading(const std::string& type) {
    const ColumnSample* s = FindSample(type);
    if (!s) return {};
    // Joined with a comma and no space, as CellText joins elements: "MyInt[]" gives [7,7].
    if (IsArrayType(type)) return "[" + std::string(s->reading) + "," + s->reading + "]";
    return s->reading;
}

std::string MissingReading(const std::string& type) {
    const ColumnSample* s = FindSample(type);
    if (!s) return {};
    // An omitted array reads as empty even where its element type reads "null": "RandomInt" gives
    // null, "RandomInt[]" gives [].
    return IsArrayType(type) ? "[]" : s->missing;
}

}  // namespace testing_support

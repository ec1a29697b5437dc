/*
 * Builds the cell text and the expected readings of a column from nothing but its type name. A
 * fixed list holds one sample per element type, and the text functions share one lookup into it,
 * so the cell that is written and the reading that is expected stay a matching pair. Array types
 * have no entries of their own: the brackets are cut from the name for the lookup and the
 * element's text is doubled afterwards. An unknown type gives a null sample or an empty text
 * rather than a failure.
 */
#include "Samples.h"

#include <string_view>

namespace data_columns_test {
namespace {

// Cell and reading are tied by position: the second number, 1.5, has to appear as DamageMultiplier
// and the fifth, 2, as MultiCastCount. They are macros because rows below join them to
// neighbouring string literals, which works only between literals.
#define OFFENCE R"([3,1.5,0.2,0.5,2,0.25])"
#define OFFENCE_READ                                                                                        \
    "{ExtraDamage:3,DamageMultiplier:1.5,CriticalChance:0.2,CriticalDamageMultiplier:0.5,MultiCastCount:2," \
    "MultiCastChance:0.25}"
#define NO_OFFENCE                                                                                    \
    "{ExtraDamage:0,DamageMultiplier:0,CriticalChance:0,CriticalDamageMultiplier:0,MultiCastCount:0," \
    "MultiCastChance:0}"

// Each element has to be valid JSON by itself, since CellOf pastes it between brackets for an
// array; that is why texts keep their quotes here. Readings are compared as whole strings, so they
// also spell out what the cell leaves open, such as the FF alpha when FF0000 reads as #FF0000FF.
// Enter element types only: an entry named X[] would not be found for X[], because the lookup
// strips the brackets first.
const Sample kSamples[] = {
    {"bool", "true", "True", "False"},
    {"Color", R"("FF800080")", "#FF800080", "#FFFFFFFF"},
    {"Vector2", "[1.5,-2]", "(1.5,-2)", "(0,0)"},
    {"Vector3", "[1,2,3]", "(1,2,3)", "(0,0,0)"},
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
    {"QuestionSet", R"(["Q|Ask","Icons/q.png"])", "{Desc:T:Q|Ask,Icon:I:Icons/q.png}", "null"},
    {"ImagePath", R"("Icons/sample.png")", "I:Icons/sample.png", "null"},
    {"AudioPath", R"("Music/theme.ogg")", "A:Music/theme.ogg", "null"},
    {"VideoPath", R"("Intro/opening.mp4")", "V:Intro/opening.mp4", "null"},
    {"SFXPlayer", R"(["sfx_sample","Loop"])", R"({SFXID:"sfx_sample",PlayMethod:"Loop"})", "null"},
    {"RandomColor", R"(["FF0000","0000FF"])", "{Color1:#FF0000FF,Color2:#0000FFFF}", "null"},
    {"PresetUnitSet", R"([[1,2],"unit_a"])", R"({Coordinate:(1,2),Unit:"unit_a"})", "null"},
    {"ControlPoint", "[0.5,[0,2,0],0.25,1]",
     "{LocationPercentage:0.5,Offset:(0,2,0),RandomSphereRadius:0.25,MaxRandomSphereRadius:1}", "null"},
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
    {"SimpleMessageInfo", R"(["Msg|Hello",2.5])", "{Message:T:Msg|Hello,Duration:2.5}", "null"},
};

// The size test keeps a bare "[]" from counting as an array of a nameless type.
bool IsArray(const std::string& type) {
    return type.size() > 2 && type.ends_with("[]");
}

}  // namespace

const Sample* FindSample(const std::string& type) {
    // Only the last pair of brackets goes: "MyInt[]" looks up "MyInt", while "MyInt[][]" looks up
    // "MyInt[]", which has no entry, and ends in null.
    std::string t = IsArray(type) ? type.substr(0, type.size() - 2) : type;
    for (const Sample& s : kSamples)
        if (t == s.type) return &s;
    return nullptr;
}

std::string CellOf(const std::string& type) {
    const Sample* s = FindSample(type);
    if (!s) return {};
    std::string_view e = s->element;
    // MyInt[] becomes [7,7] and MyString[] becomes ["text_a","text_a"]; the quotes stay, since
    // inside the array each text is still a JSON string.
    if (IsArray(type)) return "[" + std::string(e) + "," + std::string(e) + "]";
    // Only single values get here. A quoted "Icons/sample.png" is cut to the bare path, while
    // ["key_a",4] starts with a bracket and passes unchanged. The size test keeps one lone quote
    // from being taken as both ends.
    if (e.size() >= 2 && e.front() == '"' && e.back() == '"') return std::string(e.substr(1, e.size() - 2));
    return std::string(e);
}

std::string ReadingOf(const std::string& type) {
    const Sample* s = FindSample(type);
    if (!s) return {};
    // Mirrors the doubling in CellOf: the cell [7,7] pairs with the reading [7,7], and
    // StringIntPair[] repeats its whole record.
    return IsArray(type) ? "[" + std::string(s->reading) + "," + s->reading + "]" : s->reading;
}

std::string MissingReadingOf(const std::string& type) {
    const Sample* s = FindSample(type);
    if (!s) return {};
    // An omitted array column is expected to be an empty array, even where the element type itself
    // reads as null, as StringIntPair does.
    return IsArray(type) ? "[]" : s->missing;
}

}  // namespace data_columns_test

// Translated strings: one shared instance per key, the markup tags in a table of cases, "[p]"
// arguments with composite formatting, and member paths and damage read from an object.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "cards/Card.h"
#include "core/FieldRegistry.h"
#include "data/ConfigVal.h"
#include "data/DataError.h"
#include "data/LocalizationManager.h"
#include "data/RoutineHost.h"
#include "data/TranslatedString.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

// A record whose members texts may reach: a readable field, a hidden one, a nested record and a
// method with an argument.
struct MarkupTarget {
    REFLECTED(MarkupTarget);
    int Power = 9;
    std::string Secret = "hidden";
    // Null unless a test links a child. A member path that has to go through a null Child fails.
    MarkupTarget* Child = nullptr;
    int Twice(int x) const { return 2 * x; }
};
// The strings registered here are the names that "[Ref:...]" paths use. NotReadable keeps Secret
// registered but closed to texts.
void MarkupTarget::Reflect(ClassBuilder<MarkupTarget>& r) {
    r.Field("Power", &MarkupTarget::Power);
    r.Field("Secret", &MarkupTarget::Secret).NotReadable();
    r.Field("Child", &MarkupTarget::Child);
    r.Method("Twice", &MarkupTarget::Twice);
}

namespace {

// The added 3 makes a predicted value differ from the written one: 12 becomes 15 and 7 becomes 10.
class BoostedCard : public Card {
public:
    int PredictDamage(int originalDamage) const override { return originalDamage + 3; }
};

class Markup : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("markup");
        bool done = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("xx", [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        // The tests compare Errors() with absolute numbers, so loading the texts must not have
        // logged any.
        ASSERT_EQ(Errors(), 0);
    }
    // A text with no category: shown as written, markup expanded.
    static TranslatedString Plain(std::string text) {
        // Builds a separate object instead of going through Get, so test texts do not enter the
        // shared instances and a "|" inside a tag is not taken as the end of a category.
        TranslatedString t;
        t.TString = std::move(text);
        return t;
    }
};

struct TagCase {
    const char* text;
    const char* expected;
};

// Numbers are cut toward zero at the end of a calculation: 7/2 gives 3, -7/2 gives -3, while 1.5 +
// 1.5 gives 3 because the operands keep their fractions. Nested tags are resolved from the inside:
// "[+:1|[*:2|3]]" becomes "[+:1|6]" and then 7.
const TagCase kTagCases[] = {
    // constants (the "default" row for an unknown id)
    {"[V:a|Int] / [V:a|Float] / [V:a|Bool] / [V:a|String]", "5 / 1.5 / True / hello"},
    {"[V:nope|Int]", "-1"},
    // nested texts, with the damage step left to the enclosing text
    {"<[L:Texts|Hello]>", "<Hello there>"},
    {"[L:Texts|Hit]", "deal 7"},
    {"[L:Texts|Nested]", "Hello there, twice 10"},
    {"[L:Texts|Absent]", "Absent"},
    // table fields by table class name
    {"[ConfigKeyword:kw_styled|Color] [ConfigKeyword:kw_styled|FontSize]", "#FF0000 30"},
    {"[ConfigKeyword:nope|Color]", "#FFFFFF"},
    {"[ConfigKeyword:kw_plain|Name]", "Shield"},
    // keywords: styled names, nothing for an unknown id
    {"[KW:kw_plain]", "Shield"},
    {"[KW:kw_styled]", "<color=#FF0000><size=30><b>Burn 5</b></size></color>"},
    {"[KW:kw_all]", "<b><i><u><s>Shield</s></u></i></b>"},
    {"a[KW:unknown]b", "ab"},
    // the round outside a battle, damage, line breaks
    {"round [ri]", "round 0"},
    {"[D:12] [D:007] [D:0]", "12 7 0"},
    {"one[n]two", "one\ntwo"},
    // calculations, innermost first
    {"[*:2|3|4] [/:7|2] [-:1|5] [%:7|4] [+:1.5|1.5]", "24 3 -4 3 3"},
    {"[+:1|[*:2|3]]", "7"},
    {"[*:[V:a|Int]|[D:3]]", "15"},
    {"[/:-7|2]", "-3"},
    // malformed tags stay as written
    {"[v:a|Int] [V: a|Int] [V:a] [KW:] [D:x] [ri ] [+:1] [*:2|] [L:Texts] [Ref:Power]",
     "[v:a|Int] [V: a|Int] [V:a] [KW:] [D:x] [ri ] [+:1] [*:2|] [L:Texts] [Ref:Power]"},
    {"[p] {0} [unknown] [", "[p] {0} [unknown] ["},
};

class MarkupTags : public Markup, public ::testing::WithParamInterface<TagCase> {};

// Each row must also leave the error count at 0, so unknown ids and malformed tags are accepted
// silently.
TEST_P(MarkupTags, ExpandAsWritten) {
    EXPECT_EQ(Plain(GetParam().text).ToString(), GetParam().expected);
    EXPECT_EQ(Errors(), 0);
}
INSTANTIATE_TEST_SUITE_P(Texts, MarkupTags, ::testing::ValuesIn(kTagCases),
                         [](const auto& info) { return testing_support::CaseName(info.param.text); });

TEST_F(Markup, OneSharedInstancePerKeyWithOrWithoutQuotes) {
    // The quoted form is requested first for one key and the plain form first for the other, so
    // sharing is shown not to depend on which form creates the instance.
    auto quotedFirst = TranslatedString::Get("\"Texts|Quoted\"");
    EXPECT_EQ(TranslatedString::Get("Texts|Quoted"), quotedFirst);
    auto plainFirst = TranslatedString::Get("Texts|Hello");
    EXPECT_EQ(TranslatedString::Get("\"Texts|Hello\""), plainFirst);
    EXPECT_EQ(plainFirst->Category, "Texts");
    EXPECT_EQ(plainFirst->TString, "Hello");
    EXPECT_EQ(plainFirst->ToString(), "Hello there");
    EXPECT_EQ(TranslatedString::Punctuation("Star"), TranslatedString::Get("Punctuation|Star"));
    EXPECT_EQ(TranslatedString::Punctuation("Star")->ToString(), "*");

    // Without a bar the whole string is the text itself, and its markup is expanded directly.
    auto noBar = TranslatedString::Get("Total:[n][KW:kw_plain]");
    EXPECT_EQ(noBar->Category, "");
    EXPECT_EQ(noBar->ToString(), "Total:\nShield");
    // Even an empty key gives an object that can be called; IsValid is what tells it apart.
    EXPECT_FALSE(TranslatedString::Get("")->IsValid());
    EXPECT_EQ(TranslatedString::Get("")->ToString(), "");
}

// The shared instance must work out its text on each call. Keeping the first result would still
// show 5 and round 0 after both have changed.
TEST_F(Markup, TextsFollowConstantsAndRoundsAsTheyChange) {
    auto text = TranslatedString::Get("Texts|Live");
    EXPECT_EQ(text->ToString(), "5 in round 0");
    ConfigVal::Set("a", "Int", std::string("Set8"));
    Round round;
    round.Index = 4;
    TurnManager::Instance().CurrentRound = &round;
    EXPECT_EQ(text->ToString(), "8 in round 4");
    // CurrentRound points at the local round, so it is cleared before that object goes out of
    // scope.
    TurnManager::Instance().CurrentRound = nullptr;
}

// With false, damage tags are left in the result, also those from a nested text. This lets the
// enclosing text resolve them once, with the object it was given.
TEST_F(Markup, DamageTagsStayForTheEnclosingText) {
    EXPECT_EQ(Plain("[D:12]").ToString(false), "[D:12]");
    EXPECT_EQ(Plain("[D:12] and [L:Texts|Hit]").ToString(false), "[D:12] and deal [D:7]");
}

// An unknown row id falls back quietly to the default row, but an unknown column or table throws,
// and ToString lets the exception through.
TEST_F(Markup, MissingFieldsAndTablesReachTheCaller) {
    EXPECT_THROW(Plain("[V:a|Nope]").ToString(), DataError);
    EXPECT_THROW(Plain("[ConfigKeyword:kw_plain|Nope]").ToString(), DataError);
    EXPECT_THROW(Plain("[ConfigNoSuchTable:a|b]").ToString(), DataError);
}

TEST_F(Markup, FormatArgumentsFillPlaceholders) {
    struct Case {
        const char* text;
        std::vector<std::any> args;
        const char* expected;
    };
    // Each "[p]" takes the next argument, and the last argument is repeated when they run out: 1
    // and "b" fill three tags as "1, b, b". With no arguments the tags stay. Filling comes before
    // calculation, so "[+:[p]|1]" with 4 gives 5. In "{1,4}" the number after the comma is the
    // width, negative for left alignment.
    const Case cases[] = {
        {"[p] and [p]", {5}, "5 and 5"},
        {"[p], [p], [p]", {1, std::string("b")}, "1, b, b"},
        {"[p] stays", {}, "[p] stays"},
        {"[+:[p]|1]", {4}, "5"},
        {"[p] of {1}", {std::string("x"), 7}, "x of 7"},
        {"{0:F2} {1,4}|{1,-4}| {0:P0} {2:N0} {1:D3}", {0.5, 7, 1234567}, "0.50    7|7   | 50% 1,234,567 007"},
        {"{{literal}}", {1}, "{literal}"},
        // braces coming from an argument are text, not placeholders
        {"say [p]", {std::string("{0} and {")}, "say {0} and {"},
        {"[p]}", {std::string("{1}")}, "{1}}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Plain(c.text).ToStringFormat(c.args), c.expected) << c.text;
    // This counts over the whole table, so it must come before any further formatting that could
    // log.
    EXPECT_EQ(Errors(), 1) << "only the lone closing brace of the last text is reported";
    EXPECT_EQ(Plain("[p] + [p]").ToStringFormat(2, "two"), "2 + two");
}

// The index 5 has no argument, x is no index and the last brace is never closed. All three stay in
// the text, yet the whole text logs one error, not one for each.
TEST_F(Markup, MalformedPlaceholdersStayAsText) {
    EXPECT_EQ(Plain("{0} {5} {x} {").ToStringFormat(1), "1 {5} {x} {");
    EXPECT_EQ(Errors(), 1);
}

TEST_F(Markup, MemberPathsReachOnlyReadableMembers) {
    MarkupTarget child;
    child.Power = 3;
    MarkupTarget target;
    target.Child = &child;
    struct Case {
        const char* text;
        const char* expected;
        int errors;
    };
    // A path that fails leaves its tag as written and logs one error. Child.Power reads 3 from the
    // child, but Child.Child.Power stops at the child's own null Child. Twice needs its argument,
    // so the bare name fails too. Power inside a calculation is read first: 9 * 2 gives 18.
    const Case cases[] = {
        {"power [Ref:Power]", "power 9", 0},
        {"[Ref:Child.Power] [*:[Ref:Power]|2]", "3 18", 0},
        {"[Ref:Twice|4]", "8", 0},
        {"[Ref:Secret]", "[Ref:Secret]", 1},
        {"[Ref:Nothing.Here]", "[Ref:Nothing.Here]", 1},
        {"[Ref:Child.Child.Power]", "[Ref:Child.Child.Power]", 1},
        {"[Ref:Twice]", "[Ref:Twice]", 1},
    };
    for (const Case& c : cases) {
        int before = Errors();
        EXPECT_EQ(Plain(c.text).ToStringWithObject(&target), c.expected) << c.text;
        EXPECT_EQ(Errors() - before, c.errors) << c.text;
    }
    // A plain number has no members to reach, so the tag stays.
    EXPECT_EQ(Plain("[Ref:Power]").ToStringWithObject(std::any(5)), "[Ref:Power]");
}

TEST_F(Markup, DamageFromACardIsItsPrediction) {
    auto* host = platform::GameObject::Create("Card");
    Card* card = host->AddComponent<BoostedCard>();
    // The card is passed as a Card pointer, and the override still applies. The nested "[D:7]"
    // becomes 10, not 13, so the prediction is applied once.
    EXPECT_EQ(Plain("[D:12] / [L:Texts|Hit]").ToStringWithObject(card), "15 / deal 10");
    // An object that is not a card leaves damage as written, so the calculation sees 1 + 1.
    EXPECT_EQ(Plain("[D:12] [+:[D:1]|1]").ToStringWithObject(std::any(7)), "12 2");
    EXPECT_EQ(Plain("[D:12]").ToString(), "12");
}

// Where a tag ends, and what only looks like one: nested, unterminated and half-numbers.
const TagCase kTagEdgeCases[] = {
    {"[[+:1|2]] [+:1|2]] [+:-1|-2.5]", "[3] 3] -3"},
    {"[+:1.|2] [*:2|.5] [+:1|2|] [+:1|2.]", "[+:1.|2] [*:2|.5] [+:1|2|] [+:1|2.]"},
    {"[V:a|Int][V:a|Int [V:a|Int|x]", "5[V:a|Int [V:a|Int|x]"},
    {"[Config:kw_plain|Name] [ConfigKeyword:kw_plain|]", "[Config:kw_plain|Name] [ConfigKeyword:kw_plain|]"},
    {"[D:1[D:2]] [KW:kw_plain", "[D:12] [KW:kw_plain"},
    {"[n][n] [n", "\n\n [n"},
};
// Runs the same test over the edge cases. In "[D:1[D:2]]" the inner tag becomes 2 and the
// resulting "[D:12]" is not expanded again. In "[+:-1|-2.5]" the sum -3.5 is cut to -3. A number
// needs digits on both sides of its point, so "1." and ".5" leave their tags unchanged.
INSTANTIATE_TEST_SUITE_P(TagEdges, MarkupTags, ::testing::ValuesIn(kTagEdgeCases),
                         [](const auto& info) {
                             // The index in the name keeps cases distinct even when their texts
                             // reduce to similar names, since test names within a suite must be
                             // unique.
                             return testing_support::CaseNameOf("{}_{}", info.index, info.param.text);
                         });

}  // namespace

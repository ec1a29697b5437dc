/*
 * Pins down the behaviour of the Regex wrapper: groups and positions, replacement by template and
 * by callback, error reporting, options, UTF-8 handling and escaping. Patterns are compiled by the
 * constructor, which records a bad one instead of throwing, while CompileOrThrow raises an
 * exception. Tests built on RegexTest also count logged errors, because using an invalid Regex is
 * reported through the log.
 */
#include "platform/regex/Regex.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "support/CaseName.h"

using platform::Regex;
using platform::RegexMatch;
using platform::RegexOptions;

namespace {

class RegexTest : public ::testing::Test {
protected:
    // Counts are reset before each test, so Errors() sees only what that test logged. Echo is off
    // because some tests log errors on purpose.
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::ResetCounts();
    }
    void TearDown() override { platform::Log::Reset(); }
    int Errors() const { return platform::Log::Count(platform::LogType::Error); }
};

std::vector<std::string> Values(const std::vector<RegexMatch>& matches) {
    std::vector<std::string> v;
    for (const auto& m : matches) v.push_back(m.Value());
    return v;
}

}  // namespace

TEST_F(RegexTest, MatchesGiveGroupsByNumberAndNameWithPositions) {
    Regex pairs(R"((?<key>\w+)=(?<value>\d+)(?<unit>px)?)");
    ASSERT_TRUE(pairs.IsValid());
    EXPECT_EQ(pairs.CaptureCount(), 3u);
    // "bad=x" gives no third match, since the value group needs at least one digit.
    auto all = pairs.Matches("a=1, width=22px; bad=x");
    ASSERT_EQ(all.size(), 2u);

    EXPECT_EQ(all[0].Value(), "a=1");
    EXPECT_EQ(all[0]["key"], "a");
    EXPECT_EQ(all[0][2], "1");
    EXPECT_FALSE(all[0].Group("unit").success) << "an optional group that didn't take part";
    // The whole match counts as group 0, so three captures make four groups.
    EXPECT_EQ(all[0].GroupCount(), 4u);

    const RegexMatch& second = all[1];
    // "a=1, " fills offsets 0 to 4, so the second match starts at 5. "width=" is six characters
    // more, which puts the value at 11: group positions count from the start of the subject, not
    // of the match.
    EXPECT_EQ(second.Index(), 5u);
    EXPECT_EQ(second.Length(), 10u);
    EXPECT_EQ(second.Group("value").value, "22");
    EXPECT_EQ(second.Group("value").index, 11u);
    EXPECT_EQ(second.Group("unit").value, "px");
    // Asking for an unknown name or number gives a group without success, not an error.
    EXPECT_FALSE(second.Group("nosuch").success);
    EXPECT_FALSE(second.Group(9).success);

    RegexMatch first = pairs.Match("x=5 y=6", 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Value(), "y=6") << "the search starts at the given offset";
    EXPECT_FALSE(pairs.Match("nothing here"));
    EXPECT_TRUE(pairs.IsMatch("hp=10"));
    EXPECT_FALSE(pairs.IsMatch("hp="));
}

TEST_F(RegexTest, MatchResultsOutliveTheSubject) {
    RegexMatch m;
    {
        // Long enough that the text lives on the heap and is freed at the end of the block. A
        // match that only pointed into the subject would then read freed memory.
        std::string subject = "id:" + std::string(40, '7');
        m = Regex(R"(id:(?<n>\d+))").Match(subject);
    }
    EXPECT_EQ(m["n"], std::string(40, '7'));
}

struct ReplaceCase {
    const char* pattern;
    const char* subject;
    const char* replacement;
    const char* expected;
};
class RegexReplaceTemplate : public ::testing::TestWithParam<ReplaceCase> {};
TEST_P(RegexReplaceTemplate, ExpandsGroupReferences) {
    const auto& c = GetParam();
    EXPECT_EQ(Regex(c.pattern).Replace(c.subject, c.replacement), c.expected);
}
// In a template $$ stands for one dollar sign, so "$$$1 ($0)" on the match "5" gives "$", then
// group 1, then the whole match in brackets: "$5 (5)". A group that took no part expands to
// nothing, as the "[]" for a plain "b" shows.
INSTANTIATE_TEST_SUITE_P(
    Regex, RegexReplaceTemplate,
    ::testing::Values(ReplaceCase{R"((\w+)@(\w+))", "ann@home bob@work", "$2:$1", "home:ann work:bob"},
                      ReplaceCase{R"((?<who>\w+)@(?<where>\w+))", "ann@home", "${where}/${who}", "home/ann"},
                      ReplaceCase{R"((\d+))", "cost 5", "$$$1 ($0)", "cost $5 (5)"},
                      ReplaceCase{R"((\d))", "7", "$10", "70"},  // no group 10: group 1, then "0"
                      ReplaceCase{R"((\d))", "7", "$9|${x}|$", "$9|${x}|$"},  // unknown references stay
                      ReplaceCase{R"((a)?b)", "b ab", "[$1]", "[] [a]"},
                      ReplaceCase{"x*", "abc", "-", "-a-b-c-"},  // empty matches between characters
                      ReplaceCase{"", "\xC3\xA4\xC3\xB6", "|",
                                  "|\xC3\xA4|\xC3\xB6|"},  // never inside a character
                      ReplaceCase{"nomatch", "same text", "x", "same text"}),
    [](const auto& info) {
        return testing_support::CaseNameOf("{} to {}", info.param.subject, info.param.replacement);
    });

TEST_F(RegexTest, ReplaceWithACallbackSeesEachMatchAndItsNamedGroups) {
    // The way markup expands references such as {card:12} from a lookup table.
    std::map<std::string, std::string> cards{{"12", "Ion Lance"}, {"7", "Shield Drone"}};
    Regex reference(R"(\{(?<kind>card|unit):(?<id>\d+)\})");
    std::vector<std::size_t> positions;
    std::string out =
        reference.Replace("Play {card:12}, then {unit:3} and {card:7}.", [&](const RegexMatch& m) {
            positions.push_back(m.Index());
            // Anything but a card has to return before the lookup: at() throws for a missing key,
            // and "3" is not in the map.
            if (m["kind"] != "card") return "<" + m.Value() + ">";
            return "[" + cards.at(m["id"]) + "]";
        });
    EXPECT_EQ(out, "Play [Ion Lance], then <{unit:3}> and [Shield Drone].");
    // Positions refer to the subject, not to the growing output. "Play " is 5 long, "{card:12},
    // then " adds 16 to reach 21, and "{unit:3} and " adds 13 to reach 34.
    EXPECT_EQ(positions, (std::vector<std::size_t>{5, 21, 34}));

    int calls = 0;
    EXPECT_EQ(Regex("z").Replace("abc",
                                 [&](const RegexMatch&) {
                                     ++calls;
                                     return std::string("!");
                                 }),
              "abc");
    EXPECT_EQ(calls, 0);
}

TEST_F(RegexTest, ABadPatternReportsWhereAndWhyWithoutThrowing) {
    Regex bad("(open[");
    EXPECT_FALSE(bad.IsValid());
    EXPECT_FALSE(bad.Error().message.empty());
    // The pattern is six characters long, so offset 6 is its end, where the unclosed set is
    // noticed.
    EXPECT_EQ(bad.Error().offset, 6u);
    EXPECT_EQ(Errors(), 0) << "building one is not yet an error: the caller may be checking user input";

    // An invalid Regex acts as one that matches nothing: no match, an empty list, and the subject
    // handed back unchanged. The three uses together add a single log entry.
    EXPECT_FALSE(bad.IsMatch("open["));
    EXPECT_TRUE(bad.Matches("open[").empty());
    EXPECT_EQ(bad.Replace("keep me", "x"), "keep me");
    EXPECT_EQ(Errors(), 1) << "using it is logged, once";

    Regex unbalanced("a)");
    EXPECT_FALSE(unbalanced.IsValid());
    EXPECT_EQ(unbalanced.Error().offset, 1u);
    EXPECT_NE(unbalanced.Error().message.find("parenthes"), std::string::npos) << unbalanced.Error().message;

    try {
        // The repeat's lower bound, 2, is above its upper bound, 1. With the bounds the other way
        // round the pattern compiles.
        Regex::CompileOrThrow("x{2,1}");
        FAIL() << "expected an exception";
    } catch (const platform::RegexException& e) {
        EXPECT_EQ(e.Pattern(), "x{2,1}");
        EXPECT_GT(e.Error().offset, 0u);
        EXPECT_NE(std::string(e.what()).find("x{2,1}"), std::string::npos);
    }
    EXPECT_NO_THROW(Regex::CompileOrThrow("x{1,2}"));
}

TEST_F(RegexTest, OptionsAndUnicodeText) {
    EXPECT_TRUE(Regex("shield", RegexOptions::IgnoreCase).IsMatch("SHIELD up"));
    EXPECT_FALSE(Regex("shield").IsMatch("SHIELD up"));
    // The anchors have to hold at the line break as well. Without Multiline the pattern would need
    // the whole text to be word characters, and the break is not one.
    EXPECT_EQ(Values(Regex("^\\w+$", RegexOptions::Multiline).Matches("one\ntwo")),
              (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(Regex("a.b", RegexOptions::Singleline).IsMatch("a\nb"));
    EXPECT_FALSE(Regex("a.b").IsMatch("a\nb"));
    // Word characters include letters beyond ASCII, and the match is whole characters.
    EXPECT_EQ(Regex("\\w+").Match("\xC2\xBB\xC3\x84rger\xC2\xAB").Value(), "\xC3\x84rger");
    // Length counts bytes: the euro sign is one character to the dot but three bytes in UTF-8.
    EXPECT_EQ(Regex("^.$").Match("\xE2\x82\xAC").Length(), 3u);
    // Broken UTF-8 in the subject can't match but doesn't stop the search.
    EXPECT_EQ(Regex("ok").Replace("\xFF ok", "OK"), "\xFF OK");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RegexTest, EscapeMakesTextMatchLiterally) {
    std::string text = "1+1=(2)? [x] {y} a.b ^$ \\ |";
    Regex literal(Regex::Escape(text));
    ASSERT_TRUE(literal.IsValid()) << literal.Error().message;
    // The text sits between other characters, so an unescaped ^ or $ inside it would act as an
    // anchor and the match would fail.
    EXPECT_EQ(literal.Match("say " + text + "!").Value(), text);
}

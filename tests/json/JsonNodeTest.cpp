/*
 * Checks the JSON node type from outside: parsing text and files, typed reads, edits, copies,
 * comparison and writing. Most cases parse a short text through ParseOk and then ask the root node
 * for kinds, values or its JSON text, while error cases call Parse directly because they need the
 * error that ParseOk would flag as a failure. Tables of cases feed the parameterised suites, and
 * each row holds the input beside the expected result. Key order is compared through KeysOf, since
 * Equals takes no notice of it. The log is reached through static calls, so the one test that
 * counts logged errors runs on a fixture that resets the counts first.
 */
#include "platform/json/JsonNode.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

using platform::JsonKind;
using platform::JsonNode;

namespace {

// Uses EXPECT rather than ASSERT, because a fatal GoogleTest assertion can only stand in a
// function that returns void. After a failed parse the caller therefore goes on with an invalid
// root, whose reads give defaults, and the parse error is printed ahead of the failures that
// follow from it.
JsonNode ParseOk(std::string_view text) {
    auto result = JsonNode::Parse(text);
    EXPECT_TRUE(result.Ok()) << text << ": " << (result.error ? result.error->ToString() : "");
    return result.root;
}

// Collects the keys in the order Members walks them, so comparing the result with a list checks
// order and count as well as names.
std::vector<std::string> KeysOf(const JsonNode& node) {
    std::vector<std::string> keys;
    for (auto [key, value] : node.Members()) keys.push_back(key);
    return keys;
}

// Starts from zero counts, so a test can compare the number of logged errors with an exact figure
// whatever ran before it in the same process.
class JsonQuietLog : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::ResetCounts();
    }
    void TearDown() override { platform::Log::Reset(); }
};

}  // namespace

TEST(JsonNode, ReportsEveryKindAndKeepsMembersInFileOrder) {
    // The keys are in neither rising nor falling order, so a container that sorted them would fail
    // the KeysOf check below.
    JsonNode doc = ParseOk(R"({"zeta": 1, "alpha": 2.5, "mid": "x", "list": [1, [2]], "obj": {}, "none": null,
                              "yes": true})");
    EXPECT_EQ(KeysOf(doc), (std::vector<std::string>{"zeta", "alpha", "mid", "list", "obj", "none", "yes"}));
    EXPECT_EQ(doc["zeta"].Kind(), JsonKind::Int);
    EXPECT_EQ(doc["alpha"].Kind(), JsonKind::Float);
    EXPECT_EQ(doc["mid"].Kind(), JsonKind::String);
    EXPECT_EQ(doc["list"].Kind(), JsonKind::Array);
    EXPECT_EQ(doc["obj"].Kind(), JsonKind::Object);
    EXPECT_EQ(doc["none"].Kind(), JsonKind::Null);
    EXPECT_EQ(doc["yes"].Kind(), JsonKind::Bool);
    EXPECT_EQ(doc.Count(), 7u);
    EXPECT_EQ(doc["list"].Count(), 2u);
    EXPECT_EQ(doc["list"][1][0].AsInt(), 2);
    EXPECT_EQ(doc["obj"].Count(), 0u);
    // Count is for containers: a string gives 0, not its length and not 1.
    EXPECT_EQ(doc["mid"].Count(), 0u);

    std::vector<int> items;
    // The parsed node is a temporary here, so the range from Items has to keep the values alive by
    // itself while the loop runs.
    for (JsonNode item : ParseOk("[3, 1, 2]").Items()) items.push_back(item.AsInt());
    EXPECT_EQ(items, (std::vector<int>{3, 1, 2}));
}

// Builds k40 down to k1 and then k20 a second time. Expected holds 40 names with k20 once, in the
// place between k21 and k19, while its value has to be the later 999. The removal then checks that
// any table from key to position follows the members when they move.
TEST(JsonNode, LargeObjectsKeepOrderThroughLookupsRepeatsAndRemovals) {
    // Enough keys to use the lookup table, with a repeated key and keys whose order differs from sorted.
    std::string text = "{";
    std::vector<std::string> expected;
    for (int i = 40; i > 0; --i) {
        // Each entry ends in a comma, which is valid only because the repeated k20 is appended
        // after the loop and closes the object.
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
        expected.push_back("k" + std::to_string(i));
    }
    text += "\"k20\": 999}";
    JsonNode doc = ParseOk(text);
    EXPECT_EQ(KeysOf(doc), expected);
    EXPECT_EQ(doc["k20"].AsInt(), 999) << "a repeated key takes the later value at its first place";
    EXPECT_EQ(doc["k1"].AsInt(), 1);

    EXPECT_TRUE(doc.Remove("k40"));
    EXPECT_FALSE(doc.Has("k40"));
    EXPECT_EQ(doc["k39"].AsInt(), 39) << "lookups stay right after a removal shifts members";
    // k39 has moved to the front after k40 went. Setting it has to replace the value there, and a
    // stale position would change a neighbour or add a second k39.
    doc.Set("k39", 0);
    doc.Set("new", "last");
    // k40 was the first key written, so dropping the first expected name mirrors the removal
    // above.
    expected.erase(expected.begin());
    expected.push_back("new");
    EXPECT_EQ(KeysOf(doc), expected);
    EXPECT_EQ(doc["new"].AsString(), "last");
}

TEST(JsonNode, MissingMembersAndWrongKindsGiveInvalidNodesThatReadAsDefaults) {
    JsonNode doc = ParseOk(R"({"a": [1, 2], "s": "text"})");
    // The first lookup already fails, and the next two are made on an invalid node. They must give
    // invalid nodes again, so a long path can be read with one check at its end.
    JsonNode missing = doc["nope"]["deeper"][3];
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.Kind(), JsonKind::Invalid);
    EXPECT_EQ(missing.AsInt(7), 7);
    EXPECT_EQ(missing.AsString("dflt"), "dflt");
    EXPECT_EQ(missing.Text(), "");
    EXPECT_FALSE(doc.Has("nope"));
    EXPECT_TRUE(doc.Has("a"));
    // The array has two items, so index 2 is the first one past the end.
    EXPECT_FALSE(doc["a"][2].IsValid());
    EXPECT_FALSE(doc["s"]["x"].IsValid());
    // An index written as text is no key: an array has no members, even though it has an item 0.
    EXPECT_FALSE(doc["a"].Has("0"));
    int out = 5;
    EXPECT_FALSE(doc["a"].TryGetInt(out));
    EXPECT_EQ(out, 5) << "a failed read leaves the target alone";
}

// How a table cell reads: its plain-text view and its JSON-text view.
struct TextCase {
    const char* json;
    const char* text;
    const char* asJson;
};
class JsonTextViews : public ::testing::TestWithParam<TextCase> {};
TEST_P(JsonTextViews, GiveRawStringsAndSerialisedJson) {
    const auto& c = GetParam();
    // The value is parsed as a member of an object and looked up, so it is read as a table cell
    // would be and not as a document root.
    JsonNode cell = ParseOk(std::string("{\"cell\": ") + c.json + "}")["cell"];
    EXPECT_EQ(cell.Text(), c.text);
    EXPECT_EQ(cell.ToJson(), c.asJson);
}
INSTANTIATE_TEST_SUITE_P(
    JsonNode, JsonTextViews,
    ::testing::Values(TextCase{R"("12")", "12", R"("12")"}, TextCase{R"("abc")", "abc", R"("abc")"},
                      TextCase{"12", "12", "12"}, TextCase{"-3", "-3", "-3"},
                      TextCase{"1.50", "1.50", "1.50"},  // a float keeps the text it was written with
                      TextCase{"1e3", "1e3", "1e3"}, TextCase{"true", "true", "true"},
                      TextCase{"null", "", "null"},
                      TextCase{R"([1, "a", [ ]])", R"([1,"a",[]])", R"([1,"a",[]])"},
                      TextCase{R"({ "k" : {"n": null} })", R"({"k":{"n":null}})", R"({"k":{"n":null}})"},
                      TextCase{R"("say \"hi\"\n\u00e9")", "say \"hi\"\n\xC3\xA9",
                               "\"say \\\"hi\\\"\\n\xC3\xA9\""},
                      TextCase{R"("tab\there\u0001")", "tab\there\x01", R"("tab\there\u0001")"}),
    [](const auto& info) {
        // GoogleTest needs distinct names within a suite. The index keeps rows apart whose JSON
        // differs only in punctuation, such as 12 with and without quotes.
        return testing_support::CaseNameOf("{} {}", info.index, *info.param.json ? info.param.json : "empty");
    });

// Tolerant typed reads: numbers written as text count only when the whole text is a number.
struct ReadCase {
    const char* json;
    bool intOk;
    int intValue;
    bool doubleOk;
    double doubleValue;
};
class JsonTypedReads : public ::testing::TestWithParam<ReadCase> {};
// Compares the two styles of read on one node: TryGet reports success and AsInt or AsDouble falls
// back to the given default. For 12.5 the int read must fail and AsInt(-1) give -1, while the
// double read gives 12.5.
TEST_P(JsonTypedReads, AcceptCleanNumbersOnly) {
    const auto& c = GetParam();
    JsonNode node = ParseOk(c.json);
    // A start value that no row expects, so a failed int read that wrote to its target would show
    // at the end.
    int i = -99;
    double d = -99;
    EXPECT_EQ(node.TryGetInt(i), c.intOk);
    EXPECT_EQ(node.AsInt(-1), c.intOk ? c.intValue : -1);
    EXPECT_EQ(node.TryGetDouble(d), c.doubleOk);
    EXPECT_EQ(node.AsDouble(-1), c.doubleOk ? c.doubleValue : -1);
    if (!c.intOk) {
        EXPECT_EQ(i, -99);
    }
}
// An int read accepts a float without a fraction, so 3.0 gives 3, but it refuses 12.5 rather than
// cutting it to 12. Text has to be a number from its first character to its last: a leading space,
// trailing letters, an empty string and "nan" are refused for both types. Booleans, null and
// arrays don't turn into numbers.
INSTANTIATE_TEST_SUITE_P(
    JsonNode, JsonTypedReads,
    ::testing::Values(ReadCase{"12", true, 12, true, 12}, ReadCase{R"("12")", true, 12, true, 12},
                      ReadCase{R"("-7")", true, -7, true, -7}, ReadCase{"3.0", true, 3, true, 3},
                      ReadCase{"12.5", false, 0, true, 12.5}, ReadCase{R"("12.5")", false, 0, true, 12.5},
                      ReadCase{R"("12abc")", false, 0, false, 0}, ReadCase{R"(" 12")", false, 0, false, 0},
                      ReadCase{R"("")", false, 0, false, 0}, ReadCase{R"("nan")", false, 0, false, 0},
                      ReadCase{"1e10", false, 0, true, 1e10},  // beyond int
                      ReadCase{"true", false, 0, false, 0}, ReadCase{"null", false, 0, false, 0},
                      ReadCase{"[1]", false, 0, false, 0}),
    [](const auto& info) {
        return testing_support::CaseNameOf("{} {}", info.index, *info.param.json ? info.param.json : "empty");
    });

TEST(JsonNode, BoolAndStringReadsAreTolerantToo) {
    JsonNode doc = ParseOk(R"({"t": true, "s": "True", "one": 1, "two": 2, "word": "yes", "n": 4.5})");
    EXPECT_TRUE(doc["t"].AsBool());
    // The word is matched without regard to its capital letter, while "yes" further down is no
    // bool and gives the default false.
    EXPECT_TRUE(doc["s"].AsBool());
    EXPECT_TRUE(doc["one"].AsBool());
    // Passing true as the default is what makes this check useful: with the usual default of
    // false, a 2 taken for false would look the same as a 2 that was refused.
    EXPECT_TRUE(doc["two"].AsBool(true)) << "2 is no bool: the default";
    EXPECT_FALSE(doc["word"].AsBool());
    EXPECT_EQ(doc["n"].AsString(), "4.5");
    EXPECT_EQ(doc["t"].AsString(), "true");
    std::string s = "kept";
    EXPECT_FALSE(ParseOk("[1]").TryGetString(s));
    EXPECT_EQ(s, "kept");
    std::int64_t big = 0;
    // This number is 2^53 + 1, the first whole number a double can't hold. A detour through double
    // would give 9007199254740992.
    EXPECT_TRUE(ParseOk("9007199254740993").TryGetInt64(big));
    EXPECT_EQ(big, 9007199254740993);  // not squeezed through a double
    // The largest unsigned 64-bit number is above the signed range, so the read has to fail and
    // not wrap round to -1.
    EXPECT_FALSE(ParseOk("18446744073709551615").TryGetInt64(big));
}

struct ErrorCase {
    const char* text;
    int line, column;
    const char* messagePart;
};
class JsonParseErrors : public ::testing::TestWithParam<ErrorCase> {};
// Checks the position exactly but only a part of the message, so wording around that part can
// change. A refused text must also give an invalid root, not the values read before the fault.
TEST_P(JsonParseErrors, CarryLineAndColumnOfTheFault) {
    const auto& c = GetParam();
    auto result = JsonNode::Parse(c.text);
    ASSERT_FALSE(result.Ok());
    EXPECT_FALSE(result.root.IsValid());
    EXPECT_EQ(result.error->line, c.line);
    EXPECT_EQ(result.error->column, c.column);
    EXPECT_NE(result.error->message.find(c.messagePart), std::string::npos) << result.error->message;
    EXPECT_EQ(result.error->message.find("json.exception"), std::string::npos) << "no parser internals";
}
// Lines and columns count from 1 and point at the character that can't be accepted. In "[1,2,]"
// that is the bracket at column 6. In the line with tru, the letters fill columns 8 to 10 and the
// fault is the line break at 11. For an unclosed string it is one past the end: the text has 6
// characters, so column 7. In the last row a count of bytes would give 10 instead of 8.
INSTANTIATE_TEST_SUITE_P(JsonNode, JsonParseErrors,
                         ::testing::Values(ErrorCase{"[1,2,]", 1, 6, "unexpected ']'"},
                                           ErrorCase{"{\n  \"a\": 1,\n  \"b\" 2\n}", 3, 7, "expected ':'"},
                                           ErrorCase{"{\n  \"a\": tru\n}", 2, 11, "invalid literal"},
                                           ErrorCase{"[\"open", 1, 7, "missing closing quote"},
                                           ErrorCase{"", 1, 1, "end of input"},
                                           ErrorCase{"{} x", 1, 4, "expected end of input"},
                                           // columns count characters: two 2-byte letters before the fault
                                           ErrorCase{"{\"\xC3\xA4\xC3\xA4\": x}", 1, 8, "invalid literal"}),
                         [](const auto& info) {
                             return testing_support::CaseNameOf("{} at {} {}", info.param.messagePart,
                                                                info.param.line, info.param.column);
                         });

TEST(JsonNode, RefusesTooDeepNestingWithAPosition) {
    std::string deep(600, '[');
    auto result = JsonNode::Parse("\n" + deep);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error->line, 2);
    EXPECT_EQ(result.error->column, 513);
    std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(JsonNode::Parse(fine).Ok());
}

TEST(JsonNode, ParseFileNamesTheFileInItsError) {
    // The fixture folder comes from a macro that holds a string literal, and wrapping it in
    // std::string is what lets the file name be joined with a plus sign.
    auto good = JsonNode::ParseFile(std::string(TEST_FIXTURE_DIR) + "/table.json");
    ASSERT_TRUE(good.Ok());
    EXPECT_EQ(KeysOf(good.root), (std::vector<std::string>{"ConfigName", "Heads", "Datas"}));
    EXPECT_EQ(good.root["Datas"][0]["Id"].AsInt(), 7);

    auto bad = JsonNode::ParseFile(std::string(TEST_FIXTURE_DIR) + "/broken.json");
    ASSERT_FALSE(bad.Ok());
    EXPECT_EQ(bad.error->line, 4);
    EXPECT_EQ(bad.error->column, 3);
    std::string where = bad.error->ToString();
    // Only the end of the path is searched for, together with line and column, so the test doesn't
    // depend on where the fixtures lie.
    EXPECT_NE(where.find("broken.json:4:3: "), std::string::npos) << where;

    auto missing = JsonNode::ParseFile(std::string(TEST_FIXTURE_DIR) + "/absent.json");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.error->ToString().find("absent.json"), std::string::npos);
}

TEST(JsonNode, BuildsAndWritesCompactAndIndented) {
    JsonNode root = JsonNode::Object();
    root.Set("name", "Scout");
    root.Set("hp", 12);
    // A float has to be written with the few digits that bring the same float back. Widened to
    // double first, it would come out as 0.10000000149011612.
    root.Set("speed", 0.1f);
    root.Set("scale", 2.0);
    root.Set("alive", true);
    root.Set("owner", nullptr);
    // Set returns a handle to the value now stored in root, so the two Add calls below change root
    // itself. Keeping the array that was passed in would not do, as Set stores a copy.
    JsonNode tags = root.Set("tags", JsonNode::Array());
    tags.Add("fast");
    // Add returns a handle to the new item, so the chained Set fills the object inside the array.
    tags.Add(JsonNode::Object()).Set("k", -1);
    root.Set("empty", JsonNode::Object());
    root.Set("hp", 13);  // replacing keeps the place

    EXPECT_EQ(root.ToJson(), R"({"name":"Scout","hp":13,"speed":0.1,"scale":2.0,"alive":true,"owner":null,)"
                             R"("tags":["fast",{"k":-1}],"empty":{}})");
    EXPECT_EQ(root["tags"].ToJson(2), "[\n  \"fast\",\n  {\n    \"k\": -1\n  }\n]");

    JsonNode back = ParseOk(root.ToJson(4));
    EXPECT_TRUE(back.Equals(root));
    EXPECT_EQ(back["scale"].Kind(), JsonKind::Float) << "2.0 stays a float through a write";
    EXPECT_EQ(back["speed"].AsFloat(), 0.1f);
    // Equals has already passed at this point but says nothing about the order of members, which
    // is checked here.
    EXPECT_EQ(KeysOf(back), KeysOf(root));
}

TEST(JsonNode, SetStoresACopyWhileHandlesShareTheStoredValue) {
    JsonNode list = JsonNode::Array();
    list.Add(1);
    JsonNode doc = JsonNode::Object();
    doc.Set("list", list);
    // Changes only the array outside the document. The 2 must not turn up later, which is why the
    // stored list reads [1,3] after the 3 is added through the lookup.
    list.Add(2);
    EXPECT_EQ(doc["list"].Count(), 1u) << "the stored value is a copy";

    JsonNode stored = doc["list"];
    stored.Add(3);
    EXPECT_EQ(doc["list"].ToJson(), "[1,3]") << "a handle from a lookup edits the document";
    JsonNode copy = doc;
    copy.Set("x", 1);
    EXPECT_TRUE(doc.Has("x")) << "copying a handle shares the value";
    JsonNode clone = doc.Clone();
    clone.Set("y", 1);
    EXPECT_FALSE(doc.Has("y"));

    // The copy has to be taken before the member is added. The inner document then holds list and
    // x but no self, and writing the document comes to an end.
    doc.Set("self", doc);  // a copy of itself, not a cycle
    EXPECT_EQ(doc["self"]["list"].ToJson(), "[1,3]");
    EXPECT_FALSE(doc["self"].Has("self"));
}

// The three edits are a member set on a string, an item added to an invalid node and a write to
// index 0 of an empty array. Each logs one error and returns an invalid node, and the string keeps
// its value.
TEST_F(JsonQuietLog, EditsOnTheWrongKindAreLoggedAndIgnored) {
    JsonNode text = "abc";
    EXPECT_FALSE(text.Set("k", 1).IsValid());
    EXPECT_FALSE(JsonNode().Add(1).IsValid());
    EXPECT_FALSE(JsonNode::Array().SetAt(0, 1).IsValid());
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error), 3);
    EXPECT_EQ(text.Text(), "abc");
}

TEST(JsonNode, WritesOnlyValidJsonEvenFromBadInput) {
    JsonNode doc = JsonNode::Object();
    // The literal is split because a hex escape takes every hex digit that follows, and the letter
    // b is one. Unsplit, \xFFb would be read as a single escape too large for a char. The expected
    // text below is split for the same reason.
    doc.Set("bad utf8", std::string("a\xFF"
                                    "b\xC3"));
    doc.Set("nan", std::nan(""));
    doc.Set("huge", 18446744073709551615ull);
    auto back = JsonNode::Parse(doc.ToJson());
    ASSERT_TRUE(back.Ok()) << doc.ToJson();
    // Both bad bytes, the stray one and the cut-off start of a sequence, come back as the UTF-8
    // form of the replacement character U+FFFD, and the letters around them stay.
    EXPECT_EQ(back.root["bad utf8"].AsString(),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    // JSON has no way to write NaN, so it is written as null and the document can still be parsed.
    EXPECT_TRUE(back.root["nan"].IsNull());
    EXPECT_EQ(back.root["huge"].Text(), "18446744073709551615");
}

// Numbers compare by value, so 1 equals 1.0, but a number never equals its text. Array items
// compare by position, and an extra member on one side is enough to make two objects differ.
TEST(JsonNode, EqualsComparesDeeplyIgnoringMemberOrder) {
    EXPECT_TRUE(ParseOk(R"({"a": 1, "b": [1, 2.0]})").Equals(ParseOk(R"({"b": [1.0, 2], "a": 1})")));
    EXPECT_FALSE(ParseOk(R"({"a": 1})").Equals(ParseOk(R"({"a": "1"})")));
    EXPECT_FALSE(ParseOk("[1, 2]").Equals(ParseOk("[2, 1]")));
    EXPECT_FALSE(ParseOk(R"({"a": 1})").Equals(ParseOk(R"({"a": 1, "b": 2})")));
}

struct NulCase {
    const char* what;
    std::string text;
    int line, column;
};
class JsonNulBytes : public ::testing::TestWithParam<NulCase> {};
// A NUL must be refused at its own position and not be taken for the end of the text. In "a second
// document" the first two characters are a complete object, so stopping at the NUL would wrongly
// accept it.
TEST_P(JsonNulBytes, AreRefusedWhereverTheyStand) {
    const auto& c = GetParam();
    auto result = JsonNode::Parse(c.text);
    ASSERT_FALSE(result.Ok()) << c.what;
    EXPECT_FALSE(result.root.IsValid());
    EXPECT_EQ(result.error->line, c.line);
    EXPECT_EQ(result.error->column, c.column);
}
// The lengths are given because a std::string made from a bare literal ends at the first NUL. The
// first row has 5 bytes: two braces, the NUL, a space and the x.
INSTANTIATE_TEST_SUITE_P(JsonNode, JsonNulBytes,
                         ::testing::Values(NulCase{"garbage after a NUL", std::string("{}\0 x", 5), 1, 3},
                                           NulCase{"NUL then whitespace", std::string("[1]\n\0\n", 6), 2, 1},
                                           NulCase{"a second document", std::string("{}\0{}", 5), 1, 3},
                                           NulCase{"inside a string", std::string("[\"a\0\"]", 6), 1, 4}),
                         [](const auto& info) { return testing_support::CaseName(info.param.what); });

TEST(JsonNode, TrailingWhitespaceIsStillFine) {
    EXPECT_TRUE(JsonNode::Parse("{} \n\t\r\n").Ok());
}

// Repeats are listed in the order in which the second key is met in the text: k inside the list,
// then r, then a. The path names the object that holds the repeat, with array indexes as text, so
// the first is rows, s, 0. For the root object the path is empty.
TEST(JsonNode, RepeatedKeysAreReportedWithWhereTheyStand) {
    auto result = JsonNode::Parse(R"({"a": 1, "rows": {"r": 1, "s": [{"k": 1, "k": 2}], "r": 3}, "a": 2})");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.root["rows"]["r"].AsInt(), 3) << "the later value wins";
    ASSERT_EQ(result.repeatedKeys.size(), 3u);
    EXPECT_EQ(result.repeatedKeys[0].where, (std::vector<std::string>{"rows", "s", "0"}));
    EXPECT_EQ(result.repeatedKeys[0].key, "k");
    EXPECT_EQ(result.repeatedKeys[1].where, (std::vector<std::string>{"rows"}));
    EXPECT_EQ(result.repeatedKeys[1].key, "r");
    EXPECT_TRUE(result.repeatedKeys[2].where.empty());
    EXPECT_EQ(result.repeatedKeys[2].key, "a");
}

TEST(JsonNode, BigNestedObjectsFindEveryKeyAndReportRepeatsWhereTheyStand) {
    // A keyed table with enough rows and columns for both levels to use lookup tables while read: a row
    // repeats a column, the table repeats a whole row, and a list inside a later row repeats a key.
    std::string text = R"({"Datas": {)";
    for (int r = 0; r < 30; ++r) {
        // The doubled brace is how fmt writes one literal brace.
        text += fmt::format("\"r{}\": {{", r);
        for (int c = 0; c < 20; ++c) text += fmt::format("{}\"c{}\": {}", c ? ", " : "", c, r * 100 + c);
        // Row r7 gets a second c3. Its first value was 7 * 100 + 3 = 703, and the -1 has to
        // replace it. The comma after each row is completed by the r5 appended after the loop.
        text += r == 7 ? R"(, "c3": -1}, )" : "}, ";
    }
    text += R"("r5": {"c0": 5}, "r30": {"list": [{"k": 1, "k": 2}]}}})";
    auto result = JsonNode::Parse(text);
    ASSERT_TRUE(result.Ok()) << result.error->ToString();
    JsonNode rows = result.root["Datas"];

    // 30 rows from the loop plus r30. The repeated r5 adds no row.
    ASSERT_EQ(rows.Count(), 31u);
    std::vector<std::string> expectedRows, expectedColumns;
    for (int r = 0; r <= 30; ++r) expectedRows.push_back(fmt::format("r{}", r));
    for (int c = 0; c < 20; ++c) expectedColumns.push_back(fmt::format("c{}", c));
    EXPECT_EQ(KeysOf(rows), expectedRows) << "the repeated row keeps its first place";
    // The later row replaces the earlier one as a whole. Its 20 columns are not merged with the
    // new one, so only c0 is left.
    EXPECT_EQ(rows["r5"].ToJson(), R"({"c0":5})") << "and takes the later value";
    EXPECT_EQ(KeysOf(rows["r7"]), expectedColumns);
    EXPECT_EQ(rows["r7"]["c3"].AsInt(), -1);
    EXPECT_EQ(rows["r30"]["list"][0].ToJson(), R"({"k":2})");
    for (int r = 0; r < 30; ++r) {
        // Skips r5, where the columns after c0 are gone, and below that the replaced cell in r7.
        for (int c = 0; c < 20 && r != 5; ++c) {
            if (r == 7 && c == 3) continue;
            ASSERT_EQ(rows[fmt::format("r{}", r)][fmt::format("c{}", c)].AsInt(), r * 100 + c);
        }
    }
    // A column name must not be found among the rows, nor a row name among its own columns, so the
    // lookups of the two levels have to stay apart.
    EXPECT_FALSE(rows.Has("c0"));
    EXPECT_FALSE(rows["r8"].Has("r8"));

    ASSERT_EQ(result.repeatedKeys.size(), 3u);
    EXPECT_EQ(result.repeatedKeys[0].where, (std::vector<std::string>{"Datas", "r7"}));
    EXPECT_EQ(result.repeatedKeys[0].key, "c3");
    EXPECT_EQ(result.repeatedKeys[1].where, (std::vector<std::string>{"Datas"}));
    EXPECT_EQ(result.repeatedKeys[1].key, "r5");
    EXPECT_EQ(result.repeatedKeys[2].where, (std::vector<std::string>{"Datas", "r30", "list", "0"}));
    EXPECT_EQ(result.repeatedKeys[2].key, "k");

    // The tables stay right through edits: many new keys, a removal, a clone edited apart, a clear.
    JsonNode row = rows["r9"];
    // Brings r9 from 20 to 100 members. The new values equal their column number, while the parsed
    // ones are 900 + c, so the loop below can tell which of the two a lookup found.
    for (int c = 20; c < 100; ++c) row.Set(fmt::format("c{}", c), c);
    EXPECT_TRUE(row.Remove("c0"));
    JsonNode clone = row.Clone();
    clone.Set("c1", "changed");
    for (int c = 1; c < 100; ++c) ASSERT_EQ(row[fmt::format("c{}", c)].AsInt(), c < 20 ? 900 + c : c) << c;
    EXPECT_FALSE(row.Has("c0"));
    EXPECT_EQ(clone["c1"].AsString(), "changed");
    EXPECT_EQ(clone["c99"].AsInt(), 99);
    EXPECT_EQ(clone.Count(), row.Count());
    row.Clear();
    row.Set("only", 1);
    // After Clear, old keys must be gone from the lookup as well as from the list, or c5 would
    // still be found.
    EXPECT_EQ(KeysOf(row), (std::vector<std::string>{"only"}));
    EXPECT_FALSE(row.Has("c5"));
}

// A handle owns a share in its value. The first half keeps two nodes past the end of their
// document, and the second half keeps two whose places in a living document are overwritten or
// removed.
TEST(JsonNode, HandlesKeepTheirValuesPastTheDocumentAndItsEdits) {
    JsonNode kept, item;
    std::vector<std::string> keys;
    {
        JsonNode doc = ParseOk(R"({"a": {"x": [1, "two"]}, "b": "text"})");
        for (const auto& [key, value] : doc.Members()) {
            keys.push_back(key);
            if (key == "a") kept = value;
        }
        item = doc["a"]["x"][1];
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(kept.ToJson(), R"({"x":[1,"two"]})");
    EXPECT_EQ(item.AsString(), "two");

    JsonNode doc = ParseOk(R"({"list": [1, 2, 3], "n": 4})");
    JsonNode n = doc["n"], second = doc["list"][1];
    doc.Set("n", 5);
    doc.Remove("list");
    EXPECT_EQ(n.AsInt(), 4) << "a replaced value lives on in its handles";
    EXPECT_EQ(second.AsInt(), 2);
    int sum = 0;
    // The items give 4 + 5 + 6 = 15 and the members below add 1 + 2, which makes 18. Both loops
    // run over a node that has no name of its own to keep it alive.
    for (JsonNode value : ParseOk("[4, 5, 6]").Items()) sum += value.AsInt();
    for (const auto& [key, value] : ParseOk(R"({"p": 1, "q": 2})").Members()) sum += value.AsInt();
    EXPECT_EQ(sum, 18) << "loops over a temporary's members and items";
}

TEST(JsonNode, ParseFileReadsEmptyFilesAndFoldersAsParseDoes) {
    testing_support::TempDir dir;
    // Opening the stream is what creates the file, and nothing is written to it.
    std::ofstream(dir.path() / "empty.json").flush();
    // A folder path has to end in the same error as an empty file, with the path filled in.
    for (const auto& path : {dir.path() / "empty.json", dir.path()}) {
        auto result = JsonNode::ParseFile(path);
        ASSERT_FALSE(result.Ok()) << path;
        EXPECT_EQ(result.error->message, JsonNode::Parse("").error->message) << path;
        EXPECT_EQ(result.error->file, path.string());
    }
    // The only value stands behind 100000 spaces, so reading just a first block of the file would
    // lose it.
    std::string big = "[" + std::string(100000, ' ') + "\"end\"]";
    std::ofstream(dir.path() / "big.json", std::ios::binary) << big;
    auto result = JsonNode::ParseFile(dir.path() / "big.json");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.root[0].AsString(), "end");
}

// Plain text and text with a \u escape are read by different routes; both must give the same values.
class JsonReadRoutes : public ::testing::TestWithParam<const char*> {};
TEST_P(JsonReadRoutes, GiveTheSameValues) {
    std::string value = GetParam();
    JsonNode plain = ParseOk(value);
    // The escaped "A" is there only to send the whole text down the other route. The value under
    // test is item 0, and item 1 proves that the escape itself was read.
    JsonNode escaped = ParseOk("[" + value + ", \"\\u0041\"]");
    ASSERT_EQ(escaped.Count(), 2u);
    EXPECT_EQ(plain.Kind(), escaped[0].Kind()) << value;
    EXPECT_EQ(plain.ToJson(), escaped[0].ToJson()) << value;
    EXPECT_EQ(plain.Text(), escaped[0].Text()) << value;
    EXPECT_TRUE(plain.Equals(escaped[0])) << value;
    EXPECT_EQ(escaped[1].AsString(), "A");
}
INSTANTIATE_TEST_SUITE_P(JsonNode, JsonReadRoutes,
                         ::testing::Values("0", "-0", "-0.0", "1e5", "1E+5", "-2.50e-3", "0.1",
                                           "9223372036854775807", "9223372036854775808",
                                           "18446744073709551615", "18446744073709551616",
                                           "-9223372036854775808", "-9223372036854775809", "5e-324", "1e-400",
                                           "123456789012345678901234567890.5", R"("a\"b\\c\/d\b\f\n\r\t e")",
                                           "\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\x7F\"", " \t\r\n true ",
                                           "false", "null", "[]", "{}", R"({"k": [1, {"j": "v"}], "e": {}})"),
                         [](const auto& info) { return testing_support::CaseNameOf("case {}", info.index); });

// Text that is no JSON is refused whichever way it is read.
class JsonNotJson : public ::testing::TestWithParam<std::string> {};
// Asks only for a refusal and an invalid root. Positions and messages are covered by the error
// table further up.
TEST_P(JsonNotJson, IsRefused) {
    auto result = JsonNode::Parse(GetParam());
    EXPECT_FALSE(result.Ok()) << GetParam();
    EXPECT_FALSE(result.root.IsValid());
}
// The rows cover number forms that JSON forbids, commas and colons out of place, unfinished
// literals and strings, malformed UTF-8, raw control characters, a lone surrogate and text after
// the document. 1e400 is refused because it is too large for a double, whereas 1e-400 in the table
// above is accepted. The row with a NUL gives its length of 4 for the same reason as the NUL
// cases.
INSTANTIATE_TEST_SUITE_P(JsonNode, JsonNotJson,
                         ::testing::Values("01", "1.", "-", "+1", ".5", "1e", "1e+", "-a", "[1,]",
                                           R"({"a":1,})", "tru", "nul", "True", "\"\x01\"", "\"\xC0\x80\"",
                                           "\"\xED\xA0\x80\"", "\"\xF5\x80\"", "\"\xE4\xB8\"", "\xEF\xBB",
                                           "[1 2]", R"({"a" 1})", "{1:2}", "1e400", "-1e400", R"("\x")",
                                           R"(["a""b"])", "[", "{\"a\":", "\"open", "[1]]", "{}{}",
                                           std::string("[0\0]", 4), "\"\\ud800\"", "'a'"),
                         [](const auto& info) { return testing_support::CaseNameOf("case {}", info.index); });

TEST(JsonNode, AByteOrderMarkIsSkipped) {
    EXPECT_EQ(ParseOk("\xEF\xBB\xBF{\"a\": 1}")["a"].AsInt(), 1);
}

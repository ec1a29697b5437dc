/*
 * Checks how C++ values become JSON nodes and come back, for built-in types, containers, engine
 * types and one struct with its own serializer. RoundTrip writes a value, turns it into text,
 * parses that and reads a new value, so what the text loses shows up as a difference. The shape
 * table asks which target types accept a given JSON value. The last test reads into an existing
 * object and checks which fields change when the input lacks some or holds wrong ones.
 */
#include "platform/kvstore/KvSerializer.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

JsonNode Parse(const char* text) {
    auto r = JsonNode::Parse(text);
    EXPECT_TRUE(r.Ok()) << text;
    return r.root;
}

template <class T>
T RoundTrip(const T& value) {
    // Through text, as a file would.
    auto back = KvReadNew<T>(Parse(KvWrite(value).ToJson().c_str()));
    // A failed read is flagged here and a default value returned, so the caller's comparison still
    // runs.
    EXPECT_TRUE(back.has_value());
    return back.value_or(T{});
}

}  // namespace

TEST(KvSerializer, BuiltInsRoundTripThroughText) {
    EXPECT_EQ(RoundTrip(-17), -17);
    // 2^60 doesn't fit in 32 bits, so a narrowing step on the way would show.
    EXPECT_EQ(RoundTrip(std::int64_t{1} << 60), std::int64_t{1} << 60);
    EXPECT_EQ(RoundTrip(std::uint8_t{255}), 255);
    EXPECT_EQ(RoundTrip(0.1f), 0.1f);
    // One third has no short decimal form, so it comes back equal only if the text carries enough
    // digits for a double.
    EXPECT_EQ(RoundTrip(1.0 / 3.0), 1.0 / 3.0);
    EXPECT_EQ(RoundTrip(true), true);
    EXPECT_EQ(RoundTrip(std::string("line\nbreak \"quoted\"")), "line\nbreak \"quoted\"");
    EXPECT_EQ(RoundTrip(std::vector<bool>{true, false, true}), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(RoundTrip(std::vector<std::vector<int>>{{1}, {}, {2, 3}}),
              (std::vector<std::vector<int>>{{1}, {}, {2, 3}}));
    EXPECT_EQ(RoundTrip(std::array<float, 2>{1.5f, -2}), (std::array<float, 2>{1.5f, -2}));
    EXPECT_EQ(RoundTrip(std::map<std::string, int>{{"b", 2}, {"a", 1}}),
              (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(RoundTrip(Vector2{1, 2}), (Vector2{1, 2}));
    EXPECT_EQ(RoundTrip(Vector4{1, 2, 3, 4}), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(RoundTrip(Rect{0, 0, 1920, 1080}), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(RoundTrip(Color{1, 0.5f, 0.25f, 0}), (Color{1, 0.5f, 0.25f, 0}));
    EXPECT_EQ(RoundTrip(Color32{1, 2, 3, 4}), (Color32{1, 2, 3, 4}));
    // The translation fills only one edge of the matrix, so writing rows and reading columns would
    // not give the same matrix back.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 60, 90), {2, 2, 2});
    EXPECT_EQ(RoundTrip(m), m);
}

struct ShapeCase {
    const char* json;
    bool asInt, asUint8, asFloat, asString, asIntVector, asArray3;
};
class KvSerializerShapes : public ::testing::TestWithParam<ShapeCase> {};
TEST_P(KvSerializerShapes, RefuseValuesOfTheWrongShape) {
    const auto& c = GetParam();
    JsonNode n = Parse(c.json);
    EXPECT_EQ(KvReadNew<int>(n).has_value(), c.asInt);
    EXPECT_EQ(KvReadNew<std::uint8_t>(n).has_value(), c.asUint8);
    EXPECT_EQ(KvReadNew<float>(n).has_value(), c.asFloat);
    EXPECT_EQ(KvReadNew<std::string>(n).has_value(), c.asString);
    EXPECT_EQ(KvReadNew<std::vector<int>>(n).has_value(), c.asIntVector);
    // The extra parentheses are needed: without them the comma between int and 3 would split the
    // macro's arguments.
    EXPECT_EQ((KvReadNew<std::array<int, 3>>(n).has_value()), c.asArray3);
}
// A number has to fit its target: 256 and -1 are outside 0 to 255, 4000000000 is above the int
// maximum of 2147483647, and 1e300 is beyond a float. Quoted digits pass as numbers, but a bare
// number doesn't pass as a string. A vector takes any length, an array only its own, and one bad
// item refuses the whole list.
INSTANTIATE_TEST_SUITE_P(KvSerializer, KvSerializerShapes,
                         ::testing::Values(ShapeCase{"12", true, true, true, false, false, false},
                                           ShapeCase{"256", true, false, true, false, false, false},
                                           ShapeCase{"-1", true, false, true, false, false, false},
                                           ShapeCase{"4000000000", false, false, true, false, false, false},
                                           ShapeCase{"2.5", false, false, true, false, false, false},
                                           ShapeCase{"1e300", false, false, false, false, false, false},
                                           ShapeCase{R"("12")", true, true, true, true, false, false},
                                           ShapeCase{R"("abc")", false, false, false, true, false, false},
                                           ShapeCase{"[1, 2, 3]", false, false, false, false, true, true},
                                           ShapeCase{"[1, \"x\", 3]", false, false, false, false, false,
                                                     false},
                                           ShapeCase{"[1, 2]", false, false, false, false, true, false},
                                           ShapeCase{"null", false, false, false, false, false, false}),
                         [](const auto& info) {
                             return testing_support::CaseNameOf("{} {}", info.index,
                                                                *info.param.json ? info.param.json : "empty");
                         });

namespace {
// The defaults differ from zero and empty, so a field left alone can be told from one that was
// cleared.
struct Settings {
    int volume = 5;
    std::string language = "en";
};
}  // namespace

// The specialisation stands outside the unnamed namespace because C++ allows it only in a
// namespace that encloses platform.
template <>
struct platform::KvSerializer<Settings> {
    static JsonNode Write(const Settings& s) {
        JsonNode n = JsonNode::Object();
        n.Set("volume", s.volume);
        n.Set("language", s.language);
        return n;
    }
    static bool ReadInto(const JsonNode& n, Settings& s) {
        bool ok = n.IsObject();
        // Joined with &= and not &&, so the next field is read even after this one failed. A key
        // that is missing counts as success and leaves the field as it was.
        ok &= KvReadField(n, "volume", s.volume);
        ok &= KvReadField(n, "language", s.language);
        return ok;
    }
};

TEST(KvSerializer, ReadIntoKeepsFieldsTheFileLacksAndFlagsWrongOnes) {
    Settings s;
    s.language = "de";
    EXPECT_TRUE(KvReadInto(Parse(R"({"volume": 9})"), s)) << "an older file without the newer field";
    EXPECT_EQ(s.volume, 9);
    EXPECT_EQ(s.language, "de");

    // Volume can't be read from "loud" and keeps the 9 from the call before, yet language still
    // changes. The result is false because one field failed.
    EXPECT_FALSE(KvReadInto(Parse(R"({"volume": "loud", "language": "fr"})"), s));
    EXPECT_EQ(s.volume, 9);
    EXPECT_EQ(s.language, "fr") << "the fields that could be read still are";
    // An empty array has no wrong fields, so only the IsObject check in ReadInto makes this fail.
    EXPECT_FALSE(KvReadNew<Settings>(Parse("[]")).has_value());
    auto fresh = KvReadNew<Settings>(Parse("{}"));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->volume, 5) << "a new value starts from the type's defaults";
}

/*
 * Checks the functions that turn JSON into vectors, quaternions, rectangles, colours and matrices,
 * and back. Each reader is wrapped to yield a list of floats or nothing, which lets one
 * parameterized test run the whole table of accepted and refused shapes. Separate tests cover what
 * the table cannot show: the matrix's storage order, values written and read again, and a target
 * left unchanged when reading fails.
 */
#include "platform/json/JsonMath.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Each reader flattened to its floats, so one case table covers them all.
using Flatten = std::function<std::optional<std::vector<float>>(const JsonNode&)>;

// The caller must name T, which cannot be deduced from the arguments. The reader and the lambda
// are copied into the returned closure, because it outlives this call.
template <class T, class Read, class Fields>
Flatten Flat(Read read, Fields fields) {
    return [read, fields](const JsonNode& n) -> std::optional<std::vector<float>> {
        std::optional<T> v = read(n);
        if (!v) return std::nullopt;
        return fields(*v);
    };
}

const Flatten kVector2 = Flat<Vector2>(ReadVector2, [](Vector2 v) { return std::vector<float>{v.x, v.y}; });
const Flatten kVector3 = Flat<Vector3>(ReadVector3, [](Vector3 v) {
    return std::vector<float>{v.x, v.y, v.z};
});
const Flatten kVector4 = Flat<Vector4>(ReadVector4, [](Vector4 v) {
    return std::vector<float>{v.x, v.y, v.z, v.w};
});
const Flatten kQuaternion = Flat<Quaternion>(ReadQuaternion, [](Quaternion q) {
    return std::vector<float>{q.x, q.y, q.z, q.w};
});
const Flatten kRect = Flat<Rect>(ReadRect, [](Rect r) {
    return std::vector<float>{r.x, r.y, r.width, r.height};
});
const Flatten kColor = Flat<Color>(ReadColor, [](Color c) { return std::vector<float>{c.r, c.g, c.b, c.a}; });
// Row by row, so the expected values read like the array form.
const Flatten kMatrix = Flat<Matrix4x4>(ReadMatrix4x4, [](const Matrix4x4& m) {
    // Get(row, col) hides that m is stored column first; copying m in storage order would give 1,
    // 5, 9, 13 at the start.
    std::vector<float> v;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) v.push_back(m.Get(row, col));
    return v;
});

struct ShapeCase {
    const char* name;
    const Flatten* read;
    const char* json;
    std::optional<std::vector<float>> expected;  // nullopt: the shape must be refused
};

// GoogleTest prints the parameter with this when a case fails, so the message shows the name and
// the JSON.
std::ostream& operator<<(std::ostream& os, const ShapeCase& c) {
    return os << c.name << " " << c.json;
}

class JsonMathReaders : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(JsonMathReaders, ReadArrayAndObjectFormsAndRefuseBadShapes) {
    const auto& c = GetParam();
    auto parsed = JsonNode::Parse(c.json);
    // Refused cases must be valid JSON too, so that a nullopt below comes from the reader and not
    // from the parser.
    ASSERT_TRUE(parsed.Ok()) << c.json;
    EXPECT_EQ((*c.read)(parsed.root), c.expected);
}

const char* kMatrixArray = "[1,2,3,4, 5,6,7,8, 9,10,11,12, 13,14,15,16]";
// The digits after e are row, then column: e03 is 4, the last number of the first row, as in the
// array form.
const char* kMatrixObject = R"({"e00":1,"e01":2,"e02":3,"e03":4,"e10":5,"e11":6,"e12":7,"e13":8,)"
                            R"("e20":9,"e21":10,"e22":11,"e23":12,"e30":13,"e31":14,"e32":15,"e33":16})";
const std::vector<float> kOneToSixteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The cases expect an array of the exact length, object keys in any order with extra ones ignored,
// and text holding a number to count as one; a missing or unreadable part refuses the whole value.
// Colour also takes a shorter array: three numbers get alpha 1, but two are refused. The names go
// through CaseName because GoogleTest does not accept spaces or slashes in test names.
INSTANTIATE_TEST_SUITE_P(
    JsonMath, JsonMathReaders,
    ::testing::Values(
        ShapeCase{"v2 array", &kVector2, "[1, 2.5]", std::vector<float>{1, 2.5f}},
        ShapeCase{"v2 object", &kVector2, R"({"x": -1, "y": 0.25, "extra": true})",
                  std::vector<float>{-1, 0.25f}},
        ShapeCase{"v2 too long", &kVector2, "[1, 2, 3]", std::nullopt},
        ShapeCase{"v3 array", &kVector3, "[1, 2, 3]", std::vector<float>{1, 2, 3}},
        ShapeCase{"v3 numeric strings", &kVector3, R"(["1", "2", "3.5"])", std::vector<float>{1, 2, 3.5f}},
        ShapeCase{"v3 object", &kVector3, R"({"z": 3, "y": 2, "x": 1})", std::vector<float>{1, 2, 3}},
        ShapeCase{"v3 too short", &kVector3, "[1, 2]", std::nullopt},
        ShapeCase{"v3 missing z", &kVector3, R"({"x": 1, "y": 2})", std::nullopt},
        ShapeCase{"v3 text element", &kVector3, R"([1, "two", 3])", std::nullopt},
        ShapeCase{"v3 null element", &kVector3, "[1, null, 3]", std::nullopt},
        ShapeCase{"v3 from a number", &kVector3, "3", std::nullopt},
        ShapeCase{"v3 from a string", &kVector3, R"("1,2,3")", std::nullopt},
        ShapeCase{"v4 array", &kVector4, "[1, 2, 3, 4]", std::vector<float>{1, 2, 3, 4}},
        ShapeCase{"v4 object", &kVector4, R"({"x": 1, "y": 2, "z": 3, "w": 4})",
                  std::vector<float>{1, 2, 3, 4}},
        ShapeCase{"quaternion array", &kQuaternion, "[0, 0, 0, 1]", std::vector<float>{0, 0, 0, 1}},
        ShapeCase{"quaternion object", &kQuaternion, R"({"w": 0.5, "x": 0.5, "y": 0.5, "z": 0.5})",
                  std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}},
        ShapeCase{"quaternion missing w", &kQuaternion, R"({"x": 0, "y": 0, "z": 0})", std::nullopt},
        ShapeCase{"rect array", &kRect, "[10, 20, 30, 40]", std::vector<float>{10, 20, 30, 40}},
        ShapeCase{"rect object", &kRect, R"({"x": 1, "y": 2, "width": 3, "height": 4})",
                  std::vector<float>{1, 2, 3, 4}},
        ShapeCase{"rect with w/h keys", &kRect, R"({"x": 1, "y": 2, "w": 3, "h": 4})", std::nullopt},
        ShapeCase{"color rgb", &kColor, "[1, 0.5, 0]", std::vector<float>{1, 0.5f, 0, 1}},
        ShapeCase{"color rgba object", &kColor, R"({"r": 1, "g": 0, "b": 0, "a": 0.5})",
                  std::vector<float>{1, 0, 0, 0.5f}},
        ShapeCase{"color two numbers", &kColor, "[1, 0]", std::nullopt},
        ShapeCase{"matrix array", &kMatrix, kMatrixArray, kOneToSixteen},
        ShapeCase{"matrix object", &kMatrix, kMatrixObject, kOneToSixteen},
        ShapeCase{"matrix 15 numbers", &kMatrix, "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]", std::nullopt},
        ShapeCase{"matrix missing e33", &kMatrix,
                  R"({"e00":1,"e01":2,"e02":3,"e03":4,"e10":5,"e11":6,"e12":7,"e13":8,)"
                  R"("e20":9,"e21":10,"e22":11,"e23":12,"e30":13,"e31":14,"e32":15})",
                  std::nullopt}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(JsonMath, MatrixArrayIsRowByRow) {
    auto m = ReadMatrix4x4(JsonNode::Parse(kMatrixArray).root);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Get(0, 3), 4);  // the translation column of a transform
    EXPECT_EQ(m->Get(3, 0), 13);
    // The fifth number, 5, begins the second row, so it is Get(1, 0) but m[0][1].
    EXPECT_EQ(m->m[0][1], 5) << "column 0, row 1";
}

TEST(JsonMath, WrittenValuesReadBackExactly) {
    // 0.1 has no exact binary form and 1e-7 is very small, so the written text must keep enough
    // digits for both.
    Vector3 v{0.1f, -2.5f, 1e-7f};
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Rect r{1.5f, 2, 300, 0.3f};
    // With a translation, a rotation and an uneven scale the matrix is not symmetric, so swapping
    // rows and columns on the way would show.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {1, 2, 0.5f});
    // Going through text tests the number formatting and the parser as well, not just the node
    // tree.
    auto roundTrip = [](const JsonNode& n) { return JsonNode::Parse(n.ToJson()).root; };
    // The readers return optionals, and an empty one equals no value, so a refused shape fails
    // these checks.
    EXPECT_EQ(ReadVector3(roundTrip(WriteJson(v))), v);
    EXPECT_EQ(ReadVector2(roundTrip(WriteJson(Vector2{3, 4}))), (Vector2{3, 4}));
    EXPECT_EQ(ReadVector4(roundTrip(WriteJson(Vector4{1, 2, 3, 4}))), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(ReadQuaternion(roundTrip(WriteJson(q))), q);
    EXPECT_EQ(ReadRect(roundTrip(WriteJson(r))), r);
    EXPECT_EQ(ReadColor(roundTrip(WriteJson(Color{0.2f, 0.4f, 0.6f, 0.8f}))),
              (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(ReadMatrix4x4(roundTrip(WriteJson(m))), m);
}

TEST(JsonMath, TryReadLeavesTheTargetAloneOnFailure) {
    // The starting values differ from those in the JSON, so storing 1 and 2 before noticing the
    // missing third number would show.
    Vector3 v{7, 8, 9};
    EXPECT_FALSE(TryRead(JsonNode::Parse("[1, 2]").root, v));
    EXPECT_EQ(v, (Vector3{7, 8, 9}));
    EXPECT_FALSE(TryRead(JsonNode(), v));
    EXPECT_TRUE(TryRead(JsonNode::Parse("[1, 2, 3]").root, v));
    EXPECT_EQ(v, (Vector3{1, 2, 3}));
}

}  // namespace

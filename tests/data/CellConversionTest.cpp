// The cell converter: one case per field type and cell form, composite cells included, described
// through the field registry so that every case compares one line of text.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/CellValueTypes.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/ConfigValues.h"
#include "data/DataError.h"
#include "data/MediaPaths.h"
#include "data/TranslatedString.h"
#include "support/CaseName.h"

using data_test::DataFixture;

namespace {

// One line for a converted value: scalars as they print, texts quoted, config values as Type(value),
// arrays in brackets, cell types as Type{fields in order}, "none" for an empty holder.
std::string Describe(const std::any& v);

// Walks from the object's own type up through its bases and stops at the first one that can print
// itself as text and has at most one field. With no such type it lists the fields in braces. The
// name in front is that of the object's own type even when a base supplies the text, so a case can
// tell MyOpeInt(10) from MyInt(10).
std::string DescribeObject(const ObjectRef& ref) {
    // CustomPos is ruled out by name so that its fields get listed and the cases can check each
    // one. The pointer is upcast first, because toText belongs to type t and has to receive the
    // object as a t.
    for (const TypeDesc* t = ref.type; t; t = t->base)
        if (t->toText && t->Fields().size() <= 1 && t->name != "CustomPos")
            return fmt::format("{}({})", ref.type->name, t->toText(ref.type->Upcast(ref.ptr, t)));
    std::string out = ref.type->name + "{";
    bool first = true;
    for (const MemberDesc* m : ref.type->Fields()) {
        // Goes back through Describe, so nested objects and arrays unfold to any depth: a
        // StringRandomIntPair shows its RandomInt, which in turn shows its two MyInt ends.
        out += (first ? "" : ", ") + Describe(ref.type->Get(ref.ptr, *m));
        first = false;
    }
    return out + "}";
}

// Tries exact types one after another, as the pointer form of any_cast gives null unless the held
// type is the very one asked for. What is no scalar, vector or rectangle is left to the registry,
// first as an array and then as an object.
std::string Describe(const std::any& v) {
    if (!v.has_value()) return "none";
    if (auto* s = std::any_cast<std::string>(&v)) return "\"" + *s + "\"";
    if (auto* b = std::any_cast<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::any_cast<int>(&v)) return fmt::format("{}", *i);
    // Without a precision fmt prints the shortest text that reads back to the same float, so the
    // expected texts say 0.1 or 3, not 0.100000001 or 3.000000.
    if (auto* f = std::any_cast<float>(&v)) return fmt::format("{}", *f);
    if (auto* c = std::any_cast<platform::Color>(&v))
        return fmt::format("rgba({},{},{},{})", c->r, c->g, c->b, c->a);
    if (auto* p = std::any_cast<platform::Vector2>(&v)) return fmt::format("({},{})", p->x, p->y);
    if (auto* p = std::any_cast<platform::Vector3>(&v)) return fmt::format("({},{},{})", p->x, p->y, p->z);
    if (auto* p = std::any_cast<platform::Vector4>(&v))
        return fmt::format("({},{},{},{})", p->x, p->y, p->z, p->w);
    if (auto* r = std::any_cast<platform::Rect>(&v))
        return fmt::format("rect({},{},{},{})", r->x, r->y, r->width, r->height);
    // Arrays are asked for before objects, so that they print as bracketed items and an empty one
    // gives "[]", not "none".
    if (const TypeDesc* t = FieldRegistry::Get().Find(v.type()); t && t->IsArray()) {
        std::string out = "[";
        bool first = true;
        for (const std::any& item : t->items(v)) {
            out += (first ? "" : ", ") + Describe(item);
            first = false;
        }
        return out + "]";
    }
    // The order of the last three returns matters. A holder with an object behind it is described,
    // a known type without one is an empty pointer and gives "none", and a type the registry does
    // not know gives "?", which no case expects.
    if (ObjectRef ref = FieldRegistry::Get().RefOf(v)) return DescribeObject(ref);
    if (FieldRegistry::Get().Find(v.type())) return "none";
    return "?";
}

// The registry's descriptor of a field type, by the type a row would declare.
template <class F>
const TypeDesc& TypeOf() {
    // A local struct of a function template is a different type for each F, so every field type
    // gets a registration of its own.
    struct Probe {
        F field{};
    };
    // The static local runs the registration once per F, however many cases ask for that type.
    static const TypeDesc* desc = [] {
        const TypeDesc* d = FieldRegistry::Get().Register<Probe>(
            [](ClassBuilder<Probe>& b) { b.Field("field", &Probe::field); });
        // Probe has a single field, so the front member is that field, and its valueType leads to
        // the descriptor the conversion needs.
        return FieldRegistry::Get().Find(d->members.front().valueType);
    }();
    return *desc;
}

// One row of the conversion table: the cell text goes in, and the text Describe makes of the
// result is compared with the expected one.
struct ConversionCase {
    const char* type;
    // A function, not a descriptor, so the registry is first used when a test body calls it and
    // not while the table is set up during static initialization.
    const TypeDesc& (*desc)();
    const char* cell;
    const char* expected;  // nullptr: the conversion fails
};

// GoogleTest finds this by argument lookup and uses it to show the parameter of a failing case;
// without it the struct would print as raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.type << " <- " << c.cell;
}

using VecMyInt = std::vector<MyIntPtr>;
using VecString = std::vector<std::string>;
using VecInt = std::vector<int>;
using VecFloat = std::vector<float>;
using VecPair = std::vector<std::shared_ptr<StringIntPair>>;

// Yields the address of the TypeOf instance without calling it. As a macro it takes one argument,
// so a type with a comma in its template arguments needs an alias first.
#define T(x) &TypeOf<x>

// References are worked out from the constants table: a's Int is 5, so "+1" gives 6 and "*2" gives
// 10. An operator on a config value gives a MyOpe type, while a bare reference stays a MyInt. In
// colours the alpha 80 is 128/255 = 0.5019608, and alpha is 1 when left out. A vector cell that is
// no JSON at all, "abc", gives zeros, but the broken array "[1,2" fails. An empty cell gives
// MyInt(0) for a MyInt, yet no object for a RandomInt.
const ConversionCase kCases[] = {
    // Flags, integers and numbers: literals, empty cells and constant references.
    {"bool", T(bool), "", "false"},
    {"bool", T(bool), "\"\"", "false"},
    {"bool", T(bool), " True ", "true"},
    {"bool", T(bool), "FALSE", "false"},
    {"bool", T(bool), "V|a|Bool", "true"},
    {"bool", T(bool), "V|a|Bool|!", "true"},  // a plain flag ignores the operator
    {"bool", T(bool), "1", nullptr},
    {"int", T(int), "", "0"},
    {"int", T(int), "\"\"", "0"},
    {"int", T(int), "007", "7"},
    {"int", T(int), " -3 ", "-3"},
    {"int", T(int), "V|a|Int", "5"},
    {"int", T(int), "V|a|Int|+1", "6"},
    {"int", T(int), "V|b|Value|*2", "14"},
    {"int", T(int), "V|nobody|Int", "-1"},  // an unknown row reads the default row
    {"int", T(int), "2.5", nullptr},
    {"int", T(int), "V|a|Nothing", nullptr},
    {"float", T(float), "", "0"},
    {"float", T(float), "1,000.5", "1000.5"},
    {"float", T(float), "-2.5e1", "-25"},
    {"float", T(float), "V|a|Float|*2", "3"},
    {"float", T(float), "abc", nullptr},
    // Texts stay as written; the untyped column keeps the cell.
    {"string", T(std::string), "V|a|Int", "\"V|a|Int\""},
    {"string", T(std::string), "  spaced  ", "\"  spaced  \""},
    {"object", T(std::any), "raw cell", "\"raw cell\""},
    {"TranslatedString", T(TranslatedStringPtr), "Menu|Start", "TranslatedString{\"Menu\", \"Start\"}"},
    {"TranslatedString", T(TranslatedStringPtr), "\"Menu|Start\"", "TranslatedString{\"Menu\", \"Start\"}"},
    // Colours, vectors and rectangles.
    {"Color", T(platform::Color), "FF000080", "rgba(1,0,0,0.5019608)"},
    {"Color", T(platform::Color), "#00FF00", "rgba(0,1,0,1)"},
    {"Color", T(platform::Color), "", "rgba(1,1,1,1)"},
    {"Color", T(platform::Color), "F0F", nullptr},
    {"Vector2", T(platform::Vector2), "[1.5,2]", "(1.5,2)"},
    {"Vector3", T(platform::Vector3), "[1,2,3]", "(1,2,3)"},
    {"Vector3", T(platform::Vector3), "{\"x\":1,\"y\":2,\"z\":3}", "(1,2,3)"},
    {"Vector3", T(platform::Vector3), "abc", "(0,0,0)"},
    {"Vector4", T(platform::Vector4), "{\"x\":1,\"w\":4}", "(1,0,0,4)"},
    {"Rect", T(platform::Rect), "{\"x\":1,\"y\":2,\"width\":3,\"height\":4}", "rect(1,2,3,4)"},
    {"Vector3", T(platform::Vector3), "[1,2", nullptr},
    // Arrays of numbers, texts and other types.
    {"int[]", T(VecInt), "", "[]"},
    {"int[]", T(VecInt), "[1,\"V|a|Int\",3]", "[1, 5, 3]"},
    {"int[]", T(VecInt), "5", nullptr},
    {"float[]", T(VecFloat), "[0.5,2]", "[0.5, 2]"},
    {"string[]", T(VecString), "", "[]"},
    {"string[]", T(VecString), "\"\"", "[]"},
    {"string[]", T(VecString), "[\"a\",null,3,true]", "[\"a\", \"\", \"3\", \"True\"]"},
    {"MyInt[]", T(VecMyInt), "[1,\"V|a|Int\"]", "[MyInt(1), MyInt(5)]"},
    {"MyInt[]", T(VecMyInt), "[\"1\"]", nullptr},  // a number inside a composite cell is a JSON number
    {"MyInt[]", T(VecMyInt), "", "[]"},
    // Config values.
    {"MyInt", T(MyIntPtr), "12", "MyInt(12)"},
    {"MyInt", T(MyIntPtr), "", "MyInt(0)"},
    {"MyInt", T(MyIntPtr), "V|a|Int|*2", "MyOpeInt(10)"},
    {"MyInt", T(MyIntPtr), "abc", nullptr},
    {"MyFloat", T(MyFloatPtr), "0.1", "MyFloat(0.1)"},
    {"MyFloat", T(MyFloatPtr), "V|b|Float|+1", "MyOpeFloat(1.25)"},
    {"MyBool", T(MyBoolPtr), "true", "MyBool(True)"},
    {"MyBool", T(MyBoolPtr), "V|a|Bool|!", "MyOpeBool(False)"},
    {"MyString", T(MyStringPtr), "abc", "MyString(abc)"},
    {"MyString", T(MyStringPtr), "V|b|String|*2", "MyOpeString(24)"},
    {"MyString", T(MyStringPtr), "V|a|String|+!", "MyOpeString(hello!)"},
    // Cell value types.
    {"TernaryBool", T(std::shared_ptr<TernaryBool>), "", "TernaryBool{none}"},
    {"TernaryBool", T(std::shared_ptr<TernaryBool>), "False", "TernaryBool{MyBool(False)}"},
    {"RandomInt", T(std::shared_ptr<RandomInt>), "[1,3]", "RandomInt{MyInt(1), MyInt(3)}"},
    {"RandomInt", T(std::shared_ptr<RandomInt>), "[3]", "RandomInt{MyInt(3), MyInt(3)}"},
    {"RandomInt", T(std::shared_ptr<RandomInt>), "4", "RandomInt{MyInt(4), MyInt(4)}"},
    {"RandomInt", T(std::shared_ptr<RandomInt>), "", "none"},
    {"RandomInt", T(std::shared_ptr<RandomInt>), "[]", nullptr},
    {"RandomFloat", T(std::shared_ptr<RandomFloat>), "[0.5,0.75]",
     "RandomFloat{MyFloat(0.5), MyFloat(0.75)}"},
    {"StringIntPair", T(std::shared_ptr<StringIntPair>), "[\"gold\",3]",
     "StringIntPair{MyString(gold), MyInt(3)}"},
    {"StringIntPair", T(std::shared_ptr<StringIntPair>), "gold", "none"},
    {"StringIntPair", T(std::shared_ptr<StringIntPair>), "[\"gold\"]", nullptr},
    {"StringFloatPair", T(std::shared_ptr<StringFloatPair>), "[\"x\",1.5]",
     "StringFloatPair{MyString(x), MyFloat(1.5)}"},
    {"StringRandomIntPair", T(std::shared_ptr<StringRandomIntPair>), "[\"x\",[1,2]]",
     "StringRandomIntPair{MyString(x), RandomInt{MyInt(1), MyInt(2)}}"},
    {"StringRandomIntPair", T(std::shared_ptr<StringRandomIntPair>), "[\"x\",2]",
     "StringRandomIntPair{MyString(x), RandomInt{MyInt(2), MyInt(2)}}"},
    {"StringStringArray", T(std::shared_ptr<StringStringArray>), "[\"x\",[\"a\",\"b\"]]",
     "StringStringArray{MyString(x), [MyString(a), MyString(b)]}"},
    {"StringStringIntPairArray", T(std::shared_ptr<StringStringIntPairArray>),
     "[\"x\",[[\"a\",1],[\"b\",2]]]",
     "StringStringIntPairArray{MyString(x), [StringIntPair{MyString(a), MyInt(1)}, "
     "StringIntPair{MyString(b), "
     "MyInt(2)}]}"},
    {"HDRColor", T(std::shared_ptr<HDRColor>), "[\"FF000080\",2]",
     "HDRColor{rgba(1,0,0,0.5019608), MyFloat(2)}"},
    {"HDRColor", T(std::shared_ptr<HDRColor>), "[]", nullptr},
    {"CustomPos", T(std::shared_ptr<CustomPos>), "[\"L\",[1],[1,0,0],[0,90],0]",
     "CustomPos{MyString(L), RandomFloat{MyFloat(1), MyFloat(1)}, (1,0,0), RandomFloat{MyFloat(0), "
     "MyFloat(90)}, "
     "MyFloat(0), MyBool(True), MyBool(False)}"},
    {"CustomPos", T(std::shared_ptr<CustomPos>), "[\"W\",null,\"[1,2,3]\",null,0.5,false,true]",
     "CustomPos{MyString(W), none, (0,0,0), none, MyFloat(0.5), MyBool(False), MyBool(True)}"},
    {"QuestionSet", T(std::shared_ptr<QuestionSet>), "[\"Event|Ask\",\"conversion/q.png\"]",
     "QuestionSet{TranslatedString{\"Event\", \"Ask\"}, ImagePath{\"conversion/q.png\", false, (0,0,0,0)}}"},
    {"QuestionSet", T(std::shared_ptr<QuestionSet>), "[]",
     "QuestionSet{TranslatedString{\"\", \"null\"}, none}"},
    // Media paths.
    {"ImagePath", T(std::shared_ptr<ImagePath>), "conversion/a.png",
     "ImagePath{\"conversion/a.png\", false, (0,0,0,0)}"},
    {"ImagePath", T(std::shared_ptr<ImagePath>), "[\"conversion/b.png\",true,[1,2,3,4]]",
     "ImagePath{\"conversion/b.png\", true, (1,2,3,4)}"},
    {"ImagePath", T(std::shared_ptr<ImagePath>), "", "none"},
    {"AudioPath", T(std::shared_ptr<AudioPath>), "conversion/a.wav", "AudioPath{\"conversion/a.wav\"}"},
    {"AudioPath", T(std::shared_ptr<AudioPath>), "", "none"},
    {"VideoPath", T(std::shared_ptr<VideoPath>), "", "none"},
    // Malformed composite cells fail in the JSON reader.
    {"StringIntPair", T(std::shared_ptr<StringIntPair>), "[\"gold\",", nullptr},
};
#undef T

// The parameter comes in through WithParamInterface because DataFixture already brings the
// testing::Test base; TestWithParam would add a second one.
class Conversion : public DataFixture, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversion, GivesTheValueOfTheFieldType) {
    const ConversionCase& c = GetParam();
    const TypeDesc& type = c.desc();
    // Requests the constants table before any conversion. Were it to fail only inside the
    // conversion, that exception would satisfy the EXPECT_ANY_THROW below and pass for a refused
    // cell.
    ConfigManager::Instance().GetConfig<ConfigVal>();
    if (!c.expected) {
        // Any exception counts here, as the cases fix only that the cell is refused, not the
        // error's type or text.
        EXPECT_ANY_THROW(CellConvert::MyChangeType(std::any(std::string(c.cell)), type, "row"));
        return;
    }
    std::any value = CellConvert::MyChangeType(std::any(std::string(c.cell)), type, "row");
    // Held as the field holds it (an untyped field holds the value itself).
    if (type.type != typeid(std::any)) {
        // Also gives "none" its meaning: an empty std::any has the type void and would fail here,
        // so a typed case that expects "none" got a holder of the right type with no object in it.
        EXPECT_EQ(value.type(), type.holder);
    }
    EXPECT_EQ(Describe(value), c.expected);
}

// The first case, for instance, passes "0 bool empty" to CaseNameOf; the word "empty" stands for a
// cell without characters.
INSTANTIATE_TEST_SUITE_P(EveryFieldType, Conversion, ::testing::ValuesIn(kCases), [](const auto& info) {
    // Cells of one type can differ only in punctuation, so the name leads with the case's number.
    return testing_support::CaseNameOf("{} {} {}", info.index, info.param.type,
                                       *info.param.cell ? info.param.cell : "empty");
});

class ConversionSharing : public DataFixture {};

// Compares addresses, not values, since a copy with the same number would pass a value check and
// yet no longer be the constant's own object.
TEST_F(ConversionSharing, ConstantReferencesShareTheConstantsObject) {
    auto a = ConfigManager::Instance().GetConfig<ConfigVal>()->GetItem("a");
    auto cell = CellConvert::MyChangeType<MyIntPtr>(std::string("V|a|Int"));
    EXPECT_EQ(cell.get(), a->Int.get());
    auto range = CellConvert::MyChangeType<std::shared_ptr<RandomInt>>(std::string("[3]"));
    // A range with one number uses a single MyInt for both ends instead of making two equal ones.
    EXPECT_EQ(range->Min.get(), range->Max.get());
    // A bare reference works for a range too: both ends are then the constant's object itself.
    auto twice = CellConvert::MyChangeType<std::shared_ptr<RandomInt>>(std::string("V|a|Int"));
    EXPECT_EQ(twice->Min.get(), a->Int.get());
    EXPECT_EQ(twice->Max.get(), a->Int.get());
    // A value object handed for a field of its own type is shared, not copied.
    EXPECT_EQ(CellConvert::MyChangeType<MyIntPtr>(a->Int).get(), a->Int.get());
}

// The quoted and the unquoted cell name the same key, so the quotes must be gone before the
// instance is looked up.
TEST_F(ConversionSharing, TranslatedStringsHaveOneInstancePerKey) {
    auto one = CellConvert::MyChangeType<TranslatedStringPtr>(std::string("Menu|Quit"));
    auto two = CellConvert::MyChangeType<TranslatedStringPtr>(std::string("\"Menu|Quit\""));
    EXPECT_EQ(one.get(), two.get());
}

TEST_F(ConversionSharing, ArrayElementTypesAreFoundForArraysOnly) {
    const TypeDesc* intArray = FieldRegistry::Get().Find("MyInt[]");
    // Stops the test on null, because the next line dereferences the pointer.
    ASSERT_NE(intArray, nullptr);
    EXPECT_EQ(CellConvert::GetArrayElementType(*intArray), FieldRegistry::Get().Find("MyInt"));
    // A type that is no array gives null, so callers can use the result to tell the two apart.
    EXPECT_EQ(CellConvert::GetArrayElementType(*FieldRegistry::Get().Find("MyInt")), nullptr);
}

struct Float2IntCase {
    float value;
    int expected;
};
class Float2Int : public ::testing::TestWithParam<Float2IntCase> {};
// A value a hair short of the next whole number counts as that number; otherwise the fraction is
// dropped toward zero.
TEST_P(Float2Int, RoundsTowardZeroWithFloatTolerance) {
    EXPECT_EQ(CellConvert::Float2Int(GetParam().value), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Values, Float2Int,
                         ::testing::Values(Float2IntCase{2.999999f, 3}, Float2IntCase{2.99999f, 2},
                                           Float2IntCase{2.5f, 2}, Float2IntCase{-2.5f, -2},
                                           Float2IntCase{-0.5f, 0}, Float2IntCase{7.0f, 7},
                                           Float2IntCase{-2.999999f, -3}, Float2IntCase{1e20f, 2147483647}),
                         [](const auto& info) {
                             // Some values differ only in their sign, and GoogleTest needs
                             // distinct names, so the name has to keep 2.5 and -2.5 apart.
                             return testing_support::CaseNameOf("of {}", info.param.value);
                         });

}  // namespace

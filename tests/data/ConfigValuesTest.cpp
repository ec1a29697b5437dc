// Config values: the zero short-cuts and aliasing of the operators, in-place operations, integer
// rounding, comparisons with missing values, identity and text forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/ConfigValues.h"

namespace {

// Makes a fresh object on each call, so I(5) and I(5) are equal in value but differ in address.
// The tests rely on this whenever they compare get() results.
MyIntPtr I(int v) {
    return MyInt::From(v);
}
MyFloatPtr F(float v) {
    return MyFloat::From(v);
}

// Adding zero hands back the pointer of the other operand, not a copy, and a null pointer counts
// as zero here. These checks compare addresses because the values alone could not show the
// sharing.
TEST(ConfigValueOperators, PlusReturnsTheOtherOperandItselfWhenOneSideIsZero) {
    MyIntPtr three = I(3), zero = I(0), five = I(5);
    EXPECT_EQ((three + zero).get(), three.get());
    EXPECT_EQ((zero + five).get(), five.get());
    EXPECT_EQ((nullptr + five).get(), five.get());
    // With zero on both sides neither operand is returned: the result is a new object, so changing
    // it leaves both zeros alone.
    MyIntPtr both = zero + I(0);
    EXPECT_NE(both.get(), zero.get());
    EXPECT_EQ(both->Value(), 0);
    MyIntPtr sum = three + five;
    EXPECT_NE(sum.get(), three.get());
    EXPECT_EQ(sum->Value(), 8);
    // Changing an aliased result in place changes the operand, and every holder of it.
    (three + zero)->Add(1);
    EXPECT_EQ(three->Value(), 4);
}

// Only x - 0 can reuse an operand. 0 - 7 needs the value -7, which neither operand holds, so a new
// object is built and seven keeps its 7.
TEST(ConfigValueOperators, MinusAliasesOnlyItsLeftOperand) {
    MyIntPtr seven = I(7), zero = I(0);
    EXPECT_EQ((seven - zero).get(), seven.get());
    MyIntPtr negated = zero - seven;
    EXPECT_NE(negated.get(), seven.get());
    EXPECT_EQ(negated->Value(), -7);
    EXPECT_EQ((-seven)->Value(), -7);
    EXPECT_EQ((-zero)->Value(), 0);
    // Unary minus makes a new object even for zero, where the value does not change.
    EXPECT_NE((-zero).get(), zero.get());
    MyFloatPtr x = F(1.5f), fz = F(0);
    EXPECT_EQ((x - fz).get(), x.get());
    EXPECT_EQ((fz + x).get(), x.get());
}

// The operators answer 0 for a zero or null operand, so a zero divisor neither traps nor gives
// infinity. The in-place methods behave differently, so the two forms are not interchangeable.
TEST(ConfigValueOperators, ProductQuotientAndRemainderAreZeroWhenEitherSideIsZero) {
    MyIntPtr seven = I(7), zero = I(0);
    EXPECT_EQ((seven / zero)->Value(), 0);
    EXPECT_EQ((seven % zero)->Value(), 0);
    EXPECT_EQ((zero / seven)->Value(), 0);
    EXPECT_EQ((seven * nullptr)->Value(), 0);
    // Division cuts towards zero: -7 / 2 is -3.5 and becomes -3. The remainder takes the sign of
    // the left side: -7 - (-3 * 2) = -1.
    EXPECT_EQ((I(-7) / I(2))->Value(), -3);
    EXPECT_EQ((I(-7) % I(2))->Value(), -1);
    EXPECT_EQ((I(6) * I(7))->Value(), 42);
    EXPECT_FLOAT_EQ((F(1) / F(0))->Value(), 0.0f);
    EXPECT_FLOAT_EQ((F(-7.5f) % F(2))->Value(), -1.5f);
    EXPECT_FLOAT_EQ((F(1) / F(4))->Value(), 0.25f);
}

TEST(ConfigValueOperators, InPlaceOperationsDoNotShortCutOnZero) {
    MyIntPtr v = I(7);
    // An integer divided in place by zero becomes 0, but Mod by zero leaves the 7 as it was, where
    // the % operator gives 0.
    v->Div(*I(0));
    EXPECT_EQ(v->Value(), 0);
    v = I(7);
    v->Mod(*I(0));
    EXPECT_EQ(v->Value(), 7);
    v->Mod(3);
    EXPECT_EQ(v->Value(), 1);
    v = I(-7);
    v->Div(2);
    EXPECT_EQ(v->Value(), -3);
    // Runs on from the -3 above: times 4 is -12, minus 1 is -13, and Inverse flips the sign to 13.
    v->Mul(4);
    v->Sub(1);
    v->Inverse();
    EXPECT_EQ(v->Value(), 13);

    // Floats follow IEEE rules in place: 1 / 0 is infinity, while 0 / 0 and 5 mod 0 are NaN. NaN
    // is unequal even to itself, hence isnan instead of EXPECT_EQ.
    MyFloatPtr f = F(1);
    f->Div(0);
    EXPECT_EQ(f->Value(), std::numeric_limits<float>::infinity());
    f = F(0);
    f->Div(0);
    EXPECT_TRUE(std::isnan(f->Value()));
    f = F(5);
    f->Mod(0);
    EXPECT_TRUE(std::isnan(f->Value()));

    MyBoolPtr b = MyBool::From(false);
    b->Inverse();
    EXPECT_TRUE(b->Value());
}

// Signed overflow is undefined in C++, so plain int arithmetic may not be used for these cases.
// 2147483647 + 1 has to give -2147483648, and dividing the minimum by -1 has to give the minimum
// again, because +2147483648 does not fit.
TEST(ConfigValueOperators, IntegerArithmeticWrapsInsteadOfOverflowing) {
    MyIntPtr max = I(std::numeric_limits<int>::max());
    EXPECT_EQ((max + I(1))->Value(), std::numeric_limits<int>::min());
    MyIntPtr min = I(std::numeric_limits<int>::min());
    EXPECT_EQ((min / I(-1))->Value(), std::numeric_limits<int>::min());
    EXPECT_EQ((min % I(-1))->Value(), 0);
}

TEST(ConfigValueComparisons, AMissingValueCountsAsZero) {
    MyIntPtr none;
    EXPECT_TRUE(MyInt::OpEqual(none, I(0)));
    EXPECT_FALSE(MyInt::OpEqual(none, I(1)));
    EXPECT_TRUE(MyInt::OpNotEqual(none, I(1)));
    EXPECT_TRUE(MyInt::OpEqual(none, nullptr));
    // Two missing values compare as 0 with 0, so >= holds and > does not.
    EXPECT_TRUE(MyInt::OpGreaterEqual(none, nullptr));
    EXPECT_FALSE(MyInt::OpGreater(none, nullptr));
    EXPECT_TRUE(MyInt::OpLess(none, I(2)));
    EXPECT_TRUE(MyInt::OpGreater(I(2), none));
    EXPECT_TRUE(MyInt::OpLessEqual(I(-1), I(0)));
    EXPECT_TRUE(MyFloat::OpEqual(nullptr, F(0)));
    EXPECT_TRUE(MyFloat::OpGreater(F(0.5f), nullptr));

    EXPECT_TRUE(MyBool::OpEqual(nullptr, MyBool::From(false)));
    EXPECT_FALSE(MyBool::OpEqual(nullptr, MyBool::From(true)));
    EXPECT_TRUE(MyString::OpEqual(nullptr, MyString::From("")));
    EXPECT_FALSE(MyString::OpEqual(MyString::From("a"), MyString::From("b")));
    EXPECT_EQ(MyString::ToText(nullptr), "");
}

TEST(ConfigValueComparisons, EqualValuesAreNotTheSameObject) {
    MyIntPtr a = I(5), b = I(5);
    EXPECT_TRUE(MyInt::OpEqual(a, b));
    // Equals compares object identity, so code that wants to compare values has to use OpEqual.
    EXPECT_FALSE(a->Equals(b.get()));
    EXPECT_TRUE(a->Equals(a.get()));
}

TEST(ConfigValueConversions, FloatToIntUsesTheFloatTolerance) {
    // 2.999999 is about 0.000001 below 3 and counts as 3; 2.99999 is about 0.00001 below and is
    // cut to 2. Away from a whole number the fraction is dropped towards zero, so -2.5 gives -2.
    EXPECT_EQ(F(2.999999f)->ToInt()->Value(), 3);
    EXPECT_EQ(F(2.99999f)->ToInt()->Value(), 2);
    EXPECT_EQ(F(2.5f)->ToInt()->Value(), 2);
    EXPECT_EQ(F(-2.5f)->ToInt()->Value(), -2);
    EXPECT_FLOAT_EQ(MyInt::ToFloat(I(3)), 3.0f);
    // Unlike the comparisons, this conversion does not take null as zero but throws.
    EXPECT_THROW(MyInt::ToInt(nullptr), std::exception);
}

TEST(ConfigValueText, NumbersPrintAsInTheInvariantCulture) {
    EXPECT_EQ(I(-5)->ToString(), "-5");
    EXPECT_EQ(F(0.1f)->ToString(), "0.1");
    EXPECT_EQ(F(0.5f)->ToString(), "0.5");
    // At most seven significant digits are printed, which is why 1234567 still appears in full
    // below. Very large and very small values switch to an exponent of at least two digits, as in
    // 1E+10 and 1E-05.
    EXPECT_EQ(F(1.0f / 3)->ToString(), "0.3333333");
    EXPECT_EQ(F(1e10f)->ToString(), "1E+10");
    EXPECT_EQ(F(1234567.0f)->ToString(), "1234567");
    EXPECT_EQ(F(0.00001f)->ToString(), "1E-05");
    EXPECT_EQ(MyBool::From(true)->ToString(), "True");
    EXPECT_EQ(MyString::From("text")->ToString(), "text");
}

TEST(ConfigValueText, TextOperationsCountUtf16Units) {
    // The literal is split because b and c are hex digits and would otherwise be read as part of
    // the \x80 escape.
    MyStringPtr s = MyString::From(
        "a\xF0\x9F\x98\x80"
        "bc");  // 'a', an emoji (two units), 'b', 'c'
    EXPECT_EQ(s->Length(), 5u);
    // Index 3 skips 'a' (one unit) and the emoji (two units). In UTF-8 bytes the same index would
    // fall inside the emoji.
    EXPECT_EQ(s->Substring(3), "bc");
    EXPECT_EQ(s->Substring(1, 2), "\xF0\x9F\x98\x80");
    // A start beyond the end gives empty text instead of an exception.
    EXPECT_EQ(s->Substring(99), "");
    EXPECT_TRUE(s->StartsWith("a"));
    EXPECT_TRUE(s->EndsWith("bc"));
    EXPECT_TRUE(s->Contains("b"));
    EXPECT_EQ(MyString::From("a,b,,c")->Split(','), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_FALSE(MyString::From("")->IsValid());
}

TEST(ConfigValueInterface, TellsPlainFromDerivedValues) {
    MyIntPtr base = I(4);
    // The derived value is built from the base object and the operator text: 4 with "*2" reads as
    // 8. any_cast needs the exact stored type, so ValueObject has to hold an int and a std::string
    // here.
    MyIntPtr derived = std::make_shared<MyOpeInt>(base, "*2");
    EXPECT_FALSE(base->IsOpe());
    EXPECT_TRUE(derived->IsOpe());
    EXPECT_EQ(std::any_cast<int>(derived->ValueObject()), 8);
    EXPECT_EQ(std::any_cast<std::string>(MyString::From("x")->ValueObject()), "x");
}

}  // namespace

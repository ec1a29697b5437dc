/*
 * Checks the JSON written for config values, pairs and lists of them, and what is read back from
 * it. Several tests compare the exact text, so a changed member name or order fails here. The last
 * test sends values through a real file and clears the cache before reading.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "data/MyOpeInt.h"
#include "data/StringIntPair.h"
#include "save/SaveTypes.h"

using platform::JsonNode;
using platform::KvReadNew;
using platform::KvWrite;

namespace {

JsonNode Parsed(const std::string& text) {
    return JsonNode::Parse(text).root;
}

TEST(SaveEncoding, AConfigValueIsAnObjectWithOnlyItsValue) {
    EXPECT_EQ(KvWrite(MyInt::From(7)).ToJson(), R"({"m_value":7})");
    EXPECT_EQ(KvWrite(MyString::From("")).ToJson(), R"({"m_value":""})");
    EXPECT_EQ(KvWrite(std::make_shared<MyBool>(true)).ToJson(), R"({"m_value":true})");
    EXPECT_EQ(KvWrite(std::make_shared<MyFloat>(0.5f)).ToJson(), R"({"m_value":0.5})");

    auto i = KvReadNew<MyIntPtr>(Parsed(R"({"m_value":7})"));
    // Two layers are checked: the outer result says whether the read succeeded, and the inner
    // pointer can still be null for a stored null.
    ASSERT_TRUE(i && *i);
    EXPECT_EQ((*i)->Value(), 7);
    auto s = KvReadNew<MyStringPtr>(Parsed(R"({"m_value":""})"));
    ASSERT_TRUE(s && *s);
    EXPECT_EQ((*s)->Value(), "");
}

TEST(SaveEncoding, MissingValueGivesTheDefaultAndOtherMembersAreSkipped) {
    auto b = KvReadNew<MyBoolPtr>(Parsed("{}"));
    ASSERT_TRUE(b && *b);
    EXPECT_FALSE((*b)->Value());
    // Unknown members stand both before and after the value, so skipping one must not end the
    // read.
    auto i = KvReadNew<MyIntPtr>(Parsed(R"({"extra":"x","m_value":3,"later":[1]})"));
    ASSERT_TRUE(i && *i);
    EXPECT_EQ((*i)->Value(), 3);
    // A value of the wrong kind is refused rather than read as something else.
    EXPECT_FALSE(KvReadNew<MyIntPtr>(Parsed(R"({"m_value":"seven"})")));
    EXPECT_FALSE(KvReadNew<MyIntPtr>(Parsed("[7]")));
}

TEST(SaveEncoding, ArraysKeepOrderAndMissingValuesStayMissing) {
    std::vector<MyStringPtr> values{MyString::From("a"), nullptr, MyString::From("c")};
    JsonNode n = KvWrite(values);
    // The null keeps its place; dropping it would move c from position 2 to 1.
    EXPECT_EQ(n.ToJson(), R"([{"m_value":"a"},null,{"m_value":"c"}])");
    auto back = KvReadNew<std::vector<MyStringPtr>>(n);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ((*back)[0]->Value(), "a");
    EXPECT_EQ((*back)[1], nullptr);
    EXPECT_EQ((*back)[2]->Value(), "c");
}

TEST(SaveEncoding, ADerivedValueIsStoredWithItsCurrentValueAndMarked) {
    auto base = MyInt::From(4);
    MyIntPtr derived = std::make_shared<MyOpeInt>(base, "*3");
    JsonNode n = KvWrite(derived);
    EXPECT_TRUE(n.Has("$type"));
    // The stored number is the result, 4 * 3 = 12.
    EXPECT_EQ(n.Get("m_value").AsInt(), 12);
    auto back = KvReadNew<MyIntPtr>(n);
    ASSERT_TRUE(back && *back);
    EXPECT_EQ((*back)->Value(), 12);
}

TEST(SaveEncoding, PairsHoldTheirConfigValuesInTheSameForm) {
    auto pair = std::make_shared<StringIntPair>();
    pair->Str = MyString::From("gold");
    pair->Int = MyInt::From(15);
    EXPECT_EQ(KvWrite(pair).ToJson(), R"({"Str":{"m_value":"gold"},"Int":{"m_value":15}})");
}

class SaveEncodingStore : public save_test::SaveFixture {};

TEST_F(SaveEncodingStore, ValuesSurviveAFileRoundTrip) {
    // A negative number and the largest 32-bit signed int.
    std::vector<MyIntPtr> values{MyInt::From(-2), MyInt::From(2147483647)};
    ASSERT_TRUE(SaveTypes::Store().Save("k", values, "enc.json"));
    SaveTypes::Store().ClearCache();
    // The default is an empty list, so falling back to it would show as size 0.
    auto back = SaveTypes::Store().Load<std::vector<MyIntPtr>>("k", {}, "enc.json");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->Value(), -2);
    EXPECT_EQ(back[1]->Value(), 2147483647);
}

}  // namespace

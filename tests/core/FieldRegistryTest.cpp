/*
 * Checks a registry that describes classes at run time, and the helpers in Util that use it to
 * read members by name. The small classes at the top each list their members in a Reflect
 * function; the tests then list, set, read and invoke those members through std::any. Row refers
 * to counters and to another Row, which gives the path tests objects to walk across. Values are
 * converted to the type of the target, and a failed conversion throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FieldRegistry.h"
#include "core/Util.h"

namespace {

struct Counter {
    REFLECTED(Counter);
    int value = 0;
    // A virtual member makes the class polymorphic, which lets the run-time class be found behind
    // a Counter pointer.
    virtual ~Counter() = default;
    // The registry's text for a counter comes out as this string, so a value of 12 reads "12".
    virtual std::string ToString() const { return std::to_string(value); }
};
void Counter::Reflect(ClassBuilder<Counter>& r) {
    REFLECT_FIELDS(r, value);
}

struct DerivedCounter : Counter {
    REFLECTED(DerivedCounter);
    int extra = 5;
};
void DerivedCounter::Reflect(ClassBuilder<DerivedCounter>& r) {
    // Links to the base description, through which value is found on a DerivedCounter too.
    r.Base<Counter>();
    REFLECT_FIELDS(r, extra);
}
// No reflected field names this class, so it is registered on its own; objects of it turn up only
// behind pointers to Counter.
REGISTER_REFLECTED(DerivedCounter);

struct RowBase {
    REFLECTED(RowBase);
    // Objects created as a Row are held and deleted through RowBase, which needs the virtual
    // destructor.
    virtual ~RowBase() = default;
    std::string ID;
    std::string Name;
};
void RowBase::Reflect(ClassBuilder<RowBase>& r) {
    REFLECT_FIELDS(r, ID, Name);
}

struct Row : RowBase {
    REFLECTED(Row);
    int Cost = 0;
    float Speed = 0;
    std::shared_ptr<Counter> Shared;
    std::vector<std::shared_ptr<Counter>> Many;
    // A plain pointer that owns nothing: the other row must outlive its use.
    Row* Owner = nullptr;
    int hidden = 3;
    // Repeats Name and adds the suffix: with Name "x", 3 and "!" give "xxx!"; zero or fewer times
    // leave only the suffix.
    std::string Describe(int times, const std::string& suffix) const {
        std::string s;
        for (int i = 0; i < times; ++i) s += Name;
        return s + suffix;
    }
    Row* GetOwner() { return Owner; }
    // Only index 0 yields the counter, so a path can reach either an object or null through the
    // same method.
    std::shared_ptr<Counter> GetState(int index) const { return index == 0 ? Shared : nullptr; }
    int Twice() const { return Cost * 2; }
};
void Row::Reflect(ClassBuilder<Row>& r) {
    r.Base<RowBase>();
    REFLECT_FIELDS(r, Cost, Speed, Shared, Many, Owner);
    // Still listed among the fields and found by a plain lookup, but left out when only readable
    // members are asked for.
    r.Field("hidden", &Row::hidden).NotReadable();
    // The property goes by a name of its own; lookups use "Double", not the name of the getter.
    r.Property("Double", &Row::Twice);
    r.Method("Describe", &Row::Describe)
        .Method("GetOwner", &Row::GetOwner)
        .Method("GetState", &Row::GetState);
}

TEST(FieldRegistry, ListsOwnFieldsBeforeInheritedOnesInDeclaredOrder) {
    const TypeDesc* t = FieldRegistry::Get().Of<Row>();
    ASSERT_EQ(FieldRegistry::Get().Find("Row"), t);
    std::vector<std::string> names, types;
    for (auto* f : t->Fields()) {
        names.push_back(f->name);
        types.push_back(f->typeName);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Cost", "Speed", "Shared", "Many", "Owner", "hidden", "ID", "Name"}));
    // Shared and plain pointers both report the bare class name, and a vector adds brackets to its
    // element's name.
    EXPECT_EQ(types, (std::vector<std::string>{"int", "float", "Counter", "Counter[]", "Row", "int", "string",
                                               "string"}));
    EXPECT_EQ(t->base, FieldRegistry::Get().Find("RowBase"));
    EXPECT_EQ(FieldRegistry::Get().Find("Counter[]")->element, FieldRegistry::Get().Find("Counter"));
    EXPECT_EQ(FieldRegistry::Get().Find("Counter")->holder,
              std::type_index(typeid(std::shared_ptr<Counter>)));
}

TEST(FieldRegistry, SetsFieldsFromValuesAndConvertsScalars) {
    const TypeDesc* t = FieldRegistry::Get().Of<Row>();
    // The object is a full Row handed over as its base, which makes the downcast below valid.
    auto row = t->New<RowBase>();
    ASSERT_TRUE(row);
    Row& r = static_cast<Row&>(*row);
    t->Set(&r, *t->FindField("Name"), std::string("Ab"));
    // Spaces around a number are accepted, so " 7 " is stored as 7.
    t->Set(&r, *t->FindField("Cost"), std::string(" 7 "));
    t->Set(&r, *t->FindField("Speed"), 2);
    auto c = std::make_shared<Counter>();
    t->Set(&r, *t->FindField("Shared"), c);
    std::vector<std::any> items{std::any(c), std::any(std::make_shared<Counter>())};
    // A list of separate values has to be turned into the field's own vector type before it can be
    // set.
    t->Set(&r, *t->FindField("Many"), FieldRegistry::Get().Find("Counter[]")->makeArray(std::move(items)));
    EXPECT_EQ(r.Name, "Ab");
    EXPECT_EQ(r.Cost, 7);
    EXPECT_FLOAT_EQ(r.Speed, 2.0f);
    EXPECT_EQ(r.Shared, c);
    ASSERT_EQ(r.Many.size(), 2u);
    EXPECT_EQ(r.Many[0], c);
    EXPECT_ANY_THROW(
        t->Set(&r, *t->FindField("Cost"), std::string("1.5")));  // whichever converter is installed
    EXPECT_ANY_THROW(t->Set(&r, *t->FindField("Shared"), 3));
    EXPECT_THROW(FieldRegistry::BuiltinConvert(std::string("1.5"), *FieldRegistry::Get().Of<int>(), ""),
                 ReflectionError);
    // The failed conversions left the field at 7.
    EXPECT_EQ(r.Cost, 7);
}

TEST(FieldRegistry, FindsFieldsThenPropertiesThenMethodsAndInvokesWithConvertedArguments) {
    const TypeDesc* t = FieldRegistry::Get().Of<Row>();
    Row r;
    r.Name = "x";
    r.Cost = 4;
    EXPECT_EQ(t->FindMember("Double")->kind, MemberKind::Property);
    EXPECT_EQ(std::any_cast<int>(t->Get(&r, *t->FindMember("Double"))), 8);
    const MemberDesc* m = t->FindMember("Describe");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->paramTypes, (std::vector<std::string>{"int", "string"}));
    // Both arguments arrive as text; the "3" is converted to the int parameter.
    EXPECT_EQ(std::any_cast<std::string>(t->Invoke(&r, *m, {std::string("3"), std::string("!")})), "xxx!");
    EXPECT_THROW(t->Invoke(&r, *m, {std::string("3")}), ReflectionError);
    EXPECT_EQ(t->FindMember("hidden", true), nullptr);
    EXPECT_NE(t->FindMember("hidden"), nullptr);
}

TEST(FieldRegistry, RefersToObjectsByTheirRunTimeClass) {
    auto d = std::make_shared<DerivedCounter>();
    std::shared_ptr<Counter> asBase = d;
    // The pointer is typed as Counter, yet the reference names DerivedCounter, which is why extra
    // can be found.
    ObjectRef ref = FieldRegistry::Get().RefOf(std::any(asBase));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.type, FieldRegistry::Get().Of<DerivedCounter>());
    const MemberDesc* extra = ref.type->FindMember("extra");
    ASSERT_TRUE(extra);
    EXPECT_EQ(std::any_cast<int>(ref.type->Get(ref.ptr, *extra)), 5);
    EXPECT_EQ(ref.As<Counter>(), asBase.get());
    d->value = 12;
    EXPECT_EQ(FieldRegistry::Get().TextOf(std::any(asBase)), "12");
    EXPECT_EQ(FieldRegistry::Get().TextOf(std::any(1.5f)), "1.5");
    EXPECT_EQ(FieldRegistry::Get().TextOf(std::any(true)), "True");
}

TEST(UtilMembersByName, WalksPathsOfFieldsPropertiesAndMethodCalls) {
    Row owner, row;
    owner.Name = "Boss";
    owner.Shared = std::make_shared<DerivedCounter>();
    owner.Shared->value = 9;
    row.Owner = &owner;
    row.Cost = 3;

    int value = 0;
    // Dots separate the steps and a bar introduces a method's argument: Owner leads to the other
    // row, GetState is called with 0 and returns its counter, and value reads 9.
    EXPECT_TRUE(Util::GetValueWithFullStr(&row, "Owner.GetState|0.value", value));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(Util::GetValueWithFullStr(&row, "Owner.GetState|0.extra", value))
        << "the run-time class counts";
    EXPECT_EQ(value, 5);
    std::string name;
    EXPECT_TRUE(Util::GetValueWithFullStr(&row, "Owner.Name", name));
    EXPECT_EQ(name, "Boss");
    EXPECT_TRUE(Util::GetValue(&row, "Double", value));
    EXPECT_EQ(value, 6);
    float asFloat = 0;
    EXPECT_TRUE(Util::GetValue(&row, "Cost", asFloat)) << "converted to the requested type";
    EXPECT_FLOAT_EQ(asFloat, 3.0f);
    std::string text;
    EXPECT_TRUE(Util::GetValue(&row, "Describe", text, {"2", "?"}));
    // The row has no name, so repeating it twice adds nothing and only the suffix remains.
    EXPECT_EQ(text, "?");

    // A marker that must survive the failing lookups below, showing that they do not write to the
    // result.
    value = -1;
    EXPECT_FALSE(Util::GetValueWithFullStr(&row, "Owner.GetState|1.value", value))
        << "a none value stops the walk";
    // The owner has no owner itself, so the walk meets null at the second step and returns false.
    EXPECT_FALSE(Util::GetValueWithFullStr(&row, "Owner.Owner.Name", value));
    EXPECT_FALSE(Util::GetValue(&row, "NoSuchMember", value));
    EXPECT_FALSE(Util::GetValue(&row, "hidden", value)) << "members kept from data are not reachable";
    EXPECT_EQ(value, -1);
    // A missing argument is a malformed path and throws, whereas a null or an unknown name only
    // returns false.
    EXPECT_THROW(Util::GetValueWithFullStr(&row, "Owner.GetState.value", value), ReflectionError)
        << "a method needs all its arguments";
}

}  // namespace

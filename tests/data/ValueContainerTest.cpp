// Bounded values: what each operation stores and which events it raises, in which order.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/FloatContainer.h"
#include "data/IntContainer.h"

namespace {

// Makes the lower bound a choice of each test, since the container asks for it through a virtual
// call.
class Bounded : public IntContainer {
public:
    explicit Bounded(int min = 0) : m_min(min) {}
    int MinValue() const override { return m_min; }

private:
    int m_min;
};

class BoundedFloat : public FloatContainer {
public:
    float MinValue() const override { return -1.0f; }
};

// Records the events of a container as lines, in the order they were raised.
template <class C>
struct Recorder {
    using T = decltype(std::declval<C&>().GetValue());
    std::vector<std::string> events;

    // The listeners hold this recorder's address, so it must neither move nor die while the
    // container still raises events.
    explicit Recorder(C& c) {
        Listen(c.EventOnValueChanged, [this](const T& v, const T& old, const T& max, const T& d) {
            events.push_back(fmt::format("changed {} {} {} {}", v, old, max, d));
        });
        Listen(c.EventOnValueExhausted,
               [this](const T& v) { events.push_back(fmt::format("exhausted {}", v)); });
        Listen(c.EventOnRecover, [this](const T& v) { events.push_back(fmt::format("recover {}", v)); });
    }
    template <class E, class F>
    void Listen(E& event, F call) {
        typename E::Listener l;
        // A listener key is made from an object and a member function. Key does nothing and exists
        // to supply that second part.
        l.key = GameEventListenerKey::Of(this, &Recorder::Key);
        l.call = std::move(call);
        event.AddListener(std::move(l));
    }
    void Key() {}
    // Empties the list as it returns it, so each check sees just the events raised since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Lines = std::vector<std::string>;

Bounded Make(int value, int max = 10) {
    Bounded b;
    b.MaxValue(max);
    // GetValue with an argument writes. The value is set before any recorder listens, so the setup
    // leaves no events behind.
    b.GetValue(value);
    return b;
}

TEST(ValueContainer, ReachingTheLowerBoundRaisesTheChangeThenExhausted) {
    Bounded c = Make(3);
    Recorder rec(c);
    // 3 - 5 stops at 0. The change event reports the real step of -3, not the requested -5, and
    // the exhausted event carries the old value 3.
    c.SubtractValue(5);
    EXPECT_EQ(c.GetValue(), 0);
    EXPECT_EQ(rec.Take(), (Lines{"changed 0 3 10 -3", "exhausted 3"}));
    EXPECT_TRUE(c.IsExhausted());
}

TEST(ValueContainer, AnExhaustedContainerStaysSilentAtItsBound) {
    Bounded c = Make(0);
    Recorder rec(c);
    // At the lower bound an operation that leaves the value there raises nothing, not even a
    // change of zero. The upper bound behaves differently, as the next test shows.
    c.SubtractValue(1);
    c.Exhaust();
    c.AddValue(0);
    EXPECT_TRUE(rec.Take().empty());
    c.AddValue(2);
    EXPECT_EQ(rec.Take(), (Lines{"changed 2 0 10 2"}));
}

TEST(ValueContainer, ClampingAtTheTopStillReportsAChangeOfZero) {
    Bounded c = Make(10);
    Recorder rec(c);
    c.AddValue(5);
    EXPECT_EQ(c.GetValue(), 10);
    EXPECT_EQ(rec.Take(), (Lines{"changed 10 10 10 0"}));
}

TEST(ValueContainer, RecoverFillsToTheTopThenReportsTheRecovery) {
    Bounded c = Make(4);
    Recorder rec(c);
    c.Recover();
    EXPECT_EQ(rec.Take(), (Lines{"changed 10 4 10 6", "recover 10"}));
    Bounded empty = Make(0);
    Recorder rec2(empty);
    empty.Recover();
    EXPECT_EQ(rec2.Take(), (Lines{"changed 10 0 10 10", "recover 10"}));
}

TEST(ValueContainer, TheMaximumIsAPlainProperty) {
    Bounded c = Make(8);
    Recorder rec(c);
    // Lowering the maximum neither clamps the value nor raises an event, so 8 stands above 5 and
    // MaxSubVal is 5 - 8 = -3. The next change clamps it, even one that adds 0.
    c.MaxValue(5);
    EXPECT_EQ(c.GetValue(), 8);
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_EQ(c.MaxSubVal(), -3);
    EXPECT_EQ(c.MaxSubMin(), 5);
    c.AddValue(0);
    EXPECT_EQ(c.GetValue(), 5);
    EXPECT_EQ(rec.Take(), (Lines{"changed 5 8 5 -3"}));
}

TEST(ValueContainer, TheRawWriteNeitherClampsNorGuards) {
    Bounded c = Make(0);
    Recorder rec(c);
    // The raw write raises its events even when 0 replaces 0, which SubtractValue and Exhaust
    // would pass over.
    c.GetValue(0);
    c.GetValue(15);
    EXPECT_EQ(c.GetValue(), 15);
    EXPECT_EQ(rec.Take(), (Lines{"changed 0 0 10 0", "exhausted 0", "changed 15 0 10 15"}));
    // Clamp only calculates: the stored value is still 15 afterwards.
    EXPECT_EQ(c.Clamp(-4), 0);
    EXPECT_EQ(c.GetValue(), 15);
}

TEST(ValueContainer, TheLowerBoundIsTestedFirst) {
    // With the minimum 5 above the maximum 2 the order of the tests shows: 3 is below 5 and gives
    // 5, while 9 passes that test and is cut to 2.
    Bounded c(5);
    c.MaxValue(2);
    EXPECT_EQ(c.Clamp(3), 5);
    EXPECT_EQ(c.Clamp(9), 2);
}

TEST(ValueContainer, DestroyRemovesEveryListener) {
    Bounded c = Make(5);
    Recorder rec(c);
    c.Destroy();
    // Exhaust and Recover would both raise events from 5, so silence proves that the listeners are
    // gone.
    c.Exhaust();
    c.Recover();
    EXPECT_TRUE(rec.Take().empty());
}

TEST(ValueContainer, TheFloatFormWorksAlike) {
    BoundedFloat c;
    c.MaxValue(1.5f);
    Recorder rec(c);
    // The value starts at 0, so taking 3 away stops at -1 and reports a change of -1.
    c.SubtractValue(3.0f);
    EXPECT_FLOAT_EQ(c.GetValue(), -1.0f);
    EXPECT_EQ(rec.Take(), (Lines{"changed -1 0 1.5 -1", "exhausted 0"}));
}

}  // namespace

// Bounds from data may sit at the ends of int: sums stop there instead of wrapping round.
TEST(ValueContainer, SumsAtTheEndsOfIntSaturate) {
    Bounded low(std::numeric_limits<int>::min());
    low.MaxValue(std::numeric_limits<int>::max());
    low.GetValue(std::numeric_limits<int>::max() - 1);
    low.AddValue(10);
    EXPECT_EQ(low.GetValue(), std::numeric_limits<int>::max());
    // The distance between the two ends does not fit in an int, so it stops at the largest int.
    EXPECT_EQ(low.MaxSubMin(), std::numeric_limits<int>::max());
    low.GetValue(std::numeric_limits<int>::min() + 1);
    EXPECT_EQ(low.MaxSubVal(), std::numeric_limits<int>::max());
    low.SubtractValue(10);
    EXPECT_EQ(low.GetValue(), std::numeric_limits<int>::min());
    Recorder<Bounded> seen(low);
    // The reported change saturates as well: the true step from the smallest to the largest int is
    // about twice what an int can hold.
    low.SetValue(std::numeric_limits<int>::max());
    EXPECT_EQ(seen.Take(), (Lines{fmt::format("changed {} {} {} {}", std::numeric_limits<int>::max(),
                                               std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                               std::numeric_limits<int>::max())}));
}

/*
 * Checks an event bus keyed by name, and the table of event names used with it. The bus tests work
 * on the one dispatcher instance: they register recorders, lambdas or a component under a name,
 * dispatch, and compare the logged calls, so order and repeats are checked as well as delivery. A
 * name's entry holds its listeners and its argument form, and calls on an existing entry are
 * checked against that form. "Ping" is used by two tests with different listeners, so the expected
 * counts hold only if a test starts with an empty bus.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "support/WorldFixture.h"

namespace {

using Bus = testing_support::WorldFixture;

// OnInt and OnOther take the same arguments and differ only in the logged word, so the log shows
// which method a removal left in place.
struct Recorder {
    std::vector<std::string> calls;
    void OnInt(int v) { calls.push_back("int " + std::to_string(v)); }
    void OnOther(int v) { calls.push_back("other " + std::to_string(v)); }
    void OnStatus(EGameStatus from, EGameStatus to) {
        calls.push_back(std::to_string(static_cast<int>(from)) + ">" + std::to_string(static_cast<int>(to)));
    }
};

// A component rather than a plain struct, so that its scene object can be destroyed while the bus
// still holds the registration.
struct Listening : platform::Component {
    int count = 0;
    void OnPing() { ++count; }
};

// A registration is identified by target and method together, and adding does not merge equal
// ones. With a.OnInt added first and fourth and a.OnOther third, dispatching 7 gives a the log
// "int 7", "other 7", "int 7".
TEST_F(Bus, RunsListenersInOrderAddedAndTwiceWhenAddedTwice) {
    auto& bus = GameEventDispatcher::Instance();
    Recorder a, b;
    bus.Dispatch("Numbers", 1);  // no entry yet: nothing, and no entry is made
    EXPECT_FALSE(bus.HasEvent("Numbers"));
    bus.AddListener("Numbers", &a, &Recorder::OnInt);
    bus.AddListener("Numbers", &b, &Recorder::OnInt);
    bus.AddListener("Numbers", &a, &Recorder::OnOther);
    bus.AddListener("Numbers", &a, &Recorder::OnInt);
    std::vector<std::string> order;
    // A lambda has no object of its own to be known by, so the address of order is passed as its
    // target.
    bus.AddListener("Numbers", &order, [&order](int v) { order.push_back("lambda " + std::to_string(v)); });
    bus.Dispatch("Numbers", 7);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"int 7", "other 7", "int 7"}));
    EXPECT_EQ(b.calls, (std::vector<std::string>{"int 7"}));
    EXPECT_EQ(order, (std::vector<std::string>{"lambda 7"}));

    // One removal takes both registrations of the same target and method, nothing else.
    bus.RemoveListener("Numbers", &a, &Recorder::OnInt);
    // Cleared so that the next comparison sees only what dispatching 8 adds.
    a.calls.clear();
    bus.Dispatch("Numbers", 8);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"other 8"}));
    // Five registrations less the two of a.OnInt leave b.OnInt, a.OnOther and the lambda.
    EXPECT_EQ(bus.ListenerCount("Numbers"), 3);

    // Empties the listener list but keeps the entry, so the name is still known and its form is
    // still "(int)" afterwards.
    bus.RemoveAllListener("Numbers");
    bus.Dispatch("Numbers", 9);
    // The one call is "other 8" from before; dispatching 9 added nothing.
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_TRUE(bus.HasEvent("Numbers"));
    EXPECT_EQ(bus.GetForm("Numbers"), "(int)");
}

// The first listener removes itself and the second adds a third while the bus is calling them. The
// first dispatch must still reach the adder, although the entry before it has just gone, and must
// not reach the newcomer. The second one then logs "adder" and "late".
TEST_F(Bus, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    auto& bus = GameEventDispatcher::Instance();
    std::vector<std::string> log;
    // A local struct cannot use the variables of the function around it, so the log and the bus
    // are handed in as pointers.
    struct Self {
        std::vector<std::string>* log;
        GameEventDispatcher* bus;
        void OnPing() {
            log->push_back("self");
            bus->RemoveListener("Ping", this, &Self::OnPing);
        }
    } self{&log, &bus};
    struct Late {
        std::vector<std::string>* log;
        void OnPing() { log->push_back("late"); }
    } late{&log};
    struct Adder {
        std::vector<std::string>* log;
        GameEventDispatcher* bus;
        Late* late;
        bool added = false;
        void OnPing() {
            log->push_back("adder");
            // Added on the first call only; otherwise each dispatch would register late once more.
            if (!added) bus->AddListener("Ping", late, &Late::OnPing);
            added = true;
        }
    } adder{&log, &bus, &late};
    bus.AddListener("Ping", &self, &Self::OnPing);
    bus.AddListener("Ping", &adder, &Adder::OnPing);
    bus.Dispatch("Ping");
    EXPECT_EQ(log, (std::vector<std::string>{"self", "adder"}));
    log.clear();
    bus.Dispatch("Ping");
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "late"}));
}

TEST_F(Bus, AMismatchedArgumentFormThrowsAndChangesNothing) {
    auto& bus = GameEventDispatcher::Instance();
    Recorder r;
    // Registered through the typed constant, while the calls below spell the same name as a
    // string; both reach one entry.
    bus.AddListener(CommonValue::GameEvent_GamePlay_GameStatusChanged, &r, &Recorder::OnStatus);
    bus.Dispatch(CommonValue::GameEvent_GamePlay_GameStatusChanged, EGameStatus::Run, EGameStatus::Play);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"0>4"}));

    EXPECT_THROW(bus.AddListener("GameEvent_GamePlay_GameStatusChanged", &r, &Recorder::OnInt),
                 GameEventFormError);
    // One int against two statuses, then no argument at all: the number of arguments belongs to
    // the form as well as their types.
    EXPECT_THROW(bus.Dispatch("GameEvent_GamePlay_GameStatusChanged", 1), GameEventFormError);
    EXPECT_THROW(bus.Dispatch("GameEvent_GamePlay_GameStatusChanged"), GameEventFormError);
    // Removal is checked too, so a wrong form throws instead of quietly matching no listener.
    EXPECT_THROW(bus.RemoveListener("GameEvent_GamePlay_GameStatusChanged", &r, &Recorder::OnInt),
                 GameEventFormError);
    // The refused calls neither added nor removed a listener, and none of them delivered anything.
    EXPECT_EQ(bus.ListenerCount("GameEvent_GamePlay_GameStatusChanged"), 1);
    EXPECT_EQ(r.calls.size(), 1u);
    // Removing from a name that never had a listener is silent, whatever the form.
    bus.RemoveListener("NeverUsed", &r, &Recorder::OnInt);
    EXPECT_FALSE(bus.HasEvent("NeverUsed"));
}

// A string literal is not a std::string by type, so it has to be converted before the forms are
// compared; without that the first dispatch would not fit a listener taking std::string.
TEST_F(Bus, TextsTravelAsStringsWhateverTheCallerPasses) {
    auto& bus = GameEventDispatcher::Instance();
    std::vector<std::string> got;
    bus.AddListener("GameEvent_Strategy_BuildStructure", &got,
                    [&got](const std::string& id) { got.push_back(id); });
    bus.Dispatch("GameEvent_Strategy_BuildStructure", "main_structure_1");
    bus.Dispatch("GameEvent_Strategy_BuildStructure", std::string("main_structure_2"));
    bus.Dispatch(CommonValue::GameEvent_Strategy_BuildStructure, "main_structure_3");
    EXPECT_EQ(got, (std::vector<std::string>{"main_structure_1", "main_structure_2", "main_structure_3"}));
}

TEST_F(Bus, SkipsListenersWhoseSceneObjectIsDestroyed) {
    auto& bus = GameEventDispatcher::Instance();
    auto* c = platform::GameObject::Create("L")->AddComponent<Listening>();
    bus.AddListener("Ping", c, &Listening::OnPing);
    bus.Dispatch("Ping");
    EXPECT_EQ(c->count, 1);
    platform::DestroyImmediate(c->gameObject());
    bus.Dispatch("Ping");  // would touch freed memory if it were called
    // The destroyed listener is passed over but its registration stays, so the count still
    // includes it.
    EXPECT_EQ(bus.ListenerCount("Ping"), 1);
}

// The exception leaves Dispatch unchanged in type, and listeners further down the list are not
// called: after stays 0.
TEST_F(Bus, AListenerErrorStopsTheDispatch) {
    auto& bus = GameEventDispatcher::Instance();
    int after = 0;
    bus.AddListener("Boom", &bus, [] { throw std::runtime_error("listener failed"); });
    bus.AddListener("Boom", &after, [&after] { ++after; });
    EXPECT_THROW(bus.Dispatch("Boom"), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(CommonValueEvents, All166NamesExistInSevenGroupsWithTheirForms) {
    const auto& all = CommonValue::AllGameEvents();
    EXPECT_EQ(all.size(), 166u);
    std::map<std::string, int> groups;
    std::set<std::string> names;
    for (auto& e : all) {
        // The set drops duplicates, so its size of 166 below proves that the names are distinct.
        names.insert(e.name);
        // Must stop the test here, because substr(10) throws on a name shorter than the prefix.
        ASSERT_TRUE(e.name.starts_with("GameEvent_")) << e.name;
        // The prefix has 10 characters, so "GameEvent_GamePlay_MoneyAdd" leaves
        // "GamePlay_MoneyAdd" and counts under "GamePlay".
        auto rest = e.name.substr(10);
        groups[rest.substr(0, rest.find('_'))]++;
    }
    EXPECT_EQ(names.size(), 166u);
    EXPECT_EQ(groups, (std::map<std::string, int>{{"Config", 2},
                                                  {"GamePlay", 81},
                                                  {"InGameEditor", 14},
                                                  {"Input", 4},
                                                  {"Saves", 3},
                                                  {"Strategy", 26},
                                                  {"UI", 36}}));
    auto form = [&](const std::string& name) {
        for (auto& e : all)
            if (e.name == name) return e.arguments;
        // Sets an absent name apart from an event without arguments, whose list is empty.
        return std::vector<std::string>{"missing"};
    };
    EXPECT_EQ(form("GameEvent_GamePlay_MoneyAdd"), (std::vector<std::string>{"string", "int", "int"}));
    EXPECT_EQ(form("GameEvent_GamePlay_GameStatusChanged"),
              (std::vector<std::string>{"EGameStatus", "EGameStatus"}));
    EXPECT_EQ(form("GameEvent_GamePlay_PlayerFinishCostCard"),
              (std::vector<std::string>{"Player", "Card[]", "ECostCardMethod"}));
    EXPECT_EQ(form("GameEvent_UI_ResolutionChanged"), (std::vector<std::string>{"int", "int", "bool"}));
    EXPECT_EQ(form("GameEvent_InGameEditor_Init"), (std::vector<std::string>{}));
    EXPECT_EQ(std::string(CommonValue::GameEvent_Strategy_OverlordConfirmed.name),
              "GameEvent_Strategy_OverlordConfirmed");
    // The text is shorter than the constant's name, so use the constant rather than retyping its
    // name as a string.
    EXPECT_STREQ(CommonValue::IsCanBeAttackedAtAnyDistanceWith100PercentEfficiency,
                 "IsCanBeAttackedAtAnyDistance");
    EXPECT_STREQ(CommonValue::IsRetainShield, "IsRetainShield");
    // Masks with a single bit set: 1 << 30 here and 1 << 14 below.
    EXPECT_EQ(CommonValue::LayerMask_AfterFOWFore, 1073741824);
    EXPECT_EQ(CommonValue::LayerMask_Cells, 16384);
}

}  // namespace

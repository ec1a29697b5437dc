// One matched event entry of a unit buff: which arrays run, on whom, and that the entry always
// completes so the buff's chain goes on.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "data/cells/EffectArray.h"
#include "data/tables/CardTables.h"
#include "data/cells/EventTriggerEffects.h"
#include "effects/Buff.h"
#include "effects/BuffEvents.h"

namespace {

// Runs one event entry of a buff and notes which callbacks come back and in what order. Invoke
// builds an entry with a given number of empty effect arrays, packs it with the buff, the other
// object and two callbacks, and hands it to BuffEvents::InvokeCallback. Both callbacks write into
// the shared notes, so a test clears them before each run and compares the whole list.
class BuffEventRuns : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        BuildField(1);
        owner = AddUnit("owner", &human, Cell(0, 0));
        other = AddUnit("other", &opponent, Cell(1, 0));
        // Belongs to the unit through its handle. The tests hand it to InvokeCallback directly, so
        // the entry comes from them and not from a table.
        buff = std::make_shared<Buff>(owner->Pointer, "no_such_buff");
    }

    // An entry with `arrays` effect arrays that start nothing.
    static std::shared_ptr<EventTriggerEffects> Entry(std::size_t arrays) {
        auto entry = std::make_shared<EventTriggerEffects>();
        entry->EventName = MyString::From("OnUnitDamaged");
        // The arrays are empty, so only their number decides what the entry does.
        for (std::size_t i = 0; i < arrays; ++i) entry->Effects.push_back(std::make_shared<EffectArray>());
        return entry;
    }

    // Runs the entry; notes each completion and each call of the another callback.
    void Invoke(std::size_t arrays, std::any another) {
        // The arguments are read by position, so their order must stay: index, completion, buff,
        // entry, other object, other callback.
        Buff::TriggerArgs args{0,
                               BuffEvents::Completion([this](auto executions) {
                                   // A null list and an empty one are noted alike as "done"; only
                                   // a list with content is told apart.
                                   notes.push_back(executions && !executions->empty() ? "done with executions"
                                                                                      : "done");
                               }),
                               buff, Entry(arrays), std::move(another),
                               BuffEvents::AnotherCallback([this](std::shared_ptr<Buff> b) {
                                   // Compares the pointers, so an equal copy of the buff would be
                                   // noted as the wrong one.
                                   notes.push_back(b == buff ? "another callback" : "another callback, wrong buff");
                               })};
        BuffEvents::InvokeCallback("OnUnitDamaged", args);
    }

    Unit* owner = nullptr;
    Unit* other = nullptr;
    std::shared_ptr<Buff> buff;
    std::vector<std::string> notes;
};

TEST_F(BuffEventRuns, AnEntryWithoutOneOrTwoArraysCompletesAtOnceWithoutExecutions) {
    for (std::size_t arrays : {0u, 3u}) {
        notes.clear();
        // A living other unit is passed, so the missing "another callback" is due to the number of
        // arrays and not to the lack of a target.
        Invoke(arrays, other->Pointer);
        EXPECT_EQ(notes, (std::vector<std::string>{"done"})) << arrays << " arrays";
    }
}

// With two arrays the other callback comes before the completion, whatever the other object is,
// and the entry completes even with a dead unit or nothing.
TEST_F(BuffEventRuns, TheSecondArrayNeedsALivingOtherUnitOrACell) {
    struct Case {
        const char* name;
        // A function and not a value, so that it runs only when its case is reached. One of them
        // takes the other unit off its cell, which must not happen before the case that needs it
        // alive.
        std::function<std::any()> another;
        std::vector<std::string> want;
    };
    // The case with the dead unit leaves it dead, so cases that need it alive have to stand above.
    const Case cases[] = {
        {"one array, no other", [] { return std::any(); }, {"done"}},
        {"two arrays, other unit alive", [this] { return std::any(other->Pointer); },
         {"another callback", "done"}},
        {"two arrays, other unit dead",
         [this] {
             other->Cell = nullptr;
             return std::any(other->Pointer);
         },
         {"another callback", "done"}},
        {"two arrays, a cell", [this] { return std::any(Cell(1, 0)->Pointer); }, {"another callback", "done"}},
        {"two arrays, nothing given", [] { return std::any(); }, {"another callback", "done"}},
    };
    for (const auto& c : cases) {
        notes.clear();
        // The case name chooses the number of arrays: a name that starts with "one" gets 1 and the
        // others get 2, so renaming a case can change what it runs.
        Invoke(std::string(c.name).rfind("one", 0) == 0 ? 1 : 2, c.another());
        EXPECT_EQ(notes, c.want) << c.name;
    }
}

}  // namespace

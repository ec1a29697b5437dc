// Event runs where only some entries or instances have effects to wait for: the ones that end at
// once must not change the order, the callbacks or what the waiting ones read later.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "effects/WorldEnhancementFixture.h"
#include "units/Unit.h"

namespace {

using effects_test::WorldEnhancementFixture;

// Sets entries that wait beside entries that end within the call. Late makes an entry wait by
// delaying its effect, and Empty makes one that has nothing to wait for.
class TriggerWaits : public WorldEnhancementFixture {
protected:
    void SetUp() override {
        WorldEnhancementFixture::SetUp();
        // The checker row sets no condition of its own, only the inversion, so an entry that names
        // it is refused. That is why fx_never appears in none of the expected lists.
        auto never = std::make_shared<ItemConfigChecker>();
        never->ID = "never";
        never->Invert = MyBool::From(true);
        ConfigManager::Instance().GetConfig<ConfigChecker>()->AddItemConfig("never", never);
    }
    // The effect row plays half a game second late, so the entry that runs it waits.
    static void Late(const std::string& effectId) {
        // The row is looked up and changed in place, so it has to exist already. The tests
        // therefore call Late after the On or Row call that makes the effect.
        ConfigManager::Instance().GetConfig<ConfigEffect>()->GetItem(effectId)->Delay = MyFloat::From(0.5f);
    }
    // An entry without effects: it ends at once.
    static void Empty(ItemConfigWorldEnhancement& row, const std::string& eventName) {
        // Builds a two-element cell, for example ["OnUnitCreated", []]. The name is pasted in
        // unescaped, so it must not contain quotes or backslashes. Entries keep the order in which
        // they are pushed, and the tests rely on that order.
        row.EventTriggerEffects.push_back(EventTriggerEffects::__Create(JsonStruct::Parse("[\"" + eventName + "\", []]")));
    }
};

// Of the six entries, one is for another event and one is refused by its checker. Two are empty,
// one before and one after the first wait, so that an entry ending at once is met both inside the
// raise and after it resumes. Only fx_first and fx_last play.
TEST_F(TriggerWaits, ASequenceGoesOnFromItsFirstWaitingEntryAndReadsTheArgumentsAfterTheRaiseReturned) {
    auto row = WE("we");
    Empty(*row, "OnUnitCreated");
    On(*row, "OnUnitCreated", "fx_first");
    On(*row, "Other", "fx_other");
    On(*row, "OnUnitCreated", "fx_never", "never");
    Empty(*row, "OnUnitCreated");
    On(*row, "OnUnitCreated", "fx_last");
    Late("fx_first");
    Late("fx_last");
    Add(human, "we", 2);
    Unit* ship = MakeUnit("ship", &human, Cell(0, 0), 10);
    // Drops whatever played during the set-up, so that Played lists only what the raise below
    // causes.
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    int done = 0;
    int heard = 0;
    {
        // The raiser's arguments go out of scope with the call.
        Player::TriggerArgs args{ship->Pointer, WorldEnhancement::Finish([&heard](WorldEnhancement*) { ++heard; })};
        // There are two separate callbacks: the one passed here fires once for the whole raise,
        // while the one inside args is heard several times. Since args is gone after this block,
        // the waiting entries must read from storage that the run itself keeps.
        human.TriggerWorldEnhancementToSelfOnly("OnUnitCreated", [&done] { ++done; }, std::move(args));
    }
    EXPECT_EQ(done, 0) << "the entries wait for their effects";
    // Two delayed effects of half a second, played in two passes one after the other, need about 2
    // seconds, so 3 leaves some room.
    Seconds(3);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_first", "fx_last", "fx_first", "fx_last"}));
    EXPECT_EQ(heard, 4) << "every entry ran on the raiser's unit and reported to its callback";
    EXPECT_EQ(done, 1);
}

TEST_F(TriggerWaits, AFailedConditionAfterTheFirstWaitingEntryStillEndsTheSequence) {
    auto row = WE("we");
    Empty(*row, "E|World");
    On(*row, "E|World", "fx_first");
    Empty(*row, "E|World");
    On(*row, "E|World", "fx_never", "never");
    On(*row, "E|World", "fx_after");
    Late("fx_first");
    // With this set, the entry refused by "never" ends the sequence and fx_after is not played. In
    // the test above it is not set, and fx_last still plays after a refused entry. Ending early
    // must still call back, and only once.
    row->IsEventTriggerEndWhenOneOfEffectIsFail = MyBool::From(true);
    row->LoopTimes = MyInt::From(-1);
    Add(human, "we", 1);
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    int calls = 0;
    Of(human).WorldEnhancementList[0]->Trigger("E|World", [&calls](WorldEnhancement*) { ++calls; });
    EXPECT_EQ(calls, 0);
    Seconds(2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_first"}));
    EXPECT_EQ(calls, 1);
}

// Three instances, newest first in a pass; `waiting` names the one whose entry has effects, the
// others end inside the call (an entry without effects, or none for the event).
struct PassCase {
    // An id given to one of the instances, or "none", which matches no id and so leaves nothing to
    // wait for.
    const char* Waiting;
    std::vector<std::string> Played;
};

class TriggerWaitsInAPass : public TriggerWaits, public testing::WithParamInterface<PassCase> {};

TEST_P(TriggerWaitsInAPass, ThePassCallsBackOnceAfterTheInstanceThatWaits) {
    const PassCase& c = GetParam();
    // An instance that does not wait ends in one of two ways: "middle" has an entry for the event
    // but no effects, while "old" and "new" have an entry for another event only.
    for (const char* id : {"old", "middle", "new"}) {
        auto row = WE(id);
        if (std::string(id) == c.Waiting) {
            On(*row, "E|World", std::string("fx_") + id);
            Late(std::string("fx_") + id);
        } else if (std::string(id) == "middle")
            Empty(*row, "E|World");
        else
            On(*row, "Other", std::string("fx_other_") + id);
        Add(human, id, 1);
    }
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    int calls = 0;
    Of(human).Trigger(3, "E|World", [&calls] { ++calls; });
    // When nothing waits, the callback has already come before Trigger returns. Otherwise it must
    // not have come yet. The check after the 2 seconds then shows that it was neither lost nor
    // given twice.
    EXPECT_EQ(calls, c.Played.empty() ? 1 : 0);
    Seconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Played(), c.Played);
    // A count past the list reads the missing places as done.
    calls = 0;
    Of(human).Trigger(5, "E|World", [&calls] { ++calls; });
    Seconds(2);
    EXPECT_EQ(calls, 1);
}

// The waiting instance takes the first, second and third place of the newest-first pass in turn,
// so instances that end at once are met before it, after it and on both sides. The last case has
// no waiting instance.
INSTANTIATE_TEST_SUITE_P(Cases, TriggerWaitsInAPass,
                         testing::Values(PassCase{"new", {"fx_new"}}, PassCase{"middle", {"fx_middle"}},
                                         PassCase{"old", {"fx_old"}}, PassCase{"none", {}}));

TEST_F(TriggerWaits, ABuffRunCallsBackOnceAfterItsWaitingInstanceAndDropsEveryStamp) {
    Unit* ship = MakeUnit("ship", &human, Cell(0, 0), 10);
    auto& buffs = *ConfigManager::Instance().GetConfig<ConfigBuff>();
    for (const char* id : {"quiet", "busy", "none"}) {
        auto row = std::make_shared<ItemConfigBuff>();
        row->ID = id;
        row->MaxStackCount = MyInt::From(9);
        // The first entry of a row differs by id: an empty one for "E", one with a late effect, or
        // one for another event. The second is an empty entry for "E" in all three rows.
        std::string entries = "[\"E\", []]";
        if (std::string(id) == "busy") {
            Row("fx_busy");
            Late("fx_busy");
            entries = "[\"E\", [[\"fx_busy\"]]]";
        } else if (std::string(id) == "none") {
            entries = "[\"Other\", []]";
        }
        row->EventTriggerEffects = {EventTriggerEffects::__Create(JsonStruct::Parse(entries)),
                                    EventTriggerEffects::__Create(JsonStruct::Parse("[\"E\", []]"))};
        buffs.AddItemConfig(id, row);
        ship->BuffContainer->AddBuff(&human, id, 2, nullptr);
    }
    // Lets the buffs settle first, so that the run below starts from three listed buffs and a
    // clean record of effects.
    Seconds(1);
    ASSERT_EQ(ship->BuffContainer->BuffList.size(), 3u);
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    int calls = 0;
    ship->BuffContainer->Trigger("E", [&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    Seconds(2);
    EXPECT_EQ(calls, 1);
    // The buff was given with 2 stacks, and its effect is played twice.
    EXPECT_EQ(Played(), (std::vector<std::string>{"fx_busy", "fx_busy"}));
    // A run notes itself in this list while it is under way. Nothing may be left there afterwards,
    // whether the buff waited or ended at once.
    for (const auto& buff : ship->BuffContainer->BuffList) EXPECT_TRUE(buff->TriggersList.empty());
}

TEST(EventEntries, TheEntriesForAnEventAreTheOnesWhoseNameIsExactlyIt) {
    // Names with and without the world form, with a parameter, sharing a prefix, empty or missing;
    // past the 64th entry they are compared again.
    const std::vector<std::string> names{"E", "E|World", "E|p", "E|p|World", "E2", "", "e", "E|"};
    std::vector<std::shared_ptr<EventTriggerEffects>> entries;
    // A round adds eight named entries, a null one and one without a name set, which makes 10. Ten
    // rounds give 100 entries, so 36 of them lie past the 64th.
    for (int copy = 0; copy < 10; ++copy) {
        for (const auto& name : names)
            entries.push_back(EventTriggerEffects::__Create(JsonStruct::Parse("[\"" + name + "\", []]")));
        entries.push_back(nullptr);
        entries.push_back(std::make_shared<EventTriggerEffects>());
    }
    ASSERT_GT(entries.size(), 64u);
    // "F" and "E|pp" are the name of no entry, so they must match nothing, although "E|pp" begins
    // like "E|p".
    for (const std::string raised : {"E", "E|World", "E|p", "E|p|World", "E2", "", "F", "E|pp"}) {
        const EventMatches matches(entries, raised);
        int expected = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The plain comparison, entry by entry, is the reference that EventMatches has to
            // agree with, position by position and in total. A null entry counts as no match.
            const bool isFor = entries[i] && MyString::TextIs(entries[i]->EventName, raised);
            expected += isFor;
            EXPECT_EQ(matches.At(i), isFor) << '"' << raised << "\" at " << i;
        }
        EXPECT_EQ(matches.Count(), expected) << '"' << raised << '"';
    }
}

}  // namespace

/*
 * Checks that platform::ResetWorld returns state kept in managers, static class members, function
 * lists and owners made on demand to its starting values. The parameterised test runs a row's
 * callbacks in a fixed sequence: fresh, changed, reset, fresh again. A separate test covers the
 * order in which owners made through WorldState::Of are destroyed, and that one may still read
 * another while it goes.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "campaign/TechEffect.h"
#include "cards/Card.h"
#include "input/CancelKeyManager.h"
#include "core/SingletonMono.h"
#include "core/TimeUtil.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldState.h"
#include "save/SaveData.h"
#include "support/WorldFixture.h"

namespace {

class Registered : public SingletonMono<Registered> {};

struct Tally {
    int count = 0;
};

// One representative of each kind of owner: what a test leaves in it, and how a fresh world reads.
struct OwnerCase {
    const char* owner;
    std::function<void()> leaveState;
    // Must turn false once leaveState has run, or the reset would have nothing to prove.
    std::function<bool()> isFresh;
};

class WorldReset : public testing_support::WorldFixture, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(WorldReset, LeavesNothingOfTheLastWorldBehind) {
    const OwnerCase& c = GetParam();
    // Stops here if an earlier test left something behind, so that is not mistaken for a reset
    // that failed.
    ASSERT_TRUE(c.isFresh()) << c.owner << " is not fresh at the start of a world";
    c.leaveState();
    ASSERT_FALSE(c.isFresh());
    platform::ResetWorld();
    EXPECT_TRUE(c.isFresh()) << c.owner << " kept state across the world reset";
}

INSTANTIATE_TEST_SUITE_P(
    Owners, WorldReset,
    ::testing::Values(
        OwnerCase{"a manager",
                  [] { CancelKeyManager::Instance().AddCancelAction(CancelAction(nullptr, "Close", [] {})); },
                  [] { return CancelKeyManager::Instance().CancelStack.empty(); }},
        OwnerCase{"a scene singleton's registration",
                  [] {
                      auto* object = platform::GameObject::Create("Kept");
                      object->AddComponent<Registered>();
                      // Survives the scene, so only the reset can forget it.
                      object->SetDontDestroyOnLoad(true);
                  },
                  [] { return Registered::Instance() == nullptr; }},
        OwnerCase{"a class's counter", [] { UIPanelESC::AddBlock(); },
                  [] { return UIPanelESC::Blocks == 0; }},
        OwnerCase{"a class's time scale", [] { TimeUtil::CardTimeScale = 2; },
                  [] { return TimeUtil::CardTimeScale == 1.0f; }},
        OwnerCase{"a class's flag", [] { Card::IsDoNotShowUnitPanelNext = true; },
                  [] { return !Card::IsDoNotShowUnitPanelNext; }},
        OwnerCase{"the run record", [] { SaveData::Data = std::make_unique<SaveDataStruct>(); },
                  [] { return SaveData::Data == nullptr; }},
        OwnerCase{"a list kept by a function", [] { TechEffect::Trigger("tech_1", false); },
                  [] { return TechEffect::TriggeredIDs().empty(); }},
        OwnerCase{"an owner made on first use", [] { ++platform::WorldState::Of<Tally>().count; },
                  [] { return platform::WorldState::Of<Tally>().count == 0; }}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) {
        std::string name;
        // The owner texts hold spaces and apostrophes, which gtest does not allow in test names:
        // "a class's flag" becomes "aclasssflag".
        for (char ch : std::string(info.param.owner))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

// A manager's destructor may still reach the owners made after it; they are dropped in turn.
int g_seenByDestructor = -1;
struct Later {
    // A new Later reads 7, so a 9 can only come from the instance that the test changed.
    int value = 7;
};
struct Earlier {
    ~Earlier() { g_seenByDestructor = platform::WorldState::Of<Later>().value; }
};

TEST(WorldStateOrder, OwnersAreDroppedInTheOrderTheyWereMade) {
    // Starts from an empty world, so that Earlier really is made before Later.
    platform::ResetWorld();
    platform::WorldState::Of<Earlier>();
    platform::WorldState::Of<Later>().value = 9;
    // Earlier goes first, and its destructor finds Later still holding 9. Had Later gone first,
    // the 9 would have been lost with it.
    platform::ResetWorld();
    EXPECT_EQ(g_seenByDestructor, 9);
    EXPECT_EQ(platform::WorldState::Of<Later>().value, 7);
    platform::ResetWorld();
}

}  // namespace

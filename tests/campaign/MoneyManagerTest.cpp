// The run's money: every change goes through one writer that never goes below 0 and announces
// itself (add or reduce, then update), scaled lists truncate toward zero, a currency the run lacks
// is refused, the last save's money comes back, and the icon fly-outs end where they were sent.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CostPair.h"

#include "campaign/MoneyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "support/WorldFixture.h"
#include "ui/UINonRaycastTargetImage.h"

namespace {

using Strings = std::vector<std::string>;

// Gives each test a run that knows two currencies, gold and ore, and logs the money events as text
// in the order they arrive. Tests compare the whole log, so a missing, extra or misplaced event
// fails them.
class Money : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SaveData::Data = std::make_unique<SaveDataStruct>();
        // Assigning 0 is what makes a currency known to the run; an id without an entry is
        // refused.
        SaveData::Data->Money["gold"] = 0;
        SaveData::Data->Money["ore"] = 0;
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyAdd, this, [this](std::string id, int old, int now) {
            heard.push_back(fmt("add", id, old, now));
        });
        bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyReduce, this,
                        [this](std::string id, int old, int now) { heard.push_back(fmt("reduce", id, old, now)); });
        // The line holds both the announced amount and the amount read back during the event. The
        // two differ when another listener has changed the money in between.
        bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, [this](std::string id, int now) {
            heard.push_back("update " + id + " " + std::to_string(now) + " reads " +
                            std::to_string(MoneyManager::Instance().GetMoney(id)));
        });
        bus.AddListener(CommonValue::GameEvent_Saves_MoneyLoaded, this, [this] { heard.push_back("loaded"); });
    }
    void TearDown() override {
        SaveData::Data.reset();
        WorldFixture::TearDown();
    }
    static std::string fmt(const char* kind, const std::string& id, int old, int now) {
        return std::string(kind) + " " + id + " " + std::to_string(old) + "->" + std::to_string(now);
    }
    static MoneyManager& Wallet() { return MoneyManager::Instance(); }
    Strings heard;
};

// One change to gold: the amount held before, the call, the amount expected after, and the full
// event log. Ore starts at 0 in each case.
struct ChangeCase {
    const char* name;
    int held;
    std::function<void(MoneyManager&)> change;
    int expected;
    Strings events;
};

TEST_F(Money, EachChangeStoresNeverBelowZeroAndAnnouncesItself) {
    // The kind of event follows the amount asked for, before it is raised to 0: setting -5 on 0 is
    // a reduce 0->0, while setting 4 on 4 is an add 4->4. Scaling drops the fraction toward zero,
    // so 7 * 0.5 = 3.5 adds 3 and -7 * 0.5 = -3.5 takes 3 from 5. Adding nothing stays silent, and
    // a list announces each pair separately, in list order.
    const std::vector<ChangeCase> cases = {
        {"a cost above what is held", 3, [](MoneyManager& m) { m.Cost("gold", 5); }, 0,
         {"reduce gold 3->0", "update gold 0 reads 0"}},
        {"setting the amount held", 4, [](MoneyManager& m) { m.SetMoney("gold", m.GetMoney("gold")); }, 4,
         {"add gold 4->4", "update gold 4 reads 4"}},
        {"a pair at half", 0, [](MoneyManager& m) { m.AddMoney({Pair("gold", 7)}, 0.5f); }, 3,
         {"add gold 0->3", "update gold 3 reads 3"}},
        {"a negative pair at half", 5, [](MoneyManager& m) { m.AddMoney({Pair("gold", -7)}, 0.5f); }, 2,
         {"reduce gold 5->2", "update gold 2 reads 2"}},
        {"adding nothing", 6, [](MoneyManager& m) { m.AddMoney("gold", 0); }, 6, {}},
        {"a pair at factor 0", 6, [](MoneyManager& m) { m.AddMoney({Pair("gold", 7)}, 0); }, 6, {}},
        {"a negative amount on an empty currency", 0, [](MoneyManager& m) { m.SetMoney("gold", -5); }, 0,
         {"reduce gold 0->0", "update gold 0 reads 0"}},
        {"a list of costs, in order", 9,
         [](MoneyManager& m) { m.Cost(MoneyManager::MoneyList{Pair("gold", 2), Pair("ore", 1), Pair("gold", 3)}); },
         4, {"reduce gold 9->7", "update gold 7 reads 7", "reduce ore 0->0", "update ore 0 reads 0",
             "reduce gold 7->4", "update gold 4 reads 4"}},
        {"no list", 2, [](MoneyManager& m) { m.AddMoney(std::shared_ptr<MoneyManager::MoneyList>(), 1); }, 2, {}},
        {"clearing", 8, [](MoneyManager& m) { m.ClearMoney("gold"); }, 0,
         {"reduce gold 8->0", "update gold 0 reads 0"}},
    };
    for (const ChangeCase& c : cases) {
        // Written straight into the save data, so that preparing a case raises no event.
        SaveData::Data->Money["gold"] = c.held;
        SaveData::Data->Money["ore"] = 0;
        heard.clear();
        c.change(Wallet());
        EXPECT_EQ(Wallet().GetMoney("gold"), c.expected) << c.name;
        EXPECT_EQ(heard, c.events) << c.name;
    }
    // Neither the null list nor the amounts below zero count as errors.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Money, AListenerThatSpendsAgainIsHeardInsideTheOuterChange) {
    SaveData::Data->Money["gold"] = 10;
    bool spent = false;
    // The address of the local flag serves as the listener's owner, which keeps it apart from the
    // fixture's own listeners.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_MoneyAdd, &spent,
                                                [&](std::string, int, int) {
                                                    // Limits the spending to the first add heard.
                                                    if (spent) return;
                                                    spent = true;
                                                    Wallet().Cost("gold", 4);
                                                });
    Wallet().AddMoney("gold", 2);
    EXPECT_EQ(Wallet().GetMoney("gold"), 8);
    // The add stores 12 and announces it, and the fixture logs that first because it registered
    // first. The second listener then spends 4, so the whole reduce and update to 8 run inside the
    // outer call. The outer update comes last and still carries its own 12, although 8 is stored
    // by then. A listener that needs the current amount must read it back.
    EXPECT_EQ(heard, (Strings{"add gold 10->12", "reduce gold 12->8", "update gold 8 reads 8",
                              "update gold 12 reads 8"}));
}

TEST_F(Money, EnoughTestsEachPairAloneAgainstWhatIsHeld) {
    SaveData::Data->Money["gold"] = 5;
    // The cast selects the list overload; a null list, like an empty one, asks for nothing and is
    // affordable.
    EXPECT_TRUE(Wallet().IsMoneyEnough(static_cast<const MoneyManager::MoneyList*>(nullptr)));
    MoneyManager::MoneyList none;
    EXPECT_TRUE(Wallet().IsMoneyEnough(&none));
    // Together the pairs ask for 8 with 5 held, but each 4 is compared with 5 by itself.
    MoneyManager::MoneyList twice{Pair("gold", 4), Pair("gold", 4)};
    EXPECT_TRUE(Wallet().IsMoneyEnough(&twice)) << "a currency listed twice is not summed";
    // Gold passes at exactly 5; one missing ore is enough to refuse the list.
    MoneyManager::MoneyList short_{Pair("gold", 5), Pair("ore", 1)};
    EXPECT_FALSE(Wallet().IsMoneyEnough(&short_));
    EXPECT_TRUE(Wallet().IsMoneyEnough("gold", 5));
    EXPECT_FALSE(Wallet().IsMoneyEnough("gold", 6));
}

TEST_F(Money, ACurrencyTheRunLacksIsRefusedWithAnErrorLine) {
    Wallet().SetMoney("silver", 5);
    Wallet().AddMoney("silver", 5);
    EXPECT_EQ(SaveData::Data->Money.Find("silver"), nullptr) << "nothing is stored under an unknown id";
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Wallet().GetMoney("silver"), 0);
    // One line from SetMoney, two from AddMoney and one from the GetMoney just above make four.
    // Another wallet call on silver placed before this check would change the count.
    EXPECT_EQ(Errors(), 4) << "the add reads and then writes: two lines";
}

TEST_F(Money, ResettingBringsBackTheSavedMoneyOnlyWhenThereIsASave) {
    SaveData::Data->Money["gold"] = 4;
    Wallet().ResetMoneyToLastSave();
    EXPECT_EQ(Wallet().GetMoney("gold"), 4) << "no save file: nothing changes";
    EXPECT_TRUE(heard.empty());

    // The file now holds gold 4. The add below raises the live amount to 10, so reading 4
    // afterwards shows that the reset took the saved value.
    ASSERT_TRUE(SaveData::Save());
    Wallet().AddMoney("gold", 6);
    // Drops the add and update lines of the call above, leaving just what the reset announces.
    heard.clear();
    Wallet().ResetMoneyToLastSave();
    EXPECT_EQ(Wallet().GetMoney("gold"), 4);
    EXPECT_EQ(heard, Strings{"loaded"}) << "widgets refresh on the loaded event alone";
}

// Runs the icon animations on a fixed clock of 0.1 s a frame, so frame counts in the tests
// translate directly into animation time.
class MoneyIcons : public Money {
protected:
    void SetUp() override {
        Money::SetUp();
        SetDelta(0.1f);
        auto& pools = platform::PoolManager::Get();
        // Guards against registering the template twice when the pool manager already has it.
        if (!pools.HasTemplate("NonRaycastTargetImage"))
            pools.RegisterTemplate("NonRaycastTargetImage",
                                   platform::PoolFiller(UINonRaycastTargetImage::BuildTemplate));
        layer = platform::GameObject::Create("UIVFXLayer")->transform();
        platform::RectTransform::GetOrAdd(layer->gameObject());
    }
    // The icons spawned under the layer and still out of the pool.
    std::vector<platform::Transform*> Icons() const {
        std::vector<platform::Transform*> icons;
        for (int i = 0; i < layer->childCount(); ++i) {
            platform::Transform* child = layer->GetChild(i);
            // Being a child of the layer is not enough: an icon counts while the pool holds it as
            // spawned and it is active.
            if (platform::PoolManager::Get().IsSpawned(child->gameObject()) && child->gameObject()->activeSelf())
                icons.push_back(child);
        }
        return icons;
    }
    platform::Transform* layer = nullptr;
};

TEST_F(MoneyIcons, GainedIconsScatterWaitAndFlyToTheCounterThenGoBack) {
    Wallet().ShowMoneyIconsAtUIPosAndMoveToUIPos("gold", 0, layer, {}, {}, 10, 0.2f, 0.2f, 0.2f);
    EXPECT_TRUE(Icons().empty()) << "no icon for 0";

    // Scatter, wait and flight take 0.2 s each, so the icons are due at the counter after 0.6 s,
    // which is six frames.
    Wallet().ShowMoneyIconsAtUIPosAndMoveToUIPos("gold", 4, layer, {100, 50, 0}, {300, -20, 0}, 10, 0.2f, 0.2f, 0.2f);
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 4u);
    for (platform::Transform* icon : icons) {
        auto* rect = platform::RectTransform::GetOrAdd(icon->gameObject());
        EXPECT_EQ(rect->sizeDelta(), platform::Vector2(24, 18));
        // No frame has run yet, so the icons still sit at the start point.
        EXPECT_NEAR(icon->position().x, 100, 1e-3f);
    }
    Frames(4);  // scattered and waiting
    for (platform::Transform* icon : icons) {
        platform::Vector3 p = icon->position();
        EXPECT_LE(platform::Vector2(p.x - 100, p.y - 50).Magnitude(), 10.01f) << "within the scatter radius";
    }
    Frames(2);
    for (platform::Transform* icon : icons) {
        EXPECT_NEAR(icon->position().x, 300, 1e-3f);
        EXPECT_NEAR(icon->position().y, -20, 1e-3f);
    }
    // Landing and returning are seen in separate frames: at 0.6 s the icons can still be read at
    // the target, and one frame later they are gone.
    Frame();
    EXPECT_TRUE(Icons().empty()) << "every icon went back to its pool";
}

TEST_F(MoneyIcons, StolenIconsLeaveOneAfterAnotherHopAndLandAtTheThief) {
    // Each icon spends 0.5 s on the way to the centre, 0.5 s hopping there and 0.5 s flying to the
    // thief. The icons leave 0.5 s apart, at 0, 0.5 and 1.0 s, so the last one lands at 2.5 s.
    Wallet().ShowStealMoney("gold", 3, layer, {0, 0, 0}, {200, 0}, {400, 0, 0}, 0, 0.5f, 0.5f, 0.5f, 0, 0.5f);
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    auto x = [](platform::Transform* t) { return t->position().x; };
    Frames(3);  // 0.3 s: only the first has left
    EXPECT_GT(x(icons[0]), 0);
    // An exact comparison works here because an icon that has not left keeps its starting x of 0.
    EXPECT_EQ(x(icons[1]), 0);
    EXPECT_EQ(x(icons[2]), 0);
    Frames(5);  // 0.8 s: the first hops at the centre, the second is on its way
    EXPECT_NEAR(x(icons[0]), 200, 1e-3f);
    EXPECT_GT(icons[0]->position().y, 0) << "the hop rises above the centre";
    EXPECT_GT(x(icons[1]), 0);
    EXPECT_EQ(x(icons[2]), 0);
    Frames(7);  // 1.5 s: the first has landed at the thief
    EXPECT_NEAR(x(icons[0]), 400, 1e-3f);
    EXPECT_NEAR(icons[0]->position().y, 0, 1e-3f);
    // This brings the clock to 27 frames or 2.7 s, past the last landing at 2.5 s.
    Frames(12);
    EXPECT_TRUE(Icons().empty());
}

}  // namespace

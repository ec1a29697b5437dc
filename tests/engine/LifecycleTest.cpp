/*
 * Pins down the order in which the engine calls components and when objects and scenes come and
 * go. A recording component appends a line to one shared list for each call it receives, and the
 * tests step the world frame by frame and compare that list with the expected sequence. Entries
 * for Start and Update carry the frame number, so the list shows the frame as well as the order.
 * The fixture empties the list before each test, and some tests empty it again midway to look at
 * one phase alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Shared by every Recorder in a test and outliving each test, so a test starts clean only because
// the fixture clears it.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    // Can only be changed once AddComponent has returned. On an active object Awake and OnEnable
    // have run by then and are logged under the default "r".
    std::string tag = "r";

protected:
    void Awake() override { g_calls.push_back(tag + ":Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ":OnEnable"); }
    void Start() override { g_calls.push_back(tag + ":Start@" + std::to_string(Time::frameCount())); }
    void Update() override { g_calls.push_back(tag + ":Update@" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { g_calls.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ":OnDestroy"); }
};

class Lifecycle : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // The base set-up comes first and the clearing last, so nothing logged before the test
        // body remains in the list.
        WorldFixture::SetUp();
        g_calls.clear();
    }
};
}  // namespace

TEST_F(Lifecycle, CreationEnableAndStartBeforeTheFirstFrameCall) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame. Start waits for the next
    // frame, where it comes ahead of that frame's first Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start@1", "r:Update@1", "r:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Weak turns false once its object is gone. The raw pointer can't tell, so after the frame
    // that carries out the destruction only the weak one is asked.
    Weak<GameObject> weak(go);
    Frame();
    g_calls.clear();
    // Destroy only marks the object. IsDestroyed stays false until the next Frame, yet that frame
    // gives the object no Update or LateUpdate, only OnDisable and OnDestroy.
    Destroy(go);
    EXPECT_TRUE(weak);  // still there until the frame ends
    EXPECT_FALSE(go->IsDestroyed());
    Frame();
    EXPECT_FALSE(weak);
    // A destroyed object takes no more frame calls; its disable and destroy come last.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    // Adding a component to an inactive object calls nothing, not even Awake, and the frame that
    // follows passes it by.
    go->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    // Activation makes up for the deferred calls at once, inside SetActive. Start follows in the
    // next frame, which is the second of this test, so entry 2, after Awake and OnEnable, reads
    // "r:Start@2".
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    Frame();
    EXPECT_EQ(g_calls.back(), "r:LateUpdate");
    EXPECT_EQ(g_calls[2], "r:Start@2");
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildrenAndReactivationEnablesThem) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>()->tag = "c";
    // Drops the Awake and OnEnable logged under the old tag, so that only the effects of the
    // parent's switch remain.
    g_calls.clear();
    parent->SetActive(false);
    // activeSelf is the child's own flag and is untouched by the parent. activeInHierarchy also
    // takes in the ancestors, and it is the one that drives OnDisable and OnEnable.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:OnDisable"}));
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(g_calls.back(), "c:OnEnable");
}

TEST_F(Lifecycle, DestroyingAParentDestroysChildrenAndComponentsAnswerDestroyed) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    auto* rec = child->AddComponent<Recorder>();
    Weak<Recorder> weakRec(rec);
    // Only the parent is destroyed by name. The child, its component and the lookup by name must
    // all follow from that.
    Destroy(parent);
    Frame();
    EXPECT_FALSE(weakRec);
    EXPECT_EQ(GameObject::Find("c"), nullptr);
}

TEST_F(Lifecycle, ComponentQueries) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    auto* r = leaf->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    // The search upwards begins with the object itself, so the leaf's own transform is found
    // before its parent's.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
    // Switching off the middle node makes the leaf inactive in the hierarchy, though its own flag
    // is still set. The default search then skips it, and only passing true finds it.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    // The component is already there, so it is returned and no second one is added.
    EXPECT_EQ(leaf->GetOrAddComponent<Recorder>(), r);
    // The path is relative to the transform asked and still resolves while mid is inactive. A part
    // that doesn't match gives null, not the deepest match.
    EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
    EXPECT_EQ(root->transform()->Find("mid/none"), nullptr);
}

TEST_F(Lifecycle, ObjectsKeptAcrossSceneLoadsSurvive) {
    auto& sm = SceneManager::Get();
    sm.Register("One", [] { GameObject::Create("fromOne"); });
    sm.Register("Two", [] { GameObject::Create("fromTwo"); });
    sm.LoadScene("One");
    auto* kept = GameObject::Create("kept");
    // Without this mark the object would go with scene One, as fromOne does, when Two replaces it.
    kept->SetDontDestroyOnLoad(true);
    Frame();
    sm.LoadScene("Two");
    Frame();
    EXPECT_EQ(GameObject::Find("fromOne"), nullptr);
    EXPECT_NE(GameObject::Find("fromTwo"), nullptr);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(sm.GetActiveScene()->name(), "Two");
}

TEST_F(Lifecycle, AsyncSceneLoadReportsProgressThenDone) {
    auto& sm = SceneManager::Get();
    sm.Register("Async", [] { GameObject::Create("loaded"); });
    auto op = sm.LoadSceneAsync("Async");
    EXPECT_FALSE(op->isDone);
    // Set before any frame runs, so the load can't complete first. It then holds at 0.9 for as
    // long as activation is refused, here ten frames, and one frame after permission is given it
    // is done.
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::Find("loaded"), nullptr);
}

// A scene whose building throws (a table it reads cannot be read) is reported as an exception like
// any frame call, the frame goes on, and the load completes so that nothing waits on it for ever.
TEST_F(Lifecycle, AnExceptionWhileBuildingAnAsyncSceneIsReportedAndTheLoadCompletes) {
    auto& sm = SceneManager::Get();
    // The builder makes an object first and then throws, so the failure comes in the middle of
    // building.
    sm.Register("Broken", [] {
        GameObject::Create("before");
        throw std::runtime_error("Config/ConfigPlayer.zqf: the table file cannot be read");
    });
    GameObject* kept = GameObject::Create("a");
    kept->AddComponent<Recorder>();
    // The recorder must survive the load, because its calls in the frame after the failure are the
    // proof that frames go on.
    kept->SetDontDestroyOnLoad(true);
    std::vector<std::string> exceptions;
    Log::AddHandler([&](const std::string& text, const std::string&, LogType t) {
        if (t == LogType::Exception) exceptions.push_back(text);
    });
    auto op = sm.LoadSceneAsync("Broken");
    // The limit of 60 turns a load that never completes into a failed assertion instead of an
    // endless loop.
    ASSERT_TRUE(Engine::Get().RunUntil([&] { return op->isDone; }, 60));
    EXPECT_EQ(exceptions, std::vector<std::string>{"Config/ConfigPlayer.zqf: the table file cannot be read"});
    // The scene becomes the active one even though its builder threw.
    EXPECT_EQ(sm.GetActiveScene()->name(), "Broken");
    g_calls.clear();
    Frame();
    EXPECT_FALSE(g_calls.empty()) << "frames go on after the report";
}

TEST_F(Lifecycle, AnExceptionInUpdateIsLoggedAsExceptionAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // The throwing object is created before the recorder. One exception must be logged for the
    // frame, and the recorder must still get its calls through to LateUpdate.
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    std::vector<LogType> types;
    Log::AddHandler([&](const std::string&, const std::string&, LogType t) { types.push_back(t); });
    Frame();
    EXPECT_EQ(types, std::vector<LogType>{LogType::Exception});
    EXPECT_EQ(g_calls.back(), "r:LateUpdate");
}

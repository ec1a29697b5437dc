/*
 * Loads tree files from a fixture directory and checks both outcomes: a tree that runs with the
 * parameters its file gave, or a refusal with one exact error line. The fixture registers a small
 * task that notes its parameters when it runs, and a log handler that gathers error lines. Both
 * refer back to the fixture object, so they are taken down after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/bt/TreeLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/WorldFixture.h"

using namespace platform::bt;

namespace {
// Succeeds with its parameters noted.
class Counter : public Action {
public:
    SharedParam<int> Count;
    // Starts with a literal, so a task whose label is left alone notes "none" followed by its
    // count, as in "none5".
    SharedParam<std::string> Label{"none"};
    std::vector<std::string>* Seen = nullptr;
    // Ties the names used in a tree file to these fields. The field's type decides what the file
    // may hold: a string for Count is refused in the "wrong_kind" case.
    void DeclareParameters(ParameterSet& p) override {
        p.Add("Count", Count);
        p.Add("Label", Label);
    }
    // Reads both parameters at update time through the owning tree, so a bound label takes the
    // variable's value at that moment. Label and count are joined without a separator: "bound" and
    // 2 give "bound2".
    TaskStatus OnUpdate() override {
        if (Seen) Seen->push_back(Label.Get(Owner()) + std::to_string(Count.Get(Owner())));
        return TaskStatus::Success;
    }
};


class Loading : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        TaskRegistry::Get().Reset();
        // The factory captures this fixture and hands each new task a pointer to its list, so it
        // must not stay registered once the test is over.
        TaskRegistry::Get().Register("Counter", [this] {
            auto c = std::make_unique<Counter>();
            c->Seen = &seen;
            return c;
        });
        hook = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The handler writes into this fixture's list, so it has to go before the fixture does.
        platform::Log::RemoveHandler(hook);
        TaskRegistry::Get().Reset();
        WorldFixture::TearDown();
    }
    TreeLoader loader{std::string(TEST_FIXTURE_DIR) + "/trees"};
    std::vector<std::string> seen, errors;
    int hook = 0;
};
}  // namespace

TEST_F(Loading, BuildsSubtreesInPlaceAndFillsLiteralAndBoundParameters) {
    auto result = loader.Load("good");
    ASSERT_TRUE(result.Asset) << result.Error;
    EXPECT_TRUE(errors.empty());
    auto* tree = platform::GameObject::Create("t")->AddComponent<BehaviorTree>();
    tree->SetRoot(TreeLoader::Build(result.Asset->Root));
    // The variable is set after the tasks were built but before the tree runs, which is early
    // enough because the binding is resolved during the update.
    tree->SetVariable("Name", std::make_shared<SharedString>("bound"));
    tree->EnableBehavior();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"bound2", "none5"}));
}

struct BadTree {
    const char* name;
    const char* line;
};
class BadTrees : public Loading, public ::testing::WithParamInterface<BadTree> {};

TEST_P(BadTrees, FailWithOneErrorLineNamingFileAndPath) {
    auto result = loader.Load(GetParam().name);
    EXPECT_FALSE(result.Asset);
    EXPECT_EQ(result.Error, GetParam().line);
    // The same text must reach the caller and the log, and the log just once, so a failure inside
    // a subtree may not be reported again by the file that refers to it.
    EXPECT_EQ(errors, (std::vector<std::string>{GetParam().line}));
}
// The file named is the one holding the fault, not the one asked for: loading "cycle_a" blames
// "cycle_b.json", whose reference closes the loop. In "deep" the path takes 32 child steps below
// the root; counting the root as level 1, that node is level 33, the first past the limit. The
// last case names a path that leads back into the same directory, yet it is refused for its form.
// Tests are named by index because such names hold characters a test name cannot.
INSTANTIATE_TEST_SUITE_P(
    Bt, BadTrees,
    ::testing::Values(
        BadTree{"cycle_a", "Behaviour tree \"cycle_b.json\" at $.root.children[1].subtree: the subtree refers "
                           "back to itself: cycle_a -> cycle_b -> cycle_a"},
        BadTree{"deep", "Behaviour tree \"deep.json\" at "
                        "$.root.children[0].children[0].children[0].children[0].children[0].children[0].children[0]."
                        "children[0].children[0].children[0].children[0].children[0].children[0].children[0]."
                        "children[0].children[0].children[0].children[0].children[0].children[0].children[0]."
                        "children[0].children[0].children[0].children[0].children[0].children[0].children[0]."
                        "children[0].children[0].children[0].children[0]: the tree nests deeper than 32 levels"},
        BadTree{"unknown", "Behaviour tree \"unknown.json\" at $.root.children[1].type: unknown task type "
                           "\"NoSuchTask\""},
        BadTree{"wrong_kind", "Behaviour tree \"wrong_kind.json\" at $.root.params.Count: parameter \"Count\" of "
                              "\"Counter\" takes int, not string"},
        BadTree{"absent", "Behaviour tree \"absent.json\" at $: the file is missing"},
        BadTree{"missing_sub", "Behaviour tree \"missing_sub.json\" at $.root.children[0].subtree: the subtree "
                               "file \"nowhere.json\" is missing"},
        BadTree{"bad_sub_name", "Behaviour tree \"bad_sub_name.json\" at $.root.children[0].subtree: \"../good\" "
                                "is not a plain file name"},
        // Members the loader does not know, and parents with nothing to run, are refused rather than
        // dropped: either would leave a tree that does something else than its file says.
        BadTree{"mistyped", "Behaviour tree \"mistyped.json\" at $.root.chidren: unknown member \"chidren\""},
        BadTree{"childless", "Behaviour tree \"childless.json\" at $.root.children[1]: \"Sequence\" needs at least "
                             "one child"},
        BadTree{"sub_extra", "Behaviour tree \"sub_extra.json\" at $.root.children[0].type: a subtree reference "
                             "holds nothing but \"subtree\""},
        BadTree{"../trees/good", "Behaviour tree \"../trees/good\" at $: \"../trees/good\" is not a plain file "
                                 "name"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

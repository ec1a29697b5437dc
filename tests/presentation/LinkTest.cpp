// Gameplay links: their beam following the ends, the effect groups run one triple at a time in the
// order master, owner, source, target, destruction and removal, the other end, and rows outside
// the links' data. The effects eff_m1, eff_m2, eff_o, eff_s and eff_t of the fixture take 0.2 s each.
#include <gtest/gtest.h>

#include <algorithm>

#include "BeamsFixture.h"
#include "battlefield/HexCell.h"
#include "core/GameHooks.h"
#include "effects/EffectManager.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "units/Unit.h"

namespace presentation_test {
namespace {

using platform::Vector3;

// The despawn hook is a plain function without a context argument, so it reaches the running
// test's counter and link through these two globals. A null counter switches the counting off
// between tests.
int* g_linkDespawns = nullptr;
platform::GameObject* g_watchedLink = nullptr;
void CountLinkDespawn(platform::Transform* tran) {
    // Only the watched link counts; effects and other pooled objects that go back meanwhile are
    // ignored.
    if (g_linkDespawns && tran && tran->gameObject() == g_watchedLink) ++*g_linkDespawns;
}

class Links : public BeamsFixture {
protected:
    void SetUp() override {
        BeamsFixture::SetUp();
        // The static registers the hook once for all tests of this fixture. Registering it in each
        // SetUp could count a single return several times.
        static const bool hooked = [] {
            GameHooks::AddDespawnHook(&CountLinkDespawn);
            return true;
        }();
        (void)hooked;
        // Points into this fixture object, which is gone after the test, so TearDown has to clear
        // it.
        g_linkDespawns = &despawns;
        // The human player owns a and c and the opponent owns b, so the tests can link units of
        // different owners and still have a spare unit.
        a = Create("unit_ship", Cell(0, 0), &human);
        b = Create("unit_ship", Cell(1, 0), &opponent);
        c = Create("unit_ship", Cell(0, 1), &human);
    }
    void TearDown() override {
        // Cleared before the base teardown, so that links returned during the cleanup are no
        // longer counted.
        g_linkDespawns = nullptr;
        g_watchedLink = nullptr;
        BeamsFixture::TearDown();
    }

    LinkRayRenderer* Make(const std::string& id, Unit* owner, Unit* source, LinkRayRenderer::Target target) {
        LinkRayRenderer* link = UnitManager::Instance().CreateLink(id, owner, &human, source, target, [this] { ++made; });
        // The link made last is the one watched, so a test that counts returns must make its link
        // of interest last.
        if (link) g_watchedLink = link->gameObject();
        return link;
    }
    // Steps frames until the condition holds; the effect starts seen meanwhile are noted with their times.
    void RunNoting(float seconds, const std::function<bool()>& until = nullptr) {
        MarkTimeOnce();
        // Half a frame is added so that the cast rounds to the nearest number of frames instead of
        // cutting one off.
        for (int i = 0; i < static_cast<int>(seconds / Delta + 0.5f); ++i) {
            // Noted before the condition is asked and before the frame is stepped. This catches
            // effects that started inside the call that made the link, and those seen at the
            // moment the condition turns true.
            NoteStarts();
            if (until && until()) return;
            Frame();
        }
        NoteStarts();
    }
    void NoteStarts() {
        for (const auto& e : EffectManager::Instance().Effects) {
            // Effects are told apart by their pointer, not by their id, so the same id starting
            // twice is noted twice. Holding the shared pointers keeps an ended effect's address
            // from being reused by a later one, which would then be taken as seen.
            if (std::find(seen.begin(), seen.end(), e) != seen.end()) continue;
            seen.push_back(e);
            starts.push_back(e->EffectID);
            startTimes.push_back(Elapsed());
        }
    }
    void MarkTimeOnce() {
        // Keeps one time origin for the whole test, so start times noted by separate runs can be
        // compared.
        if (!marked) MarkTime();
        marked = true;
    }

    Unit *a = nullptr, *b = nullptr, *c = nullptr;
    // Counts the creators' callbacks, not the links made.
    int made = 0;
    int despawns = 0;
    bool marked = false;
    std::vector<std::shared_ptr<EffectExecuteStruct>> seen;
    std::vector<std::string> starts;
    std::vector<float> startTimes;
};

// Owner, source and target are three different units here, so each group has its own subject. The
// master group holds two triples to show that the order also holds inside a group.
TEST_F(Links, EstablishingRunsTheGroupsInOrderOneTripleAtATime) {
    auto row = LinkRow("link_groups");
    row->MasterEstablishedSFE = Triples({"eff_m1", "eff_m2"});
    row->OwnerEstablishedSFE = Triples({"eff_o"});
    row->SourceEstablishedSFE = Triples({"eff_s"});
    row->TargetEstablishedSFE = Triples({"eff_t"});
    MarkTimeOnce();
    LinkRayRenderer* link = Make("link_groups", c, a, b);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->IsOK);
    RunNoting(3, [this] { return made > 0; });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(starts, (std::vector<std::string>{"eff_m1", "eff_m2", "eff_o", "eff_s", "eff_t"}));
    // Each effect takes 0.2 s, so five in a row bring the callback no sooner than 1 s after the
    // first start. The small allowance covers float rounding.
    for (size_t i = 1; i < startTimes.size(); ++i)
        EXPECT_GE(startTimes[i] - startTimes[i - 1], 0.2f - 1e-3f) << starts[i] << " started before " << starts[i - 1] << " ended";
    ASSERT_FALSE(startTimes.empty());
    EXPECT_GE(Elapsed() - startTimes.back(), 0.2f - 1e-3f) << "the creator hears back after the last group";
}

// The target dies 0.1 s into the master effect of 0.2 s, when the link was already made with a
// living target. Its group is left out because the check comes when the group's turn does; the
// source's group and the creator's callback still come.
TEST_F(Links, GroupsAreDecidedWhenTheyBegin) {
    auto row = LinkRow("link_target_dies");
    row->MasterEstablishedSFE = Triples({"eff_m1"});
    row->SourceEstablishedSFE = Triples({"eff_s"});
    row->TargetEstablishedSFE = Triples({"eff_t"});
    Make("link_target_dies", a, a, b);
    RunNoting(0.1f);
    // The target dies while the master group runs.
    b->Owner = nullptr;
    ASSERT_TRUE(b->IsDead());
    RunNoting(3, [this] { return made > 0; });
    b->Owner = &opponent;
    EXPECT_EQ(made, 1);
    EXPECT_EQ(starts, (std::vector<std::string>{"eff_m1", "eff_s"}));
}

// The first call starts the groups, about 0.4 s of effects, and is answered after the removal. A
// second call during that time neither restarts them nor waits for them.
TEST_F(Links, SecondDestroyCallsBackAtOnceAndTheFirstGoesOn) {
    auto row = LinkRow("link_destroy");
    row->MasterWillDestroySFE = Triples({"eff_m1"});
    row->TargetWillDestroySFE = Triples({"eff_t"});
    LinkRayRenderer* link = Make("link_destroy", a, a, b);
    int first = 0, second = 0;
    link->Destroy([&] { ++first; });
    EXPECT_TRUE(link->IsDestroyNow);
    link->Destroy([&] { ++second; });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    RunNoting(2, [&] { return first > 0; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(starts, (std::vector<std::string>{"eff_m1", "eff_t"}));
    EXPECT_EQ(despawns, 1);
    EXPECT_TRUE(UnitManager::Instance().AllLinks.empty());
    // Destroying a link that is gone calls back at once.
    int late = 0;
    // The pointer can still be used after the removal, because the pool keeps the object instead
    // of deleting it.
    link->Destroy([&] { ++late; });
    EXPECT_EQ(late, 1);
}

// Both links start at the same unit. The one already being destroyed stays listed until its source
// effect of 0.2 s is over, so it still ends by its own path; the plain one is removed inside the
// call.
TEST_F(Links, RemovingAUnitSkipsItsLinksBeingDestroyed) {
    auto row = LinkRow("link_slow_end");
    row->SourceWillDestroySFE = Triples({"eff_s"});
    LinkRow("link_plain");
    LinkRayRenderer* ending = Make("link_slow_end", a, a, b);
    LinkRayRenderer* plain = Make("link_plain", a, a, Cell(-1, 0));
    int done = 0;
    ending->Destroy([&] { ++done; });
    UnitManager::Instance().RemoveAllLinksLinkedWithUnit(a);
    ASSERT_EQ(UnitManager::Instance().AllLinks.size(), 1u);
    EXPECT_EQ(UnitManager::Instance().AllLinks[0], ending);
    EXPECT_FALSE(plain->IsOK);
    RunFor(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(UnitManager::Instance().AllLinks.empty());
}

// The link is cleared 0.1 s into the first of two effects, and its object is then given to a new
// link. When the old destruction finishes, it must notice that the object is no longer its own;
// otherwise it would remove the new link.
TEST_F(Links, ClearingDuringTheWillDestroyGroupsReturnsTheLinkOnce) {
    auto row = LinkRow("link_cleared");
    row->MasterWillDestroySFE = Triples({"eff_m1", "eff_m2"});
    LinkRayRenderer* link = Make("link_cleared", a, a, b);
    int done = 0;
    link->Destroy([&] { ++done; });
    RunFor(0.1f);
    UnitManager::Instance().ClearAllLinks();
    EXPECT_EQ(despawns, 1);
    // The pool hands the object to a new link while the old groups still wait.
    LinkRow("link_next");
    // Uses c as owner and source, so the Source check below can tell the new link from the old
    // one, which started at a.
    LinkRayRenderer* next = Make("link_next", c, c, b);
    EXPECT_EQ(next, link);
    RunFor(1);
    EXPECT_EQ(done, 1) << "the pending destruction still calls back";
    EXPECT_EQ(despawns, 1) << "and neither kills nor returns the link again";
    EXPECT_TRUE(next->IsOK);
    EXPECT_EQ(next->Source, c);
    ASSERT_EQ(UnitManager::Instance().AllLinks.size(), 1u);
}

// The link is cleared 0.2 s into a fade of 0.5 s. The creator is called back within the clearing
// itself, and the run of 1 s afterwards passes the moment at which the fade would have ended, to
// show that no second callback or group follows.
TEST_F(Links, ClearingDuringTheFadeInStillCallsTheCreatorBackOnce) {
    auto row = LinkRow("link_fading");
    row->FadeInDuration = MyFloat::From(0.5f);
    row->MasterEstablishedSFE = Triples({"eff_m1"});
    Make("link_fading", a, a, b);
    RunFor(0.2f);
    EXPECT_EQ(made, 0);
    UnitManager::Instance().ClearAllLinks();
    EXPECT_EQ(made, 1);
    RunNoting(1);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(starts.empty()) << "a removed link runs no group";
    EXPECT_EQ(despawns, 1);
}

TEST_F(Links, BeamFollowsItsEndsEveryFrame) {
    LinkRow("link_follow");
    auto curved = LinkRow("link_curved");
    // Two control points and the two ends make a path of four points; a straight link has the ends
    // only.
    curved->ControlPoints = {Point(0.3f, {1, 0, 0}), Point(0.7f, {1, 0, 0})};
    for (const char* id : {"link_follow", "link_curved"}) {
        LinkRayRenderer* toUnit = Make(id, a, a, b);
        LinkRayRenderer* toCell = Make(id, a, a, Cell(-1, 0));
        // Both units move after the links were made, so one frame has to bring the new positions
        // into the beams. The end on a cell must stay where it is.
        a->transform()->SetPosition({0, 0, -3});
        b->transform()->SetPosition({5, 0, 1});
        Frame();
        EXPECT_EQ(toUnit->Ray->StartPoint()->position(), (Vector3{0, 0, -3})) << id;
        EXPECT_EQ(toUnit->Ray->EndPoint()->position(), (Vector3{5, 0, 1})) << id;
        EXPECT_EQ(toCell->Ray->StartPoint()->position(), (Vector3{0, 0, -3})) << id;
        EXPECT_EQ(toCell->Ray->EndPoint()->position(), Cell(-1, 0)->Position()) << id;
        EXPECT_EQ(toUnit->Path.size(), std::string(id) == "link_curved" ? 4u : 2u) << id;
        // Puts the units back, so the curved link starts from the same layout as the straight one.
        a->transform()->SetPosition(Cell(0, 0)->Position());
        b->transform()->SetPosition(Cell(1, 0)->Position());
    }
}

// In each frame the beam is laid out first and the point is moved after it. With the source moved
// by (1, 0, 0), the end is still drawn at (2, 0, 2) in the first frame and at (3, 0, 2) in the
// second.
TEST_F(Links, PointLinkMovingWithItsSourceKeepsItsOffsetOneFrameBehind) {
    auto row = LinkRow("link_point");
    row->IsPositionMoveAlongWithSourceUnit = MyBool::From(true);
    const Vector3 from = a->transform()->position(), point{2, 0, 2};
    LinkRayRenderer* link = Make("link_point", a, a, point);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->LinkType, ELinkType::U2P);
    const Vector3 step{1, 0, 0};
    a->transform()->SetPosition(from + step);
    Frame();
    EXPECT_EQ(link->Ray->StartPoint()->position(), from + step);
    EXPECT_EQ(link->Ray->EndPoint()->position(), point) << "laid out before the point follows";
    Frame();
    EXPECT_EQ(link->Ray->EndPoint()->position(), point + step);
}

// The given point is an offset in the source's own frame: it is turned by the unit's rotation and
// then added to its position. The result is also kept as the original target, so both values agree
// right after the link is made.
TEST_F(Links, PointInTheSourcesFrameIsTurnedWithIt) {
    auto row = LinkRow("link_local");
    row->IsSetCenterOfPositionToSourceUnit = MyBool::From(true);
    a->transform()->SetRotation(platform::Quaternion::Euler(0, 90, 0));
    LinkRayRenderer* link = Make("link_local", a, a, Vector3{0, 0, 2});
    Vector3 expected = a->transform()->position() + platform::Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 2};
    EXPECT_LT(Vector3::Distance(link->TargetPos(), expected), 1e-4f);
    EXPECT_EQ(link->OriginalTargetPosition, link->TargetPos());
}

// An end that doesn't belong to the link gives the empty alternative, and so does a null unit. A
// cell is compared only with a cell target, so asking a unit link about the cell under its target
// finds nothing.
TEST_F(Links, AnotherEndIsTheOtherSideOfTheLink) {
    LinkRow("link_ends");
    LinkRayRenderer* ab = Make("link_ends", a, a, b);
    LinkRayRenderer* toCell = Make("link_ends", a, a, Cell(-1, 0));
    struct Case {
        const char* Name;
        LinkRayRenderer* Link;
        LinkRayRenderer::End End;
        LinkRayRenderer::Target Expected;
    };
    // The null is cast to a unit pointer because an end can also be a cell, and a bare null would
    // not say which is meant.
    const Case cases[] = {{"source of a unit link", ab, a, b},
                          {"target unit", ab, b, a},
                          {"unrelated unit", ab, c, std::monostate{}},
                          {"no unit", ab, static_cast<Unit*>(nullptr), std::monostate{}},
                          {"target cell", toCell, Cell(-1, 0), a},
                          {"source of a cell link", toCell, a, Cell(-1, 0)},
                          {"another cell", toCell, Cell(1, 0), std::monostate{}},
                          {"a cell of a unit link", ab, Cell(1, 0), std::monostate{}}};
    for (const Case& k : cases) EXPECT_EQ(k.Link->GetAnother(k.End), k.Expected) << k.Name;
}

// Each row has one fault. A single control point leaves the beam undrawn, while a link needs none
// or can have two. A group that isn't made of triples is skipped, and the source's group after it
// still runs. In both cases the creator hears back once.
TEST_F(Links, RowsOutsideTheLinkDataSaySoOnceAndStillCallBack) {
    auto one = LinkRow("link_one_point");
    one->ControlPoints = {Point(0.5f, {1, 0, 0})};
    auto plain = LinkRow("link_plain_group");
    // A bare effect id in place of a triple, which makes this group unusable.
    plain->MasterEstablishedSFE = std::make_shared<EffectArray>();
    plain->MasterEstablishedSFE->Effects = {MyString::From("eff_m1")};
    plain->SourceEstablishedSFE = Triples({"eff_s"});
    struct Case {
        const char* ID;
        const char* Says;
        bool IsDrawn;
        std::vector<std::string> Runs;
    };
    const Case cases[] = {{"link_one_point", "one control point", false, {}},
                          {"link_plain_group", "MasterEstablishedSFE", true, {"eff_s"}}};
    for (const Case& k : cases) {
        // Both cases share the fixture's counters, so these start anew. The list of seen effects
        // is kept, so effects of the case before are not noted again.
        made = 0;
        starts.clear();
        LinkRayRenderer* link = nullptr;
        auto errors = ErrorsOf([&] { link = Make(k.ID, a, a, b); });
        ASSERT_EQ(errors.size(), 1u) << k.ID;
        // The message has to quote the row's id, so that the faulty row can be found from the log.
        EXPECT_NE(errors[0].find(std::string("\"") + k.ID + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(k.Says), std::string::npos) << errors[0];
        ASSERT_NE(link, nullptr);
        for (const auto& r : link->Ray->Rays) EXPECT_EQ(r.Renderer->enabled(), k.IsDrawn) << k.ID;
        RunNoting(2, [this] { return made > 0; });
        EXPECT_EQ(made, 1) << k.ID;
        EXPECT_EQ(starts, k.Runs) << k.ID;
        EXPECT_TRUE(ErrorsOf([&] { Frames(3); }).empty()) << "said once, not every frame";
        // Removes this case's link, so that the next case starts without it.
        UnitManager::Instance().ClearAllLinks();
    }
}

}  // namespace
}  // namespace presentation_test

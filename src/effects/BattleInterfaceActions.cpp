/*
 * Builds the effect-step actions that show things on the interface, decide the battle and move the
 * camera, anchored to the scene object and side that the caller's Anchor supplies.
 * BattleAndInterface joins the groups from ToPlayerActions with the billboard and camera actions
 * made here, while AsSide and Living wrap an action to change its side or to skip it. Control
 * passes by continuation: an action has to call its Done or hand it on, early exits included,
 * because that is how it reports its end.
 */
#include "effects/BattleInterfaceActions.h"

#include <string>
#include <utility>

#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/TranslatedString.h"
#include "data/cells/UIBillboardSet.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/StarMapTables.h"
#include "effects/Effect.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "presentation/CameraController.h"
#include "starmap/StarNodeManager.h"
#include "ui/EBillboardSide.h"
#include "ui/UIManager.h"

namespace BattleInterface {

namespace {
using Done = std::function<void()>;
using ObjectOf = std::function<platform::Transform*(const ActionContext&)>;

std::string TextOf(const TranslatedStringPtr& text) { return text ? text->ToString() : std::string(); }

std::string SpritePathOf(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

// Matches the name exactly, case included, and leaves side untouched when it is unknown, so the
// Auto preset by ShowBillboard survives a bad name.
bool SideNamed(const std::string& name, EBillboardSide& side) {
    static const std::pair<const char*, EBillboardSide> sides[] = {
        {"Auto", EBillboardSide::Auto},         {"Left", EBillboardSide::Left},
        {"Right", EBillboardSide::Right},       {"LeftDown", EBillboardSide::LeftDown},
        {"RightDown", EBillboardSide::RightDown}, {"LeftTop", EBillboardSide::LeftTop},
        {"RightTop", EBillboardSide::RightTop}};
    for (auto [text, value] : sides)
        if (name == text) {
            side = value;
            return true;
        }
    return false;
}

void Append(Actions& to, Actions group) {
    for (auto& action : group) to.push_back(std::move(action));
}

Action ShowBillboard(ObjectOf object) {
    return EffectActions::Reads(&ItemConfigEffect::ShowBillboard, [object](const ActionContext& c, Done done) {
        const auto& set = c.Row->ShowBillboard;
        // The object is looked up only when the row has a billboard; without an object the step
        // ends and shows nothing.
        platform::Transform* target = set ? object(c) : nullptr;
        if (!target) return done();
        EBillboardSide side = EBillboardSide::Auto;
        if (!set->Side.empty() && !SideNamed(set->Side, side))
            EffectActions::LogBadField(c, "ShowBillboard", fmt::format("names no billboard side \"{}\"", set->Side));
        UIManager::Instance().CreateBillboard(TextOf(set->Name), TextOf(set->Desc), SpritePathOf(set->Icon), target,
                                              side, 0);
        done();
    });
}

Action HideBillboard(ObjectOf object) {
    return EffectActions::Reads(&ItemConfigEffect::HideBillboard, [object](const ActionContext& c, Done done) {
        if (MyBool::IsTrue(c.Row->HideBillboard))
            if (platform::Transform* target = object(c)) UIManager::Instance().RemoveBillboard(target);
        done();
    });
}

// [duration, height, wait, stay, force]: a customisable galaxy keeps its camera unless forced.
Action FocusCamera(ObjectOf object) {
    return EffectActions::Reads(&ItemConfigEffect::FocusCamera, [object](const ActionContext& c, Done done) {
        const auto& list = c.Row->FocusCamera;
        if (list.empty()) return done();
        if (list.size() < 2) {
            EffectActions::LogBadField(c, "FocusCamera", "needs a duration and a height");
            return done();
        }
        // Entries left off the end read as 0, so [0.5, 8] neither waits nor forces, and the last
        // argument of the camera call becomes true.
        auto entry = [&list](std::size_t i) { return i < list.size() ? MyFloat::ToFloat(list[i]) : 0.0f; };
        const auto& galaxy = StarNodeManager::Instance().ConfigLine;
        const bool isCustomizable = galaxy && MyBool::IsTrue(galaxy->IsCanCustomize);
        CameraController* camera = CameraController::Instance();
        platform::Transform* target = object(c);
        if ((isCustomizable && !(entry(4) > 0)) || !camera || !target) return done();
        const bool isWait = entry(2) > 0;
        // With a wait above 0 the camera receives done and nothing here calls it. Otherwise it
        // receives an empty function and the step ends straight after the call. Handing over done
        // in both cases could report the end twice.
        camera->FocusCamera(target->position(), entry(0), entry(1), isWait ? done : Done(), !(entry(3) > 0));
        if (!isWait) done();
    });
}
}  // namespace

Action AsSide(Action action, SideOf side) {
    return action.Around([action, side = std::move(side)](const ActionContext& c, Done done) {
        Player* subject = side(c);
        if (!subject) return done();
        // The context is const and belongs to the caller, so the side is set on a copy that only
        // the wrapped action receives.
        ActionContext copy = c;
        copy.Side = subject;
        action(copy, std::move(done));
    });
}

Action Living(Action action) {
    // The unit is checked when the action runs, not when the list is built, so a unit killed by an
    // earlier step is noticed; the skipped action still reports its end.
    return action.Around([action](const ActionContext& c, Done done) {
        if (Effect::IsUnitDead(c.Target)) return done();
        action(c, std::move(done));
    });
}

Actions BattleAndInterface(const Anchor& anchor) {
    using namespace ToPlayerActions;
    Actions all = ToPlayerActions::AlertLevel();
    Append(all, Messages());
    all.push_back(QuestionAction(false, anchor.Answer));
    Append(all, ToPlayerActions::AcquireItems());
    all.push_back(ShowItemTipsAction());
    all.push_back(ShowBillboard(anchor.Object));
    all.push_back(HideBillboard(anchor.Object));
    Append(all, BattleSwitches());
    Append(all, Rewards());
    // The Decider is asked for its side when the action runs, and without a side the battle is
    // left undecided.
    for (auto& action : ToPlayerActions::WinBattle()) all.push_back(AsSide(std::move(action), anchor.Decider));
    all.push_back(FocusCamera(anchor.Object));
    Append(all, ToPlayerActions::SlowMotion());
    Append(all, MovieView());
    Append(all, Dialog());
    all.push_back(SetValAction());
    return all;
}

}  // namespace BattleInterface

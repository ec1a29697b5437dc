/*
 * Turns the interface columns of an effect row into actions: messages, questions, show-or-hide
 * switches, slow motion, the movie view, dialogs and guide panels. An action reads its column from
 * the context's row, calls a UI manager, widget or event dispatcher, and reports through `done`.
 * Most report at once; a question, a dialog and a slow motion with its third value set hold the
 * step by passing `done` on. A question's answer can also start another effect row as a sub-step,
 * and `done` then waits for that sub-step to end.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/UIBtnEndTurn.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/cells/SimpleMessageInfo.h"
#include "data/cells/UIQuestionSet.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/ToPlayerActions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/text/Format.h"
#include "presentation/CameraController.h"
#include "presentation/MainScene.h"
#include "ui/DialogManager.h"
#include "ui/UIManager.h"
#include "ui/UIPanelGuide.h"

namespace ToPlayerActions {

namespace {
using EffectActions::ActionContext;
using Done = std::function<void()>;

// A missing cell and a cell with neither value both come back empty, so callers have a single case
// for leaving things as they are.
std::optional<bool> ValueOf(const std::shared_ptr<TernaryBool>& v) {
    return v ? v->TBool() : std::nullopt;
}

std::string TextOf(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}

std::string SpritePathOf(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

std::shared_ptr<ItemConfigEffect> RowOf(const std::string& id) {
    auto& configs = ConfigManager::Instance();
    // Checked before the typed lookup, so an unregistered table gives the same null row as an
    // unknown id.
    if (!configs.IsRegistered("ConfigEffect")) return nullptr;
    auto* table = configs.GetConfig<ConfigEffect>();
    return table ? table->GetItem(id) : nullptr;
}

// A three-state field acts only when it holds true or false.
EffectActions::Action Switch(std::shared_ptr<TernaryBool> ItemConfigEffect::*field,
                             std::function<void(bool)> act) {
    return EffectActions::Reads(field, [field, act](const ActionContext& c, Done done) {
        // The condition tests whether a value is present, not the value itself. A stored false
        // therefore still reaches `act`, which is what makes the hide half of these columns work.
        if (std::optional<bool> v = ValueOf((*c.Row).*field)) act(*v);
        done();
    });
}

// Highlights and guides live in their own widgets, which listen for the value.
EffectActions::Action Announce(std::shared_ptr<TernaryBool> ItemConfigEffect::*field,
                               GameEventName<bool> event) {
    return Switch(field, [event](bool value) { GameEventDispatcher::Instance().Dispatch(event, value); });
}

void ShowEndTurnButton(bool isShow) {
    UIBtnEndTurn* button = UIBtnEndTurn::Instance();
    if (!button) return;
    platform::GameObject* go = button->gameObject();
    // Touches the object only when its state differs, so repeating a show or a hide does not set
    // it again.
    if (go->activeSelf() != isShow) go->SetActive(isShow);
}

// Calls `done` once the started sub-step has ended.
platform::Routine Co_AfterStep(platform::RoutineHandle step, Done done) {
    // A named awaiter: a braced temporary in the co_await is destroyed twice by this compiler.
    platform::WaitUntil ended{[step] { return !step.IsRunning(); }};
    // Both parameters are taken by value, so the coroutine frame owns the handle and the callback
    // while it is suspended. References would dangle once the caller had returned.
    co_await ended;
    done();
}

// The chosen answer's effect runs as a sub-step of the same execution, then the step goes on.
void RunAnswer(const ActionContext& c, const AnswerStep& answer, const std::string& id, Done done) {
    // The answer steps may call through `c.Self`, so without it no row is looked up. An empty id,
    // which stands for a button without an effect, ends in the same null row.
    auto row = id.empty() || !c.Self ? nullptr : RowOf(id);
    Effect::StepHandle step = row ? answer(c, row) : std::nullopt;
    // Covers an answer with no row, a step that did not start and one that has already ended.
    // There is nothing to wait for, so no coroutine is started.
    if (!step || !step->IsRunning()) return done();
    c.Exe->Binder->StartCoroutine(Co_AfterStep(*step, std::move(done)));
}
}  // namespace

Actions Messages() {
    return {
        EffectActions::Reads(&ItemConfigEffect::ShowSimpleMessage, [](const ActionContext& c, Done done) {
            if (c.Row->ShowSimpleMessage) UIManager::Instance().ShowMessage(*c.Row->ShowSimpleMessage);
            done();
        }),
        EffectActions::Reads(&ItemConfigEffect::ShowSideMessage, [](const ActionContext& c, Done done) {
            if (std::string id = MyString::ToText(c.Row->ShowSideMessage); !id.empty())
                UIManager::Instance().ShowSideMessage(id);
            done();
        }),
    };
}

Actions Question() {
    return {QuestionAction(true, [](const ActionContext& c, const std::shared_ptr<ItemConfigEffect>& row) {
        return c.Self->Co_PlayerSubOnce(c.Exe, c.Caster, row, true);
    })};
}

Action QuestionAction(bool isShowTitle, AnswerStep answer) {
    return EffectActions::Reads(&ItemConfigEffect::ShowQuestion, [isShowTitle, answer](const ActionContext& c, Done done) {
        const auto& set = c.Row->ShowQuestion;
        if (!set) return done();
        std::vector<std::string> labels;
        for (const auto& label : set->Labels) labels.push_back(TextOf(label));
        std::vector<std::string> answers;
        for (const auto& effect : set->Effects) answers.push_back(MyString::ToText(effect));
        // The mismatch is logged but the question is still shown. With 3 labels and 2 effects, the
        // resize below adds an empty third answer, and its button just ends the step.
        if (labels.size() > answers.size()) {
            Logger::LogError(
                fmt::format("Effect \"{}\" ShowQuestion has {} labels but {} effects; the extra "
                            "buttons run no effect",
                            c.Row->ID, labels.size(), answers.size()));
        }
        // Every button answers, so the step always goes on; one without an effect runs nothing.
        answers.resize(std::max<std::size_t>({labels.size(), answers.size(), 1}));
        // A button is pressed after this action has returned, so each callback holds its own copy
        // of the context, the answer step and `done`. With no labels and no effects there is still
        // 1 callback; with 2 labels and 3 effects there are 3.
        std::vector<UIManager::Action> callbacks;
        for (const std::string& id : answers)
            callbacks.push_back([c, answer, id, done] { RunAnswer(c, answer, id, done); });
        // `done` is not called on this path. It waits inside the callbacks, and the step goes on
        // through whichever one the question runs.
        UIManager::Instance().PopQuestion(isShowTitle ? TextOf(set->Title) : std::string(), TextOf(set->Message),
                                          SpritePathOf(set->Icon), labels, callbacks, "", false, nullptr);
    });
}

Actions ShowOrHide() {
    Actions all{ShowItemTipsAction()};
    // The range loop keeps the temporary list alive until it ends, so its actions can be moved
    // out. The item tips stay first.
    for (auto& action : BattleSwitches()) all.push_back(std::move(action));
    return all;
}

Action ShowItemTipsAction() {
    return EffectActions::Reads(&ItemConfigEffect::ShowItemTips, [](const ActionContext& c, Done done) {
        for (const auto& id : c.Row->ShowItemTips) UIManager::Instance().ShowItemIconTips(MyString::ToText(id));
        done();
    });
}

Actions BattleSwitches() {
    return {
        Switch(&ItemConfigEffect::ShowOrHideCardPanel,
               [](bool isShow) {
                   if (isShow)
                       UIManager::Instance().ShowCardPanelInBattle();
                   else
                       UIManager::Instance().HideCardPanelInBattle();
               }),
        Switch(&ItemConfigEffect::ShowOrHideEndTurnButton,
               [](bool isShow) {
                   // Visibility changes before the notification. The button is fetched again
                   // because it may not exist; the column without notify uses the same visibility
                   // helper and stops there.
                   ShowEndTurnButton(isShow);
                   if (UIBtnEndTurn* button = UIBtnEndTurn::Instance()) button->ShowNotify(isShow);
               }),
        Switch(&ItemConfigEffect::ShowOrHideEndTurnButtonWithoutNotify, ShowEndTurnButton),
        Announce(&ItemConfigEffect::ShowOrHideHighlightOfAlertLevelBar,
                 CommonValue::GameEvent_GamePlay_ShowHighlightOfAlertLevel),
        Announce(&ItemConfigEffect::ShowOrHideHighlightOfDrawPile,
                 CommonValue::GameEvent_GamePlay_ShowHighlightOfDrawPile),
        Announce(&ItemConfigEffect::ShowOrHideGuideOfDrawPile,
                 CommonValue::GameEvent_GamePlay_ShowGuideOfDrawPile),
        Announce(&ItemConfigEffect::ShowOrHideGuideOfFlipCard,
                 CommonValue::GameEvent_GamePlay_ShowGuideOfFlipCard),
        Announce(&ItemConfigEffect::ShowOrHideGuideOfFastFlipCard,
                 CommonValue::GameEvent_GamePlay_ShowGuideOfFastFlipCard),
        Announce(&ItemConfigEffect::ShowOrHideGuideOfAlertLevel,
                 CommonValue::GameEvent_GamePlay_ShowGuideOfAlertLevel),
        Announce(&ItemConfigEffect::ShowOrHideGuideOfIntention,
                 CommonValue::GameEvent_GamePlay_ShowGuideOfIntention),
    };
}

Actions SlowMotion() {
    return {
        EffectActions::Reads(&ItemConfigEffect::SlowMotion, [](const ActionContext& c, Done done) {
            // The list is duration, time scale and an optional wait flag. Values 2, 0.5 slow the
            // game and go on at once; 2, 0.5, 1 slow it and call `done` after a duration of 2.
            const auto& list = c.Row->SlowMotion;
            // A duration alone names no time scale: nothing slows.
            if (list.size() < 2) return done();
            const float duration = MyFloat::ToFloat(list[0]);
            // Without a camera nothing slows, but a wait asked for by the third value still takes
            // place.
            if (CameraController* camera = CameraController::Instance())
                camera->SlowMotion(duration, MyFloat::ToFloat(list[1]));
            if (list.size() < 3 || MyFloat::ToFloat(list[2]) <= 0) return done();
            // Real time, so the slowed game does not stretch the wait.
            TimerManager::Instance().SetTimerAndForget(duration, std::move(done), true);
        }),
    };
}

Actions MovieView() {
    return {
        EffectActions::Reads(&ItemConfigEffect::OpenMovieView, [](const ActionContext& c, Done done) {
            // False is passed on as well; only an unset column leaves the movie view alone.
            if (std::optional<bool> open = ValueOf(c.Row->OpenMovieView))
                UIManager::Instance().OpenMovieUI(*open, true, true);
            done();
        }),
    };
}

Actions Dialog() {
    return {
        EffectActions::Reads(&ItemConfigEffect::StartDialog, [](const ActionContext& c, Done done) {
            std::string id = MyString::ToText(c.Row->StartDialog);
            if (id.empty()) return done();
            // `done` goes to the dialog manager, so the step is held until the manager calls it.
            DialogManager::Instance().StartDialog(id, std::move(done), false, "", 10);
        }),
    };
}

Actions GuidePanel() {
    return {
        EffectActions::Reads(&ItemConfigEffect::ShowGuidePanel, [](const ActionContext& c, Done done) {
            // A missing number reads as 0, so indexes start at 1 and anything lower shows no
            // guide.
            if (int index = MyInt::ToIntOrZero(c.Row->ShowGuidePanel); index > 0)
                if (UIPanelGuide* guide = UIPanelGuide::Get()) guide->ShowGuide(index);
            done();
        }),
        EffectActions::Reads(&ItemConfigEffect::HideGuidePanel, [](const ActionContext& c, Done done) {
            // The pointer is tested before its value is read. Unlike the three-state switches,
            // false here does nothing.
            if (c.Row->HideGuidePanel && MyBool::ToBool(c.Row->HideGuidePanel))
                if (UIPanelGuide* guide = UIPanelGuide::Get()) guide->HideGuide();
            done();
        }),
    };
}

}  // namespace ToPlayerActions

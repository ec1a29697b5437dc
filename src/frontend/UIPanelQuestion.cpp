/*
 * Opens question boxes as children of one lasting container. The static Question finds the loaded
 * panel and forwards to CreateQuestion, which gets a box from the Factory, fills in default
 * buttons and hands everything to the box's Init. BuildUI must have registered the templates and
 * set Content before a box can be made.
 */
#include "frontend/UIPanelQuestion.h"

#include "core/Factory.h"
#include "core/Logger.h"
#include "data/TranslatedString.h"
#include "frontend/UIQuestion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

void UIPanelQuestion::BuildUI() {
    UIQuestion::RegisterTemplates();
    auto* content = platform::UIFactory::CreateObject("Content", transform());
    content->StretchToParent();
    Content = content->transform();
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->StretchToParent();
    // A permanent container: nothing shows or hides it after this.
    if (platform::UIView* view = GetUIView()) view->ResetTo(platform::ViewState::Visible);
}

// Counts from the children themselves, so there is no counter to keep in step. Of three boxes, one
// inactive and one closing, the result is 1; before BuildUI it is 0.
int UIPanelQuestion::OpenBoxCount() const {
    int n = 0;
    if (!Content) return 0;
    for (int i = 0; i < Content->childCount(); ++i) {
        auto* box = Content->GetChild(i)->gameObject()->GetComponent<UIQuestion>();
        if (box && box->gameObject()->activeSelf() && !box->IsClosing()) ++n;
    }
    return n;
}

void UIPanelQuestion::Question(const std::string& title, const std::string& msg, const std::string& icon,
                               std::vector<std::string> buttonLabels, std::vector<Action> buttonCallbacks,
                               const std::string& toggleLabel, bool toggleIsOn, ToggleCall toggleCallback) {
    UIPanelQuestion* panel = Get();
    // Without a panel the request is logged and dropped, so none of its callbacks will run.
    if (!panel) {
        Logger::LogError("UIPanelQuestion: the question panel is not loaded");
        return;
    }
    panel->CreateQuestion(title, msg, icon, std::move(buttonLabels), std::move(buttonCallbacks), toggleLabel,
                          toggleIsOn, std::move(toggleCallback));
}

UIQuestion* UIPanelQuestion::CreateQuestion(const std::string& title, const std::string& msg,
                                            const std::string& icon, std::vector<std::string> buttonLabels,
                                            std::vector<Action> buttonCallbacks, const std::string& toggleLabel,
                                            bool toggleIsOn, ToggleCall toggleCallback) {
    platform::Transform* tran = Factory::Instance().Create(UIQuestionPrefabName, Content);
    // A failed creation and an object without the UIQuestion component end the same way: an error
    // in the log and a null result.
    auto* box = tran ? tran->gameObject()->GetComponent<UIQuestion>() : nullptr;
    if (!box) {
        Logger::LogError("UIPanelQuestion: no question box could be made");
        return nullptr;
    }
    if (auto* rect = platform::RectTransform::Of(tran->gameObject())) rect->StretchToParent();
    // The defaults replace only empty lists: no labels and no callbacks reach Init as one
    // "Menu|Sure" label and one DoNothing.
    if (buttonLabels.empty()) buttonLabels.push_back(TranslatedString::Get("Menu|Sure")->ToString());
    if (buttonCallbacks.empty()) buttonCallbacks.push_back(&UIPanelQuestion::DoNothing);
    box->Init(title, msg, icon, std::move(buttonLabels), std::move(buttonCallbacks), toggleLabel, toggleIsOn,
              std::move(toggleCallback));
    return box;
}

#include "frontend/UIPanelQuestion.h"

#include <memory>

#include "input/CancelKeyManager.h"
#include "core/ExtendFunc.h"
#include "core/Logger.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"

namespace {
std::string TextOfKey(std::string_view key) {
    return TranslatedString::Get(key)->ToString();
}

// Closes a box once: the first click wins even when a callback clicks again.
struct BoxState {
    platform::Weak<platform::GameObject> box;
    platform::Weak<UIPanelQuestion> panel;
    bool closed = false;
};

void CloseBox(const std::shared_ptr<BoxState>& state) {
    if (state->closed) return;
    state->closed = true;
    CancelKeyManager::Instance().SetBlocked(false);
    if (auto* box = state->box.Get()) {
        box->SetActive(false);
        platform::Destroy(box);
    }
    if (auto* panel = state->panel.Get())
        if (panel->OpenBoxCount() == 0) panel->Hide();
}
}  // namespace

void UIPanelQuestion::BuildUI() {
    platform::UIFactory::CreateImage("BG", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.5f));
}

int UIPanelQuestion::OpenBoxCount() const {
    int n = 0;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* child = transform()->GetChild(i)->gameObject();
        if (child->name() == "QuestionBox" && child->activeSelf()) ++n;
    }
    return n;
}

void UIPanelQuestion::Question(const std::string& title, const std::string& msg, const std::string& icon,
                               std::vector<std::string> buttonLabels, std::vector<Action> buttonCallbacks,
                               const std::string& toggleLabel, bool toggleIsOn, ToggleCall toggleCallback) {
    UIPanelQuestion* panel = Get();
    if (!panel) {
        Logger::LogError("UIPanelQuestion: the question panel is not loaded");
        return;
    }
    if (buttonLabels.empty()) buttonLabels.push_back(TextOfKey("Menu|Sure"));
    if (buttonCallbacks.empty()) buttonCallbacks.push_back(nullptr);

    auto* box = platform::UIFactory::CreateImage("QuestionBox", panel->transform(), {720, 400},
                                                 platform::Color(0.1f, 0.1f, 0.15f, 1));
    auto* boxT = box->transform();
    auto* titleLabel = platform::UIFactory::CreateLabel("Title", boxT, "", 32, {680, 50});
    platform::RectTransform::Of(titleLabel->gameObject())->SetAnchoredPosition({0, 160});
    ExtendFunc::SetText(titleLabel, title.empty() ? TextOfKey("Menu|Question_Title") : title, true);
    auto* msgLabel = platform::UIFactory::CreateLabel("Message", boxT, "", 24, {680, 160});
    platform::RectTransform::Of(msgLabel->gameObject())->SetAnchoredPosition({0, 40});
    ExtendFunc::SetText(msgLabel, msg, true);
    auto* iconImage = platform::UIFactory::CreateImage("Icon", boxT, {96, 96});
    platform::RectTransform::Of(iconImage->gameObject())->SetAnchoredPosition({-300, 40});
    if (!icon.empty()) ExtendFunc::TrySetSprite(iconImage, icon);
    iconImage->gameObject()->SetActive(!icon.empty());

    auto* toggle = platform::UIFactory::CreateToggle("Toggle", boxT, toggleLabel, {300, 30});
    platform::RectTransform::Of(toggle->gameObject())->SetAnchoredPosition({0, -80});
    toggle->SetIsOnWithoutNotify(toggleIsOn);
    if (toggleCallback) toggle->onValueChanged.AddListener(toggleCallback);
    toggle->gameObject()->SetActive(!toggleLabel.empty());

    auto state = std::make_shared<BoxState>();
    state->box = box->gameObject();
    state->panel = panel;
    auto* buttons = platform::UIFactory::CreateObject("Buttons", boxT);
    buttons->SetAnchoredPosition({0, -150});
    const float width = 200, gap = 20;
    float start = -(static_cast<float>(buttonLabels.size()) * (width + gap) - gap) / 2 + width / 2;
    for (size_t i = 0; i < buttonLabels.size(); ++i) {
        auto* button = platform::UIFactory::CreateButton("Btn" + std::to_string(i), buttons->transform(),
                                                         buttonLabels[i], {width, 50});
        platform::RectTransform::Of(button->gameObject())
            ->SetAnchoredPosition({start + static_cast<float>(i) * (width + gap), 0});
        Action call = i < buttonCallbacks.size() ? buttonCallbacks[i] : nullptr;
        button->onClick.AddListener([state, call] {
            if (state->closed) return;
            if (call) call();
            CloseBox(state);
        });
    }
    CancelKeyManager::Instance().SetBlocked(true);
    panel->Show();
}

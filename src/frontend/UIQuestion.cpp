#include "frontend/UIQuestion.h"

#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/TimerManager.h"
#include "data/TranslatedString.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/CameraController.h"
#include "presentation/UISoundButton.h"
#include "ui/PanelButton.h"
#include "ui/UIBtn.h"

namespace {

constexpr platform::Vector2 kBodySize{760, 420};
constexpr platform::Color kBodyColor{0.08f, 0.1f, 0.15f, 1};
constexpr platform::Color kIconFrameColor{0.16f, 0.2f, 0.28f, 1};

platform::Label* TextAt(const char* name, platform::Transform* parent, float fontSize, platform::Vector2 size,
                        platform::Vector2 pos) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", fontSize, size);
    label->rectTransform()->SetAnchoredPosition(pos);
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetColor(platform::Color::white());
    label->SetWrapping(true);
    label->SetRaycastTarget(false);
    return label;
}

void CameraBlock(bool isBlocked) {
    if (CameraController* camera = CameraController::Instance()) camera->CanControl(!isBlocked);
}

}  // namespace

void UIQuestion::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("UIGeneralButton"))
        pools.RegisterTemplate(std::string("UIGeneralButton"), platform::PoolTemplate([] {
            auto* button = platform::UIViewButton::Create("General", "UIGeneralButton", nullptr, "", {210, 54});
            button->gameObject()->AddComponent<UIBtn>();
            button->gameObject()->AddComponent<UISoundButton>();
            WearPanelPlate(button->button(), 26);
            return button->gameObject();
        }));
    if (!pools.HasTemplate(PrefabName))
        pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller(&UIQuestion::Build));
}

void UIQuestion::Build(platform::GameObject& go) {
    auto* root = platform::RectTransform::GetOrAdd(&go);
    root->StretchToParent();
    auto* q = go.AddComponent<UIQuestion>();
    // The backdrop takes every click meant for what lies behind the box.
    q->Mask = platform::UIFactory::CreateImage("Mask", go.transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.55f));
    q->Mask->rectTransform()->StretchToParent();
    auto* body = platform::UIFactory::CreateImage("Panel", go.transform(), kBodySize, kBodyColor);
    q->Panel = body->transform();
    auto* node = platform::UIFactory::CreateObject("Node", body->transform());
    node->StretchToParent();
    q->Node = node->gameObject();
    q->Title = TextAt("Title", node->transform(), 32, {700, 50}, {0, 165});
    q->IconBG = platform::UIFactory::CreateImage("IconBG", node->transform(), {128, 128}, kIconFrameColor);
    q->IconBG->rectTransform()->SetAnchoredPosition({-285, 45});
    q->IconBG->SetRaycastTarget(false);
    q->Icon = platform::UIFactory::CreateImage("Icon", q->IconBG->transform(), {108, 108});
    q->Icon->SetRaycastTarget(false);
    q->Icon->SetPreserveAspect(true);
    q->Desc = TextAt("Desc", node->transform(), 24, {700, 170}, {0, 45});
    q->Toggle = platform::UIFactory::CreateToggle("Toggle", node->transform(), "", {420, 32});
    platform::RectTransform::Of(q->Toggle->gameObject())->SetAnchoredPosition({0, -85});
    q->ToggleLabel = q->Toggle->transform()->Find("Label")->gameObject()->GetComponent<platform::Label>();
    q->ToggleLabel->SetColor(platform::Color::white());
    q->ToggleLabel->SetFontSize(22);
    auto* row = platform::UIFactory::CreateObject("ButtonContent", node->transform());
    row->SetSizeDelta({720, 60});
    row->SetAnchoredPosition({0, -162});
    auto* layout = row->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    layout->SetSpacing(24);
    layout->SetChildAlignment(platform::TextAnchor::MiddleCenter);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    q->ButtonContent = row->transform();
}

void UIQuestion::OnSpawned() {
    BaseUI::OnSpawned();
    ++m_use;
    m_closing = false;
    if (!m_holdsCamera) {
        CameraBlock(true);
        m_holdsCamera = true;
    }
}

void UIQuestion::OnDespawned() {
    ++m_use;
    if (ButtonContent) Factory::Instance().DestroyChildren(ButtonContent);
    if (Toggle) Toggle->onValueChanged.RemoveAllListeners();
    ButtonLabels.clear();
    ButtonCallbacks.clear();
    if (m_holdsCamera) {
        CameraBlock(false);
        m_holdsCamera = false;
    }
    BaseUI::OnDespawned();
}

void UIQuestion::At(float delay, std::function<void()> call) {
    const int use = m_use;
    platform::Weak<UIQuestion> self(this);
    TimerManager::Instance().SetTimerAndForget(delay, [self, use, call = std::move(call)] {
        UIQuestion* q = self.Get();
        if (q && q->m_use == use && !q->m_closing) call();
    });
}

void UIQuestion::Init(const std::string& title, const std::string& msg, const std::string& icon,
                      std::vector<std::string> buttonLabels, std::vector<Action> buttonCallbacks,
                      const std::string& toggleLabel, bool toggleIsOn, ToggleCall toggleCallback) {
    const float t = StepTime;
    CancelKeyManager::Instance().SetBlocked(true);
    Mask->SetRaycastTarget(true);
    Node->SetActive(true);
    ExtendFunc::SetText(Title, title.empty() ? TranslatedString::Get("Menu|Question_Title")->ToString() : title, true);
    Desc->gameObject()->SetActive(!msg.empty());
    if (!msg.empty()) ExtendFunc::SetText(Desc, msg, true);
    IconBG->gameObject()->SetActive(!icon.empty());
    if (!icon.empty()) ExtendFunc::TrySetSprite(Icon, icon);
    // The message makes room for the icon beside it.
    Desc->rectTransform()->SetSizeDelta(icon.empty() ? platform::Vector2{700, 170} : platform::Vector2{520, 170});
    Desc->rectTransform()->SetAnchoredPosition(icon.empty() ? platform::Vector2{0, 45} : platform::Vector2{80, 45});

    ButtonLabels = std::move(buttonLabels);
    ButtonCallbacks = std::move(buttonCallbacks);
    Toggle->onValueChanged.RemoveAllListeners();
    if (!toggleLabel.empty()) {
        ExtendFunc::SetText(ToggleLabel, toggleLabel, true);
        Toggle->SetIsOnWithoutNotify(toggleIsOn);
        if (toggleCallback) Toggle->onValueChanged.AddListener(std::move(toggleCallback));
    }

    platform::Tween::Kill(Panel);
    Panel->SetLocalScale({1, 0, 1});
    platform::Tween::Scale(Panel, platform::Vector3{1, 1, 1}, t).SetTarget(Panel);
    float reveal = t;
    if (!icon.empty()) {
        Icon->SetColor(platform::Color::white().WithAlpha(0));
        At(reveal, [this, t] { platform::Tween::GraphicColor(Icon, platform::Color::white(), t).SetTarget(Icon); });
        reveal += t;
    }
    if (!msg.empty()) {
        Desc->SetColor(platform::Color::white().WithAlpha(0));
        At(reveal, [this, t] { platform::Tween::GraphicColor(Desc, platform::Color::white(), t).SetTarget(Desc); });
        reveal += t;
    }
    Toggle->gameObject()->SetActive(false);
    if (!toggleLabel.empty()) At(reveal, [this] { Toggle->gameObject()->SetActive(true); });
    Factory::Instance().DestroyChildren(ButtonContent);
    At(reveal, [this] { MakeButtons(); });
}

void UIQuestion::MakeButtons() {
    for (std::size_t i = 0; i < ButtonLabels.size(); ++i) {
        platform::Transform* tran = Factory::Instance().Create(ButtonPrefabName, ButtonContent);
        auto* btn = tran ? tran->gameObject()->GetComponent<UIBtn>() : nullptr;
        if (!btn) continue;
        // Named by position, so a player's script (and a test) can tell the answers apart.
        tran->gameObject()->SetName("Btn" + std::to_string(i));
        btn->EventOnClick.AddListener([this, i] { OnClickButton(static_cast<int>(i)); });
        btn->SetText(ButtonLabels[i]);
    }
}

void UIQuestion::OnClickButton(int index) {
    if (m_closing) return;
    if (index >= 0 && index < static_cast<int>(ButtonCallbacks.size()) && ButtonCallbacks[index]) {
        // A copy: the answer may open the next box, which can reuse nothing of this one but may
        // clear lists through a pool round trip.
        Action answer = ButtonCallbacks[index];
        answer();
    }
    Close();
}

void UIQuestion::Close() {
    if (m_closing) return;
    m_closing = true;
    CancelKeyManager::Instance().SetBlocked(false);
    Node->SetActive(false);
    // A closing box no longer stands in the way of the screen behind it.
    Mask->SetRaycastTarget(false);
    platform::Tween::Kill(Panel);
    platform::Weak<UIQuestion> self(this);
    const int use = m_use;
    platform::Tween::Scale(Panel, platform::Vector3{1, 0, 1}, StepTime).SetTarget(Panel).OnComplete([self, use] {
        UIQuestion* q = self.Get();
        if (!q || q->m_use != use) return;
        q->Panel->SetLocalScale({1, 1, 1});
        Factory::Instance().Destroy(q->transform());
    });
}

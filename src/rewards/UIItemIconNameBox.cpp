/*
 * Builds pooled icon-and-name boxes and relays their button clicks to an event that the current
 * user of the box subscribes to. The button's own listener is wired once in the template and
 * stays, while EventOnClick is emptied on every spawn, despawn, enable and disable. A user
 * therefore takes a box with CreateIn, fills it with Init and subscribes last.
 */
#include "rewards/UIItemIconNameBox.h"

#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/CodexLooks.h"

namespace {
constexpr platform::Vector2 kBoxSize{150, 120};
}

void UIItemIconNameBox::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(PrefabName)) return;
    pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(kBoxSize);
        auto* face = go.AddComponent<platform::Image>();
        face->SetColor(codex_looks::kEntry);
        auto* box = go.AddComponent<UIItemIconNameBox>();
        box->Btn = go.AddComponent<platform::Button>();
        box->Btn->SetTargetGraphic(face);
        box->Icon = codex_looks::Picture("Icon", go.transform(), {64, 64}, {0, 18});
        box->Text = codex_looks::Text("Text", go.transform(), 16, {kBoxSize.x - 8, 40}, {0, -36},
                                      platform::TextAlignment::Center);
        box->Text->SetWrapping(true);
        // Goes through EventOnClick so that clearing the users' handlers leaves the button itself
        // wired.
        box->Btn->onClick.AddListener([box] { box->EventOnClick.Invoke(); });
    }));
}

UIItemIconNameBox* UIItemIconNameBox::CreateIn(platform::Transform* parent) {
    RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(PrefabName, parent);
    return t ? t->gameObject()->GetComponent<UIItemIconNameBox>() : nullptr;
}

void UIItemIconNameBox::Init(const std::string& icon, const std::string& name) {
    Icon->SetSprite(icon);
    // Hides the icon object when there is no path; a later Init with a path shows it again.
    Icon->gameObject()->SetActive(!icon.empty());
    Text->SetText(name);
}

// Whoever takes a box from the pool gives it its click anew.
void UIItemIconNameBox::OnSpawned() {
    BaseUI::OnSpawned();
    EventOnClick.RemoveAllListeners();
}

void UIItemIconNameBox::OnDespawned() {
    EventOnClick.RemoveAllListeners();
    BaseUI::OnDespawned();
}

// Handlers do not outlive a change of the active state: a box that was hidden and shown again
// needs its click handler added once more, after it is enabled.
void UIItemIconNameBox::OnEnable() {
    BaseUI::OnEnable();
    EventOnClick.RemoveAllListeners();
}

void UIItemIconNameBox::OnDisable() {
    EventOnClick.RemoveAllListeners();
    BaseUI::OnDisable();
}

/*
 * Builds and fills one pooled row of a mod list and dispatches the row's Mod pointer when it is
 * clicked. The toggle only shows the choice; the event comes from the pointer click, so clicking a
 * row that is already chosen sends it again.
 */
#include "frontend/UIItemMod.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/Mod.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"

void UIItemMod::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(PrefabName)) pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller(&UIItemMod::Build));
}

void UIItemMod::Build(platform::GameObject& go) {
    auto* root = platform::RectTransform::GetOrAdd(&go);
    root->SetSizeDelta({500, 64});
    auto* face = go.AddComponent<platform::Image>();
    face->SetColor(platform::Color(0.14f, 0.18f, 0.25f, 1));
    auto* item = go.AddComponent<UIItemMod>();
    item->Toggle = go.AddComponent<platform::Toggle>();
    item->Toggle->SetTargetGraphic(face);
    // The chosen entry is outlined by a lighter strip along its left edge.
    auto* mark = platform::UIFactory::CreateImage("Checkmark", go.transform(), {8, 64}, platform::Color(0.45f, 0.75f, 1, 1));
    // The row is 500 wide, so its left edge is at -250; a strip 8 wide centred at -246 covers -250
    // to -242.
    mark->rectTransform()->SetAnchoredPosition({-246, 0});
    mark->SetRaycastTarget(false);
    item->Toggle->SetGraphic(mark);
    item->Icon = platform::UIFactory::CreateImage("Icon", go.transform(), {48, 48});
    item->Icon->rectTransform()->SetAnchoredPosition({-210, 0});
    item->Icon->SetRaycastTarget(false);
    item->Name = platform::UIFactory::CreateLabel("Name", go.transform(), "", 24, {400, 48});
    item->Name->rectTransform()->SetAnchoredPosition({40, 0});
    item->Name->SetAlignment(platform::TextAlignment::Left);
    item->Name->SetColor(platform::Color::white());
    item->Name->SetRaycastTarget(false);
}

// Keeps a plain pointer and does not own the mod, which must live as long as the row can be
// clicked. Null is stored too, but the icon and name then stay as they were.
void UIItemMod::Init(Mod* mod) {
    ThisMod = mod;
    if (!mod) return;
    // Switched both ways, so a reused row does not keep showing the icon of its former mod.
    Icon->gameObject()->SetActive(mod->ModIcon.has_value());
    if (mod->ModIcon) Icon->SetSprite(mod->ModIcon->imagePath);
    Name->SetText(mod->Name);
}

void UIItemMod::Select() {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectMod, ThisMod);
}

void UIItemMod::OnPointerClick(platform::PointerEventData&) {
    Select();
}

/*
 * Shows an ability's name and description as one wrapped text in a pooled row. The label sits on
 * the root object itself, next to a layout element that asks its parent for 260 by 48.
 */
#include "frontend/UIItemProfessionAbilityDesc.h"

#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/text/Format.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"

void UIItemProfessionAbilityDesc::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(PrefabName)) return;
    pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({260, 48});
        auto* layout = go.AddComponent<platform::LayoutElement>();
        layout->SetPreferredWidth(260);
        layout->SetPreferredHeight(48);
        auto* item = go.AddComponent<UIItemProfessionAbilityDesc>();
        item->Desc = go.AddComponent<platform::Label>();
        item->Desc->SetFontSize(15);
        item->Desc->SetWrapping(true);
        // Rich text lets markup inside the name or description style the line instead of showing
        // as characters.
        item->Desc->SetRichText(true);
        item->Desc->SetAlignment(platform::TextAlignment::TopLeft);
        item->Desc->SetColor(platform::Color(0.82f, 0.87f, 0.95f, 1));
        item->Desc->SetRaycastTarget(false);
    }));
}

void UIItemProfessionAbilityDesc::Init(const std::string& name, const std::string& desc) {
    // The colon comes from the translated punctuation, so it follows the language; no space is
    // added here on either side of it.
    if (Desc) Desc->SetText(fmt::format("{0}{1}{2}", name, TranslatedString::Punctuation("Colon")->ToString(), desc));
}

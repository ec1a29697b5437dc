/*
 * Builds the tag's widget tree once as a pool template and fills it per use. BuildTemplate must
 * have set BG, Icon and Name before Init runs, since Init uses all three without a null check.
 */
#include "cards/UIItemCardTag.h"

#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"

void UIItemCardTag::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({60, 28});
    auto* self = go.AddComponent<UIItemCardTag>();
    self->BG = go.AddComponent<platform::Image>();
    self->BG->SetRaycastTarget(false);
    // Icon on the left, value on the right, both inside the 60 x 28 pill.
    self->Icon = UIPieces::AddImage(go.transform(), "Icon", {20, 20});
    // With positions taken from the pill's centre, the icon spans x -25 to -5 and the text -2 to
    // 28, inside the half width of 30.
    self->Icon->rectTransform()->SetAnchoredPosition({-15, 0});
    self->Icon->SetRaycastTarget(false);
    self->Name = UIPieces::AddLabel(go.transform(), "Name", 16);
    self->Name->rectTransform()->SetSizeDelta({30, 24});
    self->Name->rectTransform()->SetAnchoredPosition({13, 0});
    self->Name->SetRaycastTarget(false);
}

void UIItemCardTag::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    // Makes repeated calls harmless: the template is registered only if the pool lacks it.
    if (!pools.HasTemplate(TemplateName))
        pools.RegisterTemplate(std::string(TemplateName), platform::PoolFiller(UIItemCardTag::BuildTemplate));
}

void UIItemCardTag::Init(const std::string& bg, const std::string& icon, const std::string& name) {
    BG->SetSprite(bg);
    Icon->SetSprite(icon);
    Name->SetText(name);
    Message = name;
}

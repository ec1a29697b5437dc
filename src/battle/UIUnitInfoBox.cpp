/*
 * Fills one box with the icon, name and text of a buff. Init reads the owner's stacks and the buff
 * row, then Refresh writes them to the widgets. The texts are expanded against the box itself, so
 * a reference in them reaches the field that Reflect registers.
 */
#include "battle/UIUnitInfoBox.h"

#include "battle/UIUnitInfoShared.h"
#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/UIPieces.h"
#include "units/Unit.h"

void UIUnitInfoBox::Reflect(ClassBuilder<UIUnitInfoBox>& r) {
    REFLECT_FIELDS(r, StacksCount);
}

void UIUnitInfoBox::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({320, 100});
    go.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.8f});
    go.AddComponent<platform::VerticalLayoutGroup>();
    auto* self = go.AddComponent<UIUnitInfoBox>();
    self->Icon = UIPieces::AddImage(go.transform(), "Icon", {40, 40});
    self->Name = UIPieces::AddLabel(go.transform(), "Name");
    self->Desc = UIPieces::AddLabel(go.transform(), "Desc", 20);
    self->Desc->SetWrapping(true);
}

void UIUnitInfoBox::Init(const std::string& id, Unit* owner) {
    // Set before Refresh, which expands the texts with it: an owner with 3 stacks gives 3 where
    // the text refers to StacksCount, and no owner gives 0.
    StacksCount = owner ? owner->GetBuffStacks(id) : 0;
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigBuff>()->GetItem(id);
    Refresh();
}

void UIUnitInfoBox::Refresh() {
    std::string icon = ConfigLine ? unit_info::SpritePath(ConfigLine->Icon) : "";
    // Without a row or an icon path the image is switched off, so a pooled box does not show the
    // icon of its earlier buff.
    Icon->gameObject()->SetActive(!icon.empty());
    Icon->SetSprite(icon);
    auto expand = [this](const TranslatedStringPtr& text) {
        return unit_info::IsSet(text) ? text->ToStringWithObject(this) : std::string();
    };
    Name->SetText(ConfigLine ? expand(ConfigLine->Name) : "");
    Desc->SetText(ConfigLine ? expand(ConfigLine->Desc) : "");
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::RectTransform::Of(gameObject()));
}

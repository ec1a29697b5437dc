/*
 * Fills one pooled row with a buff, a keyword, an attachment or custom contents. Each Init form
 * looks up its table row and hands plain values to Fill, which sets every visible part so that
 * nothing remains from the row's last use. Hovering then shows PopMsg, the explanation stored by
 * that Init. The buff form does extra work after Fill, because its text and its counter depend on
 * the stacks.
 */
#include "battle/UIItemUnitInfoBuff.h"

#include "battle/UIUnitInfoShared.h"
#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "data/KeywordManager.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/text/Format.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"
#include "units/Unit.h"

void UIItemUnitInfoBuff::Reflect(ClassBuilder<UIItemUnitInfoBuff>& r) {
    // Makes StacksCount readable by name, which is how a buff text finds the number when it is
    // expanded against this row.
    REFLECT_FIELDS(r, StacksCount);
}

void UIItemUnitInfoBuff::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({420, 56});
    go.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.01f});
    auto* self = go.AddComponent<UIItemUnitInfoBuff>();
    self->LayoutGroup = go.AddComponent<platform::HorizontalLayoutGroup>();
    self->BuffIcon = UIPieces::AddImage(go.transform(), "BuffIcon", {48, 48});
    self->BuffName = UIPieces::AddLabel(go.transform(), "BuffName");
    self->MiniIcon = UIPieces::AddImage(go.transform(), "MiniIcon", {24, 24});
    self->MiniName = UIPieces::AddLabel(go.transform(), "MiniName", 20);
    // The icons let the pointer through, so the row's nearly clear background image is what
    // catches the hover.
    self->BuffIcon->SetRaycastTarget(false);
    self->MiniIcon->SetRaycastTarget(false);
}

void UIItemUnitInfoBuff::Awake() {
    BaseUI::Awake();
    unit_info::OnHover(gameObject(), [this] { OnPointerEnter(); }, [this] { OnPointerExit(); });
}

// The order of the Init forms matters here: Fill overwrites PopMsg and hides the mini parts, so
// anything a form adds must come after it.
void UIItemUnitInfoBuff::Fill(int stacks, const std::string& popMsg, const std::string& icon,
                              platform::Color iconColor, const std::string& name, Unit* target, bool isCenter) {
    ShowingUnit = target;
    StacksCount = stacks;
    PopMsg = popMsg;
    BuffIcon->SetColor(iconColor);
    BuffIcon->SetSprite(icon);
    // With no sprite the icon object is switched off, so the layout closes up and the name moves
    // into its place.
    BuffIcon->gameObject()->SetActive(!icon.empty());
    BuffName->SetColor(platform::Color::white());
    BuffName->SetText(name);
    // A pooled row may last have shown a buff, whose counter would otherwise stay visible on a
    // keyword or an attachment.
    MiniIcon->gameObject()->SetActive(false);
    MiniName->gameObject()->SetActive(false);
    LayoutGroup->SetChildAlignment(isCenter ? platform::TextAnchor::MiddleCenter : platform::TextAnchor::MiddleLeft);
}

void UIItemUnitInfoBuff::InitWithBuff(const std::string& id, Unit* target) {
    auto row = ConfigManager::Instance().GetConfig<ConfigBuff>()->GetItem(id);
    int stacks = target ? target->GetBuffStacks(id) : 0;
    // PopMsg is passed empty for now. An id missing from the table gives an empty name and no
    // icon, and a null target counts as 0 stacks.
    Fill(stacks, "", row ? unit_info::SpritePath(row->Icon) : "", platform::Color::white(),
         row ? unit_info::TextOf(row->Name) : "", target, false);
    // The text may read this row's stacks, so it is expanded once they are set.
    PopMsg = row && unit_info::IsSet(row->Desc) ? row->Desc->ToStringWithObject(this) : "";
    MiniName->gameObject()->SetActive(true);
    // Three stacks read "x3"; a single stack still reads "x1".
    MiniName->SetText(fmt::format("x{0}", stacks));
}

void UIItemUnitInfoBuff::InitWithKeyword(const std::string& id, Unit* target) {
    auto row = ConfigManager::Instance().GetConfig<ConfigKeyword>()->GetItem(id);
    // The description and icon come from the table row, but the name comes from KeywordManager, so
    // a missing row still leaves a name to show.
    Fill(0, row ? unit_info::TextOf(row->Desc) : "", row ? unit_info::SpritePath(row->Icon) : "",
         platform::Color::white(), KeywordManager::Instance().GetKeyword(id), target, false);
}

void UIItemUnitInfoBuff::InitWithAttachment(const std::string& id, Unit* target) {
    auto row = ConfigManager::Instance().GetConfig<ConfigAttachment>()->GetItem(id);
    // The only form with a tinted icon; the colour falls back to white without a row.
    Fill(0, row ? unit_info::TextOf(row->Desc) : "", row ? unit_info::SpritePath(row->Icon) : "",
         row ? row->IconColor : platform::Color::white(), row ? unit_info::TextOf(row->Name) : "", target, false);
}

void UIItemUnitInfoBuff::InitWithCustom(int stackCount, const std::string& popMsg, const std::string& icon,
                                        const std::string& name, Unit* target, bool isCenter, bool) {
    Fill(stackCount, popMsg, icon, platform::Color::white(), name, target, isCenter);
}

void UIItemUnitInfoBuff::OnPointerEnter() {
    if (PopMsg.empty()) return;
    unit_info::PopBoxAt(DescBox, gameObject(), "", PopMsg);
}

void UIItemUnitInfoBuff::OnPointerExit() {
    unit_info::CloseBox(DescBox);
}

void UIItemUnitInfoBuff::OnDespawned() {
    // The box is separate from the row, so it has to be closed before the row goes back to the
    // pool.
    unit_info::CloseBox(DescBox);
    ShowingUnit = nullptr;
    BaseUI::OnDespawned();
}

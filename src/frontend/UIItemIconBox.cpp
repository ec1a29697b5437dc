/*
 * Builds the two pooled icon boxes, one with a button and a click hint and one for display only,
 * and fills them from an item row. The row is found by item id or by the profession bound to it
 * and is kept in ConfigLine, which the getters read; the InitWith methods all end in Init, which
 * sets the visible parts. A click notes the box's place among its siblings for UIPanelCreateRole
 * and opens the item panel on the box's type and item.
 */
#include "frontend/UIItemIconBox.h"

#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIPanelCreateRole.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "rewards/UIPanelItems.h"

namespace {

// A missing row, icon or sprite gives an empty path, which Init takes as no icon.
std::string IconPath(const std::shared_ptr<ItemConfigItem>& row) {
    if (!row || !row->Icon) return {};
    const platform::Sprite* sprite = row->Icon->Sprite();
    return sprite ? sprite->imagePath : std::string();
}

platform::Label* BoxLabel(const char* name, platform::Transform* parent, float size, float y, platform::Color color) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", size, {220, 32});
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    platform::RectTransform::Of(label->gameObject())->SetAnchoredPosition({0, y});
    return label;
}

// The button lies under the texts and the icon, so a click anywhere on the box reaches it.
void BuildBox(platform::GameObject& go, bool isClickable) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({230, 200});
    auto* frame = go.AddComponent<platform::Image>();
    frame->SetColor(platform::Color(0.12f, 0.16f, 0.24f, 1));
    auto* box = go.AddComponent<UIItemIconBox>();
    if (isClickable) {
        // The button is 222 by 192 on a frame of 230 by 200, which leaves a border of 4 on each
        // side.
        box->Btn = platform::UIFactory::CreateButton("Btn", go.transform(), "", {222, 192});
        box->Btn->gameObject()->GetComponent<platform::Image>()->SetColor(platform::Color(0.16f, 0.22f, 0.34f, 1));
        // The button's own label is switched off, since the box brings its own texts.
        if (platform::Transform* text = box->Btn->transform()->Find("Text")) text->gameObject()->SetActive(false);
        // The hint is centred at the same spot as the icon, y = 6; Init shows one or the other,
        // never both.
        box->ClickText = BoxLabel("ClickText", go.transform(), 20, 6, platform::Color(0.62f, 0.72f, 0.88f, 1));
        box->ClickText->SetText(TranslatedString::Get("Menu|Click_To_Choose")->ToString());
    }
    box->Title = BoxLabel("Title", go.transform(), 20, 82, platform::Color(0.92f, 0.95f, 1, 1));
    box->Icon = platform::UIFactory::CreateImage("Icon", go.transform(), {110, 110});
    box->Icon->SetRaycastTarget(false);
    box->Icon->gameObject()->SetActive(false);
    platform::RectTransform::Of(box->Icon->gameObject())->SetAnchoredPosition({0, 6});
    box->Name = BoxLabel("Name", go.transform(), 20, -78, platform::Color(1, 0.85f, 0.5f, 1));
}

}  // namespace

// Each name is tested on its own, so repeated calls are harmless and CreateIn can make one every
// time.
void UIItemIconBox::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(PrefabName))
        pools.RegisterTemplate(std::string(PrefabName),
                               platform::PoolFiller([](platform::GameObject& go) { BuildBox(go, true); }));
    if (!pools.HasTemplate(ViewPrefabName))
        pools.RegisterTemplate(std::string(ViewPrefabName),
                               platform::PoolFiller([](platform::GameObject& go) { BuildBox(go, false); }));
}

// Returns null when the factory yields no object, so callers must test the result.
UIItemIconBox* UIItemIconBox::CreateIn(platform::Transform* parent, bool isClickable) {
    RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(isClickable ? PrefabName : ViewPrefabName, parent);
    if (!t) return nullptr;
    // Either kind is an icon box to whoever looks it up by name.
    t->gameObject()->SetName(PrefabName);
    return t->gameObject()->GetComponent<UIItemIconBox>();
}

void UIItemIconBox::Awake() {
    BaseUI::Awake();
    IsCanClick = false;
    if (Btn) {
        Btn->onClick.AddListener([this] { OnClick(); });
        IsCanClick = true;
    }
}

// Undoes a SetCanClick(false) from the last use. The display box gets true as well, but it has no
// button to call OnClick.
void UIItemIconBox::OnSpawned() {
    BaseUI::OnSpawned();
    IsCanClick = true;
    ItemType.clear();
}

void UIItemIconBox::OnDespawned() {
    IsCanClick = true;
    ItemType.clear();
    BaseUI::OnDespawned();
}

// Changes only what is shown. ConfigLine stays as it was, so after a direct call the getters and
// IsFull still answer for the earlier row.
void UIItemIconBox::Init(const std::string& name, const std::string& title, const std::string& icon) {
    if (Icon) {
        Icon->gameObject()->SetActive(!icon.empty());
        if (!icon.empty()) Icon->SetSprite(icon);
    }
    // The hint depends on the icon alone, so an item that has no icon shows its name and the hint
    // together.
    if (ClickText) ClickText->gameObject()->SetActive(icon.empty());
    if (Name) Name->SetText(name);
    if (Title) Title->SetText(title);
}

// An unknown id ends like an empty slot: ConfigLine is null, name and icon are blank, and the
// title stays.
void UIItemIconBox::InitWithItem(const std::string& itemID, const std::string& title) {
    if (itemID.empty()) {
        SetEmpty(title);
        return;
    }
    auto items = ConfigManager::Instance().GetConfig<ConfigItem>();
    ConfigLine = items ? items->GetItem(itemID) : nullptr;
    Init(ConfigLine && ConfigLine->Name ? ConfigLine->Name->ToString() : std::string(), title, IconPath(ConfigLine));
}

void UIItemIconBox::InitWithWeapon(const std::string& itemID, bool isPrimary) {
    InitWithItem(itemID, TranslatedString::Get(isPrimary ? "Menu|Primary_Weapon" : "Menu|Secondary_Weapon")->ToString());
}

// Walks the item table and takes the first row bound to this profession, passing over null rows
// and the "default" entry. If several rows are bound to it, the table's own order decides. With no
// match the slot is shown empty.
void UIItemIconBox::InitWithProfession(const std::string& proID, const std::string& title) {
    if (proID.empty()) {
        SetEmpty(title);
        return;
    }
    if (auto items = ConfigManager::Instance().GetConfig<ConfigItem>())
        for (const auto& [id, row] : items->GetAllItems())
            if (row && id != "default" && MyString::ToText(row->BindProfession) == proID) {
                InitWithItem(id, title);
                return;
            }
    SetEmpty(title);
}

// Dropping the row makes IsFull false and the id getters empty, which Init alone would not do.
void UIItemIconBox::SetEmpty(const std::string& title) {
    ConfigLine = nullptr;
    Init("", title, "");
}

std::string UIItemIconBox::GetItemID() const {
    return ConfigLine ? ConfigLine->ID : std::string();
}

// An empty slot answers with ItemType, so a click on it can still open the panel on the type set
// for that slot.
std::string UIItemIconBox::GetItemType() const {
    return ConfigLine ? MyString::ToText(ConfigLine->Type) : ItemType;
}

std::string UIItemIconBox::GetProfessionID() const {
    return ConfigLine ? MyString::ToText(ConfigLine->BindProfession) : std::string();
}

void UIItemIconBox::OnClick() {
    if (!IsCanClick) return;
    // The index counts all children of the parent: the third child stores 2. Putting other objects
    // before the boxes shifts the numbers. It is stored before the panel opens, and also when
    // there is no panel.
    UIPanelCreateRole::SelectingSpecIndex = transform()->GetSiblingIndex();
    if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowWithSelectItem(GetItemType(), GetItemID(), false);
}

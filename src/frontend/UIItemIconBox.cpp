#include "frontend/UIItemIconBox.h"

#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/tables/PresentationTables.h"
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
constexpr const char* kTemplate = "UIItemIconBox";

std::string IconPath(const std::shared_ptr<ItemConfigItem>& row) {
    if (!row || !row->Icon) return {};
    const platform::Sprite* sprite = row->Icon->Sprite();
    return sprite ? sprite->imagePath : std::string();
}
}  // namespace

void UIItemIconBox::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(kTemplate)) return;
    pools.RegisterTemplate(std::string(kTemplate), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({230, 200});
        auto* frame = go.AddComponent<platform::Image>();
        frame->SetColor(platform::Color(0.12f, 0.16f, 0.24f, 1));
        auto* box = go.AddComponent<UIItemIconBox>();
        box->Title = platform::UIFactory::CreateLabel("Title", go.transform(), "", 20, {226, 32});
        box->Title->SetAlignment(platform::TextAlignment::Center);
        platform::RectTransform::Of(box->Title->gameObject())->SetAnchoredPosition({0, 82});
        box->Icon = platform::UIFactory::CreateImage("Icon", go.transform(), {110, 110});
        box->Icon->SetRaycastTarget(false);
        platform::RectTransform::Of(box->Icon->gameObject())->SetAnchoredPosition({0, 6});
        box->Name = platform::UIFactory::CreateLabel("Name", go.transform(), "", 20, {226, 32});
        box->Name->SetAlignment(platform::TextAlignment::Center);
        platform::RectTransform::Of(box->Name->gameObject())->SetAnchoredPosition({0, -78});
    }));
}

UIItemIconBox* UIItemIconBox::CreateIn(platform::Transform* parent) {
    RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(kTemplate, parent);
    return t ? t->gameObject()->GetComponent<UIItemIconBox>() : nullptr;
}

void UIItemIconBox::Awake() {
    BaseUI::Awake();
    IsCanClick = false;
    if (Btn) {
        Btn->onClick.AddListener([this] { OnClick(); });
        IsCanClick = true;
    }
}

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

void UIItemIconBox::Init(const std::string& name, const std::string& title, const std::string& icon) {
    if (Icon) {
        Icon->gameObject()->SetActive(!icon.empty());
        if (!icon.empty()) Icon->SetSprite(icon);
    }
    if (ClickText) ClickText->gameObject()->SetActive(icon.empty());
    if (Name) Name->SetText(name);
    if (Title) Title->SetText(title);
}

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

void UIItemIconBox::SetEmpty(const std::string& title) {
    ConfigLine = nullptr;
    Init("", title, "");
}

std::string UIItemIconBox::GetItemID() const {
    return ConfigLine ? ConfigLine->ID : std::string();
}

std::string UIItemIconBox::GetItemType() const {
    return ConfigLine ? MyString::ToText(ConfigLine->Type) : ItemType;
}

std::string UIItemIconBox::GetProfessionID() const {
    return ConfigLine ? MyString::ToText(ConfigLine->BindProfession) : std::string();
}

void UIItemIconBox::OnClick() {
    if (!IsCanClick) return;
    if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowWithSelectItem(GetItemType(), GetItemID(), false);
}

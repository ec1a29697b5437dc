#include "frontend/UISelectedProfessionContainer.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

using platform::Color;
using platform::UIFactory;

UISelectedProfessionContainer* UISelectedProfessionContainer::Build(platform::Transform* parent, const std::string& name) {
    auto* frame = UIFactory::CreateImage(name, parent, {135, 100}, Color(0.1f, 0.13f, 0.2f, 1));
    platform::GameObject& go = *frame->gameObject();
    go.SetActive(false);
    auto* slot = go.AddComponent<UISelectedProfessionContainer>();
    slot->Btn = UIFactory::CreateButton("Btn", go.transform(), "", {131, 96});
    slot->Btn->gameObject()->GetComponent<platform::Image>()->SetColor(Color(0.1f, 0.13f, 0.2f, 1));
    if (platform::Transform* text = slot->Btn->transform()->Find("Text")) text->gameObject()->SetActive(false);
    slot->Portrait = UIFactory::CreateImage("Portrait", go.transform(), {56, 56});
    slot->Portrait->rectTransform()->SetAnchoredPosition({0, 14});
    slot->Portrait->SetRaycastTarget(false);
    slot->Name = UIFactory::CreateLabel("Name", go.transform(), "", 16, {128, 24});
    slot->Name->rectTransform()->SetAnchoredPosition({0, -34});
    slot->Name->SetAlignment(platform::TextAlignment::Center);
    slot->Name->SetColor(Color(0.92f, 0.95f, 1, 1));
    slot->Name->SetRaycastTarget(false);
    slot->Title = UIFactory::CreateLabel("Title", go.transform(), "", 16, {128, 26});
    slot->Title->SetAlignment(platform::TextAlignment::Center);
    slot->Title->SetColor(Color(0.62f, 0.72f, 0.88f, 1));
    slot->Title->SetRaycastTarget(false);
    go.SetActive(true);
    return slot;
}

void UISelectedProfessionContainer::Awake() {
    BaseUI::Awake();
    if (Btn) Btn->onClick.AddListener([this] { OnClick(); });
}

void UISelectedProfessionContainer::Init(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigProfession>();
    Init(table ? table->GetItem(id) : nullptr);
}

void UISelectedProfessionContainer::Init(const std::shared_ptr<ItemConfigProfession>& row) {
    ConfigLine = row;
    if (Portrait) Portrait->gameObject()->SetActive(true);
    if (Name) Name->gameObject()->SetActive(true);
    if (Title) Title->gameObject()->SetActive(false);
    const platform::Sprite* sprite = row && row->Portrait ? row->Portrait->Sprite() : nullptr;
    if (Portrait) {
        Portrait->gameObject()->SetActive(sprite != nullptr);
        if (sprite) Portrait->SetSprite(sprite->imagePath);
    }
    if (Name) Name->SetText(row && row->Name ? row->Name->ToString() : std::string());
}

void UISelectedProfessionContainer::SetEmpty(const std::string& type) {
    EmptyType = type;
    if (Title) {
        Title->gameObject()->SetActive(true);
        Title->SetText(TranslatedString::Get(fmt::format("Battle|{0}", type))->ToString());
    }
    if (Portrait) Portrait->gameObject()->SetActive(false);
    if (Name) Name->gameObject()->SetActive(false);
    ConfigLine = nullptr;
}

bool UISelectedProfessionContainer::IsEmpty() const {
    return Title && Title->gameObject()->activeInHierarchy();
}

std::string UISelectedProfessionContainer::GetProfessionType() const {
    return ConfigLine ? MyString::ToText(ConfigLine->Type) : EmptyType;
}

void UISelectedProfessionContainer::OnClick() {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ClickSelectedProfession, this, IsEmpty());
}

#include "frontend/UIProfessionContainer.h"

#include <algorithm>

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyFloat.h"
#include "data/MyValue.h"
#include "data/StringFloatPair.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/PresentationTables.h"
#include "frontend/FrontendTexts.h"
#include "frontend/UIItemProfessionAbilityDesc.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/UIPointerEnterExit.h"
#include "ui/UIRadarMap.h"

using platform::Color;
using platform::UIFactory;

namespace {

using frontend_text::TextOf;

std::string PicturePath(const std::shared_ptr<ImagePath>& image) {
    const platform::Sprite* sprite = image ? image->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

platform::Label* CardLabel(const char* name, platform::Transform* parent, float size, platform::Vector2 box,
                           platform::Vector2 at, Color color) {
    auto* label = UIFactory::CreateLabel(name, parent, "", size, box);
    label->rectTransform()->SetAnchoredPosition(at);
    label->SetAlignment(platform::TextAlignment::TopLeft);
    label->SetWrapping(true);
    label->SetRichText(true);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

UIProfessionContainer* UIProfessionContainer::Build(platform::Transform* parent) {
    UIItemProfessionAbilityDesc::RegisterTemplate();
    auto* frame = UIFactory::CreateImage("ProfessionCard", parent, {280, 640}, Color(0.07f, 0.09f, 0.15f, 0.98f));
    platform::GameObject& go = *frame->gameObject();
    go.SetActive(false);
    auto* card = go.AddComponent<UIProfessionContainer>();
    card->CanvasGroup = go.AddComponent<platform::CanvasGroup>();
    platform::Transform* root = go.transform();
    card->Btn = UIFactory::CreateButton("Btn", root, "", {280, 640});
    card->Btn->gameObject()->GetComponent<platform::Image>()->SetColor(Color(0.07f, 0.09f, 0.15f, 1));
    if (platform::Transform* text = card->Btn->transform()->Find("Text")) text->gameObject()->SetActive(false);
    auto* border = UIFactory::CreateImage("HoveringLineBorder", root, {280, 4}, Color(0.45f, 0.75f, 1, 1));
    border->rectTransform()->SetAnchoredPosition({0, 318});
    border->SetRaycastTarget(false);
    card->HoveringLineBorder = border->gameObject();
    card->Portrait = UIFactory::CreateImage("Portrait", root, {90, 90});
    card->Portrait->rectTransform()->SetAnchoredPosition({0, 255});
    card->Portrait->SetRaycastTarget(false);
    card->Check = UIFactory::CreateImage("Check", root, {24, 24}, Color(0.3f, 0.85f, 0.45f, 1));
    card->Check->rectTransform()->SetAnchoredPosition({118, 296});
    card->Check->SetRaycastTarget(false);
    card->Check->gameObject()->SetActive(false);
    const Color bright(0.92f, 0.95f, 1, 1), soft(0.72f, 0.8f, 0.92f, 1), gold(1, 0.85f, 0.5f, 1);
    card->Name = CardLabel("Name", root, 24, {260, 32}, {0, 188}, bright);
    card->Name->SetAlignment(platform::TextAlignment::Center);
    card->Nickname = CardLabel("Nickname", root, 17, {260, 26}, {0, 158}, gold);
    card->Nickname->SetAlignment(platform::TextAlignment::Center);
    card->Tactics = CardLabel("Tactics", root, 16, {260, 48}, {0, 112}, soft);
    card->Desc = CardLabel("Desc", root, 16, {260, 64}, {0, 54}, soft);
    card->Quote = CardLabel("Quote", root, 15, {260, 44}, {0, -4}, Color(0.62f, 0.68f, 0.78f, 1));
    card->AbilityDescTitle = CardLabel("AbilityDescTitle", root, 18, {260, 28}, {0, -42}, bright);
    card->AbilityDescContent = UIFactory::CreateObject("AbilityDescContent", root);
    card->AbilityDescContent->SetSizeDelta({260, 100});
    card->AbilityDescContent->SetAnchoredPosition({0, -108});
    auto* list = card->AbilityDescContent->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    list->SetSpacing(4);
    list->SetChildControlWidth(false);
    list->SetChildControlHeight(false);
    list->SetChildForceExpandWidth(false);
    list->SetChildForceExpandHeight(false);
    auto* radar = UIFactory::CreateObject("RadarMap", root);
    UIRadarMap::BuildTemplate(*radar->gameObject());
    radar->SetSizeDelta({110, 110});
    radar->SetAnchoredPosition({0, -240});
    card->RadarMap = radar->gameObject()->GetComponent<UIRadarMap>();
    go.SetActive(true);
    return card;
}

void UIProfessionContainer::Awake() {
    BaseUI::Awake();
    if (!Btn) return;
    Btn->onClick.AddListener([this] { OnClick(); });
    UIPointerEnterExit* hover = UIPointerEnterExit::Get(Btn->gameObject());
    hover->EventOnPointerEnter.AddListener([this](platform::GameObject*, platform::PointerEventData*) { OnPointerEnter(); });
    hover->EventOnPointerExit.AddListener([this](platform::GameObject*, platform::PointerEventData*) { OnPointerExit(); });
    OnPointerExit();
}

void UIProfessionContainer::OnSpawned() {
    BaseUI::OnSpawned();
    OnPointerExit();
}

void UIProfessionContainer::Init(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigProfession>();
    Init(table ? table->GetItem(id) : nullptr);
}

void UIProfessionContainer::Init(const std::shared_ptr<ItemConfigProfession>& row) {
    ConfigLine = row;
    const std::string portrait = row ? PicturePath(row->Portrait) : std::string();
    if (Portrait) {
        Portrait->gameObject()->SetActive(!portrait.empty());
        if (!portrait.empty()) Portrait->SetSprite(portrait);
    }
    if (Name) Name->SetText(row ? TextOf(row->Name) : std::string());
    if (Desc) Desc->SetText(row ? TextOf(row->Desc) : std::string());
    if (Tactics) Tactics->SetText(row ? TextOf(row->Tactics) : std::string());
    if (Quote) Quote->SetText(row ? TextOf(row->Quote) : std::string());
    if (Nickname) Nickname->SetText(row ? TextOf(row->Nickname) : std::string());
    if (AbilityDescContent) Factory::Instance().DestroyChildren(AbilityDescContent->transform());
    if (row && !row->InitialTeches.empty()) {
        if (AbilityDescTitle) AbilityDescTitle->SetText(TranslatedString::Get("Menu|Ability_Title")->ToString());
        auto* teches = ConfigManager::Instance().GetConfig<ConfigTech>();
        for (const auto& tech : row->InitialTeches) {
            auto techRow = teches ? teches->GetItem(MyString::ToText(tech)) : nullptr;
            platform::Transform* t = AbilityDescContent
                                         ? Factory::Instance().Create(UIItemProfessionAbilityDesc::PrefabName,
                                                                      AbilityDescContent->transform())
                                         : nullptr;
            if (auto* line = t ? t->gameObject()->GetComponent<UIItemProfessionAbilityDesc>() : nullptr)
                line->Init(techRow ? TextOf(techRow->Name) : std::string(), techRow ? TextOf(techRow->Desc) : std::string());
        }
    } else if (AbilityDescTitle) {
        AbilityDescTitle->SetText(TranslatedString::Get("Menu|No_Ability_Title")->ToString());
    }
    if (!RadarMap) return;
    if (!row || row->RadarMapProgress.empty()) {
        RadarMap->gameObject()->SetActive(false);
        return;
    }
    RadarMap->gameObject()->SetActive(true);
    std::vector<std::string> titles;
    std::vector<float> values;
    for (const auto& pair : row->RadarMapProgress) {
        titles.push_back(pair ? TranslatedString::Get(MyString::ToText(pair->Str))->ToString() : std::string());
        values.push_back(pair ? ValueOr(pair->Float) : 0.f);
    }
    RadarMap->Init(static_cast<int>(titles.size()), std::max(1, ValueOr(row->RadarMapCircleCount)), titles, values);
}

void UIProfessionContainer::SetCheck(bool isCheck) {
    if (Check) Check->gameObject()->SetActive(isCheck);
}

void UIProfessionContainer::OnClick() {
    if (ConfigLine && ConfigLine->SelectSFX) ConfigLine->SelectSFX->Play(nullptr);
    const bool isChecked = Check && Check->gameObject()->activeSelf();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ClickProfession, this, !isChecked);
}

void UIProfessionContainer::OnPointerEnter() {
    if (HoveringLineBorder) HoveringLineBorder->SetActive(true);
}

void UIProfessionContainer::OnPointerExit() {
    if (HoveringLineBorder) HoveringLineBorder->SetActive(false);
}

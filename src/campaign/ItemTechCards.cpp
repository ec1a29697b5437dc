#include "campaign/ItemTechCards.h"

#include <fmt/format.h>

#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

namespace {
platform::Label* CardLabel(const char* name, platform::Transform* parent, float size, platform::Vector2 box,
                           platform::Vector2 pos) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", size, box);
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetWrapping(true);
    label->SetRichText(true);
    label->SetRaycastTarget(false);
    platform::RectTransform::Of(label->gameObject())->SetAnchoredPosition(pos);
    return label;
}
}  // namespace

void ItemTechCardBase::BuildCard(platform::Transform* root, ItemTechCardBase* card, float width, float height) {
    platform::RectTransform::GetOrAdd(root->gameObject())->SetSizeDelta({width, height});
    card->Icon = platform::UIFactory::CreateImage("Icon", root, {width * 0.4f, width * 0.4f});
    card->Icon->SetRaycastTarget(false);
    platform::RectTransform::Of(card->Icon->gameObject())->SetAnchoredPosition({0, height * 0.22f});
    card->Name = CardLabel("Name", root, 22, {width - 20, 34}, {0, -height * 0.04f});
    card->Desc = CardLabel("Desc", root, 17, {width - 24, height * 0.36f}, {0, -height * 0.3f});
}

void ItemTechCardBase::FillFromRow(const std::string& techID) {
    TechID = techID;
    auto techs = ConfigManager::Instance().GetConfig<ConfigTech>();
    ConfigLine = techs ? techs->GetItem(techID) : nullptr;
    const platform::Sprite* sprite = ConfigLine && ConfigLine->Icon ? ConfigLine->Icon->Sprite() : nullptr;
    Icon->gameObject()->SetActive(sprite != nullptr);
    if (sprite) Icon->SetSprite(sprite->imagePath);
    Name->SetText(ConfigLine && ConfigLine->Name ? ConfigLine->Name->ToString() : techID);
    Desc->SetText(ConfigLine && ConfigLine->Desc ? ConfigLine->Desc->ToString() : std::string());
}

void ItemRewardTech::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate("ItemRewardTech")) return;
    pools.RegisterTemplate(std::string("ItemRewardTech"), platform::PoolFiller([](platform::GameObject& go) {
        auto* face = go.AddComponent<platform::Image>();
        face->SetColor(platform::Color(0.1f, 0.2f, 0.3f, 1));
        auto* button = go.AddComponent<platform::Button>();
        auto* card = go.AddComponent<ItemRewardTech>();
        card->Btn = button;
        card->CanvasGroup = go.AddComponent<platform::CanvasGroup>();
        BuildCard(go.transform(), card, 260, 340);
        button->onClick.AddListener([card] { card->OnClick(); });
    }));
}

void ItemRewardTech::OnSpawned() {
    ItemTechCardBase::OnSpawned();
    IsTaken = false;
    if (CanvasGroup) CanvasGroup->SetAlpha(1);
}

void ItemRewardTech::Init(const std::string& techID) {
    IsTaken = false;
    FillFromRow(techID);
}

void ItemRewardTech::OnClick() {
    if (IsTaken || !ConfigLine) return;
    IsTaken = true;
    StrategyManager::Instance().AcquireTech(ConfigLine->ID);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerChooseTechAsReward, this);
}

void ItemSimpleTech::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate("ItemSimpleTech")) return;
    pools.RegisterTemplate(std::string("ItemSimpleTech"), platform::PoolFiller([](platform::GameObject& go) {
        auto* face = go.AddComponent<platform::Image>();
        face->SetColor(platform::Color(0.1f, 0.18f, 0.28f, 1));
        face->SetRaycastTarget(false);
        auto* card = go.AddComponent<ItemSimpleTech>();
        BuildCard(go.transform(), card, 200, 260);
        card->Stack = CardLabel("Stack", go.transform(), 24, {70, 34}, {60, 106});
    }));
}

void ItemSimpleTech::Init(const std::string& techID, int stack) {
    FillFromRow(techID);
    Stack->gameObject()->SetActive(stack > 1);
    Stack->SetText(stack > 1 ? fmt::format("x{}", stack) : std::string());
}

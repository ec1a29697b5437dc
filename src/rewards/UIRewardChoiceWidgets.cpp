#include "rewards/UIRewardChoiceWidgets.h"

#include <fmt/format.h>

#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "rewards/UIPanelAttachment.h"
#include "rewards/UIPanelItems.h"
#include "starmap/StarNodeManager.h"

namespace {
std::string SpriteOf(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

std::string TextOf(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}

platform::Label* WidgetLabel(const char* name, platform::Transform* parent, float size, platform::Vector2 box,
                             platform::Vector2 pos) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", size, box);
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetWrapping(true);
    label->SetRichText(true);
    label->SetRaycastTarget(false);
    platform::RectTransform::Of(label->gameObject())->SetAnchoredPosition(pos);
    return label;
}

platform::Image* WidgetImage(const char* name, platform::Transform* parent, platform::Vector2 size, platform::Vector2 pos) {
    auto* image = platform::UIFactory::CreateImage(name, parent, size);
    image->SetRaycastTarget(false);
    platform::RectTransform::Of(image->gameObject())->SetAnchoredPosition(pos);
    return image;
}

void ShowSprite(platform::Image* image, const std::string& sprite) {
    image->gameObject()->SetActive(!sprite.empty());
    if (!sprite.empty()) image->SetSprite(sprite);
}

// A framed face with a button on the object itself. The frame, lighter than the fill, keeps boxes
// that a layout sets edge to edge apart.
platform::Button* Face(platform::GameObject& go, platform::Vector2 size, platform::Color color) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(size);
    go.AddComponent<platform::Image>()->SetColor(
        platform::Color(color.r * 0.4f + 0.36f, color.g * 0.4f + 0.42f, color.b * 0.4f + 0.5f, 1));
    auto* fill = platform::UIFactory::CreateImage("Fill", go.transform(), size, color);
    fill->SetRaycastTarget(false);
    fill->rectTransform()->StretchToParent();
    fill->rectTransform()->SetOffsetMin({3, 3});
    fill->rectTransform()->SetOffsetMax({-3, -3});
    return go.AddComponent<platform::Button>();
}

template <class T>
void Register(const char* name, void (*build)(platform::GameObject&)) {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(name)) pools.RegisterTemplate(std::string(name), platform::PoolFiller(build));
}
}  // namespace

void UIItemRewardSelect::RegisterTemplate() {
    Register<UIItemRewardSelect>("UIItemRewardSelect", [](platform::GameObject& go) {
        auto* self = go.AddComponent<UIItemRewardSelect>();
        self->Btn = Face(go, {360, 320}, platform::Color(0.1f, 0.17f, 0.27f, 1));
        self->Icon = WidgetImage("Icon", go.transform(), {96, 96}, {0, 90});
        self->Name = WidgetLabel("Name", go.transform(), 26, {330, 40}, {0, 10});
        self->Desc = WidgetLabel("Desc", go.transform(), 19, {330, 120}, {0, -80});
        self->Btn->onClick.AddListener([self] { self->OnClick(); });
    });
}

void UIItemRewardSelect::Init(const std::string& id, const std::string& parameter) {
    ConfigLine = ConfigReward::GetMappingItem(id);
    ShowSprite(Icon, ConfigLine ? SpriteOf(ConfigLine->Icon) : std::string());
    Name->SetText(ConfigLine ? TextOf(ConfigLine->DetailName) : std::string());
    std::string desc;
    if (ConfigLine && ConfigLine->DetailDesc)
        desc = parameter.empty() ? ConfigLine->DetailDesc->ToString() : ConfigLine->DetailDesc->ToStringFormat(parameter);
    ExtendFunc::SetText(Desc, desc, true);
}

void UIItemRewardSelect::OnClick() {
    if (ConfigLine) GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerSelectReward, ConfigLine.get());
}

void UIItemRewardAttachment::RegisterTemplate() {
    Register<UIItemRewardAttachment>("UIItemRewardAttachment", [](platform::GameObject& go) {
        auto* self = go.AddComponent<UIItemRewardAttachment>();
        auto* button = Face(go, {320, 340}, platform::Color(0.12f, 0.15f, 0.25f, 1));
        self->Icon = WidgetImage("Icon", go.transform(), {84, 84}, {0, 114});
        self->Name = WidgetLabel("Name", go.transform(), 24, {296, 36}, {0, 50});
        self->Desc = WidgetLabel("Desc", go.transform(), 17, {296, 190}, {0, -70});
        button->onClick.AddListener([self] { self->OnClick(); });
    });
}

void UIItemRewardAttachment::Init(const std::string& id) {
    auto table = ConfigManager::Instance().GetConfig<ConfigAttachment>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    if (!ConfigLine) return;
    ShowSprite(Icon, SpriteOf(ConfigLine->Icon));
    Icon->SetColor(ConfigLine->IconColor);
    if (!Name) return;
    Name->SetText(TextOf(ConfigLine->Name));
    const std::string desc = ConfigLine->GetDesc();
    ExtendFunc::SetText(Desc,
                        StarNodeManager::Instance().IsInGuideGalaxy
                            ? desc
                            : fmt::format("{}{}", desc, TranslatedString::Get("Menu|Click_To_Install")->ToString()),
                        true);
}

void UIItemRewardAttachment::OnClick() {
    if (StarNodeManager::Instance().IsInGuideGalaxy) return;
    if (UIPanelAttachment* panel = UIPanelAttachment::Get()) panel->Show();
}

void UIItemRewardProfessionContainer::RegisterTemplate() {
    Register<UIItemRewardProfessionContainer>("UIItemRewardProfessionContainer", [](platform::GameObject& go) {
        auto* self = go.AddComponent<UIItemRewardProfessionContainer>();
        self->Btn = Face(go, {300, 340}, platform::Color(0.12f, 0.18f, 0.26f, 1));
        self->Portrait = WidgetImage("Portrait", go.transform(), {200, 200}, {0, 50});
        self->Name = WidgetLabel("Name", go.transform(), 26, {280, 40}, {0, -80});
        auto* check = platform::UIFactory::CreateButton("CheckDetail", go.transform(), "?", {48, 48});
        platform::RectTransform::Of(check->gameObject())->SetAnchoredPosition({118, 138});
        self->CheckDetail = check;
        self->Btn->onClick.AddListener([self] { self->OnClickBtn(); });
        check->onClick.AddListener([self] { self->OnClickCheckDetail(); });
    });
}

void UIItemRewardProfessionContainer::Init(const std::string& id) {
    auto table = ConfigManager::Instance().GetConfig<ConfigProfession>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    ShowSprite(Portrait, ConfigLine ? SpriteOf(ConfigLine->Portrait) : std::string());
    Name->SetText(ConfigLine ? TextOf(ConfigLine->Name) : std::string());
}

void UIItemRewardProfessionContainer::OnClickBtn() {
    if (ConfigLine && ConfigLine->SelectSFX) ConfigLine->SelectSFX->Play(nullptr);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectNextProfession, this);
}

void UIItemRewardProfessionContainer::OnClickCheckDetail() {
    auto items = ConfigManager::Instance().GetConfig<ConfigItem>();
    if (!items || !ConfigLine) return;
    for (const auto& [id, row] : items->GetAllItems())
        if (row && MyString::ToText(row->BindProfession) == ConfigLine->ID) {
            if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowWithSelectItem(MyString::ToText(row->Type), id, true);
            return;
        }
}

void UIItemCertainProfession::RegisterTemplate() {
    Register<UIItemCertainProfession>("UIItemCertainProfession", [](platform::GameObject& go) {
        auto* self = go.AddComponent<UIItemCertainProfession>();
        auto* button = Face(go, {240, 280}, platform::Color(0.12f, 0.18f, 0.26f, 1));
        self->Icon = WidgetImage("Icon", go.transform(), {180, 180}, {0, 30});
        self->Label = WidgetLabel("Label", go.transform(), 24, {220, 40}, {0, -100});
        button->onClick.AddListener([self] { self->OnClick(); });
    });
}

void UIItemCertainProfession::Init(std::shared_ptr<ItemConfigProfession> profession) {
    ConfigLine = std::move(profession);
    ShowSprite(Icon, ConfigLine ? SpriteOf(ConfigLine->Portrait) : std::string());
    Label->SetText(ConfigLine ? TextOf(ConfigLine->Name) : std::string());
}

void UIItemCertainProfession::OnClick() {
    if (!ConfigLine) return;
    if (ConfigLine->SelectSFX) ConfigLine->SelectSFX->Play(nullptr);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectCertainRandomCardsProfession, ConfigLine.get());
}

/*
 * Shows one currency as an icon with a count and explains it in a popup when clicked. Init looks
 * up the currency's row, stores the amount and hands over to Refresh, which updates the widgets
 * and their layout; MoneyID and OnClick later read the same row. BuildTemplate assembles the
 * widgets, and RegisterTemplates publishes that assembly with its larger variant and two related
 * templates under their pool names.
 */
#include "campaign/UIMoneyIcon.h"

#include "campaign/UIGlobalMoneyIcon.h"
#include "campaign/UIMoneyExchange.h"
#include "data/ConfigManager.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "starmap/StarMapUIText.h"
#include "ui/UIManager.h"

void UIMoneyIcon::BuildTemplate(platform::GameObject& go) {
    auto* rect = platform::RectTransform::GetOrAdd(&go);
    rect->SetSizeDelta({90, 32});
    auto* row = go.AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(4);
    row->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    auto* fit = go.AddComponent<platform::ContentSizeFitter>();
    fit->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    // The whole tag takes the click: a clear face behind the icon and the count.
    auto* face = go.AddComponent<platform::Image>();
    face->SetColor({0, 0, 0, 0});
    go.AddComponent<platform::Button>();
    auto* icon = platform::UIFactory::CreateImage("Icon", go.transform(), {28, 28});
    // The icon and the count opt out of raycasts, which leaves the pointer to the clear face on
    // the object that carries the button.
    icon->SetRaycastTarget(false);
    auto* count = platform::UIFactory::CreateLabel("Count", go.transform(), "0", 22, {40, 30});
    count->SetRaycastTarget(false);
    auto* countFit = count->gameObject()->AddComponent<platform::ContentSizeFitter>();
    countFit->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    // An object that already carries a UIMoneyIcon keeps it and just gets its fields wired, so
    // there is no second component.
    auto* money = go.GetComponent<UIMoneyIcon>();
    if (!money) money = go.AddComponent<UIMoneyIcon>();
    money->Icon = icon;
    money->Count = count;
}

// Safe to call repeatedly, since a name that is already registered is skipped.
// UIRandomBuyArea::Build calls it for each slot it makes.
void UIMoneyIcon::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("MoneyIcon"))
        pools.RegisterTemplate(std::string("MoneyIcon"), platform::PoolFiller(UIMoneyIcon::BuildTemplate));
    // The larger tag of card prices and run summaries: a 32-pixel icon over a 28-pixel count.
    if (!pools.HasTemplate("MoneyIcon32"))
        pools.RegisterTemplate(std::string("MoneyIcon32"), platform::PoolFiller([](platform::GameObject& go) {
            // The base build runs first because the lines below only resize what it created.
            UIMoneyIcon::BuildTemplate(go);
            auto* money = go.GetComponent<UIMoneyIcon>();
            platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({110, 40});
            if (money && money->Icon) money->Icon->rectTransform()->SetSizeDelta({32, 32});
            if (money && money->Count) money->Count->SetFontSize(28);
        }));
    if (!pools.HasTemplate("GlobalMoneyIcon"))
        pools.RegisterTemplate(std::string("GlobalMoneyIcon"), platform::PoolFiller(UIGlobalMoneyIcon::BuildTemplate));
    if (!pools.HasTemplate("MoneyExchange"))
        pools.RegisterTemplate(std::string("MoneyExchange"), platform::PoolFiller(UIMoneyExchange::BuildTemplate));
}

void UIMoneyIcon::Awake() {
    BaseUI::Awake();
    // The label's starting colour is kept so that Init can undo an earlier SetTextColor when the
    // icon is reused.
    if (Count) OriginalColor = Count->color();
    // The lambda goes through the virtual OnClick, so a derived icon answers with its own
    // override.
    if (auto* button = gameObject()->GetComponent<platform::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

// The row must be set before Refresh, which takes the sprite from it. An unknown id leaves
// ConfigLine null: the sprite name and MoneyID are then empty and a click does nothing, though the
// count is still shown.
void UIMoneyIcon::Init(const std::string& id, int count) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigMoney>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    MoneyCount = count;
    Refresh(count);
    if (Count) Count->SetColor(OriginalColor);
}

// Changes the display only. After Init with 50, Refresh(75) shows 75 while MoneyCount stays 50,
// and MoneyCount is what UIMoneyExchange trades with.
void UIMoneyIcon::Refresh(int count) {
    starmap_ui::SetSprite(Icon, ConfigLine ? starmap_ui::SpriteOf(ConfigLine->Icon) : std::string());
    if (Count) Count->SetText(std::to_string(count));
    auto& ui = UIManager::Instance();
    // Layout is rebuilt from the inside out: the label fits its new text, then this row takes up
    // the label's width, then the parent places the resized row. When "5" becomes "1250", an outer
    // rebuild done first would still use the narrow width.
    if (Count) ui.ForceRebuildSizeFitter(Count->gameObject()->GetComponent<platform::ContentSizeFitter>());
    ui.ForceRebuildLayoutImmediate(transform());
    if (transform()->parent()) ui.ForceRebuildLayoutImmediate(transform()->parent());
}

void UIMoneyIcon::SetTextColor(platform::Color color) {
    if (Count) Count->SetColor(color);
}

std::string UIMoneyIcon::MoneyID() const {
    return ConfigLine ? ConfigLine->ID : std::string();
}

void UIMoneyIcon::OnClick() {
    if (!ConfigLine) return;
    UIManager::Instance().PopQuestion(starmap_ui::TextOf(ConfigLine->Name), starmap_ui::TextOf(ConfigLine->Desc),
                                      starmap_ui::SpriteOf(ConfigLine->Icon));
}

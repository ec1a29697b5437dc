#include "frontend/UIProfessionIcon.h"

#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

using platform::Color;
using platform::UIFactory;

UIProfessionIcon* UIProfessionIcon::Build(platform::Transform* parent, const std::string& name) {
    auto* rect = UIFactory::CreateObject(name, parent);
    rect->SetSizeDelta({200, 48});
    auto* layout = rect->gameObject()->AddComponent<platform::LayoutElement>();
    layout->SetPreferredWidth(200);
    layout->SetPreferredHeight(48);
    auto* icon = rect->gameObject()->AddComponent<UIProfessionIcon>();
    icon->Icon = UIFactory::CreateImage("Icon", rect->transform(), {44, 44});
    icon->Icon->rectTransform()->SetAnchoredPosition({-76, 0});
    icon->Icon->SetRaycastTarget(false);
    icon->Name = UIFactory::CreateLabel("Name", rect->transform(), "", 18, {140, 28});
    icon->Name->rectTransform()->SetAnchoredPosition({26, 0});
    icon->Name->SetAlignment(platform::TextAlignment::Left);
    icon->Name->SetColor(Color(0.82f, 0.87f, 0.95f, 1));
    icon->Name->SetRaycastTarget(false);
    return icon;
}

void UIProfessionIcon::Init(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigProfession>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    const platform::Sprite* sprite = ConfigLine && ConfigLine->Portrait ? ConfigLine->Portrait->Sprite() : nullptr;
    if (Icon) {
        Icon->gameObject()->SetActive(sprite != nullptr);
        Icon->SetSprite(sprite ? sprite->imagePath : std::string());
    }
    if (Name) Name->SetText(ConfigLine && ConfigLine->Name ? ConfigLine->Name->ToString() : std::string());
}

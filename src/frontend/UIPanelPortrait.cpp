/*
 * Builds the portrait dialog and fills its grid with items made from a template. BuildUI registers
 * that template and creates Content, both of which Refresh needs. Each show sets the texts and
 * runs Refresh, so language and table are read anew every time.
 */
#include "frontend/UIPanelPortrait.h"

#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/TranslatedString.h"
#include "data/tables/SmallTables.h"
#include "frontend/UIItemPortrait.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/PanelButton.h"

using platform::Color;
using platform::UIFactory;

void UIPanelPortrait::BuildUI() {
    UIItemPortrait::RegisterTemplate();
    platform::RectTransform::Of(gameObject())->StretchToParent();
    auto* veil = UIFactory::CreateImage("BG", transform(), {1920, 1080}, Color(0, 0, 0, 0.7f));
    veil->rectTransform()->StretchToParent();
    auto* box = UIFactory::CreateImage("Box", transform(), {1040, 640}, Color(0.05f, 0.07f, 0.12f, 0.98f));
    auto* title = UIFactory::CreateLabel("Title", box->transform(), "", 32, {800, 50});
    title->rectTransform()->SetAnchoredPosition({0, 270});
    title->SetColor(Color(0.92f, 0.95f, 1, 1));
    title->SetAlignment(platform::TextAlignment::Center);
    Content = UIFactory::CreateObject("Content", box->transform());
    Content->SetSizeDelta({960, 460});
    Content->SetAnchoredPosition({0, -10});
    auto* grid = Content->gameObject()->AddComponent<platform::GridLayoutGroup>();
    // Two rows take 2 * 220 + 16 = 456 of the 460 height. Four columns take 4 * 180 + 3 * 16 = 768
    // of the 960 width; a fifth would need 964.
    grid->SetCellSize({180, 220});
    grid->SetSpacing({16, 16});
    auto* close = platform::UIViewButton::Create("General", "BtnClosePanel", box->transform(), "", {200, 48});
    platform::RectTransform::Of(close->gameObject())->SetAnchoredPosition({0, -280});
    WearPanelPlate(close->button(), 24);
    BtnClosePanel = close;
}

void UIPanelPortrait::OnShowViewStart() {
    UIPanelBaseCore::OnShowViewStart();
    // Found by path, so the names "Box" and "Title" given in BuildUI must stay as they are.
    if (platform::Transform* t = transform()->Find("Box/Title"))
        t->gameObject()->GetComponent<platform::Label>()->SetText(TranslatedString::Get("Menu|Select_Portrait")->ToString());
    if (auto* close = BtnClosePanel.Get()) close->SetText(TranslatedString::Get("Menu|Back")->ToString());
    Refresh();
}

void UIPanelPortrait::Refresh() {
    if (!Content) return;
    // Clearing first keeps repeated shows from doubling the entries. It also means that a missing
    // table leaves the grid empty rather than outdated.
    Factory::Instance().DestroyChildren(Content->transform());
    auto* table = ConfigManager::Instance().GetConfig<ConfigRolePortrait>();
    if (!table) return;
    for (const auto& [id, row] : table->GetAllItems()) {
        if (!row || id == "default" || !ValueOr(row->IsActive)) continue;
        platform::Transform* t = Factory::Instance().Create(UIItemPortrait::PrefabName, Content->transform());
        // A row whose item could not be created is passed over, and the loop goes on with the
        // next.
        if (auto* item = t ? t->gameObject()->GetComponent<UIItemPortrait>() : nullptr) item->Init(id);
    }
}

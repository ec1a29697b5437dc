/*
 * Shows the chapter list and tells whether some chapter can still be played. BuildUI lays out an
 * empty list; the first Refresh fills it from the chapter table, and later ones update the entries
 * already there. Show and IsAtLeastOneChapterToPlay both refresh first, so whichever is called
 * first makes the entries. The entries live as children of Content, which is walked again for
 * every query.
 */
#include "frontend/UIPanelChapters.h"

#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/TranslatedString.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIItemChapter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/PanelButton.h"

using platform::Color;
using platform::UIFactory;

void UIPanelChapters::BuildUI() {
    // Refresh creates entries by the name "UIItemChapter", so the template has to be registered
    // before that.
    UIItemChapter::RegisterTemplate();
    platform::RectTransform::Of(gameObject())->StretchToParent();
    auto* veil = UIFactory::CreateImage("BG", transform(), {1920, 1080}, Color(0, 0, 0, 0.75f));
    veil->rectTransform()->StretchToParent();
    auto* box = UIFactory::CreateImage("Box", transform(), {1200, 820}, Color(0.05f, 0.07f, 0.12f, 0.98f));
    auto* title = UIFactory::CreateLabel("Title", box->transform(), "", 36, {800, 56});
    title->rectTransform()->SetAnchoredPosition({0, 360});
    title->SetColor(Color(0.92f, 0.95f, 1, 1));
    title->SetAlignment(platform::TextAlignment::Center);
    Content = UIFactory::CreateObject("Content", box->transform());
    Content->SetSizeDelta({1100, 620});
    Content->SetAnchoredPosition({0, 0});
    auto* list = Content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    list->SetSpacing(12);
    // The entries keep the sizes of their own template; the list just places them 12 units apart.
    list->SetChildControlWidth(false);
    list->SetChildControlHeight(false);
    list->SetChildForceExpandWidth(false);
    list->SetChildForceExpandHeight(false);
    auto* close = platform::UIViewButton::Create("General", "BtnClosePanel", box->transform(), "", {200, 48});
    platform::RectTransform::Of(close->gameObject())->SetAnchoredPosition({0, -360});
    WearPanelPlate(close->button(), 24);
    BtnClosePanel = close;
}

bool UIPanelChapters::Show() {
    Refresh();
    // The path repeats the names given in BuildUI, so renaming either object there leaves the
    // title blank.
    if (platform::Transform* t = transform()->Find("Box/Title"))
        t->gameObject()->GetComponent<platform::Label>()->SetText(TranslatedString::Get("Menu|Chapters")->ToString());
    if (auto* close = BtnClosePanel.Get()) close->SetText(TranslatedString::Get("Menu|Back")->ToString());
    return UIPanelBaseCore::Show();
}

void UIPanelChapters::Refresh() {
    // Content is null until BuildUI has run, and there is nothing to fill before that.
    if (!Content) return;
    if (IsFirstOpen) {
        IsFirstOpen = false;
        auto* chapters = ConfigManager::Instance().GetConfig<ConfigChapter>();
        if (!chapters) return;
        for (const auto& [id, row] : chapters->GetAllItems()) {
            if (!row || id == "default") continue;
            // The entry is parented to Content at once, so child order is table order, which the
            // refresh below relies on.
            platform::Transform* t = Factory::Instance().Create("UIItemChapter", Content->transform());
            if (auto* item = t ? t->gameObject()->GetComponent<UIItemChapter>() : nullptr) item->Init(id);
        }
        // A tips line reads the entry before it: the whole list refreshes once more, in order.
    }
    for (int i = 0; i < Content->transform()->childCount(); ++i)
        if (auto* item = Content->transform()->GetChild(i)->gameObject()->GetComponent<UIItemChapter>()) item->Refresh();
}

bool UIPanelChapters::IsAtLeastOneChapterToPlay() {
    Refresh();
    if (!Content) return false;
    for (int i = 0; i < Content->transform()->childCount(); ++i) {
        auto* item = Content->transform()->GetChild(i)->gameObject()->GetComponent<UIItemChapter>();
        // One open chapter is enough: cleared, open, locked gives true at the second entry, while
        // cleared, locked runs through to false.
        if (item && !item->IsLocked() && !item->IsCleared()) return true;
    }
    return false;
}

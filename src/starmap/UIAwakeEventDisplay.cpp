/*
 * Keeps a column of completed awake events, made of a title, the entries and an end line, and
 * hands new completions to the panel built with it. The children of Content are the only record of
 * what is listed: adding, removing and clearing change them and then call RefreshTitle(), which
 * derives the visibility of title and end line from their count. Build() registers the pooled
 * templates for both the list's entries and the panel's rows, so it comes before any call that
 * creates one.
 */
#include "starmap/UIAwakeEventDisplay.h"

#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "starmap/ItemAwakeEvent.h"
#include "starmap/StarMapUIText.h"
#include "starmap/UIAnotherAwakeEventComplete.h"
#include "starmap/UIItemAwakeEventTechArea.h"
#include "ui/UIManager.h"

namespace {
constexpr float ListWidth = 330;

// Anchors and pivot both sit at the top left, so `at` is the distance between the two top left
// corners, with y negative downwards: {20, -124} is 20 to the right and 124 down.
platform::RectTransform* TopLeft(platform::RectTransform* rect, platform::Vector2 size, platform::Vector2 at) {
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}
}  // namespace

UIAwakeEventDisplay* UIAwakeEventDisplay::Build(platform::Transform* layer) {
    auto& pools = platform::PoolManager::Get();
    // Templates outlive a single display, so a later Build() finds them and skips the
    // registration.
    if (!pools.HasTemplate("ItemAwakeEvent"))
        pools.RegisterTemplate(std::string("ItemAwakeEvent"), platform::PoolFiller(ItemAwakeEvent::BuildTemplate));
    if (!pools.HasTemplate("UIItemAwakeEventTechArea"))
        pools.RegisterTemplate(std::string("UIItemAwakeEventTechArea"),
                               platform::PoolFiller(UIItemAwakeEventTechArea::BuildTemplate));
    // Below the banner at the top left.
    auto* root = TopLeft(platform::UIFactory::CreateObject("UIAwakeEventDisplay", layer), {ListWidth, 400}, {20, -124});
    auto* column = root->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    column->SetSpacing(6);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildForceExpandWidth(false);
    platform::Transform* r = root->transform();
    auto* title = platform::UIFactory::CreateLabel("Title", r, "", 20, {ListWidth, 30});
    title->SetAlignment(platform::TextAlignment::Left);
    title->SetColor(platform::Color(1.0f, 0.55f, 0.45f, 1));
    title->SetRaycastTarget(false);
    auto* content = platform::UIFactory::CreateObject("Content", r);
    // The height starts at 0 and the size fitter below sets it from the entries: three entries of
    // height 40 would give 3 * 40 + 2 * 4 = 128. The end line thus follows directly under the last
    // entry.
    content->SetSizeDelta({ListWidth, 0});
    auto* entries = content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    entries->SetSpacing(4);
    entries->SetChildControlHeight(false);
    entries->SetChildForceExpandHeight(false);
    entries->SetChildControlWidth(false);
    entries->SetChildForceExpandWidth(false);
    content->gameObject()->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto* endline = platform::UIFactory::CreateImage("Endline", r, {ListWidth, 3}, platform::Color(1.0f, 0.55f, 0.45f, 0.8f));
    endline->SetRaycastTarget(false);

    // The object is active here, unlike the panel's root in its own Build(), because Awake() uses
    // none of the fields assigned below.
    auto* display = root->gameObject()->AddComponent<UIAwakeEventDisplay>();
    display->Title = title;
    display->Content = content;
    display->Endline = endline->gameObject();
    display->Another = UIAnotherAwakeEventComplete::Build(layer);
    // With no entries yet, this hides the title and the end line.
    display->RefreshTitle();
    return display;
}

void UIAwakeEventDisplay::Awake() {
    Instance = this;
}

void UIAwakeEventDisplay::OnDestroy() {
    // If another display has registered itself since, its registration must survive the end of
    // this one.
    if (Instance.Get() == this) Instance.Reset();
}

void UIAwakeEventDisplay::AddAwakeEvent(const std::string& id, bool isPopCompletePanel, bool isEraseOneAwakeEvent) {
    if (!Content) return;
    platform::Transform* t = Factory::Instance().Create("ItemAwakeEvent", platform::Vector3::zero(),
                                                        platform::Quaternion::identity(), Content->transform());
    // The entry is created before the panel opens, since closing the panel flies it to the last
    // entry. An id that is already listed gets a second entry.
    if (auto* item = t ? t->gameObject()->GetComponent<ItemAwakeEvent>() : nullptr) item->Init(id);
    RefreshTitle();
    if (isPopCompletePanel && Another) {
        auto settings = ConfigGlobalSetting::GetConfig();
        // The bonus needs both the flag and the settings: with a configured count of 2, an erased
        // event passes 2 and any other completion passes 0.
        const int bonus = isEraseOneAwakeEvent && settings ? ValueOr(settings->AwakeEventBonusTechCount) : 0;
        Another->Show({id}, bonus);
    }
}

void UIAwakeEventDisplay::RemoveAwakeEvent(const std::string& id) {
    if (!Content) return;
    platform::Transform* t = Content->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* item = t->GetChild(i)->gameObject()->GetComponent<ItemAwakeEvent>();
        // Only the first entry with this id goes. The loop ends there, as the destruction may
        // change the child list it walks.
        if (item && item->ConfigLine && item->ConfigLine->ID == id) {
            Factory::Instance().Destroy(item->transform(), 0);
            break;
        }
    }
    RefreshTitle();
}

void UIAwakeEventDisplay::Clear() {
    if (Content) Factory::Instance().DestroyChildren(Content->transform(), 0);
    RefreshTitle();
}

void UIAwakeEventDisplay::RefreshTitle() {
    const bool any = Content && Content->transform()->childCount() > 0;
    if (Title) {
        ExtendFunc::TrySetActive(Title->gameObject(), any);
        // The language may change between two completions.
        if (any) Title->SetText(starmap_ui::Key("Strategy|Completed_Awake_Events"));
    }
    ExtendFunc::TrySetActive(Endline, any);
    // The rebuild comes last because the column leaves inactive children out, so the title and end
    // line must have their final state by then.
    if (auto* rect = platform::RectTransform::Of(gameObject())) UIManager::Instance().ForceRebuildLayoutImmediate(rect->transform());
}

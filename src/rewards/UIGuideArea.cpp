/*
 * Lays out the guide list beside a video frame and two text fields, fills the list from the item
 * table and switches the frame between video, failure message and nothing. Init must run before
 * the list has entries or the player has a source, and it does its work once. A select event
 * carries an item id to ShowWithItem, which stops the video and changes the texts. IsVideoCanPlay,
 * set by PlayVideo and cleared by StopVideo, tells Open whether to resume.
 */
#include "rewards/UIGuideArea.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/VideoPath.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "rewards/CodexLooks.h"
#include "rewards/UIItemGuideItem.h"

namespace {
constexpr float kListWidth = 400;
constexpr platform::Vector2 kVideoSize{640, 360};
const platform::Color kVideoMessageBack{0.06f, 0.08f, 0.13f, 1};

// The one source the scene's player carries: the first active guide's video.
std::string SceneVideoSource() {
    // Guides without a video are passed over, so the source may come from a later guide than the
    // first in the list. The result is empty when no active guide has one.
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigItem>()->GetAllItems())
        if (row && MyString::ToText(row->Type) == "Guide" && MyBool::IsTrue(row->IsActive) && row->Video)
            return row->Video->URL();
    return {};
}
}  // namespace

UIGuideArea* UIGuideArea::Build(platform::Transform* parent, float width, float height) {
    auto* root = platform::UIFactory::CreateObject("GuideArea", parent);
    root->SetSizeDelta({width, height});
    auto* area = root->gameObject()->AddComponent<UIGuideArea>();
    platform::ScrollRect* scroll = codex_looks::VerticalScroll("GuideList", root->transform(), {kListWidth, height},
                                                               {-width / 2 + kListWidth / 2, 0});
    area->GuideScroll = scroll;
    platform::RectTransform* content = codex_looks::VerticalList(scroll->content(), 6, false, {10, 10, 10, 10});
    content->gameObject()->AddComponent<platform::ToggleGroup>();
    area->ItemGuideContent = content;

    // The space right of the list has its middle at kListWidth / 2 whatever the width: at 1200 it
    // runs from -200 to 600, middle 200. The extra 20 moves the column away from the list.
    const float right = kListWidth / 2 + 20;
    const float top = height / 2;
    area->Box = codex_looks::Picture("Box", root->transform(), {kVideoSize.x + 16, kVideoSize.y + 16},
                                     {right, top - kVideoSize.y / 2 - 8}, codex_looks::kLine);
    area->VideoImage = codex_looks::Picture("VideoImage", area->Box->transform(), kVideoSize, {0, 0});
    platform::Image* messageBack =
        codex_looks::Picture("VideoMessage", area->Box->transform(), kVideoSize, {0, 0}, kVideoMessageBack);
    // The label must stay a direct child of the dark plate, because PlayVideo and StopVideo reach
    // the plate as the label's parent.
    area->VideoMessage = codex_looks::Text("Text", messageBack->transform(), 24, {kVideoSize.x - 40, 80}, {0, 0},
                                           platform::TextAlignment::Center);
    area->VideoMessage->SetWrapping(true);
    messageBack->gameObject()->SetActive(false);
    area->VP = root->gameObject()->AddComponent<platform::VideoPlayer>();
    area->Name = codex_looks::Text("Name", root->transform(), 28, {kVideoSize.x + 16, 44},
                                   {right, top - kVideoSize.y - 50});
    // The description starts 440 below the top and ends 20 above the bottom: at height 900 it is
    // 440 tall, centred at -210, and spans 10 to -430. The height must exceed 460 for it to have
    // any room.
    area->Desc = codex_looks::Text("Desc", root->transform(), 22, {kVideoSize.x + 16, height - kVideoSize.y - 100},
                                   {right, top - kVideoSize.y - 80 - (height - kVideoSize.y - 100) / 2});
    area->Desc->SetAlignment(platform::TextAlignment::TopLeft);
    area->Desc->SetWrapping(true);
    // The frame stays hidden until PlayVideo shows it.
    area->Box->gameObject()->SetActive(false);
    return area;
}

void UIGuideArea::Awake() {
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_SelectGuideItem, this, &UIGuideArea::ShowWithItem);
}

void UIGuideArea::OnDestroy() {
    // Names the same event, owner and method as Awake, so the dispatcher keeps no callback into a
    // destroyed area.
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_UI_SelectGuideItem, this,
                                                   &UIGuideArea::ShowWithItem);
}

// Visits the list's direct children in order and skips those without a UIItemGuideItem. The
// callback must not add or remove children, as the walk goes by index. It cannot stop the walk
// either, so callers wanting the first match keep a pointer and test it.
template <class F>
void UIGuideArea::ForEachEntry(F&& f) const {
    for (int i = 0; i < ItemGuideContent->transform()->childCount(); ++i)
        if (auto* entry = ItemGuideContent->transform()->GetChild(i)->gameObject()->GetComponent<UIItemGuideItem>()) f(entry);
}

void UIGuideArea::Init() {
    // Later calls return here, which keeps the list from being filled twice; changes to existing
    // entries come through Open and Refresh.
    if (!IsFirstOpen) return;
    IsFirstOpen = false;
    IsVideoCanPlay = false;
    // The tables are read once the game runs, after the interface is built.
    VP->SetURL(SceneVideoSource());
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigItem>()->GetAllItems())
        if (row && MyString::ToText(row->Type) == "Guide" && MyBool::IsTrue(row->IsActive))
            if (UIItemGuideItem* entry = UIItemGuideItem::CreateIn(ItemGuideContent->transform())) entry->Init(row->ID);
    // Selecting has to wait until the entries above exist; with an empty list it does nothing.
    SelectFirst();
}

void UIGuideArea::Open() {
    // Resumes only a video that PlayVideo had started and StopVideo has not ended since.
    if (VP->HasSource() && IsVideoCanPlay) PlayVideo();
    UIItemGuideItem* on = nullptr;
    ForEachEntry([&](UIItemGuideItem* entry) {
        // Each entry is refreshed before its toggle is read. The first one that is on gets
        // scrolled into view.
        entry->Refresh();
        if (!on && entry->Toggle->isOn()) on = entry;
    });
    if (on) Center(on);
}

void UIGuideArea::Refresh() {
    // Unlike Open, this starts the video whenever there is a source, even after StopVideo cleared
    // the flag.
    if (VP->HasSource()) PlayVideo();
    ForEachEntry([](UIItemGuideItem* entry) { entry->Refresh(); });
}

void UIGuideArea::PlayVideo() {
    IsVideoCanPlay = true;
    VideoImage->gameObject()->SetActive(true);
    Box->gameObject()->SetActive(true);
    // A video that cannot be played says why inside its frame; the guide's texts still show.
    const bool playing = VP->Play();
    if (playing) VideoImage->SetSprite(VP->texturePath());
    // The failure state, not the result of Play, chooses what the frame shows: picture and message
    // plate are never both on. If Play returns false without a failure, the picture stays visible
    // with the sprite it had.
    const bool failed = VP->failure() != platform::VideoPlayer::Failure::None;
    VideoImage->gameObject()->SetActive(!failed);
    // Any failure other than Missing gets the corrupt text.
    VideoMessage->transform()->parent()->gameObject()->SetActive(failed);
    if (failed)
        VideoMessage->SetText(TranslatedString::Get(VP->failure() == platform::VideoPlayer::Failure::Missing
                                                        ? "Menu|Guide_Video_Missing"
                                                        : "Menu|Guide_Video_Corrupt")
                                  ->ToString());
}

void UIGuideArea::StopVideo() {
    // Clearing the flag keeps the next Open from starting the video again.
    IsVideoCanPlay = false;
    VP->Stop();
    VideoImage->gameObject()->SetActive(false);
    VideoMessage->transform()->parent()->gameObject()->SetActive(false);
    Box->gameObject()->SetActive(false);
}

void UIGuideArea::ShowWithItem(const std::string& id) {
    // The frame closes on every selection, so a video begun under one guide does not run on beside
    // another's texts.
    StopVideo();
    auto row = ConfigManager::Instance().GetConfig<ConfigItem>()->GetItem(id);
    // An unknown id, or a row without a name or description, blanks the field instead of leaving
    // the previous guide's text.
    Name->SetText(row && row->Name ? row->Name->ToString() : std::string());
    Desc->SetText(row && row->Desc ? row->Desc->ToString() : std::string());
}

void UIGuideArea::SelectItem(const std::string& id) {
    UIItemGuideItem* found = nullptr;
    ForEachEntry([&](UIItemGuideItem* entry) {
        if (!found && entry->ID == id) found = entry;
    });
    // An id that is not in the list leaves the current selection and scroll position as they are.
    if (!found) return;
    found->Select(true);
    Center(found);
}

void UIGuideArea::SelectFirst() {
    UIItemGuideItem* first = nullptr;
    ForEachEntry([&](UIItemGuideItem* entry) {
        if (!first) first = entry;
    });
    if (first) first->Select(true);
}

void UIGuideArea::Center(UIItemGuideItem* entry) {
    if (!entry) return;
    Util::ClampItem(platform::RectTransform::Of(entry->gameObject()), ItemGuideContent,
                    platform::RectTransform::Of(GuideScroll->gameObject()));
}

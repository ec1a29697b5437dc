/*
 * Builds the template for one tech's panel and fills it from the tech table. BuildTemplate creates
 * the widgets and stores them in the component's fields, and Init later writes the heading,
 * pictures and texts through those fields, so it needs them set. An id that gives no row empties
 * the tech's pictures and texts instead of leaving the former tech on show.
 */
#include "starmap/UIItemAwakeEventTechArea.h"

#include "core/ExtendFunc.h"
#include "data/ConfigManager.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "starmap/StarMapUIText.h"

using starmap_ui::Key;
using starmap_ui::SpriteOf;
using starmap_ui::TextOf;

namespace {
// Shared by the rect, the preferred layout size and the background; the child positions in
// BuildTemplate are plain numbers and have to be adjusted by hand if this changes.
constexpr platform::Vector2 AreaSize{700, 132};

// Turns off raycasts before placing the picture, so it does not catch the pointer.
template <class W>
W* Picture(W* widget, platform::Vector2 topLeft) {
    widget->SetRaycastTarget(false);
    return starmap_ui::PlaceTopLeft(widget, topLeft);
}
}  // namespace

void UIItemAwakeEventTechArea::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(AreaSize);
    auto* layout = go.AddComponent<platform::LayoutElement>();
    layout->SetPreferredWidth(AreaSize.x);
    layout->SetPreferredHeight(AreaSize.y);
    auto* area = go.AddComponent<UIItemAwakeEventTechArea>();
    platform::Transform* t = go.transform();
    auto* bg = platform::UIFactory::CreateImage("BG", t, AreaSize, platform::Color(0.10f, 0.13f, 0.20f, 1));
    bg->rectTransform()->StretchToParent();
    bg->SetRaycastTarget(false);
    area->DangerText = starmap_ui::TextTopLeft("DangerText", t, 18, {680, 26}, {12, -6});
    area->Icon = Picture(platform::UIFactory::CreateImage("Icon", t, {84, 84}), {12, -38});
    area->Name = starmap_ui::TextTopLeft("Name", t, 22, {470, 30}, {110, -36});
    area->Desc = starmap_ui::TextTopLeft("Desc", t, 17, {470, 60}, {110, -68});
    area->Desc->SetWrapping(true);
    // Across the 700 units the icon takes 12 to 96, the name and description 110 to 580 and the
    // decal 604 to 688, which leaves a margin of 12 at both ends.
    area->Decal = Picture(platform::UIFactory::CreateImage("Decal", t, {84, 84}), {604, -38});
}

void UIItemAwakeEventTechArea::Init(const std::string& id, bool isBonusTech) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigTech>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    // The flag picks only the wording and colour of the heading; the tech itself is shown the same
    // way in both cases.
    DangerText->SetText(Key(isBonusTech ? "Strategy|Awake_Event_Explore_Finish_Bonus"
                                        : "Strategy|Another_Awake_Event_Completed"));
    DangerText->SetColor(isBonusTech ? BonusTextColor : DangerTextColor);
    starmap_ui::SetSprite(Icon, ConfigLine ? SpriteOf(ConfigLine->Icon) : std::string());
    ExtendFunc::SetText(Name, ConfigLine ? TextOf(ConfigLine->Name) : std::string(), true);
    ExtendFunc::SetText(Desc, ConfigLine ? TextOf(ConfigLine->Desc) : std::string(), true);
    starmap_ui::SetSprite(Decal, ConfigLine ? SpriteOf(ConfigLine->Decal) : std::string());
}

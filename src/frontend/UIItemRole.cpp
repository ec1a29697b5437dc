/*
 * Presents one selectable role that comes either from a config row or from a custom set of the
 * player. The two Init overloads fill exactly one of ConfigLine and Set and clear the other, and
 * the getters hide the difference from the summary and from listeners. A click dispatches the
 * entry itself as the event's argument, while hovering opens a description box that the entry must
 * close again on exit, disable or despawn.
 */
#include "frontend/UIItemRole.h"

#include "campaign/ItemManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "frontend/FrontendTexts.h"
#include "platform/text/Format.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyFloat.h"
#include "data/MyValue.h"
#include "data/StringFloatPair.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/CustomRoleSet.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/UISoundButton.h"
#include "save/UserData.h"
#include "ui/UIManager.h"
#include "ui/UIPointerClick.h"
#include "ui/UIPointerEnterExit.h"

using platform::Color;
using platform::UIFactory;

namespace {

using frontend_text::Text;
using frontend_text::TextOf;

// Gives null for an empty ID as well as for a missing table, so callers need a single check.
std::shared_ptr<ItemConfigProfession> ProfessionRow(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigProfession>();
    return table && !id.empty() ? table->GetItem(id) : nullptr;
}

std::string ProfessionName(const std::string& id) {
    auto row = ProfessionRow(id);
    return row ? TextOf(row->Name) : std::string();
}

std::vector<std::string> Texts(const std::vector<MyStringPtr>& cells) {
    std::vector<std::string> out;
    for (const auto& cell : cells) out.push_back(MyString::ToText(cell));
    return out;
}

// An empty result stands for "no picture"; both Init overloads pass it on to the icon, which
// replaces what a recycled entry showed.
std::string PortraitPath(const std::string& id) {
    const platform::Sprite* sprite = id.empty() ? nullptr : ConfigRolePortrait::GetPortraitSprite(id);
    return sprite ? sprite->imagePath : std::string();
}

// Without a loaded profile the count is 0, so any role that needs at least one finished mission
// stays locked.
int FinishMissionCount() {
    return UserData::Data ? UserData::Data->GetFinishMissionCount() : 0;
}

}  // namespace

void UIItemRole::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(PrefabName)) return;
    pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({360, 84});
        auto* layout = go.AddComponent<platform::LayoutElement>();
        layout->SetPreferredWidth(360);
        layout->SetPreferredHeight(84);
        auto* face = go.AddComponent<platform::Image>();
        face->SetColor(Color(0.1f, 0.13f, 0.22f, 0.95f));
        auto* item = go.AddComponent<UIItemRole>();
        item->Toggle = go.AddComponent<platform::Toggle>();
        item->Toggle->SetTargetGraphic(face);
        auto* check = UIFactory::CreateImage("Checkmark", go.transform(), {360, 84}, Color(0.2f, 0.42f, 0.7f, 1));
        check->SetRaycastTarget(false);
        // As the toggle's graphic, this full-size image serves as the highlight of the chosen
        // entry.
        item->Toggle->SetGraphic(check);
        item->Icon = UIFactory::CreateImage("Icon", go.transform(), {68, 68});
        item->Icon->SetRaycastTarget(false);
        item->Icon->rectTransform()->SetAnchoredPosition({-134, 0});
        item->Name = UIFactory::CreateLabel("Name", go.transform(), "", 26, {250, 40});
        item->Name->SetAlignment(platform::TextAlignment::Left);
        item->Name->SetColor(Color(0.92f, 0.95f, 1, 1));
        item->Name->SetRaycastTarget(false);
        item->Name->rectTransform()->SetAnchoredPosition({40, 0});
        auto* lock = UIFactory::CreateImage("LockMask", go.transform(), {360, 84}, Color(0.02f, 0.03f, 0.05f, 0.72f));
        lock->SetRaycastTarget(false);
        // Init finds this label by the name "Text" under the mask, so the two must be renamed
        // together.
        auto* lockText = UIFactory::CreateLabel("Text", lock->transform(), "", 18, {250, 30});
        lockText->SetAlignment(platform::TextAlignment::Right);
        lockText->SetColor(Color(0.8f, 0.82f, 0.88f, 1));
        lockText->SetRaycastTarget(false);
        lockText->rectTransform()->SetAnchoredPosition({40, -24});
        item->LockMask = lock->gameObject();
        item->SoundButton = go.AddComponent<UISoundButton>();
        item->UIToggle = UIPointerClick::Get(&go);
    }));
}

void UIItemRole::Awake() {
    BaseUI::Awake();
    // Passing the item rather than an ID lets listeners use the same getters for preset and custom
    // roles, since a custom role has no config row.
    if (UIToggle)
        UIToggle->EventOnPointerClick.AddListener([this](platform::GameObject*, platform::PointerEventData*) {
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectRole, this);
        });
    UIPointerEnterExit* hover = UIPointerEnterExit::Get(gameObject());
    hover->EventOnPointerEnter.AddListener([this](platform::GameObject*, platform::PointerEventData*) { OnPointerEnter(); });
    hover->EventOnPointerExit.AddListener([this](platform::GameObject*, platform::PointerEventData*) { OnPointerExit(); });
}

// Both Init overloads call this, and it assigns the sound even when the profession has none, so a
// reused entry does not play the previous role's sound.
void UIItemRole::SetClickSound(const std::string& professionID) {
    if (!SoundButton) return;
    auto row = ProfessionRow(professionID);
    SoundButton->CustomClickSFX = row && row->SelectSFX ? MyString::ToText(row->SelectSFX->SFXID) : std::string();
}

void UIItemRole::Init(const std::shared_ptr<ItemConfigRole>& row) {
    // The source is switched first because GetPortrait and GetName below read ConfigLine and Set.
    ConfigLine = row;
    Set = nullptr;
    // Undoes a mission lock left by an earlier Init; the check at the end may lock the toggle
    // again.
    if (Toggle) Toggle->SetInteractable(true);
    SetClickSound(row ? MyString::ToText(row->Profession) : std::string());
    if (Icon) Icon->SetSprite(PortraitPath(GetPortrait()));
    if (Name) Name->SetText(GetName());
    IsCanDelete = false;
    const bool isActive = row && ValueOr(row->IsActive);
    if (LockMask) {
        // The text is written whether or not the mask is shown; the mission check below replaces
        // it when that is the reason for the lock.
        LockMask->SetActive(!isActive);
        if (auto* label = LockMask->transform()->Find("Text"))
            label->gameObject()->GetComponent<platform::Label>()->SetText(Text("Menu|Item_Is_Developping"));
    }
    // A null row also counts as inactive and leaves here, so the code below can read the row
    // without another check.
    if (!isActive) return;
    const int need = ValueOr(row->NeedFinishMissionCount);
    // With a need of 3, two finished missions give 3 > 2 and lock the entry, while three give 3 >
    // 3 and leave it open.
    if (need > FinishMissionCount()) {
        if (LockMask) {
            LockMask->SetActive(true);
            if (auto* label = LockMask->transform()->Find("Text"))
                label->gameObject()->GetComponent<platform::Label>()->SetText(
                    TranslatedString::Get("Menu|Need_Finish_Mission_X")->ToStringFormat(need));
        }
        if (Toggle) Toggle->SetInteractable(false);
    }
}

// Custom roles have no lock conditions, so the mask is simply hidden. The toggle's interactable
// state is not touched here; OnDespawned has already restored it for a recycled entry.
void UIItemRole::Init(const std::shared_ptr<CustomRoleSet>& set) {
    ConfigLine = nullptr;
    Set = set;
    // The first profession in the list is the role's main one; GetProfession relies on the same
    // order.
    SetClickSound(set && !set->Professions.empty() ? set->Professions.front() : std::string());
    if (Icon) Icon->SetSprite(PortraitPath(GetPortrait()));
    if (Name) Name->SetText(GetName());
    IsCanDelete = true;
    if (LockMask) LockMask->SetActive(false);
}

// ConfigLine wins over Set in this and the following getters, and an entry with neither yields an
// empty result.
std::string UIItemRole::GetName() const {
    if (ConfigLine) return TextOf(ConfigLine->Name);
    return Set ? Set->Name : std::string();
}

std::string UIItemRole::GetTitle() const {
    if (ConfigLine) return TextOf(ConfigLine->Title);
    return Set ? Set->Title : std::string();
}

std::string UIItemRole::GetPortrait() const {
    if (ConfigLine) return MyString::ToText(ConfigLine->RolePortrait);
    return Set ? Set->RolePortrait : std::string();
}

std::string UIItemRole::GetProfession() const {
    if (ConfigLine) return MyString::ToText(ConfigLine->Profession);
    return Set && !Set->Professions.empty() ? Set->Professions.front() : std::string();
}

std::string UIItemRole::GetProfessionName() const {
    return ProfessionName(GetProfession());
}

// A preset's list is returned as configured. For a custom role the main profession at index 0 is
// skipped and the rest are filtered: from A, B, C, where C has no portrait path, only B remains.
// An ID without a config row is dropped too.
std::vector<std::string> UIItemRole::GetSpecializations() const {
    if (ConfigLine) return Texts(ConfigLine->Specilizations);
    std::vector<std::string> out;
    if (!Set) return out;
    // A stored common profession has no portrait: it is not one of the role's own choices.
    for (size_t i = 1; i < Set->Professions.size(); ++i) {
        auto row = ProfessionRow(Set->Professions[i]);
        if (row && row->Portrait && !row->Portrait->RelativePath.empty()) out.push_back(Set->Professions[i]);
    }
    return out;
}

std::vector<std::string> UIItemRole::GetSpecializationNames() const {
    std::vector<std::string> out;
    for (const auto& id : GetSpecializations()) out.push_back(ProfessionName(id));
    return out;
}

std::vector<std::string> UIItemRole::GetChronoWeapons() const {
    if (ConfigLine) return Texts(ConfigLine->ChronoWeapons);
    return Set ? Set->ChronoWeapons : std::vector<std::string>{};
}

// Meant to be called with the same `pairs` for several professions, which leaves the highest value
// per key. If `pairs` holds 2 for a key, a progress of 3 raises it to 3 and a progress of 1
// changes nothing. Keys not yet present are appended in table order, and an unknown profession
// adds nothing.
void UIItemRole::AddRadarMapProgress(const std::string& professionID,
                                     std::vector<std::shared_ptr<StringFloatPair>>& pairs) {
    auto row = ProfessionRow(professionID);
    if (!row) return;
    for (const auto& progress : row->RadarMapProgress) {
        if (!progress) continue;
        const std::string key = MyString::ToText(progress->Str);
        const float value = ValueOr(progress->Float);
        bool found = false;
        for (auto& pair : pairs)
            if (pair && MyString::ToText(pair->Str) == key) {
                // A new MyFloat is assigned instead of changing the old one in place, so a cell
                // shared with another holder keeps its value.
                if (value > ValueOr(pair->Float)) pair->Float = MyFloat::From(value);
                found = true;
                break;
            }
        if (found) continue;
        // The table's own pair is not put into the list, because a later call may raise the value
        // and would then alter the config row.
        auto added = std::make_shared<StringFloatPair>();
        added->Str = MyString::From(key);
        added->Float = MyFloat::From(value);
        pairs.push_back(added);
    }
}

// Builds the text anew at each call from the current source. The star rating appears for presets
// alone, since it is read from the config row.
std::string UIItemRole::GetSummary() const {
    const auto line = [](const std::string& label, const std::string& value) {
        return fmt::format("{0}{1}", label, value);
    };
    std::string text = line(Text("Menu|Name_Is"), GetName()) + "\n" + line(Text("Menu|Title_Is"), GetTitle());
    if (ConfigLine)
        text += "\n" + TranslatedString::Get("Profession|Difficulty_Is_X")
                           ->ToStringFormat(Util::GetStarsStr(ValueOr(ConfigLine->Stars), true));
    text += "\n\n" + line(Text("Menu|Profession_Is"), GetProfessionName());
    std::string names;
    for (const auto& name : GetSpecializationNames()) {
        // The separator goes in front of each name but the first, so none is left over at the end.
        if (!names.empty()) names += TranslatedString::Punctuation("Comma")->ToString();
        names += name;
    }
    text += "\n" + line(Text("Menu|Specializations_Are"), names) + "\n";
    const std::vector<std::string> weapons = GetChronoWeapons();
    auto* items = ConfigManager::Instance().GetConfig<ConfigItem>();
    // Two weapons at most are listed: index 0 as primary and index 1 as secondary. Further entries
    // are ignored.
    for (size_t i = 0; i < weapons.size() && i < 2; ++i) {
        auto row = items && !weapons[i].empty() ? items->GetItem(weapons[i]) : nullptr;
        text += "\n" + fmt::format("<size=1.3em>{0}{1}{2}</size>", Text(i == 0 ? "Menu|Primary_Weapon" : "Menu|Secondary_Weapon"),
                                   TranslatedString::Punctuation("Colon")->ToString(), row ? TextOf(row->Name) : std::string());
        // A weapon without a config row keeps its heading with an empty name, and has no effects
        // to list.
        if (!row) continue;
        // Effects depend on the experience of the item held by ItemManager, so they are left out
        // when it returns none.
        if (std::shared_ptr<ItemData> owned = ItemManager::Instance().GetItem(weapons[i])) {
            int next = -1;
            // The effects are lines of their own, under the weapon's name.
            text += "\n" + row->GetEffectsDesc(owned->EXP, next, i == 0);
        }
    }
    return text;
}

void UIItemRole::OnPointerEnter() {
    // An open box is kept rather than replaced, as DescBox can track just one. Entries with a
    // locked toggle show no summary.
    if (DescBox || (Toggle && !Toggle->IsInteractable())) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    // Half the entry's size is passed along with its position: the template's 360 by 84 gives an
    // offset of 180 and 42.
    const platform::Vector2 half = rect ? rect->sizeDelta() * 0.5f : platform::Vector2{};
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {half.x, half.y, 0}, "", "", GetSummary(),
                                                   "", 0, 0);
}

// Clearing the pointer makes this harmless to repeat, which matters because OnDisable and
// OnDespawned call it as well.
void UIItemRole::OnPointerExit() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}

// An entry hidden under the pointer may get no exit event, and its box would stay on screen.
void UIItemRole::OnDisable() {
    OnPointerExit();
}

void UIItemRole::OnSpawned() {
    BaseUI::OnSpawned();
}

void UIItemRole::OnDespawned() {
    OnPointerExit();
    if (Toggle) {
        // Leaving the group keeps a pooled entry from taking part in the old list's selection.
        Toggle->SetGroup(nullptr);
        Toggle->SetInteractable(true);
    }
    ConfigLine = nullptr;
    Set = nullptr;
    BaseUI::OnDespawned();
}

/*
 * Builds the card for one finished run and fills it from that run's record. The template lays out
 * the picture, the icon rows and the labels once, and Init writes a shared MissionRecord into
 * them. The card keeps that record, so a click on the card or on one of its icon boxes can pass it
 * on to the summary panel. The boxes are made per record, so they are destroyed before a refill
 * and again when the card despawns.
 */
#include "rewards/UIItemMissionRecord.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Format.h"

#include "core/Factory.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "rewards/CodexLooks.h"
#include "rewards/UIItemIconNameBox.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "save/MissionRecord.h"

namespace {
constexpr platform::Vector2 kCardSize{1300, 150};

// The layout group only positions the boxes: with control and expansion switched off they keep
// their own size and pack from the left with gaps of 6.
platform::RectTransform* IconRow(const char* name, platform::Transform* parent, float width, float x) {
    auto* row = platform::UIFactory::CreateObject(name, parent);
    row->SetSizeDelta({width, 124});
    row->SetAnchoredPosition({x, 0});
    auto* layout = row->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    return row;
}

std::string TextOf(const TranslatedStringPtr& t) {
    return t ? t->ToString() : std::string();
}
}  // namespace

void UIItemMissionRecord::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    UIItemIconNameBox::RegisterTemplate();
    // CreateIn calls this each time, so a template that is already there must end the call here.
    if (pools.HasTemplate(PrefabName)) return;
    pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(kCardSize);
        auto* face = go.AddComponent<platform::Image>();
        face->SetColor(codex_looks::kEntry);
        auto* card = go.AddComponent<UIItemMissionRecord>();
        // Offsets count from the card's centre, so left is -650. A row's x is its start plus half
        // its width plus 10: WeaponContent lands at -650 + 150 + 153 + 10 = -337 and covers -490
        // to -184. ProfessionContent then covers -164 to -14 and SpecContent 6 to 312, so changing
        // one width means moving the rows after it.
        const float left = -kCardSize.x / 2;
        card->Level = codex_looks::Picture("Level", go.transform(), {110, 110}, {left + 75, 0});
        card->WeaponContent = IconRow("WeaponContent", go.transform(), 306, left + 150 + 153 + 10);
        card->ProfessionContent = IconRow("ProfessionContent", go.transform(), 150, left + 476 + 75 + 10);
        card->SpecContent = IconRow("SpecContent", go.transform(), 306, left + 646 + 153 + 10);
        const float textX = left + 980 + 150;
        card->Index = codex_looks::Text("Index", go.transform(), 20, {300, 30}, {textX, 52}, platform::TextAlignment::Left,
                                        codex_looks::kDim);
        card->RoleName = codex_looks::Text("RoleName", go.transform(), 26, {300, 36}, {textX, 18});
        card->RoleTitle = codex_looks::Text("RoleTitle", go.transform(), 20, {300, 30}, {textX, -14});
        // TimePlayed and Date share the bottom line of the 300 wide text column centred on 480:
        // the first covers 330 to 530, the second 530 to 630.
        card->TimePlayed = codex_looks::Text("TimePlayed", go.transform(), 16, {200, 30}, {textX - 50, -50});
        card->Date = codex_looks::Text("Date", go.transform(), 16, {100, 44}, {textX + 100, -48},
                                       platform::TextAlignment::Right, codex_looks::kDim);
    }));
}

UIItemMissionRecord* UIItemMissionRecord::CreateIn(platform::Transform* parent) {
    RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(PrefabName, parent);
    return t ? t->gameObject()->GetComponent<UIItemMissionRecord>() : nullptr;
}

// The listener captures this card, so a box must not outlive the card's use of it; Init and
// OnDespawned keep to that by emptying the rows.
void UIItemMissionRecord::AddBox(platform::RectTransform* content, const std::string& icon, const std::string& name) {
    UIItemIconNameBox* box = UIItemIconNameBox::CreateIn(content->transform());
    if (!box) return;
    box->Init(icon, name);
    box->EventOnClick.AddListener([this] { OpenSummary(); });
}

void UIItemMissionRecord::Init(std::shared_ptr<MissionRecord> record) {
    CurrentRecord = std::move(record);
    // A null record stops here and leaves the texts and rows as they were, but clicks do nothing
    // from then on.
    if (!CurrentRecord) return;
    const MissionRecord& r = *CurrentRecord;
    auto settings = ConfigGlobalSetting::GetConfig();
    // Fewer reloads give a better grade: 0 is S, 1 to 2 is A, 3 to 4 is B and 5 or more is C. A
    // count of 3 fails the first two tests and passes the third, so it takes the B sprite.
    const auto& grade = r.SLCount <= 0   ? settings->LevelSSprite
                        : r.SLCount <= 2 ? settings->LevelASprite
                        : r.SLCount <= 4 ? settings->LevelBSprite
                                         : settings->LevelCSprite;
    const std::string gradeSprite = codex_looks::SpriteOf(grade);
    Level->SetSprite(gradeSprite);
    // A grade the settings name no picture for shows nothing rather than a blank square.
    Level->gameObject()->SetActive(!gradeSprite.empty());

    // Boxes are appended below, so a second Init without this would show two runs' icons side by
    // side.
    for (platform::RectTransform* content : {WeaponContent, ProfessionContent, SpecContent})
        Factory::Instance().DestroyChildren(content->transform());
    auto* items = ConfigManager::Instance().GetConfig<ConfigItem>();
    for (const std::string& id : r.Weapons) {
        auto row = items->GetItem(id);
        // A weapon id without a config row still gets a box, with no icon and the raw id as its
        // name.
        AddBox(WeaponContent, row ? codex_looks::SpriteOf(row->Icon) : std::string(), row ? TextOf(row->Name) : id);
    }
    auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    auto hasPortrait = [](const std::shared_ptr<ItemConfigProfession>& row) {
        return row && !codex_looks::SpriteOf(row->Portrait).empty();
    };
    // Specializations are collected in record order, while main holds a single profession that
    // later matches overwrite, so the boxes can only be added after the loop.
    std::shared_ptr<ItemConfigProfession> main;
    std::vector<std::shared_ptr<ItemConfigProfession>> specializations;
    for (const std::string& id : r.Professions) {
        if (!professions->IsIDExist(id)) continue;
        auto row = professions->GetItem(id);
        if (!hasPortrait(row) || !Util::IsValid(row->Type)) continue;
        if (MyString::ToText(row->Type) == "Specialization") {
            specializations.push_back(row);
            continue;
        }
        main = row;
        // A profession gives way to the first of its next professions that the run also holds and
        // that has a portrait. With A leading to B, both {A, B} and {B, A} end with B as main.
        for (const auto& next : row->NextProfessions) {
            const std::string nextID = MyString::ToText(next);
            if (std::find(r.Professions.begin(), r.Professions.end(), nextID) == r.Professions.end()) continue;
            if (!professions->IsIDExist(nextID)) continue;
            auto nextRow = professions->GetItem(nextID);
            if (!hasPortrait(nextRow)) continue;
            main = nextRow;
            break;
        }
    }
    if (main) AddBox(ProfessionContent, codex_looks::SpriteOf(main->Portrait), TextOf(main->Name));
    for (const auto& specialization : specializations) AddBox(SpecContent, codex_looks::SpriteOf(specialization->Portrait), TextOf(specialization->Name));

    Index->SetText(TranslatedString::Get("Menu|Experiment_Index_Is_X")->ToStringFormat(r.XTimes));
    RoleName->SetText(r.RoleName);
    RoleTitle->SetText(r.RoleTitle);
    // nearbyint does the rounding, by default with halves going to the even number, so 2.5 becomes
    // 2 and 3.5 becomes 4; llround then merely converts to an integer.
    const long long minutes = std::llround(std::nearbyint(r.MinutesPlayed));
    TimePlayed->SetText(TranslatedString::Get("Menu|Play_Time_X_Minutes")->ToStringFormat(std::to_string(minutes)));
    const auto& d = r.FinishDate;
    // Year, hour and minute are zero padded, month and day are not: 7 March 2031 at 9:05 reads
    // 2031/3/7 with 09:05 on the second line.
    Date->SetText(fmt::format("{:04}/{}/{}\n{:02}:{:02}", d.year, d.month, d.day, d.hour, d.minute));
}

void UIItemMissionRecord::OnPointerClick(platform::PointerEventData& eventData) {
    if (eventData.button != platform::PointerButton::Left) return;
    OpenSummary();
}

void UIItemMissionRecord::OpenSummary() {
    if (!CurrentRecord) return;
    if (auto* summary = UIPanelAllMissionsAccomplished::Get()) summary->Init(CurrentRecord, false);
}

// Empties the rows and lets go of the shared record, so an idle card neither keeps the run alive
// nor opens it.
void UIItemMissionRecord::OnDespawned() {
    for (platform::RectTransform* content : {WeaponContent, ProfessionContent, SpecContent})
        Factory::Instance().DestroyChildren(content->transform());
    CurrentRecord = nullptr;
    BaseUI::OnDespawned();
}

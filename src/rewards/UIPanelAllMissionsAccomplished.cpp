/*
 * Plays the closing summary of a finished galaxy as a timed sequence and then leads on to the
 * reward or simply closes. Init stores the record, resets what an earlier showing left and shows
 * the panel; when the view has finished appearing, StartShow books timers that reveal the rows,
 * weapons, icons and level mark in turn. The last timer sets IsCanContinue, and until then
 * background clicks are ignored. After that a click hides the panel or, with IsShowNext, goes
 * through an optional dialog to ShowStrangelet, which grants the reward and ends the run. Hiding
 * stops the pending timers and releases the cancel key.
 */
#include "rewards/UIPanelAllMissionsAccomplished.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "campaign/UIMoneyIcon.h"
#include "core/ExtendFunc.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIDifficultyMenu.h"
#include "frontend/UIItemIconBox.h"
#include "frontend/UIPanelThanks.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AudioManager.h"
#include "rewards/UIBattleResultChronoWeapon.h"
#include "save/AchievementManager.h"
#include "save/MissionRecord.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "ui/DialogManager.h"
#include "ui/PanelButton.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"

namespace {
std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

// Takes a pointer to the settings field so that one place checks the settings, the field and its
// sound ID; if one of them is absent, nothing plays.
void PlaySetting(std::shared_ptr<SFXPlayer> ItemConfigGlobalSetting::*field) {
    auto settings = ConfigGlobalSetting::GetConfig();
    if (settings && (*settings).*field && Util::IsValid(((*settings).*field)->SFXID)) ((*settings).*field)->Play(nullptr);
}

float SettingFloat(std::shared_ptr<MyFloat> ItemConfigGlobalSetting::*field) {
    return ConfigGlobalSetting::ValueOf(field);
}

platform::Label* MakeLabel(const char* name, platform::Transform* parent, float size, platform::Vector2 box,
                           platform::Vector2 pos, platform::TextAlignment alignment) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", size, box);
    label->SetAlignment(alignment);
    label->SetRichText(true);
    // Labels ignore raycasts, so a click on text still reaches the background button that moves
    // the panel on.
    label->SetRaycastTarget(false);
    platform::RectTransform::Of(label->gameObject())->SetAnchoredPosition(pos);
    return label;
}

UIBtn* MakeButton(const char* name, platform::Transform* parent, platform::Vector2 pos) {
    auto* button = platform::UIViewButton::Create("General", name, parent, "", {260, 60});
    platform::RectTransform::GetOrAdd(button->gameObject())->SetAnchoredPosition(pos);
    WearPanelPlate(button->button(), 24);
    return button->gameObject()->AddComponent<UIBtn>();
}

// One presented row: a caption on the left, its value (the returned label) on the right, faded as one.
platform::Label* MakeRow(platform::Transform* area, const char* name, const char* captionKey, float y,
                         std::vector<std::pair<platform::Label*, std::string>>& captions) {
    auto* row = platform::UIFactory::CreateObject(name, area);
    row->SetSizeDelta({600, 48});
    row->SetAnchoredPosition({0, y});
    // Init hides and StartShow fades a row through this group. A row without one would be skipped
    // by both and stay visible from the start.
    row->gameObject()->AddComponent<platform::CanvasGroup>();
    auto* back = platform::UIFactory::CreateImage("Back", row->transform(), {600, 46}, platform::Color(0.08f, 0.12f, 0.2f, 0.85f));
    back->SetRaycastTarget(false);
    auto* caption = MakeLabel("Caption", row->transform(), 24, {330, 40}, {-125, 0}, platform::TextAlignment::Left);
    // Just the key is stored with the caption here; Init turns it into text each time the panel
    // opens.
    captions.emplace_back(caption, captionKey);
    caption->SetColor(platform::Color(0.72f, 0.8f, 0.92f, 1));
    return MakeLabel(name, row->transform(), 26, {250, 40}, {165, 0}, platform::TextAlignment::Right);
}

std::shared_ptr<ItemConfigProfession> ProfessionRow(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigProfession>();
    return table && table->IsIDExist(id) ? table->GetItem(id) : nullptr;
}

std::string TypeOf(const std::string& profession) {
    auto row = ProfessionRow(profession);
    return row ? MyString::ToText(row->Type) : std::string();
}

// A null row or name gives an empty string, so callers can pass a failed lookup straight in.
std::string NameOf(const std::shared_ptr<ItemConfigBase>& row) {
    return row && row->Name ? row->Name->ToString() : std::string();
}
}  // namespace

void UIPanelAllMissionsAccomplished::BuildUI() {
    UIItemIconBox::RegisterTemplate();
    UIMoneyIcon::RegisterTemplates();
    auto* root = transform();
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->StretchToParent();
    BG = platform::UIFactory::CreateImage("BG", root, {1920, 1080}, platform::Color(0.02f, 0.03f, 0.07f, 0.96f));
    BG->rectTransform()->StretchToParent();
    auto* bgButton = BG->gameObject()->AddComponent<platform::Button>();
    bgButton->SetTargetGraphic(BG);
    // The full-screen background is itself the button, so a click beside the other controls counts
    // as "continue".
    bgButton->onClick.AddListener([this] { OnClickBG(); });

    auto* atmosphere = platform::UIFactory::CreateObject("Atmosphere", root);
    Atmosphere = atmosphere->gameObject()->AddComponent<platform::ParticleSystem>();
    // Playback waits for OnShowViewFinished, which first sets the sorting order from the panel's
    // canvas.
    Atmosphere->playOnAwake = false;

    Title = MakeLabel("Title", root, 44, {1300, 70}, {0, 455}, platform::TextAlignment::Center);
    Title->SetColor(platform::Color(1, 0.86f, 0.45f, 1));

    auto* left = platform::UIFactory::CreateObject("Record", root);
    left->SetSizeDelta({600, 600});
    left->SetAnchoredPosition({-380, 80});
    ResourceTran = platform::UIFactory::CreateObject("ResourceTran", left->transform());
    ResourceTran->SetSizeDelta({600, 56});
    ResourceTran->SetAnchoredPosition({0, 272});
    ResourceTran->gameObject()->AddComponent<platform::CanvasGroup>();
    platform::UIFactory::CreateImage("Back", ResourceTran->transform(), {600, 54}, platform::Color(0.08f, 0.12f, 0.2f, 0.85f))
        ->SetRaycastTarget(false);
    m_captions.emplace_back(
        MakeLabel("Caption", ResourceTran->transform(), 24, {180, 40}, {-200, 0}, platform::TextAlignment::Left),
        "Menu|Summary_Resources");
    MoneyContent = platform::UIFactory::CreateObject("MoneyContent", ResourceTran->transform());
    MoneyContent->SetSizeDelta({400, 44});
    MoneyContent->SetAnchoredPosition({90, 0});
    auto* moneyRow = MoneyContent->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    moneyRow->SetSpacing(14);
    moneyRow->SetChildAlignment(platform::TextAnchor::MiddleRight);
    moneyRow->SetChildForceExpandWidth(false);
    moneyRow->SetChildForceExpandHeight(false);

    // The rows stand in the order the presentation fills them.
    InfoArea1 = platform::UIFactory::CreateObject("InfoArea1", left->transform());
    InfoArea1->SetSizeDelta({600, 208});
    InfoArea1->SetAnchoredPosition({0, 136});
    auto* a1 = InfoArea1->transform();
    // Creation order matters: PresentedRows walks the children of both areas, and the case numbers
    // in FillRow count along with it. ResourceTran is 0, so CardCount is 1 and PlayTime is 4. A
    // row added or moved here shifts the cases after it. Rows are 48 high and 52 apart, so four
    // fill the area's 208.
    CardCount = MakeRow(a1, "CardCount", "Menu|Summary_Deck_Size", 78, m_captions);
    RoundCount = MakeRow(a1, "RoundCount", "Menu|Summary_Rounds", 26, m_captions);
    StructureCount = MakeRow(a1, "StructureCount", "Menu|Summary_Structures", -26, m_captions);
    PlayTime = MakeRow(a1, "PlayTime", "Menu|Summary_Play_Time", -78, m_captions);
    InfoArea2 = platform::UIFactory::CreateObject("InfoArea2", left->transform());
    InfoArea2->SetSizeDelta({600, 312});
    InfoArea2->SetAnchoredPosition({0, -136});
    auto* a2 = InfoArea2->transform();
    // These six rows carry on the numbering, from 5 for SLCount to 10 for MostCardsFrom; at the
    // same spacing of 52 they fill 312.
    SLCount = MakeRow(a2, "SLCount", "Menu|Summary_Reloads", 130, m_captions);
    MAXSingleDamage = MakeRow(a2, "MAXSingleDamage", "Menu|Summary_Max_Single_Damage", 78, m_captions);
    MAXOneTurnDamages = MakeRow(a2, "MAXOneTurnDamages", "Menu|Summary_Max_One_Turn_Damage", 26, m_captions);
    GalaxySize = MakeRow(a2, "GalaxySize", "Menu|Summary_Galaxy_Size", -26, m_captions);
    EnergyLevel = MakeRow(a2, "EnergyLevel", "Menu|Summary_Energy_Level", -78, m_captions);
    MostCardsFrom = MakeRow(a2, "MostCardsFrom", "Menu|Summary_Most_Cards_From", -130, m_captions);

    LevelClass = platform::UIFactory::CreateImage("LevelClass", root, {160, 160});
    LevelClass->SetRaycastTarget(false);
    LevelClass->rectTransform()->SetAnchoredPosition({-380, -350});

    auto* chrono = platform::UIFactory::CreateObject("ChronoWeaponArea", root);
    chrono->SetSizeDelta({960, 360});
    chrono->SetAnchoredPosition({320, 235});
    // Two weapon columns made for the wider result panel: scaled to the summary's right half.
    chrono->transform()->SetLocalScale({0.78f, 0.78f, 1});
    ChronoWeaponArea = chrono->gameObject()->AddComponent<UIBattleResultChronoWeapon>();
    ChronoWeaponArea->Build(nullptr);

    ProfContent = platform::UIFactory::CreateObject("ProfContent", root);
    ProfContent->SetSizeDelta({380, 170});
    ProfContent->SetAnchoredPosition({125, -110});
    SpecContent = platform::UIFactory::CreateObject("SpecContent", root);
    SpecContent->SetSizeDelta({380, 170});
    SpecContent->SetAnchoredPosition({515, -110});

    BtnCheckDeck = MakeButton("BtnCheckDeck", root, {140, -420});
    BtnCheckDeck->EventOnClick.AddListener([this] { OnClickBtnCheckDeck(); });
    BtnClose = MakeButton("BtnClose", root, {480, -420});
    BtnClose->EventOnClick.AddListener([this] { OnClickBtnClose(); });
    // The level mark and both buttons stay hidden until their step in StartShow's sequence turns
    // them on.
    LevelClass->gameObject()->SetActive(false);
    BtnCheckDeck->gameObject()->SetActive(false);
    BtnClose->gameObject()->SetActive(false);
}

// The result's order is both the order of appearance and the row index FillRow expects: the
// resource row, four rows of InfoArea1, then six of InfoArea2, 11 in all.
std::vector<platform::RectTransform*> UIPanelAllMissionsAccomplished::PresentedRows() const {
    std::vector<platform::RectTransform*> rows{ResourceTran};
    for (platform::RectTransform* area : {InfoArea1, InfoArea2})
        for (platform::Transform* child : area->transform()->children())
            rows.push_back(platform::RectTransform::Of(child->gameObject()));
    return rows;
}

// Rounds to whole minutes before splitting, so the minute part never reads 60: 59.7 becomes 60 and
// gives {1, 0}, and 125.4 gives {2, 5}. Zero and negative times give {0, 0}.
std::pair<int, int> UIPanelAllMissionsAccomplished::HoursAndMinutes(double minutes) {
    if (minutes <= 0) return {0, 0};
    const auto m = static_cast<long long>(std::nearbyint(minutes));
    return {static_cast<int>(m / 60), static_cast<int>(m % 60)};
}

// A lower count earns a better mark: 0 gives S, 1 or 2 A, 3 or 4 B, and 5 or more C. Without
// settings or a sprite the path is empty.
std::string UIPanelAllMissionsAccomplished::LevelSpritePath(int slCount) {
    auto settings = ConfigGlobalSetting::GetConfig();
    if (!settings) return {};
    const auto& image = slCount <= 0   ? settings->LevelSSprite
                        : slCount <= 2 ? settings->LevelASprite
                        : slCount <= 4 ? settings->LevelBSprite
                                       : settings->LevelCSprite;
    const platform::Sprite* sprite = image ? image->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

// The bonus is added before the factor applies, so it is scaled too: factor 1.5, roll 10 and bonus
// 2 give 1.5 * 12 = 18.
int UIPanelAllMissionsAccomplished::StrangeletAmount(float factor, int roll, int bonus) {
    return ExtendFunc::ToInt(factor * static_cast<float>(roll + bonus));
}

// Separates two cases for ShowStrangelet: nullopt means the galaxy lists no reward, so the bonus
// is dropped as well, while a null entry in the list counts as a roll of 0 and still lets the
// bonus through.
std::optional<int> UIPanelAllMissionsAccomplished::RollCompleteStrangelets() {
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    if (!galaxy || galaxy->GainStrangeletIfCompleteGalaxy.empty()) {
        platform::Log::Warning(fmt::format(
            "galaxy \"{}\": GainStrangeletIfCompleteGalaxy is empty, the completed galaxy gives no strangelets",
            galaxy ? galaxy->ID : std::string()));
        return std::nullopt;
    }
    const auto& list = galaxy->GainStrangeletIfCompleteGalaxy;
    const int size = SaveData::Data ? SaveData::Data->GalaxySizeIndex : 0;
    // The galaxy size picks the entry, clamped to the list: with 3 entries, index 5 takes the last
    // and -1 the first. The empty check above must come first, since an empty list would give
    // clamp an upper bound of -1.
    const auto& roll = list[static_cast<std::size_t>(std::clamp(size, 0, static_cast<int>(list.size()) - 1))];
    return roll ? roll->GetValue() : 0;
}

// Works in two passes: first the held IDs of type "Profession", then held IDs that some held row
// names in NextProfessions, whatever their type. If A and B are professions and A leads to C,
// holding {A, C, B} gives A, B, C. The second pass skips IDs already listed.
std::vector<std::string> UIPanelAllMissionsAccomplished::ProfessionsToShow(const std::vector<std::string>& professions) {
    std::vector<std::string> list;
    for (const std::string& id : professions)
        if (TypeOf(id) == "Profession") list.push_back(id);
    for (const std::string& id : professions) {
        auto row = ProfessionRow(id);
        if (!row) continue;
        for (const auto& next : row->NextProfessions) {
            const std::string nextID = MyString::ToText(next);
            const bool held = std::find(professions.begin(), professions.end(), nextID) != professions.end();
            if (held && std::find(list.begin(), list.end(), nextID) == list.end()) list.push_back(nextID);
        }
    }
    return list;
}

// Keeps the record's order. An ID without a config row has an empty type and drops out.
std::vector<std::string> UIPanelAllMissionsAccomplished::SpecializationsToShow(const std::vector<std::string>& professions) {
    std::vector<std::string> list;
    for (const std::string& id : professions)
        if (TypeOf(id) == "Specialization") list.push_back(id);
    return list;
}

void UIPanelAllMissionsAccomplished::Init(std::shared_ptr<MissionRecord> record, bool isShowNext) {
    DialogManager::Instance().StopDialog();
    IsCanContinue = false;
    CurrentMissionRecord = std::move(record);
    IsShowNext = isShowNext;
    // Timers and icons of an earlier showing must go before the panel is filled again, or an old
    // step could run in the middle of the new sequence.
    Clear();
    // The texts are read when the panel opens: the language is loaded after the panels are made.
    for (const auto& [label, key] : m_captions) ExtendFunc::SetText(label, Text(key), true);
    BtnCheckDeck->SetText(Text("Menu|Show_Deck"));
    BtnClose->SetText(Text("Menu|Summary_Continue"));
    ExtendFunc::SetText(Title, TranslatedString::Get("Menu|All_Missions_Accomplished_With_X_Start")
                                   ->ToStringFormat(CurrentMissionRecord ? CurrentMissionRecord->XTimes : 0),
                        true);
    for (platform::RectTransform* row : PresentedRows())
        if (auto* group = row->gameObject()->GetComponent<platform::CanvasGroup>()) {
            // The running fade has to be killed before alpha is reset, or it would go on raising
            // the alpha and show the row too early.
            platform::Tween::Kill(group);
            group->SetAlpha(0);
        }
    PlaySetting(&ItemConfigGlobalSetting::WinBattleSFX);
    LevelClass->gameObject()->SetActive(false);
    // Any value of -100 or less switches the pulse in Update off; ShowLevelClass sets 0 to start
    // it.
    LevelClassAnimTimer = -999;
    ChronoWeaponArea->Show(false, false, false, "", "");
    // The achievement checks run on every Init, whatever isShowNext says.
    auto& achievements = AchievementManager::Instance();
    for (EAchievement kind : {EAchievement::FinishGalaxy, EAchievement::FinishDifficulty, EAchievement::FinishGalaxySizeOption,
                              EAchievement::FinishGalaxyWithFullHP, EAchievement::FinishGalaxyWithProfession})
        achievements.CheckAchievements(kind);
    // Comes last, because the sequence begins from OnShowViewFinished and needs the record and the
    // reset rows in place.
    Show();
}

// Leaves the panel without pending steps or created icons; both Init and OnHideViewFinished use
// it. The icon lists hold bare pointers, so they are emptied together with the objects they point
// to. ProfessionIcons needs no loop of its own, as its objects go with the children of
// ProfContent.
void UIPanelAllMissionsAccomplished::Clear() {
    StopTimers();
    auto& factory = Factory::Instance();
    for (platform::GameObject* icon : SpecializationIcons)
        if (icon) factory.Destroy(icon->transform());
    SpecializationIcons.clear();
    ProfessionIcons.clear();
    for (platform::RectTransform* content : {MoneyContent, ProfContent, SpecContent})
        if (content) factory.DestroyChildren(content->transform());
}

// Every step of the sequence is booked through here so that StopTimers can cancel it. A handle of
// 0 is not kept. Handles of timers that have already fired stay in the list until the next
// StopTimers.
void UIPanelAllMissionsAccomplished::Later(float delay, std::function<void()> call) {
    const uint32_t handle = TimerManager::Instance().SetTimer(delay, std::move(call), this, false);
    if (handle != 0) m_timers.push_back(handle);
}

void UIPanelAllMissionsAccomplished::StopTimers() {
    for (uint32_t handle : m_timers) TimerManager::Instance().StopTimer(handle);
    m_timers.clear();
}

void UIPanelAllMissionsAccomplished::OnShowViewStart() {
    // Not the base hook: no cancel action is pushed and the cancel key is blocked while shown.
    if (m_isBlocking) return;
    m_isBlocking = true;
    CancelKeyManager::Instance().SetBlocked(true);
}

void UIPanelAllMissionsAccomplished::OnShowViewFinished() {
    if (Atmosphere) {
        const platform::Canvas* canvas = GetUIView() ? GetUIView()->canvas() : nullptr;
        // Puts the particles 10 above the panel's own canvas: order 20 gives 30, and without a
        // canvas the order is 10.
        ExtendFunc::ChangeSortingLayer(Atmosphere, (canvas ? canvas->sortingOrder() : 0) + 10);
        Atmosphere->Play();
    }
    StartShow();
}

void UIPanelAllMissionsAccomplished::OnHideViewFinished() {
    if (Atmosphere) Atmosphere->Stop();
    LevelClassAnimTimer = -999;
    // Stops steps that have not run yet, so none of them plays a sound or creates icons on a
    // closed panel.
    Clear();
    if (!m_isBlocking) return;
    m_isBlocking = false;
    CancelKeyManager::Instance().SetBlocked(false);
}

// Books the whole sequence up front, with d as the starting delay and t as the step. With d = 1, t
// = 0.2 and 11 rows, the rows appear from 1.0 to 3.0 seconds, the weapons at 3.2, professions at
// 3.4, specializations at 3.6 and the level mark at 3.8; clicks count from 4.8.
void UIPanelAllMissionsAccomplished::StartShow() {
    LevelClass->gameObject()->SetActive(false);
    BtnClose->gameObject()->SetActive(false);
    BtnCheckDeck->gameObject()->SetActive(false);
    LevelClassAnimTimer = -999;
    StopTimers();
    const float d = SettingFloat(&ItemConfigGlobalSetting::LevelAppearDelay);
    const float t = SettingFloat(&ItemConfigGlobalSetting::InfoAreaTimeInterval);
    const float fade = SettingFloat(&ItemConfigGlobalSetting::InfoAreaFadeInTime);
    const std::vector<platform::RectTransform*> rows = PresentedRows();
    const auto n = static_cast<float>(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const float at = d + static_cast<float>(k) * t;
        // The fade is tied to the group as its target, which is how Init can find and kill it.
        if (auto* group = rows[k]->gameObject()->GetComponent<platform::CanvasGroup>())
            platform::Tween::Fade(group, 1, fade).SetDelay(at).SetTarget(group);
        Later(at, [] { PlaySetting(&ItemConfigGlobalSetting::InfoAppearSFX); });
    }
    // The contents go in at once, so the counts run while their rows still fade in.
    Later(0.01f, [this, count = rows.size()] {
        for (std::size_t k = 0; k < count; ++k) FillRow(k);
    });
    Later(d + n * t, [this] {
        // With IsShowNext the area opens without weapon IDs; otherwise it needs two non-empty
        // weapons in the record. If neither holds, it stays as Init left it, but the sound still
        // plays and the later steps keep their times.
        auto record = CurrentMissionRecord;
        if (IsShowNext) {
            ChronoWeaponArea->Show(true, true, false, "", "");
        } else if (record && record->Weapons.size() >= 2 && !record->Weapons[0].empty() && !record->Weapons[1].empty()) {
            ChronoWeaponArea->Show(true, false, true, record->Weapons[0], record->Weapons[1]);
        }
        PlaySetting(&ItemConfigGlobalSetting::InfoAppearSFX);
    });
    Later(d + (n + 1) * t, [this] {
        const auto professions = CurrentMissionRecord ? CurrentMissionRecord->Professions : std::vector<std::string>{};
        ShowIcons(ProfContent, ProfessionIcons, ProfessionsToShow(professions), "Menu|Profession");
        PlaySetting(&ItemConfigGlobalSetting::InfoAppearSFX);
    });
    Later(d + (n + 2) * t, [this] {
        const auto professions = CurrentMissionRecord ? CurrentMissionRecord->Professions : std::vector<std::string>{};
        ShowIcons(SpecContent, SpecializationIcons, SpecializationsToShow(professions), "Menu|Specialization");
        PlaySetting(&ItemConfigGlobalSetting::InfoAppearSFX);
    });
    Later(d + (n + 3) * t, [this] { ShowLevelClass(); });
    // Waits d once more after the level mark starts. Setting IsCanContinue here is what makes
    // OnClickBG react, so a click during the sequence cannot skip it. The event goes out just for
    // a showing with IsShowNext.
    Later(d + (n + 3) * t + d, [this] {
        IsCanContinue = true;
        if (IsShowNext) GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_AllMissionsAccomplished);
        BtnClose->gameObject()->SetActive(true);
        BtnCheckDeck->gameObject()->SetActive(true);
    });
}

// Kills the label's earlier count first, so that two tweens never write to the same text. The
// running value is cut to a whole number, so 7.9 still shows 7 and the final value appears at the
// end.
void UIPanelAllMissionsAccomplished::CountUp(platform::Label* label, int value) {
    platform::Tween::Kill(label);
    ExtendFunc::SetText(label, "0");
    platform::Tween::Value(0, static_cast<float>(value), SettingFloat(&ItemConfigGlobalSetting::InfoAreaDuration),
                           [label](float v) { ExtendFunc::SetText(label, fmt::format("{}", static_cast<int>(v))); })
        .SetEase(platform::Ease::Linear)
        .SetTarget(label);
}

// The row number is an index into PresentedRows. Without a record all rows keep the text they had,
// and a number above 10 does nothing.
void UIPanelAllMissionsAccomplished::FillRow(std::size_t row) {
    const MissionRecord* record = CurrentMissionRecord.get();
    if (!record) return;
    // A new record is shown at once with its tag; other damage values count up from 0.
    auto damage = [this](platform::Label* label, int value, bool isNew) {
        if (isNew)
            ExtendFunc::SetText(label, fmt::format("{0}  {1}", Text("Menu|New_Tag"), value), true);
        else
            CountUp(label, value);
    };
    switch (row) {
    case 0: {
        auto* money = ConfigManager::Instance().GetConfig<ConfigMoney>();
        for (const auto& pair : record->Money) {
            // Null pairs, unknown currencies and those not marked for display are skipped, so the
            // row can hold fewer icons than the record has entries.
            if (!pair) continue;
            const std::string id = MyString::ToText(pair->Str);
            auto currency = money && money->IsIDExist(id) ? money->GetItem(id) : nullptr;
            if (!currency || !MyBool::IsTrue(currency->IsShowInUI)) continue;
            platform::Transform* icon = Factory::Instance().Create(MoneyIcon32PrefabName, MoneyContent->transform());
            if (auto* tag = icon ? icon->gameObject()->GetComponent<UIMoneyIcon>() : nullptr)
                tag->Init(id, MyInt::ToInt(pair->Int));
        }
        break;
    }
    case 1: CountUp(CardCount, record->DeckSize); break;
    case 2: CountUp(RoundCount, record->RoundCount); break;
    case 3: CountUp(StructureCount, record->StructureCount); break;
    case 4: {
        const auto [hours, minutes] = HoursAndMinutes(record->MinutesPlayed);
        ExtendFunc::SetText(PlayTime, TranslatedString::Get("Menu|Play_Time_X_Hours_Y_Minutes")->ToStringFormat(hours, minutes),
                            true);
        break;
    }
    case 5: CountUp(SLCount, record->SLCount); break;
    case 6: damage(MAXSingleDamage, record->MAXSingleDamage, record->IsMAXSingleDamageNewRecord); break;
    case 7: damage(MAXOneTurnDamages, record->MAXOneTurnDamages, record->IsMAXOneTurnDamagesNewRecord); break;
    case 8: ExtendFunc::SetText(GalaxySize, UIDifficultyMenu::GetGalaxySizeName(record->GalaxySizeIndex), true); break;
    case 9: {
        // An empty level is still written to the label, which removes the text of an earlier
        // showing. The doom tag is added just when the record names a level.
        std::string level;
        if (!record->EnergyLevel.empty()) {
            auto* table = ConfigManager::Instance().GetConfig<ConfigDifficulty>();
            level = NameOf(table && table->IsIDExist(record->EnergyLevel) ? table->GetItem(record->EnergyLevel) : nullptr);
            if (record->IsOpenDoomMode) level = fmt::format("{0}  {1}", Text("Menu|Doom_Tag"), level);
        }
        ExtendFunc::SetText(EnergyLevel, level, true);
        break;
    }
    case 10: ExtendFunc::SetText(MostCardsFrom, NameOf(ProfessionRow(record->MostCardsFrom)), true); break;
    default: break;
    }
}

// Replaces the content's icons with one box per ID, centred on the content's middle.
void UIPanelAllMissionsAccomplished::ShowIcons(platform::RectTransform* content, std::vector<platform::GameObject*>& icons,
                                               const std::vector<std::string>& ids, const std::string& titleKey) {
    Factory::Instance().DestroyChildren(content->transform());
    icons.clear();
    const std::string title = Text(titleKey);
    const float gap = 190;
    // Half the total span to the left: 3 icons stand at -190, 0 and 190, two at -95 and 95. The
    // size test keeps the unsigned subtraction from wrapping round when there are no IDs.
    const float first = -gap * static_cast<float>(ids.size() > 0 ? ids.size() - 1 : 0) / 2;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        UIItemIconBox* box = UIItemIconBox::CreateIn(content->transform());
        // Positions follow i, so a box that could not be created leaves a gap and the others keep
        // their places.
        if (!box) continue;
        box->InitWithProfession(ids[i], title);
        box->SetCanClick(false);
        box->transform()->SetLocalScale({0.8f, 0.8f, 1});
        platform::RectTransform::Of(box->gameObject())->SetAnchoredPosition({first + gap * static_cast<float>(i), 0});
        icons.push_back(box->gameObject());
    }
}

void UIPanelAllMissionsAccomplished::ShowLevelClass() {
    // Two kills are needed because the colour tween is bound to the image and the scale tween runs
    // on its transform.
    platform::Tween::Kill(LevelClass);
    platform::Tween::Kill(LevelClass->transform());
    LevelClass->SetSprite(LevelSpritePath(CurrentMissionRecord ? CurrentMissionRecord->SLCount : 0));
    LevelClass->gameObject()->SetActive(true);
    LevelClass->transform()->SetLocalScale({3, 3, 1});
    LevelClass->SetColor(platform::Color(1, 1, 1, 0));
    // The mark drops from three times its size to normal in half a second while fading in. On
    // landing it plays its sound and sets the timer to 0, so the next Update sends the first
    // pulse.
    platform::Tween::Scale(LevelClass->transform(), 1.0f, 0.5f)
        .SetEase(platform::Ease::InQuad)
        .OnComplete([this] {
            PlaySetting(&ItemConfigGlobalSetting::LevelAppearSFX);
            LevelClassAnimTimer = 0;
        });
    platform::Tween::GraphicColor(LevelClass, platform::Color::white(), 0.5f).SetEase(platform::Ease::InQuad).SetTarget(LevelClass);
}

// The timer has three ranges: -100 or below is off, above 0 counts down, and between them a pulse
// is due. With a period of 2, a pulse is sent, the timer restarts at 2, and the next one follows
// about two seconds later.
void UIPanelAllMissionsAccomplished::Update() {
    if (LevelClassAnimTimer <= -100) return;
    if (LevelClassAnimTimer <= 0) {
        LevelClassAnimTimer = SettingFloat(&ItemConfigGlobalSetting::LevelClassAnimPeriod);
        EmitLevelPulse();
    } else {
        LevelClassAnimTimer -= platform::Time::deltaTime();
    }
}

// Lays a copy of the level mark over it, with the same sprite, colour, size and position, then
// doubles its scale while fading it out. Each copy is handed back to the factory when its scaling
// ends.
void UIPanelAllMissionsAccomplished::EmitLevelPulse() {
    platform::Transform* parent = LevelClass->transform()->parent();
    platform::Transform* t = Factory::Instance().Create("NonRaycastTargetImage", parent);
    auto* image = t ? t->gameObject()->GetComponent<platform::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(LevelClass->sprite());
    image->SetColor(LevelClass->color());
    auto* rect = platform::RectTransform::Of(t->gameObject());
    rect->SetSizeDelta(LevelClass->rectTransform()->sizeDelta());
    rect->SetAnchoredPosition(LevelClass->rectTransform()->anchoredPosition());
    t->SetLocalScale({1, 1, 1});
    const float duration = SettingFloat(&ItemConfigGlobalSetting::BattleResultRewardTitleFadeInDuration);
    platform::Tween::Fade(image, 0, duration).SetTarget(image);
    // Captures the copy and not the panel, so the clean-up needs nothing from the panel's state.
    platform::Tween::Scale(t, 2.0f, duration).SetEase(platform::Ease::InQuad).OnComplete([t] { Factory::Instance().Destroy(t); });
}

void UIPanelAllMissionsAccomplished::OnClickBG() {
    if (!IsCanContinue) return;
    // Cleared before anything else happens, so a second click cannot start the dialog or grant the
    // reward again; the flag returns at the end of the next sequence.
    IsCanContinue = false;
    // A showing without IsShowNext just closes: no reward is given and no save is touched.
    if (!IsShowNext) {
        Hide();
        return;
    }
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    const std::string dialog = galaxy ? MyString::ToText(galaxy->NextGameDialog) : std::string();
    if (Util::IsValid(dialog))
        DialogManager::Instance().StartDialog(dialog, [this] { ShowStrangelet(); }, false, "", 10);
    else
        ShowStrangelet();
}

// Grants the reward, stores the record and then leaves the run through a transition. The reward is
// rolled once, so the message and the amount added agree. Without save data the factor is 0.
void UIPanelAllMissionsAccomplished::ShowStrangelet() {
    const float factor = SaveData::Data ? SaveData::Data->StrangeletRewardFactor : 0.0f;
    // A galaxy that lists no reward gives none: not even the bonus.
    const std::optional<int> roll = RollCompleteStrangelets();
    const int amount =
        roll ? StrangeletAmount(factor, *roll,
                                ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::ExtraStrangeletBonusAfterGameFinished))
             : 0;
    const std::string message = TranslatedString::Get("Menu|X_Strangelet_Acquired")->ToStringFormat(amount);
    if (UserData::Data) {
        UserData::Data->AddStrangelet(amount);
        UserData::Data->AddMissionRecord(CurrentMissionRecord);
    }
    // Copied by value because the second callback needs the galaxy's ID for the thanks panel and
    // the chapters, and the same callback deletes the save.
    const std::string galaxyID = SaveData::Data ? SaveData::Data->GalaxyID : std::string();
    UIManager::Instance().StartTransition(
        message,
        [this](UIManager::Action done) {
            Hide();
            // Not booked with Later: hiding ends in Clear, which stops the timers in m_timers, so
            // done might never be called. The timer captures done alone and needs nothing from the
            // panel.
            TimerManager::Instance().SetTimerAndForget(SettingFloat(&ItemConfigGlobalSetting::GuideFinishWait), [done] {
                AudioManager::Instance().FadeBGM(0, SettingFloat(&ItemConfigGlobalSetting::BGMCrossFadeDuraion), "");
                done();
            });
        },
        [galaxyID](UIManager::Action done) {
            if (UIPanelThanks* thanks = UIPanelThanks::Get()) thanks->ShowWithGalaxy(galaxyID);
            // Finishes every chapter whose galaxy is the one just completed; several chapters can
            // share a galaxy.
            if (UserData::Data)
                if (auto* chapters = ConfigManager::Instance().GetConfig<ConfigChapter>())
                    for (const auto& [id, chapter] : chapters->GetAllItems())
                        if (chapter && MyString::ToText(chapter->Galaxy) == galaxyID) UserData::Data->FinishChapter(id);
            // The user data, now holding the reward, record and finished chapters, is saved before
            // the run is deleted. In the reverse order, a stop between the two would lose both the
            // run and its result.
            UserData::Save();
            SaveData::Delete();
            done();
        },
        false);
}

void UIPanelAllMissionsAccomplished::OnClickBtnCheckDeck() {
    if (!CurrentMissionRecord) return;
    // The cancel key is unblocked for the card list and blocked again by the callback.
    // m_isBlocking stays true meanwhile, so hiding the panel still releases the key.
    CancelKeyManager::Instance().SetBlocked(false);
    UIManager::Instance().PopCardsToShow(
        &CurrentMissionRecord->Deck, true, [](const UIManager::CardList*) { CancelKeyManager::Instance().SetBlocked(true); },
        nullptr, false, Text("Menu|Show_Deck"), "-", false, false);
}

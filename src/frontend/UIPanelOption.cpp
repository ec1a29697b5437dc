/*
 * Creates the option controls in code, fills them from the profile and sends each change back to
 * it, in most cases to OptionManager as well. BuildUI has to run before Init, which uses the
 * control pointers unchecked. Start and OnShowViewStart both call Init, and IsInited lets only the
 * first call that finds a profile through. Values are set without notification and the listeners
 * are bound last, so filling the controls neither clicks nor writes anything back. Dropdown
 * handlers receive a position in a list, so the order built in Init and the meaning given to the
 * index in the handlers must agree.
 */
#include "frontend/UIPanelOption.h"

#include <fmt/format.h>

#include "core/CommonValue.h"
#include "data/ConfigManager.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/ConfigLocalization.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AudioManager.h"
#include "save/OptionManager.h"
#include "save/UserData.h"
#include "ui/UIManager.h"

namespace {

constexpr platform::Vector2 kBodySize{1360, 880};
constexpr float kRowHeight = 66;
constexpr float kTopRow = 300;
// Centres of the two columns. A label sits 160 left of its centre and its control 160 right, so in
// the left column they land at x -500 and -180; with both 300 wide that leaves a gap of 20.
constexpr float kLeftColumn = -340, kRightColumn = 340;
constexpr platform::Vector2 kControlSize{300, 44};

// Resolves the key at the moment of the call and returns a plain string, so a text set from it
// does not follow a later language change by itself.
std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

// Keeps the order of the keys, because the position in the result becomes the dropdown index:
// "Menu|Open", "Menu|Close" makes 0 mean on and 1 mean off.
std::vector<std::string> Texts(std::initializer_list<const char*> keys) {
    std::vector<std::string> out;
    for (const char* key : keys) out.push_back(Text(key));
    return out;
}

// Rows count downwards from 0: row 0 is at y 300, row 6 at 300 - 6 * 66 = -96 and row 9 at -294.
platform::Vector2 RowPos(float column, int row) {
    return {column, kTopRow - static_cast<float>(row) * kRowHeight};
}

// The profile record, or none before one exists.
UserDataStruct* Profile() {
    // A borrowed pointer. The handlers fetch it anew on each change instead of keeping it, so a
    // listener bound long ago still writes to the current record.
    return UserData::Data.get();
}

// The last entry matching, else the first.
template <class List, class Match>
int LastMatchOrFirst(const List& list, Match match) {
    // Starting at 0 makes an empty list or a missing match select the first entry. The loop does
    // not stop at a hit, so matches at 1 and 4 give 4.
    int found = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (match(list[i])) found = static_cast<int>(i);
    return found;
}

// Init builds the dropdown from this list and OnLanguageChanged calls it again to turn an index
// back into an id, so both rely on the same filter and order. Without the table the list is empty.
std::vector<std::string> LanguageIds() {
    std::vector<std::string> ids;
    if (auto* table = ConfigManager::Instance().GetConfig<ConfigLocalization>())
        for (const auto& [id, row] : table->GetAllItems())
            if (row && id != "default") ids.push_back(id);
    return ids;
}

}  // namespace

// Creates and places the controls with blank texts. The translation keys are stored beside the
// labels for RefreshTexts, and the values and listeners come later from Init.
void UIPanelOption::BuildUI() {
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->StretchToParent();
    // Kept in a member because BindListeners later turns this image into the button that closes
    // the panel.
    Mask = platform::UIFactory::CreateImage("Mask", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.6f));
    Mask->rectTransform()->StretchToParent();
    auto* body = platform::UIFactory::CreateImage("Body", transform(), kBodySize, platform::Color(0.08f, 0.1f, 0.15f, 1));
    platform::Transform* b = body->transform();
    m_title = platform::UIFactory::CreateLabel("Title", b, "", 38, {800, 60});
    m_title->rectTransform()->SetAnchoredPosition({0, 380});
    m_title->SetAlignment(platform::TextAlignment::Center);
    m_title->SetColor(platform::Color::white());

    // Adds the left-hand text of a row and remembers its key in m_rowLabels; a label made without
    // this helper would not be filled by RefreshTexts. Raycasts are off so that the text takes no
    // pointer input.
    auto rowLabel = [&](const char* name, const char* key, float column, int row) {
        auto* label = platform::UIFactory::CreateLabel(name, b, "", 24, {300, 44});
        platform::Vector2 pos = RowPos(column, row);
        label->rectTransform()->SetAnchoredPosition({pos.x - 160, pos.y});
        label->SetAlignment(platform::TextAlignment::Left);
        label->SetColor(platform::Color::white());
        label->SetRaycastTarget(false);
        m_rowLabels.emplace_back(label, key);
    };
    auto dropdown = [&](const char* name, const char* key, int row) {
        // The temporary string lives until the end of this statement, so its c_str() is valid for
        // the whole call.
        rowLabel((std::string(name) + "Label").c_str(), key, kLeftColumn, row);
        auto* d = platform::UIFactory::CreateDropdown(name, b, {}, kControlSize);
        platform::Vector2 pos = RowPos(kLeftColumn, row);
        d->rectTransform()->SetAnchoredPosition({pos.x + 160, pos.y});
        return d;
    };
    auto slider = [&](const char* name, const char* key, int row) {
        rowLabel((std::string(name) + "Label").c_str(), key, kRightColumn, row);
        auto* s = platform::UIFactory::CreateSlider(name, b, {300, 24});
        platform::Vector2 pos = RowPos(kRightColumn, row);
        platform::RectTransform::Of(s->gameObject())->SetAnchoredPosition({pos.x + 160, pos.y});
        // The range 0 to 1 is also the scale of the stored volumes: Init puts the profile value in
        // as it is, and the handlers write the slider value back without conversion.
        s->SetMinValue(0);
        s->SetMaxValue(1);
        return s;
    };
    // A toggle brings its own caption, so it bypasses rowLabel and is recorded in m_toggleLabels.
    // Its width of 620 covers what a label and a control take together in the other rows: 300 + 20
    // + 300.
    auto toggle = [&](const char* name, const char* key, int row) {
        auto* t = platform::UIFactory::CreateToggle(name, b, "", {620, 36});
        platform::RectTransform::Of(t->gameObject())->SetAnchoredPosition(RowPos(kRightColumn, row));
        if (platform::Transform* label = t->transform()->Find("Label"))
            if (auto* l = label->gameObject()->GetComponent<platform::Label>()) {
                l->SetColor(platform::Color::white());
                l->SetFontSize(24);
            }
        m_toggleLabels.emplace_back(t, key);
        return t;
    };
    // Row numbers count separately for each column. The dropdowns take 0 to 6 on the left; on the
    // right the sliders take 0 to 2 and the toggles 3 to 9. Two controls given the same column and
    // row would overlap.
    ScreenResolutionDropDown = dropdown("ScreenResolutionDropDown", "Menu|Option_Resolution", 0);
    FullScreenDropDown = dropdown("FullScreenDropDown", "Menu|Option_Full_Screen", 1);
    VSyncDropDown = dropdown("VSyncDropDown", "Menu|Option_VSync", 2);
    FrameRateDropDown = dropdown("FrameRateDropDown", "Menu|Option_Frame_Rate", 3);
    QualityDropDown = dropdown("QualityDropDown", "Menu|Option_Quality", 4);
    LanguageDropDown = dropdown("LanguageDropDown", "Menu|Option_Language", 5);
    GameSpeedDropDown = dropdown("GameSpeedDropDown", "Menu|Option_Game_Speed", 6);
    MainVolumeSlider = slider("MainVolumeSlider", "Menu|Option_Main_Volume", 0);
    SoundVolumeSlider = slider("SoundVolumeSlider", "Menu|Option_Sound_Volume", 1);
    MusicVolumeSlider = slider("MusicVolumeSlider", "Menu|Option_Music_Volume", 2);
    PauseGameToggle = toggle("PauseGameToggle", "Menu|Option_Pause_Game", 3);
    CameraShakeToggle = toggle("CameraShakeToggle", "Menu|Option_Camera_Shake", 4);
    CameraMoveFreeToggle = toggle("CameraMoveFreeToggle", "Menu|Option_Camera_Move_Free", 5);
    FocusCameraToggle = toggle("FocusCameraToggle", "Menu|Option_Focus_Camera", 6);
    MultiFlipToggle = toggle("MultiFlipToggle", "Menu|Option_Multi_Flip", 7);
    BrieflyKeywordToggle = toggle("BrieflyKeywordToggle", "Menu|Option_Briefly_Keyword", 8);
    SwiftBattleCameraAnimToggle = toggle("SwiftBattleCameraAnimToggle", "Menu|Option_Swift_Battle_Camera", 9);
}

// Works from the stored keys and touches only the title, row labels and toggle captions. The
// dropdown entries are translated in Init, when the lists are built.
void UIPanelOption::RefreshTexts() {
    if (m_title) m_title->SetText(Text("Menu|Option_Title"));
    for (auto& [label, key] : m_rowLabels) label->SetText(Text(key));
    for (auto& [toggle, key] : m_toggleLabels)
        if (platform::Transform* label = toggle->transform()->Find("Label"))
            if (auto* l = label->gameObject()->GetComponent<platform::Label>()) l->SetText(Text(key));
}

void UIPanelOption::Start() {
    UIPanelBase<UIPanelOption>::Start();
    Init();
}

// Once it has succeeded, later shows leave the controls as the player last set them and do not
// read the profile again.
void UIPanelOption::Init() {
    UserDataStruct* profile = Profile();
    // Nothing to show before the profile exists; the first show tries again.
    if (IsInited || !profile) return;
    // Guards the binding below: a second pass would add every listener again, and one change would
    // then click and apply twice.
    IsInited = true;
    RefreshTexts();
    OptionManager& options = OptionManager::Instance();

    // One snapshot serves both the entries and the selection, so their positions match.
    // OnScreenResolutionChanged fetches the list again and counts on the same order.
    const std::vector<platform::Resolution> monitor = options.GetMonitorScreenResolution();
    ScreenResolutionDropDown->ClearOptions();
    std::vector<std::string> sizes;
    for (const auto& r : monitor) sizes.push_back(fmt::format("{}x{}", r.width, r.height));
    ScreenResolutionDropDown->AddOptions(sizes);
    // Only width and height are compared. A stored size the monitor does not offer shows entry 0,
    // while the profile keeps its own value until the player picks something.
    ScreenResolutionDropDown->SetValueWithoutNotify(LastMatchOrFirst(monitor, [&](const platform::Resolution& r) {
        return r.width == profile->ScreenResolutionX && r.height == profile->ScreenResolutionY;
    }));

    FullScreenDropDown->ClearOptions();
    FullScreenDropDown->AddOptions(Texts({"Menu|Fullscreen_Yes", "Menu|Fullscreen_No"}));
    // The "yes" entry comes first, so true maps to 0 and false to 1; OnFullScreenChanged reverses
    // this with index == 0. VSync below works the same way.
    FullScreenDropDown->SetValueWithoutNotify(profile->IsFullScreen ? 0 : 1);
    VSyncDropDown->ClearOptions();
    VSyncDropDown->AddOptions(Texts({"Menu|Open", "Menu|Close"}));
    VSyncDropDown->SetValueWithoutNotify(profile->IsOpenVSync ? 0 : 1);

    FrameRateDropDown->ClearOptions();
    std::vector<std::string> rates;
    // Each rate yields exactly one entry, even those below 30 that get the "infinite" text, so the
    // dropdown index stays equal to the index in FrameRatesList, which is what the profile stores.
    for (int rate : options.FrameRatesList)
        rates.push_back(rate < 30 ? Text("Menu|Infinite_Frame_Rate") : fmt::format("{}", rate));
    FrameRateDropDown->AddOptions(rates);
    FrameRateDropDown->SetValueWithoutNotify(profile->TargetFrameRateIndex);

    QualityDropDown->ClearOptions();
    QualityDropDown->AddOptions(Texts({"Menu|Quality_Low", "Menu|Quality_High", "Menu|Quality_Ultra"}));
    // The profile holds the index itself: 0 low, 1 high, 2 ultra. Reordering the entries would
    // change the meaning of profiles already saved; the same goes for GameSpeed.
    QualityDropDown->SetValueWithoutNotify(profile->Quality);

    MainVolumeSlider->SetValueWithoutNotify(profile->MainVolume);
    SoundVolumeSlider->SetValueWithoutNotify(profile->SoundVolume);
    MusicVolumeSlider->SetValueWithoutNotify(profile->MusicVolume);
    PauseGameToggle->SetIsOnWithoutNotify(profile->IsPauseGameWhenLeaveGame);

    LanguageDropDown->ClearOptions();
    const std::vector<std::string> languages = LanguageIds();
    std::vector<std::string> names;
    auto* table = ConfigManager::Instance().GetConfig<ConfigLocalization>();
    for (const std::string& id : languages) {
        auto row = table ? table->GetItem(id) : nullptr;
        // A language without a row falls back to its id instead of being skipped, which keeps
        // names parallel to languages.
        names.push_back(row ? row->LanguageName : id);
    }
    LanguageDropDown->AddOptions(names);
    LanguageDropDown->SetValueWithoutNotify(
        LastMatchOrFirst(languages, [&](const std::string& id) { return id == profile->Language; }));

    CameraShakeToggle->SetIsOnWithoutNotify(profile->IsOpenCameraShake);
    CameraMoveFreeToggle->SetIsOnWithoutNotify(profile->IsCameraMoveFree);
    FocusCameraToggle->SetIsOnWithoutNotify(profile->IsFocusCamera);
    MultiFlipToggle->SetIsOnWithoutNotify(profile->IsMultiFlip);
    BrieflyKeywordToggle->SetIsOnWithoutNotify(profile->IsBrieflyKeyword);
    SwiftBattleCameraAnimToggle->SetIsOnWithoutNotify(profile->IsOpenSwiftBattleCameraAnimMode);
    GameSpeedDropDown->ClearOptions();
    GameSpeedDropDown->AddOptions(Texts({"Menu|Speed_Normal", "Menu|Speed_Fast", "Menu|Speed_Rush"}));
    GameSpeedDropDown->SetValueWithoutNotify(profile->GameSpeed);

    BindListeners();
}

// Listeners are added and not removed here, so this may run only once per panel. They capture this
// and use the panel whenever a control fires.
void UIPanelOption::BindListeners() {
    // A click that reaches the mask hides the panel, and the end of the hide saves the profile.
    // This path plays no click sound.
    auto* maskButton = Mask->gameObject()->AddComponent<platform::Button>();
    maskButton->SetTargetGraphic(Mask);
    maskButton->onClick.AddListener([this] { Hide(); });
    // Binds a dropdown to a member function, with the click sound played first. The handler is
    // captured by value because this helper's parameters are gone by the time the listener runs.
    auto pick = [this](platform::Dropdown* d, void (UIPanelOption::*handler)(int)) {
        d->onValueChanged.AddListener([this, handler](int index) {
            OnClick();
            (this->*handler)(index);
        });
    };
    pick(ScreenResolutionDropDown, &UIPanelOption::OnScreenResolutionChanged);
    pick(FullScreenDropDown, &UIPanelOption::OnFullScreenChanged);
    pick(VSyncDropDown, &UIPanelOption::OnVSyncChanged);
    pick(FrameRateDropDown, &UIPanelOption::OnFrameRateChanged);
    pick(QualityDropDown, &UIPanelOption::OnQualityChanged);
    pick(LanguageDropDown, &UIPanelOption::OnLanguageChanged);
    pick(GameSpeedDropDown, &UIPanelOption::OnGameSpeedChanged);
    // The sliders leave out OnClick, so dragging one does not set off the click sound.
    MainVolumeSlider->onValueChanged.AddListener([this](float v) { OnMainVolumeChanged(v); });
    SoundVolumeSlider->onValueChanged.AddListener([this](float v) { OnSoundVolumeChanged(v); });
    MusicVolumeSlider->onValueChanged.AddListener([this](float v) { OnMusicVolumeChanged(v); });
    // The toggles with only a profile field to write; the others also apply their option.
    auto flag = [this](platform::Toggle* t, bool UserDataStruct::*field, void (*apply)(bool)) {
        t->onValueChanged.AddListener([this, field, apply](bool on) {
            OnClick();
            if (UserDataStruct* profile = Profile()) profile->*field = on;
            if (apply) apply(on);
        });
    };
    flag(PauseGameToggle, &UserDataStruct::IsPauseGameWhenLeaveGame,
         [](bool on) { OptionManager::Instance().SetPauseGameWhenLeaveGame(on); });
    flag(CameraShakeToggle, &UserDataStruct::IsOpenCameraShake,
         [](bool on) { OptionManager::Instance().SetCameraShake(on); });
    flag(CameraMoveFreeToggle, &UserDataStruct::IsCameraMoveFree, nullptr);
    flag(FocusCameraToggle, &UserDataStruct::IsFocusCamera, nullptr);
    flag(MultiFlipToggle, &UserDataStruct::IsMultiFlip, nullptr);
    flag(BrieflyKeywordToggle, &UserDataStruct::IsBrieflyKeyword, nullptr);
    flag(SwiftBattleCameraAnimToggle, &UserDataStruct::IsOpenSwiftBattleCameraAnimMode, nullptr);
}

void UIPanelOption::OnClick() {
    // Stays silent when the settings or the sound are absent; the caller's change goes ahead
    // regardless.
    if (auto settings = AudioManager::GlobalSettings(); settings && settings->ClickItemSFX)
        settings->ClickItemSFX->Play(nullptr);
}

void UIPanelOption::OnShowViewStart() {
    UIPanelBase<UIPanelOption>::OnShowViewStart();
    Init();
    // Stands outside Init because the audio state has to be set on every show, not just the first.
    AudioManager::Instance().SetState(CommonValue::AudioState::deck, CommonValue::AudioState::v_yes);
}

// The handlers change only the record in memory, and this is the one place in the panel that saves
// it, so dragging a slider does not save at each step.
void UIPanelOption::OnHideViewFinished() {
    UIPanelBase<UIPanelOption>::OnHideViewFinished();
    if (Profile()) UserData::Save();
}

void UIPanelOption::OnScreenResolutionChanged(int index) {
    const std::vector<platform::Resolution> monitor = OptionManager::Instance().GetMonitorScreenResolution();
    // The list is fetched anew and may be shorter than the one the dropdown was filled from. Index
    // 5 with four sizes left returns before the profile or the screen is touched.
    if (index < 0 || static_cast<std::size_t>(index) >= monitor.size()) return;
    const platform::Resolution r = monitor[static_cast<std::size_t>(index)];
    if (UserDataStruct* profile = Profile()) {
        profile->ScreenResolutionX = r.width;
        profile->ScreenResolutionY = r.height;
    }
    // The mode is read from the dropdown, where 0 is full screen, so a change of size keeps the
    // chosen mode even without a profile.
    OptionManager::Instance().SetScreenResolution(r.width, r.height, FullScreenDropDown->value() == 0);
}

void UIPanelOption::OnFullScreenChanged(int index) {
    if (UserDataStruct* profile = Profile()) profile->IsFullScreen = index == 0;
    OptionManager::Instance().SetFullScreen(index == 0);
}

void UIPanelOption::OnVSyncChanged(int index) {
    if (UserDataStruct* profile = Profile()) profile->IsOpenVSync = index == 0;
    OptionManager::Instance().SetVSync(index == 0);
}

// Stores and passes on the position, not the rate, so a reordered FrameRatesList would make an
// existing profile select another rate.
void UIPanelOption::OnFrameRateChanged(int index) {
    if (UserDataStruct* profile = Profile()) profile->TargetFrameRateIndex = index;
    OptionManager::Instance().SetFrameRate(index);
}

void UIPanelOption::OnQualityChanged(int index) {
    if (UserDataStruct* profile = Profile()) profile->Quality = index;
    OptionManager::Instance().SetQuality(index, true);
}

// Writes only the profile and shows a notice; the texts on screen are not refreshed. An index
// outside the current list is ignored, without a notice.
void UIPanelOption::OnLanguageChanged(int index) {
    const std::vector<std::string> languages = LanguageIds();
    if (index < 0 || static_cast<std::size_t>(index) >= languages.size()) return;
    if (UserDataStruct* profile = Profile()) profile->Language = languages[static_cast<std::size_t>(index)];
    UIManager::Instance().PopQuestion("", Text("Menu|Relaunch_Game_To_Change_Language"), "");
}

void UIPanelOption::OnGameSpeedChanged(int index) {
    if (UserDataStruct* profile = Profile()) profile->GameSpeed = index;
    OptionManager::Instance().SetGameSpeed(index);
}

// Like the other two volume handlers, applies the value at once and leaves saving to the hide.
void UIPanelOption::OnMainVolumeChanged(float value) {
    if (UserDataStruct* profile = Profile()) profile->MainVolume = value;
    OptionManager::Instance().SetMainVolume(value);
}

void UIPanelOption::OnSoundVolumeChanged(float value) {
    if (UserDataStruct* profile = Profile()) profile->SoundVolume = value;
    OptionManager::Instance().SetSoundVolume(value);
}

void UIPanelOption::OnMusicVolumeChanged(float value) {
    if (UserDataStruct* profile = Profile()) profile->MusicVolume = value;
    OptionManager::Instance().SetMusicVolume(value);
}
